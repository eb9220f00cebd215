# test-session-wms: openbox-stock xfwm4 fluxbox icewm i3
"""Windows and the launch notice under the window managers people run, each
in its stock configuration.

The launch notice is a notice: no window manager lists it as a task or in a
pager, none moves it from where Kelvaro put it, and its arrow points at the
tray icon's middle.

Two terminals, one on desktop 0 (active) and one on desktop 1 (the later
one, so stacked above it where the window manager does not restack a window
it activates, as fluxbox and icewm do not): a tap of the switcher's hotkey,
a hold and release without moving, and a click on the terminal's wedge each
leave the active window and the desktop as they were. The card of the
terminal on desktop 1 raises it there: the desktop switches and it is active."""
import json
import math
import os
import re

import kelvaro_e2e as k

WM = os.environ.get("KELVARO_SESSION_WM", "openbox")
NOTICE = "Kelvaro is Now Running"


def notice_window(pid):
    """(wid, x, y, width, height) of Kelvaro's viewable launch notice, or None."""
    for line in k.run("xwininfo", "-root", "-tree").stdout.splitlines():
        m = re.search(r'(0x[0-9a-f]+) "%s"' % NOTICE, line)
        if not m:
            continue
        wid = int(m.group(1), 16)
        if "IsViewable" in k.run("xwininfo", "-id", hex(wid)).stdout and k.window_pid(wid) == pid:
            g = k.window_geometry(wid)
            if g and g[2] >= 300:
                return (wid,) + g
    return None


def ring_window():
    """(wid, x, y, width, height) of the mapped switcher panel, or None."""
    for line in k.run("xwininfo", "-root", "-tree").stdout.splitlines():
        m = re.search(r'(0x[0-9a-f]+) "Kelvaro App Switcher[^"]*": \("kelvaro" "kelvaro"\)\s+(\d+)x(\d+)'
                      r'[+-]-?\d+[+-]-?\d+\s+\+(-?\d+)\+(-?\d+)', line)
        if m:
            wid = int(m.group(1), 16)
            if "IsViewable" in k.run("xwininfo", "-id", hex(wid)).stdout:
                return wid, int(m.group(4)), int(m.group(5)), int(m.group(2)), int(m.group(3))
    return None


def point(centre, arc_degrees, radius):
    """Screen point at an arc angle (0 at 12 o'clock, clockwise) and radius from `centre`."""
    a = math.radians(arc_degrees)
    return int(round(centre[0] + radius * math.sin(a))), int(round(centre[1] - radius * math.cos(a)))


def desktop_of(wid):
    m = re.search(r"=\s*(\d+)", k.window_prop(wid, "_NET_WM_DESKTOP"))
    return int(m.group(1)) if m else None


def check_notice(app, before):
    notice = k.wait_until(lambda: notice_window(app.pid), timeout=15)
    if not k.check(notice is not None, "%s: the launch notice appears" % WM):
        return
    wid = notice[0]
    placed = re.search(r"launch notice at (-?\d+),(-?\d+) for the tray icon", app.log_text())
    if not k.check(placed, "%s: Kelvaro places the notice at the tray icon" % WM):
        return
    at = (int(placed.group(1)), int(placed.group(2)))
    k.check(k.holds(lambda: (k.window_geometry(wid) or (None, None))[:2] == at, 1.0),
            "%s: the notice stays where Kelvaro put it, %r (it is at %r)" % (WM, at, k.window_geometry(wid)))
    state = k.window_prop(wid, "_NET_WM_STATE")
    k.check(wid not in k.client_list() or ("SKIP_TASKBAR" in state and "SKIP_PAGER" in state),
            "%s: the notice is neither a task nor on a pager (%s)" % (WM, state.strip()))

    # The arrow's tip at the icon's middle: the notice's colour there, in the
    # band the arrow takes, and what was there before beside it.
    icon = k.tray_icon()
    _, nx, ny, nw, nh = notice_window(app.pid) or notice
    if not k.check(icon is not None, "%s: the tray shows Kelvaro's icon" % WM):
        return
    _, ix, iy, iw, ih = icon
    tip = ix + iw // 2
    band = ny + 6 if ny > iy else ny + nh - 7
    # Its key demo moves on: the arrow is there once the notice is drawn.
    shown = lambda: k.pixel(k.screenshot("wm-notice-%s" % WM), tip, band) != k.pixel(before, tip, band)
    k.check(k.wait_until(shown, timeout=5), "%s: the notice's arrow is at the tray icon's middle, x %d" % (WM, tip))
    after = os.path.join(k.ARTEFACTS, "wm-notice-%s.png" % WM)
    for beside in (tip - 20, tip + 20):
        if nx <= beside < nx + nw:
            k.check(k.pixel(after, beside, band) == k.pixel(before, beside, band),
                    "%s: beside the arrow, at x %d, the notice is clear" % (WM, beside))


def terminal_wedge():
    """The arc angle of the middle of the active application's wedge, as the
    switcher lays out the applications it finds (kelvaro-probe), or None."""
    try:
        ring = json.loads(k.run(k.binary("kelvaro-probe"), "apps", timeout=20).stdout)
        return 360.0 / len(ring["ring"]) * (ring["selectedIndex"] + 0.5)
    except (ValueError, KeyError, TypeError, ZeroDivisionError):
        return None


def to_second_desktop(wid):
    if WM == "i3":  # workspaces come with their windows
        k.run("i3-msg", "[id=%d] move container to workspace number 2" % wid)
    else:
        k.run("wmctrl", "-i", "-r", hex(wid), "-t", "1")
    return k.wait_until(lambda: desktop_of(wid) == 1)


def hold_open():
    k.key_down("ctrl")
    k.key_down("shift")
    k.key("a")
    if not k.wait_until(ring_window, timeout=3):
        return None
    return k.wait_until(k.steady(ring_window), timeout=3, interval=0.1)


def release():
    k.key_up("ctrl")
    k.key_up("shift")


def main():
    k.write_settings_defaults(onboarded=False, hasCompletedOnboarding=True, showLaunchMessage=True,
                              telemetryNoticeShownBuild=1)
    before = k.screenshot("wm-before-%s" % WM)
    app = k.start_kelvaro()
    terminals = []
    try:
        check_notice(app, before)

        one, here = k.terminal("Here")
        two, there = k.terminal("There")
        terminals = [one, two]
        if not k.check(here and there, "%s: two terminals are mapped" % WM):
            return
        k.check(to_second_desktop(there), "%s: the later terminal goes to desktop 1" % WM)
        k.activate(here)
        stayed = lambda: k.active_window() == here and k.current_desktop() == 0
        k.check(k.wait_until(stayed), "%s: the terminal on desktop 0 is active" % WM)
        k.move_pointer(640, 512)

        # A tap: the ring comes and commits at once; nothing may change.
        k.key("ctrl+shift+a")
        k.check(k.holds(stayed, 2.0), "%s: a tap keeps the active window and desktop (active %s, desktop %r)"
                % (WM, hex(k.active_window()), k.current_desktop()))
        k.wait_until(lambda: ring_window() is None, timeout=3)

        ring = hold_open()
        k.check(ring is not None, "%s: holding Ctrl+Shift+A shows the ring" % WM)
        release()
        k.check(k.wait_until(lambda: ring_window() is None, timeout=3), "%s: letting go ends the ring" % WM)
        k.check(k.holds(stayed, 1.0), "%s: a hold and release without moving keeps the active window and desktop"
                " (active %s, desktop %r)" % (WM, hex(k.active_window()), k.current_desktop()))

        ring = hold_open()
        wedge = None
        if k.check(ring is not None, "%s: the ring shows again" % WM):
            centre = (ring[1] + ring[3] // 2, ring[2] + ring[4] // 2)
            wedge = terminal_wedge()
            if k.check(wedge is not None, "%s: the terminal's wedge is found" % WM):
                k.wait_settled(ring[1:])
                k.move_pointer(*point(centre, wedge, 100))
                x, y = point(centre, wedge, 150)
                k.run("xdotool", "mousemove", "--sync", str(x), str(y), "click", "1")
                k.check(k.wait_until(lambda: ring_window() is None, timeout=3),
                        "%s: a click on the wedge ends the ring" % WM)
        release()
        k.check(k.holds(stayed, 1.0), "%s: choosing the terminal's wedge keeps the active window and desktop"
                " (active %s, desktop %r)" % (WM, hex(k.active_window()), k.current_desktop()))

        # The second card (the arc starts with the active window): the other
        # terminal, raised on its desktop.
        k.move_pointer(640, 512)
        ring = hold_open()
        if k.check(ring is not None and wedge is not None, "%s: the ring shows once more" % WM):
            centre = (ring[1] + ring[3] // 2, ring[2] + ring[4] // 2)
            # Once the ring has come to rest, pointing at the wedge fans its
            # windows out as cards (the window grows for them).
            k.wait_settled(ring[1:])
            for r in (100, 150):  # a glide, not one jump
                k.move_pointer(*point(centre, wedge, r))
            grown = k.wait_until(lambda: (ring_window() or (0, 0, 0, 0, 0))[3] >= 700 and ring_window(), timeout=3)
            k.check(grown, "%s: the terminal's two windows fan out as cards" % WM)
            # Two cards 21 degrees each about the wedge's middle: the second,
            # drawn selected (only its part of the screen: the notice's key
            # demo may still move elsewhere).
            card = point(centre, wedge + 10.5, 265)
            area = (card[0] - 60, card[1] - 60, 120, 120)
            before = k.capture(area)
            k.move_pointer(*card)
            k.wait_settled(area, since=before)
        release()
        k.check(k.wait_until(lambda: k.active_window() == there and k.current_desktop() == 1),
                "%s: the card of the terminal on desktop 1 raises it there (active %s, desktop %r)"
                % (WM, hex(k.active_window()), k.current_desktop()))
    finally:
        release()
        app.stop()
        for t in terminals:
            t.stop()
    k.finish()


if __name__ == "__main__":
    main()
