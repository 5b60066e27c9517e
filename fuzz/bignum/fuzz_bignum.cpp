// Big-number text: any text parses or is refused; what parses prints as text
// that parses again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/app/BigNum.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto n = BigNum::TryParse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!n) return 0;
    if (!BigNum::TryParse(n->GetRealString())) std::abort();
    (void)(*n + *n);
    (void)(*n - BigNum(1.0f));
    return 0;
}
