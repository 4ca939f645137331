// The window in every language the game ships: each text translated, each
// caption within its fixed place; and the choice of language from the locale.
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTranslator>
#include <QXmlStreamReader>
#include <set>

#include "fixture.h"
#include "game/messages.h"
#include "ui/commands.h"
#include "ui/qt/texts.h"

namespace quorb::test {
namespace {

// A caption is cramped when it comes closer than this to its frame.
constexpr int kSpare = 2;

bool hasLetter(const char* text) {
    return QString::fromUtf8(text).contains(QRegularExpression("[A-Za-z]"));
}

TEST(Languages, GermanFrenchAndSpanishAreBuiltIn) {
    for (const char* language : {"de", "es", "fr"}) {
        EXPECT_TRUE(shippedLanguages().contains(language)) << language;
    }
}

// Every language built in, as test parameters.
std::vector<std::string> shipped() {
    std::vector<std::string> languages;
    for (const QString& l : shippedLanguages()) languages.push_back(l.toStdString());
    return languages;
}

struct ChoiceCase {
    QStringList preferred;
    const char* chosen;
};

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
        {{"nl", "en", "fr"}, ""},
    };
    for (const ChoiceCase& c : cases) {
        EXPECT_EQ(chooseLanguage(c.preferred, shipped), c.chosen)
            << c.preferred.join(',').toStdString();
    }
}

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
        {{"LANG=C.UTF-8", "LANGUAGE=nl:es"}, "es|Nueva partida"},
        {{"LANG=ja_JP.UTF-8"}, "|New game"},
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
    std::set<std::string> listed(gameTexts().begin(), gameTexts().end());
    for (const Command& c : commands()) {
        if (hasLetter(c.caption)) {
            EXPECT_TRUE(listed.count(c.caption)) << c.caption;
        }
        if (c.tip) {
            EXPECT_TRUE(listed.count(c.tip)) << c.tip;
        }
    }
    for (const Menu& m : menus()) EXPECT_TRUE(listed.count(m.caption)) << m.caption;
}

// One test run per shipped language, and English restored after it.
class LanguageTest : public WindowTest, public ::testing::WithParamInterface<std::string> {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(installTranslation(*QCoreApplication::instance(), language()));
        ASSERT_TRUE(catalogue.load("quorb_" + language(), ":/i18n"));
    }
    void TearDown() override {
        WindowTest::TearDown();
        installTranslation(*QCoreApplication::instance(), {});
    }

    static QString language() { return QString::fromStdString(GetParam()); }

    // The width a push button leaves for its caption.
    static int captionRoom(QPushButton* b) {
        QStyleOptionButton option;
        option.initFrom(b);
        option.rect = b->rect();
        return b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b).width();
    }
    static int captionWidth(QPushButton* b) {
        return b->fontMetrics().horizontalAdvance(b->text());
    }

    QTranslator catalogue;
};

TEST_P(LanguageTest, EveryListedTextHasATranslation) {
    for (const char* english : gameTexts()) {
        EXPECT_FALSE(catalogue.translate(kTextContext, english).isEmpty()) << english;
    }
    QFile ts(QString(QUORB_SOURCE_DIR "/translations/quorb_%1.ts").arg(language()));
    ASSERT_TRUE(ts.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(ts.readAll());
    EXPECT_FALSE(text.contains("type=\"unfinished\"")) << "unfinished translations";
    EXPECT_FALSE(text.contains("type=\"vanished\"")) << "run the update_translations target";
}

TEST_P(LanguageTest, WindowShowsTheTranslatedCaptions) {
    TForm1& w = open();
    for (const Command& c : commands()) {
        QObject* control = w.control(c.control);
        if (auto* b = qobject_cast<QPushButton*>(control)) {
            EXPECT_EQ(b->text(), translated(c.caption)) << c.caption;
        } else if (auto* a = qobject_cast<QAction*>(control)) {
            EXPECT_EQ(a->text(), translated(c.caption)) << c.caption;
        }
    }
    EXPECT_EQ(w.Game->title(), translated("Game"));
    EXPECT_EQ(w.Level1->title(), translated("Level"));
    // The catalogue is really in use.
    EXPECT_NE(w.New_game->text(), "New game");
    EXPECT_NE(w.btnpass->text(), "PASS");
    EXPECT_NE(w.Label3->text(), "you:");
    EXPECT_NE(AboutBox->OKButton->text(), "okay");
}

TEST_P(LanguageTest, EveryCaptionFitsItsPlace) {
    TForm1& w = open();
    // The count captions end before their counts.
    EXPECT_LE(w.Label2->geometry().right() + kSpare, w.lblhdisc->x())
        << w.Label2->text().toStdString();
    EXPECT_LE(w.Label3->geometry().right() + kSpare, w.lblpdisc->x())
        << w.Label3->text().toStdString();
    for (QPushButton* b : {w.btnpass, w.white, w.black}) {
        EXPECT_LE(captionWidth(b) + 2 * kSpare, captionRoom(b)) << b->text().toStdString();
    }
    // Every result ends within the window.
    for (Result r : {Result::quorbWins, Result::youWin, Result::draw}) {
        const char* result = resulttext(r);
        w.showResult(r);
        EXPECT_EQ(w.lblover->text(), translated(result));
        EXPECT_LE(w.lblover->geometry().right() + kSpare, TForm1::kClientWidth) << result;
    }
    // The menu bar keeps one row, so the board stays where it is.
    const QList<QAction*> entries = w.MainMenu1->actions();
    for (QAction* entry : entries) {
        const QRect at = w.MainMenu1->actionGeometry(entry);
        EXPECT_EQ(at.top(), w.MainMenu1->actionGeometry(entries.first()).top())
            << entry->text().toStdString();
        EXPECT_LE(at.right(), w.MainMenu1->width());
    }
    EXPECT_EQ(w.client()->size(), QSize(TForm1::kClientWidth, TForm1::kClientHeight));

    // The About box's lines stay inside the bevels of their panel.
    TAboutBox& box = *AboutBox;
    for (QLabel* l : {box.Version, box.Credit}) {
        EXPECT_LE(l->geometry().right() + kSpare, box.Panel1->width() - 2)
            << l->text().toStdString();
    }
    EXPECT_LE(captionWidth(box.OKButton) + 2 * kSpare, captionRoom(box.OKButton));
}

TEST_P(LanguageTest, SettingsMessageKeepsThePath) {
    const QString shown = formatted({messages::MessageId::kUnableToWrite, {"/home/x/Quorby.ini"}});
    EXPECT_TRUE(shown.contains("/home/x/Quorby.ini")) << shown.toStdString();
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
        {MessageId::kBoardLengthNoSide, {"63"}},
        {MessageId::kBoardNoSide, {}},
        {MessageId::kBoardCell, {"h8", "0"}},
        {MessageId::kBoardSide, {"W"}},
        {MessageId::kCannotRead, {"/tmp/a: b.txt", "No such file or directory"}},
        {MessageId::kTooLong, {"/tmp/big game"}},
        {MessageId::kNothingCame, {"/tmp/fifo"}},
        {MessageId::kPasteTooLong, {}},
        {MessageId::kNotTranscript, {}},
    };
    for (const Message& c : cases) {
        const std::string english = messages::english(c);
        QString expected = translated(text(c.id));
        for (const MessageArg& a : c.args) {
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
    QGuiApplication::clipboard()->setText("f5 z9");
    const QString message = messageFrom([this] { key(Qt::Key_V, Qt::ControlModifier); });
    EXPECT_EQ(message, translated(messages::kNotACell).arg("2", "z9"));
    EXPECT_NE(message.toStdString(), messages::fillmessage(messages::kNotACell, {"2", "z9"}));
}

INSTANTIATE_TEST_SUITE_P(Shipped, LanguageTest, ::testing::ValuesIn(shipped()),
                         [](const auto& info) { return info.param; });

// Every translated text of a language, from its catalogue and from the
// desktop entry's and metainfo's po file.
QStringList translationsOf(const QString& language) {
    QStringList texts;
    QFile ts(QString(QUORB_SOURCE_DIR "/translations/quorb_%1.ts").arg(language));
    if (!ts.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader xml(&ts);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"translation") {
            texts << xml.readElementText();
        }
    }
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
    const char* language;
    const char* quotes; // the opening and closing quotation marks
};

void PrintTo(const Typography& t, std::ostream* out) {
    *out << t.language;
}

// One apostrophe and one kind of quotation mark per language, and in French
// one kind of no-break space, the narrow one, wherever French puts a space
// before : ; ! ? and inside guillemets.
class Typeset : public ::testing::TestWithParam<Typography> {};

TEST_P(Typeset, OneApostropheOneKindOfQuotesOneKindOfSpace) {
    const Typography& t = GetParam();
    const QStringList texts = translationsOf(t.language);
    ASSERT_GT(texts.size(), 90) << "catalogue or po file not read";
    const QString quotes = QString::fromUtf8(t.quotes);
    static const QString foreign = QString::fromUtf8("\u201e\u201c\u00ab\u00bb");
    for (const QString& text : texts) {
        const std::string shown = text.toStdString();
        EXPECT_FALSE(text.contains('\'')) << "typewriter apostrophe in: " << shown;
        EXPECT_FALSE(text.contains('"')) << "typewriter quotes in: " << shown;
        for (QChar c : foreign) {
            if (!quotes.contains(c)) {
                EXPECT_FALSE(text.contains(c)) << "other quotes in: " << shown;
            }
        }
        if (QString(t.language) != "fr") continue;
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

INSTANTIATE_TEST_SUITE_P(Shipped, Typeset,
                         ::testing::Values(Typography{"de", "\u201e\u201c"},
                                           Typography{"es", "\u00ab\u00bb"},
                                           Typography{"fr", "\u00ab\u00bb"}),
                         [](const auto& info) { return std::string(info.param.language); });

// Every message and result the game makes is listed for translation.
TEST(Languages, EveryGameMessageIsListedForTranslation) {
    const std::set<std::string> listed(gameTexts().begin(), gameTexts().end());
    for (messages::MessageId id : messages::kAllMessages) {
        EXPECT_TRUE(listed.count(messages::text(id))) << messages::text(id);
    }
    for (Result r : kAllResults) {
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
