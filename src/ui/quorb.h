// The main window's behaviour without the window: every handler of the main
// window, driven by the Qt form or by tests through the same calls.
#pragma once

#include <array>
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

    // The computer's latest turn in short: how many turns it has had, the
    // cell it played (0 when it passed or the game ended) and whether it
    // passed. Read from the game's turn record.
    struct TurnNote {
        int turns = 0;
        int cell = 0;
        bool passed = false;
    };
    TurnNote lastturn() const;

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

    // The options of the Game menu below the designed items: each item's
    // handler turns its option over, sets its check mark and remembers it.
    template <Control c> void optionClick() { toggleoption(c); }
    void toggleoption(Control c);
    // An option's value: 0 off, 1 on.
    int option(Control c) const;

    // Games in and out as text: Ctrl+C and Ctrl+V through the window's
    // clipboard, and a file named at start-up.
    void copy();
    void paste();
    // Ctrl+Q: the window closes as by its close box, which ends the game.
    void quit();
    // The shown position: the moves from the standard opening when the
    // record leads there by legal moves, else a board text. Changes nothing.
    std::string copygame();
    // Ctrl+Shift+C: what copygame gives, as an SGF game record, for other
    // Othello programs.
    void copysgf();
    std::string copygamesgf();
    // Takes a transcript or a board text as the game and lets the computer
    // move when it is to move. Bad text changes nothing and gets a message.
    bool pastegame(const std::string& text);
    // The same with the text of a file; a file that cannot be read gets a
    // message and changes nothing.
    bool openfile(const std::string& path);

  private:
    SettingsStore& store;
    std::array<int, static_cast<int>(Control::Count)> options{};

    // The options as the settings file remembers them, marks included.
    void readoptions();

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
    // A pasted transcript, played into the record as the game would have.
    void replay(const std::vector<TextMove>& moves);
    // A pasted board text, handed over as setup mode would.
    void setposition(const Board& board, int tomove);
    bool writesettings();
};

} // namespace quorb
