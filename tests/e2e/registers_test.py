#!/usr/bin/env python3
"""Works the register windows of the real program on a virtual screen of its
own with the mouse and the keyboard: register ->
kontroller adds, changes, refuses a duplicate code, deletes three controls
of which one is used, prints the selection to the "PDF" printer; register ->
banor refuses a course with an unregistered control. The registers are read
back with banvima after the program has ended.

usage: registers_test.py PROGRAM register_windows [SHOTS_DIR]
"""
import glob
import os
import subprocess
import sys

import desktop as dt
import mainwindow_test as mw
from desktop import check

REGISTER_MENU = 1
CONTROLS_ROW, COURSES_ROW = 1, 2
# The first line of a register window's list, in window coordinates.
FIRST_LINE = (60, 20)


def banvima(m, *args):
    exe = os.path.join(os.path.dirname(m.program), "banvima")
    return subprocess.run([exe, *args], capture_output=True, text=True, env=m.env)


def keys(window, *names):
    subprocess.run(["xdotool", "windowfocus", "--sync", window], capture_output=True, timeout=10)
    for k in names:
        subprocess.run(["xdotool", "key", k], capture_output=True)


def open_register(proc, main, row, title):
    menu = mw.open_menu(proc, main, REGISTER_MENU)
    if menu is None:
        return None
    dt.click(menu, 20, mw.rows_of(menu)[row][0])
    win = dt.wait_for_window(proc, title)
    check(win is not None, f"the register window {title} opens")
    if win:
        dt.wait_still(win)
    return win


def edit_dialog(proc, win, key, title):
    # A key pressed while the window still redraws its list after the last
    # dialog can be lost: it goes once the window is still.
    dt.wait_still(win)
    keys(win, key)
    dlg = dt.wait_for_window(proc, title)
    check(dlg is not None, f"{key} opens the dialog {title}")
    if dlg:
        dt.wait_still(dlg)
    return dlg


def course_files(data):
    out = b""
    for f in ("KONTR99.DAT", "KONTR99.IX", "TRACK99.DAT", "TRACK99.IX"):
        with open(os.path.join(data, f), "rb") as fh:
            out += fh.read()
    return out


def controls(proc, main, data):
    win = open_register(proc, main, CONTROLS_ROW, "^kontroller$")
    if win is None:
        return
    mw.shot("01-kontroller")

    # New control 135 with box A "sten", typed in lower case.
    dlg = edit_dialog(proc, win, "alt+n", "^kontroll$")
    if dlg is None:
        return
    mw.type_keys(dlg, "135", "Tab")
    mw.type_keys(dlg, "sten", "Return")
    mw.shot("02-kontroll-ny")
    keys(dlg, "Return")
    check(dt.wait_gone(proc, "^kontroll$"), "OK closes the new control's dialog")

    # Change 131 keeping its code: accepted.
    dt.wait_still(win)
    dt.click(win, *FIRST_LINE)
    dlg = edit_dialog(proc, win, "alt+Adiaeresis", "^kontroll$")
    if dlg is None:
        return
    keys(dlg, "Return")
    check(dt.wait_gone(proc, "^kontroll$"), "keeping the code of the control is accepted")

    # Change 132 to the code of 131: refused, the dialog stays; cancel leaves the files.
    before = course_files(data)
    dt.wait_still(win)
    dt.click(win, *FIRST_LINE)
    keys(win, "Down")
    dlg = edit_dialog(proc, win, "alt+Adiaeresis", "^kontroll$")
    if dlg is None:
        return
    mw.type_keys(dlg, "", "ctrl+a")
    mw.type_keys(dlg, "131", "Tab")
    mw.type_keys(dlg, "annat", "Return", "Return")
    dt.wait_still(dlg)
    check(bool(dt.windows_of(proc, "^kontroll$")), "another control's code keeps the dialog open")
    mw.shot("03-kontroll-finns-redan")
    keys(dlg, "Escape")
    check(dt.wait_gone(proc, "^kontroll$"), "Avbryt closes the dialog")
    check(course_files(data) == before, "cancel leaves the register files byte for byte")

    # Delete 131, 132 and 133; a course lists 133.
    dt.wait_still(win)
    dt.click(win, *FIRST_LINE)
    keys(win, "shift+Down", "shift+Down", "alt+r")
    dt.wait_still(win)
    mw.shot("04-radera-tre")

    # Print the selection (the first two lines) to the PDF printer.
    dt.wait_still(win)
    dt.click(win, *FIRST_LINE)
    # The job's progress window "rapport" stands only while the two lines are
    # printed, too short a time to wait for: the file is what is waited for.
    keys(win, "shift+Down", "alt+k")
    pdfs = dt.wait_until(lambda: glob.glob(os.path.join(dt_documents, "pdf", "*.pdf"))) or []
    check(len(pdfs) == 1, f"the print goes to one PDF file in the documents folder (got {pdfs})")
    dt.wait_still(win)
    mw.shot("06-utskrivet")
    keys(win, "alt+s")
    check(dt.wait_gone(proc, "^kontroller$"), "Stäng closes the register window")
    if pdfs:
        text = subprocess.run(["pdftotext", "-layout", pdfs[0], "-"], capture_output=True,
                              text=True).stdout
        check("kontroller" in text and "133." in text and "134." in text and "135." not in text,
              f"the PDF holds the two selected lines under the title (got {text[:300]!r})")


def courses(proc, main):
    win = open_register(proc, main, COURSES_ROW, "^banor$")
    if win is None:
        return
    dlg = edit_dialog(proc, win, "alt+n", "^bana$")
    if dlg is None:
        return
    mw.type_keys(dlg, "h21", "Tab")
    mw.type_keys(dlg, "", "ctrl+a")
    # The length's arrows are for the mouse: one Tab reaches the controls.
    mw.type_keys(dlg, "5300", "Tab")
    mw.type_keys(dlg, "134", "Return", "Down")
    mw.type_keys(dlg, "77", "Return", "Return")
    dt.wait_still(dlg)
    check(bool(dt.windows_of(proc, "^bana$")), "an unregistered control keeps the dialog open")
    mw.shot("07-bana-kontroll-saknas")
    keys(dlg, "Escape")
    check(dt.wait_gone(proc, "^bana$"), "Avbryt closes the course dialog")
    mw.shot("08-banor")
    keys(win, "alt+s")
    check(dt.wait_gone(proc, "^banor$"), "Stäng closes the course register window")


dt_documents = None


def register_windows(m, shots):
    global dt_documents
    mw.shots_dir = shots
    dt_documents = m.documents
    data = os.path.join(m.documents, "data")
    mw.make_registers(m, data)
    src = os.path.join(m.root, "start.txt")
    with open(src, "w", newline="") as f:
        f.write("*Kontroller\r\n131,,,,,,,,,,\r\n132,,,,,,,,,,\r\n133,,,,,,,,,,\r\n"
                "134,,,,,,,,,,\r\n*Banor\r\nA,1500,10,133\r\n")
    r = banvima(m, "import", "--data", data, "--log", os.path.join(m.root, "log.pdf"), src)
    check(r.returncode == 0, f"the start registers are imported ({r.stdout}{r.stderr})")
    proc, main_win = dt.start_main(m)
    if main_win is not None:
        dt.wait_still(main_win)
        controls(proc, main_win, data)
        courses(proc, main_win)
        dt.stop(proc)
    r = banvima(m, "list", "controls", "--data", data)
    codes = [line.split("\t")[0] for line in r.stdout.splitlines()]
    check(codes == ["133", "134", "135"], f"two controls deleted, the used one kept (got {codes})")
    first = r.stdout.splitlines()[2].split("\t") if len(codes) == 3 else []
    check(first[1:2] == ["STEN"], f"the new control's box A upper-cased (got {first})")
    r = banvima(m, "list", "courses", "--data", data)
    names = [line.split("\t")[0] for line in r.stdout.splitlines()]
    check(names == ["A"], f"the refused course was not stored (got {names})")


if __name__ == "__main__":
    sys.exit(dt.run({"register_windows": register_windows}))
