#pragma once
#include <optional>
#include <string>

// What the command line asks of the desktop runner.
struct DesktopOptions {
    bool headless = false;
    std::string dataDir;     // empty: the default persistent folder
    std::string server;      // empty: offline unless QORVANE_SERVER is set
    long frames = -1;        // run this many frames, then exit; -1: until quit
    std::string screenshot;  // PNG of the last frame before exit
    std::string scene;       // start scene override (developer use)

    // nullopt (and a message in `error`) for a bad command line.
    static std::optional<DesktopOptions> Parse(int argc, const char* const* argv, std::string& error);
    static const char* Usage();
};
