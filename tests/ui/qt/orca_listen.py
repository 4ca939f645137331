#!/usr/bin/env python3
"""Plays the real program with keys while Orca listens, and checks what
Orca said after each key.

Runs inside a private D-Bus session under an X server (orca_speech.sh sets
both up). Usage: orca_listen.py QUORB BUS-LAUNCHER ORCA-RUN WORK
Every wait polls with a deadline; nothing waits a fixed time for an effect.
"""
import os
import re
import signal
import subprocess
import sys
import time

CELL = re.compile(r"^[a-h][1-8]\.$")
REPLY = re.compile(r"The computer played ([a-h][1-8]) and flipped ([a-h][1-8](, [a-h][1-8])*)\.")
PASS_DUE = "You have no legal move: press Ctrl+P to pass."
# The player (dark, X) to move: c1 flips b1, the computer answers c3 over b3,
# and then neither side can move; h8 makes the player the winner, 4 to 3.
ENDGAME = "XO------" + "-" * 8 + "OX------" + "-" * 32 + "-------X" + " X\n"


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, probe, seconds=20):
    """Calls probe until it returns something true; fails after the
    deadline with what (or what() when it is a function)."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        result = probe()
        if result:
            return result
        time.sleep(0.05)
    fail(what() if callable(what) else what)


class Speech:
    """What Orca said, line by line, as its speech server wrote it."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.lines = []

    def fresh(self):
        """Lines said since the last call."""
        if not os.path.exists(self.path):
            return []
        with open(self.path, encoding="utf-8") as f:
            f.seek(self.offset)
            text = f.read()
        # Only whole lines; a line being written is read next time.
        text = text[:text.rfind("\n") + 1]
        self.offset += len(text.encode("utf-8"))
        lines = text.splitlines()
        self.lines += lines
        return lines

    def after(self, key, what, done, seconds=20):
        """Presses key (if any) and collects what is said until done(lines)."""
        self.fresh()
        if key:
            subprocess.run(["xdotool", "key", key], check=True)
        said = []

        def heard():
            said.extend(self.fresh())
            return done(said)
        wait_for(lambda: "%s: Orca said %r" % (what, said), heard, seconds)
        print("%-10s -> %s" % (key or "", " | ".join(said)))
        return said


def has(text):
    return lambda said: any(text in line for line in said)


def start(command, env=None):
    return subprocess.Popen(command, env=env, start_new_session=True,
                            stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT)


def stop(process):
    try:
        os.killpg(process.pid, signal.SIGTERM)
    except ProcessLookupError:
        return
    try:
        process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        process.wait()


def start_orca(started, launcher, orca_run, speech, work):
    """The accessibility bus, then Orca speaking into `speech`; both go into `started`."""
    started.append(start([launcher, "--launch-immediately"]))
    wait_for("the accessibility bus", lambda: "true" in subprocess.run(
        ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
         "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
         "string:org.a11y.Bus"], capture_output=True, text=True).stdout)
    started.append(start(["/usr/bin/python3", orca_run, speech.path,
                          "--user-prefs", os.path.join(work, "orca"), "--disable", "braille"]))
    wait_for("Orca to start", lambda: speech.fresh() is not None and
             any("Screen reader on" in line for line in speech.lines), 40)
    print("Orca is on")


def open_game(quorb, speech, *arguments):
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    game = start([quorb, *arguments], env)
    speech.lines.clear()
    # Only a mapped window can take the focus: one found by its name alone
    # may not be on the screen yet.
    wid = wait_for("the game's X window", lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", "^Quorb 5\\.3$"],
        capture_output=True, text=True).stdout.split())[0]
    # The first focus: Orca names the window and the focused button.
    for attempt in range(3):
        subprocess.run(["xdotool", "windowfocus", "--sync", wid], check=True)
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            speech.fresh()
            if any("Take back push button" in line for line in speech.lines):
                return game
            time.sleep(0.05)
    fail("Orca never read the focused button of the new window")


def to_board(speech):
    for name in ["Forward push button", "First position push button",
                 "Last position push button", "Board."]:
        speech.after("Tab", "Tab to " + name, has(name))


def arrow(speech, key, cell, description):
    """One cell per arrow: its name and contents, and no other cell's name."""
    said = speech.after(key, "%s to %s" % (key, cell), has(description + "."))
    names = [line for line in said if CELL.match(line)]
    if names != [cell + "."]:
        fail("%s read the cells %s, not just %s" % (key, names, cell))


def main():
    quorb, launcher, orca_run, work = sys.argv[1:5]
    speech = Speech(os.path.join(work, "speech"))
    started = []
    try:
        start_orca(started, launcher, orca_run, speech, work)

        # The opening: cells by arrows, a move and its answer, About by keys.
        game = open_game(quorb, speech)
        started.append(game)
        to_board(speech)
        for key, cell, description in [
                ("Down", "a2", "empty"), ("Right", "b2", "empty"), ("Down", "b3", "empty"),
                ("Right", "c3", "empty"), ("Right", "d3", "empty, legal move"),
                ("Down", "d4", "the computer's light disc"), ("Right", "e4", "your dark disc"),
                ("Left", "d4", "the computer's light disc"),
                ("Up", "d3", "empty, legal move")]:
            arrow(speech, key, cell, description)
        said = speech.after("space", "the computer's reply to d3",
                            lambda said: any(REPLY.search(line) for line in said))
        print("reply: " + next(REPLY.search(line).group(0) for line in said if REPLY.search(line)))
        speech.after("ctrl+n", "New game", has("New game. You play dark."))
        speech.after("F10", "F10 to the Game menu", has("Game."))
        speech.after("Right", "Right to the Level menu", has("Level."))
        speech.after("Right", "Right to About", has("About."))
        speech.after("Return", "Return to open the About box", has("dialog"))
        # Closing the About box stalls Orca 43 on Qt 6.4 (with a click as
        # much as with keys), until the program ends: the game ends here.
        stop(game)
        started.remove(game)

        # An ending: the reply, a pass due, Space saying so, PASS by its key,
        # and the result.
        path = os.path.join(work, "ending.txt")
        with open(path, "w") as f:
            f.write(ENDGAME)
        game = open_game(quorb, speech, path)
        started.append(game)
        to_board(speech)
        arrow(speech, "Right", "b1", "the computer's light disc")
        arrow(speech, "Right", "c1", "empty, legal move")
        speech.after("space", "the reply and the pass due",
                     lambda said: has("The computer played c3 and flipped b3.")(said) and
                     has(PASS_DUE)(said))
        speech.after("space", "Space while a pass is due", has(PASS_DUE))
        speech.after("ctrl+p", "the pass that ends the game", has("You win 4 to 3."))
        if game.poll() is not None:
            fail("the program ended with code %d" % game.returncode)
        print("PASS")
    finally:
        for p in reversed(started):
            stop(p)


if __name__ == "__main__":
    main()
