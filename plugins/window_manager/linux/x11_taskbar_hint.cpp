/*
 * Sets or clears two atoms in a window's _NET_WM_STATE over Qt's own xcb connection. The atoms are
 * looked up by name first, and nothing is changed if a lookup fails. For a visible window a client
 * message then goes to the root window; for a hidden one the property is read, edited as a list
 * and written back whole.
 */
#include "window_manager/taskbar_hint.h"

#include <QGuiApplication>
#include <QList>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {
xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    // The 0 lets the server create a name it does not know, so XCB_ATOM_NONE means that the
    // request itself failed.
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

QList<xcb_atom_t> atoms(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property) {
    const xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, window, property, XCB_ATOM_ATOM, 0, 1024);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    QList<xcb_atom_t> result;
    // A window without the property answers with type None and format 0, which leaves the list
    // empty.
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto* data = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        // The length is in bytes: 12 bytes make 3 atoms.
        result = QList<xcb_atom_t>(data, data + xcb_get_property_value_length(reply) / int(sizeof(xcb_atom_t)));
    }
    std::free(reply);
    return result;
}

// The window manager's own way for a mapped window: a _NET_WM_STATE message to the root window.
void requestState(xcb_connection_t* connection, xcb_window_t id, xcb_atom_t state, const xcb_atom_t (&skip)[2],
                  bool on) {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = state;
    // Add or remove, the two states, from an ordinary application.
    message.data.data32[0] = on ? 1 : 0;
    message.data.data32[1] = skip[0];
    message.data.data32[2] = skip[1];
    message.data.data32[3] = 1;
    // The window manager listens on the root window under these masks, so the event goes there and
    // names its window inside the message.
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
}
} // namespace

void setTaskbarHint(QWindow& window, bool skipTaskbar) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return;
    xcb_connection_t* connection = x11->connection();
    // winId creates the native window if there is none yet, so the property can be written before
    // the first show.
    const auto id = xcb_window_t(window.winId());
    const xcb_atom_t state = atom(connection, "_NET_WM_STATE");
    const xcb_atom_t skip[] = {atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                               atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    if (state == XCB_ATOM_NONE || skip[0] == XCB_ATOM_NONE || skip[1] == XCB_ATOM_NONE)
        return;
    if (window.isVisible()) {
        requestState(connection, id, state, skip, skipTaskbar);
        xcb_flush(connection);
        return;
    }
    // The other states (above, sticky…) are Qt's and stay.
    QList<xcb_atom_t> states = atoms(connection, id, state);
    // Removing both first keeps a repeated call from adding duplicates, and is the whole edit when
    // the hint is cleared.
    states.removeAll(skip[0]);
    states.removeAll(skip[1]);
    if (skipTaskbar)
        states << skip[0] << skip[1];
    // With format 32 the size counts atoms, not bytes.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32, uint32_t(states.size()),
                        states.constData());
    xcb_flush(connection);
}
