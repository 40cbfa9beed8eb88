#!/usr/bin/env python3
"""Works the real main window on a virtual screen of its own the way a user
does, with the mouse and the keyboard, and checks what the screen and the
user's folders show afterwards.

usage: mainwindow_test.py PROGRAM CASE [SHOTS_DIR]
CASE: empty_folder_new_set | datadir_there_and_back | info_and_menus
SHOTS_DIR, when given, receives screenshots of the screen at each step.
"""
import os
import subprocess
import sys

import desktop as dt
from desktop import check

shots_dir = None
# Names of the menus of the menu bar, left to right.
MENUS = ["arkiv", "register", "visningar", "rapporter", "hjälp", "xregister"]
DESIGN_CLIENT_HEIGHT = 312


def shot(name):
    dt.shoot(shots_dir, name)


def luminance(rgb, width, x, y):
    i = 3 * (y * width + x)
    return (299 * rgb[i] + 587 * rgb[i + 1] + 114 * rgb[i + 2]) // 1000


def ink_runs(values, gap):
    """(start, end, darkest) of the runs of ink (value < 200) along a line of
    darkest-per-column values; runs closer than gap are one run."""
    runs = []
    for i, v in enumerate(values):
        if v >= 200:
            continue
        if runs and i - runs[-1][1] <= gap:
            runs[-1] = (runs[-1][0], i, min(runs[-1][2], v))
        else:
            runs.append((i, i, v))
    return runs


def menu_bar(window):
    """The menu bar's items as (x centre, enabled), read from the window's pixels:
    enabled items are written in black, disabled ones in grey."""
    w, h, rgb = dt.window_picture(window)
    bar = h - DESIGN_CLIENT_HEIGHT
    if w == 0 or bar <= 6:
        return [], bar
    darkest = [min(luminance(rgb, w, x, y) for y in range(3, bar - 3)) for x in range(w)]
    items = [((a + b) // 2, dark < 100) for a, b, dark in ink_runs(darkest, 6)]
    return items, bar


def menu_states(window):
    items, _ = menu_bar(window)
    return [enabled for _, enabled in items]


def check_menus(window, want, what):
    """Waits for the menu bar to show want (the program redraws it after the
    command), then checks what it shows."""
    got = []

    def shows_want():
        got[:] = menu_states(window)
        return got == want

    dt.wait_until(shows_want, 10)
    check(got == want, f"{what}: menus enabled {dict(zip(MENUS, got))}, want {dict(zip(MENUS, want))}")


def rows_of(window):
    """The text rows of a popup menu as (y centre, enabled), top down."""
    w, h, rgb = dt.wait_still(window)
    if w == 0:
        return []
    darkest = [min(luminance(rgb, w, x, y) for x in range(4, w - 4)) for y in range(h)]
    rows = []
    for a, b, dark in ink_runs(darkest, 2):
        if b - a >= 4:  # a separator is a line, not a row of text
            rows.append(((a + b) // 2, dark < 100))
    return rows


def open_menu(proc, main, index):
    items, _ = menu_bar(main)
    if index >= len(items):
        check(False, f"menu {MENUS[index]} found in the menu bar")
        return None
    dt.click(main, items[index][0], 8)
    popup = dt.wait_popup(proc, [main])
    check(popup is not None, f"the menu {MENUS[index]} opens")
    return popup


def choose(proc, known, popup, row):
    rows = rows_of(popup)
    if row >= len(rows):
        check(False, f"row {row} in the menu (got {len(rows)} rows)")
        return None
    dt.click(popup, 20, rows[row][0])
    return dt.wait_popup(proc, known + [popup])


def client_point(main, x, y):
    """A point of the designed client area in window coordinates."""
    _, bar = menu_bar(main)
    return x, bar + y


def press_datadir(main):
    x, y = client_point(main, 16 + 37, 258 + 12)
    dt.click(main, x, y)


def type_keys(window, text, *keys):
    """Types into a drawn window; xdotool's delay is between its key strokes."""
    dt.wait_still(window)
    dt.focus(window)
    if text:
        subprocess.run(["xdotool", "type", "--delay", "60", text], capture_output=True)
    dt.keys(*keys)


def data_dir_of_environment(m):
    data = open(m.env_file, "rb").read()
    return data[5167:5167 + 1025].split(b"\0")[0].decode("cp1252")


def new_file_set(proc, main):
    arkiv = open_menu(proc, main, 0)
    if arkiv is None:
        return
    rows = rows_of(arkiv)
    check([e for _, e in rows] == [False, False, True, False, True],
          "arkiv: importera, exportera and tävling disabled, filvård and avsluta enabled "
          f"(got {rows})")
    care = choose(proc, [main], arkiv, 2)
    check(care is not None, "filvård opens its sub-menu")
    if care is None:
        return
    shot("02-filvard")
    dt.click(care, 20, rows_of(care)[0][0])
    box = dt.wait_for_window(proc, r"^\?\?$")
    check(box is not None, "skapa nya asks its question")
    if box is None:
        return
    shot("03-question")
    dt.press_return(box)  # Ja is the default answer
    check(dt.wait_gone(proc, r"^\?\?$"), "Ja closes the question")


def empty_folder_new_set(m, shots):
    global shots_dir
    shots_dir = shots
    proc, main = dt.start_main(m)
    if main is None:
        return
    shot("01-empty-folder")
    data = os.path.join(m.documents, "data")
    check(os.listdir(data) == [], "the data folder starts empty")
    check_menus(main, [True, False, False, False, True, False], "an empty data folder")
    new_file_set(proc, main)
    want = ("RUTB24.DAT", "RUTBESKR.DAT", "TRACK99.DAT", "TRACK99.IX", "KONTR99.DAT")
    dt.wait_until(lambda: all(f in os.listdir(data) for f in want), 10)
    made = sorted(os.listdir(data))
    for f in want:
        check(f in made, f"skapa nya made {f} (got {made})")
    check_menus(main, [True] * 6, "after skapa nya")
    shot("04-new-set")
    register = open_menu(proc, main, 1)
    if register is not None:
        rows = rows_of(register)
        check([e for _, e in rows] == [True, True, True],
              f"register: rutbeskrivningar, kontroller and banor enabled (got {rows})")
        shot("05-register-menu")
        dt.keys("Escape")
        check(dt.wait_until(lambda: not dt.popups(proc, [main]), 10), "Escape closes the menu")
    dt.stop(proc)


def make_registers(m, data):
    """The registers a user's earlier work left in data, made by the command-line companion."""
    os.makedirs(data, exist_ok=True)
    r = m.banvima("new", "--data", data)
    check(r.returncode == 0, f"banvima new makes the registers ({r.stdout!r})")


def start_on_registers(m, shots):
    """The program on a data folder of new registers; (data folder, process,
    main window), the window None when it did not appear."""
    global shots_dir
    shots_dir = shots
    data = os.path.join(m.documents, "data")
    make_registers(m, data)
    proc, main = dt.start_main(m)
    return data, proc, main


def xregister_window(proc, main, key, title, what):
    """The entry of xregister that key (Down: the first, Up: the last) and
    Return choose; its window once drawn. None, with the program stopped,
    when it does not open."""
    menu = open_menu(proc, main, MENUS.index("xregister"))
    win = None
    if menu is not None:
        dt.keys_to(menu, key, "Return")
        win = dt.wait_for_window(proc, title)
        check(win is not None, f"{what} opens its window")
    if win is None:
        dt.stop(proc)
        return None
    dt.wait_still(win)
    return win


def datadir_there_and_back(m, shots):
    global shots_dir
    shots_dir = shots
    data = os.path.join(m.documents, "data")
    other = os.path.join(m.documents, "andra")
    os.makedirs(other)
    make_registers(m, data)
    proc, main = dt.start_main(m)
    if main is None:
        return
    check_menus(main, [True] * 6, "a data folder with registers")
    shot("10-registers-open")

    press_datadir(main)
    dlg = dt.wait_for_window(proc, "^Välj bibliotek$")
    check(dlg is not None, "datadir shows the directory dialog")
    if dlg is None:
        return
    shot("11-directory-dialog")
    type_keys(dlg, "andra", "Return")
    check(dt.wait_gone(proc, "^Välj bibliotek$"), "OK closes the dialog")
    shot("12-other-folder")
    check_menus(main, [True, False, False, False, True, False], "a folder without registers")

    # Cancel keeps the folder
    press_datadir(main)
    dlg = dt.wait_for_window(proc, "^Välj bibliotek$")
    if dlg is not None:
        type_keys(dlg, "", "Escape")
        check(dt.wait_gone(proc, "^Välj bibliotek$"), "Cancel closes the dialog")
    check_menus(main, [True, False, False, False, True, False], "after Cancel")

    press_datadir(main)
    dlg = dt.wait_for_window(proc, "^Välj bibliotek$")
    if dlg is not None:
        type_keys(dlg, "data", "Return")
        check(dt.wait_gone(proc, "^Välj bibliotek$"), "OK closes the dialog again")
    check_menus(main, [True] * 6, "back in the folder with registers")
    shot("13-back")
    dt.stop(proc)
    check(data_dir_of_environment(m) == data, "the data folder chosen last is saved at exit")


def info_and_menus(m, shots):
    global shots_dir
    shots_dir = shots
    make_registers(m, os.path.join(m.documents, "data"))
    proc, main = dt.start_main(m)
    if main is None:
        return
    xreg = open_menu(proc, main, 5)
    if xreg is not None:
        rows = rows_of(xreg)
        check(len(rows) >= 4, f"xregister lists the giro forms and the label register (got {rows})")
        shot("20-xregister")
        dt.keys("Escape")
        check(dt.wait_until(lambda: not dt.popups(proc, [main]), 10), "Escape closes xregister")
    seen = set()
    for _ in range(12):
        if len(seen) == 2:
            break
        x, y = client_point(main, 16 + 3 * (75 + 16) + 37, 258 + 12)
        before = [main] + dt.popups(proc, [main])
        dt.click(main, x, y)
        box = dt.wait_popup(proc, before)
        if box is None:
            check(False, "info shows an about box")
            break
        name = subprocess.run(["xdotool", "getwindowname", box], capture_output=True,
                              text=True).stdout.strip()
        kind = "family" if name == "vima" else "program"
        if kind not in seen:
            shot("21-about-" + kind)
        seen.add(kind)
        if kind == "family":
            dt.click(box, 40, 40)  # a click anywhere closes it
        else:
            type_keys(box, "", "Return")
        check(dt.wait_until(lambda: box not in dt.popups(proc, [main]), 10),
              f"the {kind} about box closes")
    check(seen == {"family", "program"}, f"both about boxes come up (got {sorted(seen)})")
    dt.stop(proc)


if __name__ == "__main__":
    sys.exit(dt.run({"empty_folder_new_set": empty_folder_new_set,
                     "datadir_there_and_back": datadir_there_and_back,
                     "info_and_menus": info_and_menus}))
