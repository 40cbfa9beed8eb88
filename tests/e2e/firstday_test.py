#!/usr/bin/env python3
"""What a new user meets first, run on the real program and its command-line
companion: hämta och installera data over one's own registers, arkiv ->
avsluta, the main window on a small screen, and the printed import log on the
"PDF" printer (one file for a long log; a failure on a full disk).

usage: firstday_test.py PROGRAM CASE [SHOTS_DIR]
CASE: download_asks | arkiv_avsluta | small_screen | log_one_file | log_full_disk
The window cases run on a virtual screen of their own (small_screen is given
--screen 1024x768x24). log_full_disk mounts a 2 MB tmpfs and exits 77
(skipped) when mounting is refused.
"""
import filecmp
import os
import struct
import subprocess
import sys

import desktop as dt
from desktop import SKIPPED, check

shots_dir = None
CONTROL_FILE = "*Kontroller\r\n77,,,,,,,,,,\r\n"


def shot(name):
    dt.shoot(shots_dir, name)


def banvima(m, *args, env=None):
    return m.banvima(*args, env=env)


def files_of(folder):
    return {n: open(os.path.join(folder, n), "rb").read() for n in sorted(os.listdir(folder))
            if os.path.isfile(os.path.join(folder, n))}


def own_control(m, data):
    """A data folder holding one's own control 77, made with the companion."""
    os.makedirs(data, exist_ok=True)
    r = banvima(m, "new", "--data", data)
    check(r.returncode == 0, f"banvima new makes the registers ({r.stderr!r})")
    src = os.path.join(m.root, "egen.txt")
    with open(src, "w", newline="") as f:
        f.write(CONTROL_FILE)
    r = banvima(m, "import", "--data", data, "--log", os.path.join(m.root, "egen.pdf"), src)
    check(r.returncode == 0, f"the own control is imported ({r.stdout!r} {r.stderr!r})")


def open_arkiv(proc, main):
    """The arkiv menu, clicked open and drawn; None when it does not open."""
    dt.click(main, 20, 10)
    arkiv = dt.wait_popup(proc, [main], 10)
    check(arkiv is not None, "arkiv opens")
    return arkiv


def start_download(proc, main):
    """hjälp -> hämta och installera data from the keyboard: arkiv, then Left to
    xregister and hjälp, Up to its last entry."""
    if open_arkiv(proc, main) is None:
        return
    for _ in range(2):
        if dt.key_to_popup(proc, [main], "Left") is None:
            check(False, "Left opens the menu to the left")
            return
    dt.keys("Up", "Return")


wait_until = dt.wait_until


def download_asks(m, shots):
    global shots_dir
    shots_dir = shots
    data = os.path.join(m.documents, "data")
    os.makedirs(os.path.join(m.documents, "text"), exist_ok=True)
    own_control(m, data)
    before = files_of(data)
    proc, main = dt.start_main(m)
    if main is None:
        return
    start_download(proc, main)
    box = dt.wait_for_window(proc, r"^\?\?$")
    check(box is not None, "hämta asks before it replaces the own registers")
    if box is None:
        dt.stop(proc)
        return
    shot("30-download-question")
    dt.wait_still(box)
    dt.focus(box)
    dt.keys("alt+n")  # Nej
    check(dt.wait_gone(proc, r"^\?\?$", 10), "Nej closes the question")
    shot("31-download-declined")
    check(files_of(data) == before, "answered Nej, every register file is as it was, byte for byte")

    refdata = os.path.join(os.path.dirname(m.program), "refdata", "dizizo")
    start_download(proc, main)
    box = dt.wait_for_window(proc, r"^\?\?$")
    check(box is not None, "hämta asks again")
    if box is not None:
        dt.press_return(box)  # Ja is the default answer
        served = os.path.join(refdata, "data")

        def installed():
            return all(os.path.isfile(os.path.join(data, n)) and
                       filecmp.cmp(os.path.join(served, n), os.path.join(data, n), shallow=False)
                       for n in os.listdir(served))
        check(wait_until(installed), "answered Ja, the reference registers are installed")
        shot("32-download-installed")
    dt.stop(proc)


def environment(m):
    data = open(m.env_file, "rb").read()
    left, top, width, height = struct.unpack_from("<4i", data, 60228)
    folder = data[7344 + 5 * 1025:7344 + 6 * 1025].split(b"\0")[0].decode("cp1252")
    return folder, (left, top, width, height)


def arkiv_avsluta(m, shots):
    global shots_dir
    shots_dir = shots
    proc, main = dt.start_main(m)
    if main is None:
        return
    check(wait_until(lambda: os.path.isfile(m.env_file), 10),
          "the first start writes the environment file")
    first = environment(m)[1] if os.path.isfile(m.env_file) else None
    # arkiv, then Up to its last entry: avsluta.
    if open_arkiv(proc, main) is None:
        dt.stop(proc)
        return
    shot("40-arkiv")
    dt.keys("Up", "Return")
    rc = dt.wait_exit(proc)
    check(rc == 0, f"arkiv -> avsluta ends the program with exit status 0 (got {rc})")
    dt.show_output(proc)
    folder, geometry = environment(m)
    check(folder == os.path.join(m.documents, "data"), f"the data folder is saved (got {folder!r})")
    check(first == (0, 0, 0, 0) and geometry[2] > 0 and geometry[3] > 0,
          f"the window's place and size are saved at the end ({first} -> {geometry})")


def small_screen(m, shots):
    global shots_dir
    shots_dir = shots
    """At scale 150 on 1024 x 768 the whole window, buttons too, is on the screen."""
    proc, main = dt.start_main(m)
    if main is None:
        return
    dt.stop(proc)
    with open(m.env_file, "r+b") as f:
        f.seek(60224)
        f.write(struct.pack("<h", 150))
        f.seek(60228)
        f.write(struct.pack("<4i", 0, 0, 0, 0))  # the designed place 380, 389
    proc, main = dt.start_main(m)
    if main is None:
        return
    shot("50-scale-150-on-1024x768")

    def geometry():
        r = subprocess.run(["xdotool", "getwindowgeometry", "--shell", main],
                           capture_output=True, text=True)
        g = dict(line.split("=", 1) for line in r.stdout.split() if "=" in line)
        return tuple(int(g.get(k, -1)) for k in ("X", "Y", "WIDTH", "HEIGHT"))

    # The window is placed once it is shown and has taken its size: two
    # readings in a row agree (on a loaded machine the first readings can
    # agree on the size the window had before the scale was applied).
    last = [None]

    def placed():
        g = geometry()
        same = g == last[0]
        last[0] = g
        return same and g[2] >= 818 and g[3] >= 468

    wait_until(placed, 10)
    x, y, w, h = last[0]
    print("main window:", x, y, w, h, flush=True)
    check(w >= 818 and h >= 468, f"the window has the size of scale 150 (got {w}x{h})")
    check(x >= 0 and y >= 0 and x + w <= 1024 and y + h <= 768,
          f"the window lies inside the 1024x768 screen (got {x},{y} {w}x{h})")
    dt.stop(proc)


def long_log_file(m):
    src = os.path.join(m.root, "lang.txt")
    with open(src, "w", newline="") as f:
        f.write("*Kontroller\r\n")
        for i in range(1, 201):
            f.write(f";kommentar {i}\r\n")
        f.write("77,,,,,,,,,,\r\n")
    return src


def print_env(m, documents):
    env = dict(m.env, XDG_DOCUMENTS_DIR=documents, QT_QPA_PLATFORM="offscreen")
    env["CUPS_SERVER"] = os.path.join(m.root, "no-cups")  # the "PDF" printer is the default
    return env


def log_one_file(m, shots):
    global shots_dir
    shots_dir = shots
    data = os.path.join(m.root, "data")
    os.makedirs(data)
    check(banvima(m, "new", "--data", data).returncode == 0, "banvima new")
    documents = os.path.join(m.root, "Dokument")
    r = banvima(m, "import", "--data", data, long_log_file(m), env=print_env(m, documents))
    out = r.stdout.decode("utf-8", "replace")
    check(r.returncode == 0, f"the import succeeds (got {r.returncode}: {r.stderr!r})")
    pdf = os.path.join(documents, "banvimaw32", "pdf")
    files = sorted(os.listdir(pdf)) if os.path.isdir(pdf) else []
    check(len(files) == 1 and files[0].startswith("importlogg "),
          f"the log of many pages is one file on the PDF printer (got {files})")
    if len(files) == 1:
        path = os.path.join(pdf, files[0])
        info = subprocess.run(["pdfinfo", path], capture_output=True, text=True).stdout
        pages = [int(line.split()[-1]) for line in info.splitlines() if line.startswith("Pages:")]
        check(pages and pages[0] >= 4, f"the file holds every page (pdfinfo: {pages})")
        check("PDF-fil sparad: " + path in out, "the status line names the file")
        text = subprocess.run(["pdftotext", path, "-"], capture_output=True, text=True).stdout
        check("kommentar 200" in text and "IMPORT KLAR!" in text, "the last page ends the log")
        if shots_dir:
            subprocess.run(["pdftoppm", "-png", "-r", "40", "-f", "1", "-l", "2", path,
                            os.path.join(shots_dir, "60-log")], capture_output=True)


def log_full_disk(m, shots):
    global shots_dir
    shots_dir = shots
    full = os.path.join(m.root, "full")
    os.makedirs(full)
    r = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=2m", "tmpfs", full],
                       capture_output=True, text=True)
    if r.returncode != 0:
        print(f"SKIP: mounting a 2 MB tmpfs was refused ({r.stderr.strip()})")
        return SKIPPED
    try:
        data = os.path.join(m.root, "data")
        os.makedirs(data)
        check(banvima(m, "new", "--data", data).returncode == 0, "banvima new")
        os.makedirs(os.path.join(full, "banvimaw32", "pdf"))
        with open(os.path.join(full, "filler"), "wb") as f:
            try:
                while True:
                    f.write(b"\0" * 65536)
                    f.flush()
            except OSError:
                pass
        src = long_log_file(m)
        cases = [("on the PDF printer", []), ("into --log", ["--log", os.path.join(full, "l.pdf")])]
        for what, extra in cases:
            r = banvima(m, "import", "--data", data, *extra, src, env=print_env(m, full))
            err = r.stderr.decode("utf-8", "replace")
            out = r.stdout.decode("utf-8", "replace")
            print(what, "->", r.returncode, err.strip(), flush=True)
            check(r.returncode == 1, f"{what}: a log on a full disk fails the import (got {r.returncode})")
            check("PDF-filen kunde inte skrivas (disken är full)" in err,
                  f"{what}: standard error says the disk is full ({err!r})")
            check("PDF-fil sparad" not in out, f"{what}: nothing claims the file was saved")
            left = [n for n in os.listdir(os.path.join(full, "banvimaw32", "pdf"))] + \
                   [n for n in os.listdir(full) if n.endswith(".pdf")]
            check(left == [], f"{what}: no cut PDF file is left (got {left})")
        listed = banvima(m, "list", "controls", "--data", data)
        check(b"77" in listed.stdout, "the controls were imported all the same")
    finally:
        subprocess.run(["umount", full], capture_output=True)


if __name__ == "__main__":
    sys.exit(dt.run({"download_asks": download_asks, "arkiv_avsluta": arkiv_avsluta,
                     "small_screen": small_screen, "log_one_file": log_one_file,
                     "log_full_disk": log_full_disk},
                    window_cases=("download_asks", "arkiv_avsluta", "small_screen")))
