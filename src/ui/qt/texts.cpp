#include "ui/qt/texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>
#include <memory>
#include <string_view>

#include "ui/settings.h"

namespace quorb {

namespace {

// The texts the window shows that come from the window-free layers, in
// English as those layers make them. Symbols ("<", "?", "|<") and the
// underscore dividers read the same in every language and are left out;
// so are the blanks that clear the result line.
constexpr const char* kGameTexts[] = {
    // The menus and their items (the command table).
    QT_TRANSLATE_NOOP("Quorb", "Game"),
    QT_TRANSLATE_NOOP("Quorb", "New game"),
    QT_TRANSLATE_NOOP("Quorb", "Switch colors"),
    QT_TRANSLATE_NOOP("Quorb", "Take back"),
    QT_TRANSLATE_NOOP("Quorb", "Forward"),
    QT_TRANSLATE_NOOP("Quorb", "Show moves"),
    QT_TRANSLATE_NOOP("Quorb", "Invert discs"),
    QT_TRANSLATE_NOOP("Quorb", "Hint"),
    //: Mode in which the user places discs freely.
    QT_TRANSLATE_NOOP("Quorb", "Setup Board"),
    QT_TRANSLATE_NOOP("Quorb", "Level"),
    //: A level, as are the five that follow. The blank need not stay.
    QT_TRANSLATE_NOOP("Quorb", "Fun1 "),
    QT_TRANSLATE_NOOP("Quorb", "Fun2"),
    QT_TRANSLATE_NOOP("Quorb", "Amateur"),
    QT_TRANSLATE_NOOP("Quorb", "Expert"),
    QT_TRANSLATE_NOOP("Quorb", "Master"),
    QT_TRANSLATE_NOOP("Quorb", "Grand Master   "),
    QT_TRANSLATE_NOOP("Quorb", "About"),
    // Window-wide keys without a menu item.
    QT_TRANSLATE_NOOP("Quorb", "Copy the game"),
    QT_TRANSLATE_NOOP("Quorb", "Paste a game"),
    QT_TRANSLATE_NOOP("Quorb", "Pass"),
    // Buttons with a caption of their own, and the tooltips nobody sees.
    //: The pass button, 57 x 41 pixels.
    QT_TRANSLATE_NOOP("Quorb", "PASS"),
    //: Setup mode: the computer takes white and moves; 49 x 25 pixels.
    QT_TRANSLATE_NOOP("Quorb", "White m"),
    //: Setup mode: the computer takes black and moves; 49 x 25 pixels.
    QT_TRANSLATE_NOOP("Quorb", "Black m"),
    QT_TRANSLATE_NOOP("Quorb", "TakeBack"),
    // The result line.
    //: The result line; quorb is the computer. The blanks need not stay.
    QT_TRANSLATE_NOOP("Quorb", "quorb wins "),
    QT_TRANSLATE_NOOP("Quorb", "you win    "),
    QT_TRANSLATE_NOOP("Quorb", "it's a draw"),
    // The About box's credit line as this build makes it by default.
    QT_TRANSLATE_NOOP("Quorb", "by the Quorb team"),
    // The settings file could not be written; %1 is its path.
    QT_TRANSLATE_NOOP("Quorb", "Unable to write to %1"),
};

// The messages about a game read from text or from a file, as the game makes
// them (%1, %2, %3 are filled in); the same texts as messages.h, written out
// so the translation tools find them.
constexpr const char* kGameMessages[] = {
    QT_TRANSLATE_NOOP("Quorb", "The text is empty: there is no game in it."),
    QT_TRANSLATE_NOOP("Quorb",
                      "The text is neither a transcript of moves (such as f5d6c3) nor a board "
                      "text (64 cells of X, O or -, a space, and X or O for the side to move)."),
    //: %1 is the move's number, %2 what was written for it.
    QT_TRANSLATE_NOOP(
        "Quorb", "Move %1, \"%2\", is not a cell: columns run from a to h and rows from 1 to 8."),
    //: %1 is the move's number, %2 its cell, %3 "dark (X)" or "light (O)".
    QT_TRANSLATE_NOOP("Quorb", "Move %1, %2, is illegal for %3."),
    QT_TRANSLATE_NOOP("Quorb",
                      "Move %1, %2, comes after the end of the game: neither side can move."),
    //: The side to move, in "Move %1, %2, is illegal for %3."
    QT_TRANSLATE_NOOP("Quorb", "dark (X)"),
    QT_TRANSLATE_NOOP("Quorb", "light (O)"),
    QT_TRANSLATE_NOOP(
        "Quorb",
        "A board text has 64 cells and then the side to move; this one has %1 characters."),
    QT_TRANSLATE_NOOP("Quorb",
                      "The board text does not say whose move it is: add a space and X or O."),
    //: %1 is a cell such as h8, %2 the character found there.
    QT_TRANSLATE_NOOP("Quorb", "Cell %1 of the board text is \"%2\": a cell is X, O or -."),
    QT_TRANSLATE_NOOP("Quorb", "The board text ends in \"%1\": the side to move is X or O."),
    //: %1 is a file's path, %2 the system's reason.
    QT_TRANSLATE_NOOP("Quorb", "Cannot read %1: %2."),
    //: %1 is a file's path.
    QT_TRANSLATE_NOOP("Quorb", "%1 is too long to hold a game."),
    QT_TRANSLATE_NOOP("Quorb", "A transcript of moves is needed, not a board text."),
};

// The message's arguments when `english` is `message` filled in, in the
// order of their numbers; false when it is not.
bool matchMessage(const char* message, const QString& english, QStringList& args) {
    static const QRegularExpression placeholder("%(\\d)");
    const QString pattern = QString::fromUtf8(message);
    QString expression = "^";
    QList<int> numbers;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& m : placeholder.globalMatch(pattern)) {
        expression += QRegularExpression::escape(pattern.mid(from, m.capturedStart() - from));
        expression += "(.*)";
        numbers << m.captured(1).toInt();
        from = m.capturedEnd();
    }
    expression += QRegularExpression::escape(pattern.mid(from)) + "$";
    const QRegularExpressionMatch found =
        QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption)
            .match(english);
    if (!found.hasMatch()) return false;
    args = QStringList(numbers.size());
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        const qsizetype at = numbers[i] - 1;
        if (at < 0 || at >= args.size()) return false;
        args[at] = found.captured(int(i) + 1);
    }
    return true;
}

// Kept for the life of the program: Qt holds only a pointer.
std::unique_ptr<QTranslator>& gameTranslator() {
    static std::unique_ptr<QTranslator> t;
    return t;
}
std::unique_ptr<QTranslator>& qtTranslator() {
    static std::unique_ptr<QTranslator> t;
    return t;
}

// "de_DE.UTF-8@euro" and "de-DE" alike give "de-DE".
QString plainName(QString name) {
    name = name.section('.', 0, 0).section('@', 0, 0);
    name.replace('_', '-');
    return name;
}

} // namespace

QString translated(const char* english) {
    return QCoreApplication::translate(kTextContext, english);
}

QString translated(const std::string& english) {
    return translated(english.c_str());
}

QString translatedMessage(const std::string& english) {
    const std::string_view prefix = kUnableToWrite;
    if (english.starts_with(prefix)) {
        return translated("Unable to write to %1")
            .arg(QString::fromStdString(english.substr(prefix.size())));
    }
    const QString text = QString::fromStdString(english);
    QStringList args;
    for (const char* message : kGameMessages) {
        if (!matchMessage(message, text, args)) continue;
        // The side named in a message is a text of its own.
        for (QString& a : args) {
            if (a == "dark (X)" || a == "light (O)") a = translated(a.toStdString());
        }
        // All at once, so a "%2" in a pasted text or a path stays as it is.
        const QString shown = translated(message);
        switch (args.size()) {
        case 0:
            return shown;
        case 1:
            return shown.arg(args[0]);
        case 2:
            return shown.arg(args[0], args[1]);
        default:
            return shown.arg(args[0], args[1], args[2]);
        }
    }
    return translated(english);
}

std::span<const char* const> gameMessages() {
    return kGameMessages;
}

std::span<const char* const> gameTexts() {
    return kGameTexts;
}

QStringList shippedLanguages() {
    QStringList languages;
    const QStringList files = QDir(":/i18n").entryList({"quorb_*.qm"}, QDir::Files, QDir::Name);
    for (const QString& f : files) languages << f.mid(6, f.size() - 9);
    return languages;
}

QString chooseLanguage(const QStringList& preferred, const QStringList& shipped) {
    for (const QString& entry : preferred) {
        const QString name = plainName(entry);
        const QString language = name.section('-', 0, 0).toLower();
        // The game's own texts are English.
        if (language.isEmpty() || language == "c" || language == "posix" || language == "en") {
            return {};
        }
        const QString underscored = QString(name).replace('-', '_');
        if (shipped.contains(underscored)) return underscored;
        if (shipped.contains(language)) return language;
    }
    return {};
}

bool installTranslation(QCoreApplication& app, const QString& language) {
    for (auto* t : {&gameTranslator(), &qtTranslator()}) {
        if (*t) app.removeTranslator(t->get());
        t->reset();
    }
    if (language.isEmpty()) return false;
    auto game = std::make_unique<QTranslator>();
    if (!game->load("quorb_" + language, ":/i18n")) return false;
    app.installTranslator(game.get());
    gameTranslator() = std::move(game);
    auto qt = std::make_unique<QTranslator>();
    if (qt->load("qtbase_" + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        app.installTranslator(qt.get());
        qtTranslator() = std::move(qt);
    }
    return true;
}

QString installDesktopLanguage(QCoreApplication& app) {
    const QString language = chooseLanguage(QLocale::system().uiLanguages(), shippedLanguages());
    return installTranslation(app, language) ? language : QString();
}

} // namespace quorb
