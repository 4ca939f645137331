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
#include "ui/qt/demo.h"
#include "ui/qt/fonts.h"
#include "ui/qt/glance.h"
#include "ui/qt/look.h"
#include "ui/qt/menukeys.h"
#include "ui/qt/narrator.h"
#include "ui/qt/pictures.h"
#include "ui/qt/texts.h"
#include "ui/qt/unit1.h"

namespace quorb {

namespace {

// A label's width follows its text; its height stays.
void fitWidth(QLabel* l) {
    l->resize(l->fontMetrics().horizontalAdvance(l->text()), l->height());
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

TForm1::TForm1(std::unique_ptr<LevelStore> levelStore)
    : store(levelStore ? std::move(levelStore) : std::make_unique<IniLevelStore>()) {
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
    rememberedSize = currentSize();
    restoreSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = geometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }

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

QRect TForm1::geometryOf(const Look& look) {
    return {look.x, look.y, look.width, look.height};
}

QLabel* TForm1::label(const Command& command) {
    auto* l = new QLabel(translated(command.caption), clientArea);
    l->setObjectName(controlName(command.control));
    l->setFont(lookFont(command.look));
    l->setGeometry(geometryOf(command.look));
    l->setAutoFillBackground(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(pal);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    fitWidth(l);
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
        b = new QPushButton(translated(command.caption), clientArea);
        b->setFont(lookFont(look));
        // Enter presses the button that has the focus, as Space does.
        b->setAutoDefault(true);
    }
    b->setObjectName(controlName(command.control));
    b->setGeometry(geometryOf(look));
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
    bar->setGeometry(geometryOf(command.look));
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
    const std::optional<WindowSize> stored = store->readWindowSize();
    if (!stored) return;
    rememberedSize = *stored;
    // Never smaller than the default, never larger than the screen.
    QSize wanted(stored->width, stored->height);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        wanted = wanted.boundedTo(screen->availableGeometry().size());
    }
    resize(wanted.expandedTo(minimumSizeHint()));
    if (stored->maximized) setWindowState(windowState() | Qt::WindowMaximized);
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

void TForm1::showError(const messages::Message& message) {
    QMessageBox::critical(isVisible() ? this : nullptr, QApplication::applicationDisplayName(),
                          formatted(message));
}

std::string TForm1::clipboardText(std::size_t most) {
    const QString text = QGuiApplication::clipboard()->text();
    // Every character is at least a byte: one more than `most` tells a text
    // too long for a game without converting the rest.
    return text.first(std::min(text.size(), static_cast<qsizetype>(most) + 1)).toStdString();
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
