// What a screen reader is told: the board as a table of named cells with
// their contents in words, the events as the game goes on, and names for
// the controls.
#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <set>
#include <vector>

#include "fixture.h"
#include "ui/qt/boardaccessible.h"
#include "ui/qt/boardcursor.h"

namespace quorb::test {
namespace {

class AccessibleTest : public WindowTest {
  protected:
    // Runs the event loop until it waits for input, as between two key
    // presses: the board tells what changed then.
    static void idle() {
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }

    BoardCursor* boardWidget() const { return form->findChild<BoardCursor*>(); }
    QAccessibleInterface* board() const {
        return QAccessible::queryAccessibleInterface(boardWidget());
    }
    QAccessibleInterface* cell(int x, int y) const {
        return board()->tableInterface()->cellAt(y - 1, x - 1);
    }
    QString description(int x, int y) const { return cell(x, y)->text(QAccessible::Description); }
    void tabToBoard() {
        for (int i = 0; i < 10 && QApplication::focusWidget() != boardWidget(); ++i) {
            key(Qt::Key_Tab);
        }
        ASSERT_EQ(QApplication::focusWidget(), boardWidget());
    }
};

struct NamedCell {
    int x, y;
    const char* name;
};

const NamedCell kNamedCells[] = {
    {1, 1, "a1"}, {4, 3, "d3"}, {8, 1, "h1"}, {1, 8, "a8"}, {8, 8, "h8"}, {5, 6, "e6"},
};

TEST_F(AccessibleTest, TheBoardIsATableOf64CellsInOthelloNotation) {
    open();
    QAccessibleInterface* b = board();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->role(), QAccessible::Table);
    EXPECT_EQ(b->text(QAccessible::Name), "Board");
    ASSERT_EQ(b->childCount(), 64);
    QAccessibleTableInterface* table = b->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 8);
    EXPECT_EQ(table->columnCount(), 8);
    for (const NamedCell& c : kNamedCells) {
        SCOPED_TRACE(c.name);
        QAccessibleInterface* cell = table->cellAt(c.y - 1, c.x - 1);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->text(QAccessible::Name), c.name);
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        EXPECT_EQ(cell->parent(), b);
        EXPECT_EQ(b->child(b->indexOfChild(cell)), cell);
        // Found by row and column through the table only: a cell that knew
        // its own row would make Orca read the whole row on Up and Down.
        EXPECT_EQ(cell->tableCellInterface(), nullptr);
        // Where a screen reader's pointer finds it.
        EXPECT_EQ(b->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
    }
    std::set<QString> names;
    for (int i = 0; i < 64; ++i) names.insert(b->child(i)->text(QAccessible::Name));
    EXPECT_EQ(names.size(), 64u);
    EXPECT_EQ(b->child(64), nullptr);
}

struct Told {
    int x, y;
    const char* description;
};

TEST_F(AccessibleTest, CellsTellTheirDiscsAndMarksInWords) {
    TForm1& w = open();
    const Told opening[] = {
        {4, 4, "the computer's light disc"},
        {5, 4, "your dark disc"},
        {4, 3, "empty, legal move"},
        {1, 1, "empty"},
    };
    for (const Told& t : opening) EXPECT_EQ(description(t.x, t.y), t.description) << t.x << t.y;

    w.Showmoves1->trigger();
    EXPECT_EQ(description(4, 3), "empty");
    w.Showmoves1->trigger();

    // Switch colors: the computer takes the dark discs and moves.
    w.Change_side->trigger();
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            const int v = st().board[cellIndex(x, y)];
            if (v == kPlayer) {
                EXPECT_EQ(description(x, y), "your light disc");
            } else if (v == kComputer) {
                EXPECT_EQ(description(x, y), "the computer's dark disc");
            }
        }
    }

    key(Qt::Key_N, Qt::ControlModifier);
    pressCell(4, 3);
    key(Qt::Key_H, Qt::ControlModifier);
    const int hx = st().hintx, hy = st().hinty;
    ASSERT_TRUE(isPlayingCell(hx, hy));
    EXPECT_EQ(description(hx, hy), "empty, legal move, hint");
    // The hint goes with the next repaint of the board, as its marker does.
    w.Showmoves1->trigger();
    EXPECT_EQ(description(hx, hy), "empty");
}

TEST_F(AccessibleTest, TheCursorCellIsTheFocusedChild) {
    open();
    EXPECT_EQ(board()->focusChild(), nullptr);
    tabToBoard();
    EXPECT_EQ(board()->focusChild(), cell(1, 1));
    EXPECT_TRUE(cell(1, 1)->state().focused);
    key(Qt::Key_Right);
    key(Qt::Key_Down);
    EXPECT_EQ(board()->focusChild(), cell(2, 2));
    EXPECT_TRUE(cell(2, 2)->state().focused);
    EXPECT_FALSE(cell(1, 1)->state().focused);
    key(Qt::Key_Tab);
    EXPECT_FALSE(cell(2, 2)->state().focused);
    EXPECT_EQ(board()->focusChild(), nullptr);
}

TEST_F(AccessibleTest, TheBoardTellsTheComputersAnswer) {
    open();
    EXPECT_EQ(board()->text(QAccessible::Description), "");
    const Board before = st().board;
    tabToBoard();
    for (Qt::Key k : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down}) {
        key(k);
    }
    key(Qt::Key_Return);
    idle();
    EXPECT_EQ(description(4, 3), "your dark disc");
    EXPECT_EQ(description(4, 4), "your dark disc");
    // The one disc the computer put on an empty cell.
    std::vector<int> placed;
    for (int c = 0; c < 100; ++c) {
        if (before[c] == kEmpty && st().board[c] == kComputer) placed.push_back(c);
    }
    ASSERT_EQ(placed.size(), 1u);
    const int cx = placed[0] / 10, cy = placed[0] % 10;
    EXPECT_EQ(description(cx, cy), "the computer's light disc");
    EXPECT_EQ(board()->text(QAccessible::Description),
              "The computer played " + cell(cx, cy)->text(QAccessible::Name) + ".");
    // A new game: no move of the computer led there.
    key(Qt::Key_N, Qt::ControlModifier);
    idle();
    EXPECT_EQ(board()->text(QAccessible::Description), "");
}

// A paste that ends the game at once leaves the move number where a new
// game has it; the new game must still clear what the board told.
TEST_F(AccessibleTest, ANewGameAfterAFinishedPasteTellsNoResult) {
    open();
    QGuiApplication::clipboard()->setText(QString(64, '-') + " X");
    key(Qt::Key_V, Qt::ControlModifier);
    idle();
    EXPECT_TRUE(board()->text(QAccessible::Description).contains("draw"))
        << board()->text(QAccessible::Description).toStdString();
    key(Qt::Key_N, Qt::ControlModifier);
    idle();
    EXPECT_EQ(board()->text(QAccessible::Description), "");
}

struct TurnCase {
    Quorb::TurnNote turn;
    const char* result;
    const char* told;
};

TEST(TurnDescription, TellsTheMoveThePassAndTheResult) {
    const TurnCase cases[] = {
        {{1, cellIndex(4, 3), false}, "", "The computer played d3."},
        {{2, 0, true}, "", "The computer passed."},
        {{3, cellIndex(8, 8), false}, "quorb wins", "The computer played h8. quorb wins"},
        {{4, 0, false}, "you win", "you win"},
    };
    for (const TurnCase& c : cases) EXPECT_EQ(turnDescription(c.turn, c.result), c.told);
}

TEST_F(AccessibleTest, ACellsPressActionPlaysIt) {
    open();
    QAccessibleActionInterface* action = cell(4, 3)->actionInterface();
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    action->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(st().board[cellIndex(4, 3)], kPlayer);
    EXPECT_EQ(st().movenum, 2);
}

TEST_F(AccessibleTest, TheCountsSayWhoseDiscsTheyCount) {
    TForm1& w = open();
    const auto name = [](QWidget* label) {
        return QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
    };
    EXPECT_EQ(name(w.lblhdisc), "Computer's discs: 2");
    EXPECT_EQ(name(w.lblpdisc), "Your discs: 2");
    pressCell(4, 3);
    pressCell(3, 3);
    idle();
    const QString computer = "Computer's discs: " + w.lblhdisc->text();
    const QString player = "Your discs: " + w.lblpdisc->text();
    ASSERT_NE(w.lblhdisc->text(), "2");
    EXPECT_EQ(name(w.lblhdisc), computer);
    EXPECT_EQ(name(w.lblpdisc), player);
    // The labels still show the plain numbers.
    EXPECT_EQ(w.lblhdisc->text(), QString::number(st().hdiscs));
}

struct ControlName {
    const char* object;
    const char* name;
};

const ControlName kControlNames[] = {
    {"startposition", "First position"},
    {"Back", "Take back"},
    {"mforw", "Forward"},
    {"endposition", "Last position"},
    {"Hintb", "Hint"},
    {"btnpass", "Pass"},
    {"putwhite", "Light disc"},
    {"putblack", "Dark disc"},
    {"putnothing", "Empty cell"},
    {"moveprogress", "Computer thinking"},
};

TEST_F(AccessibleTest, EveryControlHasANameAndItsCaptionStays) {
    TForm1& w = open();
    for (const ControlName& c : kControlNames) {
        SCOPED_TRACE(c.object);
        auto* widget = w.client()->findChild<QWidget*>(c.object);
        ASSERT_NE(widget, nullptr);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        EXPECT_EQ(iface->text(QAccessible::Name), c.name);
        EXPECT_FALSE(iface->text(QAccessible::Description).isEmpty());
    }
    // Every push button, named or not by the table above.
    for (QPushButton* b : w.client()->findChildren<QPushButton*>()) {
        SCOPED_TRACE(b->objectName().toStdString());
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(b)->text(QAccessible::Name).isEmpty());
    }
    EXPECT_EQ(w.startposition->text(), "|<");
    EXPECT_EQ(w.btnpass->text(), "PASS");
    EXPECT_EQ(w.Back->toolTip(), "TakeBack");
}

} // namespace
} // namespace quorb::test
