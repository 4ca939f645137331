#include "ui/qt/menukeys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <QTimer>

#include "ui/qt/form1.h"

namespace quorb {

namespace {

// The menu bar by keys, the same with a screen reader as without. Qt opens
// an entry's drop-down on Return but does nothing for an entry without one,
// and while a screen reader listens to the keys, Left and Right in a
// drop-down close it instead of moving to the next entry. So this moves
// between the entries itself and triggers a bare entry, as a click does. A
// bare entry reached from a drop-down leaves the focus in the window, so its
// keys count only while the keys made it active, never when the pointer
// rests on it.
class MenuBarKeys : public QObject {
  public:
    explicit MenuBarKeys(QMenuBar* bar) : QObject(bar), bar(bar) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        // The pointer on the bar takes over from the keys.
        if (watched == bar && (type == QEvent::MouseMove || type == QEvent::MouseButtonPress))
            keyed = nullptr;
        if (type != QEvent::KeyPress) return false;
        const auto* press = static_cast<QKeyEvent*>(event);
        auto* target = qobject_cast<QWidget*>(watched);
        if (!target || (press->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        const int key = press->key();
        const int step = key == Qt::Key_Right ? 1 : key == Qt::Key_Left ? -1 : 0;
        // A drop-down is a window of its own.
        auto* menu = qobject_cast<QMenu*>(target);
        if (menu && menu == QApplication::activePopupWidget()) {
            const bool opensSubmenu =
                step == 1 && menu->activeAction() && menu->activeAction()->menu();
            if (step == 0 || opensSubmenu || !bar->actions().contains(menu->menuAction()))
                return false;
            menu->hide();
            moveBy(menu->menuAction(), step);
            return true;
        }
        QAction* entry = keyed;
        if (!entry || bar->activeAction() != entry || target->window() != bar->window() ||
            QApplication::activePopupWidget())
            return false;
        if (step != 0) {
            moveBy(entry, step);
        } else if (key == Qt::Key_Escape) {
            leave();
        } else if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            // Leave the bar first, as a click does; the entry runs once the
            // key is done with (the About box runs its own loop).
            leave();
            if (entry->isEnabled()) QTimer::singleShot(0, entry, &QAction::trigger);
        } else {
            // Any other key leaves the bar and does what it does.
            leave();
            return false;
        }
        return true;
    }

  private:
    // Makes the entry `step` places from `from` the bar's active one, with
    // its drop-down open and no item chosen yet, so that a screen reader
    // names the menu before Down reads its first item; the ends wrap around.
    void moveBy(QAction* from, int step) {
        const QList<QAction*> entries = bar->actions();
        const int n = static_cast<int>(entries.size());
        const int at = static_cast<int>(entries.indexOf(from));
        if (n == 0 || at < 0) return;
        QAction* to = entries[((at + step) % n + n) % n];
        bar->setActiveAction(to);
        keyed = to->menu() ? nullptr : to;
    }

    void leave() {
        keyed = nullptr;
        bar->setActiveAction(nullptr);
    }

    QMenuBar* bar;
    // The bare entry the keys made active, until the pointer comes.
    QAction* keyed = nullptr;
};

// A divider carries its caption: it is drawn and sized as the plain item it
// looks like, so the menu looks as it always did.
class DividerStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_MenuItem && isDivider(option)) {
            const QStyleOptionMenuItem item = asItem(option);
            QProxyStyle::drawControl(element, &item, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        if (type == CT_MenuItem && isDivider(option)) {
            const QStyleOptionMenuItem item = asItem(option);
            // What the menu measures for an item of this caption.
            const QFontMetrics fm = widget ? widget->fontMetrics() : option->fontMetrics;
            const QSize text(fm.horizontalAdvance(item.text), fm.height());
            return QProxyStyle::sizeFromContents(type, &item, text, widget);
        }
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }

  private:
    static bool isDivider(const QStyleOption* option) {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        return item && item->menuItemType == QStyleOptionMenuItem::Separator &&
               !item->text.isEmpty();
    }
    static QStyleOptionMenuItem asItem(const QStyleOption* option) {
        QStyleOptionMenuItem item = *qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        item.menuItemType = QStyleOptionMenuItem::Normal;
        item.state |= QStyle::State_Enabled;
        return item;
    }
};

} // namespace

void completeMenuKeys(TForm1& form) {
    qApp->installEventFilter(new MenuBarKeys(form.MainMenu1));
    bool dividers = false;
    for (QAction* divider : {form.N1, form.N2, qobject_cast<QAction*>(form.control(Control::N3)),
                             qobject_cast<QAction*>(form.control(Control::N4))}) {
        if (!divider) continue;
        divider->setSeparator(true);
        dividers = true;
    }
    if (dividers) {
        auto* style = new DividerStyle(form.Game->style()->name());
        style->setParent(form.Game);
        form.Game->setStyle(style);
    }
}

} // namespace quorb
