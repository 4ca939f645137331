// Writes the program icon as a PNG file, for the desktop entry.
#include <QGuiApplication>
#include <cstdio>

#include "ui/qt/pictures.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    return quorb::programIcon().save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
