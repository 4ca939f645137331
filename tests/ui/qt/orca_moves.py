#!/usr/bin/env python3
"""The move list read by Orca: Tab from the board reaches the list, an arrow
reads a move with who played it, and Return goes to its position, said as
the navigation buttons say it.

Runs as orca_listen.py does (orca_speech.sh sets up the X server and the
D-Bus session). Usage: orca_moves.py QUORB BUS-LAUNCHER ORCA-RUN WORK
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orca_listen import Speech, fail, has, open_game, start_orca, stop  # noqa: E402


def main():
    quorb, launcher, orca_run, work = sys.argv[1:5]
    speech = Speech(os.path.join(work, "speech"))
    settings = os.path.join(os.environ["XDG_CONFIG_HOME"], "quorb")
    os.makedirs(settings, exist_ok=True)
    with open(os.path.join(settings, "Quorby.ini"), "w") as f:
        f.write("[Options]\nMoveList=1\n")
    started = []
    try:
        start_orca(started, launcher, orca_run, speech, work)

        # Three moves from a file and the computer's answer: four in the list.
        path = os.path.join(work, "game.txt")
        with open(path, "w") as f:
            f.write("f5d6c3\n")
        game = open_game(quorb, speech, path)
        started.append(game)
        # Tab through the buttons (the hint is on now) to the board, and on.
        for _ in range(8):
            if has("Board.")(speech.after("Tab", "Tab", lambda said: len(said) > 1)):
                break
        else:
            fail("Tab never reached the board")
        speech.after("Tab", "Tab to the move list", has("List with 4 items."))
        speech.after("Up", "Up to the third move", has("Move 3: c3, you"))
        speech.after("Return", "Return on the third move", has("Back to move 3."))
        if game.poll() is not None:
            fail("the program ended with code %d" % game.returncode)
        print("PASS")
    finally:
        for p in reversed(started):
            stop(p)


if __name__ == "__main__":
    main()
