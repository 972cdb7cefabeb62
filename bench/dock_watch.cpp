// Waits until a window of the given WM_CLASS is viewable inside the tray host's window and
// prints the CLOCK_MONOTONIC second it saw that, so a script can time a program from its spawn
// to its docked tray item without polling through xwininfo (tens of milliseconds per look).
//
// usage: dock_watch <tray window id> <WM_CLASS instance or class> [timeout s] [titled]
// prints "ready" once it listens, then "docked <seconds>" (status 0) or "timeout" (status 1).
// With "titled" it goes on to print "titled <seconds>" once the item is at least twice as wide
// as high: the program has drawn its title beside the icon, as its start-up does last.
#include <xcb/xcb.h>

#include <poll.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

double now() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

bool hasClass(xcb_connection_t* c, xcb_window_t w, const std::string& wanted) {
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256), nullptr),
        &std::free);
    if (!reply)
        return false;
    // WM_CLASS holds two NUL-terminated strings: instance, then class.
    const char* data = static_cast<const char*>(xcb_get_property_value(reply.get()));
    const int length = xcb_get_property_value_length(reply.get());
    for (int at = 0; at < length;) {
        const std::string part(data + at, strnlen(data + at, size_t(length - at)));
        if (part == wanted)
            return true;
        at += int(part.size()) + 1;
    }
    return false;
}

bool viewable(xcb_connection_t* c, xcb_window_t w) {
    Reply<xcb_get_window_attributes_reply_t> reply(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr), &std::free);
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

bool titled(xcb_connection_t* c, xcb_window_t w) {
    Reply<xcb_get_geometry_reply_t> reply(xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr),
                                          &std::free);
    return reply && reply->width >= 2 * reply->height;
}

// Walks the tray's window tree, asking for structure events on every window in it (new sockets
// included), and returns when it saw a viewable window of the class among them (titled, if
// asked for), or 0.
double docked(xcb_connection_t* c, xcb_window_t top, const std::string& wanted, bool withTitle = false) {
    std::vector<xcb_window_t> pending{top};
    double found = 0;
    while (!pending.empty()) {
        const xcb_window_t w = pending.back();
        pending.pop_back();
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(c, w, XCB_CW_EVENT_MASK, &mask);
        if (!found && w != top && hasClass(c, w, wanted) && viewable(c, w) && (!withTitle || titled(c, w)))
            found = now();
        Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr), &std::free);
        if (!tree)
            continue;
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        pending.insert(pending.end(), children, children + xcb_query_tree_children_length(tree.get()));
    }
    return found;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <tray window id> <WM_CLASS> [timeout s]\n", argv[0]);
        return 2;
    }
    const auto tray = xcb_window_t(std::strtoul(argv[1], nullptr, 0));
    const std::string wanted = argv[2];
    const double timeout = argc > 3 ? std::atof(argv[3]) : 30.0;
    const bool waitForTitle = argc > 4 && std::strcmp(argv[4], "titled") == 0;

    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "dock_watch: cannot open the display\n");
        return 2;
    }
    if (docked(c, tray, wanted) > 0) {
        std::fprintf(stderr, "dock_watch: a %s window is docked already\n", wanted.c_str());
        return 2;
    }
    std::printf("ready\n");
    std::fflush(stdout);

    const double deadline = now() + timeout;
    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    bool seen = false;
    while (now() < deadline) {
        // Events say when to look again; the poll's timeout covers a socket created and filled
        // before its events were asked for.
        poll(&fd, 1, 50);
        while (xcb_generic_event_t* event = xcb_poll_for_event(c))
            std::free(event);
        if (const double at = docked(c, tray, wanted, seen); at > 0) {
            std::printf("%s %.6f\n", seen ? "titled" : "docked", at);
            std::fflush(stdout);
            if (seen || !waitForTitle)
                return 0;
            seen = true;
        }
        if (xcb_connection_has_error(c))
            break;
    }
    std::printf("timeout\n");
    return 1;
}
