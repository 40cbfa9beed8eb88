#!/usr/bin/env python3
"""The README's and the user guide's pictures can be made again:
scripts/readme-pictures makes all of them from this build into a fresh
folder, each is a PNG of the size of the committed one (the look may move,
the windows and the pages keep their size), the README shows every committed
README picture, and the script makes exactly the pictures committed for the
Swedish and the English guide (whose pages the guide's link test holds to
them).

usage: readme_pictures_test.py SOURCE_DIR BUILD_DIR
"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile

PICTURES = ["main-window.png", "description-sheet.png", "course-image-window.png"]


def png_size(path):
    """(width, height) of a PNG file, None when it is not one."""
    try:
        with open(path, "rb") as f:
            head = f.read(24)
    except OSError:
        return None
    if len(head) < 24 or head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])


def guide_pictures(committed_dir, made_dir, what):
    """What differs between the pictures of a guide (what) made now and the
    committed ones."""
    names = lambda d: sorted(f for f in os.listdir(d) if f.endswith(".png")) if os.path.isdir(d) else []
    made, committed = names(made_dir), names(committed_dir)
    failures = []
    if made != committed:
        failures.append(f"the script makes the {what} pictures {made}, the committed ones are "
                        f"{committed}: run scripts/readme-pictures and commit the pictures")
    for name in sorted(set(made) & set(committed)):
        a, b = png_size(os.path.join(made_dir, name)), png_size(os.path.join(committed_dir, name))
        print(f"{what}/{name}: made {a}, committed {b}")
        if a is None or min(a) < 100:
            failures.append(f"{what}/{name} was not made")
        elif a != b:
            failures.append(f"{what}/{name} is {a}, the committed one {b}: "
                            "run scripts/readme-pictures and commit the pictures")
    return failures


def main():
    source, build = sys.argv[1:3]
    failures = []
    out = tempfile.mkdtemp(prefix="bv-pictures-")
    try:
        r = subprocess.run([sys.executable, os.path.join(source, "scripts", "readme-pictures"),
                            build, out], capture_output=True, text=True)
        print(r.stdout + r.stderr, flush=True)
        if r.returncode != 0:
            failures.append(f"readme-pictures failed ({r.returncode})")
        readme = open(os.path.join(source, "README.md"), encoding="utf-8").read()
        for name in PICTURES:
            made = png_size(os.path.join(out, name))
            committed = png_size(os.path.join(source, "docs", "pictures", name))
            print(f"{name}: made {made}, committed {committed}")
            if made is None or min(made) < 100:
                failures.append(f"{name} was not made")
            elif made != committed:
                failures.append(f"{name} is {made}, the committed one {committed}: "
                                "run scripts/readme-pictures and commit the pictures")
            if f"(docs/pictures/{name})" not in readme:
                failures.append(f"the README does not show {name}")
        guide = os.path.join(source, "docs", "guide")
        failures += guide_pictures(os.path.join(guide, "pictures"), os.path.join(out, "guide"),
                                   "guide")
        failures += guide_pictures(os.path.join(guide, "en", "pictures"),
                                   os.path.join(out, "guide-en"), "English guide")
    finally:
        shutil.rmtree(out, ignore_errors=True)
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
