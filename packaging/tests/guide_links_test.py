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
       guide_links_test.py GUIDE_DIR menus CATALOGUE.ts
         checks that every menu path the English pages name, part by part,
         is the windows' own: an English text of the catalogue, or, marked
         lang="sv", one of its Swedish sources

The walk: every local href and src resolves to a file inside the guide, every
#fragment to an id of its page, no page links out except by mailto, no page
loads a script or anything from outside, every page is reachable from
index.html, and every file of the guide is used by some page. The English
guide in the folder en stands page for page beside the Swedish one: each page
has its counterpart in the other language with the same ids and the same
pictures, each links to its counterpart, each is marked with its language,
and an English page leads to Swedish pages only by links marked lang="sv". A
failure names the page and the link.
"""
import html.parser
import os
import shutil
import subprocess
import sys
import tempfile
import urllib.parse

ENTRY = "index.html"
# The folder of the English guide.
ENGLISH = "en/"
# The two pages the help menu and the manual link open by name, in both
# languages.
OPENED_BY_NAME = ["index.html", "borja-sahar.html", ENGLISH + "index.html",
                  ENGLISH + "borja-sahar.html"]
# Attributes that name another file or address.
LINK_ATTRS = {"href", "src"}


class Page(html.parser.HTMLParser):
    """The ids, links and scripts of one page."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.ids = set()
        self.links = []  # (tag, attribute, value, line)
        self.anchors = []  # (href, line, lang) of the <a> links
        self.pictures = []  # src of the <img>s
        self.lang = None  # of <html>
        self.scripts = 0

    def handle_starttag(self, tag, attrs):
        named = dict(attrs)
        if tag == "html":
            self.lang = named.get("lang")
        if tag == "a" and named.get("href") is not None:
            self.anchors.append((named["href"], self.getpos()[0], named.get("lang")))
        if tag == "img" and named.get("src") is not None:
            self.pictures.append(named["src"])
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
    return faults + pair_faults({name: page for name, (page, _) in pages.items()})


def pair_faults(pages):
    """What keeps the Swedish pages (the guide's own folder) and the English
    ones (the folder en) from standing page for page."""
    faults = []
    swedish = {n for n in pages if "/" not in n}
    english = {n[len(ENGLISH):] for n in pages if n.startswith(ENGLISH) and
               "/" not in n[len(ENGLISH):]}
    for name in sorted(swedish - english):
        faults.append(f"{name}: there is no English page {ENGLISH}{name}")
    for name in sorted(english - swedish):
        faults.append(f"{ENGLISH}{name}: there is no Swedish page {name}")
    for name in sorted(swedish | english):
        en = ENGLISH + name
        for page, lang in ((name, "sv"), (en, "en")):
            if page in pages and pages[page].lang != lang:
                faults.append(f"{page}: its <html> is not marked lang=\"{lang}\"")
        if name not in swedish or name not in english:
            continue
        sv_page, en_page = pages[name], pages[en]
        for i in sorted(sv_page.ids - en_page.ids):
            faults.append(f"{en}: has no id \"{i}\" as {name} has")
        for i in sorted(en_page.ids - sv_page.ids):
            faults.append(f"{name}: has no id \"{i}\" as {en} has")
        pictures = lambda p: sorted(os.path.basename(urllib.parse.urlsplit(v).path)
                                    for v in p.pictures)
        if pictures(sv_page) != pictures(en_page):
            faults.append(f"{en}: shows the pictures {pictures(en_page)}, {name} shows "
                          f"{pictures(sv_page)}")
        targets = lambda page, p: {local_target(page, v) for v, _, _ in p.anchors}
        if en not in targets(name, sv_page):
            faults.append(f"{name}: does not link to its English page {en}")
        if name not in targets(en, en_page):
            faults.append(f"{en}: does not link to its Swedish page {name}")
        for value, line, lang in en_page.anchors:
            target = local_target(en, value)
            if target in pages and not target.startswith(ENGLISH) and lang != "sv":
                faults.append(f"{en}:{line}: <a href=\"{value}\">: leads to the Swedish page "
                              f"{target} without lang=\"sv\"")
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


HEAD = '<!DOCTYPE html><html lang="{}"><head><meta charset="utf-8"><title>t</title></head><body>'

# A sound guide in both languages.
SOUND = {"index.html": '<a href="borja-sahar.html#a">b</a><a href="mailto:x@y">m</a>'
                       '<a href="en/index.html" lang="en">e</a>',
         "borja-sahar.html": '<h1 id="a">a</h1><img src="p/x.png" alt="">'
                             '<a href="index.html">i</a><a href="en/borja-sahar.html">e</a>',
         "en/index.html": '<a href="borja-sahar.html#a">b</a><a href="../index.html" lang="sv">s</a>',
         "en/borja-sahar.html": '<h1 id="a">a</h1><img src="../p/x.png" alt="">'
                                '<a href="index.html">i</a><a href="../borja-sahar.html" lang="sv">s</a>',
         "p/x.png": ""}


def sound_but(changes):
    """The sound guide with the files of changes replaced, or left out where
    the change is None."""
    files = dict(SOUND)
    for name, body in changes.items():
        if body is None:
            files.pop(name, None)
        else:
            files[name] = body
    return files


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
    ("English page missing", sound_but({"en/borja-sahar.html": None}),
     "borja-sahar.html: there is no English page en/borja-sahar.html"),
    ("Swedish page missing",
     sound_but({"en/index.html": '<a href="borja-sahar.html#a">b</a><a href="../index.html" '
                                 'lang="sv">s</a><a href="extra.html">x</a>',
                "en/extra.html": '<a href="index.html">i</a>'}),
     "en/extra.html: there is no Swedish page extra.html"),
    ("id missing in English",
     sound_but({"en/borja-sahar.html": '<h1 id="b">a</h1><img src="../p/x.png" alt="">'
                                       '<a href="../borja-sahar.html" lang="sv">s</a>'}),
     "en/borja-sahar.html: has no id \"a\" as borja-sahar.html has"),
    ("other pictures in English",
     sound_but({"en/borja-sahar.html": '<h1 id="a">a</h1>'
                                       '<a href="../borja-sahar.html" lang="sv">s</a>'}),
     "en/borja-sahar.html: shows the pictures []"),
    ("no link to the Swedish page",
     sound_but({"en/index.html": '<a href="borja-sahar.html#a">b</a>'}),
     "en/index.html: does not link to its Swedish page index.html"),
    ("an unmarked way into Swedish",
     sound_but({"en/index.html": '<a href="borja-sahar.html#a">b</a><a href="../index.html" '
                                 'lang="sv">s</a><a href="../borja-sahar.html">x</a>'}),
     "leads to the Swedish page borja-sahar.html without lang"),
    ("English page marked Swedish",
     sound_but({"en/index.html": HEAD.format("sv") + '<a href="borja-sahar.html#a">b</a>'
                                 '<a href="../index.html" lang="sv">s</a></body></html>'}),
     "en/index.html: its <html> is not marked lang=\"en\""),
]


def faults_are_found():
    ok = True
    with tempfile.TemporaryDirectory(prefix="bv-guide-faults-") as root:
        good = os.path.join(root, "good")
        write_guide(good, SOUND)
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
            if name.endswith(".html") and not body.startswith("<!DOCTYPE"):
                lang = "en" if name.startswith(ENGLISH) else "sv"
                body = HEAD.format(lang) + body + "</body></html>\n"
            f.write(body)


class MenuPaths(html.parser.HTMLParser):
    """The texts of the <span class="meny"> of a page, with their lang."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.paths = []  # [text, lang, line]
        self.open = None

    def handle_starttag(self, tag, attrs):
        named = dict(attrs)
        if tag == "span" and named.get("class") == "meny":
            self.open = ["", named.get("lang"), self.getpos()[0]]

    def handle_data(self, data):
        if self.open is not None:
            self.open[0] += data

    def handle_endtag(self, tag):
        if tag == "span" and self.open is not None:
            self.paths.append(self.open)
            self.open = None


def caption(text):
    """A caption as the user reads it: the underline marks left out."""
    return text.replace("&&", "\x01").replace("&", "").replace("\x01", "&").strip()


def catalogue_captions(ts):
    """(English texts, Swedish sources) of a Qt Linguist catalogue, as shown."""
    import xml.etree.ElementTree as ET
    english, swedish = set(), set()
    for message in ET.parse(ts).getroot().iter("message"):
        swedish.add(caption(message.findtext("source") or ""))
        english.add(caption(message.findtext("translation") or ""))
    return english, swedish


def menu_faults(guide, ts):
    """Each part of a menu path an English page names that the windows do
    not show in that language."""
    english, swedish = catalogue_captions(ts)
    faults, seen = [], 0
    folder = os.path.join(guide, ENGLISH)
    for name in sorted(n for n in os.listdir(folder) if n.endswith(".html")):
        parser = MenuPaths()
        parser.feed(open(os.path.join(folder, name), encoding="utf-8").read())
        for text, lang, line in parser.paths:
            shown = swedish if lang == "sv" else english
            for part in (" ".join(p.split()) for p in text.split("→")):
                seen += 1
                if part not in shown:
                    faults.append(f"{ENGLISH}{name}:{line}: \"{part}\" is no "
                                  f"{'Swedish' if lang == 'sv' else 'English'} caption of "
                                  "the windows")
    if seen == 0:
        faults.append(f"{folder}: no menu path was found")
    return faults


def main():
    cases = {"installed": 3, "folder": 3, "faults": 3, "menus": 4}
    if len(sys.argv) < 3 or cases.get(sys.argv[2]) != len(sys.argv):
        print(__doc__)
        return 2
    where, case = sys.argv[1:3]
    faults = {"installed": lambda: installed(where), "folder": lambda: walk(where),
              "faults": faults_are_found,
              "menus": lambda: menu_faults(where, sys.argv[3])}[case]()
    for f in faults:
        print("FAIL:", f)
    print(f"{len(faults)} fault(s)" if faults else "the guide holds together")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
