// Splits the X screen into monitors side by side, as two displays on one
// graphics card would show it, or lists the monitors (RandR 1.5):
//   kelvaro-monitors split W1 W2 ...   monitors of these widths from the left,
//                                      the whole height, the first primary
//   kelvaro-monitors list              one line "name x y width height" per monitor
// The requests are written out here: the tests need no RandR headers.

#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/uio.h>
#include <vector>

namespace {

xcb_extension_t randr = { "RANDR", 0 };

constexpr uint8_t kQueryVersion = 0, kGetScreenResourcesCurrent = 25, kGetMonitors = 42, kSetMonitor = 43;

struct MonitorInfo {
    uint32_t name;
    uint8_t primary, automatic;
    uint16_t outputs;
    int16_t x, y;
    uint16_t width, height;
    uint32_t widthMM, heightMM;
};
static_assert(sizeof(MonitorInfo) == 24);

// Sends one RandR request (`body` after its 4-byte header) and, unless it
// has none, waits for its reply.
void* request(xcb_connection_t* c, uint8_t minor, std::vector<uint8_t> body, bool hasReply)
{
    std::vector<uint8_t> bytes(4, 0);
    bytes.insert(bytes.end(), body.begin(), body.end());
    bytes.resize((bytes.size() + 3) / 4 * 4, 0);
    iovec parts[3];
    parts[2].iov_base = bytes.data();
    parts[2].iov_len = bytes.size();
    xcb_protocol_request_t req { 1, &randr, minor, uint8_t(hasReply ? 0 : 1) };
    const unsigned sequence = xcb_send_request(c, hasReply ? XCB_REQUEST_CHECKED : 0, parts + 2, &req);
    if (!hasReply) {
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
        return nullptr;
    }
    xcb_generic_error_t* error = nullptr;
    void* reply = xcb_wait_for_reply(c, sequence, &error);
    if (error) {
        std::fprintf(stderr, "kelvaro-monitors: request %d failed with error %d\n", minor, error->error_code);
        std::free(error);
    }
    return reply;
}

template <typename T> void put(std::vector<uint8_t>& out, T value)
{
    const auto* p = reinterpret_cast<const uint8_t*>(&value);
    out.insert(out.end(), p, p + sizeof(T));
}

xcb_atom_t atom(xcb_connection_t* c, const std::string& name)
{
    auto* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(name.size()), name.c_str()), nullptr);
    const xcb_atom_t a = r ? r->atom : 0;
    std::free(r);
    return a;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: kelvaro-monitors split WIDTH... | list\n");
        return 2;
    }
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "kelvaro-monitors: no X display\n");
        return 1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &randr);
    if (!ext || !ext->present) {
        std::fprintf(stderr, "kelvaro-monitors: no RandR\n");
        return 1;
    }
    std::vector<uint8_t> version;
    put<uint32_t>(version, 1);
    put<uint32_t>(version, 6);
    std::free(request(c, kQueryVersion, version, true));

    const std::string command = argv[1];
    if (command == "split" && argc >= 3) {
        std::vector<int> widths;
        for (int i = 2; i < argc; ++i)
            widths.push_back(std::atoi(argv[i]));
        std::vector<uint8_t> window;
        put<uint32_t>(window, screen->root);
        auto* resources = static_cast<uint8_t*>(request(c, kGetScreenResourcesCurrent, window, true));
        if (!resources)
            return 1;
        uint16_t crtcs = 0, outputs = 0;
        std::memcpy(&crtcs, resources + 16, 2);
        std::memcpy(&outputs, resources + 18, 2);
        uint32_t output = 0;
        if (outputs > 0)
            std::memcpy(&output, resources + 32 + 4 * crtcs, 4);
        std::free(resources);
        if (!output) {
            std::fprintf(stderr, "kelvaro-monitors: no output to split\n");
            return 1;
        }
        int x = 0;
        for (size_t i = 0; i < widths.size(); ++i) {
            const int width = widths[i];
            std::vector<uint8_t> body;
            put<uint32_t>(body, screen->root);
            // An output belongs to one monitor at most: the first takes it
            // (and so replaces the output's own monitor), the others none.
            const MonitorInfo m { atom(c, "kelvaro-" + std::to_string(i + 1)), uint8_t(i == 0), 0,
                uint16_t(i == 0 ? 1 : 0), int16_t(x), 0, uint16_t(width), screen->height_in_pixels,
                uint32_t(screen->width_in_millimeters * width / screen->width_in_pixels),
                screen->height_in_millimeters };
            put(body, m);
            if (i == 0)
                put<uint32_t>(body, output);
            request(c, kSetMonitor, body, false);
            x += width;
        }
        return 0;
    }
    if (command == "list") {
        std::vector<uint8_t> body;
        put<uint32_t>(body, screen->root);
        put<uint32_t>(body, 1); // the active ones
        auto* reply = static_cast<uint8_t*>(request(c, kGetMonitors, body, true));
        if (!reply)
            return 1;
        uint32_t count = 0;
        std::memcpy(&count, reply + 12, 4);
        const uint8_t* at = reply + 32;
        for (uint32_t i = 0; i < count; ++i) {
            MonitorInfo m;
            std::memcpy(&m, at, sizeof m);
            auto* name = xcb_get_atom_name_reply(c, xcb_get_atom_name(c, m.name), nullptr);
            const std::string text
                = name ? std::string(xcb_get_atom_name_name(name), size_t(xcb_get_atom_name_name_length(name))) : "";
            std::free(name);
            std::printf("%s %d %d %d %d\n", text.c_str(), m.x, m.y, m.width, m.height);
            at += sizeof m + 4 * size_t(m.outputs);
        }
        std::free(reply);
        return 0;
    }
    std::fprintf(stderr, "usage: kelvaro-monitors split WIDTH... | list\n");
    return 2;
}
