"""Small screenshot arithmetic for the end-to-end scripts (standard library only).

  shots.py diff A.ppm B.ppm           -> "x0 y0 x1 y1 n" bounding box of changed pixels, or "none"
  shots.py patch A.ppm X Y R          -> "r g b spread" mean colour and spread of the square of
                                         half-size R around (X, Y)
  shots.py common A.ppm X0 Y0 X1 Y1   -> "r g b" most frequent colour in the rectangle that is
                                         not a grey (menus, stones and the mouse are grey)
  shots.py plain A.ppm X0 Y0 X1 Y1 R G B -> exit 0 when every pixel of the rectangle has that colour
  shots.py opaque P.xpm               -> "x0 y0 x1 y1" box of the picture's pixels that are not
                                         transparent, in the picture's own coordinates
"""
import sys
from collections import Counter


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    # P6 header: magic, width, height, maxval, each separated by whitespace.
    fields = []
    pos = 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            while data[pos:pos + 1] not in (b"\n", b""):
                pos += 1
            continue
        start = pos
        while not data[pos:pos + 1].isspace():
            pos += 1
        fields.append(data[start:pos])
    if fields[0] != b"P6" or int(fields[3]) != 255:
        raise SystemExit("expected an 8-bit P6 image: " + path)
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[pos + 1:]


def pixel(img, x, y):
    width, _, px = img
    i = 3 * (y * width + x)
    return px[i], px[i + 1], px[i + 2]


def diff(a_path, b_path):
    a, b = read_ppm(a_path), read_ppm(b_path)
    if a[:2] != b[:2]:
        raise SystemExit("sizes differ")
    width, height = a[0], a[1]
    pa, pb = a[2], b[2]
    x0 = y0 = 10 ** 9
    x1 = y1 = -1
    count = 0
    row_bytes = 3 * width
    for y in range(height):
        ra = pa[y * row_bytes:(y + 1) * row_bytes]
        rb = pb[y * row_bytes:(y + 1) * row_bytes]
        if ra == rb:
            continue
        for x in range(width):
            i = 3 * x
            if ra[i:i + 3] != rb[i:i + 3]:
                count += 1
                x0, x1 = min(x0, x), max(x1, x)
                y0, y1 = min(y0, y), max(y1, y)
    print("none" if count == 0 else f"{x0} {y0} {x1} {y1} {count}")


def patch(path, x, y, r):
    img = read_ppm(path)
    values = [pixel(img, i, j) for j in range(y - r, y + r + 1) for i in range(x - r, x + r + 1)
              if 0 <= i < img[0] and 0 <= j < img[1]]
    if not values:
        print("0 0 0 999")
        return
    mean = [sum(v[k] for v in values) / len(values) for k in range(3)]
    spread = max(abs(v[k] - mean[k]) for v in values for k in range(3))
    print(f"{mean[0]:.0f} {mean[1]:.0f} {mean[2]:.0f} {spread:.0f}")


def common(path, x0, y0, x1, y1):
    img = read_ppm(path)
    counts = Counter(p for j in range(max(0, y0), min(img[1], y1 + 1))
                     for i in range(max(0, x0), min(img[0], x1 + 1))
                     for p in [pixel(img, i, j)] if max(p) - min(p) >= 24)
    if not counts:
        print("-1 -1 -1")
        return
    r, g, b = counts.most_common(1)[0][0]
    print(f"{r} {g} {b}")


def plain(path, x0, y0, x1, y1, r, g, b):
    img = read_ppm(path)
    if x0 < 0 or y0 < 0 or x1 >= img[0] or y1 >= img[1]:
        return 1
    colour = (r, g, b)
    for j in range(y0, y1 + 1):
        for i in range(x0, x1 + 1):
            if pixel(img, i, j) != colour:
                return 1
    return 0


def opaque(path):
    # XPM: a C array of strings; the first gives width, height, colours and
    # characters per pixel, then one string per colour, then the rows.
    import re
    with open(path) as f:
        strings = re.findall(r'"([^"]*)"', f.read())
    width, height, colours, per_pixel = map(int, strings[0].split()[:4])
    transparent = {line[:per_pixel] for line in strings[1:1 + colours] if line[per_pixel:].split()[-1] == "None"}
    rows = strings[1 + colours:1 + colours + height]
    xs, ys = [], []
    for y, row in enumerate(rows):
        for x in range(width):
            if row[x * per_pixel:(x + 1) * per_pixel] not in transparent:
                xs.append(x)
                ys.append(y)
    print(f"{min(xs)} {min(ys)} {max(xs)} {max(ys)}")


def main(argv):
    command = argv[1]
    if command == "diff":
        diff(argv[2], argv[3])
    elif command == "patch":
        patch(argv[2], *map(int, argv[3:6]))
    elif command == "common":
        common(argv[2], *map(int, argv[3:7]))
    elif command == "plain":
        sys.exit(plain(argv[2], *map(int, argv[3:10])))
    elif command == "opaque":
        opaque(argv[2])
    else:
        raise SystemExit("unknown command " + command)


if __name__ == "__main__":
    main(sys.argv)
