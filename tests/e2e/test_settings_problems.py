"""A settings file that cannot be read: Kelvaro starts with default settings,
keeps the file aside byte for byte, logs where it went and tells the person
once through a tray notification naming the kept file.

A program whose path is not UTF-8 cannot be started by a login entry:
switching "Open at login" on writes no entry, the switch turns back off, and
the General page says why beside it, naming the path."""
import glob
import os
import re
import shutil
import tempfile

import kelvaro_e2e as k


def kelvaro_windows():
    """(id, width, height) of Kelvaro's viewable windows."""
    found = []
    for line in k.run("xwininfo", "-root", "-tree").stdout.splitlines():
        m = re.search(r'(0x[0-9a-f]+) (?:"[^"]*"|\(has no name\)): \("kelvaro" "kelvaro"\)\s+(\d+)x(\d+)', line)
        if m and "IsViewable" in k.run("xwininfo", "-id", m.group(1)).stdout:
            found.append((m.group(1), int(m.group(2)), int(m.group(3))))
    return found


def refused_login_item():
    """Kelvaro run from a folder whose name is not UTF-8: the login switch says why it stays off."""
    folder = os.path.join(os.fsencode(tempfile.mkdtemp(prefix="kelvaro-path-")), b"caf\xe9")
    os.makedirs(folder)
    program = os.path.join(folder, b"kelvaro")
    shutil.copy2(os.fsencode(k.binary("kelvaro")), program)
    k.write_settings_defaults("light")
    app = k.Process([program], name="kelvaro-cafe")
    autostart = os.path.join(os.environ["XDG_CONFIG_HOME"], "autostart", "kelvaro.desktop")
    try:
        k.check(k.wait_until(k.tray_icon, timeout=10), "kelvaro runs from a folder whose name is not UTF-8")
        window = k.second_start("Kelvaro Settings")
        if not window:
            return
        k.check(k.wait_until(lambda: k.press(app, "General"), timeout=10), "the General tab is pressed")
        k.check(k.wait_until(lambda: k.press(app, "Open at login"), timeout=5), "Open at login is switched on")
        said = lambda: [e for e in k.accessible_elements(app.pid)
                        if "UTF-8" in (e.get("name") or "") and "caf\ufffd" in (e.get("name") or "")]
        k.check(k.wait_until(said, timeout=5), "the page says beside the switch why it is refused, naming the path")
        switch = k.accessible_elements(app.pid, "Open at login")
        k.check(switch and "checked" not in (switch[0].get("states") or []), "the switch is off again")
        k.check(not os.path.exists(autostart), "no login entry is written")
        k.check("not valid UTF-8" in app.log_text(), "the log has the reason too")
        k.window_shot(window, "settings-login-refused")
    finally:
        app.stop()
        shutil.rmtree(os.path.dirname(folder), ignore_errors=True)


def main():
    folder = os.path.join(os.environ["XDG_CONFIG_HOME"], "kelvaro")
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, "defaults.json")
    damaged = b'{"version":1,"values":{"ringScale":{"type":"double","value":1.5}'  # cut off
    with open(path, "wb") as f:
        f.write(damaged)
    app = k.Process([k.binary("kelvaro")], name="kelvaro-problems")
    try:
        k.check(k.wait_until(lambda: glob.glob(path + ".corrupt-*"), timeout=10), "the damaged file is moved aside")
        aside = glob.glob(path + ".corrupt-*")
        with open(aside[0], "rb") as f:
            k.check(f.read() == damaged, "the kept file holds the damaged bytes unchanged")
        # The tray icon is small; the notification is a window of its own beside it.
        # The rings shown clear at the start are windows of Kelvaro's too: they go first.
        k.check(k.warmed_up(app), "the warm-up of the rings is over")
        notification = k.wait_until(lambda: next((wid for wid, w, _ in kelvaro_windows() if w > 100), None), timeout=10)
        k.check(notification, "a notification window appears (%r)" % kelvaro_windows())
        if notification:
            k.settled_screenshot("settings-problem-notification", int(notification, 16))
        log = app.log_text()
        k.check(os.path.basename(aside[0]) in log, "the log names the kept file")
        k.check(app.alive(), "Kelvaro runs with default settings")
    finally:
        app.stop()
    refused_login_item()
    k.finish()


if __name__ == "__main__":
    main()
