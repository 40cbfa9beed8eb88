#!/usr/bin/env python3
"""The windows in English on a virtual screen of their own: a user whose
locale is not Swedish starts the program on the sample event's registers and
meets English captions in the main window, every menu, the register windows,
konfig and the import's file choice. A Swedish user who chose English in
konfig meets the same. The screenshots of every step land in SHOTS_DIR.

usage: english_test.py PROGRAM english_locale|english_choice [SHOTS_DIR]
"""
import os
import subprocess

import desktop as dt
import mainwindow_test as mw
from desktop import check

shots_dir = None
# Menus of the menu bar, counted from the left, and the rows whose sub-menus
# open from each (row numbers counted top down, separators left out).
MENU_PATHS = [("file", 0, [1]), ("file-care", 0, [2]), ("registers", 1, []),
              ("views", 2, [0, 0]), ("reports", 3, [0, 0]), ("help", 4, []),
              ("xregisters", 5, [])]
FIRST_LINE = (60, 20)
KONFIG_BUTTON = (16 + 75 + 16 + 37, 258 + 12)
# Register windows: the register menu's row, the English caption, the
# caption of its entry's dialog.
REGISTERS = [(0, "descriptions", "description", (60, 60)), (1, "controls", "control", FIRST_LINE),
             (2, "courses", "course", FIRST_LINE)]


def shot(window, name):
    if shots_dir:
        dt.wait_still(window)
        subprocess.run(["import", "-window", window, os.path.join(shots_dir, name + ".png")],
                       capture_output=True)


def shot_together(windows, name):
    """The screen around a window and its open menus."""
    if not shots_dir:
        return
    boxes = []
    for w in windows:
        r = subprocess.run(["xdotool", "getwindowgeometry", "--shell", w],
                           capture_output=True, text=True)
        g = dict(line.split("=", 1) for line in r.stdout.split() if "=" in line)
        boxes.append((int(g["X"]), int(g["Y"]), int(g["WIDTH"]), int(g["HEIGHT"])))
    left = min(b[0] for b in boxes)
    top = min(b[1] for b in boxes)
    right = max(b[0] + b[2] for b in boxes)
    bottom = max(b[1] + b[3] for b in boxes)
    dt.wait_still("root")
    subprocess.run(["import", "-window", "root", "-crop",
                    f"{right - left}x{bottom - top}+{left}+{top}", "+repage",
                    os.path.join(shots_dir, name + ".png")], capture_output=True)


def close_menus(proc, main):
    dt.keys_to(main, "Escape", "Escape", "Escape")
    check(dt.wait_until(lambda: not dt.popups(proc, [main])), "the menus close")


def menus(proc, main):
    for name, index, rows in MENU_PATHS:
        popups = [mw.open_menu(proc, main, index)]
        for row in rows:
            if popups[-1] is None:
                break
            popups.append(mw.choose(proc, [main] + popups[:-1], popups[-1], row))
        check(all(popups), f"the menu {name} and its sub-menus {rows} open")
        if all(popups):
            shot_together([main] + popups, "menu-" + name)
        close_menus(proc, main)


def registers(proc, main):
    for row, title, entry, line in REGISTERS:
        reg = mw.open_menu(proc, main, 1)
        if reg is None:
            return
        dt.click(reg, 20, mw.rows_of(reg)[row][0])
        win = dt.wait_for_window(proc, f"^{title}$")
        check(win is not None, f"register -> row {row} opens the window \"{title}\"")
        if win is None:
            return
        dt.click(win, *line)  # the list's first line: below the search field of descriptions
        shot(win, "register-" + title)
        dt.keys_to(win, "alt+c")  # Change
        dlg = dt.wait_for_window(proc, f"^{entry}$")
        check(dlg is not None, f"Change in \"{title}\" opens the dialog \"{entry}\"")
        if dlg is not None:
            shot(dlg, "dialog-" + entry)
            dt.keys_to(dlg, "Escape")
            check(dt.wait_gone(proc, f"^{entry}$"), f"the dialog \"{entry}\" closes")
        dt.keys_to(win, "alt+l")  # Close
        check(dt.wait_gone(proc, f"^{title}$"), f"Alt+L closes \"{title}\"")


def settings(proc, main):
    dt.click(main, *mw.client_point(main, *KONFIG_BUTTON))
    dlg = dt.wait_for_window(proc, "^settings$")
    check(dlg is not None, "the settings button opens \"settings\"")
    if dlg is None:
        return
    shot(dlg, "konfig-reports")
    dt.keys_to(dlg, "ctrl+Tab")
    shot(dlg, "konfig-labels")
    dt.keys_to(dlg, "Escape")
    check(dt.wait_gone(proc, "^settings$"), "Escape closes \"settings\"")


def file_choice(proc, main, m):
    arkiv = mw.open_menu(proc, main, 0)
    if arkiv is None:
        return
    dt.click(arkiv, 20, mw.rows_of(arkiv)[0][0])
    win = dt.wait_for_window(proc, "^Import$")
    check(win is not None, "File -> Import opens the file choice")
    if win is None:
        return
    mw.type_keys(win, "", "ctrl+a")
    mw.type_keys(win, os.path.join(m.documents, "text"), "Return")
    shot(win, "import-choice")
    dt.keys_to(win, "Escape")
    check(dt.wait_gone(proc, "^Import$"), "Escape closes the file choice")


def on_sample_registers(m, shots):
    global shots_dir
    shots_dir = shots
    data = os.path.join(m.documents, "data")
    os.makedirs(data)
    os.makedirs(os.path.join(m.documents, "text"))
    r = m.banvima("download", "--data", data, env=dict(m.env, QT_QPA_PLATFORM="offscreen"))
    check(r.returncode == 0, f"banvima download fills the data folder ({r.stdout!r})")
    proc, main = dt.start_main(m)
    if main is None:
        dt.show_output(proc)
        return
    shot(main, "main-window")
    menus(proc, main)
    registers(proc, main)
    settings(proc, main)
    file_choice(proc, main, m)
    dt.stop(proc)


def english_locale(m, shots):
    m.env.update(LANG="en_GB.UTF-8", LC_ALL="en_GB.UTF-8")
    on_sample_registers(m, shots)


def english_choice(m, shots):
    m.env.update(LANG="sv_SE.UTF-8", LC_ALL="sv_SE.UTF-8")
    folder = os.path.dirname(m.env_file)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "banvimaw32.language"), "w") as f:
        f.write("language=en\n")
    on_sample_registers(m, shots)
    check(os.path.isfile(m.env_file) and os.path.getsize(m.env_file) == 317112,
          "the environment file keeps its 317112 bytes")


if __name__ == "__main__":
    raise SystemExit(dt.run({"english_locale": english_locale,
                             "english_choice": english_choice}))
