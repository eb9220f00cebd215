"""Quit from the tray menu ends the process promptly, and a setting changed
just before it is on disk when the process has gone. The time from choosing
Quit to the process's exit is printed (the quit bench holds the figure).

A change whose save is slow is on disk after SIGTERM too, and after SIGHUP (a
terminal closing): with the settings' lock held by another live "kelvaro",
"Add Launcher" and then the signal half a second later end the process the
ordinary way once the group is stored. So it is when the X server ends
instead (a session ending that way): the log says the display is gone, and
the process ends once the group is stored.

Started without HOME, the settings and the autostart entry go to the home
folder of the user's entry in the password database (a scratch folder
mounted in its place, for this process only), never under "/"."""
import contextlib
import json
import os
import pwd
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


def without_home():
    """Starts the real binary without HOME (nor XDG_CONFIG_HOME, XDG_DATA_HOME,
    XDG_CACHE_HOME), with a scratch folder mounted over the password database's
    home folder in a mount namespace of its own."""
    home = pwd.getpwuid(os.getuid()).pw_dir
    scratch = tempfile.mkdtemp()
    isolate = ["unshare", "--mount", "--propagation", "private"]
    if os.getuid() != 0:
        isolate[1:1] = ["--user", "--map-current-user"]
    mount = 'mount --bind "$1" "$2" && shift 2 && exec "$@"'
    if subprocess.run(isolate + ["sh", "-c", mount, "sh", scratch, home, "true"]).returncode != 0:
        print("note - no mount namespace here; the start without HOME is not tried")
        shutil.rmtree(scratch)
        return
    config = os.path.join(scratch, ".config")
    # An onboarded user's settings where they belong (no first-run wizard in the way).
    os.makedirs(os.path.join(config, "kelvaro"))
    values = dict(k.QUIET, **k.ONBOARDED, appearance="light")
    with open(os.path.join(config, "kelvaro", "defaults.json"), "w") as f:
        json.dump({"version": 1, "values": {n: k.stored_value(v) for n, v in values.items()}}, f)
    unset = ["HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"]
    command = isolate + ["sh", "-c", mount, "sh", scratch, home,
                         "env"] + sum((["-u", n] for n in unset), []) + [k.binary("kelvaro")]
    # What a start that took "/" for its home would make (a failing run's leftovers go again).
    strays = ["/.config"] if not os.path.exists("/.config") else [
        p for p in ("/.config/kelvaro", "/.config/autostart/kelvaro.desktop") if not os.path.exists(p)]
    app = k.Process(command, name="kelvaro-without-home")
    try:
        k.check(k.wait_until(lambda: k.hotkey_taken(), timeout=15, interval=0.1),
                "started without HOME, kelvaro takes its hotkey")
        k.check(k.wait_until(lambda: "using %s, the home folder" % home in app.log_text(), timeout=5),
                "the log names the home folder used: %r" % [l for l in app.log_text().splitlines() if "HOME" in l])
        # Start at Login, from the tray menu: the autostart entry.
        k.check(k.open_tray_menu_item(6), "the tray menu opens")
        entry = os.path.join(config, "autostart", "kelvaro.desktop")
        k.check(k.wait_until(lambda: os.path.exists(entry), timeout=5),
                "the autostart entry is written to %s/.config/autostart" % home)
        # Show Message at Launch (off for this user): a change to the settings file.
        time.sleep(0.3)  # the menu has closed
        k.check(k.open_tray_menu_item(5), "the tray menu opens again")
        path = os.path.join(config, "kelvaro", "defaults.json")
        stored = lambda: json.load(open(path))["values"].get("showLaunchMessage", {}).get("value")
        k.check(k.wait_until(stored, timeout=5), "the change is saved to %s/.config/kelvaro/defaults.json" % home)
        k.check(not any(os.path.exists(p) for p in strays), "nothing is written under /.config")
    finally:
        k.check(app.stop() == 0, "it quits the ordinary way")
        shutil.rmtree(scratch, ignore_errors=True)
        for p in strays:
            if os.path.isdir(p):
                shutil.rmtree(p, ignore_errors=True)
            elif os.path.exists(p):
                os.remove(p)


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
    without_home()
    display_lost_while_saving()
    k.finish()


if __name__ == "__main__":
    main()
