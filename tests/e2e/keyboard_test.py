#!/usr/bin/env python3
"""The program worked by keys alone, on the real program under Xvfb: F10
opens arkiv with importera marked, Return opens the file choice, Tab reaches
the file list, Return adds the import file under the focus frame, Alt+O is
OK and the import runs (the control register gains the file's controls);
Alt+R opens the register menu and Escape closes it; Ctrl+Q ends the
program, which saves its environment (the file is written again and keeps
the import folder).

A second case opens the user guide by keys on a desktop without a browser
(no program to open files on PATH): a copy of the program installed in a
folder of its own says first that the guide is not installed, then, with
the guide's pages in share/banvimaw32/guide, names the page to open by hand.

A third case imports an IOF XML file of three races by keys: the window asks
which race, 2 is typed, and only the second race's course arrives.

usage: keyboard_test.py PROGRAM keys_only|no_browser|iof_race [SHOTS_DIR]
"""
import os
import shutil
import sys

import desktop as dt
import mainwindow_test as mw
from desktop import check

KONTROLLER = "; kontroller\r\n*Kontroller\r\n41,,41,,2.6\r\n42,,42,,5.2\r\n"
IMPORT_TITLE = "^Import"


def import_dir(env):
    """The environment record's ImportDir: 1025 bytes at offset 6192."""
    return env[6192:6192 + 1025].split(b"\0")[0].decode("cp1252")


def controls(m, data):
    r = m.banvima("list", "controls", "--data", data)
    return [line for line in r.stdout.decode("utf-8", "replace").splitlines() if line]


def register_menu_enabled(main):
    states = mw.menu_states(main)
    return len(states) > 1 and states[1]


def key_popup(proc, main, key, what):
    """Presses key in the main window; the menu it opens, once drawn."""
    dt.focus(main)
    popup = dt.key_to_popup(proc, [main], key)
    check(popup is not None, f"{key} opens {what}")
    return popup


def import_by_keys(proc, main, m, data):
    arkiv = key_popup(proc, main, "F10", "the arkiv menu")
    if arkiv is None:
        return
    mw.shot("02-f10-arkiv")
    rows = mw.rows_of(arkiv)
    check(len(rows) >= 4 and rows[0][1], f"arkiv shows importera enabled first (got {rows})")
    dt.keys("Return")  # importera, marked by F10
    choice = dt.wait_for_window(proc, IMPORT_TITLE)
    check(choice is not None, "Return on importera opens the file choice")
    if choice is None:
        return
    dt.wait_still(choice)
    dt.focus(choice)
    mw.shot("03-file-choice")
    # The folder field, the drive list and the folder list come first.
    dt.keys("Tab", "Tab", "Tab", "Return")
    dt.wait_still(choice)
    mw.shot("04-file-added")
    before = len(controls(m, data))
    dt.keys("alt+o")
    check(dt.wait_gone(proc, IMPORT_TITLE), "Alt+O (OK) closes the file choice")
    return before


def keys_only(m, shots):
    mw.shots_dir = shots
    data = os.path.join(m.documents, "data")
    mw.make_registers(m, data)
    # The file choice opens in the data folder (the program's current folder).
    with open(os.path.join(data, "kontroller.txt"), "w", encoding="cp1252", newline="") as f:
        f.write(KONTROLLER)
    check(controls(m, data) == [], "the registers start without controls")
    proc, main = dt.start_main(m)
    if main is None:
        return
    check(dt.wait_until(lambda: register_menu_enabled(main)), "the register menu is enabled")
    mw.shot("01-start")

    import_by_keys(proc, main, m, data)
    # The run prints its log and comes back to the main window.
    check(dt.wait_until(lambda: len(dt.popups(proc, [main])) == 0),
          "the import run ends with no window left open")

    register = key_popup(proc, main, "alt+r", "the register menu")
    if register is not None:
        mw.shot("05-alt-r-register")
        rows = mw.rows_of(register)
        check(len(rows) == 3, f"the register menu shows its three rows (got {rows})")
        dt.keys("Escape")
        check(dt.wait_until(lambda: register not in dt.popups(proc, [main])),
              "Escape closes the register menu")

    env_before = open(m.env_file, "rb").read()
    mtime_before = os.stat(m.env_file).st_mtime_ns
    dt.focus(main)
    dt.keys("ctrl+q")
    rc = dt.wait_exit(proc)
    check(rc == 0, f"Ctrl+Q ends the program with exit status 0 (got {rc})")
    dt.show_output(proc)
    env_after = open(m.env_file, "rb").read()
    check(os.stat(m.env_file).st_mtime_ns > mtime_before and len(env_after) == len(env_before),
          "the environment file is written again at the end")
    check(import_dir(env_before) == "" and import_dir(env_after) == data,
          f"the environment keeps the import folder of the run "
          f"({import_dir(env_before)!r} -> {import_dir(env_after)!r})")
    got = controls(m, data)
    check(len(got) == 2 and got[0].lstrip().startswith("41"),
          f"the import added the file's two controls (got {got})")


def iof_file(races):
    """An IOF XML 3.0 CourseData file of one course a race, named by the race."""
    body = "".join(
        f"<RaceCourseData><Control type=\"Start\"><Id>S</Id></Control>"
        f"<Control><Id>{40 + n}</Id></Control><Control type=\"Finish\"><Id>F</Id></Control>"
        f"<Course><Name>{name}</Name><Length>{1000 * n}</Length>"
        f"<CourseControl type=\"Start\"><Control>S</Control></CourseControl>"
        f"<CourseControl><Control>{40 + n}</Control></CourseControl>"
        f"<CourseControl type=\"Finish\"><Control>F</Control></CourseControl></Course>"
        f"</RaceCourseData>\n" for n, name in enumerate(races, 1))
    return ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CourseData "
            "xmlns=\"http://www.orienteering.org/datastandard/3.0\" iofVersion=\"3.0\">\n"
            "<Event><Name>E</Name></Event>\n" + body + "</CourseData>\n")


def iof_race(m, shots):
    """An IOF file of three races imported by keys: the window asks which race,
    2 is typed, and the second race's course is the one imported."""
    mw.shots_dir = shots
    data = os.path.join(m.documents, "data")
    mw.make_registers(m, data)
    with open(os.path.join(data, "lopp.xml"), "w", encoding="utf-8") as f:
        f.write(iof_file(["ETT", "TVÅ", "TRE"]))
    proc, main = dt.start_main(m)
    if main is None:
        return
    check(dt.wait_until(lambda: register_menu_enabled(main)), "the register menu is enabled")
    import_by_keys(proc, main, m, data)
    question = dt.wait_popup(proc, [main])
    check(question is not None, "the import asks which race of the file to import")
    if question is not None:
        mw.shot("08-race-question")
        dt.keys_to(question, "ctrl+a", "2", "Return")
        check(dt.wait_until(lambda: question not in dt.popups(proc, [main])),
              "Return answers the question")
    check(dt.wait_until(lambda: len(dt.popups(proc, [main])) == 0),
          "the import run ends with no window left open")
    dt.focus(main)
    dt.keys("ctrl+q")
    rc = dt.wait_exit(proc)
    check(rc == 0, f"Ctrl+Q ends the program with exit status 0 (got {rc})")
    dt.show_output(proc)
    r = m.banvima("list", "courses", "--data", data)
    courses = [line.split("\t")[0] for line in r.stdout.decode("utf-8").splitlines() if line]
    check(courses == ["TVÅ"], f"the second race's course is imported, no other (got {courses})")


def getting_started_box(proc, main, what):
    """hjälp -> börja såhär by keys; the box that comes instead of a browser,
    answered with Return."""
    if key_popup(proc, main, "alt+h", "the hjälp menu") is None:
        return
    dt.keys("b")
    box = dt.wait_for_window(proc, "^info$")
    check(box is not None, f"börja såhär shows a box: {what}")
    if box is None:
        return
    mw.shot(what)
    dt.press_return(box)
    check(dt.wait_gone(proc, "^info$"), "Return closes the box")


def no_browser(m, shots):
    mw.shots_dir = shots
    # An installed copy: bin/ beside share/, found from the executable's place.
    inst = os.path.join(m.root, "inst")
    os.makedirs(os.path.join(inst, "bin"))
    m.program = shutil.copy2(m.program, os.path.join(inst, "bin", "banvimaw32"))
    nothing = os.path.join(m.root, "nobin")
    os.makedirs(nothing)
    m.env["PATH"] = nothing
    for name in ("BROWSER", "DEFAULT_BROWSER"):
        m.env.pop(name, None)
    proc, main = dt.start_main(m)
    if main is None:
        return
    getting_started_box(proc, main, "06-guide-not-installed")
    guide = os.path.join(inst, "share", "banvimaw32", "guide")
    os.makedirs(guide)
    for page in ("index.html", "borja-sahar.html"):
        with open(os.path.join(guide, page), "w") as f:
            f.write("<html><body>banvimaw32</body></html>\n")
    getting_started_box(proc, main, "07-no-browser-page-by-hand")
    dt.focus(main)
    dt.keys("ctrl+q")
    rc = dt.wait_exit(proc)
    check(rc == 0, f"Ctrl+Q ends the program with exit status 0 (got {rc})")
    dt.show_output(proc)


if __name__ == "__main__":
    sys.exit(dt.run({"keys_only": keys_only, "no_browser": no_browser, "iof_race": iof_race}))
