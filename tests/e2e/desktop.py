"""What the end-to-end scripts share: a fresh user's folders, the program's
windows found and answered through xdotool, a window's pixels, and the checks
collected into one verdict."""
import os
import shutil
import signal
import subprocess
import tempfile
import time

# Generous limits: they only keep a hung program from hanging the test run.
WAIT = 60
MAIN_TITLE = "^banvimaw32 250117"

failures = []


def check(cond, what):
    if not cond:
        failures.append(what)
        print("FAIL:", what, flush=True)


def verdict():
    """The script's exit status: 1 when any check failed."""
    if failures:
        print(f"{len(failures)} check(s) failed")
        return 1
    print("all checks passed")
    return 0


class Machine:
    """A fresh user: home, settings folder and runtime folder, all empty."""

    def __init__(self, program):
        self.program = program
        self.root = tempfile.mkdtemp(prefix="bv-e2e-")
        self.home = os.path.join(self.root, "home")
        self.config = os.path.join(self.home, ".config")
        self.runtime = os.path.join(self.root, "run")
        self.start_dir = os.path.join(self.root, "start")
        for d in (self.home, self.runtime, self.start_dir):
            os.makedirs(d)
        os.chmod(self.runtime, 0o700)
        self.env = dict(os.environ)
        self.env.pop("XDG_DOCUMENTS_DIR", None)
        self.env.update(HOME=self.home, XDG_CONFIG_HOME=self.config,
                        XDG_RUNTIME_DIR=self.runtime)
        self.env.pop("QT_QPA_PLATFORM", None)  # the real display, not offscreen
        self.env_file = os.path.join(self.config, "banvimaw32", "banvimaw32.P32")
        self.documents = os.path.join(self.home, "Documents", "banvimaw32")

    def start(self):
        return subprocess.Popen([self.program], env=self.env, cwd=self.start_dir,
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT)

    def cleanup(self):
        shutil.rmtree(self.root, ignore_errors=True)


def windows_of(proc, name):
    """The visible windows of proc whose title matches name (--all: xdotool
    would otherwise take a window matching either the pid or the title)."""
    r = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(proc.pid),
                        "--name", name], capture_output=True, text=True)
    return [w for w in r.stdout.split() if w]


def wait_for_window(proc, name):
    """The id of a visible window of proc whose title matches name, or None
    when proc ends or the limit passes first."""
    end = time.monotonic() + WAIT
    while time.monotonic() < end:
        found = windows_of(proc, name)
        if found:
            return found[0]
        if proc.poll() is not None:
            return None
        time.sleep(0.2)
    return None


def press_return(window):
    """Answers a box the way a user does: focus it and press Return (OK)."""
    subprocess.run(["xdotool", "windowfocus", "--sync", window], capture_output=True, timeout=WAIT)
    subprocess.run(["xdotool", "key", "Return"], capture_output=True)


def wait_exit(proc):
    try:
        return proc.wait(timeout=WAIT)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()
        return None


def show_output(proc):
    """Prints what the program wrote, so that a failing run shows it."""
    out = proc.stdout.read().decode("utf-8", "replace") if proc.stdout else ""
    if out.strip():
        print(out, flush=True)


def start_main(m):
    proc = m.start()
    win = wait_for_window(proc, MAIN_TITLE)
    check(win is not None, "the main window appears")
    return proc, win


def stop(proc, sig=signal.SIGTERM):
    proc.send_signal(sig)
    rc = wait_exit(proc)
    check(rc == 0, f"{signal.Signals(sig).name} ends the program with exit status 0 (got {rc})")
    show_output(proc)


def window_picture(window):
    """The window's pixels as (width, height, rgb bytes), from a screenshot."""
    r = subprocess.run(["import", "-window", window, "-depth", "8", "ppm:-"], capture_output=True)
    data = r.stdout
    if r.returncode != 0 or not data.startswith(b"P6"):
        return 0, 0, b""
    fields, pos = [], 2
    while len(fields) < 3:  # width, height, maximum value, each after white space
        while data[pos:pos + 1].isspace():
            pos += 1
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(int(data[pos:end]))
        pos = end
    return fields[0], fields[1], data[pos + 1:]
