// Bringing a window forward with the launch's token. Qt's Wayland plugin
// reads XDG_ACTIVATION_TOKEN from the environment when a window is
// activated, so the token is put there first. Qt's X11 plugin has no call
// for a startup id once a window is shown: the request and the startup
// notification's end go to the window manager over Qt's own connection.

#include "app/WindowActivation.h"

#include "util/Platform.h"

#include <QGuiApplication>
#include <QWidget>

#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace brixolan::WindowActivation {

namespace {

xcb_connection_t* x11Connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, false, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return a;
}

// The time of the user's action that launched, which a startup id carries
// as "_TIME" and its decimal; none (the current time) otherwise.
xcb_timestamp_t timeOf(const QByteArray& startupId) {
    const qsizetype at = startupId.lastIndexOf("_TIME");
    if (at < 0) return XCB_CURRENT_TIME;
    bool ok = false;
    const uint time = startupId.mid(at + 5).toUInt(&ok);
    return ok ? xcb_timestamp_t(time) : XCB_CURRENT_TIME;
}

// The window manager's activation request, as a pager's would be refused:
// from an application, at the launch's time.
void requestActiveWindow(xcb_connection_t* c, xcb_window_t root, xcb_window_t window, xcb_timestamp_t time) {
    xcb_client_message_event_t event = {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom(c, "_NET_ACTIVE_WINDOW");
    event.data.data32[0] = 1; // from an application
    event.data.data32[1] = time;
    event.data.data32[2] = XCB_WINDOW_NONE;
    xcb_send_event(c, false, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
}

// The launch is over: the desktop stops its busy cursor or its "starting"
// entry. The message goes in pieces of 20 bytes, its NUL included.
void endStartupNotification(xcb_connection_t* c, xcb_window_t root, const QByteArray& startupId) {
    QByteArray id = startupId;
    id.replace('\\', "\\\\").replace('"', "\\\"");
    const QByteArray message = "remove: ID=\"" + id + "\"";
    const xcb_atom_t begin = atom(c, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = atom(c, "_NET_STARTUP_INFO");
    const qsizetype length = message.size() + 1;
    for (qsizetype sent = 0; sent < length; sent += 20) {
        xcb_client_message_event_t event = {};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = root;
        event.type = sent == 0 ? begin : more;
        std::memcpy(event.data.data8, message.constData() + sent, size_t(qMin<qsizetype>(length - sent, 20)));
        xcb_send_event(c, false, root, XCB_EVENT_MASK_PROPERTY_CHANGE, reinterpret_cast<const char*>(&event));
    }
}

bool activateOnX11(QWidget* window, const QByteArray& startupId) {
    xcb_connection_t* c = x11Connection();
    if (!c || startupId.isEmpty()) return false;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen) return false;
    requestActiveWindow(c, screen->root, xcb_window_t(window->window()->winId()), timeOf(startupId));
    endStartupNotification(c, screen->root, startupId);
    xcb_flush(c);
    return true;
}

} // namespace

void activate(QWidget* window, const LaunchToken& token) {
    if (!window) return;
    if (Platform::onWayland()) {
        // Taken (and cleared) by Qt as it activates the window.
        if (!token.activation.isEmpty()) qputenv("XDG_ACTIVATION_TOKEN", token.activation);
    } else if (activateOnX11(window, token.startupId)) {
        return;
    }
    window->activateWindow();
}

} // namespace brixolan::WindowActivation
