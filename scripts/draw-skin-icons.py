#!/usr/bin/env python3
"""Draws the market's skin icons from the vehicle looks.

For every look in assets/Resources/Vehicles/Skins/<Name>.look.json it writes
assets/Resources/Market/Icons/<Name>.png (the car seen from the side in the look's
colours) and <Name>Hidden.png (the same outline as a dark silhouette, shown until the
skin is owned), and the market's tab pictures. Run it again after changing a look's car colours.
"""
import json
import pathlib
import struct
import zlib

ROOT = pathlib.Path(__file__).resolve().parent.parent / "assets" / "Resources"
W, H, SS = 128, 96, 4  # picture size and supersampling


def rgba(hex_colour, alpha=255):
    h = hex_colour.lstrip("#")
    return (int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16), alpha)


def rounded_box(x0, y0, x1, y1, r):
    def inside(x, y):
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return x0 <= x <= x1 and y0 <= y <= y1 and (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return inside


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def car_layers(parts):
    colour = lambda path, default: parts.get(path, {}).get("color", default)
    body, trim, roof = colour("Car/Body", "#E53935"), colour("Car/Bonnet", "#C62828"), colour("Car/Roof", "#E53935")
    return [
        (rounded_box(10, 40, 118, 68, 9), body),
        (rounded_box(74, 36, 114, 46, 5), trim),
        (rounded_box(34, 20, 84, 44, 8), "#263238"),
        (rounded_box(32, 16, 86, 24, 4), roof),
        (rounded_box(40, 25, 78, 40, 4), "#4FC3F7"),
        (rounded_box(108, 46, 118, 54, 2), "#FFF59D"),
        (circle(36, 70, 14), "#212121"),
        (circle(92, 70, 14), "#212121"),
        (circle(36, 70, 6), "#B0BEC5"),
        (circle(92, 70, 6), "#B0BEC5"),
    ]


def paint(layers, silhouette):
    rows = []
    for py in range(H):
        row = bytearray([0])
        for px in range(W):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SS):
                for sx in range(SS):
                    x, y = px + (sx + 0.5) / SS, py + (sy + 0.5) / SS
                    hit = None
                    for inside, col in layers:
                        if inside(x, y):
                            hit = col
                    if hit is not None:
                        r, g, b, a = rgba("#46507A") if silhouette else rgba(hit)
                        acc[0] += r; acc[1] += g; acc[2] += b; acc[3] += a
            n = SS * SS
            alpha = acc[3] / n
            if alpha > 0:
                cover = acc[3] / 255
                row += bytes([int(acc[0] / cover), int(acc[1] / cover), int(acc[2] / cover), int(alpha)])
            else:
                row += bytes(4)
        rows.append(bytes(row))
    return rows


def write_png(path, rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", W, H, 8, 6, 0, 0, 0)
    data = zlib.compress(b"".join(rows), 9)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", data) + chunk(b"IEND", b""))


def main():
    out = ROOT / "Market" / "Icons"
    out.mkdir(parents=True, exist_ok=True)
    for look in sorted((ROOT / "Vehicles" / "Skins").glob("*.look.json")):
        name = look.name.split(".")[0]
        layers = car_layers(json.loads(look.read_text())["parts"])
        write_png(out / f"{name}.png", paint(layers, silhouette=False))
        write_png(out / f"{name}Hidden.png", paint(layers, silhouette=True))
        print(out / f"{name}.png")
    # The market's tabs show the first skin of each shop.
    tabs = ROOT / "Market" / "Tabs"
    tabs.mkdir(parents=True, exist_ok=True)
    for tab, skin in (("Garage", "Classic"), ("Legendary", "Gold")):
        (tabs / f"{tab}.png").write_bytes((out / f"{skin}.png").read_bytes())


if __name__ == "__main__":
    main()
