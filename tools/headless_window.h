// A window that shows nothing; it only keeps the result text of the game.
#pragma once

#include <string>

#include "game/window.h"

namespace quorb::tools {

class HeadlessWindow : public Window {
  public:
    // Text last written to the result label; empty while the game goes on.
    std::string result;

    void drawImage(int, int, int) override {}
    void showCount(Control, int) override {}
    void showResult(Result r) override { result = resulttext(r); }
    void setVisible(Control, bool) override {}
    void setEnabled(Control, bool) override {}
    void setChecked(Control, bool) override {}
    bool isChecked(Control) const override { return false; }
    void setProgress(int) override {}
    void showAbout() override {}
    void showError(const messages::Message&) override {}
};

} // namespace quorb::tools
