"""Titled windows with two monitors side by side (the screen split in two by
RandR, the narrow left one primary) and the person working in a terminal on
the right one: the first-run wizard opens in the middle of the right monitor
even with the pointer over the left one, and so do the settings window and
the help window opened from the tray."""
import kelvaro_e2e as k

RIGHT_MIDDLE = 300 + 490


def kelvaro_window(pid, title):
    """Kelvaro's viewable window titled `title`, once the window manager has put it in place, or 0."""
    wid = k.viewable_window(title)
    if not wid or k.window_pid(wid) != pid:
        return 0
    return wid if k.wait_until(k.steady(lambda: k.window_geometry(wid)), timeout=3, interval=0.1) else 0


def middle(wid):
    g = k.window_geometry(wid)
    return (g[0] + g[2] // 2, g[1] + g[3] // 2) if g else (None, None)


def on_right_middle(name, wid, slack):
    x, y = middle(wid)
    return k.check(x is not None and abs(x - RIGHT_MIDDLE) <= slack and 0 < y < 1024,
                   "%s opens in the middle of the right monitor (its middle at %r, %r)" % (name, x, y))


def main():
    k.run(k.binary("kelvaro-monitors"), "split", "300", "980", check_rc=True)
    monitors = k.run(k.binary("kelvaro-monitors"), "list").stdout.split()
    k.check(monitors == ["kelvaro-1", "0", "0", "300", "1024", "kelvaro-2", "300", "0", "980", "1024"],
            "the screen is two monitors side by side: %r" % monitors)
    terminal, work = k.terminal("Work on the right", "60x20+700+300")
    k.activate(work)
    k.check(work and k.wait_until(lambda: k.active_window() == work) and 300 <= k.window_geometry(work)[0],
            "the terminal on the right monitor has the focus")
    try:
        # A first start, with the pointer over the left monitor.
        k.move_pointer(150, 500)
        k.write_settings_defaults(onboarded=False, keep=False)
        app = k.Process([k.binary("kelvaro")], name="kelvaro-first")
        try:
            wizard = k.wait_until(lambda: kelvaro_window(app.pid, "Welcome to Kelvaro"), timeout=15)
            if k.check(wizard, "the wizard appears"):
                on_right_middle("the wizard (600 wide)", wizard, 16)
        finally:
            app.stop()

        # A later start: the settings and the help from the tray (which sits on the right monitor).
        k.write_settings_defaults(keep=False)
        app = k.start_kelvaro()
        try:
            k.activate(work)
            k.wait_until(lambda: k.active_window() == work)
            k.check(k.open_tray_menu_item(4), "the tray menu opens")
            settings = k.wait_until(lambda: kelvaro_window(app.pid, "Kelvaro Settings"), timeout=10)
            if k.check(settings, "Settings… opens the settings window"):
                on_right_middle("the settings window (921 wide)", settings, 16)
            k.check(k.open_tray_menu_item(3), "the tray menu opens again")
            helpw = k.wait_until(lambda: kelvaro_window(app.pid, "Kelvaro Help"), timeout=10)
            if k.check(helpw, "Help opens the help window"):
                on_right_middle("the help window (620 wide)", helpw, 16)
        finally:
            app.stop()
    finally:
        terminal.stop()
    k.finish()


if __name__ == "__main__":
    main()
