#!/usr/bin/env python3
"""Runs a window test on a real X server of its own (Xvfb, as the end-to-end
runs start it) instead of the offscreen platform: the dialogs must behave,
and the test must end, where a user's desktop draws them.

usage: on_real_display.py TEST_PROGRAM [ARGUMENTS...]
"""
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import desktop as dt  # noqa: E402

SKIPPED = 77

if __name__ == "__main__":
    if len(sys.argv) < 2:
        print(__doc__)
        sys.exit(2)
    if not shutil.which("Xvfb"):
        print("Xvfb is missing (scripts/setup.sh installs it)")
        sys.exit(SKIPPED)
    with dt.Display():
        env = dict(os.environ, QT_QPA_PLATFORM="xcb")
        sys.exit(subprocess.run(sys.argv[1:], env=env).returncode)
