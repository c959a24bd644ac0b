"""Orca's debug log as it is written, and the speech it needs.

Shared by the screen-reader stage of CI (tests/screen-reader/orca-game) and
tools/atspi-latency/orca-auto.
"""

import os
import pty
import re
import threading
import time
import tty

import desktop

SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)' ?(\{.*\})?$")
FLOOD = re.compile(r"EVENT MANAGER: FLOOD\? Queue size is (\d+)")
# Orca notes every event it puts in its queue, and every one it takes out.
QUEUED = re.compile(r"EVENT MANAGER: Queueing ")
TAKEN = re.compile(r"EVENT MANAGER: Dequeued ")
PRUNED = re.compile(r"EVENT MANAGER: \d+ events pruned. New size: (\d+)")
# Orca's echo of a key ("space ", "left shift "), as opposed to what it says.
KEY_ECHO = re.compile(r"^[\w ]+ $")


class OrcaLog:
    """Orca's debug log as it is written.

    Orca opens its debug file with Python's default buffering, which holds
    whole blocks back from a file; given a terminal it writes every line at
    once. So it gets a pseudo-terminal, and a thread copies what comes out to
    the log file and keeps the utterances.
    """

    def __init__(self, path):
        self.master, slave = pty.openpty()
        tty.setraw(slave)  # no line-end translation, no echo
        self.slave_name = os.ttyname(slave)
        self.slave = slave
        self.file = open(path, "w")
        self.spoken = []  # (the log's line, the words, when it arrived)
        self.floods = []  # (when, Orca's queue size) of every "FLOOD?" line
        self.queue = []  # (when, events queued less events taken) at every change
        self.waiting = 0
        self.lock = threading.Lock()
        threading.Thread(target=self.copy, daemon=True).start()

    def copy(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self.master, 65536)
            except OSError:
                return
            if not chunk:
                return
            pending += chunk
            *lines, pending = pending.split(b"\n")
            for raw in lines:
                line = raw.decode("utf-8", "replace")
                self.file.write(line + "\n")
                now = time.monotonic()
                found = SPOKEN.search(line)
                with self.lock:
                    if found:
                        self.spoken.append((line, found.group(1), now))
                    flood = FLOOD.search(line)
                    if flood:
                        self.floods.append((now, int(flood.group(1))))
                    if QUEUED.search(line):
                        self.waiting += 1
                        self.queue.append((now, self.waiting))
                    elif TAKEN.search(line):
                        self.waiting = max(0, self.waiting - 1)
                        self.queue.append((now, self.waiting))
                    pruned = PRUNED.search(line)
                    if pruned:
                        self.waiting = int(pruned.group(1))
            self.file.flush()

    def mark(self):
        with self.lock:
            return len(self.spoken)

    def since(self, mark):
        with self.lock:
            return [text for _, text, _ in self.spoken[mark:]]

    def first_after(self, pattern, mark):
        """The first utterance after mark matching pattern, and when it arrived."""
        regex = re.compile(pattern)
        with self.lock:
            for _, text, when in self.spoken[mark:]:
                if regex.search(text):
                    return text, when
        return None

    def largest_queue(self, start, end):
        """Orca's largest queue between two moments: the "FLOOD?" lines' sizes, else the count of
        events it queued and had not taken yet."""
        with self.lock:
            floods = [size for when, size in self.floods if start <= when <= end]
            counted = [size for when, size in self.queue if start <= when <= end]
        return max(floods + counted + [0]), len(floods)

    def heard(self, pattern, mark):
        regex = re.compile(pattern)
        for text in self.since(mark):
            if regex.search(text):
                return text
        return None


def start_speech(session, home):
    """speech-dispatcher on its own, in the foreground, into the ALSA null device."""
    with open(os.path.join(home, ".asoundrc"), "w") as f:
        f.write("pcm.!default { type null }\n")
    config = os.path.join(home, ".config", "speech-dispatcher")
    os.makedirs(config, exist_ok=True)
    with open(os.path.join(config, "speechd.conf"), "w") as f:
        f.write('AudioOutputMethod "alsa"\n')
    socket = os.path.join(session.runtime, "speech-dispatcher", "speechd.sock")
    session.spawn(["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", config])
    desktop.wait_for("speech-dispatcher's socket", lambda: os.path.exists(socket), 15)
