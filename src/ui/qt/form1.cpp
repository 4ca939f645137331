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

#include "ui/qt/fonts.h"
#include "ui/qt/pictures.h"
#include "ui/qt/unit1.h"

namespace quorb {

TForm1* Form1 = nullptr;

namespace {

// A label's width follows its text; its height stays.
void fitWidth(QLabel* l) {
    l->resize(l->fontMetrics().horizontalAdvance(l->text()), l->height());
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
    const QPoint at = event->position().toPoint();
    form.mouseclick(at.x(), at.y());
}

GlyphButton::GlyphButton(const QImage& picture, QWidget* parent)
    : QPushButton(parent), glyph(picture) {
    setFocusPolicy(Qt::NoFocus);
}

void GlyphButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    QPainter p(this);
    p.setClipRect(rect());
    p.drawImage((width() - glyph.width()) / 2, (height() - glyph.height()) / 2, glyph);
}

TForm1::TForm1(std::unique_ptr<LevelStore> levelStore)
    : store(levelStore ? std::move(levelStore) : std::make_unique<IniLevelStore>()) {
    setWindowTitle("Quorb 5.3");
    // A fixed frame with a close box only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(QPixmap::fromImage(programIcon())));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    for (int i = 0; i < 5; ++i) pieces[i] = cellPicture(i).convertToFormat(QImage::Format_RGB32);
    canvas = QImage(kClientWidth, kClientHeight, QImage::Format_RGB32);
    canvas.fill(Qt::white);

    clientArea = new ClientArea(*this);
    setCentralWidget(clientArea);
    // The window font, for controls without one of their own; the menu bar
    // keeps the desktop's menu font.
    clientArea->setFont(uiFont(Face::msSansSerif, 13, true));
    buildControls();
    buildMenu();
    buildTextShortcuts();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    for (int i = 0; i < static_cast<int>(Control::Count); ++i) {
        controls[i] = findChild<QObject*>(controlName(static_cast<Control>(i)));
    }

    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = geometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }

    quorb = std::make_unique<Quorb>(*this, *store);
    constructed_ = quorb->construct();
    // Until the first activation, watch for the first input: if that comes
    // first (no window manager gave the focus at start-up), the activation
    // it brings is no longer the start-up one.
    qApp->installEventFilter(this);
}

TForm1::~TForm1() {
    qApp->removeEventFilter(this);
    if (Form1 == this) Form1 = nullptr;
}

QLabel* TForm1::label(const char* name, QRect geometry, const char* text, const QFont& font) {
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

QPushButton* TForm1::button(const char* name, QRect geometry, const char* caption,
                            const QFont& font, void (TForm1::*handler)()) {
    auto* b = new QPushButton(caption, clientArea);
    b->setObjectName(name);
    b->setFont(font);
    b->setGeometry(geometry);
    // Enter presses the button that has the focus, as Space does.
    b->setAutoDefault(true);
    connect(b, &QPushButton::clicked, this, handler);
    return b;
}

void TForm1::buildControls() {
    Label2 = label("Label2", {16, 0, 33, 13}, "quorb:", uiFont(Face::msSansSerif, 11, false, true));
    lblhdisc = label("lblhdisc", {56, 0, 12, 14}, "__", uiFont(Face::arial, 11, false, true));
    Label3 = label("Label3", {96, 0, 26, 13}, "you:", uiFont(Face::msSansSerif, 11, false, true));
    lblpdisc = label("lblpdisc", {128, 0, 12, 14}, "__", uiFont(Face::arial, 11, false, true));
    lblover = label("lblover", {200, 0, 5, 13}, "", uiFont(Face::msSansSerif, 11, true));

    // Created in tab order, so the focus chain follows it.
    const QFont sans13 = uiFont(Face::msSansSerif, 13);
    btnpass =
        button("btnpass", {184, 408, 57, 41}, "PASS", uiFont(Face::tahoma, 13), &TForm1::passmove);
    moveprogress = new QProgressBar(clientArea);
    moveprogress->setObjectName("moveprogress");
    moveprogress->setGeometry(8, 448, 57, 9);
    moveprogress->setRange(0, 100);
    moveprogress->setValue(0);
    moveprogress->setTextVisible(false);
    moveprogress->setFocusPolicy(Qt::NoFocus);
    Back = button("Back", {40, 416, 33, 25}, "<", sans13, &TForm1::takeback);
    mforw = button("mforw", {72, 416, 33, 25}, ">", sans13, &TForm1::forward);
    Hintb = button("Hintb", {136, 416, 33, 25}, "?", sans13, &TForm1::hinton);
    white = button("white", {240, 408, 49, 25}, "White m", uiFont(Face::smallFonts, 9),
                   &TForm1::whiteClick);
    black = button("black", {240, 432, 49, 25}, "Black m", uiFont(Face::smallFonts, 9),
                   &TForm1::blackClick);
    startposition = button("startposition", {8, 416, 33, 25}, "|<", uiFont(Face::arial, 13),
                           &TForm1::startpositionClick);
    endposition = button("endposition", {104, 416, 33, 25}, ">|", uiFont(Face::arial, 13),
                         &TForm1::endpositionClick);
    QWidget* order[] = {btnpass, Back, mforw, Hintb, white, black, startposition, endposition};
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    const struct {
        GlyphButton*& member;
        const char* name;
        QRect geometry;
        Disc disc;
        void (TForm1::*handler)();
    } glyphs[] = {
        {putwhite, "putwhite", {288, 408, 49, 25}, Disc::light, &TForm1::putwhiteClick},
        {putblack, "putblack", {288, 432, 49, 25}, Disc::dark, &TForm1::putblackClick},
        {putnothing, "putnothing", {336, 432, 49, 25}, Disc::none, &TForm1::putnothingClick},
    };
    for (const auto& g : glyphs) {
        g.member = new GlyphButton(buttonGlyph(g.disc), clientArea);
        g.member->setObjectName(g.name);
        g.member->setGeometry(g.geometry);
        connect(g.member, &QPushButton::clicked, this, g.handler);
    }

    // Tooltips are switched off for the whole window; the texts stay with
    // their buttons all the same.
    Back->setToolTip("TakeBack");
    mforw->setToolTip("Forward");
    Hintb->setToolTip("Hint");
    for (QWidget* w : clientArea->findChildren<QWidget*>()) {
        // A press on a control is the control's, never the board's.
        w->setAttribute(Qt::WA_NoMousePropagation);
        w->installEventFilter(this);
    }
    // The design state: no PASS, no setup controls.
    for (QWidget* w :
         std::initializer_list<QWidget*>{btnpass, putwhite, putblack, putnothing, white, black}) {
        w->hide();
    }
}

QAction* TForm1::menuItem(QMenu* menu, const char* name, const char* caption,
                          const QKeySequence& key, void (TForm1::*handler)()) {
    auto* a = new QAction(caption, this);
    a->setObjectName(name);
    a->setShortcut(key);
    menu->addAction(a);
    if (handler) connect(a, &QAction::triggered, this, handler);
    return a;
}

void TForm1::buildMenu() {
    MainMenu1 = menuBar();
    MainMenu1->setObjectName("MainMenu1");

    Game = MainMenu1->addMenu("Game");
    Game->setObjectName("Game");
    New_game = menuItem(Game, "New_game", "New game", QKeySequence(Qt::CTRL | Qt::Key_N),
                        &TForm1::newgame);
    Change_side = menuItem(Game, "Change_side", "Switch colors", QKeySequence(Qt::CTRL | Qt::Key_S),
                           &TForm1::chmove);
    N1 = menuItem(Game, "N1", "______________", {}, nullptr);
    tback = menuItem(Game, "tback", "Take back", QKeySequence(Qt::Key_Delete), &TForm1::takeback);
    forw = menuItem(Game, "forw", "Forward", QKeySequence(Qt::Key_Insert), &TForm1::forward);
    Showmoves1 =
        menuItem(Game, "Showmoves1", "Show moves", QKeySequence(Qt::CTRL | Qt::Key_M), nullptr);
    Invertdiscs1 =
        menuItem(Game, "Invertdiscs1", "Invert discs", QKeySequence(Qt::CTRL | Qt::Key_D), nullptr);
    Hint1 = menuItem(Game, "Hint1", "Hint", QKeySequence(Qt::CTRL | Qt::Key_H), &TForm1::hinton);
    N2 = menuItem(Game, "N2", "______________", {}, nullptr);
    Setupboard = menuItem(Game, "Setupboard", "Setup Board", {}, nullptr);
    const std::pair<QAction*, void (TForm1::*)()> marks[] = {
        {Showmoves1, &TForm1::showmoves},
        {Invertdiscs1, &TForm1::invert},
        {Setupboard, &TForm1::SetupboardClick},
    };
    for (const auto& [a, handler] : marks) {
        a->setCheckable(true);
        // The handler alone decides the check mark: undo Qt's own toggle
        // first, so the handler sees the mark as it was.
        connect(a, &QAction::triggered, this, [a](bool checked) {
            const QSignalBlocker block(a);
            a->setChecked(!checked);
        });
        connect(a, &QAction::triggered, this, handler);
    }

    Level1 = MainMenu1->addMenu("Level");
    Level1->setObjectName("Level1");
    levels = new QActionGroup(this);
    levels->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    Fun11 = menuItem(Level1, "Fun11", "Fun1 ", {}, &TForm1::Fun11Click);
    Fun21 = menuItem(Level1, "Fun21", "Fun2", {}, &TForm1::Fun21Click);
    Candidatemaster1 =
        menuItem(Level1, "Candidatemaster1", "Amateur", QKeySequence(Qt::Key_F1), &TForm1::candid);
    Master1 = menuItem(Level1, "Master1", "Expert", QKeySequence(Qt::Key_F2), &TForm1::master);
    Gmaster1 = menuItem(Level1, "Gmaster1", "Master", QKeySequence(Qt::Key_F3), &TForm1::Gmaster);
    Quorb1 = menuItem(Level1, "Quorb1", "Grand Master   ", QKeySequence(Qt::Key_F4),
                      &TForm1::Quorb1Click);
    for (QAction* a : {Fun11, Fun21, Candidatemaster1, Master1, Gmaster1, Quorb1}) {
        a->setCheckable(true);
        levels->addAction(a);
    }

    // A top-level entry without a drop-down.
    About1 = new QAction("About", this);
    About1->setObjectName("About1");
    MainMenu1->addAction(About1);
    connect(About1, &QAction::triggered, this, &TForm1::about);
}

void TForm1::buildTextShortcuts() {
    const struct {
        QAction*& member;
        const char* name;
        QKeySequence key;
        void (TForm1::*handler)();
    } items[] = {
        {copyGame, "copyGame", QKeySequence(Qt::CTRL | Qt::Key_C), &TForm1::copygame},
        {pasteGame, "pasteGame", QKeySequence(Qt::CTRL | Qt::Key_V), &TForm1::pastegame},
    };
    for (const auto& i : items) {
        // On the window itself: the keys work wherever the focus is, and no
        // menu shows them.
        i.member = new QAction(this);
        i.member->setObjectName(i.name);
        i.member->setShortcut(i.key);
        addAction(i.member);
        connect(i.member, &QAction::triggered, this, i.handler);
    }
}

QObject* TForm1::control(Control c) const {
    const int i = static_cast<int>(c);
    return i >= 0 && i < static_cast<int>(Control::Count) ? controls[i] : nullptr;
}

void TForm1::flush(const QRect& rect) {
    if (!clientArea->isVisible()) return;
    ++flushing;
    clientArea->repaint(rect);
    --flushing;
}

void TForm1::paintClient(QPaintEvent* event) {
    if (flushing == 0 && quorb && constructed_) {
        paintRegion = &event->region();
        quorb->Bupdate();
        paintRegion = nullptr;
    }
    QPainter p(clientArea);
    for (const QRect& r : event->region()) p.drawImage(r.topLeft(), canvas, r);
}

void TForm1::drawImage(int index, int x, int y) {
    if (index < 0 || index >= static_cast<int>(pieces.size())) return;
    {
        QPainter p(&canvas);
        if (paintRegion) p.setClipRegion(*paintRegion);
        p.drawImage(x, y, pieces[index]);
    }
    if (!paintRegion) flush(QRect(x, y, kCellSize, kCellSize));
}

void TForm1::setText(Control c, const std::string& text) {
    auto* l = qobject_cast<QLabel*>(control(c));
    if (!l) return;
    const QString s = QString::fromStdString(text);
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
                          QString::fromStdString(message));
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
        hinton();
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

void TForm1::passmove() {
    quorb->passmove();
}
void TForm1::chmove() {
    quorb->chmove();
}
void TForm1::newgame() {
    quorb->newgame();
}
void TForm1::forward() {
    quorb->forward();
}
void TForm1::takeback() {
    quorb->takeback();
}
void TForm1::about() {
    quorb->about();
}
void TForm1::master() {
    quorb->master();
}
void TForm1::Gmaster() {
    quorb->Gmaster();
}
void TForm1::showmoves() {
    quorb->showmoves();
}
void TForm1::invert() {
    quorb->invert();
}
void TForm1::candid() {
    quorb->candid();
}
void TForm1::Bupdate() {
    quorb->Bupdate();
}
void TForm1::hinton() {
    quorb->hinton();
}
void TForm1::mouseclick(int X, int Y) {
    quorb->mouseclick(X, Y);
}
void TForm1::putwhiteClick() {
    quorb->putwhiteClick();
}
void TForm1::putblackClick() {
    quorb->putblackClick();
}
void TForm1::putnothingClick() {
    quorb->putnothingClick();
}
void TForm1::whiteClick() {
    quorb->whiteClick();
}
void TForm1::blackClick() {
    quorb->blackClick();
}
void TForm1::SetupboardClick() {
    quorb->SetupboardClick();
}
void TForm1::Quorb1Click() {
    quorb->Quorb1Click();
}
void TForm1::startpositionClick() {
    quorb->startpositionClick();
}
void TForm1::endpositionClick() {
    quorb->endpositionClick();
}
void TForm1::Fun11Click() {
    quorb->Fun11Click();
}
void TForm1::Fun21Click() {
    quorb->Fun21Click();
}

void TForm1::copygame() {
    QGuiApplication::clipboard()->setText(QString::fromStdString(quorb->copygame()));
}
void TForm1::pastegame() {
    quorb->pastegame(QGuiApplication::clipboard()->text().toStdString());
}

} // namespace quorb
