"""What the end-to-end scripts share: a virtual screen of their own, a fresh
user's folders, the program's windows found, waited for and answered through
xdotool, a window's pixels, stopping the program, and the checks collected
into one verdict.

Nothing here sleeps for a fixed time: every wait polls for a condition (a
window shown or gone, a picture that stopped changing, a file that arrived)
and gives up after WAIT seconds."""
import os
import random
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# Generous limits: they only keep a hung program from hanging the test run.
WAIT = 60
POLL = 0.1
MAIN_TITLE = "^banvimaw32 [0-9]"  # the name, then the version the build was made as
DEFAULT_SCREEN = "1280x1024x24"
SKIPPED = 77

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


def wait_until(cond, seconds=WAIT):
    """What cond() gives as soon as it holds (a true value), False when the
    limit passes first."""
    end = time.monotonic() + seconds
    while True:
        value = cond()
        if value:
            return value
        if time.monotonic() >= end:
            return False
        time.sleep(POLL)


# ---- The screen --------------------------------------------------------------


class Display:
    """An X server of this run alone. Xvfb itself picks the first display
    number no other server holds (it takes the number's lock file atomically)
    and writes it to a pipe once it accepts connections, so two runs on one
    machine never meet on one display and nothing waits on a guess."""

    def __init__(self, screen=DEFAULT_SCREEN):
        self.proc = None
        self.name = None
        self.screen = screen

    def __enter__(self):
        if not shutil.which("Xvfb"):
            raise RuntimeError("Xvfb is missing (scripts/setup.sh installs it)")
        r, w = os.pipe()
        try:
            self.proc = subprocess.Popen(
                ["Xvfb", "-displayfd", str(w), "-screen", "0", self.screen, "-nolisten", "tcp"],
                pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                start_new_session=True)
        finally:
            os.close(w)
        number = b""
        end = time.monotonic() + WAIT
        with os.fdopen(r, "rb", buffering=0) as pipe:
            while not number.endswith(b"\n") and time.monotonic() < end:
                ready, _, _ = select.select([pipe], [], [], max(end - time.monotonic(), 0))
                if not ready:
                    break
                chunk = pipe.read(16)
                if not chunk:  # the server ended before it was ready
                    break
                number += chunk
        if not number.strip().isdigit():
            self.__exit__(None, None, None)
            raise RuntimeError(f"Xvfb did not start (said {number!r})")
        self.name = ":" + number.strip().decode()
        os.environ["DISPLAY"] = self.name
        os.environ.pop("XAUTHORITY", None)
        print(f"display {self.name} ({self.screen})", flush=True)
        return self

    def __exit__(self, *exc):
        if self.proc and self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(timeout=WAIT)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        return False


# ---- The machine -------------------------------------------------------------


def digits_folder(prefix):
    """A new private folder in the temporary folder, named prefix and eight
    digits. The windows show paths below it; digits have one width in the
    desktop's fonts, so a window sized to its path has the same width in
    every run (the pictures are compared by size)."""
    base = tempfile.gettempdir()
    while True:
        path = os.path.join(base, prefix + "%08d" % random.randrange(10**8))
        try:
            os.mkdir(path, 0o700)
            return path
        except FileExistsError:
            continue


class Machine:
    """A fresh user: home, settings folder and runtime folder, all empty. Made
    after the display is up, so that the program inherits it."""

    def __init__(self, program):
        self.program = program
        self.root = digits_folder("bv-e2e-")
        self.home = os.path.join(self.root, "home")
        self.config = os.path.join(self.home, ".config")
        self.runtime = os.path.join(self.root, "run")
        self.start_dir = os.path.join(self.root, "start")
        for d in (self.home, self.runtime, self.start_dir):
            os.makedirs(d)
        os.chmod(self.runtime, 0o700)
        self.env = dict(os.environ)
        for name in ("XDG_DOCUMENTS_DIR", "BANVIMA_DOWNLOAD_BASE"):
            self.env.pop(name, None)
        self.env.update(HOME=self.home, XDG_CONFIG_HOME=self.config,
                        XDG_RUNTIME_DIR=self.runtime)
        # The windows speak the locale's language; the scripts read Swedish
        # captions, as a Swedish user has them, whatever the caller's locale.
        self.env.update(LANG="sv_SE.UTF-8", LC_ALL="sv_SE.UTF-8")
        self.env.pop("QT_QPA_PLATFORM", None)  # the real display, not offscreen
        self.env_file = os.path.join(self.config, "banvimaw32", "banvimaw32.P32")
        self.documents = os.path.join(self.home, "Documents", "banvimaw32")
        self.started = []

    def start(self):
        proc = subprocess.Popen([self.program], env=self.env, cwd=self.start_dir,
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        self.started.append(proc)
        return proc

    def banvima(self, *args, env=None):
        """The command-line companion built beside the program."""
        exe = os.path.join(os.path.dirname(self.program), "banvima")
        return subprocess.run([exe, *args], capture_output=True, env=env or self.env)

    def cleanup(self):
        """Ends what a case that gave up early left running, then removes the
        folders."""
        for proc in self.started:
            if proc.poll() is None:
                proc.kill()
                proc.wait()
        shutil.rmtree(self.root, ignore_errors=True)


# ---- Windows -----------------------------------------------------------------


def windows_of(proc, name):
    """The visible windows of proc whose title matches name (--all: xdotool
    would otherwise take a window matching either the pid or the title)."""
    r = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(proc.pid),
                        "--name", name], capture_output=True, text=True)
    return [w for w in r.stdout.split() if w]


def wait_for_window(proc, name):
    """The id of a visible window of proc whose title matches name, or None
    when proc ends or the limit passes first."""
    found = []

    def shown():
        found[:] = windows_of(proc, name)
        return bool(found) or proc.poll() is not None

    wait_until(shown)
    return found[0] if found else None


def wait_gone(proc, name, seconds=WAIT):
    """True once no visible window of proc has a title matching name."""
    return wait_until(lambda: not windows_of(proc, name), seconds)


def popups(proc, known):
    """Visible windows of proc that are not among known."""
    r = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(proc.pid),
                        "--name", ""],
                       capture_output=True, text=True)
    return [w for w in r.stdout.split() if w and w not in known]


def wait_popup(proc, known, seconds=WAIT):
    """A new window of proc (a menu, a box), once it is drawn; None when none
    comes."""
    found = []

    def shown():
        found[:] = popups(proc, known)
        return bool(found)

    if not wait_until(shown, seconds):
        return None
    wait_still(found[-1])
    return found[-1]


def window_picture(window):
    """The window's pixels as (width, height, rgb bytes), from a screenshot;
    window "root" is the whole screen."""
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


def wait_still(window, seconds=WAIT):
    """The window's picture once two captures in a row agree: the program has
    drawn what it had to draw. The last capture when the limit passes."""
    last = [None]

    def still():
        pic = window_picture(window)
        same = pic[0] > 0 and pic == last[0]
        last[0] = pic
        return same

    wait_until(still, seconds)
    return last[0]


def shoot(shots_dir, name):
    """A screenshot of the whole screen into shots_dir once it is still."""
    if shots_dir:
        wait_still("root")
        subprocess.run(["import", "-window", "root", os.path.join(shots_dir, name + ".png")],
                       capture_output=True)


def click(window, x, y):
    subprocess.run(["xdotool", "mousemove", "--window", window, str(x), str(y), "click", "1"],
                   capture_output=True)


def focus(window):
    subprocess.run(["xdotool", "windowfocus", "--sync", window], capture_output=True, timeout=WAIT)


def keys(*names):
    """Key presses to the focused window; the program takes them in order."""
    for k in names:
        subprocess.run(["xdotool", "key", k], capture_output=True)


def keys_to(window, *names):
    """Key presses to window, focused first."""
    focus(window)
    keys(*names)


def key_to_popup(proc, known, name):
    """A key that makes another menu or box of proc appear; returns it once
    drawn, None when none came."""
    before = popups(proc, known)
    keys(name)
    return wait_popup(proc, known + before)


def press_return(window):
    """Answers a box the way a user does: once it is drawn, focus it and press
    Return (OK)."""
    wait_still(window)
    focus(window)
    keys("Return")


# ---- The program ---------------------------------------------------------------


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
    """Starts the program; returns it and its main window once drawn."""
    proc = m.start()
    win = wait_for_window(proc, MAIN_TITLE)
    check(win is not None, "the main window appears")
    if win is not None:
        wait_still(win)
    return proc, win


def stop(proc, sig=signal.SIGTERM):
    """Ends the program with sig and checks that it ends cleanly."""
    if proc.poll() is None:
        proc.send_signal(sig)
    rc = wait_exit(proc)
    check(rc == 0, f"{signal.Signals(sig).name} ends the program with exit status 0 (got {rc})")
    show_output(proc)


# ---- The script ----------------------------------------------------------------


def run(cases, window_cases=None):
    """The main of a script: argv is PROGRAM CASE [SHOTS_DIR] [--screen WxHxD].
    Window cases (all cases unless window_cases names some) run on a display
    of their own; a case function takes the machine and the shots folder and
    may return SKIPPED."""
    args = sys.argv[1:]
    screen = DEFAULT_SCREEN
    if "--screen" in args:
        i = args.index("--screen")
        screen = args[i + 1]
        del args[i:i + 2]
    if len(args) < 2 or args[1] not in cases:
        print(f"usage: {os.path.basename(sys.argv[0])} PROGRAM CASE [SHOTS_DIR] "
              f"[--screen WxHxD]; CASE: {' | '.join(cases)}")
        return 2
    program, case = os.path.abspath(args[0]), args[1]
    shots_dir = os.path.abspath(args[2]) if len(args) > 2 else None
    if shots_dir:
        os.makedirs(shots_dir, exist_ok=True)
    if window_cases is None or case in window_cases:
        for tool in ("xdotool", "import"):
            if not shutil.which(tool):
                print(f"{tool} is missing (scripts/setup.sh installs it)")
                return 1
        with Display(screen):
            rc = _run_case(cases[case], program, shots_dir)
    else:
        rc = _run_case(cases[case], program, shots_dir)
    return SKIPPED if rc == SKIPPED else verdict()


def _run_case(case, program, shots_dir):
    m = Machine(program)
    try:
        return case(m, shots_dir)
    finally:
        m.cleanup()
