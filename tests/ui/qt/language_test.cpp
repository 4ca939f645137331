// The window in every language the game ships: each text translated, each
// caption within its fixed place; and the choice of language from the locale.
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGlyphRun>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <QTranslator>
#include <QXmlStreamReader>
#include <set>
#include <span>

#include "fixture.h"
#include "game/messages.h"
#include "ui/commands.h"
#include "ui/qt/boardaccessible.h"
#include "ui/qt/boardcursor.h"
#include "ui/qt/command_line.h"
#include "ui/qt/fonts.h"
#include "ui/qt/texts.h"

namespace quorb::test {
namespace {

// A caption is cramped when it comes closer than this to its frame.
constexpr int kSpare = 2;

// Looks for ASCII letters only, so a caption made of symbols such as ">|" counts as wordless and
// needs no translation entry.
bool hasLetter(const char* text) {
    return QString::fromUtf8(text).contains(QRegularExpression("[A-Za-z]"));
}

// The suites below take their languages from shippedLanguages(), so a catalogue dropped from the
// build would just mean fewer runs there. This test names the three and fails instead.
TEST(Languages, GermanFrenchAndSpanishAreBuiltIn) {
    for (const char* language : {"de", "es", "fr"}) {
        EXPECT_TRUE(shippedLanguages().contains(language)) << language;
    }
}

TEST(Languages, TenMoreEuropeanLanguagesAreBuiltIn) {
    for (const char* language : {"cs", "it", "nl", "pl", "pt", "pt_BR", "ru", "sv", "tr", "uk"}) {
        EXPECT_TRUE(shippedLanguages().contains(language)) << language;
    }
}

// The desktop entry and the metainfo are translated into the languages the
// window speaks, no more and no fewer: each language is its two files.
TEST(Languages, TheDesktopTextsSpeakTheLanguagesOfTheWindow) {
    QStringList listed;
    for (const QString& po : QDir(QUORB_SOURCE_DIR "/po").entryList({"*.po"}, QDir::Files)) {
        listed << po.chopped(3);
    }
    listed.sort();
    QStringList shipped = shippedLanguages();
    shipped.sort();
    EXPECT_EQ(listed, shipped);
}

// The pseudo-languages the build makes from the code's texts: accented and
// longer, and written from right to left.
const QStringList kPseudo = {"en_XA", "ar_XB"};

bool isPseudo(const QString& language) {
    return kPseudo.contains(language);
}

// Where a language's catalogue is compiled into, and its source.
QString folderOf(const QString& language) {
    return isPseudo(language) ? ":/pseudo" : ":/i18n";
}
QString catalogueSource(const QString& language) {
    return QString(isPseudo(language) ? QUORB_PSEUDO_DIR "/quorb_%1.ts"
                                      : QUORB_SOURCE_DIR "/translations/quorb_%1.ts")
        .arg(language);
}

// Every language built in and the pseudo-languages, as test parameters: a
// new catalogue is tested as soon as it is there.
std::vector<std::string> shipped() {
    std::vector<std::string> languages;
    for (const QString& l : shippedLanguages() + kPseudo) languages.push_back(l.toStdString());
    return languages;
}

// The preferences run from most to least wanted; an empty chosen means English, which has no
// catalogue.
struct ChoiceCase {
    QStringList preferred;
    const char* chosen;
};

// Portuguese of Portugal and of Brazil, Chinese of China and of Taiwan, each
// to its own, whatever form the locale's name takes.
TEST(Languages, RegionAndScriptChooseBetweenTwoCataloguesOfOneLanguage) {
    const QStringList shipped = {"de", "pt", "pt_BR", "zh_CN", "zh_TW"};
    const ChoiceCase cases[] = {
        {{"pt-Latn-BR", "pt-BR", "pt"}, "pt_BR"},
        {{"pt_BR.UTF-8"}, "pt_BR"},
        {{"pt-Latn-PT", "pt-PT"}, "pt"},
        {{"pt-AO"}, "pt"},
        {{"zh-Hans-CN", "zh-CN", "zh"}, "zh_CN"},
        {{"zh-Hant-TW", "zh-TW"}, "zh_TW"},
        {{"zh-Hant-HK", "zh-HK"}, "zh_TW"},
        {{"zh-Hans-SG", "zh-SG"}, "zh_CN"},
        {{"zh_TW.UTF-8"}, "zh_TW"},
        {{"zh", "zh-Hans-CN", "zh-CN"}, "zh_CN"},
    };
    for (const ChoiceCase& c : cases) {
        EXPECT_EQ(chooseLanguage(c.preferred, shipped), c.chosen)
            << c.preferred.join(',').toStdString();
    }
}

TEST(Languages, FirstPreferredLanguageWithATranslationUnlessEnglishComesFirst) {
    const QStringList shipped = {"de", "es", "fr", "pt_BR"};
    const ChoiceCase cases[] = {
        {{}, ""},
        {{"C"}, ""},
        {{"POSIX"}, ""},
        {{"en-US", "de-DE"}, ""},
        {{"en"}, ""},
        {{"de-DE"}, "de"},
        {{"de_AT.UTF-8@euro"}, "de"},
        {{"it-IT", "fr-CA", "de"}, "fr"},
        {{"es-419"}, "es"},
        {{"pt-BR"}, "pt_BR"},
        {{"pt-PT"}, ""},
        // Qt names locales with their script too.
        {{"pt-Latn-BR", "pt-BR", "pt"}, "pt_BR"},
        {{"es-Latn-MX", "es-MX"}, "es"},
        {{"nl", "en", "fr"}, ""},
    };
    for (const ChoiceCase& c : cases) {
        EXPECT_EQ(chooseLanguage(c.preferred, shipped), c.chosen)
            << c.preferred.join(',').toStdString();
    }
}

// Each environment entry is written NAME=value. The expected text is the probe's output line, with
// nothing before the bar when English is chosen.
struct LocaleCase {
    QStringList environment;
    const char* expected; // language|caption
};

// The program as it starts, in a process of its own per locale.
TEST(Languages, FollowTheDesktopLocale) {
    const LocaleCase cases[] = {
        {{"LANG=C.UTF-8"}, "|New game"},
        {{"LANG=en_US.UTF-8"}, "|New game"},
        {{"LANG=de_DE.UTF-8"}, "de|Neues Spiel"},
        {{"LANG=C.UTF-8", "LANGUAGE=de"}, "de|Neues Spiel"},
        {{"LANG=de_DE.UTF-8", "LC_MESSAGES=fr_FR.UTF-8"}, "fr|Nouvelle partie"},
        {{"LANG=de_DE.UTF-8", "LC_ALL=es_ES.UTF-8"}, "es|Nueva partida"},
        {{"LANG=fr_FR.UTF-8", "LANGUAGE=en:fr"}, "|New game"},
        // Finnish is a language the game does not ship.
        {{"LANG=C.UTF-8", "LANGUAGE=fi:es"}, "es|Nueva partida"},
        {{"LANG=ja_JP.UTF-8"}, "ja|新しいゲーム"},
        {{"LANG=zh_TW.UTF-8"}, "zh_TW|新遊戲"},
        {{"LANG=C.UTF-8", "LANGUAGE=zh_CN"}, "zh_CN|新游戏"},
        {{"LANG=he_IL.UTF-8"}, "he|משחק חדש"},
        {{"LANG=fi_FI.UTF-8"}, "|New game"},
        {{"LANG=C.UTF-8", "LANGUAGE=nl:es"}, "nl|Nieuw spel"},
        {{"LANG=pt_BR.UTF-8"}, "pt_BR|Novo jogo"},
        {{"LANG=pt_PT.UTF-8"}, "pt|Novo jogo"},
        {{"LANG=ru_RU.UTF-8"}, "ru|Новая игра"},
        {{"LANG=C.UTF-8", "LANGUAGE=uk_UA"}, "uk|Нова гра"},
    };
    for (const LocaleCase& c : cases) {
        QProcessEnvironment env;
        env.insert("PATH", qEnvironmentVariable("PATH"));
        for (const QString& v : c.environment) env.insert(v.section('=', 0, 0), v.section('=', 1));
        QProcess probe;
        probe.setProcessEnvironment(env);
        probe.start(QUORB_LANGUAGE_PROBE, {});
        ASSERT_TRUE(probe.waitForFinished(30000));
        EXPECT_EQ(QString::fromUtf8(probe.readAllStandardOutput()).trimmed(), c.expected)
            << c.environment.join(' ').toStdString();
    }
}

// Every caption of the command table with a word in it can be translated;
// symbols and the dividers stay as they are.
TEST(Languages, EveryWordTheGameShowsIsListedForTranslation) {
    // Held as std::string so that count() compares the characters; a set of plain pointers would
    // compare addresses.
    std::set<std::string> listed(gameTexts().begin(), gameTexts().end());
    for (const Command& c : commands()) {
        if (hasLetter(c.caption)) {
            EXPECT_TRUE(listed.count(c.caption)) << c.caption;
        }
        // A command may have no tip, and then the pointer is null. A tip gets no hasLetter()
        // filter: each one present has to be listed.
        if (c.tip) {
            EXPECT_TRUE(listed.count(c.tip)) << c.tip;
        }
    }
    for (const Menu& m : menus()) EXPECT_TRUE(listed.count(m.caption)) << m.caption;
}

// Every translation of a catalogue, each plural form on its own; the
// direction's key left out.
QStringList translationsOf(const QString& language, const QString& path) {
    QStringList texts;
    QFile ts(path);
    if (!ts.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader xml(&ts);
    bool numerus = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"message") numerus = xml.attributes().value("numerus") == u"yes";
        if ((xml.name() == u"translation" && !numerus) || xml.name() == u"numerusform") {
            const QString text = xml.readElementText();
            if (text != "LTR" && text != "RTL") texts << text;
        }
    }
    (void)language;
    return texts;
}

// One test run per shipped language, and English restored after it.
class LanguageTest : public WindowTest, public ::testing::WithParamInterface<std::string> {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(
            installTranslation(*QCoreApplication::instance(), language(), folderOf(language())));
        ASSERT_TRUE(catalogue.load("quorb_" + language(), folderOf(language())));
    }
    void TearDown() override {
        WindowTest::TearDown();
        installTranslation(*QCoreApplication::instance(), {});
    }

    static QString language() { return QString::fromStdString(GetParam()); }

    // The width a push button leaves for its caption.
    static int captionRoom(QPushButton* b) {
        // Asks the button's own style for the area inside its border, so the limit follows
        // whatever style the tests run with. The result is in pixels, like captionWidth(), and the
        // two are meant to be compared.
        QStyleOptionButton option;
        option.initFrom(b);
        option.rect = b->rect();
        return b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b).width();
    }
    static int captionWidth(QPushButton* b) {
        return b->fontMetrics().horizontalAdvance(b->text());
    }

    // A second copy of the catalogue, loaded but never installed. Asking it directly gives an
    // empty string for a missing entry, whereas a lookup through the application would fall back
    // to the English text and hide the gap.
    QTranslator catalogue;
};

TEST_P(LanguageTest, EveryListedTextHasATranslation) {
    for (const char* english : gameTexts()) {
        EXPECT_FALSE(catalogue.translate(kTextContext, english).isEmpty()) << english;
    }
    QFile ts(catalogueSource(language()));
    ASSERT_TRUE(ts.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(ts.readAll());
    EXPECT_FALSE(text.contains("type=\"unfinished\"")) << "unfinished translations";
    // Every catalogue says which way it is written; Arabic, Persian and
    // Hebrew from the right.
    const QString direction = catalogue.translate("QGuiApplication", "QT_LAYOUT_DIRECTION");
    const bool fromTheRight = QStringList{"ar", "fa", "he"}.contains(language().section('_', 0, 0));
    EXPECT_EQ(direction, fromTheRight ? "RTL" : "LTR");
    EXPECT_FALSE(text.contains("type=\"vanished\"")) << "run the update_translations target";
}

TEST_P(LanguageTest, WindowShowsTheTranslatedCaptions) {
    TForm1& w = open();
    // Both sides of these comparisons depend on the installed translation, so the loop would also
    // pass with everything left in English. The EXPECT_NE lines at the end rule that out. Controls
    // that are neither buttons nor actions are passed over.
    for (const Command& c : commands()) {
        QObject* control = w.control(c.control);
        if (auto* b = qobject_cast<QPushButton*>(control)) {
            EXPECT_EQ(b->text(), translated(c.caption)) << c.caption;
        } else if (auto* a = qobject_cast<QAction*>(control)) {
            EXPECT_EQ(a->text(), translated(c.caption)) << c.caption;
        }
    }
    // The menus are not entries of the command table, so their titles are compared one by one.
    EXPECT_EQ(w.Game->title(), translated("Game"));
    EXPECT_EQ(w.Level1->title(), translated("Level"));
    // The catalogue is really in use.
    EXPECT_NE(w.New_game->text(), "New game");
    EXPECT_NE(w.btnpass->text(), "PASS");
    EXPECT_NE(w.Label3->text(), "you:");
    EXPECT_NE(AboutBox->OKButton->text(), "okay");
}

// Whether `first` ends before `second` starts in the reading direction,
// with room to spare: left of it, or right of it from right to left.
bool readsBefore(const QRect& first, const QRect& second) {
    return QGuiApplication::isRightToLeft() ? second.right() + kSpare <= first.left()
                                            : first.right() + kSpare <= second.left();
}

// The line of a label's text within the label's height: no accent, no
// descender and no tall script cut off.
void expectWholeLine(QLabel* l) {
    EXPECT_LE(l->fontMetrics().height(), l->height()) << l->text().toStdString();
    EXPECT_LE(l->fontMetrics().boundingRect(l->text()).height(), l->height())
        << l->text().toStdString();
}

TEST_P(LanguageTest, EveryCaptionFitsItsPlace) {
    TForm1& w = open();
    // The count captions end before their counts.
    EXPECT_TRUE(readsBefore(w.Label2->geometry(), w.lblhdisc->geometry()))
        << w.Label2->text().toStdString();
    EXPECT_TRUE(readsBefore(w.Label3->geometry(), w.lblpdisc->geometry()))
        << w.Label3->text().toStdString();
    for (QLabel* l : {w.Label2, w.Label3, w.lblhdisc, w.lblpdisc}) {
        expectWholeLine(l);
        // Above the board.
        EXPECT_LE(l->geometry().bottom(), cellTop(1) - 1) << l->text().toStdString();
    }
    for (QPushButton* b : {w.btnpass, w.white, w.black}) {
        EXPECT_LE(captionWidth(b) + 2 * kSpare, captionRoom(b)) << b->text().toStdString();
        EXPECT_LE(b->fontMetrics().height(), b->height() - 2 * kSpare) << b->text().toStdString();
    }
    // Every result ends within the window, above the board.
    const QRect window(0, 0, TForm1::kClientWidth, TForm1::kClientHeight);
    for (Result r : {Result::quorbWins, Result::youWin, Result::draw}) {
        const char* result = resulttext(r);
        w.showResult(r);
        EXPECT_EQ(w.lblover->text(), translated(result));
        EXPECT_TRUE(window.adjusted(kSpare, 0, -kSpare, 0).contains(w.lblover->geometry()))
            << result;
        expectWholeLine(w.lblover);
        EXPECT_LE(w.lblover->geometry().bottom(), cellTop(1) - 1) << result;
    }
    // The menu bar keeps one row, so the board stays where it is.
    const QList<QAction*> entries = w.MainMenu1->actions();
    for (QAction* entry : entries) {
        const QRect at = w.MainMenu1->actionGeometry(entry);
        EXPECT_EQ(at.top(), w.MainMenu1->actionGeometry(entries.first()).top())
            << entry->text().toStdString();
        EXPECT_LE(at.right(), w.MainMenu1->width());
        EXPECT_GE(at.left(), 0);
    }
    EXPECT_EQ(w.client()->size(), QSize(TForm1::kClientWidth, TForm1::kClientHeight));

    // The About box's lines stay inside the bevels of their panel.
    TAboutBox& box = *AboutBox;
    const QRect inside = box.Panel1->rect().adjusted(2 + kSpare, 2, -2 - kSpare, -2);
    for (QLabel* l : {box.Version, box.Credit, static_cast<QLabel*>(box.Comments)}) {
        EXPECT_TRUE(inside.contains(l->geometry())) << l->text().toStdString();
        expectWholeLine(l);
    }
    EXPECT_LE(captionWidth(box.OKButton) + 2 * kSpare, captionRoom(box.OKButton));
}

// What the reader sees of a text in a font: every glyph from a face the
// package names (no fallback to whatever else the machine has), none of them
// the missing-glyph box. The faces come from the font files themselves, so
// the result is the same on every machine that has the package's fonts.
struct Glyphs {
    QStringList faces;   // the faces the text was shaped with
    QStringList missing; // the characters no named face has
};

// The faces the package depends on or recommends.
const QStringList& namedFaces() {
    static const QStringList faces = {"Liberation Sans",  "DejaVu Sans",      "Lohit Devanagari",
                                      "Noto Sans CJK SC", "Noto Sans CJK TC", "Noto Sans CJK JP",
                                      "Noto Sans CJK KR"};
    return faces;
}

Glyphs glyphsOf(const QString& text, const QFont& font) {
    Glyphs g;
    QTextLayout layout(text, font);
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QString face = run.rawFont().familyName();
        if (!g.faces.contains(face)) g.faces << face;
        if (!namedFaces().contains(face)) g.missing << text + " (in " + face + ")";
        for (quint32 index : run.glyphIndexes()) {
            if (index == 0) g.missing << text;
        }
    }
    return g;
}

// Every text of the catalogue, each as the window may show it: in the
// count captions' italic, the result line's bold, and the buttons' face.
TEST_P(LanguageTest, EveryGlyphIsInAFaceThePackageNames) {
    const QFont fonts[] = {uiFont(Face::msSansSerif, 11, false, true),
                           uiFont(Face::msSansSerif, 11, true), uiFont(Face::tahoma, 13),
                           uiFont(Face::smallFonts, 9)};
    int texts = 0;
    for (const QString& text : translationsOf(language(), catalogueSource(language()))) {
        ++texts;
        for (const QFont& f : fonts) {
            const Glyphs g = glyphsOf(text, f);
            EXPECT_TRUE(g.missing.isEmpty()) << g.missing.join(" | ").toStdString();
        }
    }
    EXPECT_GT(texts, 90);
}

// Each script's face is there and has the script: a line of it comes out
// of that face alone, whatever the locale of the machine running the test.
TEST(Languages, EachScriptFaceHasItsScript) {
    const std::pair<const char*, const char*> samples[] = {
        {"ar", "لعبة جديدة"},    {"fa", "بازی جدید"},     {"he", "משחק חדש"},
        {"hi", "नया खेल"},        {"ja", "新しいゲーム"},  {"ko", "새 게임"},
        {"zh_CN", "新游戏，骨"}, {"zh_TW", "新遊戲，骨"},
    };
    for (const auto& [language, sample] : samples) {
        const ScriptFace* script = scriptFace(language);
        ASSERT_TRUE(script) << language;
        QFont f;
        f.setFamilies({script->family});
        f.setPixelSize(script->smallest);
        const Glyphs g = glyphsOf(QString::fromUtf8(sample), f);
        EXPECT_EQ(g.faces, QStringList{script->family}) << language;
        EXPECT_TRUE(g.missing.isEmpty()) << language;
    }
    // The Han of each region from its own face.
    EXPECT_STREQ(scriptFace("zh_CN")->family, "Noto Sans CJK SC");
    EXPECT_STREQ(scriptFace("zh_TW")->family, "Noto Sans CJK TC");
    EXPECT_STREQ(scriptFace("ja")->family, "Noto Sans CJK JP");
    EXPECT_EQ(scriptFace("de"), nullptr);
    EXPECT_EQ(scriptFace("ar_EG"), scriptFace("ar"));
}

// A language of another script is shown in its own face, the Han of China,
// Taiwan and Japan each in its region's, and upright.
TEST_P(LanguageTest, EachScriptInItsOwnFace) {
    TForm1& w = open();
    const ScriptFace* script = scriptFace(language());
    for (QLabel* l : {w.Label2, w.Label3}) {
        const Glyphs g = glyphsOf(l->text(), l->font());
        if (script) {
            EXPECT_EQ(g.faces, QStringList{script->family}) << l->text().toStdString();
            EXPECT_FALSE(QFontInfo(l->font()).italic()) << l->text().toStdString();
        } else {
            // Latin and Cyrillic keep the window's own faces and their italic.
            EXPECT_TRUE(QFontInfo(l->font()).italic());
            EXPECT_TRUE(g.faces.contains("Liberation Sans")) << l->text().toStdString();
        }
    }
    // The menus too, which use the desktop's font.
    if (script) {
        const Glyphs g = glyphsOf(w.New_game->text(), w.Game->font());
        EXPECT_EQ(g.faces.value(0), script->family) << w.New_game->text().toStdString();
    }
}

// Every plural form of every counted text is there: each count from 0 to
// 1000 gets a text, and the text has the place for the count.
TEST_P(LanguageTest, PluralFormsAreComplete) {
    QFile ts(catalogueSource(language()));
    ASSERT_TRUE(ts.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&ts);
    QString context;
    int counted = 0;
    bool numerus = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"name") context = xml.readElementText();
        if (xml.name() == u"message") numerus = xml.attributes().value("numerus") == u"yes";
        if (xml.name() != u"source" || !numerus) continue;
        const QByteArray source = xml.readElementText().toUtf8();
        ++counted;
        for (int n = 0; n <= 1000; ++n) {
            const QString shown =
                catalogue.translate(context.toUtf8().constData(), source.constData(), nullptr, n);
            ASSERT_FALSE(shown.isEmpty()) << source.constData() << " for " << n;
            EXPECT_TRUE(shown.contains("%n") || shown.contains("%Ln")) << shown.toStdString();
        }
    }
    EXPECT_GE(counted, 3);
}

// The languages written from right to left, as their catalogues say.
std::vector<std::string> rightToLeftLanguages() {
    std::vector<std::string> languages;
    for (const std::string& l : shipped()) {
        const QString language = QString::fromStdString(l);
        QTranslator t;
        if (t.load("quorb_" + language, folderOf(language)) &&
            t.translate("QGuiApplication", "QT_LAYOUT_DIRECTION") == "RTL")
            languages.push_back(l);
    }
    return languages;
}

class RightToLeft : public LanguageTest {};
class Pseudo : public LanguageTest {};

// Where the glyphs of the characters at `indices` of `text` stand, from the
// left, on the line it makes from right to left.
QList<qreal> placesOf(const QString& text, const QList<qsizetype>& indices) {
    QTextLayout layout(text, uiFont(Face::msSansSerif, 11));
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    QList<qreal> places;
    for (qsizetype i : indices) {
        const QList<QGlyphRun> runs = line.glyphRuns(static_cast<int>(i), 1);
        places << (runs.isEmpty() ? -1 : runs.first().boundingRect().left());
    }
    return places;
}

// Cell names in a sentence read as they are written, and a list of them in
// its order, left to right, inside the sentence that reads from the right.
TEST_P(RightToLeft, CellNamesKeepTheirOrder) {
    const QString played =
        QCoreApplication::translate("Quorb", "The computer played %1 and flipped %2.")
            .arg("c2", joinedList({"d3", "e4", "f5"}));
    const QList<qreal> list =
        placesOf(played, {played.indexOf("d3"), played.indexOf("e4"), played.indexOf("f5")});
    EXPECT_LT(list[0], list[1]) << played.toStdString();
    EXPECT_LT(list[1], list[2]) << played.toStdString();
    const QString illegal =
        formatted({messages::MessageId::kIllegal, {"3", "a1", messages::MessageId::kDark}});
    const qsizetype a = illegal.indexOf("a1");
    const QList<qreal> cell = placesOf(illegal, {a, a + 1});
    EXPECT_LT(cell[0], cell[1]) << illegal.toStdString();
}

// Right to left, what reads mirrors and what is geometry does not.
TEST_P(RightToLeft, MirrorsTheTextsAndKeepsTheBoard) {
    TForm1& w = open();
    EXPECT_TRUE(w.isRightToLeft());
    // The first menu at the right.
    const QList<QAction*> entries = w.MainMenu1->actions();
    EXPECT_GT(w.MainMenu1->actionGeometry(entries.first()).left(),
              w.MainMenu1->actionGeometry(entries.last()).left());
    // Each caption at the right of its count, the counts pair from the right.
    EXPECT_GT(w.Label2->x(), w.lblhdisc->x());
    EXPECT_GT(w.lblhdisc->x(), w.Label3->x());
    EXPECT_GT(w.Label3->x(), w.lblpdisc->x());
    // The button row mirrored, its step buttons in their own order and
    // direction: |< is the first position wherever it is.
    EXPECT_LT(w.Hintb->x(), w.startposition->x());
    EXPECT_LT(w.startposition->x(), w.Back->x());
    EXPECT_LT(w.Back->x(), w.mforw->x());
    EXPECT_LT(w.mforw->x(), w.endposition->x());
    // Each drawn as in the same window from left to right, as the screen shows it.
    const auto buttons = [](const TForm1& f, const QImage& screen) {
        QList<QImage> seen;
        for (QPushButton* b : {f.startposition, f.Back, f.mforw, f.endposition}) {
            // Less the edge columns, which the neighbours overlap on other sides.
            seen << screen.copy(QRect(b->mapTo(&f, QPoint(0, 0)), b->size()).adjusted(1, 0, -1, 0));
        }
        return seen;
    };
    const QList<QImage> rightToLeft = buttons(w, shown());
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    form.reset();
    const TForm1& ltr = open();
    const QList<QImage> leftToRight = buttons(ltr, shown());
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    form.reset();
    TForm1& again = open();
    ASSERT_EQ(rightToLeft.size(), leftToRight.size());
    for (int i = 0; i < rightToLeft.size(); ++i) EXPECT_TRUE(rightToLeft[i] == leftToRight[i]) << i;
    EXPECT_EQ(again.startposition->text(), "|<");
    // The board as it is in every language: a1 top left.
    const QImage screen = shown();
    EXPECT_EQ(shownPicture(screen, 4, 4), 1); // d4, light
    EXPECT_EQ(shownPicture(screen, 5, 4), 2); // e4, dark
    EXPECT_EQ(shownPicture(screen, 1, 1), 0);
    // The arrow keys move on the board as it lies: Right is towards h.
    auto* board = again.findChild<BoardCursor*>();
    ASSERT_TRUE(board);
    board->setFocus();
    const int column = board->cursorX();
    QTest::keyClick(board, column < 8 ? Qt::Key_Right : Qt::Key_Left);
    EXPECT_EQ(board->cursorX(), column < 8 ? column + 1 : column - 1);
    // A press on d3 plays d3.
    pressCell(4, 3);
    EXPECT_NE(st().board[cellIndex(4, 3)], 0);
    EXPECT_GE(st().movenum, 1);
    // The About box mirrored: its picture at the right.
    EXPECT_GT(AboutBox->Image1->x(), AboutBox->Version->x());
}

// The pseudo-languages translate every text: any plain English the window
// shows was never translated.
TEST_P(Pseudo, LeavesNoEnglish) {
    TForm1& w = open();
    // Names, numbers and the address are the same in every language.
    const QRegularExpression kept("\\S+@\\S+|(?i:quorb)|\\d+\\.\\d+|[|<>?_]+");
    const QRegularExpression english("[A-Za-z]");
    QStringList shown;
    for (QLabel* l : w.findChildren<QLabel*>()) shown << l->text();
    for (QPushButton* b : w.findChildren<QPushButton*>()) shown << b->text();
    for (QAction* a : w.findChildren<QAction*>()) shown << a->text();
    for (QMenu* m : w.findChildren<QMenu*>()) shown << m->title();
    for (QLabel* l : AboutBox->findChildren<QLabel*>()) shown << l->text();
    shown << AboutBox->OKButton->text();
    for (Result r : {Result::quorbWins, Result::youWin, Result::draw}) {
        w.showResult(r);
        shown << w.lblover->text();
    }
    for (QString text : shown) {
        text.remove(kept);
        EXPECT_FALSE(text.contains(english)) << text.toStdString();
    }
    // --help and a usage error, less Qt's own words and the options' names.
    const QRegularExpression qts("Usage|Options|Arguments|\\[options\\]|--?[a-z]+");
    for (const QStringList& arguments :
         {QStringList{"quorb", "--help"}, QStringList{"quorb", "a.txt", "b.txt"},
          QStringList{"quorb", "--frobnicate"}}) {
        const CommandLineAnswer answer = answerCommandLine(arguments);
        for (QString line : (answer.out + answer.err).split('\n')) {
            // --help names the program as it was started: this test.
            line.remove(QCoreApplication::arguments().value(0))
                .remove(kept)
                .remove(qts)
                .remove(QRegularExpression("[ab]\\.txt|frobnicate"));
            EXPECT_FALSE(line.contains(english)) << line.toStdString();
        }
    }
    // What screen readers hear of a cell.
    EXPECT_FALSE(cellDescription(w.controller().game, 4, 3).contains(english));
}

TEST_P(LanguageTest, SettingsMessageKeepsThePath) {
    const QString shown = formatted({messages::MessageId::kUnableToWrite, {"/home/x/Quorby.ini"}});
    EXPECT_TRUE(shown.contains("/home/x/Quorby.ini")) << shown.toStdString();
    // Finding the path proves only that the argument was filled in, which the English message
    // would do too; this line shows that the words around it changed.
    EXPECT_FALSE(shown.startsWith("Unable to write to ")) << shown.toStdString();
}

// Each message about a game read from text or a file, filled in as the game
// fills it: translated, with the same arguments in their places.
TEST_P(LanguageTest, GameMessagesAreTranslatedWithTheirArguments) {
    using namespace messages;
    const Message cases[] = {
        {MessageId::kEmptyText, {}},
        {MessageId::kNeither, {}},
        {MessageId::kNotACell, {"2", "z%9"}},
        {MessageId::kIllegal, {"3", "a1", MessageId::kDark}},
        {MessageId::kIllegal, {"2", "f5", MessageId::kLight}},
        {MessageId::kAfterEnd, {"10", "a1"}},
        {MessageId::kBoardLength, {"5"}},
        {MessageId::kBoardLength, {"1"}},
        {MessageId::kBoardLength, {"22"}},
        {MessageId::kBoardLengthNoSide, {"63"}},
        {MessageId::kBoardLengthNoSide, {"1"}},
        {MessageId::kBoardNoSide, {}},
        {MessageId::kBoardCell, {"h8", "0"}},
        {MessageId::kBoardSide, {"W"}},
        {MessageId::kCannotRead, {"/tmp/a: b.txt", "No such file or directory"}},
        {MessageId::kTooLong, {"/tmp/big game"}},
        {MessageId::kNothingCame, {"/tmp/fifo"}},
        {MessageId::kNothingCame, {MessageId::kStandardInput}},
        {MessageId::kCannotRead, {MessageId::kStandardInput, "Broken pipe"}},
        {MessageId::kPasteTooLong, {}},
        {MessageId::kNotTranscript, {}},
    };
    for (const Message& c : cases) {
        const std::string english = messages::english(c);
        QString expected = translated(text(c.id));
        auto first = c.args.begin();
        // A count picks the plural form.
        if (counted(c.id)) {
            expected = QCoreApplication::translate(kTextContext, text(c.id), nullptr,
                                                   std::stoi(std::get<std::string>(*first++)));
        }
        for (const MessageArg& a : std::span(first, c.args.end())) {
            const auto* named = std::get_if<MessageId>(&a);
            expected = expected.arg(translated(named ? text(*named) : std::get<std::string>(a)));
        }
        const QString shown = formatted(c);
        EXPECT_NE(shown.toStdString(), english);
        EXPECT_EQ(shown, expected) << english;
    }
    // A "%2" in a path is no placeholder.
    EXPECT_EQ(formatted({MessageId::kCannotRead, {"/tmp/%2", "Is a directory"}}),
              translated(kCannotRead).arg("/tmp/%2", "Is a directory"));
}

TEST_P(LanguageTest, BadPasteShowsTheTranslatedMessage) {
    open();
    // f5 is a proper cell and z9 is not, so the message must name move 2 and quote "z9".
    QGuiApplication::clipboard()->setText("f5 z9");
    const QString message = messageFrom([this] { key(Qt::Key_V, Qt::ControlModifier); });
    EXPECT_EQ(message, translated(messages::kNotACell).arg("2", "z9"));
    // fillmessage() puts the same arguments into the untranslated text, so only the translation
    // can make the two differ.
    EXPECT_NE(message.toStdString(), messages::fillmessage(messages::kNotACell, {"2", "z9"}));
}

INSTANTIATE_TEST_SUITE_P(Shipped, LanguageTest, ::testing::ValuesIn(shipped()),
                         [](const auto& info) { return info.param; });
INSTANTIATE_TEST_SUITE_P(Shipped, RightToLeft, ::testing::ValuesIn(rightToLeftLanguages()),
                         [](const auto& info) { return info.param; });
INSTANTIATE_TEST_SUITE_P(Made, Pseudo,
                         ::testing::Values(kPseudo[0].toStdString(), kPseudo[1].toStdString()),
                         [](const auto& info) { return info.param; });

// Every translated text of a language, from its catalogue and from the
// desktop entry's and metainfo's po file.
QStringList translationsOf(const QString& language) {
    QStringList texts = translationsOf(language, catalogueSource(language));
    if (texts.isEmpty()) return {};
    QFile po(QString(QUORB_SOURCE_DIR "/po/%1.po").arg(language));
    if (!po.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    // msgstr "..." and its continuation lines; the header's is skipped.
    QString current;
    bool inside = false;
    bool header = true;
    for (const QString& line : QString::fromUtf8(po.readAll()).split('\n')) {
        const bool quoted = line.startsWith('"');
        if (line.startsWith("msgstr ") || (inside && quoted)) {
            inside = true;
            current += line.mid(line.indexOf('"') + 1).chopped(1).replace("\\\"", "\"");
            continue;
        }
        if (inside && !header) texts << current;
        if (inside) header = false;
        inside = false;
        current.clear();
    }
    if (inside) texts << current;
    return texts;
}

struct Typography {
    std::string language;
    const char* quotes; // the opening and closing quotation marks
};

// gtest finds this function through the namespace of its argument, so it has to stay beside
// Typography. Without it a failure would show the struct as raw bytes.
void PrintTo(const Typography& t, std::ostream* out) {
    *out << t.language;
}

// One apostrophe and one kind of quotation mark per language (of the Latin
// ones, the guillemets and the corner brackets), and in French one kind of
// no-break space, the narrow one, wherever French puts a space before : ; ! ?
// and inside guillemets.
class Typeset : public ::testing::TestWithParam<Typography> {};

TEST_P(Typeset, OneApostropheOneKindOfQuotesOneKindOfSpace) {
    const Typography& t = GetParam();
    const QStringList texts = translationsOf(QString::fromStdString(t.language));
    ASSERT_GT(texts.size(), 90) << "catalogue or po file not read";
    const QString quotes = QString::fromUtf8(t.quotes);
    static const QString foreign = QString::fromUtf8("\u201e\u201c\u201d\u00ab\u00bb\u300c\u300d");
    for (const QString& text : texts) {
        const std::string shown = text.toStdString();
        EXPECT_FALSE(text.contains('\'')) << "typewriter apostrophe in: " << shown;
        EXPECT_FALSE(text.contains('"')) << "typewriter quotes in: " << shown;
        for (QChar c : foreign) {
            if (!quotes.contains(c)) {
                EXPECT_FALSE(text.contains(c)) << "other quotes in: " << shown;
            }
        }
        if (t.language != "fr") continue;
        EXPECT_FALSE(text.contains(QChar(0x00a0))) << "wide no-break space in: " << shown;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            // Punctuation in prose, not the separators of a keyword list.
            const bool prose =
                i + 1 == text.size() ? (c == '!' || c == '?') : text.at(i + 1).isSpace();
            if ((prose && QString(":;!?").contains(c)) || c == QChar(0x00bb)) {
                EXPECT_TRUE(i > 0 && text.at(i - 1) == QChar(0x202f))
                    << "no narrow no-break space before " << c.toLatin1() << " in: " << shown;
            }
            if (c == QChar(0x00ab)) {
                EXPECT_TRUE(i + 1 < text.size() && text.at(i + 1) == QChar(0x202f))
                    << "no narrow no-break space after the guillemet in: " << shown;
            }
        }
    }
}

// The quotation marks of each language the game ships or may ship; a
// catalogue of another language is held to one kind of quotes all the same.
Typography typographyOf(const std::string& language) {
    static const Typography kKnown[] = {
        {"de", "\u201e\u201c"}, {"cs", "\u201e\u201c"}, {"pl", "\u201e\u201d"},
        {"hu", "\u201e\u201d"}, {"sv", "\u201d"},       {"fr", "\u00ab\u00bb"},
        {"es", "\u00ab\u00bb"}, {"pt", "\u00ab\u00bb"}, {"it", "\u00ab\u00bb"},
        {"ru", "\u00ab\u00bb"}, {"uk", "\u00ab\u00bb"}, {"ar", "\u00ab\u00bb"},
        {"fa", "\u00ab\u00bb"}, {"ja", "\u300c\u300d"}, {"zh_TW", "\u300c\u300d"},
    };
    for (const Typography& t : kKnown) {
        if (language == t.language) return t;
    }
    // pt_BR, zh_CN, ko, nl, tr, id, he, hi and any other: English-style quotes.
    return {language, "\u201c\u201d"};
}

std::vector<Typography> shippedTypography() {
    std::vector<Typography> all;
    for (const QString& l : shippedLanguages()) all.push_back(typographyOf(l.toStdString()));
    return all;
}

INSTANTIATE_TEST_SUITE_P(Shipped, Typeset, ::testing::ValuesIn(shippedTypography()),
                         [](const auto& info) { return info.param.language; });

// Every message and result the game makes is listed for translation.
TEST(Languages, EveryGameMessageIsListedForTranslation) {
    const std::set<std::string> listed(gameTexts().begin(), gameTexts().end());
    for (messages::MessageId id : messages::kAllMessages) {
        EXPECT_TRUE(listed.count(messages::text(id))) << messages::text(id);
    }
    for (Result r : kAllResults) {
        // A result without any letter has nothing to translate and may be missing from the list.
        if (hasLetter(resulttext(r))) {
            EXPECT_TRUE(listed.count(resulttext(r))) << resulttext(r);
        }
    }
}

TEST_F(WindowTest, EnglishNeedsNoTranslation) {
    EXPECT_FALSE(installTranslation(*QCoreApplication::instance(), {}));
    TForm1& w = open();
    EXPECT_EQ(w.New_game->text(), "New game");
    EXPECT_EQ(qobject_cast<QAction*>(w.control(Control::Quorb1))->text(), "Grand Master   ");
    EXPECT_EQ(formatted({messages::MessageId::kUnableToWrite, {"/x"}}), "Unable to write to /x");
    const messages::Message bad{messages::MessageId::kIllegal,
                                {"3", "a1", messages::MessageId::kDark}};
    EXPECT_EQ(formatted(bad).toStdString(), messages::english(bad));
    EXPECT_EQ(messages::english(bad), "Move 3, a1, is illegal for dark (X).");
    w.showResult(Result::youWin);
    EXPECT_EQ(w.lblover->text(), "you win    ");
}

} // namespace
} // namespace quorb::test
