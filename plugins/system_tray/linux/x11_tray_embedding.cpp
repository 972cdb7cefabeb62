#include "tray_embedding.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>

bool embeddedInTray(const QWindow& iconWindow) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return true;
    xcb_connection_t* connection = x11->connection();
    xcb_query_tree_reply_t* tree =
        xcb_query_tree_reply(connection, xcb_query_tree(connection, xcb_window_t(iconWindow.winId())), nullptr);
    if (!tree)
        return true;
    // Until a tray takes it in, the window stays where Qt made it: at the root.
    const bool embedded = tree->parent != tree->root;
    std::free(tree);
    return embedded;
}
