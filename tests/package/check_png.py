"""Reads a score-sheet page's PNG back: an A4 image at the dpi given, 8-bit grey, with a sheet
drawn on it (dark lines and texts on white), not a blank page.

Usage: check_png.py IMAGE.png DPI"""
import struct
import sys
import zlib


def chunks(data):
    at = 8
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        yield kind, data[at + 8:at + 8 + length]
        at += 12 + length


def unfiltered_rows(raw, width, height):
    """The rows of an 8-bit grey image, its scanline filters undone."""
    rows, previous, at = [], bytearray(width), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + width])
        at += 1 + width
        for x in range(width):
            left = line[x - 1] if x else 0
            up = previous[x]
            corner = previous[x - 1] if x else 0
            if kind == 1: line[x] = (line[x] + left) & 255
            elif kind == 2: line[x] = (line[x] + up) & 255
            elif kind == 3: line[x] = (line[x] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[x] = (line[x] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(line)
        previous = line
    return rows


def main(path, dpi):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path}: not a PNG")
    found = list(chunks(data))
    width, height, depth, colour = struct.unpack(">IIBB", found[0][1][:10])
    expected = (round(210 / 25.4 * dpi), round(297 / 25.4 * dpi))
    if (width, height) != expected or (depth, colour) != (8, 0):
        sys.exit(f"{path}: {width}x{height}, depth {depth}, colour type {colour}; "
                 f"expected {expected[0]}x{expected[1]} 8-bit grey")
    raw = zlib.decompress(b"".join(body for kind, body in found if kind == b"IDAT"))
    rows = unfiltered_rows(raw, width, height)
    dark = sum(1 for row in rows for value in row if value < 128)
    white = sum(row.count(255) for row in rows)
    share = dark / (width * height)
    print(f"{path}: {width}x{height}, {share:.1%} dark, {white / (width * height):.1%} white")
    # A detail page is mostly white paper with its frames, over boxes and names in black.
    if not 0.01 < share < 0.5 or white < width * height // 2:
        sys.exit(f"{path}: not a drawn score-sheet page")


if __name__ == "__main__":
    main(sys.argv[1], int(sys.argv[2]))
