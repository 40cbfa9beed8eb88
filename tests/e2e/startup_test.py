#!/usr/bin/env python3
"""Starts the real program on a virtual screen of its own, with empty folders
as home, settings and runtime folders, and checks what a user's machine holds
afterwards.

usage: startup_test.py PROGRAM CASE
CASE: first_start | second_copy | short_file_rebuilt
"""
import os
import signal
import struct
import sys

from desktop import (MAIN_TITLE, check, press_return, run, start_main, stop, wait_exit,
                     wait_for_window, wait_still, windows_of)

ENV_SIZE = 317112

LABEL_NAMES = ["Laser 3x8", "Laser 6x8", "Laser 2x8", "Löpande 2x12 I", "Löpande 2x12 II",
               "Löpande 3x12", "Resultatremsor I", "Resultatremsor II", "Resultatremsor III",
               "Giro/Startkort"]
REPORT_NAMES = ["arial.stående", "arial.liggande", "Courier.stående", "Courier.liggande",
                "Arial.stående", "Arial.liggande", "Proprinter.A3.40,36,16"]
# EtXmarg, EtYmarg, EtYh, EtXw, EtYdeln, EtXdeln, EtXn, EtYn, field 16, field 9588
LABEL_FIELDS = [
    (-50, -20, 320, 600, 360, 703, 3, 8, 30, 1),
    (0, 0, 370, 348, 370, 349, 6, 8, 30, 1),
    (-30, -10, 300, 900, 356, 1060, 2, 8, 30, 1),
    (-50, 0, 230, 900, 254, 1040, 2, 11, 0, 0),
    (-100, 0, 230, 750, 254, 930, 2, 11, 0, 0),
    (-100, 0, 200, 800, 254, 918, 3, 11, 0, 0),
    (80, -30, 300, 1790, 380, 1810, 1, 8, 0, 0),
    (190, -40, 240, 1750, 254, 1800, 1, 12, 0, 0),
    (70, -30, 220, 1850, 254, 1910, 1, 12, 0, 0),
    (-60, -40, 1016, 1850, 1016, 1850, 1, 3, 0, 0),
]

def short_string(data, offset):
    n = data[offset]
    return data[offset + 1: offset + 1 + n].decode("cp1252")


def check_environment_file(m, saved_at_exit):
    check(os.path.isdir(os.path.join(m.config, "banvimaw32")), "the settings folder exists")
    check(os.path.isdir(os.path.join(m.documents, "data")), "the default data folder exists")
    check(os.path.isdir(os.path.join(m.documents, "text")), "the text folder exists")
    check(os.path.isfile(m.env_file), "the environment file exists")
    if not os.path.isfile(m.env_file):
        return
    data = open(m.env_file, "rb").read()
    check(len(data) == ENV_SIZE, f"the environment file has {ENV_SIZE} bytes (got {len(data)})")
    if len(data) != ENV_SIZE:
        return
    check(data[8] == 1 and data[9] == 1, "label and report setting 1 are current")
    data_dir = data[5167:5167 + 1025].split(b"\0")[0].decode("cp1252")
    check(data_dir == os.path.join(m.documents, "data"),
          f"DataDir is the default data folder (got {data_dir!r})")
    for n in range(1, 11):
        check(short_string(data, 59359 + 41 * n) == LABEL_NAMES[n - 1],
              f"label setting {n} is named {LABEL_NAMES[n - 1]!r}")
        base = 60352 + 9720 * (n - 1)
        xm, yh, yd, xd, xw, ym, f16, xn, yn = struct.unpack_from("<iHHHHihHH", data, base)
        f9588 = data[base + 9588]
        copies = struct.unpack_from("<i", data, base + 9584)[0]
        want = LABEL_FIELDS[n - 1]
        got = (xm, ym, yh, xw, yd, xd, xn, yn, f16, f9588)
        check(got == want, f"label setting {n} holds its defaults (got {got}, want {want})")
        check(copies == 1, f"label setting {n} prints one copy")
        check(struct.unpack_from("<ii", data, base + 24) == (10, 10),
              f"label setting {n}: fields 24 and 28 hold 10")
    for n in range(1, 11):
        name = short_string(data, 59769 + 41 * n)
        if n <= len(REPORT_NAMES):
            check(name == REPORT_NAMES[n - 1], f"report setting {n} is named {REPORT_NAMES[n - 1]!r}")
        else:
            check(len(name) > 0, f"report setting {n} has a name")
        base = 157552 + 15956 * (n - 1)
        check(data[base + 10641] == 1 and data[base + 10640] == 0,
              f"report setting {n}: flag byte 10641 is 1")
        slots = []
        for s in range(5):
            slot = base + 10664 + 1032 * s
            slots.append((data[slot], data[slot + 1025],
                          struct.unpack_from("<i", data, slot + 1028)[0]))
        check(slots == [(0, 1, 6), (0, 0, 4), (0, 0, 5), (0, 0, 5), (0, 0, 5)],
              f"report setting {n}: picture slots hold their defaults (got {slots})")
    if saved_at_exit:
        scale, = struct.unpack_from("<h", data, 60224)
        left, top, width, height = struct.unpack_from("<iiii", data, 60228)
        check(100 <= scale <= 300, f"the scale was saved at exit (got {scale})")
        check(width > 0 and height > 0,
              f"the window geometry was saved at exit (got {left},{top},{width},{height})")
        check(data[7344 + 5 * 1025:7344 + 5 * 1025 + 1025].split(b"\0")[0].decode("cp1252")
              == data_dir, "this program's data directory slot holds DataDir")


def check_main_window_looks(window):
    w, h, rgb = wait_still(window)
    check(w == 545 and h > 312, f"the main window has its designed client size (got {w}x{h})")
    pixels = len(rgb) // 3
    blue = sum(1 for i in range(0, len(rgb) - 2, 3 * 7)
               if abs(rgb[i] - 166) < 24 and abs(rgb[i + 1] - 202) < 24 and abs(rgb[i + 2] - 240) < 24)
    share = blue * 7 / max(pixels, 1)
    print(f"main window {w}x{h}, background share {share:.2f}", flush=True)
    check(share > 0.3, f"the window shows its light blue background (share {share:.2f})")


def first_start(m, shots_dir):
    proc, win = start_main(m)
    if win is not None:
        check_main_window_looks(win)
    cwd = os.readlink(f"/proc/{proc.pid}/cwd")
    check(cwd == os.path.join(m.documents, "data"),
          f"the program works in the default data folder (got {cwd})")
    stop(proc)
    check_environment_file(m, saved_at_exit=True)


def second_copy(m, shots_dir):
    first, _ = start_main(m)
    before = open(m.env_file, "rb").read()
    before_mtime = os.stat(m.env_file).st_mtime_ns
    second = m.start()
    box = wait_for_window(second, "^info$")
    check(box is not None, "the second copy shows a box titled 'info'")
    check(not windows_of(second, MAIN_TITLE), "the second copy makes no main window")
    if box is not None:
        press_return(box)
    rc = wait_exit(second)
    check(rc == 0, f"the second copy ends by itself once the box is answered (got {rc})")
    check(first.poll() is None, "the first copy is still running")
    check(open(m.env_file, "rb").read() == before and os.stat(m.env_file).st_mtime_ns ==
          before_mtime, "the first copy's environment file is untouched")
    stop(first)
    check_environment_file(m, saved_at_exit=True)


def short_file_rebuilt(m, shots_dir):
    proc, _ = start_main(m)
    stop(proc)
    with open(m.env_file, "r+b") as f:
        f.truncate(ENV_SIZE - 1)
    proc = m.start()
    # the version conflict is reported in a notice box before the main window comes
    box = wait_for_window(proc, "^info$")
    check(box is not None, "a file one byte short gives the version-conflict box")
    if box is not None:
        press_return(box)
    win = wait_for_window(proc, MAIN_TITLE)
    check(win is not None, "the main window appears after the box")
    check(os.path.getsize(m.env_file) == ENV_SIZE, "the file is rebuilt at its right size")
    stop(proc, signal.SIGINT)
    check_environment_file(m, saved_at_exit=True)


if __name__ == "__main__":
    sys.exit(run({"first_start": first_start, "second_copy": second_copy,
                  "short_file_rebuilt": short_file_rebuilt}))
