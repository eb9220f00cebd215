"""A new user's first minutes: the first launch with no settings shows
"Welcome to Kelvaro"; Return walks it page by page to "Start Using Kelvaro",
which closes it and stores that onboarding is done, and Ctrl+Shift+A then
opens the switcher. The next launch shows "Kelvaro is Now Running" hanging
under the tray icon; a click elsewhere puts it away, and so does a click on
its "Settings…", which opens the settings. "Kelvaro Help" in
the tray menu opens the help window, and a second request raises the same
window; closed and asked for again, it comes back where it was left. Every
wizard page, the notice and the help window are saved as
screenshots in light and dark appearance and in Japanese, Georgian and
German."""
import os
import re
import time

import kelvaro_e2e as k

WELCOME = {"en": "Welcome to Kelvaro", "de": "Willkommen bei Kelvaro"}
HELP = "Kelvaro Help"


def write_defaults(language=None, appearance="light"):
    """A settings file as a fresh install has it (nothing about onboarding),
    plus the appearance, the language and no network checks."""
    k.write_settings_defaults(appearance, onboarded=False, keep=False, appLanguage=language)


stored = k.stored_setting


def geometry(wid):
    out = k.run("xwininfo", "-id", str(wid)).stdout
    value = lambda label: int(re.search(label + r":\s+(-?\d+)", out).group(1))
    return value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"), value("Height")


def kelvaro_window(pid, min_width=300):
    """The one mapped top-level window of this kelvaro that is not the tray icon and at
    least `min_width` wide, newest last: (id, x, y, w, h) or None."""
    found = None
    for line in k.run("xwininfo", "-root", "-tree").stdout.splitlines():
        m = re.search(r'(0x[0-9a-f]+) "([^"]*)": \("kelvaro" "kelvaro"\)\s+(\d+)x(\d+)', line)
        if not m or int(m.group(3)) < min_width:
            continue
        wid = int(m.group(1), 16)
        if "IsViewable" in k.run("xwininfo", "-id", hex(wid)).stdout and k.window_pid(wid) in (pid, None):
            found = (wid,) + geometry(wid)
    return found


def kelvaro_windows(pid, min_width=300):
    """Ids of this kelvaro's mapped windows at least `min_width` wide."""
    found = []
    for line in k.run("xwininfo", "-root", "-tree").stdout.splitlines():
        m = re.search(r'(0x[0-9a-f]+) "([^"]*)": \("kelvaro" "kelvaro"\)\s+(\d+)x(\d+)', line)
        if m and int(m.group(3)) >= min_width:
            wid = int(m.group(1), 16)
            if "IsViewable" in k.run("xwininfo", "-id", hex(wid)).stdout and k.window_pid(wid) in (pid, None):
                found.append(wid)
    return found


def titled(title, timeout=10):
    return k.find_window(title, timeout)


def shoot(window, name):
    x, y, w, h = geometry(window)
    full = k.screenshot("onboarding-full")
    out = os.path.join(k.ARTEFACTS, name + ".png")
    k.run("convert", full, "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage", out, timeout=20)
    return out


def ring_window():
    for line in k.run("xwininfo", "-root", "-tree").stdout.splitlines():
        m = re.search(r'(0x[0-9a-f]+) "Kelvaro App Switcher[^"]*": \("kelvaro" "kelvaro"\)', line)
        if m and "IsViewable" in k.run("xwininfo", "-id", m.group(1)).stdout:
            return int(m.group(1), 16)
    return None


def after_warm_up(app, tag):
    """Waits until the rings `app` shows clear at its start (windows of its own,
    as large as those looked for here) are gone for good."""
    k.check(k.warmed_up(app), "%s: the warm-up of the rings is over" % tag)


def walk_wizard(app, tag, check_titles):
    """Waits for the wizard, saves each page and presses Return through it.
    True when the wizard closed after the last page."""
    after_warm_up(app, tag)
    wizard = k.wait_until(lambda: kelvaro_window(app.pid, 500), timeout=15)
    if not k.check(wizard is not None, "%s: the first-run wizard appears" % tag):
        return False
    wid = wizard[0]
    if check_titles:
        k.check(k.window_title(wid) == WELCOME["en"], "the wizard's window is titled \"Welcome to Kelvaro\" (%r)"
                % k.window_title(wid))
        k.check((wizard[3], wizard[4]) == (600, 648), "the wizard is 600 x 648 (%dx%d)" % (wizard[3], wizard[4]))
    k.activate(wid)
    region = k.window_geometry(wid)
    last = None
    for page in range(5):
        k.wait_settled(region, since=last)  # the new page has faded in
        shoot(wid, "wizard-%s-page%d" % (tag, page))
        last = k.capture(region)
        k.key("Return")
    gone = lambda: "IsViewable" not in k.run("xwininfo", "-id", hex(wid)).stdout
    closed = k.wait_until(gone, timeout=5)
    return k.check(closed, "%s: Return on the last page (\"Start Using Kelvaro\") closes the wizard" % tag)


def notice_and_help(tag, check_details):
    """A later launch: the launch notice under the tray icon, then help."""
    app = k.Process([k.binary("kelvaro")], name="kelvaro-" + tag)
    try:
        icon = k.wait_until(k.tray_icon, timeout=10)
        after_warm_up(app, tag)
        notice = k.wait_until(lambda: next((w for w in [kelvaro_window(app.pid, 300)]
                                            if w and k.window_title(w[0]) != HELP), None), timeout=12)
        k.check(notice is not None, "%s: the launch notice appears" % tag)
        if notice:
            # The key demo runs on a clock, so the clock picks its picture:
            # 1.4 s in, its modifiers and its key are down.
            time.sleep(1.4)
            shoot(notice[0], "notice-%s" % tag)
        icon = k.tray_icon()  # as the tray has it now (it may resize the icon once it shows)
        if check_details and notice and icon:
            _, ix, iy, iw, ih = icon
            _, nx, ny, nw, nh = notice
            k.check(nx <= ix + iw // 2 <= nx + nw, "the notice spans the tray icon's middle (icon %d..%d, notice %d..%d)"
                    % (ix, ix + iw, nx, nx + nw))
            k.check(abs(ny - (iy + ih + 2)) <= 3, "the notice hangs 2 points under the tray icon (icon bottom %d, notice top %d)"
                    % (iy + ih, ny))
            k.check(nx + nw <= 1280, "the notice stays inside the screen (right edge %d)" % (nx + nw))
            # A click on the notice's own text leaves it up; one anywhere else,
            # here on the desktop, puts it away.
            k.run("xdotool", "mousemove", "--sync", str(nx + nw // 2), str(ny + 50), "click", "1")
            k.check(k.holds(lambda: "IsViewable" in k.run("xwininfo", "-id", hex(notice[0])).stdout, 0.6),
                    "a click inside the launch notice leaves it up")
            k.run("xdotool", "mousemove", "--sync", "300", "700", "click", "1")
            k.check(k.wait_until(lambda: "IsViewable" not in k.run("xwininfo", "-id", hex(notice[0])).stdout, timeout=5),
                    "a click elsewhere puts the launch notice away")
        elif notice:
            # A click on "Settings…" (the notice's lower right) puts it away and opens the settings.
            _, nx, ny, nw, nh = notice
            k.run("xdotool", "mousemove", "--sync", str(nx + nw - 70), str(ny + nh - 26), "click", "1")
            gone = lambda: "IsViewable" not in k.run("xwininfo", "-id", hex(notice[0])).stdout
            k.check(k.wait_until(gone, timeout=5), "%s: a click on Settings… puts the launch notice away" % tag)
            settings = k.wait_until(lambda: kelvaro_window(app.pid, 900), timeout=5)
            k.check(settings, "%s: and opens the settings window" % tag)

        # Help from the tray menu: the third item from the bottom.
        before = set(kelvaro_windows(app.pid, 500))
        k.check(k.open_tray_menu_item(3), "%s: the tray menu opens" % tag)
        new = k.wait_until(lambda: [w for w in kelvaro_windows(app.pid, 500) if w not in before], timeout=10)
        helpw = ((new[0],) + geometry(new[0])) if new else None
        k.check(helpw is not None, "%s: the tray's help item opens the help window" % tag)
        if helpw:
            k.wait_settled(helpw[0])
            shoot(helpw[0], "help-%s" % tag)
        if check_details and helpw:
            k.check(k.window_title(helpw[0]) == HELP, "the help window is titled \"Kelvaro Help\" (%r)" % k.window_title(helpw[0]))
            # Something else in front, then a second request raises the same window.
            client = k.Process([k.binary("kelvaro-test-client"), "--title", "In Front"], wait_ready=True)
            try:
                front = k.find_window("In Front")
                k.activate(front)
                k.wait_until(lambda: k.active_window() == front)
                k.open_tray_menu_item(3)
                raised = k.wait_until(lambda: k.active_window() == helpw[0], timeout=5)
                if not raised and k.active_window() == front:
                    # On a busy machine the menu can open after the keys
                    # meant for it were typed: ask once more.
                    k.open_tray_menu_item(3)
                    raised = k.wait_until(lambda: k.active_window() == helpw[0], timeout=5)
                k.check(raised, "a second help request brings the same window to the front (active: %r)"
                        % k.window_title(k.active_window()))
                helps = [w for w in k.client_list() if k.window_title(w) == HELP]
                k.check(helps == [helpw[0]], "there is still one help window (%s)" % helps)
                # Moved, closed and asked for again: the window kept comes back where
                # it was left (one made anew would stand centred).
                k.run("xdotool", "windowmove", "--sync", str(helpw[0]), "40", "60")
                left_at = geometry(helpw[0])[:2]
                k.activate(helpw[0])
                k.key("Escape")
                k.check(k.wait_until(lambda: not k.viewable_window(HELP), timeout=5), "Escape closes the help window")
                k.open_tray_menu_item(3)
                back = k.wait_until(lambda: k.viewable_window(HELP), timeout=5)
                if not back:
                    # As above: on a busy machine the menu may miss its keys once.
                    k.open_tray_menu_item(3)
                    back = k.wait_until(lambda: k.viewable_window(HELP), timeout=5)
                k.check(back != 0, "the help window is shown again")
                if back:
                    k.check(geometry(back)[:2] == left_at, "where it was left (%s, left at %s, first at %s)"
                            % (geometry(back)[:2], left_at, helpw[1:3]))
                    helps = [w for w in k.client_list() if k.window_title(w) == HELP]
                    k.check(len(helps) == 1, "still one help window (%s)" % helps)
            finally:
                client.stop()
    finally:
        app.stop()


def burst(region, name, action, seconds=0.8, keep=8):
    """Runs `action` while the screen's `region` is captured as fast as it
    goes, and keeps up to `keep` of the frames that differ from the one
    before, spread over the motion, as build/e2e-artefacts/<name>-NN.png and
    side by side as <name>.png, to look at. Returns how many frames moved;
    nothing is judged by it (a busy machine may catch few or none)."""
    import threading
    frames, done = [], threading.Event()

    def grab():
        while not done.is_set():
            frames.append(k.capture(region))

    frames.append(k.capture(region))
    worker = threading.Thread(target=grab)
    worker.start()
    try:
        action()
        time.sleep(seconds)
    finally:
        done.set()
        worker.join()
    moved = [f for i, f in enumerate(frames) if i == 0 or f != frames[i - 1]]
    if len(moved) > keep:
        moved = [moved[round(i * (len(moved) - 1) / (keep - 1))] for i in range(keep)]
    pixel = max(len(moved[0]) // max(region[2] * region[3], 1), 1)
    paths = []
    for i, frame in enumerate(moved):
        raw = os.path.join(k.ARTEFACTS, "%s-%02d.rgb" % (name, i))
        with open(raw, "wb") as f:
            f.write(frame)
        path = os.path.join(k.ARTEFACTS, "%s-%02d.png" % (name, i))
        k.run("convert", "-size", "%dx%d" % (region[2], region[3]), "-depth", str(pixel * 8 // 3), "rgb:" + raw, path,
              timeout=20)
        os.remove(raw)
        paths.append(path)
    k.run("convert", *paths, "-resize", "50%", "+append", os.path.join(k.ARTEFACTS, name + ".png"), timeout=30)
    print("# %s: %d frames caught, %d of them changed" % (name, len(frames), len(moved) - 1))
    return len(moved) - 1


def swap_frames(app, since):
    """The frames of the places on a wizard page that swap their content in
    place, as `app` (started with k.TRACE_FRAMES) painted them after offset
    `since` of its log: (height, content, covered, picture, opacity) each."""
    found = re.findall(r"Kelvaro: swap frame at height (\d+): content (\d+) (shown|covered), picture (\d+) "
                       r"at opacity ([0-9.]+)", app.log_text()[since:])
    return [(int(h), int(c), how == "covered", int(p), float(o)) for h, c, how, p, o in found]


def cut(frame):
    """Whether a swap frame shows its content, or the picture of the content
    before, cut by the place's edge."""
    height, content, covered, picture, opacity = frame
    return (not covered and content > height) or (opacity > 0 and picture > height)


def wizard_motion(tag):
    """The wizard's changes as bursts of frames: the language page giving way
    to the welcome page, and on the shortcut page Record bringing in the
    recorder and Escape taking it back. What must hold is checked once each
    change has come to rest, and for the swap also in every frame the
    program painted (its frame trace): nothing shown is cut. The frames in
    between are kept to look at (the whole language page fades at once, and
    nothing on the shortcut page shows twice)."""
    write_defaults()
    app = k.Process([k.binary("kelvaro")], name="kelvaro-motion-" + tag, env=k.TRACE_FRAMES)
    try:
        after_warm_up(app, tag)
        wizard = k.wait_until(lambda: kelvaro_window(app.pid, 500), timeout=15)
        if not k.check(wizard is not None, "%s: the wizard appears for the motion frames" % tag):
            return
        wid = wizard[0]
        k.activate(wid)
        region = k.window_geometry(wid)
        k.wait_settled(region)
        burst(region, "wizard-motion-%s-language-to-welcome" % tag, lambda: k.key("Return"))
        k.wait_settled(region)
        shoot(wid, "wizard-motion-%s-welcome" % tag)
        last = k.capture(region)
        for _ in range(2):  # the access page, then the shortcut page
            k.key("Return")
            k.wait_settled(region, since=last)
            last = k.capture(region)
        since = len(app.log_text())
        burst(region, "wizard-motion-%s-record" % tag, lambda: k.press(app, "Record"))
        k.check(k.wait_until(lambda: k.recording(app.pid), timeout=5),
                "%s: Record brings in the recorder, recording at once" % tag)
        k.wait_settled(region)
        burst(region, "wizard-motion-%s-escape" % tag, lambda: k.key("Escape"))
        k.check(k.wait_until(lambda: k.accessible_elements(app.pid, "Record"), timeout=5),
                "%s: Escape brings the shortcut box back" % tag)
        k.wait_settled(region)
        shoot(wid, "wizard-motion-%s-after-escape" % tag)
        frames = swap_frames(app, since)
        # Frames from the middle of a swap: the picture before over the place, or part-way faded.
        middle = [f for f in frames if f[2] or 0.05 < f[4] < 0.95]
        cuts = [f for f in frames if cut(f)]
        k.check(middle and not cuts, "%s: no frame of Record and Escape cuts the recorder, its hint or the box "
                "(%d frames traced, %d from the middle of a swap; cut: %r)" % (tag, len(frames), len(middle), cuts[:5]))
    finally:
        app.stop()


def accessibility_bus(on):
    k.run("gdbus", "call", "--session", "-d", "org.a11y.Bus", "-o", "/org/a11y/bus", "-m",
          "org.freedesktop.DBus.Properties.Set", "org.a11y.Status", "IsEnabled", "<%s>" % ("true" if on else "false"))


def main():
    # The main journey, in English and light appearance, with two programs
    # running for the welcome page's ring.
    write_defaults()
    others = [k.Process(["xclock"]), k.Process(["xlogo"])]
    # Neither names its window for the window manager's list: they are known by their class.
    mapped = lambda name: any(name in k.window_prop(w, "WM_CLASS") for w in k.client_list())
    k.check(k.wait_until(lambda: mapped("XClock") and mapped("XLogo"), timeout=10), "xclock and xlogo are mapped")
    app = k.Process([k.binary("kelvaro")])
    try:
        if walk_wizard(app, "en-light", True):
            k.check(k.wait_until(lambda: stored("hasCompletedOnboarding") is True, timeout=5),
                    "finishing the wizard stores that onboarding is done")
            k.check(k.wait_until(lambda: kelvaro_window(app.pid, 900), timeout=5),
                    "finishing from the last page opens the settings window")
            k.check(k.wait_until(k.hotkey_taken, timeout=5), "the switcher's hotkey is taken once the wizard is done")
            # Held, as a person holds it: a switcher whose keys are already
            # released commits and leaves at once, too briefly to be sure of.
            k.key_down("ctrl")
            k.key_down("shift")
            try:
                k.key("a")
                shown = k.wait_until(ring_window, timeout=5)
                k.check(shown, "after the wizard, Ctrl+Shift+A opens the switcher")
                if shown:
                    k.key("Escape")
                    k.wait_until(lambda: ring_window() is None, timeout=3)
            finally:
                k.key_up("shift")
                k.key_up("ctrl")
    finally:
        app.stop()
        for other in others:
            other.stop()
    notice_and_help("en-light", True)
    wizard_motion("en-light")

    # The same pages in dark appearance and in three more languages.
    for language, appearance, tag in ((None, "dark", "en-dark"), ("ja", "light", "ja-light"), ("ja", "dark", "ja-dark"),
                                      ("ka", "dark", "ka-dark"), ("de", "light", "de-light"), ("de", "dark", "de-dark")):
        write_defaults(language, appearance)
        # In German the accessibility bus starts off: the access page shows what is missing.
        if language == "de":
            accessibility_bus(False)
        app = k.Process([k.binary("kelvaro")], name="kelvaro-" + tag)
        try:
            walk_wizard(app, tag, False)
            k.wait_until(lambda: stored("hasCompletedOnboarding") is True, timeout=5)
        finally:
            app.stop()
            accessibility_bus(True)
        notice_and_help(tag, False)
    k.finish()


if __name__ == "__main__":
    main()
