// The game server's time and settings reply: any text parses or is refused.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/app/ConfigReply.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)ConfigReply::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
