#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/PixelCanvas.h"

namespace engine {

// PNG and JPEG to and from RGBA pixels (SDL_image), for advert images and
// screenshots. Failures are logged and give an empty result, never a crash.
class ImageCodec {
public:
    // PNG, JPEG (and the other formats SDL_image reads) -> RGBA pixels.
    static PixelCanvas Decode(const void* bytes, size_t size);
    static PixelCanvas Decode(const std::vector<uint8_t>& bytes) { return Decode(bytes.data(), bytes.size()); }
    static PixelCanvas DecodeFile(const std::string& path);

    static std::vector<uint8_t> EncodePng(const PixelCanvas& image);
    static std::vector<uint8_t> EncodeJpeg(const PixelCanvas& image, int quality = 90);
    // Written to a temporary file and renamed over `path`, so a reader never
    // sees half an image.
    static bool SavePng(const PixelCanvas& image, const std::string& path);
    static bool SaveJpeg(const PixelCanvas& image, const std::string& path, int quality = 90);

    // Larger images are refused rather than decoded.
    static constexpr int kMaxSide = 8192;
};

} // namespace engine
