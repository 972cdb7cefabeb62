// Clicks a point of the screen through XTEST and reports how long it took until a window drew
// a large area of the given screen rectangle, as the X server's Damage extension sees it: the
// time from a tray click to the panel's first frame on screen, measured outside the program.
// With --release it only lets go of a button already held there (the end of a drag).
//
// usage: frame_watch [--release] <x> <y> <left> <top> <width> <height> [timeout ms]
// prints "first <ms> settled <ms> draws <n> at <ms>": the first draw of at least a quarter of
// the rectangle, the last draw before 300 ms without one, how many draws there were, and the
// moment of the click on the monotonic clock; or "timeout" (status 1).
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <poll.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

double nowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

struct Rect {
    int x, y, width, height;
};

long overlap(const Rect& a, const xcb_rectangle_t& b) {
    const int w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, int(b.x));
    const int h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, int(b.y));
    return w > 0 && h > 0 ? long(w) * h : 0;
}

void fakeInput(xcb_connection_t* c, uint8_t type, uint8_t detail, xcb_window_t root, int x, int y) {
    xcb_test_fake_input(c, type, detail, XCB_CURRENT_TIME, root, int16_t(x), int16_t(y), 0);
}

}  // namespace

int main(int argc, char* argv[]) {
    const bool releaseOnly = argc > 1 && std::strcmp(argv[1], "--release") == 0;
    if (releaseOnly) {
        --argc;
        ++argv;
    }
    if (argc < 7) {
        std::fprintf(stderr, "usage: frame_watch [--release] <x> <y> <left> <top> <width> <height> [timeout ms]\n");
        return 2;
    }
    const int x = std::atoi(argv[1]), y = std::atoi(argv[2]);
    const Rect area{std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6])};
    const double timeout = argc > 7 ? std::atof(argv[7]) : 5000;

    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "frame_watch: cannot open the display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fprintf(stderr, "frame_watch: the X server has no Damage extension\n");
        return 2;
    }
    std::free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
    // Damage on the root window also reports what any window on the screen draws.
    xcb_damage_create(c, xcb_generate_id(c), root, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);

    // Move first and let the pointer settle, so only the click's consequences are timed.
    fakeInput(c, XCB_MOTION_NOTIFY, 0, root, x, y);
    xcb_flush(c);
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    timespec pause{0, 100'000'000};
    nanosleep(&pause, nullptr);
    while (xcb_generic_event_t* event = xcb_poll_for_event(c))
        std::free(event);

    if (!releaseOnly)
        fakeInput(c, XCB_BUTTON_PRESS, 1, root, x, y);
    fakeInput(c, XCB_BUTTON_RELEASE, 1, root, x, y);
    xcb_flush(c);
    const double clicked = nowMs();

    // The pointer's own image is small; a frame covers a good part of the area.
    const long large = long(area.width) * area.height / 4;
    double first = 0, last = 0;
    int draws = 0;
    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    for (;;) {
        const double now = nowMs();
        if (first > 0 ? now - last > 300 : now - clicked > timeout)
            break;
        poll(&fd, 1, 20);
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            if ((event->response_type & 0x7f) == damage->first_event + XCB_DAMAGE_NOTIFY) {
                const auto* notify = reinterpret_cast<xcb_damage_notify_event_t*>(event);
                xcb_rectangle_t drawn = notify->area;
                drawn.x = int16_t(drawn.x + notify->geometry.x);
                drawn.y = int16_t(drawn.y + notify->geometry.y);
                if (overlap(area, drawn) >= (first > 0 ? 1 : large)) {
                    last = nowMs();
                    if (first == 0)
                        first = last;
                    ++draws;
                }
            }
            std::free(event);
        }
    }
    if (first == 0) {
        std::printf("timeout\n");
        return 1;
    }
    std::printf("first %.1f settled %.1f draws %d at %.1f\n", first - clicked, last - clicked, draws, clicked);
    return 0;
}
