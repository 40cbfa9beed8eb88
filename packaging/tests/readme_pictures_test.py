#!/usr/bin/env python3
"""The README's pictures can be made again: scripts/readme-pictures makes all
three from this build into a fresh folder, each is a PNG of the size of the
committed one (the look may move, the windows and the page keep their size),
and the README shows every committed picture.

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
    finally:
        shutil.rmtree(out, ignore_errors=True)
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
