// The main window: the board's canvas, the controls and the menu, every event
// handed on to the window-free controller.
#pragma once

#include <QImage>
#include <QMainWindow>
#include <QPushButton>
#include <array>
#include <memory>
#include <optional>

#include "game/window.h"
#include "ui/commands.h"
#include "ui/qt/pictures.h"
#include "ui/qt/picturescale.h"
#include "ui/quorb.h"
#include "ui/settings.h"

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QMenuBar;
class QProgressBar;
class QKeySequence;

namespace quorb {

class TForm1;
class Narrator;
class Glance;
class DemoPlayer;

// The client area below the menu bar: the canvas the board is painted on and
// the parent of every control. The controller's pixels are those of the
// default size; a bigger window shows them larger (PictureScale).
class ClientArea : public QWidget {
    Q_OBJECT
  public:
    explicit ClientArea(TForm1& form);
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    TForm1& form;
};

// A push button that shows a 40 x 40 glyph centred and clipped, takes the
// focus from the keyboard only and does not stay down.
class GlyphButton : public QPushButton {
    Q_OBJECT
  public:
    GlyphButton(Disc disc, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Disc disc;
    // Drawn for the screen the button is on and the window's scale; redrawn
    // when either changes.
    QImage glyph;
    qreal glyphScale = 1;
};

class TForm1 : public QMainWindow, public Window {
    Q_OBJECT
  public:
    static constexpr int kClientWidth = 396;
    static constexpr int kClientHeight = 460;

    // Builds the window and runs the construction sequence; a null store
    // means the settings file of the user's configuration folder.
    explicit TForm1(std::unique_ptr<SettingsStore> store = nullptr);
    ~TForm1() override;

    // False when the settings file could not be written at start-up.
    bool constructed() const { return constructed_; }
    // Opens a transcript or a board text from a file, as a paste would;
    // the path as bytes, as open() takes it, or as text.
    void openfile(const std::string& path);
    void openfile(const QString& path);
    Quorb& controller() { return *quorb; }
    ClientArea* client() const { return clientArea; }
    QObject* control(Control c) const;
    // What the game says aloud, through a status line only screen readers see.
    Narrator* narrator() const { return narrator_; }
    // The options that follow the game at a glance.
    Glance* glance() const { return glance_; }
    // A press on the board's client pixel (x, y), by mouse, key or screen
    // reader, with what the options do around it.
    void press(int x, int y);
    // One turn of the demo, as a handler.
    void playdemo();
    // The key that plays PASS from anywhere in the window.
    QKeySequence passKey() const;
    // Device pixels per client pixel the board is drawn for: the screen's
    // ratio times pictureScale().
    qreal pictureRatio() const { return ratio; }
    // How many times its default size the window's picture is shown: the
    // most that fits the window, never less than 1.
    qreal pictureScale() const { return layout.scale(); }
    // Canvas (device) pixel of client pixel (x, y). The cells stay a whole
    // number of device pixels apart, so their shared frames stay even.
    QPoint toCanvas(QPoint client) const;
    // The client pixel a point of the client area lies on, as the board is
    // drawn: the inverse of toCanvas.
    QPoint toClient(QPointF at) const;
    // Where a rectangle of client pixels shows on the client area.
    QRect toWidget(const QRect& client) const { return layout.map(client); }
    QRectF toWidget(const QRectF& client) const { return layout.map(client); }

    // What the labels show, as the game handed it over: a count label's
    // number ("__" before the first) and the result line without its
    // padding, "" before the first result.
    QString countText(Control label) const;
    QString resultText() const;

    // What the game asks of its window.
    void drawImage(int index, int x, int y) override;
    void showCount(Control label, int discs) override;
    void showResult(Result result) override;
    void showResultText(const messages::Message& result) override;
    bool askDemoLevels(int& dark, int& light) override;
    void setVisible(Control c, bool visible) override;
    void setEnabled(Control c, bool enabled) override;
    void setChecked(Control c, bool checked) override;
    bool isChecked(Control c) const override;
    void setProgress(int position) override;
    void showAbout() override;
    void showError(const messages::Message& message) override;
    std::string clipboardText(std::size_t most) override;
    void setClipboardText(const std::string& text) override;
    void closeWindow() override;
    using QMainWindow::setEnabled;
    using QMainWindow::setVisible;

    // The controls by their form's names, for code and tests that reach one
    // control often; control(c) finds any of them, so a new command or level
    // needs none.
    QPushButton* btnpass = nullptr;
    QLabel* lblhdisc = nullptr;
    QLabel* lblpdisc = nullptr;
    QLabel* lblover = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    QMenu* Game = nullptr;
    QAction* New_game = nullptr;
    QAction* Change_side = nullptr;
    QAction* tback = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QMenu* Level1 = nullptr;
    QAction* About1 = nullptr;
    QAction* Showmoves1 = nullptr;
    QAction* Invertdiscs1 = nullptr;
    std::array<QImage, 5> pieces;
    QProgressBar* moveprogress = nullptr;
    QPushButton* Back = nullptr;
    QPushButton* mforw = nullptr;
    QPushButton* Hintb = nullptr;
    GlyphButton* putwhite = nullptr;
    GlyphButton* putblack = nullptr;
    GlyphButton* putnothing = nullptr;
    QPushButton* white = nullptr;
    QPushButton* black = nullptr;
    QAction* N1 = nullptr;
    QAction* Setupboard = nullptr;
    QAction* N2 = nullptr;
    QPushButton* startposition = nullptr;
    QPushButton* endposition = nullptr;

  protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Remembers the window's size in the settings file.
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    friend class ClientArea;
    // The keyboard cursor shows its frame through flush.
    friend class BoardCursor;
    // The options draw on the canvas beside the game's pictures.
    friend class Glance;
    // Picture `index` on cell (x, y) of the canvas, with what the options add.
    void paintCell(QPainter& p, int index, int x, int y);

    void buildControls();
    void buildMenu();
    // The controls of the client area, made from their rows; a button is
    // wired to its handler.
    QLabel* label(const Command& command);
    QProgressBar* progressBar(const Command& command);
    QPushButton* button(const Command& command);
    static QRect geometryOf(const Command& command);
    // The command's menu item or window-wide shortcut, wired to its handler.
    QAction* action(const Command& command);
    // Points the named members at the controls made from the tables.
    void bindMembers();
    // Runs a handler of the controller.
    void run(void (Quorb::*handler)());
    // A label's new text, fitted.
    void showText(Control c, const QString& text);
    // The control made for `c`, as the class it was made as.
    template <typename T> T* as(Control c) const { return qobject_cast<T*>(control(c)); }
    // Draws the pictures and sizes the canvas for a device pixel ratio.
    void useRatio(qreal deviceRatio);
    // Shows the picture as large as the client area allows, its cells as
    // they were.
    void fitPicture();
    // Opens at the size the settings file remembers.
    void restoreSize();
    // Puts the whole window, frame included, on the screen's available
    // area: smaller if need be (never below the default size), moved in
    // where it sticks out. On a screen smaller than the default window its
    // top-left corner is on the screen; the rest is reached by moving the
    // window, and every control by its key.
    void keepOnScreen();
    WindowSize currentSize() const;
    // Copies a rectangle of the canvas (device pixels) onto the screen
    // before returning.
    void flush(const QRect& canvasRect);
    // The same for a rectangle of the client area (logical pixels).
    void flushArea(const QRect& area);
    // A paint the window system asked for: plain cells under the region,
    // then the canvas.
    void paintClient(QPaintEvent* event);

    std::unique_ptr<SettingsStore> store;
    std::unique_ptr<Quorb> quorb;
    ClientArea* clientArea = nullptr;
    Narrator* narrator_ = nullptr;
    Glance* glance_ = nullptr;
    DemoPlayer* demo_ = nullptr;
    QActionGroup* levels = nullptr;
    std::array<QObject*, static_cast<int>(Control::Count)> controls{};
    std::array<std::optional<int>, static_cast<int>(Control::Count)> counts{};
    std::optional<Result> result;
    // The result line with the sides named by colour, when it shows one.
    std::optional<messages::Message> resultMessage;
    // What the window shows of the board, kept so a draw reaches the
    // screen at once and a repaint can copy it back; in device pixels, at
    // `ratio` device pixels per client pixel, as are the pieces.
    QImage canvas;
    qreal ratio = 0;
    // The screen's device pixels per logical pixel.
    qreal screenRatio = 0;
    // The controls and the board at the window's size.
    PictureScale layout;
    // Canvas pixel of client pixel (0, 0).
    QPoint canvasOrigin;
    // The picture each cell shows, -1 before its first; index
    // 8 * (x - 1) + (y - 1). A new scale draws them again.
    std::array<int, 64> shownCells;
    // Set when the picture was drawn again at a new scale: the paint that
    // follows shows it as it is.
    bool redrawn = false;
    // The size the settings file holds, or the default one.
    WindowSize rememberedSize;
    // Set while the window copies its own drawing to the screen; such a
    // paint must not repaint the cells.
    int flushing = 0;
    // Set while a paint of the window system repaints the cells; draws are
    // clipped to its region (in canvas pixels) and wait for the paint to
    // show them.
    const QRegion* paintRegion = nullptr;
    bool activatedOnce = false;
    // Set once the window, on the screen with its frame, was fitted to it.
    bool placedOnScreen = false;
    bool constructed_ = false;
};

} // namespace quorb
