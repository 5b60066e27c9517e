/*
 * Turns the command line into options and runs the app with them, returning its exit code. When no
 * options come back, an empty error means the usage text was wanted, which exits with 0; a message
 * exits with 2.
 */
#include <cstdio>

#include "desktop/DesktopApp.h"
#include "desktop/DesktopOptions.h"
#include "engine/platform/HeapPolicy.h"

int main(int argc, char** argv) {
    engine::HeapPolicy::GrowHeapsInLargeSteps();
    std::string error;
    auto options = DesktopOptions::Parse(argc, argv, error);
    if (!options) {
        if (error.empty()) {
            std::fputs(DesktopOptions::Usage(), stdout);
            return 0;
        }
        std::fprintf(stderr, "qorvane: %s (qorvane --help lists the flags)\n", error.c_str());
        return 2;
    }
    DesktopApp app(*options);
    return app.Run();
}
