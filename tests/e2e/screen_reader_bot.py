#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the real game by ear, through AT-SPI alone, as a screen reader does.

The bot sees nothing of the screen and nothing of the program's state: it
reads the board's accessible description (the mouse's cell, its facing, the
open ways, the pieces left and where the nearest lies), presses arrow keys,
and listens to the events the program sends. It wins a maze at the first
size, chooses the second size through the Size menu's accessible action, and
wins a maze there too. Along the way it checks what a reader hears: the
status panels, the news of a new maze, the last piece's count answered in
the middle of the pause, the focus staying on the board, no flood of state
changes, and both About links with their actions and keys.

Usage: screen_reader_bot.py WINDOW_ID LINK_LOG
Run with Debian's /usr/bin/python3 (pyatspi) on the test's session bus.
"""

import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

WINDOW, LINK_LOG = sys.argv[1], sys.argv[2]
WAYS = {"left": (-1, 0), "right": (1, 0), "up": (0, -1), "down": (0, 1)}
KEYS = {"left": "Left", "right": "Right", "up": "Up", "down": "Down"}
DESCRIPTION = re.compile(
    r"^Column (\d+), row (\d+)(?:, facing (\w+))?\. "
    r"(?:Open: ([a-z, ]+)\.|No way open\.) "
    r"(?:No cheese left\.|(\d+) pieces? of cheese left, nearest ([^.]+)\.)$")


def fail(message):
    print("FAIL: " + message, flush=True)
    sys.exit(1)


def check(condition, message):
    if not condition:
        fail(message)


# --- events -----------------------------------------------------------------

events = []  # (time, type, role, name, detail1)


def on_event(event):
    try:
        source = event.source
        role = source.getRoleName()
        source.clear_cache()
        name = source.name
    except Exception:  # a source that went away
        role, name = "?", "?"
    events.append((time.monotonic(), event.type, role, name, event.detail1))


for kind in ("object:state-changed", "object:property-change:accessible-description", "focus:"):
    pyatspi.Registry.registerEventListener(on_event, kind)


def pump(seconds):
    """Lets the bus deliver events for a while."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def news_since(start):
    """What the notification said since `start`: each time it showed."""
    return [e[3] for e in events
            if e[0] >= start and e[1] == "object:state-changed:showing" and e[2] == "notification" and e[4] == 1]


def wait_for_news(start, prefix, seconds=5):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for said in news_since(start):
            if said.startswith(prefix):
                return said
        pump(0.05)
    fail("no news starting %r; heard %r" % (prefix, news_since(start)))


# --- the tree ---------------------------------------------------------------

def find(root, predicate):
    if predicate(root):
        return root
    for i in range(root.childCount):
        child = root.getChildAtIndex(i)
        if child is not None:
            found = find(child, predicate)
            if found is not None:
                return found
    return None


def fresh(accessible):
    accessible.clear_cache()
    return accessible


def game():
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "mazewend":
                return app
        time.sleep(0.1)
    fail("the game is not on the accessibility bus")


app = game()
board = find(app, lambda a: a.getRoleName() == "canvas")
check(board is not None, "no board (canvas) in the window")
check(board.name == "maze", "the board is named %r" % board.name)
status_bar = find(app, lambda a: a.getRoleName() == "status bar")
check(status_bar is not None, "no status bar")


def panel_names():
    """The names of the status panels on the screen."""
    names = []
    for i in range(status_bar.childCount):
        panel = fresh(status_bar.getChildAtIndex(i))
        if panel.getState().contains(pyatspi.STATE_SHOWING):
            names.append(panel.name)
    return names


def focused():
    return fresh(board).getState().contains(pyatspi.STATE_FOCUSED)


# --- playing by ear ---------------------------------------------------------

def reading():
    text = fresh(board).description
    match = DESCRIPTION.match(text)
    check(match is not None, "the board's description does not read as expected: %r" % text)
    column, row, _facing, open_ways, left, nearest = match.groups()
    offset = None
    if nearest is not None:
        offset = [0, 0]
        if nearest != "here":
            for part in nearest.split(", "):
                count, way = part.split(" ")
                offset[0] += WAYS[way][0] * int(count)
                offset[1] += WAYS[way][1] * int(count)
    return {
        "cell": (int(column), int(row)),
        "open": open_ways.split(", ") if open_ways else [],
        "left": int(left) if left else 0,
        "target": None if offset is None else (int(column) + offset[0], int(row) + offset[1]),
        "text": text,
    }


heard = []  # the descriptions read so far, for a failure's message


def press(way):
    subprocess.run(["xdotool", "key", "--window", WINDOW, KEYS[way]], check=True)


def step(way, now):
    """Presses one way until the mouse's cell changes, or a piece goes. A
    press within a cell changes nothing that is said, so the bot waits a
    little after each one for the program to catch up: on a slow machine
    presses sent faster than they are handled would carry the mouse past a
    cell. A bite is told as news; the piece goes after the pause that
    follows."""
    start = time.monotonic()
    last = now["text"]
    for _ in range(10):
        press(way)
        deadline = time.monotonic() + 0.15
        while time.monotonic() < deadline:
            pump(0.02)
            if any(said.startswith("bite") for said in news_since(start)):
                for _ in range(100):
                    after = reading()
                    if after["left"] != now["left"]:
                        return after
                    pump(0.05)
                fail("a bite was heard, but the count stayed at %d" % now["left"])
            after = reading()
            if after["text"] != last:
                if not heard or heard[-1] != after["text"]:
                    heard.append(after["text"])
                if after["cell"] != now["cell"] or after["left"] != now["left"]:
                    return after
                last = after["text"]
                break  # it turned: press on at once
    fail("the way %s from %s was open, but the mouse stayed; last read:\n  %s"
         % (way, now["cell"], "\n  ".join(heard[-6:])))


def eat_one(now, size):
    """Walks to the nearest piece, by a depth-first search of the ways the
    description says are open, nearer ways first, until a piece goes."""
    target = now["target"]
    pieces = now["left"]
    visited = {now["cell"]}
    trail = []  # the ways taken, to walk back
    for _ in range(4 * size[0] * size[1] + 10):
        if now["left"] < pieces:
            return now
        if now["target"] != target:
            target = now["target"]
        cell = now["cell"]
        options = [w for w in now["open"]
                   if (cell[0] + WAYS[w][0], cell[1] + WAYS[w][1]) not in visited]
        options.sort(key=lambda w: abs(cell[0] + WAYS[w][0] - target[0]) + abs(cell[1] + WAYS[w][1] - target[1]))
        if options:
            way = options[0]
            now = step(way, now)
            if now["left"] < pieces:
                return now
            visited.add(now["cell"])
            trail.append(way)
        else:
            check(trail, "explored every open way from %s without finding the cheese" % (cell,))
            back = {"left": "right", "right": "left", "up": "down", "down": "up"}[trail.pop()]
            now = step(back, now)
    fail("too many steps without eating")


def win_maze(size):
    """Eats every piece of the maze in play; returns once the next is laid out."""
    now = reading()
    check(now["left"] >= 1, "a new maze without cheese: %r" % now["text"])
    while True:
        start = time.monotonic()
        before = now["left"]
        now = eat_one(now, size)
        check(now["left"] == before - 1, "a piece went, but the count went from %d to %d" % (before, now["left"]))
        if now["left"] > 0:
            continue
        # The last piece: the count reads 0 during the pause before the new
        # maze, and the window answers at once.
        asked = time.monotonic()
        names = panel_names()
        answered = time.monotonic() - asked
        check("0 pieces of cheese left" in names, "panel 2 during the pause reads %r" % names)
        check(answered < 0.2, "the panels took %.3f s to answer during the pause" % answered)
        news = wait_for_news(start, "new maze", seconds=6)
        new_maze_at = [e[0] for e in events if e[1] == "object:state-changed:showing" and e[3] == news][-1]
        check(asked < new_maze_at, "the count was read only after the new maze")
        print("  the last piece read %r during the pause, answered in %.3f s" % (names[1], answered), flush=True)
        return news, start


# --- the game ---------------------------------------------------------------

pump(0.5)
check(focused(), "the board does not hold the focus at the start")
names = panel_names()
check(names[0] == "size 8 by 5", "panel 1 reads %r" % names[0])
check(re.match(r"^\d+ pieces? of cheese left$", names[1]) is not None, "panel 2 reads %r" % names[1])
check(names[2] == "steering: keyboard", "the steering panel reads %r" % names[2])
print("status panels: %r" % names, flush=True)

won = 0
for size, menu_name in (((8, 5), None), ((10, 6), "10 by 6")):
    if menu_name is not None:
        item = find(app, lambda a: a.getRoleName() == "menu item" and a.name == menu_name)
        check(item is not None, "no size item named %r" % menu_name)
        start = time.monotonic()
        item.queryAction().doAction(0)
        news = wait_for_news(start, "new maze")
        expected = "new maze, %d by %d, " % size
        check(news.startswith(expected), "the new maze was told as %r" % news)
        pump(0.3)
        check(panel_names()[0] == "size %d by %d" % size, "panel 1 reads %r" % panel_names()[0])
    news, start = win_maze(size)
    won += 1
    check(news.startswith("new maze, %d by %d, " % size), "the next maze was told as %r" % news)
    pump(0.3)
    # The focus stays on the board, and nothing flickered disabled and enabled.
    check(focused(), "the board lost the focus with the new maze")
    flood = [e for e in events if e[0] >= start and e[1] in ("object:state-changed:enabled", "object:state-changed:sensitive")]
    check(not flood, "a new maze changed %d enabled states: %r" % (len(flood), flood[:5]))
    focus_moves = [e for e in events if e[0] >= start and e[1].startswith("focus") and e[2] != "canvas"]
    check(not focus_moves, "the focus moved with the new maze: %r" % focus_moves)
    print("won %d x %d by ear; heard %r" % (size[0], size[1], news), flush=True)

# --- About's links ----------------------------------------------------------

# Keys from here on go where the focus is: the menu, then the About box.
subprocess.run(["xdotool", "key", "--delay", "100", "alt+h", "a"], check=True)
about = None
for _ in range(50):
    pump(0.1)
    about = find(app, lambda a: a.getRoleName() == "dialog" and a.name == "About")
    if about is not None:
        break
check(about is not None, "the About box did not open")
links = []
for _ in range(20):
    links = []
    for i in range(about.childCount):
        child = fresh(about.getChildAtIndex(i))
        if child.getRoleName() == "link":
            links.append(child)
    if len(links) == 2:
        break
    pump(0.1)
check(len(links) == 2, "the About box has %d links" % len(links))
pictures = [about.getChildAtIndex(i).getRoleName() for i in range(about.childCount)]
check("image" not in pictures, "the About box lists decorative pictures: %r" % pictures)


def opened():
    try:
        with open(LINK_LOG) as log:
            return [line.strip() for line in log if line.strip()]
    except FileNotFoundError:
        return []


for link in links:
    before = len(opened())
    action = link.queryAction()
    check(action.nActions >= 1, "the link %r has no action" % link.name)
    action.doAction(0)
    for _ in range(50):
        pump(0.1)
        if len(opened()) > before:
            break
    check(len(opened()) > before, "the link %r opened nothing" % link.name)
    check(link.name in opened()[-1], "the link %r opened %r" % (link.name, opened()[-1]))
    print("link %r opened %r (key %s)" % (link.name, opened()[-1], action.getKeyBinding(0)), flush=True)

for key in ("alt+m", "alt+w"):
    before = len(opened())
    subprocess.run(["xdotool", "key", key], check=True)
    for _ in range(50):
        pump(0.1)
        if len(opened()) > before:
            break
    check(len(opened()) > before, "%s opened no link" % key)
check(fresh(find(about, lambda a: a.getRoleName() == "push button")).getState().contains(pyatspi.STATE_FOCUSED),
      "OK does not hold the About box's focus")
subprocess.run(["xdotool", "key", "Escape"], check=True)
print("won %d mazes by ear; both links open by their action and their key" % won, flush=True)
