#!/usr/bin/env python3
"""The installed program as a desktop and a packager meet it.

usage: install_test.py BUILD_DIR E2E_DIR CASE
CASE tree: cmake --install into a fresh prefix; the desktop entry, the
  metainfo and the manual page pass their checkers; the installed banvima
  download, with no download base set, fills a data folder from the installed
  reference data; the installed banvimaw32 starts on a screen of its own with
  an empty home.
CASE deb: cpack -G DEB makes the package; it holds the same tree under /usr
  and its Depends name the Qt, libcurl and libjpeg packages; its copyright
  file is in Debian's format and covers every file shipped, the symbol data
  with Purple Pen's licence word for word.
"""
import filecmp
import fnmatch
import gzip
import os
import re
import shutil
import subprocess
import sys
import tempfile

APP_ID = "org.example.banvima.Banvimaw32"
# The installed tree below the prefix; the icons at every size.
TREE = ["bin/banvimaw32", "bin/banvima",
        f"share/applications/{APP_ID}.desktop",
        f"share/metainfo/{APP_ID}.metainfo.xml",
        "share/man/man1/banvima.1.gz",
        f"share/icons/hicolor/scalable/apps/{APP_ID}.svg",
        "share/banvimaw32/refdata/dizizo/data/TRACK99.DAT",
        "share/banvimaw32/refdata/dizizo/text/rutb24.txt",
        "share/banvimaw32/guide/index.html",
        "share/banvimaw32/guide/borja-sahar.html",
        "share/banvimaw32/guide/en/index.html",
        "share/banvimaw32/guide/en/borja-sahar.html",
        "share/doc/banvimaw32/LICENSE.symbol-words",
        "share/doc/banvimaw32/copyright"] + [
        f"share/icons/hicolor/{n}x{n}/apps/{APP_ID}.png" for n in (48, 128, 256)]

build_dir, e2e_dir, case = (sys.argv[1:4] + [None, None, None])[:3]
sys.path.insert(0, e2e_dir or ".")
import desktop as dt  # noqa: E402
from desktop import check  # noqa: E402


def run(*cmd, env=None, cwd=None):
    r = subprocess.run(cmd, capture_output=True, text=True, env=env, cwd=cwd)
    if r.returncode != 0:
        print(f"{' '.join(cmd)} -> {r.returncode}\n{r.stdout}{r.stderr}", flush=True)
    return r


def install(prefix):
    r = run("cmake", "--install", build_dir, "--prefix", prefix)
    check(r.returncode == 0, "cmake --install succeeds")
    for f in TREE:
        check(os.path.isfile(os.path.join(prefix, f)), f"{f} is installed")


def checkers(prefix):
    entry = os.path.join(prefix, "share/applications", APP_ID + ".desktop")
    check(run("desktop-file-validate", entry).returncode == 0, "desktop-file-validate accepts")
    text = open(entry, encoding="utf-8").read()
    check(f"Icon={APP_ID}\n" in text, "the entry names the installed icon")
    exe = re.search(r"^Exec=(\S+)", text, re.M)
    check(exe and os.path.isfile(os.path.join(prefix, "bin", exe.group(1))),
          "the entry starts an installed program")
    info = os.path.join(prefix, "share/metainfo", APP_ID + ".metainfo.xml")
    check(run("appstreamcli", "validate", "--no-net", info).returncode == 0,
          "appstreamcli validate --no-net accepts")
    manpage = os.path.join(prefix, "share/man/man1/banvima.1.gz")
    page = run("man", "-l", manpage,
               env=dict(os.environ, MANWIDTH="80", MANPAGER="cat", PAGER="cat"))
    check(page.returncode == 0 and "banvima download --data" in page.stdout.replace("\u2010", "-")
          and not page.stderr.strip(), "man -l renders the page without a warning")
    listed = run(os.path.join(prefix, "bin/banvima"), "--help").stdout
    commands = re.findall(r"^  (\w+) ", listed, re.M)
    check(len(commands) >= 8, f"banvima --help lists its commands ({commands})")
    source = gzip.open(manpage, "rt", encoding="utf-8").read()
    for c in commands:
        check(re.search(rf"^\.BR {c}\b", source, re.M), f"the manual page has {c}")


def fresh_env(root):
    home = os.path.join(root, "home")
    run_dir = os.path.join(root, "run")
    os.makedirs(home)
    os.makedirs(run_dir, mode=0o700)
    env = {k: v for k, v in os.environ.items()
           if k not in ("BANVIMA_DOWNLOAD_BASE", "XDG_DOCUMENTS_DIR")}
    env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_RUNTIME_DIR=run_dir, QT_QPA_PLATFORM="offscreen")
    return env


def download(prefix, root):
    env = fresh_env(os.path.join(root, "user"))
    # The two import texts go to the "text" folder beside the data folder.
    data = os.path.join(root, "data")
    text = os.path.join(root, "text")
    os.makedirs(data)
    os.makedirs(text)
    r = run(os.path.join(prefix, "bin/banvima"), "download", "--data", data, env=env)
    check(r.returncode == 0, "the installed banvima download succeeds")
    refdata = os.path.join(prefix, "share/banvimaw32/refdata/dizizo/data")
    want = sorted(os.listdir(refdata))
    check(want and all(f in os.listdir(data) for f in want),
          f"the data folder holds every installed register file ({sorted(os.listdir(data))})")
    same = [f for f in want if os.path.isfile(os.path.join(data, f)) and
            filecmp.cmp(os.path.join(refdata, f), os.path.join(data, f), shallow=False)]
    check(same == want, "the files are those of the installed reference data")
    check(sorted(os.listdir(text)) == sorted(os.listdir(refdata + "/../text")),
          "the text folder holds the two import texts")
    listed = run(os.path.join(prefix, "bin/banvima"), "list", "courses", "--data", data, env=env)
    check(listed.returncode == 0 and len(listed.stdout.splitlines()) == 5,
          "the downloaded course register lists the sample event's five courses")


def starts(prefix):
    with dt.Display():
        m = dt.Machine(os.path.join(prefix, "bin/banvimaw32"))
        try:
            proc, win = dt.start_main(m)
            if win is not None:
                dt.stop(proc)
            check(os.path.isfile(m.env_file), "the installed program made its settings file")
        finally:
            m.cleanup()


def tree():
    root = tempfile.mkdtemp(prefix="bv-install-")
    try:
        # A prefix with a space and a letter outside ASCII: found relative to
        # the program, wherever that is.
        prefix = os.path.join(root, "på disk", "usr local")
        install(prefix)
        checkers(prefix)
        download(prefix, root)
        starts(prefix)
    finally:
        shutil.rmtree(root, ignore_errors=True)


def paragraphs(text):
    """The paragraphs of a deb822 file: field -> value, continuation lines kept."""
    out = []
    for block in re.split(r"\n\s*\n", text.strip()):
        fields, last = {}, None
        for line in block.splitlines():
            if line[:1] in (" ", "\t") and last:
                fields[last] += "\n" + line[1:]
            else:
                last, _, value = line.partition(":")
                fields[last] = value.strip()
        out.append(fields)
    return out


def plain(text):
    return " ".join(line.strip() for line in text.splitlines() if line.strip() != ".").split()


def check_copyright(text, shipped):
    paras = paragraphs(text)
    check(paras and paras[0].get("Format", "").startswith(
        "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0"),
        "the copyright file is in Debian's machine-readable format")
    files = [p for p in paras[1:] if "Files" in p]
    texts = {p["License"].split("\n")[0]: p["License"] for p in paras[1:] if "Files" not in p}
    for p in files:
        check("Copyright" in p and "License" in p, f"Files {p['Files'].split()[0]} has both fields")
        name = p.get("License", "").split("\n")[0]
        check(name in texts or "\n" in p.get("License", ""), f"licence {name!r} has its text")
    source = open(os.path.join(os.path.dirname(__file__), "..", "..", "data", "descriptions",
                               "LICENSE"), encoding="utf-8").read()
    bsd = texts.get("BSD-3-clause", "")
    check(plain(source) == plain(bsd.partition("\n")[2]),
          "Purple Pen's licence stands word for word")
    # The last paragraph whose pattern matches a file rules it.
    for path in shipped:
        rel = path.lstrip("/")
        rule = None
        for p in files:
            if any(fnmatch.fnmatch(rel, pat) for pat in p["Files"].split()):
                rule = p["License"].split("\n")[0]
        want = ("BSD-3-clause" if "/refdata/" in path or "/guide/pictures/" in path or
                "/guide/en/pictures/" in path else None)
        check(rule is not None, f"{rel} is covered by the copyright file")
        if want:
            check(rule == want, f"{rel} is under {want} (got {rule})")


def deb():
    root = tempfile.mkdtemp(prefix="bv-deb-")
    try:
        r = run("cpack", "-G", "DEB", "--config", os.path.join(build_dir, "CPackConfig.cmake"),
                "-B", root)
        check(r.returncode == 0, "cpack -G DEB succeeds")
        debs = [f for f in os.listdir(root) if f.endswith(".deb")]
        check(len(debs) == 1, f"one package is made ({debs})")
        if len(debs) != 1:
            return
        pkg = os.path.join(root, debs[0])
        listing = run("dpkg-deb", "--contents", pkg).stdout
        paths = {line.split()[-1].lstrip(".") for line in listing.splitlines() if line.split()}
        for f in TREE:
            check("/usr/" + f in paths, f"the package holds /usr/{f}")
        shipped = [p for p in paths if p.startswith("/usr/") and not p.endswith("/")]
        unpacked = os.path.join(root, "unpacked")
        run("dpkg-deb", "-x", pkg, unpacked)
        copyright_file = os.path.join(unpacked, "usr/share/doc/banvimaw32/copyright")
        check(os.path.isfile(copyright_file), "the package unpacks its copyright file")
        if os.path.isfile(copyright_file):
            check_copyright(open(copyright_file, encoding="utf-8").read(), shipped)
        depends = run("dpkg-deb", "-f", pkg, "Depends").stdout
        print("Depends:", depends.strip(), flush=True)
        for lib in ("libqt6widgets6", "libqt6printsupport6", "libqt6gui6", "libcurl4",
                    "libjpeg62-turbo"):
            check(re.search(rf"(^|[ ,]){re.escape(lib)}\b", depends), f"Depends names {lib}")
    finally:
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    cases = {"tree": tree, "deb": deb}
    if case not in cases:
        print(__doc__)
        sys.exit(2)
    cases[case]()
    sys.exit(dt.verdict())
