#!/usr/bin/env python3
"""Reads the real program's accessibility tree, as a screen reader does, and
plays the opening move d3 with keys sent by xdotool.

Runs inside a private D-Bus session under an X server (atspi_smoke.sh sets
both up). Usage: atspi_probe.py PATH-TO-quorb PATH-TO-at-spi-bus-launcher
Every wait polls with a deadline; nothing waits a fixed time for an effect.
"""
import os
import signal
import subprocess
import sys
import time

from gi.repository import GLib

pyatspi = None  # imported once the bus launcher runs, so D-Bus does not start another
# Events the program sent, as (kind, role name, name, detail1).
events = []

CELLS = [c + str(r) for r in range(1, 9) for c in "abcdefgh"]
CONTROLS = {
    "First position", "Take back", "Forward", "Last position", "Hint", "Pass",
    "Light disc", "Dark disc", "Empty cell", "Computer's discs: 2", "Your discs: 2",
    "Computer thinking", "Computer takes white", "Computer takes black",
}


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, probe, seconds=30):
    """Calls probe until it returns something true; fails after the deadline."""
    deadline = time.monotonic() + seconds
    error = None
    while time.monotonic() < deadline:
        # Deliver the events that came in meanwhile.
        while GLib.MainContext.default().iteration(False):
            pass
        try:
            result = probe()
            if result:
                return result
        except Exception as e:  # the tree may be half built while we look
            error = e
        time.sleep(0.1)
    fail(what + (" (last error: %s)" % error if error else ""))


def walk(node, skip_tables=True):
    """Every accessible below node, depth first; tables are not entered."""
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        if not (skip_tables and child.getRole() == pyatspi.ROLE_TABLE):
            yield from walk(child, skip_tables)


def record(event):
    try:
        source = event.source
        events.append((event.type, source.getRoleName(), source.name, event.detail1))
    except Exception:  # an object gone by the time its event is read
        pass


def seen(kind, name, role=None, detail=None):
    return any(e[0].startswith(kind) and e[2] == name and (role is None or e[1] == role) and
               (detail is None or e[3] == detail) for e in events)


def find_window():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None:
            continue
        for window in app:
            if window is not None and window.name == "Quorb 5.3":
                return window
    return None


def find_board(window):
    for node in walk(window):
        if node.getRole() == pyatspi.ROLE_TABLE and node.name == "Board":
            return node
    return None


def focused(node):
    return node.getState().contains(pyatspi.STATE_FOCUSED)


def cell(board, name):
    return board.getChildAtIndex(CELLS.index(name))


def focused_name(window, board):
    """Name of the control or board cell that has the focus, or None."""
    if focused(board):
        for i in range(board.childCount):
            if focused(board.getChildAtIndex(i)):
                return "cell " + CELLS[i]
        return "board"
    for node in walk(window):
        if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and focused(node):
            return node.name
    return None


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


def main():
    quorb, launcher = sys.argv[1], sys.argv[2]
    started = []
    try:
        started.append(subprocess.Popen([launcher, "--launch-immediately"],
                                         start_new_session=True))
        wait_for("the accessibility bus", lambda: "true" in subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
             "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
             "string:org.a11y.Bus"], capture_output=True, text=True).stdout)
        global pyatspi
        import pyatspi
        # Listening before the program starts, so its bridge sends these from
        # the beginning.
        pyatspi.Registry.registerEventListener(
            record, "object:state-changed:focused",
            "object:property-change:accessible-description")
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        started.append(subprocess.Popen([quorb], env=env, start_new_session=True))
        run(started[-1])
    finally:
        for p in reversed(started):
            try:
                os.killpg(p.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            p.wait(timeout=10)


def run(game):
    window = wait_for("the main window in the accessibility tree", find_window)
    board = wait_for("a table named Board", lambda: find_board(window))

    # The 64 cells, named row by row, and every control by its name.
    names = wait_for("64 board cells",
                     lambda: board.childCount == 64 and
                     [board.getChildAtIndex(i).name for i in range(64)])
    if names != CELLS:
        fail("cell names %s" % names)
    print("board: table of %d cells, a1 .. h8" % len(names))
    table = board.queryTable()
    if (table.nRows, table.nColumns) != (8, 8) or table.getAccessibleAt(2, 3).name != "d3":
        fail("table is %d x %d" % (table.nRows, table.nColumns))
    present = {node.name for node in walk(window)}
    if not CONTROLS <= present:
        fail("controls without their names: %s" % sorted(CONTROLS - present))
    print("named controls: %s" % ", ".join(sorted(CONTROLS)))
    for name, want in [("d3", "empty, legal move"), ("d4", "the computer's light disc"),
                       ("e4", "your dark disc"), ("a1", "empty")]:
        if cell(board, name).description != want:
            fail("%s says %r, not %r" % (name, cell(board, name).description, want))

    # Keys: into the window, Tab until the board has the focus.
    wid = wait_for("the X window", lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", "^Quorb 5\\.3$"],
        capture_output=True, text=True).stdout.split())[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", wid], check=True)
    now = wait_for("the first focus on the take-back button",
                   lambda: focused_name(window, board) == "Take back" and "Take back")
    for _ in range(10):
        if now.startswith("cell"):
            break
        key("Tab")
        before = now
        now = wait_for("the focus to move on from " + before,
                       lambda: (focused_name(window, board) or before) != before and
                       focused_name(window, board))
    if now != "cell a1":
        fail("Tab reached %s, not the board's cell a1" % now)
    print("Tab reached the board at a1")
    for press, where in [("End", "h1"), ("Home", "a1"), ("Down", "a2"), ("Down", "a3"),
                         ("Right", "b3"), ("Right", "c3"), ("Right", "d3")]:
        key(press)
        wait_for("%s to put the cursor on %s" % (press, where),
                 lambda: focused_name(window, board) == "cell " + where)
        wait_for("a focus event for " + where,
                 lambda: seen("object:state-changed:focused", where, "table cell", 1))
    print("arrows, Home and End moved the cursor to d3, with a focus event for each cell")
    del events[:]

    key("Return")
    answer = wait_for("the computer's answer in the board's description",
                      lambda: board.description.startswith("The computer played ") and
                      board.description)
    played = answer[len("The computer played "):].rstrip(".")
    for name, want in [("d3", "your dark disc"), ("d4", "your dark disc"),
                       (played, "the computer's light disc")]:
        got = wait_for("%s to show %s" % (name, want),
                       lambda: cell(board, name).description.startswith(want) and
                       cell(board, name).description)
        print("%s: %s" % (name, got))
        wait_for("a description event for " + name,
                 lambda: seen("object:property-change:accessible-description", name))
    wait_for("a description event for the board",
             lambda: seen("object:property-change:accessible-description", "Board", "table"))
    print("board: %s" % answer)
    wait_for("the counts after the move", lambda: {"Computer's discs: 3", "Your discs: 3"} <=
             {node.name for node in walk(window)})
    print("description events for d3, d4, %s and the board" % played)

    # F10 opens the Game menu, Escape twice leaves the menu bar; again.
    def game_menu_showing():
        # A menu that drops down is a window of its own, beside the main one.
        return any(node.getRole() == pyatspi.ROLE_POPUP_MENU and
                   node.getState().contains(pyatspi.STATE_SHOWING) and node.childCount and
                   node.getChildAtIndex(0).name == "New game" for node in walk(window.parent))
    for attempt in (1, 2):
        key("F10")
        wait_for("F10 to open the Game menu (%d)" % attempt, game_menu_showing)
        key("Escape")
        key("Escape")
        wait_for("Escape to close the menu (%d)" % attempt, lambda: not game_menu_showing())
    print("F10 opened the Game menu, twice")
    if game.poll() is not None:
        fail("the program ended with code %d" % game.returncode)
    print("PASS")


if __name__ == "__main__":
    main()
