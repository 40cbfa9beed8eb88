#!/usr/bin/env python3
"""Chooses a symbol by its picture in the real program on a virtual screen of
its own, by keyboard only: register -> kontroller, the control 131 changed,
box D given the symbol 1.10 through the symbol picker (F4, typing a part of
its text, Return), OK. The course sheet banvima draws afterwards is the sheet
of the same control with 1.10 imported into box D, pixel for pixel, and not
the sheet with box D empty. The reference registers of the build give the
symbols.

usage: symbols_test.py PROGRAM symbol_picker [SHOTS_DIR]
"""
import filecmp
import os
import shutil
import subprocess
import sys

import desktop as dt
import mainwindow_test as mw
from desktop import check

REGISTER_MENU = 1
CONTROLS_ROW = 1
FIRST_LINE = (60, 20)
WITH_SYMBOL = "*Kontroller\r\n131,,131,,1.10,,,,,0,0\r\n*Banor\r\nA,1500,10,131\r\n"
WITHOUT_SYMBOL = "*Kontroller\r\n131,,131,,,,,,,0,0\r\n"


def banvima(m, *args):
    exe = os.path.join(os.path.dirname(m.program), "banvima")
    return subprocess.run([exe, *args], capture_output=True, text=True, env=m.env)


def import_text(m, data, name, text):
    src = os.path.join(m.root, name)
    with open(src, "w", newline="") as f:
        f.write(text)
    r = banvima(m, "import", "--data", data, "--log", os.path.join(m.root, name + ".pdf"), src)
    check(r.returncode == 0, f"{name} is imported ({r.stdout}{r.stderr})")


def sheet(m, data, name):
    out = os.path.join(m.root, name)
    r = banvima(m, "image", "A", "--data", data, "--out", out, "--dpi", "150")
    check(r.returncode == 0, f"the sheet of course A is drawn into {name} ({r.stderr})")
    return out


def pick_symbol(proc, main):
    menu = mw.open_menu(proc, main, REGISTER_MENU)
    if menu is None:
        return
    dt.click(menu, 20, mw.rows_of(menu)[CONTROLS_ROW][0])
    win = dt.wait_for_window(proc, "^kontroller$")
    check(win is not None, "register -> kontroller opens")
    if win is None:
        return
    dt.wait_still(win)
    # The list's keyboard search finds the control by its code.
    dt.click(win, *FIRST_LINE)
    dt.keys_to(win, "1", "3", "1", "alt+Adiaeresis")
    dlg = dt.wait_for_window(proc, "^kontroll$")
    check(dlg is not None, "Ändra opens the control's dialog")
    if dlg is None:
        return
    dt.wait_still(dlg)
    # Tab to the grid's box A, three to the right is box D.
    dt.keys_to(dlg, "Tab", "Right", "Right", "Right", "F4")
    picker = dt.wait_for_window(proc, "^välj symbol för ruta D$")
    check(picker is not None, "F4 on box D opens the symbol picker")
    if picker is None:
        return
    dt.wait_still(picker)
    mw.shot("01-symbolvaljare")
    mw.type_keys(picker, "punkth")
    dt.wait_still(picker)
    mw.shot("02-symbolvaljare-punkthojd")
    dt.keys_to(picker, "Return")
    check(dt.wait_gone(proc, "^välj symbol för ruta D$"), "Return takes the symbol")
    dt.wait_still(dlg)
    mw.shot("03-kontroll-med-symbol")
    dt.keys_to(dlg, "Return")
    check(dt.wait_gone(proc, "^kontroll$"), "OK closes the control's dialog")
    dt.wait_still(win)
    dt.keys_to(win, "alt+s")
    check(dt.wait_gone(proc, "^kontroller$"), "Stäng closes the register window")


def symbol_picker(m, shots):
    mw.shots_dir = shots
    data = os.path.join(m.documents, "data")
    refdata = os.path.join(os.path.dirname(m.program), "refdata", "dizizo", "data")
    if not os.path.isdir(refdata):
        print(f"no reference data in {refdata}")
        return dt.SKIPPED
    os.makedirs(data)
    for name in os.listdir(refdata):
        shutil.copy(os.path.join(refdata, name), data)
    import_text(m, data, "med.txt", WITH_SYMBOL)
    want = sheet(m, data, "med-1.10.png")
    import_text(m, data, "utan.txt", WITHOUT_SYMBOL)
    empty = sheet(m, data, "utan.png")
    check(not filecmp.cmp(want, empty, shallow=False), "box D empty draws another sheet")

    proc, main = dt.start_main(m)
    if main is not None:
        pick_symbol(proc, main)
        dt.stop(proc)
    r = banvima(m, "list", "controls", "--data", data)
    row = [line.split("\t") for line in r.stdout.splitlines() if line.startswith("131\t")]
    check(row and row[0][4] == "1.10", f"box D of 131 holds 1.10 (got {row})")
    got = sheet(m, data, "vald.png")
    check(filecmp.cmp(got, want, shallow=False),
          "the sheet shows the chosen symbol in box D as the imported one does")
    if shots:
        shutil.copy(got, os.path.join(shots, "04-blankett-vald.png"))


if __name__ == "__main__":
    sys.exit(dt.run({"symbol_picker": symbol_picker}))
