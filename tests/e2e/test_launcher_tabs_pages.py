"""The Launcher and Tabs pages as a user meets them. On the Launcher page "Add
Launcher" makes a group, the pencil renames it "Edit", "Add App" picks XTerm
and then Mousepad in the application chooser by typing in its search field,
and the recorder takes Ctrl+Alt+E from the keyboard: the group is stored with
both apps and that hotkey, and Ctrl+Alt+E then opens a ring of exactly those
two applications. On the Tabs page, with a Chromium window open whose profile
holds a session log, "Capture Tabs" stores the log's tabs as the active
capture, and the tabs ring reopens the first one in the desktop's URL handler.
A second capture from a session log of some 60 MB (a thousand tabs with
60 KB addresses among ordinary ones) keeps the ordinary tabs, says on the page
what was left out; a third, with a Firefox window running as well, holds
both browsers' tabs, and the picker names it with its summary; its open capture
menu is kept as a screenshot. After a
restart every setting is still there. Both pages are kept as screenshots in
light and dark appearance. In Georgian a further capture is named with the
date in Georgian and its picker shows name and summary whole, and the tabs
ring's recorder shows Ctrl+Shift+T with its clear button beside the caps."""
import base64
import glob
import json
import os
import re
import struct
import xml.etree.ElementTree as ET

import kelvaro_e2e as k

TITLE = "Kelvaro Settings"
TABS = [("https://first.example/", "First <b>tab</b>"), ("https://www.second.example/page", "Second"),
        ("https://third.example/", "Third")]
KEY_E = 14          # the stored key code of E
CTRL_ALT = 0x180000  # Ctrl (0x100000) + Alt (0x80000), as stored


def stored(key):
    """A stored value, JSON data decoded."""
    try:
        with open(k.defaults_path()) as f:
            entry = json.load(f)["values"].get(key)
    except (OSError, ValueError, KeyError):
        return None
    if not entry:
        return None
    value = entry.get("value")
    if entry.get("type") == "data" and isinstance(value, str):
        try:
            return json.loads(base64.b64decode(value))
        except ValueError:
            return None
    if isinstance(value, str) and value[:1] in "[{":
        try:
            return json.loads(value)
        except ValueError:
            pass
    return value


def groups():
    return stored("launcherGroups") or []


def focus(app, name):
    return k.run(k.binary("kelvaro-a11y-probe"), str(app.pid), "--focus", name, timeout=20).returncode == 0


def description(app, label):
    """The accessible description of the one element named `label` that is no window."""
    out = k.run(k.binary("kelvaro-a11y-probe"), str(app.pid), "--name", label, timeout=20).stdout
    for line in out.splitlines():
        try:
            d = json.loads(line)
        except ValueError:
            continue
        if d.get("kind") == "element" and d.get("role") not in ("frame", "window", "dialog"):
            return d.get("description") or ""
    return None


def open_ring(modifiers, key, title, message, shot_name):
    """Holds `modifiers` down (the caller lets them go) and taps `key` with the
    pointer out of the way; the ring window `title` must come up. Photographs it."""
    k.run("xdotool", "mousemove", "5", "900")
    for modifier in modifiers:
        k.key_down(modifier)
    k.key(key)
    ring = k.wait_until(lambda: k.viewable_window(title), timeout=3)
    k.check(ring, message)
    k.settled_screenshot(shot_name, ring or None)


def open_settings(app):
    return k.second_start(TITLE)


def choose_app(app, search, expected_id):
    k.check(k.press(app, "Add App"), "Add App is pressed")
    dialog = k.find_window("Add App to Launcher", timeout=5)
    k.check(dialog, "the application chooser opens")
    if not dialog:
        return
    k.wait_typing_into(dialog, app.pid)
    k.type_text(search)
    k.wait_until(lambda: (k.focused_field(app.pid) or {}).get("text") == search, timeout=5, interval=0.1)
    k.window_shot(dialog, "launcher-app-chooser-light")
    k.key("Return")
    k.check(k.wait_until(lambda: not k.find_window("Add App to Launcher", timeout=0.1), timeout=5),
            "Return adds the app and closes the chooser")
    k.check(k.wait_until(lambda: groups() and expected_id in groups()[0].get("bundleIdentifiers", []), timeout=5),
            "%s is stored in the group: %r" % (expected_id, groups()))


def launcher_journey(app, window):
    k.check(k.wait_until(lambda: k.press(app, "Launcher"), timeout=10), "the Launcher tab is pressed")
    k.wait_until(lambda: k.accessible_elements(app.pid, "Add Launcher"), timeout=5)
    k.window_shot(window, "launcher-page-empty-light")
    k.check(k.press(app, "Add Launcher"), "Add Launcher is pressed")
    k.check(k.wait_until(lambda: len(groups()) == 1, timeout=5), "one group is stored: %r" % groups())

    k.check(k.press(app, "Rename this launcher"), "the rename button is pressed")
    dialog = k.find_window("Rename Launcher", timeout=5)
    k.check(dialog, "the rename dialog opens")
    k.wait_typing_into(dialog, app.pid)
    k.key("ctrl+a")
    k.type_text("Edit")
    k.key("Return")
    k.check(k.wait_until(lambda: groups() and groups()[0]["name"] == "Edit", timeout=5),
            "the group is renamed Edit: %r" % groups())

    choose_app(app, "debian-xterm", "debian-xterm")
    choose_app(app, "mousepad", "org.xfce.mousepad")

    k.activate(window)
    k.check(focus(app, "Keyboard shortcut"), "the recorder takes the focus")
    k.wait_until(lambda: k.focused(app.pid, "Keyboard shortcut"), timeout=5, interval=0.1)
    k.key("space")
    k.check(k.wait_until(lambda: k.recording(app.pid), timeout=5, interval=0.1), "Space starts the recording")
    k.key("ctrl+alt+e")
    hotkey = lambda: (groups() or [{}])[0].get("hotkey") or {}
    k.check(k.wait_until(lambda: hotkey().get("keyCode") == KEY_E and hotkey().get("rawModifiers") == CTRL_ALT,
                         timeout=4), "Ctrl+Alt+E is stored as the group's hotkey: %r" % hotkey())
    k.window_shot(window, "launcher-page-light")

    # The group's hotkey opens a ring of its two apps.
    open_ring(("ctrl", "alt"), "e", "Kelvaro App Switcher", "Ctrl+Alt+E opens the switcher ring", "launcher-group-ring")
    value = description(app, "App Switcher") or ""
    k.check(re.match(r"^(XTerm|Mousepad), 1 of 2$", value) is not None,
            "the ring holds the group's two apps: %r" % value)
    k.key("Escape")
    k.key_up("alt")
    k.key_up("ctrl")
    k.wait_until(lambda: not k.viewable_window("Kelvaro App Switcher"), timeout=3)


def session_log(tabs):
    """A Chromium session command log with one window holding `tabs` (url, title) in order."""
    def command(cid, payload):
        return struct.pack("<HB", len(payload) + 1, cid) + payload

    def padded(b):
        return b + b"\0" * (-len(b) % 4)

    out = [b"SNSS" + struct.pack("<i", 3)]
    for i, (url, title) in enumerate(tabs):
        tab = 10 + i
        out.append(command(0, struct.pack("<ii", 1, tab)))      # the tab's window
        out.append(command(2, struct.pack("<ii", tab, i)))      # its place in the window
        u = url.encode()
        t = title.encode("utf-16-le")
        pickle = struct.pack("<iii", tab, 0, len(u)) + padded(u) + struct.pack("<i", len(title)) + padded(t)
        pickle += struct.pack("<ii", 0, 1)
        out.append(command(6, struct.pack("<i", len(pickle)) + pickle))  # its navigation
    return b"".join(out)


def tabs_journey(app, window, record):
    k.activate(window)
    k.check(k.press(app, "Tabs"), "the Tabs tab is pressed")
    k.wait_until(lambda: k.accessible_elements(app.pid, "Capture Tabs"), timeout=5)
    k.window_shot(window, "tabs-page-empty-light")
    sessions = lambda: stored("capturedTabSessions") or []
    clicked_without_focus_frame(app, window, "Capture Tabs", TAB_NAMES, lambda: len(sessions()) == 1, "tabs-strip")
    k.check(k.wait_until(lambda: len(sessions()) == 1, timeout=30), "the capture is stored: %r" % sessions())
    urls = [t["url"] for t in (sessions() or [{"tabs": []}])[0]["tabs"]]
    k.check(urls == [u for u, _ in TABS], "the session log's tabs, in order: %r" % urls)
    k.check(all(t.get("browser") == "Chromium" for t in sessions()[0]["tabs"]), "each tab names Chromium")
    k.check(stored("capturedTabsActiveSession") == sessions()[0]["id"], "the new capture is the active one")
    k.wait_until(lambda: page_text(app, "Second"), timeout=5)  # the page lists the captured tabs
    k.window_shot(window, "tabs-page-light")

    # The tabs ring (Ctrl+Shift+D) reopens the first tab in the URL handler.
    open_ring(("ctrl", "shift"), "d", "Kelvaro Ring", "Ctrl+Shift+D opens the tabs ring", "tabs-ring")
    k.key("Return")
    k.key_up("shift")
    k.key_up("ctrl")
    opened = k.wait_until(lambda: k.read_lines(record), timeout=5)
    k.check(opened == ["https://first.example/"], "the first tab reaches the URL handler once: %r" % opened)


TAB_NAMES = ["General", "Switcher", "Shortcuts", "Launcher", "Passwords", "Tabs"]


def clicked_without_focus_frame(app, window, button, tabs, done, shot):
    """Clicks `button` with the pointer, as a person does, waits until `done`,
    and checks that the tab strip (the tabs named `tabs`) looks as it did
    before the click: no key was pressed, so no tab shows a keyboard focus
    frame wherever the focus went. The strip is kept as build/e2e-artefacts/<shot>.png."""
    k.activate(window)
    places = [k.extents(app.pid, name) for name in tabs]
    k.check(all(places), "the tabs are found on the screen: %r" % places)
    target = k.extents(app.pid, button)
    k.check(target, "%s is found on the screen" % button)
    if not all(places) or not target:
        return
    left = min(p[0] for p in places)
    top = min(p[1] for p in places)
    strip = (left, top, max(p[0] + p[2] for p in places) - left, max(p[1] + p[3] for p in places) - top)
    # The pointer is the last thing used: a click on the preview, which takes no focus.
    wx, wy, _, _ = k.window_geometry(window)
    k.run("xdotool", "mousemove", "--sync", str(wx + 200), str(wy + 30), "click", "1")
    x, y, w, h = target
    k.run("xdotool", "mousemove", "--sync", str(x + w // 2), str(y + h // 2))  # over the button, not a tab
    k.wait_settled(strip)
    before = k.capture(strip)
    k.run("xdotool", "click", "1")
    k.check(k.wait_until(done, timeout=30), "%s did its work after the click" % button)
    k.wait_settled(window)
    after = k.capture(strip)
    k.settled_screenshot(shot + "-full", strip)
    k.run("convert", os.path.join(k.ARTEFACTS, shot + "-full.png"), "-crop", "%dx%d+%d+%d" % (strip[2], strip[3],
          strip[0], strip[1]), "+repage", os.path.join(k.ARTEFACTS, shot + ".png"), timeout=20)
    k.check(after == before, "after a click on %s no tab shows a keyboard focus frame (see %s.png)" % (button, shot))


def page_text(app, part):
    """The first accessible name of the running app that contains `part`."""
    out = k.run(k.binary("kelvaro-a11y-probe"), str(app.pid), timeout=20).stdout
    for line in out.splitlines():
        try:
            name = json.loads(line).get("name") or ""
        except ValueError:
            continue
        if part in name:
            return name
    return None


def oversized_capture_journey(app, window, sessions_dir):
    """A session log of some 60 MB is captured: only what a capture keeps is stored, and the page says the rest."""
    big = [("https://big.example/?q=" + "a" * 60000, "Big %d" % i) for i in range(1000)]
    with open(os.path.join(sessions_dir, "Session_13360000000000001"), "wb") as f:
        f.write(session_log(TABS[:1] + big + TABS[1:]))
    # The site's icon is on disk from an earlier capture: no download is tried for its tabs.
    icons = os.path.join(os.environ["XDG_DATA_HOME"], "Kelvaro", "CustomIcons")
    os.makedirs(icons, exist_ok=True)
    k.run("convert", "-size", "16x16", "xc:#3070d0", os.path.join(icons, "custom_icon_favicon_big_example.png"))
    k.activate(window)
    k.check(k.press(app, "Capture Tabs"), "Capture Tabs is pressed for the large session log")
    sessions = lambda: stored("capturedTabSessions") or []
    k.check(k.wait_until(lambda: len(sessions()) == 2, timeout=30), "the second capture is stored")
    urls = [t["url"] for t in (sessions() + [{"tabs": []}])[1]["tabs"]]
    k.check(urls == [u for u, _ in TABS], "only the ordinary tabs are kept, in order: %d" % len(urls))
    k.check(os.path.getsize(k.defaults_path()) < 1024 * 1024,
            "the settings file stays small: %d bytes" % os.path.getsize(k.defaults_path()))
    note = k.wait_until(lambda: page_text(app, "left out"), timeout=5) or ""
    k.check(re.search(r"1,?000 tabs were left out: their addresses are longer than 8,?192 characters\.", note),
            "the page says what was left out: %r" % note)
    # The note stands under the tab list, whose end is further down.
    k.run("xdotool", "mousemove", "--window", str(window), "660", "240")
    k.run("xdotool", "click", "--repeat", "8", "5")
    k.window_shot(window, "tabs-page-left-out-light")


def mozlz4(data):
    """`data` as a Firefox session file: the mozLz40 header and one LZ4 block of literals only."""
    n = len(data)
    block = bytes([0xF0]) + b"\xff" * ((n - 15) // 255) + bytes([(n - 15) % 255]) + data
    return b"mozLz40\0" + struct.pack("<I", n) + block


def mixed_capture_journey(app, window):
    """With Firefox running too, a capture holds the tabs of both browsers, and the picker shows the mixed
    capture's name and summary; the open capture menu is kept as a screenshot."""
    root = os.path.join(os.environ["XDG_CONFIG_HOME"], "mozilla", "firefox")
    os.makedirs(os.path.join(root, "k.default", "sessionstore-backups"), exist_ok=True)
    with open(os.path.join(root, "profiles.ini"), "w") as f:
        f.write("[Profile0]\nName=default\nIsRelative=1\nPath=k.default\nDefault=1\n")
    session = {"windows": [{"tabs": [
        {"entries": [{"url": "https://fox.example/", "title": "Fox"}], "index": 1},
        {"entries": [{"url": "https://www.den.example/a", "title": "Den"}], "index": 1}]}]}
    with open(os.path.join(root, "k.default", "sessionstore-backups", "recovery.jsonlz4"), "wb") as f:
        f.write(mozlz4(json.dumps(session).encode()))
    firefox = k.Process([k.binary("kelvaro-test-client"), "--app-id", "org.mozilla.firefox", "--title", "Firefox"],
                        name="firefox", wait_ready=True)
    try:
        k.activate(window)
        k.check(k.press(app, "Capture Tabs"), "Capture Tabs is pressed with Chromium and Firefox running")
        sessions = lambda: stored("capturedTabSessions") or []
        k.check(k.wait_until(lambda: len(sessions()) == 3, timeout=30), "the mixed capture is stored")
        browsers = {t.get("browser") for t in (sessions() + [{"tabs": []}])[2]["tabs"]}
        k.check(browsers == {"Chromium", "Firefox"}, "the capture holds both browsers' tabs: %r" % browsers)
        picker = k.wait_until(lambda: page_text(app, "Chromium, Firefox"), timeout=5) or ""
        k.check(picker.startswith(sessions()[2]["name"] + ", "), "the picker names the mixed capture: %r" % picker)
        k.check(k.press(app, picker), "the capture picker is pressed")
        # A pop-up menu is no part of the accessible tree until its rows take
        # the focus: the rows' whole names are checked by the page's unit test,
        # and the menu is kept as a screenshot here.
        k.window_shot(window, "tabs-page-mixed-menu-light")
        k.key("Escape")
        k.window_shot(window, "tabs-page-mixed-light")
    finally:
        firefox.stop()


def dark_shots(app):
    window = open_settings(app)
    if not window:
        return
    k.check(k.wait_until(lambda: k.press(app, "Launcher"), timeout=10), "the Launcher tab is pressed, dark")
    k.window_shot(window, "launcher-page-dark")
    k.check(k.press(app, "Tabs"), "the Tabs tab is pressed, dark")
    k.window_shot(window, "tabs-page-dark")


def translated(language, english):
    """`english` as the translation file of `language` has it (context Kelvaro)."""
    path = os.path.join(os.environ["KELVARO_SOURCE_DIR"], "translations", "kelvaro_%s.ts" % language)
    for message in ET.parse(path).getroot().iter("message"):
        if message.findtext("source") == english:
            return message.findtext("translation") or english
    return english


def georgian_journey():
    """In Georgian, a capture of Chromium's and Firefox's tabs is named with the date in Georgian, and the
    picker shows its name and summary whole; the tabs ring's recorder takes Ctrl+Shift+T, and under the
    pointer its clear button stands beside the last cap, not over it. Both are kept as screenshots."""
    ka = lambda english: translated("ka", english)
    k.write_settings_defaults("light", appLanguage="ka")
    app = k.Process([k.binary("kelvaro")], name="kelvaro-ka")
    firefox = k.Process([k.binary("kelvaro-test-client"), "--app-id", "org.mozilla.firefox", "--title", "Firefox"],
                        name="firefox-ka", wait_ready=True)
    try:
        k.check(k.wait_until(k.tray_icon, timeout=10), "kelvaro is running in Georgian")
        window = k.second_start(ka(TITLE))
        if not window:
            return
        k.check(k.wait_until(lambda: k.press(app, ka("Tabs")), timeout=10), "the Tabs tab is pressed in Georgian")
        sessions = lambda: stored("capturedTabSessions") or []
        before = len(sessions())
        k.check(k.wait_until(lambda: k.accessible_elements(app.pid, ka("Capture Tabs")), timeout=5),
                "the Tabs page is shown in Georgian")
        clicked_without_focus_frame(app, window, ka("Capture Tabs"), [ka(t) for t in TAB_NAMES],
                                    lambda: len(sessions()) == before + 1, "tabs-strip-ka")
        k.check(k.wait_until(lambda: len(sessions()) == before + 1, timeout=30), "the Georgian capture is stored")
        name = (sessions() + [{"name": ""}])[before]["name"]
        k.check(any("\u10a0" <= c <= "\u10ff" for c in name), "the capture's date is written in Georgian: %r" % name)
        picker = k.wait_until(lambda: page_text(app, "Chromium, Firefox"), timeout=5)
        k.window_shot(window, "tabs-page-ka-light")
        # The capture menu, whose header is set in Georgian letters (never in
        # Mtavruli capitals, which the fonts here draw as empty boxes); a
        # pop-up is no part of the accessible tree, so it is kept as a picture.
        k.check(picker and k.press(app, picker), "the capture picker is pressed in Georgian")
        k.wait_settled(window)
        k.window_shot(window, "tabs-capture-menu-ka-light")
        k.key("Escape")

        k.activate(window)
        k.check(k.wait_until(lambda: focus(app, ka("Keyboard shortcut")), timeout=5, interval=0.2),
                "the tabs ring's recorder takes the focus")
        k.wait_until(lambda: k.focused(app.pid, ka("Keyboard shortcut")), timeout=5, interval=0.1)
        k.key("space")
        recording = lambda: any(e.get("description") == ka("Recording")
                                for e in k.accessible_elements(app.pid, ka("Keyboard shortcut")))
        k.check(k.wait_until(recording, timeout=5, interval=0.1), "Space starts the recording")
        k.key("ctrl+shift+t")
        hotkey = lambda: stored("capturedTabsHotkey") or {}
        k.check(k.wait_until(lambda: hotkey().get("keyCode") == 17, timeout=4),
                "Ctrl+Shift+T is stored for the tabs ring: %r" % hotkey())
        x, y, _, _ = k.window_geometry(window)
        k.move_pointer(x + 661, y + 190)  # over the recorder: its clear button shows
        k.window_shot(window, "tabs-recorder-ctrl-shift-t-ka-light")
    finally:
        firefox.stop()
        app.stop()


def main():
    k.write_settings_defaults("light")
    record = os.path.join(os.environ.get("KELVARO_SESSION_DIR", "/tmp"), "tabs-opened-urls.txt")
    k.install_url_recorder(record)
    sessions = os.path.join(os.environ["XDG_CONFIG_HOME"], "chromium", "Default", "Sessions")
    folder = os.path.dirname(k.defaults_path())
    os.makedirs(sessions, exist_ok=True)
    with open(os.path.join(sessions, "Session_13360000000000000"), "wb") as f:
        f.write(session_log(TABS))
    # A window that the desktop knows as Chromium: the capture reads only running browsers.
    browser = k.Process([k.binary("kelvaro-test-client"), "--app-id", "org.chromium.Chromium", "--title", "Chromium"],
                        name="chromium", wait_ready=True)
    app = k.Process([k.binary("kelvaro")])
    try:
        k.check(k.wait_until(k.tray_icon, timeout=10), "kelvaro is running in the tray")
        window = open_settings(app)
        if window:
            launcher_journey(app, window)
            tabs_journey(app, window, record)
            oversized_capture_journey(app, window, sessions)
            mixed_capture_journey(app, window)
    finally:
        app.stop()
    k.write_settings_defaults("dark")
    app = k.Process([k.binary("kelvaro")])
    try:
        k.check(k.wait_until(k.tray_icon, timeout=10), "kelvaro is running again, dark")
        # Everything set before the large capture came through the restart.
        hotkey = (groups() or [{}])[0].get("hotkey") or {}
        k.check(hotkey.get("keyCode") == KEY_E and hotkey.get("rawModifiers") == CTRL_ALT,
                "the launcher group and its hotkey are still stored: %r" % groups())
        k.check(len(stored("capturedTabSessions") or []) == 3, "the three captures are still stored")
        k.check(not glob.glob(os.path.join(folder, "defaults.json.corrupt-*")), "the settings file was read, not set aside")
        k.check("could not be read" not in app.log_text(), "the log has no unreadable settings")
        dark_shots(app)
    finally:
        app.stop()
    try:
        georgian_journey()
    finally:
        browser.stop()
    k.finish()


if __name__ == "__main__":
    main()
