#!/usr/bin/env python3
"""A user's first start on an empty home folder, then hjälp -> hämta och
installera data with the program's default download base (the reference folder
built beside it). Run it under xvfb-run.

usage: download_test.py PROGRAM REFDATA [SCREENSHOT.png]
REFDATA is the reference folder the build made (it holds dizizo/).
"""
import filecmp
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from desktop import MAIN_TITLE, WAIT, check, show_output, verdict, wait_for_window, window_picture

def dark(rgb, w, x, y):
    i = 3 * (y * w + x)
    return rgb[i] < 80 and rgb[i + 1] < 80 and rgb[i + 2] < 80


def ink(pic, x0, x1, y0, y1):
    """The count of dark pixels in the box and the rightmost column holding one."""
    w, h, rgb = pic
    count, right = 0, -1
    for y in range(max(y0, 0), min(y1, h)):
        for x in range(max(x0, 0), min(x1, w)):
            if dark(rgb, w, x, y):
                count += 1
                right = max(right, x)
    return count, right


def looks(window):
    """Ink of the menu bar, and of the value panel of the data status bar
    (client 545 x 312 below the menu bar; the bar at 160, its panel from 200)."""
    pic = window_picture(window)
    w, h, _ = pic
    menu = h - 312
    return {"size": (w, h),
            "menus": ink(pic, 0, w, 0, menu)[0],
            "data": ink(pic, 205, w - 5, menu + 162, menu + 178)}


def settle(window, seconds=1.0):
    time.sleep(seconds)
    return looks(window)


def main():
    program, refdata = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    shot = sys.argv[3] if len(sys.argv) > 3 else None
    if not shutil.which("xdotool") or not os.environ.get("DISPLAY"):
        print("needs xdotool and an X display (run under xvfb-run -a)")
        return 1
    root = tempfile.mkdtemp(prefix="bv-e2e-download-")
    home, run = os.path.join(root, "home"), os.path.join(root, "run")
    os.makedirs(home)
    os.makedirs(run, mode=0o700)
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_RUNTIME_DIR=run)
    for name in ("XDG_DOCUMENTS_DIR", "QT_QPA_PLATFORM", "BANVIMA_DOWNLOAD_BASE"):
        env.pop(name, None)
    documents = os.path.join(home, "Documents", "banvimaw32")
    proc = subprocess.Popen([program], env=env, cwd=root, stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT)
    try:
        win = wait_for_window(proc, MAIN_TITLE)
        check(win is not None, "the main window appears")
        if win is None:
            return 1
        before = settle(win)
        print("before:", before, flush=True)

        # arkiv, then Left to the last enabled menu (hjälp while xregister is
        # disabled), then Up to its last entry: hämta och installera data.
        subprocess.run(["xdotool", "mousemove", "--window", win, "20", "10", "click", "1"])
        time.sleep(0.5)
        for key in ("Left", "Up", "Return"):
            subprocess.run(["xdotool", "key", key])
            time.sleep(0.4)

        # The run is over when the files are there and the window has settled.
        end = time.monotonic() + WAIT
        arrived = False
        while time.monotonic() < end and not arrived:
            arrived = os.path.isfile(os.path.join(documents, "data", "RUTBESKR.IX"))
            time.sleep(0.3)
        after = settle(win, 2.0)
        print("after:", after, flush=True)
        if shot:
            os.makedirs(os.path.dirname(os.path.abspath(shot)), exist_ok=True)
            subprocess.run(["import", "-window", "root", shot])
            print("screenshot:", shot, flush=True)

        served = {}
        for folder in ("data", "text"):
            src = os.path.join(refdata, "dizizo", folder)
            for name in sorted(os.listdir(src)):
                served[os.path.join(folder, name)] = os.path.join(src, name)
        check(len(served) == 13, f"the reference folder holds 13 files (got {len(served)})")
        for rel, src in served.items():
            local = os.path.join(documents, rel)
            check(os.path.isfile(local) and filecmp.cmp(src, local, shallow=False),
                  f"{rel} arrived as served")
        check(after["menus"] > 1.8 * before["menus"],
              f"the data menus are enabled (menu bar ink {before['menus']} -> {after['menus']})")
        (ink_before, right_before), (ink_after, right_after) = before["data"], after["data"]
        check(ink_after > 0 and right_after < right_before - 10,
              "the data status bar reads the shorter 'Aktiva datafiler' in place of "
              f"'<Inaktiva datafiler>' (text ends at {right_before} -> {right_after})")
    finally:
        if proc.poll() is None:
            proc.send_signal(signal.SIGTERM)
        try:
            rc = proc.wait(timeout=WAIT)
        except subprocess.TimeoutExpired:
            proc.kill()
            rc = proc.wait()
        check(rc == 0, f"the program ends with exit status 0 (got {rc})")
        show_output(proc)
        shutil.rmtree(root, ignore_errors=True)
    return verdict()


if __name__ == "__main__":
    sys.exit(main())
