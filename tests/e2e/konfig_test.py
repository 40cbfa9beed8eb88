#!/usr/bin/env python3
"""The settings dialog worked with the mouse on a virtual screen of its own:
konfig opens "inställningar", a report tab is
chosen by clicking on it, the printer dialog opened and cancelled, the page
"etiketter" chosen, OK closes it, and after
the program's end the environment file holds the setting numbers and page
shown last. The active tab's text is red; the screenshots of both pages land
in SHOTS_DIR.

A second case does what a new user tries: a report setting named
"Kalle & Co" shows so on its tab, the font button opens the font dialog,
the printer list holds the preview printer, and Escape closes the dialog
saving the name.

usage: konfig_test.py PROGRAM konfig|new_user [SHOTS_DIR]
"""
import os
import struct
import subprocess
import sys

import desktop as dt
from desktop import check

DESIGN_CLIENT_HEIGHT = 312
shots_dir = None


def shot(window, name):
    if shots_dir:
        subprocess.run(["import", "-window", window, os.path.join(shots_dir, name + ".png")],
                       capture_output=True)


def click(window, x, y):
    subprocess.run(["xdotool", "mousemove", "--window", window, str(x), str(y), "click", "1"],
                   capture_output=True)


def red_runs(window, top, bottom):
    """The x extent of red text in the rows top..bottom of the window, or None."""
    w, h, rgb = dt.window_picture(window)
    xs = []
    for y in range(top, min(bottom, h)):
        for x in range(w):
            i = 3 * (y * w + x)
            r, g, b = rgb[i], rgb[i + 1], rgb[i + 2]
            if r > 180 and g < 90 and b < 90:
                xs.append(x)
    return (min(xs), max(xs)) if xs else None


def open_konfig(m, shots):
    """The program started and konfig clicked: (process, main window, the
    window inställningar), None when it did not open."""
    global shots_dir
    shots_dir = shots
    proc, main = dt.start_main(m)
    if main is None:
        return None
    w, h, _ = dt.window_picture(main)
    click(main, 16 + 75 + 16 + 37, h - DESIGN_CLIENT_HEIGHT + 258 + 12)  # konfig
    dlg = dt.wait_for_window(proc, "^inställningar$")
    check(dlg is not None, "konfig opens the window inställningar")
    if dlg is None:
        dt.stop(proc)
        return None
    return proc, main, dlg


def konfig(m, shots):
    opened = open_konfig(m, shots)
    if opened is None:
        return
    proc, main, dlg = opened
    # The page tabs lie in the top rows, the report tabs below them.
    page_tab = dt.wait_until(lambda: red_runs(dlg, 8, 34))
    check(page_tab is not None, "the active page tab (rapporter) is written in red")
    report_tab = red_runs(dlg, 40, 70)
    check(report_tab is not None, "the active report tab is written in red")
    shot(dlg, "konfig_rapporter")
    if not page_tab or not report_tab:
        dt.stop(proc)
        return
    click(dlg, report_tab[1] + 50, 54)  # into the second report tab
    moved = dt.wait_until(lambda: (r := red_runs(dlg, 40, 70)) and r[0] > report_tab[1] and r)
    check(moved, "a click on the next report tab makes it the active, red one")
    click(dlg, 189, 144)  # skrivare
    printers = dt.wait_for_window(proc, "^skrivare$")
    check(printers is not None, "skrivare opens the printer dialog")
    if printers:
        dt.wait_still(printers)
        shot(printers, "konfig_skrivare")
        subprocess.run(["xdotool", "windowfocus", "--sync", printers], capture_output=True)
        subprocess.run(["xdotool", "key", "Escape"], capture_output=True)
        check(dt.wait_until(lambda: not dt.windows_of(proc, "^skrivare$")),
              "Escape closes the printer dialog")
    click(dlg, page_tab[1] + 40, 20)  # etiketter
    label_page = dt.wait_until(lambda: (r := red_runs(dlg, 8, 34)) and r[0] > page_tab[1] and r)
    check(label_page, "a click on etiketter shows that page with its tab red")
    dt.wait_still(dlg)
    shot(dlg, "konfig_etiketter")
    click(dlg, 672 + 40, 454 + 13)  # OK
    gone = dt.wait_until(lambda: not dt.windows_of(proc, "^inställningar$"))
    check(gone, "OK closes the dialog")
    dt.stop(proc)
    data = open(m.env_file, "rb").read()
    check(len(data) == 317112, f"the environment file keeps its size (got {len(data)})")
    check(data[9] == 2, f"report setting 2 is the current one after the end (got {data[9]})")
    page = struct.unpack_from("<i", data, 60220)[0]
    check(page == 2, f"the page shown last, etiketter, is stored (got {page})")


# Controls of the report page in dialog coordinates at scale 100: the name
# field, the big font button, the printer button.
NAME_FIELD, BIG_FONT, PRINTER_BUTTON = (220, 84), (176, 200), (189, 144)


def short_string(data, offset):
    n = data[offset]
    return data[offset + 1: offset + 1 + n].decode("cp1252")


def new_user(m, shots):
    opened = open_konfig(m, shots)
    if opened is None:
        return
    proc, main, dlg = opened
    report_tab = dt.wait_until(lambda: red_runs(dlg, 40, 70))
    click(dlg, *NAME_FIELD)
    dt.keys("ctrl+a")
    subprocess.run(["xdotool", "type", "--delay", "40", "Kalle & Co"], capture_output=True)
    if report_tab:
        click(dlg, report_tab[1] + 50, 54)  # the next tab: the name is saved
        dt.wait_until(lambda: (r := red_runs(dlg, 40, 70)) and r[0] > report_tab[1] and r)
    dt.wait_still(dlg)
    shot(dlg, "konfig_ampersand_tab")

    click(dlg, *BIG_FONT)
    font = dt.wait_popup(proc, [main, dlg])
    check(font is not None, "stor opens the font dialog")
    if font:
        dt.wait_still(font)
        shot(font, "konfig_font_dialog")
        dt.keys_to(font, "Escape")
        check(dt.wait_until(lambda: font not in dt.popups(proc, [main, dlg])),
              "Escape closes the font dialog")

    click(dlg, *PRINTER_BUTTON)
    printers = dt.wait_for_window(proc, "^skrivare$")
    check(printers is not None, "skrivare opens the printer choice")
    if printers:
        dt.wait_still(printers)
        dt.keys_to(printers, "alt+s", "alt+Down")
        listed = dt.wait_popup(proc, [main, dlg, printers])
        check(listed is not None, "the printer list opens")
        if listed:
            dt.shoot(shots, "konfig_printer_list")
        dt.keys("Escape")
        dt.keys_to(printers, "Escape")
        check(dt.wait_until(lambda: not dt.windows_of(proc, "^skrivare$")),
              "Escape closes the printer choice")
    dt.keys_to(dlg, "Escape")
    check(dt.wait_until(lambda: not dt.windows_of(proc, "^inställningar$")),
          "Escape closes the settings dialog")
    dt.stop(proc)
    data = open(m.env_file, "rb").read()
    # Report setting 1's name: SettingNames[11] of 41 bytes each from 59359.
    name = short_string(data, 59359 + 41 * 11)
    check(name == "Kalle & Co", f"the name typed is saved with the ampersand (got {name!r})")


if __name__ == "__main__":
    sys.exit(dt.run({"konfig": konfig, "new_user": new_user}))
