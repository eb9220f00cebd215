"""Quit from the tray menu ends the process promptly, and a setting changed
just before it is on disk when the process has gone. The time from choosing
Quit to the process's exit is printed (the quit bench holds the figure).

A change whose save is slow is on disk after SIGTERM too, and after SIGHUP (a
terminal closing): with the settings' lock held by another live "kelvaro",
"Add Launcher" and then the signal half a second later end the process the
ordinary way once the group is stored. So it is when the X server ends
instead (a session ending that way): the log says the display is gone, and
the process ends once the group is stored."""
import contextlib
import os
import shutil
import signal
import socket
import subprocess
import tempfile
import time

import kelvaro_e2e as k


def choose_from_tray_menu(steps_from_bottom):
    """Opens the tray menu and picks an item by walking up from the bottom (1 =
    Quit); returns the monotonic time at which the item was chosen."""
    icon = k.wait_until(k.tray_icon, timeout=5)
    k.check(icon is not None, "kelvaro has a tray icon")
    _, x, y, w, h = icon
    k.move_pointer(x + w // 2, y + h // 2)
    shown = lambda: set(k.run("xdotool", "search", "--onlyvisible", "--class", "kelvaro").stdout.split())
    before = shown()
    k.run("xdotool", "click", "3")
    menu = k.wait_until(lambda: shown() - before, timeout=5)
    k.check(bool(menu), "the tray menu opens")
    if menu:
        k.wait_settled(k.window_geometry(int(sorted(menu)[0])))
    chosen = time.monotonic()
    k.run("xdotool", "key", *(["Up"] * steps_from_bottom), "Return")
    return chosen


@contextlib.contextmanager
def lock_held():
    """A live process named kelvaro holds the settings' lock, as another copy
    saving would."""
    folder = tempfile.mkdtemp()
    lock = k.defaults_path() + ".lock"
    holder = None
    try:
        program = os.path.join(folder, "kelvaro")
        shutil.copy(shutil.which("sleep"), program)
        holder = subprocess.Popen([program, "120"])
        with open(lock, "w") as f:
            f.write("%d\nkelvaro\n%s\n" % (holder.pid, socket.gethostname()))
        yield
    finally:
        if holder:
            holder.kill()
            holder.wait()
        if os.path.exists(lock):
            os.remove(lock)
        shutil.rmtree(folder, ignore_errors=True)


def add_launcher_with_the_lock_held(app):
    """Opens the Launcher page, then presses Add Launcher inside lock_held()."""
    k.second_start("Kelvaro Settings")
    k.check(k.wait_until(lambda: k.press(app, "Launcher"), timeout=10), "the Launcher tab is pressed")
    k.check(k.wait_until(lambda: k.accessible_elements(app.pid, "Add Launcher"), timeout=5),
            "the Launcher page shows Add Launcher")
    k.check(k.press(app, "Add Launcher"), "Add Launcher is pressed")


def quit_while_the_lock_is_held(number):
    name = signal.Signals(number).name
    k.write_settings_defaults(keep=False)
    app = k.start_kelvaro()
    try:
        with lock_held():
            add_launcher_with_the_lock_held(app)
            time.sleep(0.5)
            asked = time.monotonic()
            app.proc.send_signal(number)
            exited = k.wait_until(lambda: not app.alive(), timeout=40, interval=0.05)
            print("quit by %s with the lock held took %.1f s" % (name, time.monotonic() - asked))
        k.check(exited, "the process exits after %s" % name)
        k.check(app.proc.returncode == 0,
                "it ends the ordinary way, not by %s (%r)" % (name, app.proc.returncode))
        groups = k.stored_setting("launcherGroups")
        k.check(bool(groups), "the launcher group added before %s is in defaults.json: %r" % (name, groups))
        k.check("could not be saved" not in app.log_text() and "still being saved" not in app.log_text(),
                "the log says of no lost change")
    finally:
        app.stop()


def display_lost_while_saving():
    """The session's X server ends while a change waits for the lock: the
    process waits for the save, says why it ends, then ends. Runs last: the
    session has no display after it."""
    k.write_settings_defaults(keep=False)
    app = k.start_kelvaro()
    try:
        with lock_held():
            add_launcher_with_the_lock_held(app)
            time.sleep(0.5)
            killed = time.monotonic()
            os.kill(int(os.environ["KELVARO_SESSION_XSERVER_PID"]), signal.SIGTERM)
            exited = k.wait_until(lambda: not app.alive(), timeout=40, interval=0.05)
            print("with the lock held, the process ended %.1f s after the X server" % (time.monotonic() - killed))
        k.check(exited, "the process exits once the display is gone")
        k.check(app.proc.returncode is not None and app.proc.returncode >= 0,
                "it exits, not by a signal (%r)" % app.proc.returncode)
        log = app.log_text()
        k.check("is gone; quitting once the settings are saved" in log,
                "the log says the display is gone: %r" % [l for l in log.splitlines() if l.startswith("Kelvaro")])
        groups = k.stored_setting("launcherGroups")
        k.check(bool(groups), "the launcher group added before the display went is in defaults.json: %r" % groups)
        k.check("could not be saved" not in log and "still being saved" not in log, "the log says of no lost change")
    finally:
        app.stop()


def main():
    k.write_settings_defaults(keep=False)
    app = k.start_kelvaro()
    try:
        k.check(k.wait_until(k.tray_icon, timeout=10), "kelvaro is running in the tray")
        # "Show Message at Launch" (off for this user), then Quit at once.
        choose_from_tray_menu(5)
        time.sleep(0.3)  # the menu has closed
        chosen = choose_from_tray_menu(1)
        exited = k.wait_until(lambda: not app.alive(), timeout=10, interval=0.005)
        took = time.monotonic() - chosen
        k.check(exited, "the process exits after Quit")
        print("quit took %.0f ms" % (took * 1000))
        k.check(app.proc.returncode == 0, "it exits with status 0 (%r)" % app.proc.returncode)
        k.check(k.stored_setting("showLaunchMessage") is True,
                "the change made just before Quit is in defaults.json: %r" % k.stored_setting("showLaunchMessage"))
    finally:
        app.stop()
    quit_while_the_lock_is_held(signal.SIGTERM)
    quit_while_the_lock_is_held(signal.SIGHUP)
    display_lost_while_saving()
    k.finish()


if __name__ == "__main__":
    main()
