// A main window on Qt's offscreen platform, with its own settings folder,
// and ways to read back what it shows.
#pragma once

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "game/game.h"
#include "ui/qt/form1.h"
#include "ui/qt/playerform.h"
#include "ui/qt/unit1.h"

namespace quorb::test {

// A dark desktop as a platform theme hands it to Qt: light text on dark grey.
inline QPalette darkDesktop() {
    QPalette p(QColor(240, 240, 240), QColor(50, 50, 50), QColor(75, 75, 75), QColor(33, 33, 33),
               QColor(38, 38, 38), QColor(240, 240, 240), QColor(240, 240, 240), QColor(36, 36, 36),
               QColor(50, 50, 50));
    p.setColor(QPalette::ButtonText, QColor(240, 240, 240));
    return p;
}

// Runs `action`, which may show a message box; its text, the box closed.
inline QString messageFrom(const std::function<void()>& action) {
    QString text;
    QTimer::singleShot(0, [&text] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            text = box->text();
            box->accept();
        }
    });
    action();
    return text;
}

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(config.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    }
    void TearDown() override {
        form.reset();
        AboutBox = nullptr;
        about.reset();
    }

    // Builds, shows and activates the window as the program does.
    TForm1& open() {
        about = std::make_unique<TAboutBox>();
        AboutBox = about.get();
        form = std::make_unique<TForm1>();
        EXPECT_TRUE(form->constructed());
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        settle();
        return *form;
    }

    // Lets the window carry out the repaints it has scheduled, as the event
    // loop does between two inputs (update requests arrive on a timer).
    static void settle() { QTest::qWait(50); }

    GameState& st() { return form->controller().st(); }

    // Top-left corner of the client area in window coordinates.
    QPoint clientOrigin() const { return form->client()->mapTo(form.get(), QPoint(0, 0)); }

    // What the window shows, read from its backing store without painting.
    QImage shown() const {
        return form->screen()
            ->grabWindow(form->winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    QImage shownCell(const QImage& screen, int x, int y) const {
        return screen.copy(QRect(clientOrigin() + QPoint(cellLeft(x), cellTop(y)), QSize(49, 49)));
    }
    QImage shownCell(int x, int y) const { return shownCell(shown(), x, y); }
    QImage picture(int index) const { return form->pieces[index]; }

    // Index of the picture the cell shows, -1 when it is none of the five.
    int shownPicture(const QImage& screen, int x, int y) const {
        const QImage cell = shownCell(screen, x, y);
        for (int i = 0; i < 5; ++i) {
            if (cell == picture(i)) return i;
        }
        return -1;
    }

    // The picture a cell shows after a full repaint of the board.
    int plainPicture(int x, int y) {
        const int v = st().board[cellIndex(x, y)];
        return v == kComputer ? st().hcolor : v == kPlayer ? st().pcolor : 0;
    }

    // A press of the given button at client pixel `at`, delivered to the
    // window the way the window system does.
    void press(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(form->windowHandle(), button, {}, clientOrigin() + at);
        QTest::mouseRelease(form->windowHandle(), button, {}, clientOrigin() + at);
    }
    void pressCell(int x, int y, Qt::MouseButton button = Qt::LeftButton) {
        press(QPoint(cellLeft(x) + 24, cellTop(y) + 24), button);
    }
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form.get(),
                        static_cast<Qt::Key>(k), mods);
    }

    // First legal cell of the player in scan order; false when there is none.
    bool firstLegal(int& x, int& y) {
        for (x = 1; x <= 8; ++x) {
            for (y = 1; y <= 8; ++y) {
                if (st().legalmap[x][y] == 1) return true;
            }
        }
        return false;
    }
    // Plays the first legal cell with a press; the computer answers.
    void playFirstLegal() {
        int x = 0, y = 0;
        ASSERT_TRUE(firstLegal(x, y));
        pressCell(x, y);
    }

    QTemporaryDir config;
    std::unique_ptr<TAboutBox> about;
    std::unique_ptr<TForm1> form;
};

} // namespace quorb::test
