"""The open settings window follows a change of the desktop's icon theme. An
application whose desktop entry names an icon that two themes draw in
different colours (red in one, green in the other) runs; the XSETTINGS
manager names the red theme, and the settings window's Switcher page shows
the application red in its ring preview. The manager then switches
Net/IconThemeName to the green theme: without a tab change, the window shows
the application green and no longer red. Both are kept as screenshots."""
import os

import kelvaro_e2e as k

TITLE = "Kelvaro Settings"
APP_ID = "org.example.ThemeProbe"
ICON = "kelvaro-theme-probe"
THEMES = {"KelvaroRed": "#e00000", "KelvaroGreen": "#00c000"}


def install_themes():
    """Two icon themes that draw the probe application's icon in their own colour, and its desktop entry."""
    data = os.environ["XDG_DATA_HOME"]
    for theme, colour in THEMES.items():
        folder = os.path.join(data, "icons", theme, "48x48", "apps")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(data, "icons", theme, "index.theme"), "w") as f:
            f.write("[Icon Theme]\nName=%s\nInherits=hicolor\nDirectories=48x48/apps\n\n"
                    "[48x48/apps]\nSize=48\nType=Fixed\n" % theme)
        k.run("convert", "-size", "48x48", "xc:" + colour, os.path.join(folder, ICON + ".png"), check_rc=True)
    os.makedirs(os.path.join(data, "applications"), exist_ok=True)
    with open(os.path.join(data, "applications", APP_ID + ".desktop"), "w") as f:
        f.write("[Desktop Entry]\nType=Application\nName=Theme Probe\nExec=%s --app-id %s\nIcon=%s\n"
                % (k.binary("kelvaro-test-client"), APP_ID, ICON))


def coloured(region, channel):
    """How many pixels of `region` are strongly of one colour: "red" or "green"."""
    raw = k.capture(region)
    step = max(len(raw) // max(region[2] * region[3], 1) // 3, 1)  # bytes a channel: 1, or 2 at 16 bits
    pixel = 3 * step
    count = 0
    for i in range(0, len(raw) - pixel + 1, pixel):
        r, g, b = raw[i], raw[i + step], raw[i + 2 * step]
        if channel == "red" and r > 150 and g < 80 and b < 80:
            count += 1
        elif channel == "green" and g > 150 and r < 80 and b < 80:
            count += 1
    return count


def main():
    install_themes()
    k.write_settings_defaults("light")
    manager = k.Probe("KelvaroRed", program="kelvaro-xsettings")
    client = None
    app = None
    try:
        k.check(manager.expect("ready", timeout=10), "the XSETTINGS manager names the red theme")
        client = k.Process([k.binary("kelvaro-test-client"), "--app-id", APP_ID, "--title", "Theme Probe"],
                           name="theme-probe", wait_ready=True)
        app = k.Process([k.binary("kelvaro")])
        k.check(k.wait_until(k.tray_icon, timeout=10), "kelvaro is running in the tray")
        window = k.second_start(TITLE)
        if not window:
            return
        k.check(k.wait_until(lambda: k.press(app, "Switcher"), timeout=10), "the Switcher tab is pressed")
        region = k.window_geometry(window)
        k.check(k.wait_until(lambda: coloured(region, "red") > 50, timeout=10),
                "the preview shows the application in the red theme's icon")
        k.window_shot(window, "icon-theme-red")

        manager.send("theme KelvaroGreen")
        k.check(manager.expect("published KelvaroGreen"), "the manager switches to the green theme")
        k.check(k.wait_until(lambda: "the desktop's icon theme is now" in app.log_text(), timeout=10),
                "kelvaro notices the new theme")
        # No tab change: the window shown redraws by itself.
        k.check(k.wait_until(lambda: coloured(region, "green") > 50 and coloured(region, "red") == 0, timeout=10),
                "the open window shows the application in the green theme's icon (red %d, green %d)"
                % (coloured(region, "red"), coloured(region, "green")))
        k.window_shot(window, "icon-theme-green")
    finally:
        if app:
            app.stop()
        if client:
            client.stop()
        manager.stop()
    k.finish()


if __name__ == "__main__":
    main()
