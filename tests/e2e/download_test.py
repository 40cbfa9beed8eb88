#!/usr/bin/env python3
"""A user's first start on an empty home folder, then hjälp -> hämta och
installera data with the program's default download base (the reference folder
the build made beside the program, refdata/dizizo/). Each run starts a virtual
screen of its own.

usage: download_test.py PROGRAM download [SHOTS_DIR]
"""
import filecmp
import os
import sys

import desktop as dt
from desktop import check


def dark(rgb, w, x, y):
    i = 3 * (y * w + x)
    return rgb[i] < 80 and rgb[i + 1] < 80 and rgb[i + 2] < 80


def ink(pic, x0, x1, y0, y1):
    """The count of dark pixels in the box and the rightmost column holding one."""
    w, h, rgb = pic
    count, right = 0, -1
    for y in range(max(y0, 0), min(y1, h)):
        for x in range(max(x0, 0), min(x1, w)):
            if dark(rgb, w, x, y):
                count += 1
                right = max(right, x)
    return count, right


def looks(window):
    """Ink of the menu bar, and of the value panel of the data status bar
    (client 545 x 312 below the menu bar; the bar at 160, its panel from 200)."""
    pic = dt.wait_still(window)
    w, h, _ = pic
    menu = h - 312
    return {"size": (w, h),
            "menus": ink(pic, 0, w, 0, menu)[0],
            "data": ink(pic, 205, w - 5, menu + 162, menu + 178)}


def download(m, shots_dir):
    refdata = os.path.join(os.path.dirname(m.program), "refdata")
    documents = m.documents
    proc, win = dt.start_main(m)
    if win is None:
        return
    before = looks(win)
    print("before:", before, flush=True)

    # arkiv, then Left to the last enabled menu (hjälp while xregister is
    # disabled), then Up to its last entry: hämta och installera data.
    dt.click(win, 20, 10)
    arkiv = dt.wait_popup(proc, [win], 10)
    check(arkiv is not None, "arkiv opens")
    if arkiv is None:
        dt.stop(proc)
        return
    check(dt.key_to_popup(proc, [win], "Left") is not None, "Left opens hjälp")
    dt.keys("Up", "Return")

    # The run is over when the files are there and the window shows it.
    arrived = dt.wait_until(lambda: os.path.isfile(os.path.join(documents, "data",
                                                                "RUTBESKR.IX")))
    check(arrived, "the download arrives")
    after = {}

    def shown():
        after.update(looks(win))
        return (after["menus"] > 1.8 * before["menus"] and
                after["data"][1] < before["data"][1] - 10)

    dt.wait_until(shown, 10)
    print("after:", after, flush=True)
    dt.shoot(shots_dir, "download")

    served = {}
    for folder in ("data", "text"):
        src = os.path.join(refdata, "dizizo", folder)
        for name in sorted(os.listdir(src)):
            served[os.path.join(folder, name)] = os.path.join(src, name)
    check(len(served) == 13, f"the reference folder holds 13 files (got {len(served)})")
    for rel, src in served.items():
        local = os.path.join(documents, rel)
        check(os.path.isfile(local) and filecmp.cmp(src, local, shallow=False),
              f"{rel} arrived as served")
    check(after["menus"] > 1.8 * before["menus"],
          f"the data menus are enabled (menu bar ink {before['menus']} -> {after['menus']})")
    (ink_before, right_before), (ink_after, right_after) = before["data"], after["data"]
    check(ink_after > 0 and right_after < right_before - 10,
          "the data status bar reads the shorter 'Aktiva datafiler' in place of "
          f"'<Inaktiva datafiler>' (text ends at {right_before} -> {right_after})")
    dt.stop(proc)


if __name__ == "__main__":
    sys.exit(dt.run({"download": download}))
