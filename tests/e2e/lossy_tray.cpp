// An XEmbed tray that loses the first request to dock, as polybar's tray does when a request comes
// while it settles after taking the tray: an icon that asks once is never shown. It owns the
// screen's tray selection with a 120 x 24 window named "Lossy tray" at the top right corner, says
// so to every client, and docks each later request by reparenting the icon window into its own,
// side by side. Prints "lost <window>" and "docked <window>" to standard output.

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

namespace {
constexpr uint16_t trayWidth = 120;
constexpr uint16_t trayHeight = 24;
constexpr uint32_t requestDock = 0;
constexpr uint32_t embeddedNotify = 0;

xcb_atom_t atom(xcb_connection_t* connection, const std::string& name) {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(name.size()), name.c_str()), nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

void sendMessage(xcb_connection_t* connection, xcb_window_t to, xcb_window_t about, xcb_atom_t type,
                 const uint32_t (&data)[5], uint32_t mask) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = about;
    message.type = type;
    std::memcpy(message.data.data32, data, sizeof data);
    xcb_send_event(connection, 0, to, mask, reinterpret_cast<const char*>(&message));
}
} // namespace

int main() {
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "lossy_tray: cannot open the display\n");
        return 1;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const xcb_screen_t* screen = screens.data;

    const xcb_window_t tray = xcb_generate_id(connection);
    const uint32_t values[] = {screen->white_pixel, 1, XCB_EVENT_MASK_STRUCTURE_NOTIFY};
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, tray, screen->root, int16_t(screen->width_in_pixels - trayWidth),
                      0, trayWidth, trayHeight, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
    const std::string name = "Lossy tray";
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, tray, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        uint32_t(name.size()), name.c_str());
    xcb_map_window(connection, tray);

    const xcb_atom_t selection = atom(connection, "_NET_SYSTEM_TRAY_S" + std::to_string(screenNumber));
    const xcb_atom_t opcode = atom(connection, "_NET_SYSTEM_TRAY_OPCODE");
    const xcb_atom_t xembed = atom(connection, "_XEMBED");
    xcb_set_selection_owner(connection, tray, selection, XCB_CURRENT_TIME);
    sendMessage(connection, screen->root, screen->root, atom(connection, "MANAGER"),
                {XCB_CURRENT_TIME, selection, tray, 0, 0}, XCB_EVENT_MASK_STRUCTURE_NOTIFY);
    xcb_flush(connection);

    bool lost = false;
    int16_t x = 0;
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
            const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
            if (message->type == opcode && message->data.data32[1] == requestDock) {
                const xcb_window_t icon = message->data.data32[2];
                if (!std::exchange(lost, true)) {
                    std::printf("lost 0x%x\n", icon);
                } else {
                    xcb_reparent_window(connection, icon, tray, x, 0);
                    xcb_map_window(connection, icon);
                    sendMessage(connection, icon, icon, xembed, {XCB_CURRENT_TIME, embeddedNotify, 0, tray, 0},
                                XCB_EVENT_MASK_NO_EVENT);
                    xcb_flush(connection);
                    x = int16_t(x + trayHeight);
                    std::printf("docked 0x%x\n", icon);
                }
                std::fflush(stdout);
            }
        }
        std::free(event);
    }
    xcb_disconnect(connection);
    return 0;
}
