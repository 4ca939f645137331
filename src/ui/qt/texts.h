// The window's texts in the desktop's language. The game keeps its texts in
// English; the window looks each one up here just before showing it, and a
// text without a translation is shown as it is, blanks included.
#pragma once

#include <QString>
#include <QStringList>
#include <span>
#include <string>

class QCoreApplication;

namespace quorb {

// The one context every translated text of the game lives in.
inline constexpr char kTextContext[] = "Quorb";

// `english` in the language of the installed translation.
QString translated(const char* english);
QString translated(const std::string& english);

// A message of the game (see showError) in the installed language: a filled-in
// template is translated and filled in again with the same arguments.
QString translatedMessage(const std::string& english);

// Every English text the window shows that is made outside this folder
// (captions of the command table, the result line, the settings message),
// listed once so the translation tools find them.
std::span<const char* const> gameTexts();

// The templates of the messages about a game read from text or a file, as
// the window-free layers fill them in; translatedMessage knows each.
std::span<const char* const> gameMessages();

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
bool installTranslation(QCoreApplication& app, const QString& language);

// The desktop's language, chosen and installed; the language or "".
QString installDesktopLanguage(QCoreApplication& app);

} // namespace quorb
