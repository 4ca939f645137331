// Makes a pseudo-translation from the catalogue lupdate writes for the code:
// every letter of every text replaced, so a text the window shows in plain
// English was never translated; and each text written from right to left
// for the mirrored pseudo-language.
//   pseudo_catalogue accented|rtl SKELETON.ts OUTPUT.ts
// accented: accented Latin letters, texts of a sentence or more a third
//   longer and bracketed, so a text cut short shows.
// rtl: Arabic letters for the Latin ones, the catalogue declared RTL.
#include <QCoreApplication>
#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cstdio>

namespace {

bool accented = true;

// The text with its letters replaced; placeholders (%1, %n) and everything
// that is not an ASCII letter stay.
QString pseudo(const QString& english) {
    static const QString lower = QString::fromUtf8("áƀçđéƒĝĥíĵķĺɱñóþǫŕšŧúṽŵẋýž");
    static const QString upper = QString::fromUtf8("ÅƁÇĐÉƑĜĤÎĴĶĹṀÑÖÞǪŔŠŦÛṼŴẊÝŽ");
    static const QString arabic = QString::fromUtf8("ابتثجحخدذرزسشصضطظعغفقكلمنه");
    QString out;
    for (qsizetype i = 0; i < english.size(); ++i) {
        const QChar c = english[i];
        // From right to left the computer keeps its Latin name, as a
        // translation may: the caption of its count is the tightest text.
        if (!accented && english.mid(i, 5).compare("quorb", Qt::CaseInsensitive) == 0) {
            out += english.mid(i, 5);
            i += 4;
        } else if (c == '%' && i + 1 < english.size() &&
                   (english[i + 1].isDigit() || english[i + 1] == 'n')) {
            out += c;
            out += english[++i];
        } else if (c >= 'a' && c <= 'z') {
            out += (accented ? lower : arabic)[c.unicode() - 'a'];
        } else if (c >= 'A' && c <= 'Z') {
            out += (accented ? upper : arabic)[c.unicode() - 'A'];
        } else {
            out += c;
        }
    }
    // Sentences have room to grow, as translations do; captions and the About
    // box's lines keep their length and show only their accents.
    if (accented && english.size() > 30) {
        const QString more = QString::fromUtf8(" ŀőŕéɱ ĩƥšũɱ ďőŀőŕ šíŧ áɱéŧ");
        out = "[" + out + more.left(english.size() / 3) + "]";
    }
    return out;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s accented|rtl SKELETON.ts OUTPUT.ts\n", argv[0]);
        return 2;
    }
    accented = QString(argv[1]) == "accented";
    QFile in(QString::fromLocal8Bit(argv[2]));
    QFile out(QString::fromLocal8Bit(argv[3]));
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) return 1;
    QXmlStreamReader r(&in);
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(true);
    QString source;
    while (!r.atEnd()) {
        const QXmlStreamReader::TokenType token = r.readNext();
        if (token == QXmlStreamReader::StartDocument) {
            w.writeStartDocument();
        } else if (token == QXmlStreamReader::DTD) {
            w.writeDTD(r.text().toString());
        } else if (token == QXmlStreamReader::EndElement) {
            w.writeEndElement();
        } else if (token == QXmlStreamReader::Characters && !r.isWhitespace()) {
            w.writeCharacters(r.text().toString());
        } else if (token == QXmlStreamReader::StartElement && r.name() == u"source") {
            source = r.readElementText();
            w.writeTextElement("source", source);
        } else if (token == QXmlStreamReader::StartElement && r.name() == u"translation") {
            // Filled, so no longer unfinished: one text, or one per plural form.
            int forms = 0;
            while (!(r.readNext() == QXmlStreamReader::EndElement && r.name() == u"translation")) {
                if (r.isStartElement() && r.name() == u"numerusform") ++forms;
            }
            w.writeStartElement("translation");
            const QString text =
                source == "QT_LAYOUT_DIRECTION" ? (accented ? "LTR" : "RTL") : pseudo(source);
            if (forms == 0) w.writeCharacters(text);
            for (int i = 0; i < forms; ++i) w.writeTextElement("numerusform", text);
            w.writeEndElement();
        } else if (token == QXmlStreamReader::StartElement) {
            w.writeStartElement(r.name().toString());
            w.writeAttributes(r.attributes());
        }
    }
    return r.hasError() ? 1 : 0;
}
