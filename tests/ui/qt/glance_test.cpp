// The options that follow the game at a glance, read from the window's
// pixels and widgets: each on and off, at the default size and a large one,
// on a light and a dark desktop.
#include <QBackingStore>
#include <QClipboard>
#include <QDockWidget>
#include <QLabel>
#include <QListWidget>
#include <QStatusBar>
#include <cmath>
#include <random>

#include "fixture.h"
#include "game/rules.h"
#include "ui/qt/glance.h"
#include "ui/qt/narrator.h"
#include "ui/qt/texts.h"

namespace quorb::test {
namespace {

struct Desk {
    const char* what;
    bool dark;
    qreal scale; // the client area, times the default
};

class GlanceTest : public WindowTest {
  protected:
    void TearDown() override {
        WindowTest::TearDown();
        QApplication::setPalette(saved);
    }
    void openOn(const Desk& d) {
        if (d.dark) QApplication::setPalette(darkDesktop());
        open();
        if (d.scale != 1) {
            const QSize extra = form->size() - form->client()->size();
            form->resize(extra + QSize(qRound(396 * d.scale), qRound(460 * d.scale)));
            settle();
        }
    }
    void toggle(Control option) {
        qobject_cast<QAction*>(form->control(option))->trigger();
        settle();
    }
    // A press in the middle of cell (x, y) at the window's scale.
    void pressAt(int x, int y) {
        const QPoint at = form->toWidget(QRect(cellLeft(x), cellTop(y), 49, 49)).center();
        QTest::mousePress(form->windowHandle(), Qt::LeftButton, {}, clientOrigin() + at);
        QTest::mouseRelease(form->windowHandle(), Qt::LeftButton, {}, clientOrigin() + at);
        settle();
    }
    void playLegal() {
        int x = 0, y = 0;
        ASSERT_TRUE(firstLegal(x, y));
        pressAt(x, y);
    }
    // What the window shows, in device pixels: its backing store, since
    // Qt's offscreen screen grabs only the window's logical pixels.
    QImage screen() const {
        auto* image = dynamic_cast<QImage*>(form->backingStore()->paintDevice());
        if (!image) return {};
        QImage copy = *image;
        copy.setDevicePixelRatio(1);
        return copy.convertToFormat(QImage::Format_RGB32);
    }
    // Where the board's canvas lies on the screen: within a device pixel of
    // the client area's place scaled (Qt rounds it), found by a cell that
    // the options leave plain.
    QPoint canvasOnScreen() const {
        const QImage s = screen();
        const QPointF scaled = QPointF(clientOrigin()) * form->devicePixelRatioF();
        const QPoint near(qRound(scaled.x()), qRound(scaled.y()));
        const QPoint cell = form->toCanvas(QPoint(cellLeft(8), cellTop(8)));
        const QImage empty = form->pieces[0].convertToFormat(QImage::Format_RGB32);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (s.copy(QRect(near + QPoint(dx, dy) + cell, empty.size())) == empty)
                    return near + QPoint(dx, dy);
        return near;
    }
    QRect cellOnScreen(int x, int y) const {
        return QRect(canvasOnScreen() + form->toCanvas(QPoint(cellLeft(x), cellTop(y))),
                     form->pieces[0].size());
    }
    QImage cellShown(int x, int y) const { return screen().copy(cellOnScreen(x, y)); }
    QImage plain(int x, int y) {
        return form->pieces[plainPicture(x, y)].convertToFormat(QImage::Format_RGB32);
    }
    // The pixels of `a` and `b` that differ, as points inside the picture.
    static std::vector<QPoint> differences(const QImage& a, const QImage& b) {
        std::vector<QPoint> out;
        for (int y = 0; y < std::min(a.height(), b.height()); ++y)
            for (int x = 0; x < std::min(a.width(), b.width()); ++x)
                if (a.pixel(x, y) != b.pixel(x, y)) out.emplace_back(x, y);
        return out;
    }
    // Distance of a pixel from the disc's centre, in client pixels.
    qreal fromCentre(QPoint p) const {
        const qreal r = form->pictureRatio();
        return std::hypot((p.x() + 0.5) / r - 24.5, (p.y() + 0.5) / r - 24.5);
    }
    // Client size, which the panels must leave alone.
    QSize clientSize() const { return form->client()->size(); }

    QPalette saved = QApplication::palette();
};

class EachDesk : public GlanceTest, public ::testing::WithParamInterface<Desk> {};

const Desk kDesks[] = {
    {"light", false, 1},
    {"dark", true, 1},
    {"light, large", false, 2.5},
    {"dark, large", true, 2.5},
};

TEST_P(EachDesk, TheLastMoveIsMarkedWithoutHidingItsColour) {
    openOn(GetParam());
    toggle(Control::Lastmove1);
    pressAt(4, 3);
    playLegal();
    const int cell = form->controller().game.shownturns().placed.cell;
    ASSERT_NE(cell, 0);
    ASSERT_EQ(form->glance()->markedCell(), cell);
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            SCOPED_TRACE(testing::Message() << "cell " << x << "," << y);
            const auto changed = differences(cellShown(x, y), plain(x, y));
            if (cellIndex(x, y) != cell) {
                if (st().board[cellIndex(x, y)] != kEmpty) {
                    EXPECT_TRUE(changed.empty());
                }
                continue;
            }
            // A small mark in the middle; the disc shows all round it.
            ASSERT_FALSE(changed.empty());
            for (QPoint p : changed) EXPECT_LT(fromCentre(p), 6.5) << p.x() << "," << p.y();
        }
    }
    // It follows navigation: back one, and the player's disc carries it.
    form->Back->click();
    settle();
    const int players = form->controller().game.shownturns().placed.cell;
    ASSERT_EQ(form->controller().game.shownturns().placed.side, kPlayer);
    EXPECT_EQ(form->glance()->markedCell(), players);
    EXPECT_FALSE(
        differences(cellShown(players / 10, players % 10), plain(players / 10, players % 10))
            .empty());
    toggle(Control::Lastmove1);
    EXPECT_TRUE(
        differences(cellShown(players / 10, players % 10), plain(players / 10, players % 10))
            .empty());
}

TEST_P(EachDesk, CoordinatesSitInTheEdgeCellsClearOfTheDiscs) {
    openOn(GetParam());
    const QSize client = clientSize();
    toggle(Control::Coordinates1);
    EXPECT_EQ(clientSize(), client);
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            SCOPED_TRACE(testing::Message() << "cell " << x << "," << y);
            const auto changed = differences(cellShown(x, y), plain(x, y));
            EXPECT_EQ(changed.empty(), x != 1 && y != 1);
            // In the corners, never on a disc or the frame.
            for (QPoint p : changed) EXPECT_GT(fromCentre(p), 17.5) << p.x() << "," << p.y();
        }
    }
    toggle(Control::Coordinates1);
    for (int x = 1; x <= 8; ++x)
        EXPECT_TRUE(differences(cellShown(x, 1), plain(x, 1)).empty()) << x;
}

TEST_P(EachDesk, TheStatusLineTellsWhoseTurnAndLeavesTheBoardAsItWas) {
    openOn(GetParam());
    const QSize client = clientSize();
    std::vector<QImage> board;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) board.push_back(cellShown(x, y));
    toggle(Control::Statusline1);
    QLabel* line = form->glance()->statusLabel();
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(line->text(), "Your move, dark.");
    EXPECT_EQ(clientSize(), client);
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) EXPECT_EQ(cellShown(x, y), board[8 * (x - 1) + y - 1]);
    pressAt(4, 3);
    EXPECT_TRUE(line->text().startsWith("The computer played ")) << line->text().toStdString();
    EXPECT_TRUE(line->text().endsWith("Your move, dark.")) << line->text().toStdString();
    EXPECT_EQ(line->text(), form->narrator()->statusNow());
    toggle(Control::Statusline1);
    EXPECT_FALSE(form->statusBar()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Desks, EachDesk, ::testing::ValuesIn(kDesks), [](const auto& info) {
    std::string name = info.param.what;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

// Every option on and off again: the window is the designed one to the pixel.
TEST_F(GlanceTest, EveryOptionOffGivesTheDesignedWindowBack) {
    open();
    pressCell(4, 3);
    settle();
    const QSize size = form->size();
    const QImage before = screen();
    for (const Command& c : options()) toggle(c.control);
    pressCell(1, 1); // illegal: nothing changes
    for (const Command& c : options()) toggle(c.control);
    form->resize(size);
    settle();
    EXPECT_EQ(form->size(), size);
    const QImage after = screen();
    EXPECT_EQ(after.size(), before.size());
    QRect changed;
    for (int y = 0; y < std::min(after.height(), before.height()); ++y)
        for (int x = 0; x < std::min(after.width(), before.width()); ++x)
            if (after.pixel(x, y) != before.pixel(x, y)) changed |= QRect(x, y, 1, 1);
    EXPECT_TRUE(changed.isEmpty())
        << changed.x() << "," << changed.y() << " " << changed.width() << "x" << changed.height();
}

TEST_F(GlanceTest, TheMoveListDrivesTheGamesOwnNavigation) {
    open();
    toggle(Control::Movelist1);
    QListWidget* list = form->glance()->moveList();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    for (int i = 0; i < 3; ++i) playLegal();
    ASSERT_EQ(st().movenum, 6);
    ASSERT_EQ(list->count(), 6);
    EXPECT_EQ(list->item(0)->text(), "1. c4");
    EXPECT_EQ(list->currentRow(), 5);
    struct Step {
        int row;
        int movenum;
    };
    // Each entry goes to its position; what < and |< allow, nothing more.
    for (Step s : {Step{2, 3}, Step{0, 1}, Step{5, 6}, Step{3, 4}}) {
        list->itemClicked(list->item(s.row));
        settle();
        EXPECT_EQ(st().movenum, s.movenum) << s.row;
        EXPECT_EQ(list->currentRow(), s.row);
        EXPECT_EQ(st().histlen, 6);
    }
    // Read by a screen reader as moves with who played them.
    EXPECT_EQ(list->item(0)->data(Qt::AccessibleTextRole).toString(), "Move 1: c4, you");
    EXPECT_EQ(list->item(3)->data(Qt::AccessibleDescriptionRole).toString(), "current position");
    EXPECT_EQ(list->accessibleName(), "Moves");
}

// Passes are entries of their own, without a number, and lead to the
// position they were made in.
TEST_F(GlanceTest, TheMoveListShowsPasses) {
    open();
    toggle(Control::Movelist1);
    Quorb& q = form->controller();
    q.chooselevel<8>();
    std::mt19937 rng(47);
    int passes = 0;
    for (int turn = 0; turn < 200 && !gameover(st()); ++turn) {
        if (form->btnpass->isVisible()) {
            q.passmove();
            continue;
        }
        std::vector<int> legal;
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 8; ++y)
                if (st().legalmap[x][y] == 1) legal.push_back(cellIndex(x, y));
        ASSERT_FALSE(legal.empty());
        const int c = legal[rng() % legal.size()];
        q.mouseclick(cellLeft(c / 10) + 24, cellTop(c % 10) + 24);
    }
    for (int m = 1; m <= st().histlen; ++m) passes += q.game.turnsat(m).after.passed();
    ASSERT_GT(passes, 0);
    // As after a handler of the window.
    form->glance()->afterAction();
    QListWidget* list = form->glance()->moveList();
    std::vector<QListWidgetItem*> passRows;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().trimmed() == "pass") passRows.push_back(list->item(i));
    ASSERT_EQ(static_cast<int>(passRows.size()), passes);
    EXPECT_EQ(list->count(), st().histlen + passes);
    QListWidgetItem* pass = passRows.front();
    const int m = pass->data(Qt::UserRole).toInt();
    list->itemClicked(pass);
    settle();
    EXPECT_EQ(st().movenum, m);
    EXPECT_TRUE(pass->data(Qt::AccessibleTextRole).toString().endsWith(": pass"));
}

// The animation: the turn's frames, and a press in the middle of one that
// ends it and is played as usual.
TEST_F(GlanceTest, AnAnimatedTurnShowsItsFramesAndAPressEndsIt) {
    open();
    toggle(Control::Animate1);
    const QImage opening = cellShown(4, 4);
    pressCell(4, 3);
    Glance& g = *form->glance();
    ASSERT_TRUE(g.animating());
    EXPECT_EQ(g.animationMs(), 2 * Glance::kTurnMs);
    // The game has moved on at once: the computer has replied.
    ASSERT_EQ(st().movenum, 2);
    g.showFrame(0);
    EXPECT_EQ(cellShown(4, 4), opening) << "the flipped disc as it was";
    g.showFrame(Glance::kTurnMs / 4);
    const QImage turning = cellShown(4, 4);
    EXPECT_NE(turning, opening);
    EXPECT_NE(turning, plain(4, 4));
    g.showFrame(Glance::kTurnMs - 1);
    // Next: the computer's disc grows.
    const int reply = form->controller().game.shownturns().placed.cell;
    g.showFrame(Glance::kTurnMs + Glance::kTurnMs / 2);
    const QImage growing = cellShown(reply / 10, reply % 10);
    EXPECT_NE(growing, plain(reply / 10, reply % 10));
    EXPECT_NE(growing, form->pieces[0].convertToFormat(QImage::Format_RGB32));
    // A press in the middle: the end picture at once, and the press plays.
    int x = 0, y = 0;
    ASSERT_TRUE(firstLegal(x, y));
    const int before = st().movenum;
    pressCell(x, y);
    EXPECT_EQ(st().movenum, before + 2);
    g.finish();
    settle();
    for (int cx = 1; cx <= 8; ++cx)
        for (int cy = 1; cy <= 8; ++cy)
            if (st().board[cellIndex(cx, cy)] != kEmpty) {
                EXPECT_EQ(cellShown(cx, cy), plain(cx, cy)) << cx << "," << cy;
            }
}

// A search that keeps the window busy shows your move as it is while the
// computer thinks; only its reply is animated afterwards.
TEST_F(GlanceTest, ALongSearchShowsYourMoveWhileTheComputerThinks) {
    open();
    toggle(Control::Animate1);
    Glance& g = *form->glance();
    g.beforeAction();
    // As if the press had waited this long before the search reported.
    QTest::qWait(Glance::kLongSearchMs + 50);
    form->controller().mouseclick(cellLeft(4) + 24, cellTop(3) + 24);
    g.afterAction();
    ASSERT_TRUE(g.animating());
    EXPECT_EQ(g.animationMs(), Glance::kTurnMs) << "the reply alone";
    g.showFrame(0);
    // Your move is on the board from the first frame.
    EXPECT_EQ(cellShown(4, 3), plain(4, 3));
    EXPECT_EQ(cellShown(4, 4), plain(4, 4));
    g.finish();
}

// A paste changes the board by more than the computer's answer: it shows at
// once, not as a turn over the old game.
TEST_F(GlanceTest, APasteIsNotAnimated) {
    open();
    toggle(Control::Animate1);
    QGuiApplication::clipboard()->setText("f5d6c3");
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_FALSE(form->glance()->animating());
    EXPECT_EQ(st().movenum, 4);
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            if (st().board[cellIndex(x, y)] != kEmpty) {
                EXPECT_EQ(cellShown(x, y), plain(x, y)) << x << "," << y;
            }
}

// The status line in every language the game ships: translated, and never
// cut off at the window's default size.
class StatusLanguage : public GlanceTest, public ::testing::WithParamInterface<QString> {
  protected:
    void TearDown() override {
        GlanceTest::TearDown();
        installTranslation(*QCoreApplication::instance(), {});
    }
    void expectFits(QLabel* l, const char* what) {
        SCOPED_TRACE(what);
        EXPECT_FALSE(l->text().isEmpty());
        EXPECT_GE(l->width(), std::min(l->sizeHint().width(), l->minimumSizeHint().width()));
        if (l->wordWrap()) {
            EXPECT_GE(l->height(), l->heightForWidth(l->width())) << l->text().toStdString();
        } else {
            EXPECT_GE(l->width(), l->sizeHint().width()) << l->text().toStdString();
        }
    }
};

TEST_P(StatusLanguage, EveryStatusTextIsTranslatedAndFits) {
    ASSERT_TRUE(installTranslation(*QCoreApplication::instance(), GetParam()));
    open();
    toggle(Control::Statusline1);
    toggle(Control::Movelist1);
    QLabel* line = form->glance()->statusLabel();
    QLabel* sides = form->findChild<QLabel*>("sides");
    ASSERT_NE(sides, nullptr);
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"opening", [] {}},
        {"after a reply", [this] { pressAt(4, 3); }},
        {"after more", [this] { playLegal(); }},
        {"back one", [this] { form->Back->click(); }},
    };
    for (const auto& [what, act] : steps) {
        act();
        settle();
        expectFits(line, what);
        expectFits(sides, what);
        EXPECT_FALSE(line->text().contains("move,")) << "English: " << line->text().toStdString();
        EXPECT_FALSE(sides->text().startsWith("You play")) << sides->text().toStdString();
    }
    EXPECT_NE(form->glance()->moveList()->accessibleName(), "Moves");
}

INSTANTIATE_TEST_SUITE_P(Shipped, StatusLanguage, ::testing::ValuesIn(shippedLanguages()),
                         [](const auto& info) { return info.param.toStdString(); });

} // namespace
} // namespace quorb::test
