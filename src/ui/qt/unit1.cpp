#include "ui/qt/unit1.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <algorithm>

#include "quorb_version.h"
#include "ui/qt/fonts.h"
#include "ui/qt/pictures.h"
#include "ui/qt/placing.h"
#include "ui/qt/texts.h"

#ifndef QUORB_CONTACT_ADDRESS
#define QUORB_CONTACT_ADDRESS "quorb@example.org"
#endif
#ifndef QUORB_CREDIT
#define QUORB_CREDIT "by the Quorb team"
#endif

namespace quorb {

TAboutBox* AboutBox = nullptr;

QString contactAddress() {
    return QStringLiteral(QUORB_CONTACT_ADDRESS);
}
QString creditText() {
    return QStringLiteral(QUORB_CREDIT);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
    QLabel::mouseReleaseEvent(event);
}

void BevelPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor shadow(128, 128, 128);
    const QColor light(255, 255, 255);
    const QRect r = rect();
    p.fillRect(r, Qt::white);
    const auto bevel = [&p](QRect box, QColor topLeft, QColor bottomRight) {
        p.setPen(topLeft);
        p.drawLine(box.topLeft(), box.topRight());
        p.drawLine(box.topLeft(), box.bottomLeft());
        p.setPen(bottomRight);
        p.drawLine(box.bottomLeft(), box.bottomRight());
        p.drawLine(box.topRight(), box.bottomRight());
    };
    // One pixel wide at scale 1, wider as the box grows.
    const int line = std::max(1, qRound(lineScale));
    for (int i = 0; i < line; ++i) {
        bevel(r.adjusted(i, i, -i, -i), shadow, light);                             // lowered outer
        bevel(r.adjusted(line + i, line + i, -line - i, -line - i), light, shadow); // raised inner
    }
}

namespace {

// The panel's width, which a language written from the right mirrors in.
constexpr int kPanelWidth = 249;
// The room of a line of the panel, from the top of one to the next.
constexpr int kPanelLine = 24;

QLabel* panelLabel(QLabel* l, const char* name, QPoint at, int height) {
    l->setObjectName(name);
    // Width follows the text, as with the window's other labels.
    const int width = l->fontMetrics().horizontalAdvance(l->text());
    l->setGeometry(placed(QRect(at, QSize(width, height)), kPanelWidth));
    fitLine(l, kPanelLine - 2);
    return l;
}

void makeLink(ClickLabel* l, TAboutBox* box) {
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, Qt::blue);
    l->setPalette(pal);
    l->setCursor(Qt::PointingHandCursor);
    QObject::connect(l, &ClickLabel::clicked, box, &TAboutBox::homepage);
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName("AboutBox");
    // The caption reads 5.2: the box came over from the release before and
    // its caption was never moved on, so users know the box by it. It is
    // part of the box's look, not the version, which the line below gives
    // from the build.
    setWindowTitle("Quorb 5.2");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(264, 179);
    setFont(uiFont(Face::msSansSerif, 11));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);

    Panel1 = new BevelPanel(this);
    Panel1->setObjectName("Panel1");
    Panel1->setGeometry(placed({8, 8, kPanelWidth, 121}, 264));

    ProductName = panelLabel(new QLabel("Quorb", Panel1), "ProductName", {88, 16}, 13);
    //: The About box's version line, %1 the version; the blanks set the date apart.
    const QString version =
        QCoreApplication::translate("Quorb", "version %1         06.2002").arg(QUORB_VERSION);
    Version = panelLabel(new QLabel(version, Panel1), "Version", {88, 40}, 13);
    Credit = panelLabel(new QLabel(translated(creditText().toStdString()), Panel1), "Credit",
                        {88, 64}, 13);

    Comments = new ClickLabel(contactAddress(), Panel1);
    Comments->setObjectName("Comments");
    Comments->setGeometry(placed({88, 88, 127, 13}, kPanelWidth));
    Comments->setWordWrap(true);
    Comments->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    fitLine(Comments, kPanelLine - 2);
    makeLink(Comments, this);

    // An almost invisible second target just under the address.
    Label3 = new ClickLabel(Panel1);
    Label3->setObjectName("Label3");
    Label3->setGeometry(placed({96, 112, 3, 13}, kPanelWidth));
    makeLink(Label3, this);

    Image1 = new QLabel(Panel1);
    Image1->setObjectName("Image1");
    Image1->setGeometry(placed({16, 32, kCellSize, kCellSize}, kPanelWidth));
    drawPicture();

    OKButton = new QPushButton(QCoreApplication::translate("Quorb", "okay"), this);
    OKButton->setObjectName("OKButton");
    OKButton->setGeometry(placed({88, 144, 89, 25}, 264));
    OKButton->setFont(uiFont(Face::tahoma, 12));
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, [this] { done(1); });
    OKButton->setFocus();
    layout.capture(*this);
}

void TAboutBox::setPictureScale(qreal scale) {
    if (scale == layout.scale()) return;
    layout.apply(scale, {});
    setFixedSize(layout.map(QRect(0, 0, 264, 179)).size());
    Panel1->lineScale = scale;
    drawPicture();
}

void TAboutBox::homepage() {
    QDesktopServices::openUrl(QUrl("mailto:" + contactAddress()));
}

void TAboutBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TAboutBox::drawPicture() {
    const qreal ratio = devicePixelRatioF();
    // Drawn for the device pixels of the picture at the box's scale.
    const qreal drawn = ratio * layout.scale();
    if (!Image1->pixmap().isNull() && pictureRatio == drawn) return;
    QImage img = discCell(QColor(128, 128, 128), QColor(196, 235, 234), Disc::light, drawn);
    img.setDevicePixelRatio(ratio);
    Image1->setPixmap(QPixmap::fromImage(img));
    pictureRatio = drawn;
}

void TAboutBox::showEvent(QShowEvent* event) {
    // The screen it opens on may have another scale than the last one.
    drawPicture();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect box = geometry();
        box.moveCenter(screen->availableGeometry().center());
        move(box.topLeft());
    }
    QDialog::showEvent(event);
}

} // namespace quorb
