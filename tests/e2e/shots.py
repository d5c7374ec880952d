# SPDX-License-Identifier: GPL-3.0-or-later
"""Small screenshot arithmetic for the end-to-end scripts (standard library only).

  shots.py diff A.ppm B.ppm [X0 Y0 X1 Y1]
                                      -> "x0 y0 x1 y1 n" bounding box of changed pixels, or "none";
                                         changes inside the rectangle given are left out
  shots.py mouse A.ppm X Y COLS ROWS  -> "x y", the middle of the mouse's own greys on that board,
                                         in pixels from the board's top-left; exit 1 when none
  shots.py board A.ppm COLS ROWS      -> "x y", the top-left of the board of COLS x ROWS 32-pixel
                                         cells on the screen; exit 1 when no such board shows
  shots.py patch A.ppm X Y R          -> "r g b spread" mean colour and spread of the square of
                                         half-size R around (X, Y)
  shots.py common A.ppm X0 Y0 X1 Y1   -> "r g b" most frequent colour in the rectangle that is
                                         not a grey (menus, stones and the mouse are grey)
  shots.py plain A.ppm X0 Y0 X1 Y1 R G B -> exit 0 when every pixel of the rectangle has that colour
  shots.py opaque P.xpm               -> "x0 y0 x1 y1" box of the picture's pixels that are not
                                         transparent, in the picture's own coordinates
  shots.py runs A.ppm X Y COLS ROWS   -> "mouse C R", the mouse's cell on the board of COLS x ROWS
                                         32-pixel cells whose top-left is at (X, Y), then for each
                                         way ("Right", "Left", "Down", "Up") the open cells without
                                         cheese in a straight line from it, as "Way N"
  shots.py route A.ppm X Y COLS ROWS [way N]
                                      -> the way from the mouse to the nearest cheese on that board
                                         (or, given "way N", to the nearest cell with a straight
                                         way of N cells, avoiding cheese), one "Key cells" line for
                                         each straight run; exit 1 when the board shows no mouse,
                                         no cheese or no way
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


def diff(a_path, b_path, ex0=1, ey0=1, ex1=0, ey1=0):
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
                if ex0 <= x <= ex1 and ey0 <= y <= ey1:
                    continue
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


# The pictures' own colours (assets/pictures): a stone is opaque and nearly all
# its light grey, shadow and specks; only the mouse has these darker greys;
# only the cheese this yellow.
STONE_COLOURS = {(0xC0, 0xC0, 0xC0), (0x80, 0x80, 0x80), (0xFF, 0xFF, 0xFF)}
MOUSE_COLOURS = {(0xA0, 0xA0, 0xA0), (0x60, 0x60, 0x60), (0x40, 0x40, 0x40)}
CHEESE_COLOURS = {(0xFF, 0xFF, 0x00)}


def mouse_middle(path, x0, y0, cols, rows):
    img = read_ppm(path)
    xs = ys = n = 0
    for j in range(y0, y0 + 32 * rows):
        for i in range(x0, x0 + 32 * cols):
            if pixel(img, i, j) in MOUSE_COLOURS:
                xs, ys, n = xs + i - x0, ys + j - y0, n + 1
    if n < 50:
        print("no mouse on the board", file=sys.stderr)
        return 1
    print(f"{xs // n} {ys // n}")
    return 0


def board_cells(path, x0, y0, cols, rows):
    """(stones, cheeses, mouse cell or None) of the board at (x0, y0)."""
    img = read_ppm(path)
    cell = 32
    stones, cheeses = set(), set()
    mx = my = n = 0
    for c in range(cols):
        for r in range(rows):
            stone = cheese = 0
            for j in range(y0 + r * cell, y0 + (r + 1) * cell):
                for i in range(x0 + c * cell, x0 + (c + 1) * cell):
                    p = pixel(img, i, j)
                    if p in STONE_COLOURS:
                        stone += 1
                    elif p in CHEESE_COLOURS:
                        cheese += 1
                    elif p in MOUSE_COLOURS:
                        mx, my, n = mx + i - x0, my + j - y0, n + 1
            if stone >= 0.9 * cell * cell:
                stones.add((c, r))
            elif cheese >= 20:
                cheeses.add((c, r))
    mouse = (mx // n // cell, my // n // cell) if n >= 50 else None
    return stones, cheeses, mouse


TEAL = bytes((0x00, 0x80, 0x80))


def teal_box(img):
    """x0 y0 x1 y1 of the teal pixels (only the board's passages are teal)."""
    width, height, px = img
    row_bytes = 3 * width
    x0 = y0 = 10 ** 9
    x1 = y1 = -1
    for y in range(height):
        row = px[y * row_bytes:(y + 1) * row_bytes]
        i = row.find(TEAL)
        while i >= 0 and i % 3:
            i = row.find(TEAL, i + 1)
        if i < 0:
            continue
        j = row.rfind(TEAL)
        while j >= 0 and j % 3:
            j = row.rfind(TEAL, 0, j + 2)
        x0, x1 = min(x0, i // 3), max(x1, j // 3)
        y0, y1 = min(y0, y), max(y1, y)
    return (x0, y0, x1, y1) if x1 >= 0 else None


def board_like(img, x0, y0):
    """A cell of a board: a stone, or a passage that shows some teal."""
    if x0 < 0 or y0 < 0 or x0 + 32 > img[0] or y0 + 32 > img[1]:
        return False
    stone = 0
    for j in range(y0, y0 + 32):
        for i in range(x0, x0 + 32):
            p = pixel(img, i, j)
            if p == (0x00, 0x80, 0x80):
                return True
            stone += p in STONE_COLOURS
    return stone >= 0.9 * 32 * 32


def board(path, cols, rows):
    # Every passage cell shows teal at its edges, so the teal reaches a cell
    # edge on every side; where the board's last column or row is all stone,
    # the board runs a cell further. Of the places for a board of this size
    # around the teal, the one whose edge cells are all board cells is it.
    img = read_ppm(path)
    box = teal_box(img)
    if box is None:
        print("no teal on the screen", file=sys.stderr)
        return 1
    tx0, ty0, tx1, ty1 = box
    w, h = 32 * cols, 32 * rows
    for x in range(tx0, tx1 - w, -32):
        for y in range(ty0, ty1 - h, -32):
            edges = [(c, r) for c in range(cols) for r in range(rows) if c in (0, cols - 1) or r in (0, rows - 1)]
            if all(board_like(img, x + 32 * c, y + 32 * r) for c, r in edges):
                print(f"{x} {y}")
                return 0
    print(f"teal at {box}, but no board of {cols} x {rows} cells around it", file=sys.stderr)
    return 1


STEPS = {(1, 0): "Right", (-1, 0): "Left", (0, 1): "Down", (0, -1): "Up"}


def straight_ways(cell, blocked, cols, rows):
    """{way: open cells in a straight line from cell} for the four ways."""
    ways = {}
    for (dx, dy), key in STEPS.items():
        length = 0
        c, r = cell[0] + dx, cell[1] + dy
        while 0 <= c < cols and 0 <= r < rows and (c, r) not in blocked:
            length += 1
            c, r = c + dx, r + dy
        ways[key] = length
    return ways


def runs(path, x0, y0, cols, rows):
    stones, cheeses, mouse = board_cells(path, x0, y0, cols, rows)
    if mouse is None:
        print("no mouse on the board", file=sys.stderr)
        return 1
    print(f"mouse {mouse[0]} {mouse[1]}")
    # A way ends before a piece of cheese: running on would eat it.
    for key, length in straight_ways(mouse, stones | cheeses, cols, rows).items():
        print(f"{key} {length}")
    return 0


def route(path, x0, y0, cols, rows, goal="cheese", length=0):
    stones, cheeses, start = board_cells(path, x0, y0, cols, rows)
    if start is None or not cheeses:
        print(f"mouse {start}, cheeses {len(cheeses)}", file=sys.stderr)
        return 1
    if goal == "cheese":
        reached = lambda cell: cell in cheeses
        blocked = stones
    else:
        # The nearest cell with a straight way of `length` cells, cheese
        # neither on the way there nor along it.
        blocked = stones | cheeses
        reached = lambda cell: max(straight_ways(cell, blocked, cols, rows).values()) >= length
    # Breadth first over the open cells.
    came = {start: None}
    todo = [start]
    end = start if reached(start) else None
    while todo and end is None:
        here = todo.pop(0)
        for dx, dy in STEPS:
            nxt = (here[0] + dx, here[1] + dy)
            if nxt in came or nxt in blocked or not (0 <= nxt[0] < cols and 0 <= nxt[1] < rows):
                continue
            came[nxt] = here
            if reached(nxt):
                end = nxt
                break
            todo.append(nxt)
    if end is None:
        print(f"no way from {start} to a {goal}", file=sys.stderr)
        return 1
    way = [end]
    while came[way[-1]] is not None:
        way.append(came[way[-1]])
    way.reverse()
    keys = []
    for a, b in zip(way, way[1:]):
        key = STEPS[(b[0] - a[0], b[1] - a[1])]
        if keys and keys[-1][0] == key:
            keys[-1][1] += 1
        else:
            keys.append([key, 1])
    print(f"mouse {start[0]} {start[1]} to {end[0]} {end[1]}", file=sys.stderr)
    for key, cells in keys:
        print(f"{key} {cells}")
    return 0


def main(argv):
    command = argv[1]
    if command == "diff":
        diff(argv[2], argv[3], *map(int, argv[4:8]))
    elif command == "mouse":
        sys.exit(mouse_middle(argv[2], *map(int, argv[3:7])))
    elif command == "board":
        sys.exit(board(argv[2], *map(int, argv[3:5])))
    elif command == "patch":
        patch(argv[2], *map(int, argv[3:6]))
    elif command == "common":
        common(argv[2], *map(int, argv[3:7]))
    elif command == "plain":
        sys.exit(plain(argv[2], *map(int, argv[3:10])))
    elif command == "runs":
        sys.exit(runs(argv[2], *map(int, argv[3:7])))
    elif command == "route":
        goal = argv[7:8] or ["cheese"]
        sys.exit(route(argv[2], *map(int, argv[3:7]), goal[0], *map(int, argv[8:9])))
    elif command == "opaque":
        opaque(argv[2])
    else:
        raise SystemExit("unknown command " + command)


if __name__ == "__main__":
    main(sys.argv)
