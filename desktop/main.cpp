#include <cstdio>

#include "desktop/DesktopApp.h"
#include "desktop/DesktopOptions.h"

int main(int argc, char** argv) {
    std::string error;
    auto options = DesktopOptions::Parse(argc, argv, error);
    if (!options) {
        if (!error.empty()) std::fprintf(stderr, "qorvane: %s\n", error.c_str());
        std::fputs(DesktopOptions::Usage(), stderr);
        return error.empty() ? 0 : 2;
    }
    DesktopApp app(*options);
    return app.Run();
}
