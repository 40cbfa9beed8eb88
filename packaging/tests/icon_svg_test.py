#!/usr/bin/env python3
"""The scalable icon is drawn by hand after the windows' control flag: its
shapes, filled in painting order at 256 pixels, agree with the 256-pixel PNG
the windows' drawing made, but for the thin edge lines and the antialiased
borders.

usage: icon_svg_test.py ICON.svg ICON-256.png
"""
import re
import struct
import sys
import xml.etree.ElementTree as ET
import zlib

SIZE = 256
# A pixel agrees when no channel is further off than this.
CHANNEL_SLACK = 48
# Pixels this near an outline (the drawn edges, antialiasing) are not compared.
EDGE_BAND = 1.5
# Of the others, this share may disagree; and at most this share is edge.
MOST_DIFFERENT = 0.002
MOST_EDGE = 0.10


def read_png(path):
    """The pixels of an 8-bit RGB or RGBA PNG as rows of (r, g, b, a)."""
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, idat, head = 8, b"", None
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            head = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + n
    w, h, depth, colour = head[:4]
    assert depth == 8 and colour in (2, 6), f"PNG depth {depth}, colour type {colour}"
    bpp = 4 if colour == 6 else 3
    raw, stride, rows, prev = zlib.decompress(idat), w * bpp, [], bytearray(w * bpp)
    for y in range(h):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b, c = prev[i], prev[i - bpp] if i >= bpp else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * bpp:x * bpp + bpp]) + ((255,) if bpp == 3 else ())
                     for x in range(w)])
        prev = line
    return w, h, rows


def inside(poly, x, y):
    hit = False
    for (x1, y1), (x2, y2) in zip(poly, poly[1:] + poly[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            hit = not hit
    return hit


def near_outline(segments, x, y):
    for (x1, y1), (x2, y2) in segments:
        dx, dy = x2 - x1, y2 - y1
        t = max(0.0, min(1.0, ((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy or 1)))
        if (x - x1 - t * dx) ** 2 + (y - y1 - t * dy) ** 2 < EDGE_BAND * EDGE_BAND:
            return True
    return False


def colour(text):
    return tuple(int(v) for v in re.findall(r"\d+", text)) + (255,)


def shapes(path):
    """(polygon, rgba) of every shape in painting order: a line as its
    square-capped band, a rectangle and a polygon as their outline."""
    out = []
    for el in ET.parse(path).getroot().iter():
        tag = el.tag.split("}")[-1]
        if tag == "line":
            x1, y1, x2, y2 = (float(el.get(k)) for k in ("x1", "y1", "x2", "y2"))
            half = float(el.get("stroke-width")) / 2  # a vertical line, capped square
            out.append(([(x1 - half, y1 - half), (x1 + half, y1 - half),
                         (x2 + half, y2 + half), (x2 - half, y2 + half)], colour(el.get("stroke"))))
        elif tag == "rect":
            x, y, w, h = (float(el.get(k)) for k in ("x", "y", "width", "height"))
            out.append(([(x, y), (x + w, y), (x + w, y + h), (x, y + h)], colour(el.get("fill"))))
        elif tag == "polygon":
            pts = [tuple(float(v) for v in p.split(",")) for p in el.get("points").split()]
            out.append((pts, colour(el.get("fill"))))
    return out


def main():
    svg, png = sys.argv[1:3]
    w, h, rows = read_png(png)
    if (w, h) != (SIZE, SIZE):
        print(f"FAIL: {png} is {w} x {h}")
        return 1
    drawn = shapes(svg)
    if len(drawn) < 7:
        print(f"FAIL: the SVG has {len(drawn)} shapes")
        return 1
    segments = [seg for poly, _ in drawn for seg in zip(poly, poly[1:] + poly[:1])]
    differ = edge = 0
    for y in range(SIZE):
        for x in range(SIZE):
            if near_outline(segments, x + 0.5, y + 0.5):
                edge += 1
                continue
            want = (0, 0, 0, 0)
            for poly, rgba in drawn:
                if inside(poly, x + 0.5, y + 0.5):
                    want = rgba
            got = rows[y][x]
            if want[3] == 0 and got[3] == 0:
                continue
            if any(abs(a - b) > CHANNEL_SLACK for a, b in zip(want, got)):
                differ += 1
    compared = SIZE * SIZE - edge
    share, edge_share = differ / compared, edge / (SIZE * SIZE)
    print(f"{differ} of {compared} pixels away from the outlines differ ({share:.2%}, at most "
          f"{MOST_DIFFERENT:.1%}); {edge_share:.1%} near an outline (at most {MOST_EDGE:.0%})")
    return 0 if share <= MOST_DIFFERENT and edge_share <= MOST_EDGE else 1


if __name__ == "__main__":
    sys.exit(main())
