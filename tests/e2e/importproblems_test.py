#!/usr/bin/env python3
"""An import with three kinds of problem, on the real program under Xvfb:
a course file whose courses name controls the registers lack (lines
refused), a control file that is gone when the run starts (a file that
cannot be read), and an event file with what the registers cannot take
(losses counted). After OK the window "importproblem" lists them; its
button "visa loggen" (Alt+L) hands the log's PDF file to the desktop (a
stand-in for xdg-open that notes what it was given), and the log holds all
three kinds. Screenshots in SHOTS_DIR.

usage: importproblems_test.py PROGRAM three_kinds [SHOTS_DIR]
"""
import glob
import os
import shutil
import stat
import subprocess
import sys
import urllib.parse

import desktop as dt
import keyboard_test as kb
import mainwindow_test as mw
from desktop import check

HERE = os.path.dirname(os.path.abspath(__file__))
SAMPLE_EVENT = os.path.join(HERE, "..", "data", "ppen", "sample-event.ppen")
PROBLEMS_TITLE = "^importproblem$"
COURSES = "*Banor\r\n" + "".join(f"B{n},100,1,9{n}\r\n" for n in range(1, 8))
CONTROLS = "*Kontroller\r\n41,,41,,2.6\r\n"


def fake_opener(m):
    """xdg-open on PATH that notes each address it is given, one a line."""
    bin_dir = os.path.join(m.root, "bin")
    os.makedirs(bin_dir)
    noted = os.path.join(m.root, "opened.txt")
    script = os.path.join(bin_dir, "xdg-open")
    with open(script, "w") as f:
        f.write(f"#!/bin/sh\nprintf '%s\\n' \"$1\" >> '{noted}'\n")
    os.chmod(script, os.stat(script).st_mode | stat.S_IXUSR | stat.S_IXGRP | stat.S_IXOTH)
    m.env["PATH"] = bin_dir + os.pathsep + m.env.get("PATH", "")
    for name in ("XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                 "GNOME_DESKTOP_SESSION_ID", "BROWSER"):
        m.env.pop(name, None)
    return noted


def pdf_text(path):
    r = subprocess.run(["pdftotext", "-layout", path, "-"], capture_output=True)
    return r.stdout.decode("utf-8", "replace")


def three_kinds(m, shots):
    mw.shots_dir = shots
    noted = fake_opener(m)
    data = os.path.join(m.documents, "data")
    mw.make_registers(m, data)
    for name, text in (("banor.txt", COURSES), ("kontroller.txt", CONTROLS)):
        with open(os.path.join(data, name), "w", encoding="cp1252", newline="") as f:
            f.write(text)
    shutil.copyfile(SAMPLE_EVENT, os.path.join(data, "tavling.txt"))

    proc, main = dt.start_main(m)
    if main is None:
        return
    check(dt.wait_until(lambda: kb.register_menu_enabled(main)), "the register menu is enabled")
    arkiv = kb.key_popup(proc, main, "F10", "the arkiv menu")
    if arkiv is None:
        return
    dt.keys("Return")
    choice = dt.wait_for_window(proc, kb.IMPORT_TITLE)
    check(choice is not None, "importera opens the file choice")
    if choice is None:
        return
    dt.wait_still(choice)
    dt.focus(choice)
    # To the file list, every file selected, added with Alt+Right.
    dt.keys("Tab", "Tab", "Tab", "ctrl+a", "alt+Right")
    dt.wait_still(choice)
    mw.shot("01-three-files-chosen")
    # The control file goes before the run can read it.
    os.remove(os.path.join(data, "kontroller.txt"))
    dt.keys("alt+o")
    check(dt.wait_gone(proc, kb.IMPORT_TITLE), "OK closes the file choice")

    window = dt.wait_for_window(proc, PROBLEMS_TITLE)
    check(window is not None, "after the run the window importproblem is shown")
    if window is None:
        return
    dt.wait_still(window)
    dt.shoot(shots, "02-problems-window")
    mw.shot("03-main-and-problems")

    pdfs = sorted(glob.glob(os.path.join(m.home, "Documents", "banvimaw32", "pdf", "*.pdf")))
    check(len(pdfs) == 1, f"the log was written as one PDF file (got {pdfs})")
    dt.focus(window)
    dt.keys("alt+l")
    check(dt.wait_until(lambda: os.path.exists(noted) and open(noted).read().strip()),
          "visa loggen hands a file to the desktop")
    if os.path.exists(noted) and pdfs:
        opened = urllib.parse.unquote(urllib.parse.urlparse(open(noted).read().split()[0]).path)
        check(opened == pdfs[0], f"the file handed over is the log ({opened!r} vs {pdfs[0]!r})")
        log = pdf_text(pdfs[0])
        for what in ("Odefinierad kodsiffra", "kontroller.txt", "kan ej öppnas",
                     "ej importerade stämpelmönster"):
            check(what in log, f"the log holds {what!r}")
        check(not any(len(line) > 100 for line in log.splitlines()),
              "no line of the log runs off the page")
        if shots:
            subprocess.run(["pdftoppm", "-png", "-r", "60", "-f", "1", "-l", "1", pdfs[0],
                            os.path.join(shots, "05-log-page")], capture_output=True)
    dt.focus(window)
    dt.keys("Escape")
    check(dt.wait_gone(proc, PROBLEMS_TITLE), "Escape closes the window")
    dt.focus(main)
    # The mouse off the window: a hint would stand in the message panel.
    subprocess.run(["xdotool", "mousemove", "0", "0"], capture_output=True)
    dt.wait_still(main)
    mw.shot("04-main-status-count")
    dt.keys("ctrl+q")
    rc = dt.wait_exit(proc)
    check(rc == 0, f"Ctrl+Q ends the program with exit status 0 (got {rc})")
    dt.show_output(proc)


if __name__ == "__main__":
    sys.exit(dt.run({"three_kinds": three_kinds}))
