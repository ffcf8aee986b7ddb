#include "toolkit/box_window.h"

#include "toolkit/box_layout.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>

namespace tavro::tk {
namespace {

template <typename Reply> using ReplyOf = std::unique_ptr<Reply, void (*)(void*)>;

xcb_connection_t* X11Connection() {
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                                   : nullptr;
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t AtomOf(xcb_connection_t* connection, std::string_view name) {
    const ReplyOf<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.data()),
            nullptr),
        &std::free);
    return reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The bytes of a window's property of the given type; empty where it has
// none. A window manager's name is short: 256 bytes are read at most.
QByteArray PropertyOf(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                      xcb_atom_t type) {
    constexpr uint32_t kLongs = 64;
    const ReplyOf<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, window, property, type, 0, kLongs),
                               nullptr),
        &std::free);
    if (reply == nullptr || reply->type != type) {
        return {};
    }
    return {static_cast<const char*>(xcb_get_property_value(reply.get())),
            xcb_get_property_value_length(reply.get())};
}

std::optional<xcb_window_t> RootOf(xcb_connection_t* connection, xcb_window_t window) {
    const ReplyOf<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr), &std::free);
    return tree != nullptr ? std::optional<xcb_window_t>(tree->root) : std::nullopt;
}

// The window manager's check window, as the root names it and the check
// window names itself (EWMH: a stale root property names a window that
// does not name itself).
std::optional<xcb_window_t> CheckWindowOf(xcb_connection_t* connection, xcb_window_t root) {
    const xcb_atom_t check = AtomOf(connection, "_NET_SUPPORTING_WM_CHECK");
    const QByteArray named = PropertyOf(connection, root, check, XCB_ATOM_WINDOW);
    if (named.size() != static_cast<int>(sizeof(xcb_window_t))) {
        return std::nullopt;
    }
    xcb_window_t window{XCB_WINDOW_NONE};
    std::memcpy(&window, named.constData(), sizeof window);
    const QByteArray itself = PropertyOf(connection, window, check, XCB_ATOM_WINDOW);
    return itself == named ? std::optional<xcb_window_t>(window) : std::nullopt;
}

bool NamedKWin(xcb_connection_t* connection, xcb_window_t window) {
    const std::optional<xcb_window_t> root = RootOf(connection, window);
    if (!root) {
        return false;
    }
    const std::optional<xcb_window_t> check = CheckWindowOf(connection, *root);
    return check && PropertyOf(connection, *check, AtomOf(connection, "_NET_WM_NAME"),
                               AtomOf(connection, "UTF8_STRING")) == "KWin";
}

// Utility first, which KWin takes; dialog after it for window managers that
// take only the types they know, from the first.
void MarkAsUtility(xcb_connection_t* connection, xcb_window_t window) {
    const std::array<xcb_atom_t, 2> types{AtomOf(connection, "_NET_WM_WINDOW_TYPE_UTILITY"),
                                          AtomOf(connection, "_NET_WM_WINDOW_TYPE_DIALOG")};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window,
                        AtomOf(connection, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(types.size()), types.data());
    xcb_flush(connection);
}

} // namespace

void OfferNoMinimize(QWidget& box) {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr || box.parentWidget() == nullptr) {
        return;
    }
    // The window manager reads the type when the window is mapped: the
    // native window is made here if it is not there yet.
    const auto window = static_cast<xcb_window_t>(box.winId());
    if (NamedKWin(connection, window)) {
        MarkAsUtility(connection, window);
    }
}

void FollowDesktopAsBox(QWidget& box) {
    FollowPlatformButtonIcons(box);
    OfferNoMinimize(box);
}

} // namespace tavro::tk
