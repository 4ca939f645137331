// Every text of the window stands out from what is behind it, on a light
// desktop and on a dark one: measured from the window's pixels.
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <cmath>
#include <map>

#include "fixture.h"
#include "ui/qt/look.h"

namespace quorb::test {
namespace {

double luminance(QRgb c) {
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double contrast(QRgb a, QRgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a text with what is behind it: the colour most pixels of
// the rectangle have is the ground, the pixel furthest from it the ink.
// Below 1.5 there is no text at all.
double textContrast(const QImage& screen, const QRect& r) {
    std::map<QRgb, int> counts;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) ++counts[screen.pixel(x, y)];
    QRgb ground = 0;
    int most = 0;
    for (const auto& [colour, n] : counts) {
        if (n > most) {
            most = n;
            ground = colour;
        }
    }
    double best = 1;
    for (const auto& [colour, n] : counts) best = std::max(best, contrast(colour, ground));
    return best;
}

class ThemeTest : public WindowTest, public ::testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        saved = QApplication::palette();
        if (GetParam()) QApplication::setPalette(darkDesktop());
    }
    void TearDown() override {
        WindowTest::TearDown();
        QApplication::setPalette(saved);
    }

    // Every text the window shows at start-up, and where it is.
    std::vector<std::pair<QString, QRect>> texts() const {
        std::vector<std::pair<QString, QRect>> out;
        const auto inWindow = [this](QWidget* w, const QRect& r) {
            return QRect(w->mapTo(form.get(), r.topLeft()), r.size());
        };
        for (QAction* a : form->MainMenu1->actions()) {
            out.emplace_back(a->text(),
                             inWindow(form->MainMenu1, form->MainMenu1->actionGeometry(a)));
        }
        for (QLabel* l : form->client()->findChildren<QLabel*>()) {
            if (l->isVisible() && !l->text().isEmpty())
                out.emplace_back(l->text(), inWindow(l, l->rect()));
        }
        for (QPushButton* b : form->client()->findChildren<QPushButton*>()) {
            // Greyed buttons take no input and need no contrast.
            if (b->isVisible() && b->isEnabled() && !b->text().isEmpty())
                out.emplace_back(b->text(), inWindow(b, b->rect().adjusted(3, 3, -3, -3)));
        }
        return out;
    }

    QPalette saved;
};

TEST_P(ThemeTest, EveryTextStandsOutFromWhatIsBehindIt) {
    open();
    const QImage screen = shown();
    const auto all = texts();
    ASSERT_GE(all.size(), 11u); // three menu entries, four labels, four buttons
    for (const auto& [text, rect] : all) {
        EXPECT_GE(textContrast(screen, rect), 4.5) << text.toStdString();
    }
}

TEST_P(ThemeTest, TheMenusStandOutToo) {
    TForm1& w = open();
    w.Game->popup(w.mapToGlobal(QPoint(0, 0)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.Game));
    settle();
    const QImage menu = w.Game->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int checked = 0;
    for (QAction* a : w.Game->actions()) {
        if (a->isSeparator() || !a->isEnabled()) continue;
        EXPECT_GE(textContrast(menu, w.Game->actionGeometry(a).adjusted(2, 2, -2, -2)), 4.5)
            << a->text().toStdString();
        ++checked;
    }
    EXPECT_GE(checked, 5);
    w.Game->hide();
}

INSTANTIATE_TEST_SUITE_P(Desktops, ThemeTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "dark" : "light"; });

// The palette the game keeps is Qt's own light one, which a light desktop
// gives it anyway: so on a light desktop no pixel changes.
TEST(LightLook, IsQtsOwnLightPalette) {
    const QPalette qt = QApplication::style()->standardPalette();
    const QPalette ours = lightPalette();
    for (int g = 0; g < QPalette::NColorGroups; ++g) {
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            if (r == QPalette::NoRole) continue;
            const auto group = static_cast<QPalette::ColorGroup>(g);
            const auto role = static_cast<QPalette::ColorRole>(r);
            // Eight bits a channel, as every pixel is drawn.
            EXPECT_EQ(ours.color(group, role).rgba(), qt.color(group, role).rgba())
                << g << " " << r;
        }
    }
}

} // namespace
} // namespace quorb::test
