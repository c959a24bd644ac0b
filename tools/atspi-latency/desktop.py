"""A private X desktop with the AT-SPI bus, and the game's window as an AT-SPI
client sees it.

Run inside its own session bus (dbus-run-session), so that the accessibility
bus, the registry and whatever talks to them belong to this run alone.
Shared by tools/atspi-latency and the screen-reader stage of CI.
"""

import os
import shutil
import subprocess
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402


class Timeout(Exception):
    pass


def wait_for(what, test, timeout, interval=0.05):
    """Polls test() until it returns something true; raises Timeout after timeout seconds."""
    deadline = time.monotonic() + timeout
    while True:
        value = test()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Timeout(f"waited {timeout} s for {what}")
        time.sleep(interval)


class Desktop:
    """Xvfb on the given display with openbox, and the accessibility bus switched on."""

    def __init__(self, display):
        self.display = display
        self.processes = []
        self.runtime = tempfile.mkdtemp(prefix="orca-runtime.")  # mode 0700
        os.environ["XDG_RUNTIME_DIR"] = self.runtime
        os.environ["DISPLAY"] = display
        os.environ.pop("WAYLAND_DISPLAY", None)
        os.environ["QT_QPA_PLATFORM"] = "xcb"

    def start(self):
        # -noreset: the server would reset when its last client leaves (the
        # readiness probe, say) and drop a client connecting meanwhile.
        screen = ["-screen", "0", "1024x768x24", "-noreset", "-nolisten", "tcp"]
        if self.display == "auto":
            # Xvfb takes the first free number and says which: no clash with
            # another X server, nor with one of an earlier run still going away.
            read_end, write_end = os.pipe()
            self.spawn(["Xvfb", "-displayfd", str(write_end)] + screen, pass_fds=(write_end,))
            os.close(write_end)
            with os.fdopen(read_end) as told:
                number = told.readline().strip()
            if not number:
                raise RuntimeError("Xvfb did not start")
            self.display = ":" + number
            os.environ["DISPLAY"] = self.display
        else:
            self.spawn(["Xvfb", self.display] + screen)
        wait_for("the X server", lambda: subprocess.run(
            ["xdotool", "getdisplaygeometry"], capture_output=True).returncode == 0, 10)
        # The window manager must own the screen before the game maps its window.
        # (xdotool can read the number of desktops only from a window manager.)
        # On a loaded single core openbox now and then exits at once without a
        # word; it is started again then.
        window_manager = [self.spawn(["openbox"])]

        def managed():
            if subprocess.run(["xdotool", "get_num_desktops"], capture_output=True).returncode == 0:
                return True
            if window_manager[0].poll() is not None:
                window_manager[0] = self.spawn(["openbox"])
            return False

        wait_for("openbox", managed, 10)
        switch_accessibility_on()
        return self

    def spawn(self, argv, **kwargs):
        kwargs.setdefault("stdout", subprocess.DEVNULL)
        kwargs.setdefault("stderr", subprocess.DEVNULL)
        process = subprocess.Popen(argv, **kwargs)
        self.processes.append(process)
        return process

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        shutil.rmtree(self.runtime, ignore_errors=True)


def switch_accessibility_on():
    """Tells toolkits that an assistive technology is listening, as a screen reader does."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    for name in ("IsEnabled", "ScreenReaderEnabled"):
        bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                      GLib.Variant("(ssv)", ("org.a11y.Status", name, GLib.Variant("b", True))),
                      None, Gio.DBusCallFlags.NONE, 10000, None)


def application(name, timeout=20):
    """The application called name on the AT-SPI desktop, once it is there."""
    def find():
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == name and app.get_child_count() > 0:
                return app
        return None
    return wait_for(f"application {name} on the AT-SPI bus", find, timeout, 0.1)


def children(accessible):
    return [accessible.get_child_at_index(i) for i in range(accessible.get_child_count())]


def find(root, role, name=None):
    """The first object below root with the role, or one of the roles, (and name), depth first."""
    roles = role if isinstance(role, tuple) else (role,)
    for child in children(root):
        if child is None:
            continue
        if child.get_role() in roles and (name is None or child.get_name() == name):
            return child
        if child.get_name() != "Board":  # 64 cells, none of them a container
            found = find(child, role, name)
            if found is not None:
                return found
    return None


class GameWindow:
    """The controls of the game's window that the tools use, by role and name."""

    def __init__(self, app):
        self.app = app
        self.frame = find(app, Atspi.Role.FRAME)
        # A grid of cells, not a table (as it was before, for measurements side by side).
        self.board = find(self.frame, (Atspi.Role.CANVAS, Atspi.Role.TABLE), "Board")
        self.record = find(self.frame, Atspi.Role.TEXT, "Move record")
        self.opponent = find(self.frame, Atspi.Role.CHECK_BOX, "Play against the computer")
        self.buttons = {name: find(self.frame, Atspi.Role.PUSH_BUTTON, name)
                        for name in ("Restart game", "Hint", "Auto")}
        self.labels = [child for child in children(self.frame)
                       if child.get_role() == Atspi.Role.LABEL
                       and child.get_name().startswith(("White:", "Black:"))]

    def cell(self, name):
        """The table cell of a cell name such as "d1": row 0 is rank 1, column 0 file a."""
        column = ord(name[0]) - ord("a")
        row = int(name[1]) - 1
        return Atspi.Table.get_accessible_at(self.board, row, column)

    def record_text(self):
        return Atspi.Text.get_text(self.record, 0, Atspi.Text.get_character_count(self.record))

    def centre(self, accessible):
        box = accessible.get_extents(Atspi.CoordType.SCREEN)
        return box.x + box.width // 2, box.y + box.height // 2


def click(x, y):
    subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"], check=True)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "30", *names], check=True)
