#include "desktop/DesktopOptions.h"

#include <charconv>
#include <cstring>
#include <string_view>

const char* DesktopOptions::Usage() {
    return "usage: qorvane [--headless] [--data-dir DIR] [--server URL] [--frames N] [--screenshot FILE.png] [--scene NAME]\n";
}

std::optional<DesktopOptions> DesktopOptions::Parse(int argc, const char* const* argv, std::string& error) {
    DesktopOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        auto value = [&](std::string& out) {
            if (const size_t eq = a.find('='); eq != std::string_view::npos) {
                out = std::string(a.substr(eq + 1));
                return true;
            }
            if (i + 1 >= argc) {
                error = std::string(a) + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        auto is = [&](std::string_view flag) { return a == flag || a.starts_with(std::string(flag) + "="); };
        if (a == "--headless") {
            o.headless = true;
        } else if (is("--data-dir")) {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (is("--server")) {
            if (!value(o.server)) return std::nullopt;
        } else if (is("--screenshot")) {
            if (!value(o.screenshot)) return std::nullopt;
        } else if (is("--scene")) {
            if (!value(o.scene)) return std::nullopt;
        } else if (is("--frames")) {
            std::string n;
            if (!value(n)) return std::nullopt;
            long v = 0;
            const auto [p, ec] = std::from_chars(n.data(), n.data() + n.size(), v);
            if (ec != std::errc() || p != n.data() + n.size() || v < 0) {
                error = "--frames needs a whole number of frames, not '" + n + "'";
                return std::nullopt;
            }
            o.frames = v;
        } else if (a == "--help" || a == "-h") {
            error = "";
            return std::nullopt;
        } else {
            error = "unknown option '" + std::string(a) + "'";
            return std::nullopt;
        }
    }
    return o;
}
