#!/usr/bin/env python3
"""Works the label register of the real program on a virtual screen of its
own with the keyboard: xregister -> etikettregister opens the register
window, a label of three lines is added through the label dialog and printed
from the register window to the "PDF" printer, whose page is rendered for
looking at. The register file is there after the program has ended.

usage: labels_test.py PROGRAM label_register [SHOTS_DIR]
"""
import glob
import os
import subprocess
import sys

import desktop as dt
import mainwindow_test as mw
from desktop import check


def label_register(m, shots):
    data, proc, main = mw.start_on_registers(m, shots)
    if main is None:
        return
    # Up from no item is the last one: etikettregister.
    win = mw.xregister_window(proc, main, "Up", "^etikettegister$", "etikettregister")
    if win is None:
        return
    mw.shot("01-etikettregister")

    dt.keys_to(win, "alt+n")
    dlg = dt.wait_for_window(proc, "^etikett$")
    check(dlg is not None, "Ny opens the label dialog")
    if dlg is None:
        dt.stop(proc)
        return
    mw.type_keys(dlg, "Anna Berg", "Return")
    mw.type_keys(dlg, "Storgatan 1", "Return")
    mw.type_keys(dlg, "123 45 Skogen", "Tab")
    mw.shot("02-etikett-ny")
    dt.keys_to(dlg, "Return")
    check(dt.wait_gone(proc, "^etikett$"), "OK closes the label dialog")
    dt.wait_still(win)
    mw.shot("03-etikett-tillagd")

    dt.keys_to(win, "alt+k")
    pattern = os.path.join(m.documents, "pdf", "*.pdf")
    pdfs = dt.wait_until(lambda: glob.glob(pattern)) or []
    check(len(pdfs) == 1, f"the label goes to one PDF file (got {pdfs})")
    dt.wait_still(win)
    mw.shot("04-utskrivet")
    dt.keys_to(win, "alt+s")
    check(dt.wait_gone(proc, "^etikettegister$"), "Stäng closes the label register window")
    dt.stop(proc)
    check(os.path.exists(os.path.join(data, "Etikett.DAT")), "the label register file is made")
    if pdfs:
        text = subprocess.run(["pdftotext", "-layout", pdfs[0], "-"], capture_output=True,
                              text=True).stdout
        check("Anna Berg" in text and "123 45 Skogen" in text,
              f"the PDF holds the label's lines (got {text[:200]!r})")
        if shots:
            os.makedirs(shots, exist_ok=True)
            subprocess.run(["pdftoppm", "-r", "50", "-png", "-singlefile", pdfs[0],
                            os.path.join(shots, "05-etikettark")], capture_output=True)


if __name__ == "__main__":
    sys.exit(dt.run({"label_register": label_register}))
