// The window's texts in the desktop's language. The game keeps its texts in
// English; the window looks each one up here just before showing it, and a
// text without a translation is shown as it is, blanks included.
#pragma once

#include <QString>
#include <QStringList>
#include <span>
#include <string>

#include "game/messages.h"

class QCoreApplication;

namespace quorb {

// The one context every translated text of the game lives in.
inline constexpr char kTextContext[] = "Quorb";

// `english` in the language of the installed translation.
QString translated(const char* english);
QString translated(const std::string& english);

// `english`, whose %n is `count`, in the installed language's plural form for
// it; without a translation the English, `singular` for a count of one.
QString translatedCount(const char* english, int count, const char* singular = nullptr);

// Items of a list ("d3, e4, f5") and sentences said one after the other,
// joined as the installed language joins them.
QString joinedList(const QStringList& items);
QString joinedSentences(const QStringList& sentences);

// The language installed ("de", "zh_CN", ...), or "" for English.
QString installedLanguage();

// Whether the installed language is written from right to left, as its
// catalogue declares.
bool rightToLeft();

// A message of the game in the installed language: its template and every
// argument that is a text of the game translated, then filled in all at once.
QString formatted(const messages::Message& message);
// The result line in the installed language.
QString resultLine(Result result);

// Every English text with a word in it that the window shows and that is
// made outside this folder: the controls' captions, tooltips and spoken
// names, the menus, the messages, the results, the build's credit line, and
// the separators of lists and sentences.
// Each comes from the one place that lists it.
std::span<const char* const> gameTexts();

// The languages a translation ships for ("de", "fr", ...), from the files
// built into the program.
QStringList shippedLanguages();

// The first of the desktop's preferred languages (as QLocale::uiLanguages
// gives them, most wanted first) that has a translation, or "" when English
// (or C) comes before any of them: a user who asks for English gets English
// even where another language they know follows.
QString chooseLanguage(const QStringList& preferred, const QStringList& shipped);

// Installs the game's translation for `language` ("" installs none) and
// returns whether one was installed. Qt's own texts (key names, message box
// buttons) follow where Qt's translations are on the machine.
// The catalogue is looked for in `folder`, the program's own by default.
bool installTranslation(QCoreApplication& app, const QString& language,
                        const QString& folder = QStringLiteral(":/i18n"));

// The desktop's language, chosen and installed; the language or "".
QString installDesktopLanguage(QCoreApplication& app);

} // namespace quorb
