#!/usr/bin/env python3
"""Draws the tray pictures of tarnexmin: one on/off pair per game look.

Each picture is a round badge with the game's two-letter mark. "On" is the
game's colour with a green lamp, "off" a dark grey badge with a colour ring and
a red lamp. Writes <name>.ico (16 and 32 pixels, 32-bit with alpha) next to
this script. Run it again after changing a mark or a colour.
"""
import os
import struct

# 3x5 glyphs for the letters the marks use.
FONT = {
    "A": ["010", "101", "111", "101", "101"], "B": ["110", "101", "110", "101", "110"],
    "D": ["110", "101", "101", "101", "110"], "F": ["111", "100", "110", "100", "100"],
    "G": ["011", "100", "101", "101", "011"], "H": ["101", "101", "111", "101", "101"],
    "K": ["101", "101", "110", "101", "101"], "L": ["100", "100", "100", "100", "111"],
    "M": ["101", "111", "111", "101", "101"], "O": ["010", "101", "101", "101", "010"],
    "P": ["110", "101", "110", "100", "100"], "R": ["110", "101", "110", "101", "101"],
    "S": ["011", "100", "010", "001", "110"], "T": ["111", "010", "010", "010", "010"],
    "V": ["101", "101", "101", "101", "010"], "Z": ["111", "001", "010", "100", "111"],
    "1": ["010", "110", "010", "010", "111"], "2": ["110", "001", "010", "100", "111"],
}

# Picture pair name, mark, colour (r, g, b); the order is the resource order.
GAMES = [
    ("Tarn", "TA", (200, 60, 40)), ("Orb", "OD", (40, 110, 200)),
    ("Lant", "LG", (220, 160, 30)), ("PellMP", "P2", (120, 60, 170)),
    ("PellSP", "P1", (160, 90, 200)), ("SaltSP", "S1", (30, 150, 150)),
    ("Siege", "SG", (110, 120, 50)), ("SaltMP", "S2", (20, 110, 110)),
    ("Front", "FZ", (90, 140, 60)), ("VexaSP", "V1", (200, 80, 130)),
    ("VexaMP", "V2", (170, 40, 100)), ("Must", "MR", (150, 100, 60)),
    ("Rokh", "RK", (100, 100, 110)), ("Gloam", "GL", (60, 60, 140)),
    ("Ridge", "RG", (50, 130, 90)),
]


def draw(mark, colour, on, size=32):
    """RGBA rows, top first."""
    px = [[(0, 0, 0, 0)] * size for _ in range(size)]
    c = (size - 1) / 2.0
    grey = (70, 70, 70)
    for y in range(size):
        for x in range(size):
            d = ((x - c) ** 2 + (y - c) ** 2) ** 0.5
            if d <= size / 2.0 - 0.5:
                ring = d >= size / 2.0 - 3.5
                if on:
                    rgb = tuple(min(255, v + 40) for v in colour) if ring else colour
                else:
                    rgb = colour if ring else grey
                px[y][x] = rgb + (255,)
    scale = 3
    width = len(mark) * 3 * scale + (len(mark) - 1) * scale
    left = (size - width) // 2
    top = (size - 5 * scale) // 2 + 1
    ink = (255, 255, 255, 255) if on else (170, 170, 170, 255)
    for i, ch in enumerate(mark):
        for gy, row in enumerate(FONT[ch]):
            for gx, bit in enumerate(row):
                if bit != "1":
                    continue
                for sy in range(scale):
                    for sx in range(scale):
                        x = left + i * 4 * scale + gx * scale + sx
                        y = top + gy * scale + sy
                        px[y][x] = ink
    lamp = (40, 220, 60, 255) if on else (210, 40, 40, 255)
    for y in range(2, 9):
        for x in range(size - 9, size - 2):
            if ((x - (size - 5.5)) ** 2 + (y - 5.5) ** 2) <= 10:
                px[y][x] = lamp
    return px


def shrink(px):
    """Halves the picture with a box filter (alpha-weighted)."""
    n = len(px) // 2
    out = []
    for y in range(n):
        row = []
        for x in range(n):
            quad = [px[2 * y + j][2 * x + i] for j in (0, 1) for i in (0, 1)]
            a = sum(p[3] for p in quad)
            if a == 0:
                row.append((0, 0, 0, 0))
                continue
            rgb = tuple(sum(p[k] * p[3] for p in quad) // a for k in range(3))
            row.append(rgb + (a // 4,))
        out.append(row)
    return out


def icon_image(px):
    size = len(px)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    xor = b"".join(bytes((b, g, r, a)) for row in reversed(px) for (r, g, b, a) in row)
    mask_row = ((size + 31) // 32) * 4
    return header + xor + bytes(mask_row * size)


def write_ico(path, images):
    data = [icon_image(px) for px in images]
    out = struct.pack("<HHH", 0, 1, len(data))
    offset = 6 + 16 * len(data)
    for px, blob in zip(images, data):
        n = len(px)
        out += struct.pack("<BBBBHHII", n % 256, n % 256, 0, 0, 1, 32, len(blob), offset)
        offset += len(blob)
    with open(path, "wb") as f:
        f.write(out + b"".join(data))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for name, mark, colour in GAMES:
        for on in (True, False):
            big = draw(mark, colour, on)
            # The on picture of the Muster Roll pair is spelt "PicMustOn".
            prefix = "Pic" if (name == "Must" and on) else "pic"
            write_ico(os.path.join(here, f"{prefix}{name}{'On' if on else 'Off'}.ico"),
                      [shrink(big), big])


if __name__ == "__main__":
    main()
