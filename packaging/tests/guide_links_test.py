#!/usr/bin/env python3
"""The installed user guide holds together: every page and picture it names
is there.

usage: guide_links_test.py BUILD_DIR installed
         cmake --install into a fresh prefix, then walks
         share/banvimaw32/guide of that prefix
       guide_links_test.py GUIDE_DIR folder
         walks a guide folder as it is (the source or the build tree's copy)
       guide_links_test.py - faults
         makes small broken guides and checks that the walk names each fault

The walk: every local href and src resolves to a file inside the guide, every
#fragment to an id of its page, no page links out except by mailto, no page
loads a script or anything from outside, every page is reachable from
index.html, and every file of the guide is used by some page. A failure names
the page and the link.
"""
import html.parser
import os
import shutil
import subprocess
import sys
import tempfile
import urllib.parse

ENTRY = "index.html"
# The two pages the help menu and the manual link open by name.
OPENED_BY_NAME = ["index.html", "borja-sahar.html"]
# Attributes that name another file or address.
LINK_ATTRS = {"href", "src"}


class Page(html.parser.HTMLParser):
    """The ids, links and scripts of one page."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.ids = set()
        self.links = []  # (tag, attribute, value, line)
        self.scripts = 0

    def handle_starttag(self, tag, attrs):
        for name, value in attrs:
            if name in ("id", "name") and value and (name == "id" or tag == "a"):
                self.ids.add(value)
            if name in LINK_ATTRS and value is not None:
                self.links.append((tag, name, value, self.getpos()[0]))
            if name.startswith("on"):
                self.scripts += 1
        if tag in ("script", "iframe", "object", "embed"):
            self.scripts += 1

    handle_startendtag = handle_starttag


def read_page(path):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    page = Page()
    page.feed(text)
    page.close()
    return page, text


def walk(guide):
    """The faults of the guide in folder guide, each a line naming page and link."""
    faults = []
    guide = os.path.realpath(guide)
    if not os.path.isdir(guide):
        return [f"{guide}: there is no guide folder"]
    files = set()
    for d, _, names in os.walk(guide):
        for n in names:
            files.add(os.path.relpath(os.path.join(d, n), guide).replace(os.sep, "/"))
    for name in OPENED_BY_NAME:
        if name not in files:
            faults.append(f"{name}: the page is missing")
    pages = {}
    for name in sorted(f for f in files if f.endswith(".html")):
        try:
            pages[name] = read_page(os.path.join(guide, name))
        except (UnicodeDecodeError, OSError) as e:
            faults.append(f"{name}: cannot be read as UTF-8 ({e})")
    used = set()
    edges = {name: set() for name in pages}
    for name, (page, text) in pages.items():
        if 'charset="utf-8"' not in text.lower() and "charset=utf-8" not in text.lower():
            faults.append(f"{name}: does not declare its encoding as UTF-8")
        if page.scripts:
            faults.append(f"{name}: has a script, a frame or an event handler")
        for tag, attr, value, line in page.links:
            where = f"{name}:{line}: <{tag} {attr}=\"{value}\">"
            fault = check_link(guide, name, value, pages, files)
            if fault:
                faults.append(f"{where}: {fault}")
                continue
            target = local_target(name, value)
            if target:
                used.add(target)
                if target in pages and tag == "a":
                    edges[name].add(target)
        if "url(" in text:
            faults.append(f"{name}: loads something through url()")
    for css in sorted(f for f in files if f.endswith(".css")):
        text = open(os.path.join(guide, css), encoding="utf-8").read()
        if "url(" in text or "@import" in text:
            faults.append(f"{css}: the style sheet loads other files")
    reached, todo = set(), [ENTRY] if ENTRY in pages else []
    while todo:
        p = todo.pop()
        if p in reached:
            continue
        reached.add(p)
        todo.extend(edges.get(p, ()))
    for name in sorted(set(pages) - reached):
        faults.append(f"{name}: no chain of links from {ENTRY} reaches the page")
    for f in sorted(files - used - set(pages)):
        faults.append(f"{f}: no page uses the file")
    return faults


def local_target(page, value):
    """The guide file a local link names, relative to the guide; None for a
    link to a place on the same page or an address outside."""
    parts = urllib.parse.urlsplit(value)
    if parts.scheme or parts.netloc or not parts.path:
        return None
    path = urllib.parse.unquote(parts.path)
    return os.path.normpath(os.path.join(os.path.dirname(page), path)).replace(os.sep, "/")


def check_link(guide, page, value, pages, files):
    """None when the link holds, else what is wrong with it."""
    parts = urllib.parse.urlsplit(value)
    if parts.scheme == "mailto":
        return None if parts.path else "a mail link without an address"
    if parts.scheme or parts.netloc:
        return "links out of the guide (only mailto: may)"
    if value.strip() != value or not value:
        return "an empty link or one with blanks around it"
    target = page
    if parts.path:
        path = urllib.parse.unquote(parts.path)
        if path.startswith("/"):
            return "an absolute path; the guide must work from any folder"
        target = os.path.normpath(os.path.join(os.path.dirname(page), path)).replace(os.sep, "/")
        if target.startswith("../") or target == "..":
            return "points out of the guide folder"
        if target not in files:
            return f"{target} does not exist"
        if os.path.realpath(os.path.join(guide, target)) != os.path.join(guide, *target.split("/")):
            return f"{target} is a link out of the guide folder"
    if parts.fragment:
        if target not in pages:
            return f"#{parts.fragment} on {target}, which is no page"
        fragment = urllib.parse.unquote(parts.fragment)
        if fragment not in pages[target][0].ids:
            return f"{target} has no id \"{fragment}\""
    return None


def installed(build):
    root = tempfile.mkdtemp(prefix="bv-guide-")
    try:
        prefix = os.path.join(root, "usr")
        r = subprocess.run(["cmake", "--install", build, "--prefix", prefix],
                           capture_output=True, text=True)
        if r.returncode != 0:
            return [f"cmake --install failed ({r.returncode}): {r.stdout}{r.stderr}"]
        return walk(os.path.join(prefix, "share", "banvimaw32", "guide"))
    finally:
        shutil.rmtree(root, ignore_errors=True)


HEAD = '<!DOCTYPE html><html lang="sv"><head><meta charset="utf-8"><title>t</title></head><body>'

# Small guides, each with one fault, and a word that the fault's line must hold.
FAULTS = [
    ("missing page", {"index.html": '<a href="borja-sahar.html">b</a><a href="saknas.html">x</a>',
                      "borja-sahar.html": '<a href="index.html">i</a>'},
     "index.html:1: <a href=\"saknas.html\">: saknas.html does not exist"),
    ("missing picture", {"index.html": '<a href="borja-sahar.html">b</a><img src="p/x.png" alt="">',
                         "borja-sahar.html": '<a href="index.html">i</a>'},
     "p/x.png does not exist"),
    ("missing id", {"index.html": '<a href="borja-sahar.html#fel">b</a>',
                    "borja-sahar.html": '<h1 id="ratt">r</h1>'},
     "borja-sahar.html has no id \"fel\""),
    ("missing id on the same page", {"index.html": '<a href="#inget">x</a><a href="borja-sahar.html">b</a>',
                                     "borja-sahar.html": "b"},
     "index.html has no id \"inget\""),
    ("web link", {"index.html": '<a href="https://example.org/">w</a><a href="borja-sahar.html">b</a>',
                  "borja-sahar.html": "b"},
     "links out of the guide"),
    ("outside stylesheet", {"index.html": '<link rel="stylesheet" href="http://x/y.css">'
                                          '<a href="borja-sahar.html">b</a>',
                            "borja-sahar.html": "b"},
     "links out of the guide"),
    ("unreachable page", {"index.html": '<a href="borja-sahar.html">b</a>',
                          "borja-sahar.html": "b", "ensam.html": '<a href="index.html">i</a>'},
     "ensam.html: no chain of links"),
    ("script", {"index.html": '<script>x()</script><a href="borja-sahar.html">b</a>',
                "borja-sahar.html": "b"},
     "index.html: has a script"),
    ("getting-started page missing", {"index.html": "i"}, "borja-sahar.html: the page is missing"),
    ("out of the folder", {"index.html": '<a href="../index.html">u</a><a href="borja-sahar.html">b</a>',
                           "borja-sahar.html": "b"},
     "points out of the guide folder"),
    ("unused file", {"index.html": '<a href="borja-sahar.html">b</a>', "borja-sahar.html": "b",
                     "pictures/over.png": ""},
     "pictures/over.png: no page uses the file"),
]


def faults_are_found():
    ok = True
    with tempfile.TemporaryDirectory(prefix="bv-guide-faults-") as root:
        good = os.path.join(root, "good")
        write_guide(good, {"index.html": '<a href="borja-sahar.html#a">b</a><a href="mailto:x@y">m</a>',
                           "borja-sahar.html": '<h1 id="a">a</h1><img src="p/x.png" alt="">'
                                               '<a href="index.html">i</a>',
                           "p/x.png": ""})
        found = walk(good)
        print(f"a sound guide: {found or 'no faults'}")
        if found:
            ok = False
        for i, (what, files, want) in enumerate(FAULTS):
            folder = os.path.join(root, str(i))
            write_guide(folder, files)
            found = walk(folder)
            hit = any(want in f for f in found)
            print(f"{what}: {'found' if hit else 'MISSED'} ({found})")
            ok = ok and hit
    return [] if ok else ["a fault in a small guide was not found"]


def write_guide(folder, files):
    for name, body in files.items():
        path = os.path.join(folder, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(HEAD + body + "</body></html>\n" if name.endswith(".html") else body)


def main():
    if len(sys.argv) != 3 or sys.argv[2] not in ("installed", "folder", "faults"):
        print(__doc__)
        return 2
    where, case = sys.argv[1:3]
    faults = {"installed": lambda: installed(where), "folder": lambda: walk(where),
              "faults": faults_are_found}[case]()
    for f in faults:
        print("FAIL:", f)
    print(f"{len(faults)} fault(s)" if faults else "the guide holds together")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
