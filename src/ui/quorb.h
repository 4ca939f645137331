// The main window's behaviour without the window: every handler of the main
// window, driven by the Qt form or by tests through the same calls.
#pragma once

#include <string>

#include "engine/computer.h"
#include "game/game.h"
#include "ui/settings.h"

namespace quorb {

// The steps of the commands that hand the move to the computer, up to its
// turn; the window's handlers and the bench's games both take them.
// PASS: the player passes; false, and nothing done, unless the computer's
// last turn left the player without a move (ppass).
bool playerpasses(GameState& s);
// "Switch colors": the sides swap the centre discs and their colours; false,
// and nothing done, once a disc has been placed.
bool switchcolors(Game& game);

class Quorb {
  public:
    Quorb(Window& window, LevelStore& store);

    // The construction sequence after the controls exist. Returns false when
    // the settings file could not be written; the message has been shown.
    bool construct();

    Game game;
    Computer computer;
    GameState& st() { return game.st; }

    // Handlers, named as the window's events and commands.
    void passmove();
    void chmove();
    void newgame();
    void forward();
    void takeback();
    void about();
    void master();
    void Gmaster();
    void showmoves();
    void invert();
    void candid();
    void Bupdate();
    void hinton();
    void mouseclick(int X, int Y);
    void putwhiteClick();
    void putblackClick();
    void putnothingClick();
    void whiteClick();
    void blackClick();
    void SetupboardClick();
    void Quorb1Click();
    void startpositionClick();
    void endpositionClick();
    void Fun11Click();
    void Fun21Click();

  private:
    LevelStore& store;

    // Shows or hides the five setup controls, in their fixed order.
    void showsetupcontrols(bool visible);
    // Leaves setup mode: flag, check mark and controls.
    void leavesetup();
    // Loads a level's thresholds and checks its menu item.
    void selectlevel(int level, Control item);
    // A board press while setup mode is on, at (clickx, clicky).
    void setuppress();
    // "White m" (computer colour 1) and "Black m" (computer colour 2).
    void handover(int computercolor);
    bool writesettings();
};

} // namespace quorb
