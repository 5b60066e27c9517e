#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/PixelCanvas.h"

namespace qvtest {

// Advert pictures made on the spot: a flat colour that the name decides, so two names give
// two pictures and a test can tell which one a sprite shows.
class AdImages {
public:
    static constexpr int kSide = 16;

    static engine::Color ColorOf(std::string_view name) {
        std::uint32_t h = 2166136261u;
        for (const char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
        return engine::Color::Hex(h & 0xFFFFFF);
    }
    static engine::PixelCanvas Picture(std::string_view name) {
        engine::PixelCanvas canvas(kSide, kSide);
        canvas.Clear(ColorOf(name));
        return canvas;
    }
    static std::string Png(std::string_view name) { return Bytes(engine::ImageCodec::EncodePng(Picture(name))); }
    static std::string Jpeg(std::string_view name) { return Bytes(engine::ImageCodec::EncodeJpeg(Picture(name))); }
    // The first half of a PNG: the header promises pixels that never come.
    static std::string TruncatedPng(std::string_view name) {
        const std::string whole = Png(name);
        return whole.substr(0, whole.size() / 2);
    }

    // Encoded bytes as a reply body.
    static std::string Bytes(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }
};

} // namespace qvtest
