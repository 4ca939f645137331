// Starts the way the game does, with the desktop's language, and prints the
// language chosen and one caption in it; the language tests run it under
// different locale settings, since Qt reads them once per process.
#include <QCoreApplication>
#include <cstdio>

#include "ui/qt/texts.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QString language = quorb::installDesktopLanguage(app);
    std::printf("%s|%s\n", qPrintable(language), qPrintable(quorb::translated("New game")));
    return 0;
}
