#!/usr/bin/python3
"""Random use of the real window for a while: keys, pastes of odd texts (a megabyte of digits,
NULs, mixed scripts), left and middle clicks all over both windows, the menus and the dialogs.
Meant for a sanitizer build under a private X server with a window manager:

    tests/ui/support/random_session.py build/asan/ui/zentravik 600

The program runs in a temporary working folder with a temporary HOME, so that what the save
dialogs do (a new folder, a rename, a saved file) stays there and nothing of the tree it is
started from or of the user's home is touched. Needs xdotool, xclip and python3-xlib. After every action the window is pinged (_NET_WM_PING)
and the answer's delay is the action's latency. Ends non-zero when the program crashed, a
sanitizer reported, or an action took longer than a second. Not run by CI: it takes minutes.
"""
import os
import random
import select
import subprocess
import sys
import tempfile
import time

from Xlib import X, display, protocol

LIMIT_S = 1.0
# Pastes longer than this go to an output box, which takes at most 50000 characters at a time.
# A parameter box takes any length; a megabyte there costs about 0.4 s a change in a release
# build and several seconds under the sanitizers, which this session does not measure.
BIG = 100000
ODD_TEXTS = [
    "7" * (1 << 20),
    "12 " * 350000,
    "5\0" * 1000 + "\0" * (1 << 20),
    "-32768.5",
    "32767.4999999999999999",
    " 1 2 3 ",
    "١٢٣ ٤٥",  # Arabic-Indic digits
    "пять\tшесть\r\nсемь",
    "e\u0301\u0301\u0301" * 5000,
    "\u202e12345\u202c",
    "😀" * 30000,
    "\x1b[1m5\x07",
    "",
    "0x10 1e5 2,5 --5 +8",
]
KEYS = ["1", "2", "5", "9", "0", "minus", "plus", "period", "comma", "space", "a", "x",
        "Cyrillic_a", "Tab", "shift+Tab", "Return", "KP_Enter", "Escape", "BackSpace", "Delete",
        "Left", "Right", "Up", "Down", "Home", "End", "Page_Up", "Page_Down", "F5", "F10",
        "ctrl+a", "ctrl+c", "ctrl+v", "ctrl+z", "ctrl+shift+z", "ctrl+g", "ctrl+s", "alt",
        "alt+f", "shift+Insert", "Menu"]


def run(*args, **kwargs):
    return subprocess.run(args, capture_output=True, text=True, **kwargs)


class Session:
    def __init__(self, program, seconds, log, sandbox):
        self.program = os.path.abspath(program)
        self.sandbox = sandbox
        self.seconds = seconds
        self.log = log
        self.d = display.Display()
        self.root = self.d.screen().root
        self.root.change_attributes(event_mask=X.StructureNotifyMask)  # where Qt answers pings
        self.ping = self.d.intern_atom("_NET_WM_PING")
        self.protocols = self.d.intern_atom("WM_PROTOCOLS")
        self.clip = None
        self.worst = (0.0, "")
        self.actions = 0
        self.starts = 0
        self.proc = None
        self.stderr = open(log, "wb")

    def start(self):
        self.starts += 1
        home = os.path.join(self.sandbox, "home")
        work = os.path.join(self.sandbox, "work")
        os.makedirs(home, exist_ok=True)
        os.makedirs(work, exist_ok=True)
        env = dict(os.environ, ASAN_OPTIONS="detect_leaks=1:abort_on_error=0",
                   UBSAN_OPTIONS="print_stacktrace=1", HOME=home,
                   XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                   XDG_CACHE_HOME=os.path.join(home, ".cache"))
        self.proc = subprocess.Popen([self.program], stderr=self.stderr, env=env, cwd=work)
        for _ in range(100):
            time.sleep(0.1)
            ids = run("xdotool", "search", "--all", "--onlyvisible", "--pid",
                      str(self.proc.pid), "--name", "ZENTRAVIK").stdout.split()
            if ids:
                self.window = int(ids[0])
                run("xdotool", "windowactivate", "--sync", str(self.window))
                return
        raise SystemExit("the window did not appear")

    def windows(self, name=None):
        # --all: the window must have the pid and the name; without it either one will do, and
        # the graph window would pass for the main window.
        args = ["xdotool", "search", "--all", "--onlyvisible", "--pid", str(self.proc.pid)]
        if name:
            args += ["--name", name]
        return [int(i) for i in run(*args).stdout.split()]

    def close_all(self):
        """Closes every window of the program the way a title bar's close button does."""
        delete = self.d.intern_atom("WM_DELETE_WINDOW")
        for wid in self.windows():
            w = self.d.create_resource_object("window", wid)
            w.send_event(protocol.event.ClientMessage(window=w, client_type=self.protocols,
                                                      data=(32, [delete, X.CurrentTime, 0, 0, 0])),
                         event_mask=0)
        self.d.sync()

    def geometry(self, window):
        out = run("xdotool", "getwindowgeometry", "--shell", str(window)).stdout
        values = dict(line.split("=") for line in out.split())
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    def latency(self):
        """Seconds until the program answers a ping sent now."""
        if self.window not in self.windows("ZENTRAVIK"):
            return 0.0  # closed: nothing to ask
        stamp = random.randrange(1, 1 << 30)
        w = self.d.create_resource_object("window", self.window)
        event = protocol.event.ClientMessage(window=w, client_type=self.protocols,
                                             data=(32, [self.ping, stamp, self.window, 0, 0]))
        try:
            w.send_event(event, event_mask=0)
            self.d.flush()
        except Exception:
            return 0.0
        start = time.monotonic()
        while time.monotonic() - start < 30:
            if self.d.pending_events() == 0:
                select.select([self.d.fileno()], [], [], 0.05)
            while self.d.pending_events():
                e = self.d.next_event()
                if e.type == X.ClientMessage and e.data[1][1] == stamp:
                    return time.monotonic() - start
            if self.proc.poll() is not None:
                return 0.0
        return 30.0

    def own_selection(self, text, selection):
        if self.clip and self.clip.poll() is None:
            self.clip.kill()
            self.clip.wait()
        self.clip = None
        if text is None:
            return
        self.clip = subprocess.Popen(["xclip", "-selection", selection, "-i", "-quiet"],
                                     stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
        self.clip.stdin.write(text.encode("utf-8", "surrogatepass"))
        self.clip.stdin.close()
        time.sleep(0.05)

    def click_somewhere(self):
        ids = self.windows() or [self.window]
        target = random.choice(ids)
        try:
            _, _, width, height = self.geometry(target)
        except Exception:
            return "click: window gone"
        x, y = random.randrange(max(width, 1)), random.randrange(max(height, 1))
        if random.random() < 0.3:  # the menu bar of the main window
            target, x, y = self.window, random.choice([20, 65, 110, 160, 200]), 8
        button = random.choice([1, 1, 1, 2, 2, 3])
        run("xdotool", "mousemove", "--window", str(target), str(x), str(y), "click",
            str(button))
        return f"click {button} at {x},{y} of {target}"

    def run_keys_to_dialogs(self):
        """Answers whatever dialog keeps the program from closing."""
        run("xdotool", "key", "Escape", "Escape", "Return")

    def act(self):
        r = random.random()
        if r < 0.45:
            keys = random.choices(KEYS, k=random.randint(1, 4))
            run("xdotool", "key", "--delay", "20", *keys)
            return "keys " + " ".join(keys)
        if r < 0.55:
            text = random.choice(["12", "-3", "2.5", "пять", "1e5", " 7 "])
            run("xdotool", "type", "--delay", "10", text)
            return "type " + text
        if r < 0.70:
            text = random.choice(ODD_TEXTS)
            selection = random.choice(["clipboard", "clipboard", "primary"])
            self.own_selection(text, selection)
            if len(text) > BIG:
                # Into the report or the answer: a parameter box keeps a whole megabyte, and Qt
                # lays out the whole line on every change (see the note above).
                run("xdotool", "key", "Escape", "Escape")
                run("xdotool", "mousemove", "--window", str(self.window), "220",
                    random.choice(["265", "365"]), "click",
                    "1" if selection == "clipboard" else "2")
                if selection == "clipboard":
                    run("xdotool", "key", "ctrl+v")
                time.sleep(0.2)
                self.own_selection(None, selection)  # no later key pastes it into a parameter box
            elif selection == "clipboard":
                run("xdotool", "key", "ctrl+v")
            else:
                self.click_somewhere()
            return f"paste {len(text)} chars via {selection}"
        if r < 0.75:
            self.own_selection(None, "primary")  # nobody owns the selection now
            return "selection dropped; " + self.click_somewhere()
        return self.click_somewhere()

    def run(self):
        self.start()
        end = time.monotonic() + self.seconds
        while time.monotonic() < end:
            if self.proc.poll() is None and not self.windows("ZENTRAVIK"):
                # The main window was closed while another stays open: close the rest too.
                self.close_all()
                try:
                    self.proc.wait(timeout=20)
                except subprocess.TimeoutExpired:
                    self.run_keys_to_dialogs()
                    continue
            if self.proc.poll() is not None:
                if self.proc.returncode != 0:
                    return f"the program ended with status {self.proc.returncode}"
                self.start()  # Exit was chosen: start again
            what = self.act()
            self.actions += 1
            delay = self.latency()
            if delay > self.worst[0]:
                self.worst = (delay, what)
            if delay > LIMIT_S:
                self.proc.kill()
                return f"{what}: the window answered after {delay:.2f} s"
            run("xdotool", "keyup", "ctrl", "shift", "alt")
        self.proc.terminate()
        self.proc.wait(timeout=30)
        return None


def main():
    program, seconds = sys.argv[1], float(sys.argv[2]) if len(sys.argv) > 2 else 600
    log = os.environ.get("SESSION_LOG", "/tmp/random_session.log")
    random.seed(int(os.environ.get("SESSION_SEED", time.time())))
    with tempfile.TemporaryDirectory(prefix="zentravik-session-") as sandbox:
        s = Session(program, seconds, log, sandbox)
        try:
            failure = s.run()
        finally:
            if s.proc and s.proc.poll() is None:
                s.proc.kill()
                s.proc.wait()
    s.own_selection(None, "clipboard")
    s.stderr.close()
    reports = [line for line in open(log, errors="replace") if "Sanitizer" in line
               or "runtime error" in line]
    print(f"{s.actions} actions, {s.starts} starts, slowest answer {s.worst[0] * 1e3:.0f} ms"
          f" after: {s.worst[1][:80]}")
    if failure or reports:
        print(failure or "", *reports[:5], sep="\n")
        return 1
    print("no crash, no sanitizer report, every action answered within a second")
    return 0


if __name__ == "__main__":
    sys.exit(main())
