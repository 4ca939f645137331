// The main window's behaviour without the window: every handler of the main
// window, driven by the Qt form or by tests through the same calls.
#pragma once

#include <string>
#include <vector>

#include "engine/computer.h"
#include "game/game.h"
#include "game/handover.h"
#include "game/notation.h"
#include "ui/settings.h"

namespace quorb {

class Quorb {
  public:
    Quorb(Window& window, SettingsStore& store);

    // The construction sequence after the controls exist. Returns false when
    // the settings file could not be written; the message has been shown.
    bool construct();

    Game game;
    Computer computer;
    GameState& st() { return game.st; }

    // What the computer's latest turn did, for screen readers: how many
    // turns it has had, and the cell it played (0 when it passed or the game
    // ended).
    struct TurnNote {
        int turns = 0;
        int cell = 0;
        bool passed = false;
    };
    const TurnNote& lastturn() const { return turnnote; }
    // How many games have begun afresh (a new game, a paste): a position
    // reached that way owes nothing to the computer's turn before it, even
    // under the same move number.
    int gamestarts() const { return starts; }
    // The player's discs that turn turned over, in scan order.
    const std::vector<int>& lastflips() const { return flipnote; }

    // Handlers, named as the window's events and commands.
    void passmove();
    void chmove();
    void newgame();
    void forward();
    void takeback();
    void about();
    void showmoves();
    void invert();
    void Bupdate();
    void hinton();
    void mouseclick(int X, int Y);
    void putwhiteClick();
    void putblackClick();
    void putnothingClick();
    void whiteClick();
    void blackClick();
    void SetupboardClick();
    void startpositionClick();
    void endpositionClick();
    // Every item of the Level menu: loads the level's thresholds and checks
    // its item (game/levels.h).
    template <int level> void chooselevel() { selectlevel(level); }

    // Games in and out as text: Ctrl+C and Ctrl+V through the window's
    // clipboard, and a file named at start-up.
    void copy();
    void paste();
    // The shown position: the moves from the standard opening when the
    // record leads there by legal moves, else a board text. Changes nothing.
    std::string copygame();
    // Takes a transcript or a board text as the game and lets the computer
    // move when it is to move. Bad text changes nothing and gets a message.
    bool pastegame(const std::string& text);
    // The same with the text of a file; a file that cannot be read gets a
    // message and changes nothing.
    bool openfile(const std::string& path);

  private:
    SettingsStore& store;
    TurnNote turnnote;
    int starts = 0;
    std::vector<int> flipnote;

    // The computer's turn, noted in turnnote.
    void computerturn();

    // Shows or hides the five setup controls, in their fixed order.
    void showsetupcontrols(bool visible);
    // Leaves setup mode: flag, check mark and controls.
    void leavesetup();
    // Loads a level's thresholds and checks its menu item.
    void selectlevel(int level);
    // A board press while setup mode is on, at (clickx, clicky).
    void setuppress();
    // "White m" (computer colour 1) and "Black m" (computer colour 2).
    void handover(int computercolor);
    // The hand-over's part after the roles are settled: weights, move
    // number inside the record, pass flags, snapshot.
    void recordsetup();
    // The side holding the dark discs.
    int darkside() const;
    // The side whose turn it is in the shown position, also when it must pass.
    int shownside();
    // A pasted transcript, played into the record as the game would have.
    void replay(const std::vector<TextMove>& moves);
    // A pasted board text, handed over as setup mode would.
    void setposition(const Board& board, int tomove);
    bool writesettings();
};

} // namespace quorb
