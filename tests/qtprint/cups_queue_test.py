#!/usr/bin/env python3
"""A real CUPS queue end to end: a private scheduler (its own configuration,
spool, state and socket under a temporary folder; not the system's) with a
cups-pdf queue as its default printer; a list printed through the print
engine and the toolkit's device to that queue by its name; the job waited
for until it is completed; the PDF it became found in the queue's output
folder, read back and its margins measured.

usage: cups_queue_test.py PRINTTOQUEUE

Where the scheduler cannot be started the test says why and fails.
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

QUEUE = "banvima-pdf"
OTHER = "banvima-default"
FOOTER = "# banvimaw32 "  # of a new report setting: the program's name, its version
LINES = 200          # three pages of the default report setting on A4
SETTING_MARGIN_MM = 12.7  # left and top of report setting 1: half an inch
RENDER_DPI = 254     # ten pixels a millimetre
WAIT_S = 120         # longest wait for the scheduler and for the job

CUPSD = "/usr/sbin/cupsd"
BACKEND = "/usr/lib/cups/backend/cups-pdf"
PPD = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"
CUPS_PDF_CONF_DIR = "/etc/cups"  # the backend reads its configuration only from here


def fail(why, log=None):
    print("cups_queue_test: FAIL: " + why, file=sys.stderr)
    if log and os.path.exists(log):
        with open(log, errors="replace") as f:
            tail = f.read().splitlines()[-40:]
        print("--- scheduler log, last lines:\n" + "\n".join(tail), file=sys.stderr)
    sys.exit(1)


def wait_for(what, condition, log=None):
    """Polls condition until it holds; fails naming what after WAIT_S."""
    deadline = time.monotonic() + WAIT_S
    while time.monotonic() < deadline:
        got = condition()
        if got:
            return got
        time.sleep(0.2)
    fail("timed out waiting for " + what, log)


def prerequisites():
    missing = [p for p in (CUPSD, BACKEND, PPD) if not os.path.exists(p)]
    missing += [t for t in ("lpadmin", "lpstat", "pdfinfo", "pdftotext", "pdftoppm")
                if not shutil.which(t)]
    if missing:
        fail("missing " + ", ".join(missing) + " (scripts/setup.sh installs cups, "
             "printer-driver-cups-pdf and poppler-utils)")
    if os.geteuid() != 0:
        fail("needs root: cupsd runs the cups-pdf backend as root only when it is root "
             "itself, and the backend reads its configuration from " + CUPS_PDF_CONF_DIR)


def write(path, text, mode=0o644):
    with open(path, "w") as f:
        f.write(text)
    os.chmod(path, mode)


def scheduler_files(top):
    """The private configuration; returns (cupsd.conf, cups-files.conf, socket, log)."""
    for d in ("etc", "etc/ppd", "spool", "spool/tmp", "cache", "state", "log", "out",
              "cups-pdf-spool"):
        os.makedirs(os.path.join(top, d), exist_ok=True)
    # Filters run as lp and read the spool: every folder on the way is open to them.
    for d, _, _ in os.walk(top):
        os.chmod(d, 0o755)
    os.chmod(os.path.join(top, "spool/tmp"), 0o1777)
    sock = os.path.join(top, "cups.sock")
    log = os.path.join(top, "log/error_log")
    conf = os.path.join(top, "etc/cupsd.conf")
    files = os.path.join(top, "etc/cups-files.conf")
    write(conf, f"""LogLevel debug
Listen {sock}
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
""")
    write(files, f"""ServerRoot {top}/etc
RequestRoot {top}/spool
TempDir {top}/spool/tmp
CacheDir {top}/cache
StateDir {top}/state
ErrorLog {log}
AccessLog {top}/log/access_log
PageLog {top}/log/page_log
User lp
Group lp
SystemGroup root
""")
    return conf, files, sock, log


def lp(env, *args, check=True):
    r = subprocess.run(list(args), env=env, capture_output=True, text=True, timeout=60)
    if check and r.returncode != 0:
        fail(" ".join(args) + ": " + (r.stderr or r.stdout).strip())
    return r.stdout


def job_states(env, queue):
    """(jobs not completed, jobs completed) of queue."""
    pending = lp(env, "lpstat", "-o", queue, check=False).split("\n")
    done = lp(env, "lpstat", "-W", "completed", "-o", queue, check=False).split("\n")
    return [l for l in pending if l.strip()], [l for l in done if l.strip()]


def ink_bounds_mm(pdf, page):
    """First inked column and row of page, in millimetres from the sheet's corner."""
    with tempfile.TemporaryDirectory() as d:
        prefix = os.path.join(d, "p")
        subprocess.run(["pdftoppm", "-gray", "-r", str(RENDER_DPI), "-f", str(page), "-l",
                        str(page), "-singlefile", pdf, prefix], check=True, timeout=120,
                       stderr=subprocess.DEVNULL)
        with open(prefix + ".pgm", "rb") as f:
            data = f.read()
    # P5 header: magic, width height, maxval, then the bytes.
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    pos += 1
    w, h = int(fields[1]), int(fields[2])
    pixels = data[pos:pos + w * h]
    left = top = None
    for y in range(h):
        row = pixels[y * w:(y + 1) * w]
        xs = [x for x, v in enumerate(row) if v < 128]
        if xs:
            top = y if top is None else top
            left = xs[0] if left is None else min(left, xs[0])
    if left is None:
        fail("page %d of the printed PDF is blank" % page)
    per_mm = RENDER_DPI / 25.4
    return left / per_mm, top / per_mm


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    program = os.path.abspath(sys.argv[1])
    prerequisites()
    top = tempfile.mkdtemp(prefix="banvima-cups-")
    tag = os.path.basename(top)
    cups_pdf_conf = os.path.join(CUPS_PDF_CONF_DIR, "cups-pdf-%s.conf" % tag)
    cupsd = None
    try:
        conf, files, sock, log = scheduler_files(top)
        out = os.path.join(top, "out")
        # The queue's own cups-pdf configuration, named by its device address,
        # so the system's queues and their output folder stay untouched.
        write(cups_pdf_conf, f"""Out {out}
AnonDirName {out}
Spool {top}/cups-pdf-spool
Log {top}/log
LogType 7
Grp root
Label 1
""")
        env = dict(os.environ, CUPS_SERVER=sock, QT_QPA_PLATFORM="offscreen")
        env.pop("PRINTER", None)
        env.pop("LPDEST", None)
        try:
            cupsd = subprocess.Popen([CUPSD, "-f", "-c", conf, "-s", files],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                     text=True)
        except OSError as e:
            fail("cupsd could not be started: %s" % e)

        def running():
            if cupsd.poll() is not None:
                fail("cupsd ended at start with status %d: %s"
                     % (cupsd.returncode, cupsd.stderr.read().strip()), log)
            if not os.path.exists(sock):
                return False
            r = subprocess.run(["lpstat", "-r"], env=env, capture_output=True, text=True)
            return r.returncode == 0 and "is running" in r.stdout
        wait_for("the private scheduler to answer on " + sock, running, log)

        # The PDF goes to PostScript through pdftocairo: through Ghostscript
        # or poppler's pdftops the fonts lose the text behind their glyphs
        # and the printed file could not be read back.
        lp(env, "lpadmin", "-p", QUEUE, "-E", "-v", "cups-pdf:/" + tag, "-P", PPD,
           "-o", "pdftops-renderer-default=pdftocairo")
        # The default printer is another queue, never printed to: the job
        # must reach QUEUE by the name in its setting.
        lp(env, "lpadmin", "-p", OTHER, "-E", "-v", "cups-pdf:/" + tag + "-other", "-P", PPD)
        lp(env, "lpadmin", "-d", OTHER)
        lp(env, "cupsenable", QUEUE)
        lp(env, "cupsaccept", QUEUE)

        r = subprocess.run([program, QUEUE, str(LINES)], env=env, capture_output=True,
                           text=True, timeout=300)
        sys.stdout.write(r.stdout)
        if r.returncode != 0:
            fail("printing to %s failed (%d): %s" % (QUEUE, r.returncode, r.stderr.strip()),
                 log)
        origin = [l.split()[1:] for l in r.stdout.splitlines() if l.startswith("origin-mm ")]
        if not origin:
            fail("printtoqueue did not name the printable area's origin")
        origin_left, origin_top = map(float, origin[0])

        def completed():
            pending, done = job_states(env, QUEUE)
            if pending:
                return False
            if not done:
                fail("no job reached %s" % QUEUE, log)
            return done
        done = wait_for("the job on %s to complete" % QUEUE, completed, log)
        print("completed: " + "; ".join(done))
        if any(job_states(env, OTHER)):
            fail("a job went to the default printer %s" % OTHER, log)

        def printed():
            pdfs = [os.path.join(d, f) for d, _, fs in os.walk(out) for f in fs
                    if f.endswith(".pdf")]
            return pdfs
        # The backend writes the file before the job is completed; none
        # after completion is a failure of the queue.
        pdfs = printed()
        if len(pdfs) != 1:
            fail("%d PDF files in the queue's output folder %s: %s" % (len(pdfs), out, pdfs),
                 log)
        pdf = pdfs[0]
        print("printed: " + pdf)

        info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True, check=True)
        pages = [int(l.split()[1]) for l in info.stdout.splitlines() if l.startswith("Pages:")]
        text = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True,
                              text=True, check=True).stdout.split("\f")
        text = [t for t in text if t.strip()]
        problems = []
        if not pages or pages[0] < 3 or pages[0] != len(text):
            problems.append("pages: %s, text of %d pages" % (pages, len(text)))
        else:
            first, second = text[0], text[1]
            if "Kontrollpunkter" not in first or "kontroll 1\n" not in first + "\n":
                problems.append("page 1 lacks the heading or the first line")
            # pdftotext -layout may close up runs of blanks.
            if not re.search(r'forts\.\. "Kontrollpunkter" sida: +2', second):
                problems.append("page 2 lacks the continuation header")
            if '"Kontrollpunkter" forts...' not in first:
                problems.append("page 1 lacks the continuation footer")
            if any(" ".join(FOOTER.split()) not in " ".join(t.split()) for t in text):
                problems.append("a page lacks the footer text")
            if "kontroll %d" % LINES not in text[-1]:
                problems.append("the last page lacks the last line")
        left, top_mm = ink_bounds_mm(pdf, 1)
        want_left = origin_left + SETTING_MARGIN_MM
        want_top = origin_top + SETTING_MARGIN_MM
        print("ink of page 1 from %.2f mm left, %.2f mm top (want %.2f, %.2f)"
              % (left, top_mm, want_left, want_top))
        # The left edge is the rule's; the top the heading's glyphs, which
        # stand somewhat below the top of their character cells.
        if abs(left - want_left) > 0.3:
            problems.append("left margin %.2f mm, not %.2f" % (left, want_left))
        if not (want_top - 0.3 <= top_mm <= want_top + 3):
            problems.append("top margin %.2f mm, not %.2f (+ the glyphs' leading)"
                            % (top_mm, want_top))
        if problems:
            fail("; ".join(problems), log)
        print("cups_queue_test: %d pages printed through %s" % (pages[0], QUEUE))
        return 0
    finally:
        if cupsd and cupsd.poll() is None:
            cupsd.send_signal(signal.SIGTERM)
            try:
                cupsd.wait(30)
            except subprocess.TimeoutExpired:
                cupsd.kill()
                cupsd.wait()
        if os.path.exists(cups_pdf_conf):
            os.remove(cups_pdf_conf)
        if os.environ.get("BV_KEEP_CUPS_FOLDER"):
            print("kept " + top)
        else:
            shutil.rmtree(top, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
