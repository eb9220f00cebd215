// kelvaro-xsettings: plays the desktop's XSETTINGS manager for the end-to-end
// tests, with one setting, Net/IconThemeName.
//
// Usage: kelvaro-xsettings <theme>
// Takes the _XSETTINGS_S<screen> selection with a window of its own whose
// _XSETTINGS_SETTINGS names <theme>, and prints "ready". Then reads commands
// on stdin, one a line:
//   theme <name>   publishes <name> as the icon theme (a new serial); prints
//                  "published <name>" once the server has it
//   quit           lets the selection go and exits
// Exits 1 (printing "taken") when another manager owns the selection.

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {
xcb_atom_t atom(xcb_connection_t* c, const std::string& name)
{
    xcb_intern_atom_reply_t* r
        = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(name.size()), name.c_str()), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

// The settings property: one string setting, least significant byte first.
std::string settingsBytes(const std::string& theme, uint32_t serial)
{
    std::string bytes;
    auto card = [&](uint32_t v, int size) {
        for (int i = 0; i < size; ++i)
            bytes += char((v >> (8 * i)) & 0xff);
    };
    auto padded = [&](const std::string& s) { bytes += s + std::string((4 - s.size() % 4) % 4, '\0'); };
    const std::string name = "Net/IconThemeName";
    card(0, 1); // byte order: least significant first
    bytes += std::string(3, '\0');
    card(serial, 4);
    card(1, 4); // one setting
    card(1, 1); // a string
    card(0, 1);
    card(uint32_t(name.size()), 2);
    padded(name);
    card(serial, 4); // last changed in this serial
    card(uint32_t(theme.size()), 4);
    padded(theme);
    return bytes;
}

void sync(xcb_connection_t* c) { std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); }
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: kelvaro-xsettings <theme>\n");
        return 2;
    }
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "kelvaro-xsettings: no X display\n");
        return 2;
    }
    const xcb_atom_t selection = atom(c, "_XSETTINGS_S" + std::to_string(screenNumber));
    const xcb_atom_t settings = atom(c, "_XSETTINGS_SETTINGS");
    xcb_get_selection_owner_reply_t* owner
        = xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr);
    const bool owned = owner && owner->owner != XCB_NONE;
    std::free(owner);
    if (owned) {
        std::printf("taken\n");
        return 1;
    }
    auto it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber && it.rem; ++i)
        xcb_screen_next(&it);
    const xcb_window_t root = it.data->root;
    const xcb_window_t manager = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, manager, root, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
        XCB_COPY_FROM_PARENT, 0, nullptr);
    uint32_t serial = 1;
    auto publish = [&](const std::string& theme) {
        const std::string bytes = settingsBytes(theme, serial++);
        xcb_change_property(
            c, XCB_PROP_MODE_REPLACE, manager, settings, settings, 8, uint32_t(bytes.size()), bytes.data());
        sync(c);
    };
    publish(argv[1]);
    xcb_set_selection_owner(c, manager, selection, XCB_CURRENT_TIME);
    // Clients learn of a new manager from the MANAGER client message on the root.
    xcb_client_message_event_t message {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = root;
    message.type = atom(c, "MANAGER");
    message.data.data32[0] = XCB_CURRENT_TIME;
    message.data.data32[1] = selection;
    message.data.data32[2] = manager;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_STRUCTURE_NOTIFY, reinterpret_cast<const char*>(&message));
    sync(c);
    std::printf("ready\n");
    std::fflush(stdout);

    std::string line;
    while (std::getline(std::cin, line)) {
        if (line.rfind("theme ", 0) == 0) {
            const std::string theme = line.substr(6);
            publish(theme);
            std::printf("published %s\n", theme.c_str());
            std::fflush(stdout);
        } else if (line == "quit") {
            break;
        }
    }
    xcb_destroy_window(c, manager);
    sync(c);
    xcb_disconnect(c);
    return 0;
}
