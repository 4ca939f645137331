#include "ui/qt/form1.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWindow>
#include <QStylePainter>
#include <QtMath>
#include <cmath>
#include <map>

#include "quorb_version.h"
#include "ui/qt/boardaccessible.h"
#include "ui/qt/boardcursor.h"
#include "ui/qt/clipboardsize.h"
#include "ui/qt/demo.h"
#include "ui/qt/fonts.h"
#include "ui/qt/glance.h"
#include "ui/qt/look.h"
#include "ui/qt/menukeys.h"
#include "ui/qt/narrator.h"
#include "ui/qt/pictures.h"
#include "ui/qt/placing.h"
#include "ui/qt/texts.h"
#include "ui/qt/unit1.h"

namespace quorb {

namespace {

// The step buttons, a row of their own inside the button row: from right to
// left the row is mirrored, but they keep their order and pictures, as on a
// media player, so |< is the first position wherever the row reads from.
bool isStepButton(Control c) {
    return c == Control::startposition || c == Control::Back || c == Control::mforw ||
           c == Control::endposition;
}

// A step button's caption is drawn left to right whatever the window's
// direction: a painter follows the application's direction, not the
// button's, and would mirror |< into >|.
class StepButton : public QPushButton {
  public:
    using QPushButton::QPushButton;

  protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        p.setLayoutDirection(Qt::LeftToRight);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.direction = Qt::LeftToRight;
        p.drawControl(QStyle::CE_PushButton, option);
    }
};

QRect lookRect(const Look& look) {
    return {look.x, look.y, look.width, look.height};
}

// From the left edge of the first step button to the right edge of the last.
std::pair<int, int> stepRow() {
    int left = TForm1::kClientWidth, right = 0;
    for (const Command& c : commands()) {
        if (!isStepButton(c.control)) continue;
        left = std::min(left, c.look.x);
        right = std::max(right, c.look.x + c.look.width);
    }
    return {left, right};
}

int floorDiv(int a, int b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

// Client pixels to device pixels along one axis of the board, which starts
// at client pixel `start`: whole cells move by the device step between two
// cells, the rest of the way scales.
int boardToDevice(int v, int start, qreal ratio) {
    const int cells = floorDiv(v - start, kCellPitch);
    return devicePixel(start, ratio) + cells * devicePixel(kCellPitch, ratio) +
           devicePixel(v - start - cells * kCellPitch, ratio);
}

// And back: the client pixel whose device pixels hold device point d.
int deviceToBoard(double d, int start, qreal ratio) {
    const int pixel = static_cast<int>(std::floor(d));
    const int step = devicePixel(kCellPitch, ratio);
    const int cells = floorDiv(pixel - devicePixel(start, ratio), step);
    const double rest = d - devicePixel(start, ratio) - cells * step;
    return start + cells * kCellPitch + static_cast<int>(std::floor(rest / ratio));
}

} // namespace

ClientArea::ClientArea(TForm1& owner) : QWidget(&owner), form(owner) {
    setObjectName("client");
    // The default size is the smallest.
    setMinimumSize(TForm1::kClientWidth, TForm1::kClientHeight);
    // Every pixel comes from the canvas; nothing needs erasing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ClientArea::paintEvent(QPaintEvent* event) {
    form.paintClient(event);
}

void ClientArea::mousePressEvent(QMouseEvent* event) {
    const QPoint at = form.toClient(event->position());
    form.press(at.x(), at.y());
}

QSize ClientArea::sizeHint() const {
    return {TForm1::kClientWidth, TForm1::kClientHeight};
}

void ClientArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    form.fitPicture();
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
    const auto* form = qobject_cast<const TForm1*>(window());
    const qreal scale = form ? form->pictureScale() : 1;
    // Drawn for the device pixels of the glyph at the window's scale, shown
    // at that scale's logical size.
    if (glyph.devicePixelRatio() != devicePixelRatioF() || glyphScale != scale) {
        glyph = buttonGlyph(disc, devicePixelRatioF() * scale);
        glyph.setDevicePixelRatio(devicePixelRatioF());
        glyphScale = scale;
    }
    QPainter p(this);
    p.setClipRect(rect());
    const QSize size = glyph.deviceIndependentSize().toSize();
    p.drawImage(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), glyph);
}

TForm1::TForm1(std::unique_ptr<SettingsStore> levelStore)
    : store(levelStore ? std::move(levelStore) : std::make_unique<IniSettingsStore>()) {
    setWindowTitle("Quorb " QUORB_VERSION);
    // A close box and a maximise box; the frame resizes from the default
    // size up.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    setWindowIcon(programIcons());
    keepLightLook();
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    shownCells.fill(-1);
    clientArea = new ClientArea(*this);
    useRatio(clientArea->devicePixelRatioF());
    setCentralWidget(clientArea);
    // The window font, for controls without one of their own; the menu bar
    // keeps the desktop's menu font.
    clientArea->setFont(windowFont());
    buildControls();
    buildMenu();
    for (int i = 0; i < static_cast<int>(Control::Count); ++i) {
        controls[i] = findChild<QObject*>(controlName(static_cast<Control>(i)));
    }
    bindMembers();

    adjustSize();
    restoreSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = geometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    keepOnScreen();

    quorb = std::make_unique<Quorb>(*this, *store);
    // Keyboard play and screen readers; the board comes last in the tab chain.
    new BoardCursor(*this);
    narrator_ = new Narrator(*this);
    glance_ = new Glance(*this);
    demo_ = new DemoPlayer(*this);
    completeMenuKeys(*this);
    // Everything on the client area, as built, is the picture at scale 1.
    layout.capture(*clientArea);
    fitPicture();
    constructed_ = quorb->construct();
    demo_->sync();
    describeControls(*this);
    // Until the first activation, watch for the first input: if that comes
    // first (no window manager gave the focus at start-up), the activation
    // it brings is no longer the start-up one.
    qApp->installEventFilter(this);
}

TForm1::~TForm1() {
    qApp->removeEventFilter(this);
}

QRect TForm1::geometryOf(const Command& command) {
    const QRect ltr = lookRect(command.look);
    if (!isStepButton(command.control)) return placed(ltr, kClientWidth);
    // The row as one piece; each button where it is within the row.
    const auto [left, right] = stepRow();
    const QRect row = placed(QRect(left, 0, right - left, 1), kClientWidth);
    return ltr.translated(row.x() - left, 0);
}

QLabel* TForm1::label(const Command& command) {
    auto* l = new QLabel(translated(command.caption), clientArea);
    l->setObjectName(controlName(command.control));
    l->setFont(lookFont(command.look));
    l->setGeometry(geometryOf(command));
    l->setAutoFillBackground(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(pal);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    fitWidth(l);
    // Up to the board's top edge.
    fitLine(l, std::max(command.look.height, cellTop(1) - command.look.y));
    return l;
}

void TForm1::run(void (Quorb::*handler)()) {
    if (!handler || !quorb) return;
    const int before = quorb->st().movenum;
    if (glance_) glance_->beforeAction();
    (quorb.get()->*handler)();
    if (narrator_) narrator_->commandRan(handler, before);
    if (glance_) glance_->afterAction();
    if (demo_) demo_->sync();
}

void TForm1::press(int x, int y) {
    if (glance_) glance_->beforeAction();
    quorb->mouseclick(x, y);
    if (glance_) glance_->afterAction();
}

void TForm1::playdemo() {
    run(&Quorb::demostep);
}

bool TForm1::askDemoLevels(int& dark, int& light) {
    QDialog box(this);
    box.setObjectName("Demolevels");
    box.setWindowTitle(translated(commandOf(Control::Demo1).caption).remove("...").remove('&'));
    auto* form = new QFormLayout(&box);
    const auto chooser = [&box](int level) {
        auto* choice = new QComboBox(&box);
        for (const Command& c : commands()) {
            if (c.mark != Mark::level) continue;
            choice->addItem(translated(c.caption).trimmed(), c.level);
            if (c.level == level) choice->setCurrentIndex(choice->count() - 1);
        }
        return choice;
    };
    QComboBox* darkChoice = chooser(dark);
    QComboBox* lightChoice = chooser(light);
    darkChoice->setObjectName("darklevel");
    lightChoice->setObjectName("lightlevel");
    form->addRow(QCoreApplication::translate("Quorb", "&Black:"), darkChoice);
    form->addRow(QCoreApplication::translate("Quorb", "&White:"), lightChoice);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &box);
    connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);
    form->addRow(buttons);
    if (box.exec() != QDialog::Accepted) return false;
    dark = darkChoice->currentData().toInt();
    light = lightChoice->currentData().toInt();
    return true;
}

QKeySequence TForm1::passKey() const {
    for (const Command& c : commands()) {
        if (c.handler == &Quorb::passmove && *c.key)
            return QKeySequence(c.key, QKeySequence::PortableText);
    }
    return {};
}

QPushButton* TForm1::button(const Command& command) {
    const Look& look = command.look;
    QPushButton* b = nullptr;
    if (look.picture != Picture::none) {
        // The picture buttons keep the window font.
        b = new GlyphButton(look.picture == Picture::lightDisc  ? Disc::light
                            : look.picture == Picture::darkDisc ? Disc::dark
                                                                : Disc::none,
                            clientArea);
    } else {
        b = isStepButton(command.control)
                ? new StepButton(translated(command.caption), clientArea)
                : new QPushButton(translated(command.caption), clientArea);
        b->setFont(lookFont(look));
        // Enter presses the button that has the focus, as Space does.
        b->setAutoDefault(true);
    }
    b->setObjectName(controlName(command.control));
    b->setGeometry(geometryOf(command));
    // Their pictures are arrows, never mirrored.
    if (isStepButton(command.control)) b->setLayoutDirection(Qt::LeftToRight);
    // Tooltips are switched off for the whole window; the texts stay with
    // their buttons all the same.
    if (command.tip) b->setToolTip(translated(command.tip));
    if (!command.shown) b->hide();
    connect(b, &QPushButton::clicked, this, [this, h = command.handler] { run(h); });
    return b;
}

QProgressBar* TForm1::progressBar(const Command& command) {
    auto* bar = new QProgressBar(clientArea);
    bar->setObjectName(controlName(command.control));
    bar->setGeometry(geometryOf(command));
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(false);
    bar->setFocusPolicy(Qt::NoFocus);
    return bar;
}

void TForm1::buildControls() {
    // Made in the table's order, which for the buttons is the tab order.
    QWidget* previous = nullptr;
    for (const Command& c : commands()) {
        if (c.place == Place::label) label(c);
        if (c.place == Place::progressBar) progressBar(c);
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
    if (command.mark == Mark::toggle || command.mark == Mark::mode) {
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
        if (c.place == Place::label || c.place == Place::progressBar || c.place == Place::button)
            continue;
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
    Label2 = as<QLabel>(Control::Label2);
    lblhdisc = as<QLabel>(Control::lblhdisc);
    Label3 = as<QLabel>(Control::Label3);
    lblpdisc = as<QLabel>(Control::lblpdisc);
    lblover = as<QLabel>(Control::lblover);
    moveprogress = as<QProgressBar>(Control::moveprogress);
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
    Showmoves1 = as<QAction>(Control::Showmoves1);
    Invertdiscs1 = as<QAction>(Control::Invertdiscs1);
    N2 = as<QAction>(Control::N2);
    Setupboard = as<QAction>(Control::Setupboard);
    About1 = as<QAction>(Control::About1);
}

QObject* TForm1::control(Control c) const {
    const int i = static_cast<int>(c);
    return i >= 0 && i < static_cast<int>(Control::Count) ? controls[i] : nullptr;
}

void TForm1::useRatio(qreal deviceRatio) {
    screenRatio = deviceRatio;
    ratio = screenRatio * layout.scale();
    for (int i = 0; i < 5; ++i) {
        pieces[i] = cellPicture(i, ratio).convertToFormat(QImage::Format_RGB32);
    }
    // The whole client area; before it is laid out, the default size.
    const QSize area = clientArea->size().expandedTo(QSize(kClientWidth, kClientHeight));
    canvas = QImage(qCeil(area.width() * screenRatio), qCeil(area.height() * screenRatio),
                    QImage::Format_RGB32);
    canvas.fill(Qt::white);
    canvasOrigin = QPoint(qRound(layout.origin().x() * screenRatio),
                          qRound(layout.origin().y() * screenRatio));
}

void TForm1::fitPicture() {
    const QSize area = clientArea->size();
    const qreal scale = std::max(
        1.0, std::min(area.width() / qreal(kClientWidth), area.height() / qreal(kClientHeight)));
    // Centred; the space left over is the window's white.
    const QPoint origin(std::max(0, (area.width() - qRound(kClientWidth * scale)) / 2),
                        std::max(0, (area.height() - qRound(kClientHeight * scale)) / 2));
    const QSize covered(qCeil(area.width() * screenRatio), qCeil(area.height() * screenRatio));
    if (scale == layout.scale() && origin == layout.origin() && canvas.width() >= covered.width() &&
        canvas.height() >= covered.height())
        return;
    layout.apply(scale, origin);
    for (QLabel* l : clientArea->findChildren<QLabel*>()) fitWidth(l);
    useRatio(screenRatio);
    // The same picture, larger or smaller: every cell as it was, markers
    // included. Before the window is first shown there is nothing to keep.
    if (!clientArea->isVisible()) return;
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            const int shown = shownCells[8 * (x - 1) + (y - 1)];
            if (shown < 0) continue;
            QPainter p(&canvas);
            paintCell(p, shown, x, y);
        }
    }
    redrawn = true;
    clientArea->update();
}

WindowSize TForm1::currentSize() const {
    const QSize normal =
        isMaximized() && normalGeometry().isValid() ? normalGeometry().size() : size();
    return {normal.width(), normal.height(), isMaximized()};
}

void TForm1::restoreSize() {
    rememberedSize = currentSize();
    const std::optional<WindowSize> stored = store->readWindowSize();
    if (!stored) return;
    // Never smaller than the default; keepOnScreen bounds it by the screen.
    resize(QSize(stored->width, stored->height).expandedTo(minimumSizeHint()));
    if (stored->maximized) setWindowState(windowState() | Qt::WindowMaximized);
    // What the file holds, as far as this window can show it: closing
    // without a change of the user's then writes nothing.
    rememberedSize = {size().width(), size().height(), stored->maximized};
}

void TForm1::keepOnScreen() {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen || isMaximized() || isFullScreen()) return;
    const QRect area = screen->availableGeometry();
    // The window manager's frame, once it has put one round the window.
    // Qt's offscreen platform (the tests, the screenshot) has no window
    // manager; the two-pixel frame it tells of is shown nowhere.
    const bool framed = windowHandle() && QGuiApplication::platformName() != "offscreen";
    const QMargins frame = framed ? windowHandle()->frameMargins() : QMargins();
    const QSize border(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QSize fitted = size().boundedTo(area.size() - border).expandedTo(minimumSizeHint());
    if (fitted != size()) {
        const bool remembered =
            rememberedSize.width == width() && rememberedSize.height == height();
        resize(fitted);
        // Made smaller for this screen, not by the user.
        if (remembered)
            rememberedSize = {fitted.width(), fitted.height(), rememberedSize.maximized};
    }
    // The frame inside the area; where the window is larger than the area,
    // its top-left corner is, with the title bar and the menu bar.
    const QSize outer = fitted + border;
    const int x =
        std::max(area.left(), std::min(pos().x(), area.left() + area.width() - outer.width()));
    const int y =
        std::max(area.top(), std::min(pos().y(), area.top() + area.height() - outer.height()));
    if (QPoint(x, y) != pos()) move(x, y);
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The frame is known once the window is on the screen.
    if (!placedOnScreen && windowHandle()) windowHandle()->installEventFilter(this);
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Written only when it changed, so a game never resized leaves the file
    // as it was. A file that cannot be written keeps the old size: the
    // level's own write has already told the user about it.
    if (const WindowSize now = currentSize(); now != rememberedSize) {
        if (store->writeWindowSize(now)) rememberedSize = now;
    }
    QMainWindow::closeEvent(event);
}

QPoint TForm1::toCanvas(QPoint client) const {
    return canvasOrigin + QPoint(boardToDevice(client.x(), cellLeft(1), ratio),
                                 boardToDevice(client.y(), cellTop(1), ratio));
}

QPoint TForm1::toClient(QPointF at) const {
    return {deviceToBoard(at.x() * screenRatio - canvasOrigin.x(), cellLeft(1), ratio),
            deviceToBoard(at.y() * screenRatio - canvasOrigin.y(), cellTop(1), ratio)};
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
    flushArea(coverInClient(canvasRect, screenRatio));
}

void TForm1::flushArea(const QRect& area) {
    if (!clientArea->isVisible()) return;
    QRect rect = area;
    // Where a client pixel is not a whole number of device pixels the
    // window system may round the edge away; one pixel more is safe, since
    // the canvas holds what the screen shows.
    if (screenRatio != std::floor(screenRatio)) rect.adjust(-1, -1, 1, 1);
    ++flushing;
    clientArea->repaint(rect);
    --flushing;
}

void TForm1::paintClient(QPaintEvent* event) {
    QRegion region = event->region();
    const bool newRatio = clientArea->devicePixelRatioF() != screenRatio;
    if (newRatio) {
        // Another screen, another scale: new pictures, and the whole board
        // repainted on a canvas of the new size.
        useRatio(clientArea->devicePixelRatioF());
        region = clientArea->rect();
    }
    // The paint that shows a picture drawn again at a new scale keeps it.
    const bool keep = redrawn && !newRatio;
    redrawn = false;
    if ((flushing == 0 || newRatio) && !keep && quorb && constructed_) {
        QRegion device;
        for (const QRect& r : region) device += coverInDevice(r, screenRatio);
        paintRegion = &device;
        quorb->Bupdate();
        paintRegion = nullptr;
    }
    QPainter p(clientArea);
    for (const QRect& r : region) {
        // Device pixels copied one to one, never scaled.
        const QRect source = coverInDevice(r, screenRatio);
        p.drawImage(QRectF(source.x() / screenRatio, source.y() / screenRatio,
                           source.width() / screenRatio, source.height() / screenRatio),
                    canvas, source);
    }
}

void TForm1::drawImage(int index, int x, int y) {
    if (index < 0 || index >= static_cast<int>(pieces.size())) return;
    const QRect target(toCanvas(QPoint(x, y)), pieces[index].size());
    const int cx = cellColumn(x), cy = cellRow(y);
    {
        QPainter p(&canvas);
        if (paintRegion) p.setClipRegion(*paintRegion);
        p.drawImage(target, pieces[index], pieces[index].rect());
        if (glance_ && cellLeft(cx) == x && cellTop(cy) == y)
            glance_->decorate(p, cx, cy, index, target);
    }
    if (cellLeft(cx) == x && cellTop(cy) == y && isPlayingCell(cx, cy) &&
        (!paintRegion || paintRegion->intersects(target))) {
        shownCells[8 * (cx - 1) + (cy - 1)] = index;
    }
    if (!paintRegion && !(glance_ && glance_->holding())) flush(target);
}

void TForm1::paintCell(QPainter& p, int index, int x, int y) {
    if (index < 0 || index >= static_cast<int>(pieces.size())) return;
    const QRect target(toCanvas(QPoint(cellLeft(x), cellTop(y))), pieces[index].size());
    p.drawImage(target, pieces[index], pieces[index].rect());
    if (glance_) glance_->decorate(p, x, y, index, target);
}

void TForm1::showText(Control c, const QString& text) {
    auto* l = qobject_cast<QLabel*>(control(c));
    if (!l || l->text() == text) return;
    l->setText(text);
    fitWidth(l);
}

void TForm1::showCount(Control label, int discs) {
    const int i = static_cast<int>(label);
    if (i < 0 || i >= static_cast<int>(Control::Count)) return;
    counts[i] = discs;
    showText(label, QString::number(discs));
}

void TForm1::showResult(Result r) {
    result = r;
    resultMessage.reset();
    showText(Control::lblover, resultLine(r));
}

void TForm1::showResultText(const messages::Message& m) {
    resultMessage = m;
    showText(Control::lblover, formatted(m));
}

QString TForm1::countText(Control label) const {
    const int i = static_cast<int>(label);
    if (i < 0 || i >= static_cast<int>(Control::Count)) return {};
    return counts[i] ? QString::number(*counts[i]) : QString::fromUtf8(commandOf(label).caption);
}

QString TForm1::resultText() const {
    if (resultMessage) return formatted(*resultMessage);
    return result ? resultLine(*result).trimmed() : QString();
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
    // Who plays: one mark of the three, without the look of a radio group.
    if (checked && markOf(c) == Mark::mode) {
        for (const Command& row : commands()) {
            auto* a = qobject_cast<QAction*>(control(row.control));
            if (row.mark == Mark::mode && row.control != c && a) a->setChecked(false);
        }
    }
    if (glance_ && commandOf(c).option) glance_->apply();
}

bool TForm1::isChecked(Control c) const {
    auto* a = qobject_cast<QAction*>(control(c));
    return a && a->isChecked();
}

void TForm1::setProgress(int position) {
    if (glance_) glance_->searching();
    moveprogress->setValue(std::clamp(position, 0, 100));
    // Shown at once: the search does not return to the event loop.
    if (!moveprogress->isVisible()) return;
    ++flushing;
    moveprogress->repaint();
    --flushing;
}

void TForm1::showAbout() {
    if (!AboutBox) return;
    AboutBox->setPictureScale(pictureScale());
    AboutBox->exec();
}

namespace {

// `text` with a place to break the line after each '/', and inside any run
// of 30 characters without one, in every word wider than `room`: the
// message box breaks lines at blanks and slashes only, so a long name in a
// path ran off the box and the screen. Words that fit stay as they are.
QString breakable(const QString& text, const QFontMetrics& metrics, int room) {
    const QChar zeroWidthSpace(0x200B);
    QStringList words = text.split(' ');
    for (QString& word : words) {
        if (metrics.horizontalAdvance(word) <= room) continue;
        QString broken;
        int run = 0;
        for (const QChar c : word) {
            broken += c;
            if (c == '/' || ++run == 30) {
                broken += zeroWidthSpace;
                run = 0;
            }
        }
        word = broken;
    }
    return words.join(' ');
}

} // namespace

void TForm1::showError(const messages::Message& message) {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), {},
                    QMessageBox::Ok, isVisible() ? this : nullptr);
    // The box gives its text at most half the screen, and 500 pixels or less.
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    const int room = std::min(500, screen ? screen->availableGeometry().width() / 2 : 500);
    box.setText(breakable(formatted(message), box.fontMetrics(), room));
    box.exec();
}

std::string TForm1::clipboardText(std::size_t most) {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    // The size first: a clipboard far too big for a game (100 MB) is
    // refused without turning it into text, which took three times its size
    // and more. On X11 the owner is asked for the size alone; elsewhere the
    // bytes of the text formats tell it.
    if (const std::optional<std::size_t> size = clipboardTextSize(most); size && *size > most)
        return std::string(most + 1, ' ');
    if (const QMimeData* data = clipboard->mimeData()) {
        for (const QString format : {"text/plain;charset=utf-8", "text/plain"}) {
            if (!data->hasFormat(format)) continue;
            // One more than `most` tells a text too long for a game.
            if (static_cast<std::size_t>(data->data(format).size()) > most)
                return std::string(most + 1, ' ');
            break;
        }
    }
    const QString text = clipboard->text();
    // Every character is at least a byte: one more than `most` tells a text
    // too long for a game without converting the rest.
    return text.first(std::min(text.size(), static_cast<qsizetype>(most) + 1)).toStdString();
}

void TForm1::setClipboardText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void TForm1::closeWindow() {
    close();
}

void TForm1::openfile(const QString& path) {
    openfile(QFile::encodeName(path).toStdString());
}

void TForm1::openfile(const std::string& path) {
    // The start-up activation only ever shows the hint of the opening, which
    // has none; after a game from a file it must not show one either.
    activatedOnce = true;
    qApp->removeEventFilter(this);
    quorb->openfile(path);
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
    if (watched == windowHandle() && event->type() == QEvent::Expose && !placedOnScreen &&
        windowHandle()->isExposed()) {
        placedOnScreen = true;
        windowHandle()->removeEventFilter(this);
        keepOnScreen();
    }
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
