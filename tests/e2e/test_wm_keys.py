"""The rings' keys under the window managers people run, each in its stock
configuration, every one of which binds the arrow keys (and some Escape or
Return) with modifiers of its own.

An xterm whose terminal is in raw mode writes every byte it receives to a
file. With it active (from the keyboard) and the pointer resting on another
window inside the ring's area, each ring is held open with its hotkey
(Ctrl+Shift): the switcher, the shortcut ring saved for xterm, a launcher
group, the tabs ring and the password ring. The arrows pressed while it shows
(Ctrl+Shift+Right, Left, Down, Up) and the Escape that closes it reach no
other program: the xterm gets none of their bytes, while a key the ring does
not use (Ctrl+Shift+X) still reaches it. After Escape the xterm is still the
active window (under i3, whose focus follows the pointer, the window under
the pointer must not take it when the ring goes) and the desktop is the same.
Return, which chooses on the switcher, the shortcut ring, the group and the
tabs ring, reaches the xterm just as little."""
# test-session-wms: openbox-stock xfwm4 fluxbox icewm i3
import collections
import os
import uuid

import kelvaro_e2e as k

XTERM = "debian-xterm"
OTHER = "org.example.Other"
SHIFT_CTRL = 0x120000  # as stored: Shift (0x20000) + Ctrl (0x100000)
KEY_G = 5
TABS_SESSION = str(uuid.uuid4()).upper()
# Well inside any ring, which is drawn at the centre of the 1280x1024 screen.
RING_AREA = (480, 352, 320, 320)
RECORD = os.path.join(k.ARTEFACTS, "wm-keys-%s.bytes" % os.environ.get("KELVARO_SESSION_WM", "wm"))
WM = os.environ.get("KELVARO_SESSION_WM", "openbox")

# The recording xterm, and where the pointer rests: on the other window, inside the ring.
Desk = collections.namedtuple("Desk", "xterm pointer")

# (name, hotkey letter, window title, whether Return may be tried on it)
RINGS = [("switcher", "a", "Kelvaro App Switcher", True),
         ("shortcut ring", "s", "Kelvaro Ring", True),
         ("launcher group", "g", "Kelvaro App Switcher", True),
         ("tabs ring", "d", "Kelvaro Ring", True),
         # Chosen, a password would be typed into the xterm on purpose.
         ("password ring", "p", "Kelvaro Ring", False)]


def write_defaults():
    def item(name, **extra):
        return dict({"id": str(uuid.uuid4()).upper(), "name": name, "icon": "star", "shortcut": "",
                     "bundleIdentifier": XTERM}, **extra)
    group = {"id": str(uuid.uuid4()).upper(), "name": "Terminals", "bundleIdentifiers": [XTERM, OTHER],
             "hotkey": {"keyCode": KEY_G, "rawModifiers": SHIFT_CTRL}, "holdModifiersRaw": SHIFT_CTRL}
    tabs = {"id": TABS_SESSION, "name": "Reading", "capturedAt": 0,
            "tabs": [{"title": "First", "url": "https://first.example/"},
                     {"title": "Second", "url": "https://second.example/"}]}
    account = {"id": str(uuid.uuid4()).upper(), "label": "Mail", "account": "me@example.org", "icon": "key.fill",
               "variants": [{"id": str(uuid.uuid4()).upper(), "label": "Main", "icon": "key.fill", "hint": ""}]}
    k.write_settings_defaults(keep=False,
                              AppShortcutsPerApp={XTERM: [item("Greeting", textSnippet="hello from the ring"),
                                                          item("Farewell", textSnippet="goodbye")]},
                              launcherGroups=[group], capturedTabSessions=[tabs],
                              capturedTabsActiveSession=TABS_SESSION, savedPasswordEntries=[account])


def window_named(name):
    """The client window whose title (WM_NAME: xterm sets no _NET_WM_NAME) is `name`, or 0."""
    def look():
        return next((w for w in k.client_list() if '"%s"' % name in k.window_prop(w, "WM_NAME")), 0)
    return k.wait_until(look, timeout=10)


def received():
    try:
        with open(RECORD, "rb") as f:
            return f.read()
    except OSError:
        return b""


def arrived(before, sentinel):
    """Waits until `sentinel` (typed last) reached the xterm; the bytes since `before`."""
    k.wait_until(lambda: received()[before:].endswith(sentinel), timeout=5)
    return received()[before:]


def resting_place(window):
    """A point of `window` inside the ring's area (the window manager placed it)."""
    x, y, w, h = k.window_geometry(window)
    left, top = max(x, RING_AREA[0]), max(y, RING_AREA[1])
    right, bottom = min(x + w, RING_AREA[0] + RING_AREA[2]), min(y + h, RING_AREA[1] + RING_AREA[3])
    return ((left + right) // 2, (top + bottom) // 2) if left < right and top < bottom else None


def rest_pointer_and_focus(desk):
    """The pointer on the other window, the xterm active from the keyboard."""
    k.move_pointer(*desk.pointer)
    k.activate(desk.xterm)
    return k.wait_until(lambda: k.active_window() == desk.xterm, timeout=5)


def open_ring(letter, title):
    k.key_down("ctrl")
    k.key_down("shift")
    k.key(letter)
    return k.wait_until(lambda: k.viewable_window(title), timeout=5)


def let_go():
    k.key_up("shift")
    k.key_up("ctrl")


def steer_and_cancel(desk, name, letter, title):
    desktop = k.current_desktop()
    k.check(rest_pointer_and_focus(desk), "%s: the xterm is active, the pointer on the other window" % name)
    before = len(received())
    ring = open_ring(letter, title)
    k.check(ring, "%s: Ctrl+Shift+%s opens it" % (name, letter.upper()))
    for key in ("Right", "Left", "Down", "Up"):
        k.key(key)
    # A key the ring has no use for is the xterm's (Ctrl+Shift+X: Ctrl+X).
    k.key("x")
    k.check(k.wait_until(lambda: received()[before:] == b"\x18", timeout=5),
            "%s: Ctrl+Shift+X still reaches the xterm (%r)" % (name, received()[before:]))
    k.key("Escape")
    let_go()
    k.check(k.wait_until(lambda: not k.viewable_window(title), timeout=5), "%s: Escape closes it" % name)
    k.check(k.holds(lambda: k.active_window() == desk.xterm, 1.0),
            "%s: after Escape the xterm is still active (active: %#x)" % (name, k.active_window()))
    k.check(k.current_desktop() == desktop, "%s: the desktop stays %s" % (name, desktop))
    k.activate(desk.xterm)
    k.type_text(".")
    got = arrived(before, b".")
    k.check(got == b"\x18.", "%s: no byte of Ctrl+Shift+arrows or Escape reaches the xterm (%r)" % (name, got))


def choose_with_return(desk, name, letter, title):
    k.check(rest_pointer_and_focus(desk), "%s: the xterm is active again" % name)
    before = len(received())
    k.check(open_ring(letter, title), "%s: Ctrl+Shift+%s opens it again" % (name, letter.upper()))
    k.key("Return")
    let_go()
    k.check(k.wait_until(lambda: not k.viewable_window(title), timeout=5), "%s: Return chooses and closes it" % name)
    # Whatever was chosen may have taken the focus: the xterm gets it back for the sentinel.
    k.activate(desk.xterm)
    k.wait_until(lambda: k.active_window() == desk.xterm, timeout=5)
    k.type_text(".")
    got = arrived(before, b".")
    k.check(got == b".", "%s: Return does not reach the xterm (%r)" % (name, got))


def main():
    write_defaults()
    k.install_url_recorder(os.path.join(os.environ["KELVARO_SESSION_DIR"], "urls"))
    if os.path.exists(RECORD):
        os.remove(RECORD)
    other = k.Process([k.binary("kelvaro-test-client"), "--app-id", OTHER, "--title", "Other Window"],
                      name="other-window", wait_ready=True)
    other_window = k.find_window("Other Window")
    # Floating window managers: the other window under the pointer's resting place.
    if WM != "i3":
        k.run("xdotool", "windowsize", str(other_window), "420", "320")
        k.run("xdotool", "windowmove", str(other_window), "600", "380")
    xterm_process = k.Process(["xterm", "-T", "Key Recorder", "-geometry", "70x20+30+60", "-e", "sh", "-c",
                               "stty raw -echo; exec cat > '%s'" % RECORD], name="xterm")
    xterm = window_named("Key Recorder")
    k.check(xterm and other_window, "the xterm and the other window are mapped")
    pointer = k.wait_until(lambda: resting_place(other_window), timeout=5)
    k.check(pointer, "the other window lies in the ring's area")
    desk = Desk(xterm, pointer or RING_AREA[:2])
    x, y, w, h = k.window_geometry(xterm)
    k.check(not (x <= desk.pointer[0] < x + w and y <= desk.pointer[1] < y + h),
            "the pointer rests on the other window at %r, not on the xterm" % (desk.pointer,))
    app = k.start_kelvaro(name="kelvaro-%s" % WM)
    try:
        k.check(rest_pointer_and_focus(desk), "the xterm is active")
        k.type_text("ok")
        k.check(arrived(0, b"ok") == b"ok", "the xterm records what it is typed (%r)" % received())
        for name, letter, title, chooses in RINGS:
            steer_and_cancel(desk, name, letter, title)
            if chooses:
                choose_with_return(desk, name, letter, title)
        k.check(app.alive(), "Kelvaro still runs")
        taken = sorted({line for line in app.log_text().splitlines() if "taken by another program" in line})
        k.check(not taken, "no key a ring uses was held by %s: %r" % (WM, taken))
    finally:
        let_go()
        app.stop()
        xterm_process.stop()
        other.stop()
    k.finish()


if __name__ == "__main__":
    main()
