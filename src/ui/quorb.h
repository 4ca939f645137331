// The main window's behaviour without the window: every handler of the main
// window, driven by the Qt form or by tests through the same calls.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/computer.h"
#include "game/game.h"
#include "game/handover.h"
#include "game/notation.h"
#include "ui/settings.h"

namespace quorb {

// Who plays the two sides. The designed roles stay as they are in every
// mode: side 1 (kComputer, h) is the computer's side of the designed game
// and side 2 (kPlayer, p) the player's; a mode only says who chooses each
// side's moves.
enum class Mode {
    computer = 0,   // you against the computer: the designed game
    twoplayers = 1, // a second person chooses side 1's moves
    demo = 2,       // the computer chooses both, side 2 at the demo's level
};

// A window without a screen, for the computer that plays or suggests
// side 2's moves on a board of its own.
class NoWindow : public Window {
  public:
    void drawImage(int, int, int) override {}
    void showCount(Control, int) override {}
    void showResult(Result) override {}
    void setVisible(Control, bool) override {}
    void setEnabled(Control, bool) override {}
    void setChecked(Control, bool) override {}
    bool isChecked(Control) const override { return false; }
    void setProgress(int) override {}
    void showAbout() override {}
    void showError(const messages::Message&) override {}
};

// The shown position of `from` into `to`, for a computer of its own to
// search: the discs, the counts, the pass flags, the colours and the move
// number, with side 1's and side 2's roles exchanged when `exchange` is set.
// The weights, the schedule and the search's noted reply of `to` stay its
// own.
void takeposition(const GameState& from, GameState& to, bool exchange);

class Quorb {
  public:
    Quorb(Window& window, SettingsStore& store);
    ~Quorb();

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
    // Who plays: one item each, remembered in the settings file.
    void Versus1Click();
    void Twoplayers1Click();
    void Demo1Click();
    Mode mode() const { return playmode; }
    // The level the demo's second computer plays side 2 at.
    int demolevel() const { return otherlevel; }

    // The demo: one turn of whoever is to move (a pass and the reply that
    // follows it are one), for the window's timer; it stops by itself when
    // the game is over. A press or key stops it.
    void demostep();
    void stopdemo();
    bool demorunning() const { return demoon; }
    // The side whose move the shown position is, as the mode plays it
    // (kComputer, kPlayer), or 0 when nobody can move there or setup mode
    // is on.
    int sideup() const;
    // What the board marks as a legal move on cell (x, y), for screen
    // readers: the player's as the game marks them, and with two players
    // side 1's where side 1 is to move.
    bool legalshown(int x, int y) const;
    // The cell the designed computer chooses for `side` in the shown
    // position (0 for none): for side 1 the designed turn itself, for side
    // 2 the designed turn on the position with the roles exchanged. It
    // plays at the Level menu's level; changes nothing of the game.
    int suggestion(int side);
    // The state of the demo's second computer: its weights, schedule and
    // noted reply carry from one of its turns to the next.
    const GameState& demostate();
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
    Mode playmode = Mode::computer;
    int otherlevel = kDefaultLevel;
    bool demoon = false;
    // In two-player mode after "Switch colors": side 1 moves first, at
    // movenum 0 where the record has no turn flag.
    bool secondfirst = false;
    // The computer that plays side 2 in the demo and makes the two-player
    // hints, on a game of its own.
    struct Other;
    std::unique_ptr<Other> other;
    Other& otherside();

    void readmode();
    void setmode(Mode m);
    void startdemo();
    // Side 1's move in two-player mode: the designed turn with the pressed
    // cell as its choice (0: its pass or the end, found by the turn).
    void secondturn(int cell);
    // Side 1 is to move in two-player mode: wait for its press, or let the
    // turn find its pass or the end.
    void secondup();
    // The legal cells of side 1 marked, while "Show moves" is on.
    void marksecond();
    // A board press for side 1 in two-player mode, at (clickx, clicky).
    void secondpress();
    // After a step through the record.
    void afterstep();
    // After any turn outside the designed game: the result by colour.
    void colourresult();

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
