#!/usr/bin/env python3
"""A Swedish user's first day, on the real program under Xvfb: the home folder
is named "Användare Öst", the reference data comes through hjälp -> hämta och
installera data, a file named kåntroller.txt is imported by the command-line
companion (refused while the window holds the registers, taken once it has
ended), the window opens the registers again, and arkiv -> filvård -> skapa
nya over the reference set keeps its 256 descriptions and empties controls and
courses.

usage: swedish_test.py PROGRAM first_day [SHOTS_DIR]
"""
import filecmp
import os
import sys

import desktop as dt
import mainwindow_test as mw
from desktop import check

KONTROLLER = "; kontroller för Åsa\r\n*Kontroller\r\n41,,41,,2.6\r\n42,,42,,5.2\r\n"


def banvima(m, *args):
    r = m.banvima(*args)
    return r.returncode, r.stdout.decode("utf-8", "replace"), r.stderr.decode("utf-8", "replace")


def swedish_home(m):
    """Makes the fresh user's home folder one whose name holds å, ä and ö."""
    m.home = os.path.join(m.root, "Användare Öst")
    os.makedirs(m.home)
    m.config = os.path.join(m.home, ".config")
    m.env.update(HOME=m.home, XDG_CONFIG_HOME=m.config)
    m.env_file = os.path.join(m.config, "banvimaw32", "banvimaw32.P32")
    m.documents = os.path.join(m.home, "Documents", "banvimaw32")


def menu_item(proc, main, menu, *path):
    """Opens menu of the menu bar and clicks the rows of path, one per level of
    sub-menu (a negative row counts from the end)."""
    popup = mw.open_menu(proc, main, menu)
    known = [main]
    for depth, row in enumerate(path):
        if popup is None:
            return False
        rows = mw.rows_of(popup)
        r = row + len(rows) if row < 0 else row
        if not 0 <= r < len(rows):
            check(False, f"menu {mw.MENUS[menu]} has a row {row} at level {depth} (got {rows})")
            return False
        if depth == len(path) - 1:
            dt.click(popup, 20, rows[r][0])
            return True
        next_popup = mw.choose(proc, known, popup, r)
        known.append(popup)
        popup = next_popup
    return False


def register_menu_enabled(main):
    states = mw.menu_states(main)
    return len(states) > 1 and states[1]


def avsluta(proc, main):
    """arkiv -> avsluta, and the program ends."""
    check(menu_item(proc, main, 0, -1), "arkiv -> avsluta can be chosen")
    rc = dt.wait_exit(proc)
    check(rc == 0, f"arkiv -> avsluta ends the program with exit status 0 (got {rc})")


def lines(text):
    return [line for line in text.splitlines() if line]


def first_day(m, shots):
    mw.shots_dir = shots
    swedish_home(m)
    data = os.path.join(m.documents, "data")
    refdata = os.path.join(os.path.dirname(m.program), "refdata", "dizizo", "data")
    proc, main = dt.start_main(m)
    if main is None:
        return
    mw.shot("01-first-start")
    # hjälp -> hämta och installera data, its last entry; the folder is empty,
    # so nothing is asked.
    check(menu_item(proc, main, 4, -1), "hjälp -> hämta och installera data can be chosen")

    def installed():
        return all(os.path.isfile(os.path.join(data, n)) and
                   filecmp.cmp(os.path.join(refdata, n), os.path.join(data, n), shallow=False)
                   for n in os.listdir(refdata))
    check(dt.wait_until(installed), f"the reference registers arrive in {data}")
    check(dt.wait_until(lambda: register_menu_enabled(main)), "the register menu is enabled")
    mw.shot("02-downloaded")

    source = os.path.join(m.root, "banläggning")
    os.makedirs(source)
    kontroller = os.path.join(source, "kåntroller.txt")
    with open(kontroller, "w", encoding="cp1252", newline="") as f:
        f.write(KONTROLLER)
    log = os.path.join(source, "importlogg för Åsa.pdf")
    rc, out, err = banvima(m, "import", "--data", data, "--log", log, kontroller)
    check(rc == 2 and os.path.join(data, "RUTB24.") in err and
          "används av ett annat program" in err,
          f"while the window holds the registers the import says they are in use ({rc} {err!r})")
    avsluta(proc, main)

    rc, out, err = banvima(m, "import", "--data", data, "--log", log, kontroller)
    check(rc == 0, f"kåntroller.txt is imported once the window has ended ({rc} {out!r} {err!r})")
    check(f"IxportFile {kontroller} öppen.." in out, f"the status line names the file as written ({out!r})")
    check(f"PDF-fil sparad: {log}" in out and os.path.isfile(log),
          f"the printed log is saved under its Swedish name ({out!r})")
    rc, out, _ = banvima(m, "list", "controls", "--data", data)
    check(any(line.startswith(" 41\t") for line in lines(out)), f"control 41 is there ({out!r})")

    proc, main = dt.start_main(m)
    if main is None:
        return
    check(dt.wait_until(lambda: register_menu_enabled(main)),
          "the window opens the registers of the Swedish data folder again")
    mw.shot("03-registers-open")
    # arkiv -> filvård -> skapa nya, answered Ja.
    check(menu_item(proc, main, 0, 2, 0), "arkiv -> filvård -> skapa nya can be chosen")
    box = dt.wait_for_window(proc, r"^\?\?$")
    check(box is not None, "skapa nya asks its question")
    if box is not None:
        mw.shot("04-new-set-question")
        dt.press_return(box)
        check(dt.wait_until(lambda: not dt.windows_of(proc, r"^\?\?$")), "Ja closes the question")
    avsluta(proc, main)
    counts = {kind: len(lines(banvima(m, "list", kind, "--data", data)[1]))
              for kind in ("descriptions", "controls", "courses")}
    check(counts == {"descriptions": 256, "controls": 0, "courses": 0},
          f"skapa nya kept the 256 descriptions and emptied controls and courses (got {counts})")
    for reg in ("RUTB24", "KONTR99", "TRACK99"):
        rc, out, _ = banvima(m, "verify", os.path.join(data, reg))
        check(rc == 0, f"{reg} is sound ({out!r})")


if __name__ == "__main__":
    sys.exit(dt.run({"first_day": first_day}))
