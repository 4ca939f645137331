#include "ui/qt/clipboardsize.h"

#include <QGuiApplication>
#include <X11/Xlib.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

namespace quorb {
namespace {

constexpr auto kOwnerWait = std::chrono::milliseconds(500);

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    const auto cookie = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(c, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

using Reply = std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)>;
using Event = std::unique_ptr<xcb_generic_event_t, decltype(&std::free)>;

// The next event of `type` for our window, or nothing when the owner says
// nothing for kOwnerWait.
Event nextEvent(xcb_connection_t* c, uint8_t type) {
    const auto deadline = std::chrono::steady_clock::now() + kOwnerWait;
    while (std::chrono::steady_clock::now() < deadline && !xcb_connection_has_error(c)) {
        Event event(xcb_poll_for_event(c), &std::free);
        if (!event) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        if ((event->response_type & 0x7f) == type) return event;
    }
    return {nullptr, &std::free};
}

// The owner's answer on a connection of our own: Qt's reads its events on
// another thread and would drop those of a window it does not know.
std::optional<std::size_t> askOwner(xcb_connection_t* c, std::size_t most) {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen) return std::nullopt;
    const xcb_atom_t clipboard = atom(c, "CLIPBOARD");
    const xcb_atom_t utf8 = atom(c, "UTF8_STRING");
    const xcb_atom_t incr = atom(c, "INCR");
    const xcb_atom_t property = atom(c, "QUORB_CLIPBOARD_SIZE");
    const xcb_window_t window = xcb_generate_id(c);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);
    xcb_convert_selection(c, window, clipboard, utf8, property, XCB_CURRENT_TIME);
    xcb_flush(c);
    std::optional<std::size_t> size;
    const auto read = [&](bool remove, uint32_t units) {
        return Reply(xcb_get_property_reply(c,
                                            xcb_get_property(c, remove, window, property,
                                                             XCB_GET_PROPERTY_TYPE_ANY, 0, units),
                                            nullptr),
                     &std::free);
    };
    const Event notify = nextEvent(c, XCB_SELECTION_NOTIFY);
    const Reply first =
        notify && reinterpret_cast<xcb_selection_notify_event_t*>(notify.get())->property != 0
            ? read(false, 1)
            : Reply(nullptr, &std::free);
    if (first && first->type != incr) {
        // All in one property: its length alone, none of the text read.
        size = static_cast<std::size_t>(xcb_get_property_value_length(first.get())) +
               first->bytes_after;
    } else if (first && first->format == 32 && xcb_get_property_value_length(first.get()) >= 4 &&
               *static_cast<const uint32_t*>(xcb_get_property_value(first.get())) > most) {
        // In parts, with the owner's lower bound of the whole.
        size = *static_cast<const uint32_t*>(xcb_get_property_value(first.get()));
    } else if (first) {
        // In parts without a bound that settles it (xclip tells none): the
        // parts are counted and dropped, to the end, so the owner finishes
        // its transfer and answers the next request.
        xcb_delete_property(c, window, property);
        xcb_flush(c);
        std::size_t total = 0;
        for (;;) {
            const Event changed = nextEvent(c, XCB_PROPERTY_NOTIFY);
            if (!changed) break;
            const auto* p = reinterpret_cast<xcb_property_notify_event_t*>(changed.get());
            if (p->atom != property || p->state != XCB_PROPERTY_NEW_VALUE) continue;
            const Reply part = read(true, 1 << 20);
            if (!part) break;
            const auto bytes = static_cast<std::size_t>(xcb_get_property_value_length(part.get()));
            xcb_flush(c);
            if (bytes == 0) {
                size = total;
                break;
            }
            total += bytes;
        }
    }
    xcb_destroy_window(c, window);
    xcb_flush(c);
    return size;
}

} // namespace

std::optional<std::size_t> clipboardTextSize(std::size_t most) {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->display()) return std::nullopt;
    xcb_connection_t* c = xcb_connect(DisplayString(x11->display()), nullptr);
    std::optional<std::size_t> size;
    if (c && !xcb_connection_has_error(c)) size = askOwner(c, most);
    if (c) xcb_disconnect(c);
    return size;
}

} // namespace quorb
