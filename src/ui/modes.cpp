// Two people at one board, and the computer against itself: who chooses the
// moves of each side, on the roles and the turns of the designed game.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/schedule.h"
#include "game/rules.h"
#include "ui/quorb.h"

namespace quorb {

namespace {

// Keys in the settings file's section of options.
constexpr std::string_view kModeKey = "Mode";
constexpr std::string_view kDemoLevelKey = "DemoLevel";

constexpr Control kModeItems[] = {Control::Versus1, Control::Twoplayers1, Control::Demo1};

Control modeItem(Mode m) {
    return kModeItems[static_cast<int>(m)];
}

bool isLevel(int level) {
    return levelOf(level) != nullptr;
}

// A person's choice as the turn's search: the pressed cell, found legal by
// the caller, or 0 for none, so that the turn finds the pass or the end.
class Pressed : public Searcher {
  public:
    explicit Pressed(int cell) : cell(cell) {}
    std::int32_t searchroot(GameState& s, Progress*) override {
        s.movecell = cell;
        return 0;
    }
    std::uint64_t nodecount() const override { return 0; }
    void capnodes(std::uint64_t) override {}

  private:
    int cell;
};

} // namespace

void takeposition(const GameState& from, GameState& to, bool exchange) {
    const auto other = [exchange](int v) {
        return exchange && (v == kComputer || v == kPlayer) ? kComputer + kPlayer - v : v;
    };
    for (std::size_t i = 0; i < from.board.size(); ++i) to.board[i] = other(from.board[i]);
    to.hdiscs = exchange ? from.pdiscs : from.hdiscs;
    to.pdiscs = exchange ? from.hdiscs : from.pdiscs;
    to.hpass = exchange ? from.ppass : from.hpass;
    to.ppass = exchange ? from.hpass : from.ppass;
    to.hcolor = exchange ? from.pcolor : from.hcolor;
    to.pcolor = exchange ? from.hcolor : from.pcolor;
    to.movenum = from.movenum;
    to.histlen = from.histlen;
}

// The second computer: a game of its own on a window without a screen.
struct Quorb::Other {
    NoWindow win;
    Game game{win};
    Computer computer{game};
};

// Here, where Other is complete.
Quorb::Quorb(Window& window, SettingsStore& settings)
    : game(window), computer(game), store(settings) {}
Quorb::~Quorb() = default;

Quorb::Other& Quorb::otherside() {
    if (!other) {
        other = std::make_unique<Other>();
        GameState& t = other->game.st;
        resetstate(t, false);
        loadlevel(t, otherlevel);
    }
    return *other;
}

const GameState& Quorb::demostate() {
    return otherside().game.st;
}

void Quorb::readmode() {
    // Anything but a known value is the designed game, as at the first start.
    const std::optional<int> m = store.readOption(kModeKey);
    if (m && *m >= 0 && *m <= 2) {
        playmode = static_cast<Mode>(*m);
        game.win.setChecked(modeItem(playmode), true);
    }
    const std::optional<int> level = store.readOption(kDemoLevelKey);
    if (level && isLevel(*level)) otherlevel = *level;
}

void Quorb::setmode(Mode m) {
    stopdemo();
    playmode = m;
    game.win.setChecked(modeItem(m), true);
    store.writeOption(kModeKey, static_cast<int>(m));
}

int Quorb::sideup() const {
    const GameState& s = game.st;
    if (s.setupmode == 1 || gameover(s)) return 0;
    if (s.movenum == 0) return secondfirst ? kComputer : kPlayer;
    if (!inRecord(s.movenum)) return 0;
    if (s.ptomove[s.movenum] == 1) return kPlayer;
    // The player must pass here; once the pass is made (two players), side 1.
    return s.ppass == 1 ? kPlayer : kComputer;
}

bool Quorb::legalshown(int x, int y) const {
    if (playmode != Mode::twoplayers || sideup() != kComputer) return game.legalshown(x, y);
    return isPlayingCell(x, y) && game.st.showlegal == 1 &&
           legalat(game.st, kComputer, cellIndex(x, y));
}

void Quorb::Versus1Click() {
    const int up = sideup();
    setmode(Mode::computer);
    secondfirst = false;
    // The computer takes over its side where it is to move.
    if (up == kComputer) computerturn();
}

void Quorb::Twoplayers1Click() {
    setmode(Mode::twoplayers);
    if (sideup() == kComputer) marksecond();
}

void Quorb::Demo1Click() {
    GameState& s = st();
    // The levels by colour, as the user sees the sides.
    const bool firstdark = s.hcolor == 2;
    int dark = firstdark ? s.level : otherlevel;
    int light = firstdark ? otherlevel : s.level;
    if (!isLevel(dark)) dark = kDefaultLevel;
    if (!isLevel(light)) light = kDefaultLevel;
    if (!game.win.askDemoLevels(dark, light) || !isLevel(dark) || !isLevel(light)) return;
    const int first = firstdark ? dark : light;
    const int second = firstdark ? light : dark;
    setmode(Mode::demo);
    if (first != s.level) selectlevel(first);
    otherlevel = second;
    store.writeOption(kDemoLevelKey, otherlevel);
    // A game that is over gives way to a new one.
    if (sideup() == 0 && s.setupmode == 0) {
        newgame();
        return;
    }
    startdemo();
}

void Quorb::startdemo() {
    if (st().setupmode == 1) return;
    Other& o = otherside();
    // The second computer starts from the weights of the position shown,
    // and with its level as a program started at that level has it (Fun1
    // keeps no thresholds of another level).
    o.game.st.weights = st().weights;
    o.game.st.schedule = {};
    loadlevel(o.game.st, otherlevel);
    demoon = true;
}

void Quorb::stopdemo() {
    demoon = false;
}

void Quorb::demostep() {
    if (!demoon) return;
    GameState& s = st();
    const int up = sideup();
    if (up == kComputer) {
        computer.computermove();
    } else if (up == kPlayer && s.ppass == 1) {
        // The player's pass and the computer's reply, as PASS plays them.
        passmove();
    } else if (up == kPlayer) {
        Other& o = otherside();
        takeposition(s, o.game.st, true);
        const int made = o.game.turnsmade();
        o.computer.computermove();
        const int cell = o.game.turnsmade() != made ? o.game.latestturn().cell : 0;
        s.pmoved = 0;
        if (cell != 0) {
            s.clickx = cell / 10;
            s.clicky = cell % 10;
            game.playermove();
        }
        if (s.pmoved != 1) {
            stopdemo();
            return;
        }
        secondfirst = false;
        if (s.movenum == 1) game.setcolorcommands(false);
        // The position side 2 moved to is side 1's, as the turn would write;
        // where nobody can move, the computer's turn says so at once.
        s.ptomove[s.movenum] = 0;
        if (gameover(s)) computer.computermove();
    } else if (s.setupmode == 0 && !game.shownturns().last().ended) {
        // A game that ended before the turn's own end test saw it.
        computer.computermove();
    }
    colourresult();
    if (sideup() == 0) stopdemo();
}

int Quorb::suggestion(int side) {
    Other& o = otherside();
    GameState& t = o.game.st;
    // The demo's computer keeps its own state.
    const GameState keep = t;
    takeposition(st(), t, side == kPlayer);
    t.weights = st().weights;
    t.schedule = st().schedule;
    t.level = st().level;
    t.notedx = st().notedx;
    t.notedy = st().notedy;
    const int made = o.game.turnsmade();
    o.computer.computermove();
    const int cell = o.game.turnsmade() != made ? o.game.latestturn().cell : 0;
    t = keep;
    return cell;
}

void Quorb::secondturn(int cell) {
    secondfirst = false;
    Pressed pick(cell);
    computer.computermove(pick);
}

void Quorb::secondup() {
    GameState& s = st();
    // As the computer's turn does when it starts there.
    if (s.movenum == 0 || s.movenum == 1) game.setcolorcommands(false);
    if (inRecord(s.movenum) && !gameended(s) && canmove(s, kComputer)) {
        s.ptomove[s.movenum] = 0;
        marksecond();
        return;
    }
    secondturn(0);
}

void Quorb::marksecond() {
    GameState& s = st();
    if (s.showlegal != 1) return;
    std::array<std::int32_t, 64> cells{};
    const int n = legalcells(s, kComputer, cells.data());
    for (int i = 0; i < n; ++i)
        game.win.drawImage(3, cellLeft(cells[i] / 10), cellTop(cells[i] % 10));
}

void Quorb::colourresult() {
    if (playmode == Mode::computer) return;
    const Turn& last = game.shownturns().last();
    if (last.ended) game.win.showResultText(colourresultof(st()));
}

} // namespace quorb
