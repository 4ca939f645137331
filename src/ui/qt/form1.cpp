#include "ui/qt/form1.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtMath>
#include <cmath>
#include <map>

#include "quorb_version.h"
#include "ui/qt/boardaccessible.h"
#include "ui/qt/boardcursor.h"
#include "ui/qt/fonts.h"
#include "ui/qt/menukeys.h"
#include "ui/qt/narrator.h"
#include "ui/qt/pictures.h"
#include "ui/qt/texts.h"
#include "ui/qt/unit1.h"

namespace quorb {

TForm1* Form1 = nullptr;

namespace {

// A label's width follows its text; its height stays.
void fitWidth(QLabel* l) {
    l->resize(l->fontMetrics().horizontalAdvance(l->text()), l->height());
}

// Client pixels from one cell to the next.
constexpr int kStep = kCellSize - 1;

int floorDiv(int a, int b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

// Client pixels to device pixels along one axis of the board, which starts
// at client pixel `start`: whole cells move by the device step between two
// cells, the rest of the way scales.
int boardToDevice(int v, int start, qreal ratio) {
    const int cells = floorDiv(v - start, kStep);
    return devicePixel(start, ratio) + cells * devicePixel(kStep, ratio) +
           devicePixel(v - start - cells * kStep, ratio);
}

// And back: the client pixel whose device pixels hold device point d.
int deviceToBoard(double d, int start, qreal ratio) {
    const int pixel = static_cast<int>(std::floor(d));
    const int step = devicePixel(kStep, ratio);
    const int cells = floorDiv(pixel - devicePixel(start, ratio), step);
    const double rest = d - devicePixel(start, ratio) - cells * step;
    return start + cells * kStep + static_cast<int>(std::floor(rest / ratio));
}

} // namespace

ClientArea::ClientArea(TForm1& owner) : QWidget(&owner), form(owner) {
    setObjectName("client");
    setFixedSize(TForm1::kClientWidth, TForm1::kClientHeight);
    // Every pixel comes from the canvas; nothing needs erasing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ClientArea::paintEvent(QPaintEvent* event) {
    form.paintClient(event);
}

void ClientArea::mousePressEvent(QMouseEvent* event) {
    const QPoint at = form.toClient(event->position());
    form.quorb->mouseclick(at.x(), at.y());
}

GlyphButton::GlyphButton(Disc shown, QWidget* parent)
    : QPushButton(parent), disc(shown), glyph(buttonGlyph(shown, devicePixelRatioF())) {
    // Tab reaches it (setup mode has no other way to choose a piece from the
    // keyboard); a click never gives it the focus, so a mouse user never
    // sees a focus frame on it.
    setFocusPolicy(Qt::TabFocus);
}

void GlyphButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    if (glyph.devicePixelRatio() != devicePixelRatioF()) {
        glyph = buttonGlyph(disc, devicePixelRatioF());
    }
    QPainter p(this);
    p.setClipRect(rect());
    p.drawImage(QPoint((width() - kGlyphSize) / 2, (height() - kGlyphSize) / 2), glyph);
}

TForm1::TForm1(std::unique_ptr<LevelStore> levelStore)
    : store(levelStore ? std::move(levelStore) : std::make_unique<IniLevelStore>()) {
    setWindowTitle("Quorb " QUORB_VERSION);
    // A fixed frame with a close box only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(QPixmap::fromImage(programIcon())));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    clientArea = new ClientArea(*this);
    useRatio(clientArea->devicePixelRatioF());
    setCentralWidget(clientArea);
    // The window font, for controls without one of their own; the menu bar
    // keeps the desktop's menu font.
    clientArea->setFont(uiFont(Face::msSansSerif, 13, true));
    buildControls();
    buildMenu();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    for (int i = 0; i < static_cast<int>(Control::Count); ++i) {
        controls[i] = findChild<QObject*>(controlName(static_cast<Control>(i)));
    }
    bindMembers();

    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = geometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }

    quorb = std::make_unique<Quorb>(*this, *store);
    // Keyboard play and screen readers; the board comes last in the tab chain.
    new BoardCursor(*this);
    narrator_ = new Narrator(*this);
    completeMenuKeys(*this);
    constructed_ = quorb->construct();
    describeControls(*this);
    // Until the first activation, watch for the first input: if that comes
    // first (no window manager gave the focus at start-up), the activation
    // it brings is no longer the start-up one.
    qApp->installEventFilter(this);
}

TForm1::~TForm1() {
    qApp->removeEventFilter(this);
    if (Form1 == this) Form1 = nullptr;
}

QLabel* TForm1::label(const char* name, QRect geometry, const QString& text, const QFont& font) {
    auto* l = new QLabel(text, clientArea);
    l->setObjectName(name);
    l->setFont(font);
    l->setGeometry(geometry);
    l->setAutoFillBackground(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(pal);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    fitWidth(l);
    return l;
}

namespace {

// How each button of the command table looks; the table says what it does.
struct ButtonLook {
    Control control;
    QRect geometry;
    QFont font;
    bool glyph; // a picture instead of a caption, in the window font
    Disc disc;  // what the picture shows
    bool shown; // visible at start-up
};

const ButtonLook& lookOf(Control c) {
    const QFont sans13 = uiFont(Face::msSansSerif, 13);
    const QFont small9 = uiFont(Face::smallFonts, 9);
    static const ButtonLook looks[] = {
        {Control::btnpass, {184, 408, 57, 41}, uiFont(Face::tahoma, 13), false, {}, false},
        {Control::Back, {40, 416, 33, 25}, sans13, false, {}, true},
        {Control::mforw, {72, 416, 33, 25}, sans13, false, {}, true},
        {Control::Hintb, {136, 416, 33, 25}, sans13, false, {}, true},
        {Control::white, {240, 408, 49, 25}, small9, false, {}, false},
        {Control::black, {240, 432, 49, 25}, small9, false, {}, false},
        {Control::startposition, {8, 416, 33, 25}, uiFont(Face::arial, 13), false, {}, true},
        {Control::endposition, {104, 416, 33, 25}, uiFont(Face::arial, 13), false, {}, true},
        {Control::putwhite, {288, 408, 49, 25}, {}, true, Disc::light, false},
        {Control::putblack, {288, 432, 49, 25}, {}, true, Disc::dark, false},
        {Control::putnothing, {336, 432, 49, 25}, {}, true, Disc::none, false},
    };
    for (const ButtonLook& l : looks) {
        if (l.control == c) return l;
    }
    // A button without a look would land at the corner of the board.
    Q_UNREACHABLE();
}

} // namespace

void TForm1::run(void (Quorb::*handler)()) {
    if (!handler || !quorb) return;
    const int before = quorb->st().movenum;
    (quorb.get()->*handler)();
    if (narrator_) narrator_->commandRan(handler, before);
}

QKeySequence TForm1::passKey() const {
    for (const Command& c : commands()) {
        if (c.handler == &Quorb::passmove && *c.key)
            return QKeySequence(c.key, QKeySequence::PortableText);
    }
    return {};
}

QPushButton* TForm1::button(const Command& command) {
    const ButtonLook& look = lookOf(command.control);
    QPushButton* b = nullptr;
    if (look.glyph) {
        b = new GlyphButton(look.disc, clientArea);
    } else {
        b = new QPushButton(translated(command.caption), clientArea);
        b->setFont(look.font);
        // Enter presses the button that has the focus, as Space does.
        b->setAutoDefault(true);
    }
    b->setObjectName(controlName(command.control));
    b->setGeometry(look.geometry);
    // Tooltips are switched off for the whole window; the texts stay with
    // their buttons all the same.
    if (command.tip) b->setToolTip(translated(command.tip));
    if (!look.shown) b->hide();
    connect(b, &QPushButton::clicked, this, [this, h = command.handler] { run(h); });
    return b;
}

void TForm1::buildControls() {
    const QFont caption = uiFont(Face::msSansSerif, 11, false, true);
    //: Caption of the computer's disc count, quorb being the computer; 40 pixels at most.
    const QString computerCaption = QCoreApplication::translate("Quorb", "quorb:");
    //: Caption of the player's disc count; 32 pixels at most.
    const QString playerCaption = QCoreApplication::translate("Quorb", "you:");
    Label2 = label("Label2", {16, 0, 33, 13}, computerCaption, caption);
    lblhdisc = label("lblhdisc", {56, 0, 12, 14}, "__", uiFont(Face::arial, 11, false, true));
    Label3 = label("Label3", {96, 0, 26, 13}, playerCaption, caption);
    lblpdisc = label("lblpdisc", {128, 0, 12, 14}, "__", uiFont(Face::arial, 11, false, true));
    lblover = label("lblover", {200, 0, 5, 13}, "", uiFont(Face::msSansSerif, 11, true));

    moveprogress = new QProgressBar(clientArea);
    moveprogress->setObjectName("moveprogress");
    moveprogress->setGeometry(8, 448, 57, 9);
    moveprogress->setRange(0, 100);
    moveprogress->setValue(0);
    moveprogress->setTextVisible(false);
    moveprogress->setFocusPolicy(Qt::NoFocus);

    // Made in the table's order, which is the tab order.
    QWidget* previous = nullptr;
    for (const Command& c : commands()) {
        if (c.place != Place::button) continue;
        QPushButton* b = button(c);
        if (b->focusPolicy() == Qt::NoFocus) continue;
        if (previous) setTabOrder(previous, b);
        previous = b;
    }
    for (QWidget* w : clientArea->findChildren<QWidget*>()) {
        // A press on a control is the control's, never the board's.
        w->setAttribute(Qt::WA_NoMousePropagation);
        w->installEventFilter(this);
    }
}

QAction* TForm1::action(const Command& command) {
    auto* a = new QAction(translated(command.caption), this);
    if (command.control != Control::Count) a->setObjectName(controlName(command.control));
    a->setShortcut(QKeySequence(command.key, QKeySequence::PortableText));
    if (command.mark == Mark::toggle) {
        a->setCheckable(true);
        // The handler alone decides the check mark: undo Qt's own toggle
        // first, so the handler sees the mark as it was.
        connect(a, &QAction::triggered, this, [a](bool checked) {
            const QSignalBlocker block(a);
            a->setChecked(!checked);
        });
    }
    if (command.mark == Mark::level) {
        a->setCheckable(true);
        levels->addAction(a);
    }
    if (command.handler) {
        connect(a, &QAction::triggered, this, [this, h = command.handler] { run(h); });
    }
    return a;
}

void TForm1::buildMenu() {
    MainMenu1 = menuBar();
    MainMenu1->setObjectName("MainMenu1");
    levels = new QActionGroup(this);
    levels->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);

    std::map<Place, QMenu*> dropdowns;
    for (const Menu& m : menus()) {
        QMenu* menu = MainMenu1->addMenu(translated(m.caption));
        menu->setObjectName(m.name);
        dropdowns[m.place] = menu;
    }
    for (const Command& c : commands()) {
        if (c.place == Place::button) continue;
        QAction* a = action(c);
        if (c.place == Place::menuBar) {
            // A top-level entry without a drop-down.
            MainMenu1->addAction(a);
        } else if (c.place == Place::shortcut) {
            addAction(a);
        } else {
            dropdowns.at(c.place)->addAction(a);
        }
    }
    Game = dropdowns.at(Place::gameMenu);
    Level1 = dropdowns.at(Place::levelMenu);
}

void TForm1::bindMembers() {
    btnpass = as<QPushButton>(Control::btnpass);
    Back = as<QPushButton>(Control::Back);
    mforw = as<QPushButton>(Control::mforw);
    Hintb = as<QPushButton>(Control::Hintb);
    white = as<QPushButton>(Control::white);
    black = as<QPushButton>(Control::black);
    startposition = as<QPushButton>(Control::startposition);
    endposition = as<QPushButton>(Control::endposition);
    putwhite = as<GlyphButton>(Control::putwhite);
    putblack = as<GlyphButton>(Control::putblack);
    putnothing = as<GlyphButton>(Control::putnothing);
    New_game = as<QAction>(Control::New_game);
    Change_side = as<QAction>(Control::Change_side);
    N1 = as<QAction>(Control::N1);
    tback = as<QAction>(Control::tback);
    forw = as<QAction>(Control::forw);
    Showmoves1 = as<QAction>(Control::Showmoves1);
    Invertdiscs1 = as<QAction>(Control::Invertdiscs1);
    Hint1 = as<QAction>(Control::Hint1);
    N2 = as<QAction>(Control::N2);
    Setupboard = as<QAction>(Control::Setupboard);
    Fun11 = as<QAction>(Control::Fun11);
    Fun21 = as<QAction>(Control::Fun21);
    Candidatemaster1 = as<QAction>(Control::Candidatemaster1);
    Master1 = as<QAction>(Control::Master1);
    Gmaster1 = as<QAction>(Control::Gmaster1);
    Quorb1 = as<QAction>(Control::Quorb1);
    About1 = as<QAction>(Control::About1);
}

QObject* TForm1::control(Control c) const {
    const int i = static_cast<int>(c);
    return i >= 0 && i < static_cast<int>(Control::Count) ? controls[i] : nullptr;
}

void TForm1::useRatio(qreal deviceRatio) {
    ratio = deviceRatio;
    for (int i = 0; i < 5; ++i) {
        pieces[i] = cellPicture(i, ratio).convertToFormat(QImage::Format_RGB32);
    }
    canvas =
        QImage(qCeil(kClientWidth * ratio), qCeil(kClientHeight * ratio), QImage::Format_RGB32);
    canvas.fill(Qt::white);
}

QPoint TForm1::toCanvas(QPoint client) const {
    return {boardToDevice(client.x(), cellLeft(1), ratio),
            boardToDevice(client.y(), cellTop(1), ratio)};
}

QPoint TForm1::toClient(QPointF at) const {
    return {deviceToBoard(at.x() * ratio, cellLeft(1), ratio),
            deviceToBoard(at.y() * ratio, cellTop(1), ratio)};
}

namespace {

// The client pixels that cover a rectangle of device pixels, and the
// device pixels that cover a rectangle of client pixels.
QRect coverInClient(const QRect& device, qreal ratio) {
    return QRectF(device.x() / ratio, device.y() / ratio, device.width() / ratio,
                  device.height() / ratio)
        .toAlignedRect();
}
QRect coverInDevice(const QRect& client, qreal ratio) {
    return QRectF(client.x() * ratio, client.y() * ratio, client.width() * ratio,
                  client.height() * ratio)
        .toAlignedRect();
}

} // namespace

void TForm1::flush(const QRect& canvasRect) {
    if (!clientArea->isVisible()) return;
    QRect rect = coverInClient(canvasRect, ratio);
    // Where a client pixel is not a whole number of device pixels the
    // window system may round the edge away; one pixel more is safe, since
    // the canvas holds what the screen shows.
    if (ratio != std::floor(ratio)) rect.adjust(-1, -1, 1, 1);
    ++flushing;
    clientArea->repaint(rect);
    --flushing;
}

void TForm1::paintClient(QPaintEvent* event) {
    QRegion region = event->region();
    const bool newRatio = clientArea->devicePixelRatioF() != ratio;
    if (newRatio) {
        // Another screen, another scale: new pictures, and the whole board
        // repainted on a canvas of the new size.
        useRatio(clientArea->devicePixelRatioF());
        region = clientArea->rect();
    }
    if ((flushing == 0 || newRatio) && quorb && constructed_) {
        QRegion device;
        for (const QRect& r : region) device += coverInDevice(r, ratio);
        paintRegion = &device;
        quorb->Bupdate();
        paintRegion = nullptr;
    }
    QPainter p(clientArea);
    for (const QRect& r : region) {
        // Device pixels copied one to one, never scaled.
        const QRect source = coverInDevice(r, ratio);
        p.drawImage(QRectF(source.x() / ratio, source.y() / ratio, source.width() / ratio,
                           source.height() / ratio),
                    canvas, source);
    }
}

void TForm1::drawImage(int index, int x, int y) {
    if (index < 0 || index >= static_cast<int>(pieces.size())) return;
    const QRect target(toCanvas(QPoint(x, y)), pieces[index].size());
    {
        QPainter p(&canvas);
        if (paintRegion) p.setClipRegion(*paintRegion);
        p.drawImage(target, pieces[index], pieces[index].rect());
    }
    if (!paintRegion) flush(target);
}

void TForm1::setText(Control c, const std::string& text) {
    auto* l = qobject_cast<QLabel*>(control(c));
    if (!l) return;
    const QString s = translated(text);
    if (l->text() == s) return;
    l->setText(s);
    fitWidth(l);
}

void TForm1::setVisible(Control c, bool visible) {
    if (auto* w = qobject_cast<QWidget*>(control(c))) w->setVisible(visible);
    if (auto* a = qobject_cast<QAction*>(control(c))) a->setVisible(visible);
}

void TForm1::setEnabled(Control c, bool enabled) {
    if (auto* w = qobject_cast<QWidget*>(control(c))) w->setEnabled(enabled);
    if (auto* a = qobject_cast<QAction*>(control(c))) a->setEnabled(enabled);
}

void TForm1::setChecked(Control c, bool checked) {
    // Handlers listen to triggered(), which this does not emit; the level
    // group needs toggled() to clear the other five marks.
    if (auto* a = qobject_cast<QAction*>(control(c))) a->setChecked(checked);
}

bool TForm1::isChecked(Control c) const {
    auto* a = qobject_cast<QAction*>(control(c));
    return a && a->isChecked();
}

void TForm1::setProgress(int position) {
    moveprogress->setValue(std::clamp(position, 0, 100));
    // Shown at once: the search does not return to the event loop.
    if (!moveprogress->isVisible()) return;
    ++flushing;
    moveprogress->repaint();
    --flushing;
}

void TForm1::showAbout() {
    if (AboutBox) AboutBox->exec();
}

void TForm1::showError(const std::string& message) {
    QMessageBox::critical(isVisible() ? this : nullptr, QApplication::applicationDisplayName(),
                          translatedMessage(message));
}

std::string TForm1::clipboardText() {
    return QGuiApplication::clipboard()->text().toStdString();
}

void TForm1::setClipboardText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void TForm1::openfile(const QString& path) {
    // The start-up activation only ever shows the hint of the opening, which
    // has none; after a game from a file it must not show one either.
    activatedOnce = true;
    qApp->removeEventFilter(this);
    quorb->openfile(QFile::encodeName(path).toStdString());
}

void TForm1::changeEvent(QEvent* event) {
    // Only the first activation counts; coming back from the About box or
    // from another program is no activation.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !activatedOnce) {
        activatedOnce = true;
        qApp->removeEventFilter(this);
        quorb->hinton();
    }
    QMainWindow::changeEvent(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* w = qobject_cast<QWidget*>(watched);
        if (w && w->window() == this) return true;
    }
    if (!activatedOnce &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress)) {
        activatedOnce = true;
        qApp->removeEventFilter(this);
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace quorb
