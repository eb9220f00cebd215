// kelvaro-window-burst: maps many windows at once over one area, for the
// end-to-end tests of what a ring stays above.
//
// Usage: kelvaro-window-burst <count> <x> <y> <width> <height>
// Makes <count> white windows of class "kelvaro-burst" over that area. Every
// second one bypasses the window manager, as menus and popups do (the server
// stacks it on top of all others as it maps); the others are windows the
// window manager takes on (it frames and stacks them as it sees fit). All are
// mapped in one go; "mapped" is printed once every one is on the screen.
// They stay until a line comes on stdin or it closes.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>
#include <xcb/xcb_icccm.h>

int main(int argc, char** argv)
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: kelvaro-window-burst <count> <x> <y> <width> <height>\n");
        return 2;
    }
    const int count = std::atoi(argv[1]);
    const auto x = static_cast<int16_t>(std::atoi(argv[2]));
    const auto y = static_cast<int16_t>(std::atoi(argv[3]));
    const auto width = static_cast<uint16_t>(std::atoi(argv[4]));
    const auto height = static_cast<uint16_t>(std::atoi(argv[5]));
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "kelvaro-window-burst: no X display\n");
        return 1;
    }
    auto roots = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber && roots.rem; ++i)
        xcb_screen_next(&roots);
    const xcb_screen_t* screen = roots.data;

    static const char wmClass[] = "kelvaro-burst\0Kelvaro-burst";
    std::vector<xcb_window_t> windows;
    for (int i = 0; i < count; ++i) {
        const xcb_window_t w = xcb_generate_id(c);
        const uint32_t values[] = { screen->white_pixel, uint32_t(i % 2 ? 1 : 0),
            XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_EXPOSURE };
        xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, x, y, width, height, 0,
            XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
            XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
        xcb_icccm_set_wm_class(c, w, sizeof(wmClass), wmClass);
        char title[32];
        std::snprintf(title, sizeof(title), "Burst %d", i);
        xcb_icccm_set_wm_name(c, w, XCB_ATOM_STRING, 8, uint32_t(std::strlen(title)), title);
        // Placed where the test asks, not where the window manager would.
        xcb_size_hints_t hints;
        std::memset(&hints, 0, sizeof(hints));
        xcb_icccm_size_hints_set_position(&hints, 1, x, y);
        xcb_icccm_size_hints_set_size(&hints, 1, width, height);
        xcb_icccm_set_wm_normal_hints(c, w, &hints);
        windows.push_back(w);
    }
    for (const xcb_window_t w : windows)
        xcb_map_window(c, w);
    xcb_flush(c);

    int mapped = 0;
    while (mapped < count) {
        xcb_generic_event_t* event = xcb_wait_for_event(c);
        if (!event)
            return 1;
        if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY)
            ++mapped;
        std::free(event);
    }
    std::printf("mapped\n");
    std::fflush(stdout);
    char buffer[64];
    (void)read(0, buffer, sizeof(buffer));
    xcb_disconnect(c);
    return 0;
}
