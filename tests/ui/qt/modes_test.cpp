// Who plays, in the window: the three items after the options, one mark
// among them; the demo on its timer, its levels asked, stopped by a press
// or a key; the sides named by colour.
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include "fixture.h"
#include "game/rules.h"
#include "ui/qt/boardaccessible.h"
#include "ui/qt/demo.h"
#include "ui/qt/narrator.h"

namespace quorb::test {
namespace {

class ModesTest : public WindowTest {
  protected:
    // Waits, with the event loop running, until `done` or ten seconds.
    static bool waitFor(const std::function<bool()>& done) {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < 10000) QTest::qWait(20);
        return done();
    }

    // Picks "Computer against computer..." and answers its question with
    // the levels of the dark and the light side.
    void startDemo(TForm1& w, int dark, int light) {
        QTimer::singleShot(0, [dark, light] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            const auto pick = [box](const char* name, int level) {
                auto* c = box->findChild<QComboBox*>(name);
                ASSERT_NE(c, nullptr);
                c->setCurrentIndex(c->findData(level));
            };
            pick("darklevel", dark);
            pick("lightlevel", light);
            box->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        qobject_cast<QAction*>(w.control(Control::Demo1))->trigger();
    }
};

TEST_F(ModesTest, ThreeItemsAfterTheOptionsCarryOneMarkAmongThem) {
    TForm1& w = open();
    const QList<QAction*> items = w.Game->actions();
    const auto at = [&](Control c) { return items.indexOf(qobject_cast<QAction*>(w.control(c))); };
    EXPECT_EQ(at(Control::N4), at(Control::Movelist1) + 1);
    EXPECT_TRUE(items[at(Control::N4)]->isSeparator());
    const Control modes[] = {Control::Versus1, Control::Twoplayers1};
    for (int i = 0; i < 2; ++i) {
        auto* a = qobject_cast<QAction*>(w.control(modes[i]));
        EXPECT_EQ(at(modes[i]), at(Control::N4) + 1 + i);
        EXPECT_EQ(a->actionGroup(), nullptr) << "drawn as the check items above";
        a->trigger();
        for (Control c : {Control::Versus1, Control::Twoplayers1, Control::Demo1})
            EXPECT_EQ(w.isChecked(c), c == modes[i]) << controlName(c);
    }
    EXPECT_EQ(w.controller().mode(), Mode::twoplayers);
}

TEST_F(ModesTest, TheDemoPlaysOnItsTimerAndAKeyStopsIt) {
    TForm1& w = open();
    startDemo(w, 8, 9);
    EXPECT_EQ(w.controller().demolevel(), 8);
    EXPECT_EQ(st().level, 9);
    EXPECT_TRUE(w.isChecked(Control::Demo1));
    // Move after move, with the event loop running in between.
    ASSERT_TRUE(waitFor([&] { return st().movenum >= 3; })) << st().movenum;
    EXPECT_EQ(w.narrator()->sidesNow(),
              "The computer plays both sides: black at Fun1, white at Fun2.");
    key(Qt::Key_Shift);
    const int stopped = st().movenum;
    EXPECT_FALSE(w.controller().demorunning());
    QTest::qWait(3 * DemoPlayer::kPaceMs);
    EXPECT_EQ(st().movenum, stopped);
    // Picked again, it goes on; a press on the board stops it and plays nothing.
    startDemo(w, 8, 9);
    ASSERT_TRUE(waitFor([&] { return st().movenum >= stopped + 1; }));
    const Board before = st().board;
    const int m = st().movenum;
    pressCell(1, 1);
    EXPECT_FALSE(w.controller().demorunning());
    QTest::qWait(3 * DemoPlayer::kPaceMs);
    EXPECT_EQ(st().movenum, m);
    EXPECT_EQ(st().board, before);
}

TEST_F(ModesTest, TwoPlayersHearWhoseTurnItIsByColour) {
    TForm1& w = open();
    qobject_cast<QAction*>(w.control(Control::Twoplayers1))->trigger();
    EXPECT_EQ(w.narrator()->statusNow(), "Black to move.");
    pressCell(4, 3);
    EXPECT_EQ(w.narrator()->statusNow(), "Black played d3 and flipped d4. White to move.");
    pressCell(5, 3);
    EXPECT_EQ(w.narrator()->statusNow(), "White played e3 and flipped e4. Black to move.");
    EXPECT_EQ(w.narrator()->sidesNow(), "Two players at one board.");
    // Discs and moves by colour too, not "yours" or "the computer's".
    const Quorb& q = w.controller();
    EXPECT_EQ(cellDescription(q, 4, 3), "a dark disc");
    EXPECT_EQ(cellDescription(q, 5, 3), "a light disc");
    // Side 1's legal moves are read as marked where it is to move.
    pressCell(6, 3); // f3
    ASSERT_EQ(q.sideup(), kComputer);
    GameState copy = st();
    std::array<std::int32_t, 64> cells{};
    ASSERT_GT(legalcells(copy, kComputer, cells.data()), 0);
    EXPECT_EQ(cellDescription(q, cells[0] / 10, cells[0] % 10), "empty, legal move");
    EXPECT_EQ(cellDescription(q, 1, 1), "empty");
    qobject_cast<QAction*>(w.control(Control::Movelist1))->trigger();
    auto* list = w.findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(0)->data(Qt::AccessibleTextRole).toString(), "Move 1: d3, black");
    EXPECT_EQ(list->item(1)->data(Qt::AccessibleTextRole).toString(), "Move 2: e3, white");
    EXPECT_EQ(list->item(2)->data(Qt::AccessibleTextRole).toString(), "Move 3: f3, black");
}

TEST_F(ModesTest, TheResultLineNamesTheWinnerByColour) {
    TForm1& w = open();
    qobject_cast<QAction*>(w.control(Control::Twoplayers1))->trigger();
    // A game over in nine moves: dark takes every light disc.
    for (const char* cell : {"e6", "f4", "e3", "f6", "g5", "d6", "e7", "f5", "c5"}) {
        pressCell(cell[0] - 'a' + 1, cell[1] - '0');
    }
    EXPECT_EQ(st().hdiscs, 0);
    EXPECT_EQ(w.lblover->text(), "Black wins 13 to 0");
    EXPECT_EQ(w.resultText(), "Black wins 13 to 0");
}

} // namespace
} // namespace quorb::test
