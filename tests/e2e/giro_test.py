#!/usr/bin/env python3
"""Works the plusgiro register of the real program on a virtual screen of its
own with the keyboard: xregister -> plusgiro opens the giro register window,
a form is typed into the plusgiro dialog and stored with Return, and the
window lists it. After the program has ended the command-line companion
finds the form by its key and prints it to a PDF file, whose page is
rendered for looking at.

usage: giro_test.py PROGRAM giro_register [SHOTS_DIR]
"""
import os
import subprocess
import sys

import desktop as dt
import mainwindow_test as mw
from desktop import check


def giro_register(m, shots):
    data, proc, main = mw.start_on_registers(m, shots)
    if main is None:
        return
    # Down from no item is the first one: plusgiro.
    win = mw.xregister_window(proc, main, "Down", "^giroregister$", "plusgiro")
    if win is None:
        return
    mw.shot("01-giroregister")

    dt.keys_to(win, "alt+n")
    dlg = dt.wait_for_window(proc, "^plusgiroblankett$")
    check(dlg is not None, "Ny opens the plusgiro dialog")
    if dlg is None:
        dt.stop(proc)
        return
    # Tab goes from the message to the address, the account, the recipient
    # and the littera; Return there is OK.
    mw.type_keys(dlg, "Medlemsavgift 2027", "Tab")
    mw.type_keys(dlg, "Anna Berg", "Tab")
    mw.type_keys(dlg, "1234-5674", "Tab")
    mw.type_keys(dlg, "OK Kompassen", "Tab")
    mw.type_keys(dlg, "A", "Tab", "Tab")
    mw.type_keys(dlg, "", "ctrl+a")
    mw.type_keys(dlg, "150")
    mw.shot("02-plusgiro-ny")
    dt.keys_to(dlg, "Return")
    check(dt.wait_gone(proc, "^plusgiroblankett$"), "Return stores the form and closes the dialog")
    dt.wait_still(win)
    mw.shot("03-plusgiro-tillagd")
    dt.keys_to(win, "alt+s")
    check(dt.wait_gone(proc, "^giroregister$"), "Stäng closes the giro register window")
    dt.stop(proc)

    check(os.path.exists(os.path.join(data, "giroP.DAT")), "the giro register file is made")
    pdf = os.path.join(m.root, "plusgiro.pdf")
    r = m.banvima("print", "giro", "plusgiro", "OK Kompassen_A", "--data", data,
                  "--setting", "10", "--pdf", pdf)
    check(r.returncode == 0, f"the stored form is found by its key ({r.stdout!r})")
    if r.returncode != 0:
        return
    text = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True,
                          text=True).stdout
    check("OK Kompassen" in text and "Anna Berg" in text and "Medlemsavgift 2027" in text,
          f"the PDF holds the form's fields (got {text[:300]!r})")
    check("150.00" in text.replace(" ", ""), f"the amount is written with its öre (got {text!r})")
    if shots:
        os.makedirs(shots, exist_ok=True)
        subprocess.run(["pdftoppm", "-r", "50", "-png", "-singlefile", pdf,
                        os.path.join(shots, "04-plusgiroblankett")], capture_output=True)


if __name__ == "__main__":
    sys.exit(dt.run({"giro_register": giro_register}))
