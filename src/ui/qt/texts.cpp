#include "ui/qt/texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "ui/commands.h"
#include "ui/qt/fonts.h"

namespace quorb {

namespace {

// The About box's credit line as this build makes it by default.
const char* const kDefaultCredit = QT_TRANSLATE_NOOP("Quorb", "by the Quorb team");

// The separators of lists and sentences: templates, so that a language that
// writes no blank between sentences can say so.
//: Joins two items of a list, such as the cells a move flipped ("d3, e4"),
//: or a cell and what is on it ("empty, legal move").
const char* const kListJoin = QT_TRANSLATE_NOOP("Quorb", "%1, %2");
//: Joins two sentences said one after the other ("Back to move 3. Your move.").
const char* const kSentenceJoin = QT_TRANSLATE_NOOP("Quorb", "%1 %2");

// How a catalogue declares its direction: Qt's own key, read by Qt too.
//: "RTL" for a language written from right to left, "LTR" otherwise.
const char* const kDirection = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

QString joined(const char* join, const QStringList& parts) {
    if (parts.isEmpty()) return {};
    const QString pattern = translated(join);
    QString text = parts.first();
    // Both at once, so a "%1" inside a part stays as it is.
    for (qsizetype i = 1; i < parts.size(); ++i) text = pattern.arg(text, parts[i]);
    return text;
}

// Null, "" and a text such as "%1" give false: there is nothing in them to translate.
bool hasLetter(const char* text) {
    for (const char* p = text; p && *p; ++p) {
        if ((*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z')) return true;
    }
    return false;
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

QString& installed() {
    static QString language;
    return language;
}

// The window's direction is the catalogue's, with or without Qt's own
// translations on the machine; the menus and dialogs take the language's
// script face.
void followLanguage(QCoreApplication& app) {
    auto* gui = qobject_cast<QGuiApplication*>(&app);
    if (!gui) return;
    QGuiApplication::setLayoutDirection(rightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    useScriptFace(*gui);
}

} // namespace

QString translated(const char* english) {
    return QCoreApplication::translate(kTextContext, english);
}

QString translated(const std::string& english) {
    return translated(english.c_str());
}

QString translatedCount(const char* english, int count, const char* singular) {
    const QString shown = QCoreApplication::translate(kTextContext, english, nullptr, count);
    // No catalogue has it (English): the game's own English for the count.
    if (shown == QString::fromUtf8(english).replace("%n", QString::number(count)))
        return QString::fromUtf8(count == 1 && singular ? singular : english)
            .replace("%n", QString::number(count));
    return shown;
}

QString formatted(const messages::Message& message) {
    QStringList args;
    for (const messages::MessageArg& a : message.args) {
        const auto* named = std::get_if<messages::MessageId>(&a);
        args << (named ? translated(messages::text(*named))
                       : QString::fromStdString(std::get<std::string>(a)));
    }
    QString shown;
    if (messages::counted(message.id) && !args.isEmpty()) {
        // %n is the count; the other arguments follow it.
        const int count = args.takeFirst().toInt();
        shown = translatedCount(messages::text(message.id), count, messages::text(message.id, 1));
    } else {
        shown = translated(messages::text(message.id));
    }
    // All at once, so a "%2" in a pasted text or a path stays as it is.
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

QString joinedList(const QStringList& items) {
    return joined(kListJoin, items);
}

QString joinedSentences(const QStringList& sentences) {
    return joined(kSentenceJoin, sentences);
}

QString installedLanguage() {
    return installed();
}

bool rightToLeft() {
    // The game's catalogue decides, whatever Qt's own says.
    const auto& game = gameTranslator();
    return game && game->translate("QGuiApplication", kDirection) == QLatin1String("RTL");
}

QString resultLine(Result result) {
    return translated(resulttext(result));
}

std::span<const char* const> gameTexts() {
    static const std::vector<const char*> texts = [] {
        std::vector<const char*> all;
        auto add = [&all](const char* text) {
            if (hasLetter(text) &&
                std::find(all.begin(), all.end(), std::string_view(text)) == all.end())
                all.push_back(text);
        };
        for (const Command& c : commands()) {
            for (const char* t : {c.caption, c.tip, c.name, c.description}) add(t);
        }
        for (const Menu& m : menus()) add(m.caption);
        for (messages::MessageId id : messages::kAllMessages) add(messages::text(id));
        for (Result r : kAllResults) add(resulttext(r));
        add(kDefaultCredit);
        // The separators have no word in them but are the language's all the same.
        all.push_back(kListJoin);
        all.push_back(kSentenceJoin);
        return all;
    }();
    return texts;
}

QStringList shippedLanguages() {
    QStringList languages;
    const QStringList files = QDir(":/i18n").entryList({"quorb_*.qm"}, QDir::Files, QDir::Name);
    // Cuts the 6 characters of "quorb_" and the 3 of ".qm": "quorb_de.qm" has 11, so 2 are taken
    // from position 6, "de".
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
        // "pt-Latn-BR" (as Qt names the locale) is pt_BR; "zh-Hant-HK" reads
        // the traditional Chinese of Taiwan, "zh-Hans-SG" the simplified.
        QString script, region;
        for (const QString& part : name.split('-').mid(1)) {
            if (part.size() == 4) script = part.toLower();
            if (part.size() == 2 || (part.size() == 3 && part.at(0).isDigit())) region = part;
        }
        QStringList candidates;
        if (!region.isEmpty()) candidates << language + '_' + region.toUpper();
        if (language == "zh" && script == "hant") candidates << "zh_TW";
        if (language == "zh" && script == "hans") candidates << "zh_CN";
        candidates << language;
        for (const QString& c : candidates) {
            if (shipped.contains(c)) return c;
        }
    }
    return {};
}

bool installTranslation(QCoreApplication& app, const QString& language, const QString& folder) {
    for (auto* t : {&gameTranslator(), &qtTranslator()}) {
        if (*t) app.removeTranslator(t->get());
        t->reset();
    }
    installed().clear();
    auto game = std::make_unique<QTranslator>();
    if (language.isEmpty() || !game->load("quorb_" + language, folder)) {
        followLanguage(app);
        return false;
    }
    app.installTranslator(game.get());
    gameTranslator() = std::move(game);
    installed() = language;
    auto qt = std::make_unique<QTranslator>();
    if (qt->load("qtbase_" + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        app.installTranslator(qt.get());
        qtTranslator() = std::move(qt);
    }
    followLanguage(app);
    return true;
}

QString installDesktopLanguage(QCoreApplication& app) {
    const QString language = chooseLanguage(QLocale::system().uiLanguages(), shippedLanguages());
    // A language that was chosen but failed to load is reported as "", the same as English.
    return installTranslation(app, language) ? language : QString();
}

} // namespace quorb
