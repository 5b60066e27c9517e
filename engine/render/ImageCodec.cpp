/*
 * Converts between encoded image bytes and PixelCanvas, using the SDL_image functions held by
 * SdlImageLibrary. Decoding goes from memory to an SDL surface, which FromSurface turns into a
 * canvas. Encoding lays a surface over the canvas's pixels and lets the library write into a
 * VectorStream. Saving encodes in memory first and then hands the bytes to WriteAtomically, so a
 * failed encode touches no file.
 */
#include "engine/render/ImageCodec.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/render/SdlImageLibrary.h"

namespace engine {
namespace {

// An SDL stream writing into a growing byte vector.
struct VectorStream {
    // The vector stays the caller's and must outlive the stream; closing frees only the SDL_RWops.
    static SDL_RWops* Open(std::vector<uint8_t>* out) {
        SDL_RWops* rw = SDL_AllocRW();
        if (!rw) return nullptr;
        rw->type = SDL_RWOPS_UNKNOWN;
        rw->hidden.unknown.data1 = out;
        // The pointer field itself carries the number, so the stream needs no allocation beyond
        // the SDL_RWops.
        rw->hidden.unknown.data2 = nullptr; // position, as an integer
        rw->size = [](SDL_RWops* c) -> Sint64 { return static_cast<Sint64>(Out(c).size()); };
        rw->seek = [](SDL_RWops* c, Sint64 offset, int whence) -> Sint64 {
            Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? Pos(c) : static_cast<Sint64>(Out(c).size());
            const Sint64 p = base + offset;
            if (p < 0) return -1;
            SetPos(c, p);
            return p;
        };
        rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
        rw->write = [](SDL_RWops* c, const void* ptr, size_t size, size_t num) -> size_t {
            auto& v = Out(c);
            const size_t n = size * num, p = static_cast<size_t>(Pos(c));
            // After a seek back, bytes are overwritten in place; after a seek past the end, resize
            // fills the gap with zeros. With 10 bytes held, position 12 and 4 bytes to write, v
            // grows to 16 and bytes 10 and 11 are zero.
            if (v.size() < p + n) v.resize(p + n);
            if (n) std::memcpy(v.data() + p, ptr, n);
            SetPos(c, static_cast<Sint64>(p + n));
            return num;
        };
        rw->close = [](SDL_RWops* c) -> int {
            SDL_FreeRW(c);
            return 0;
        };
        return rw;
    }
    static std::vector<uint8_t>& Out(SDL_RWops* c) { return *static_cast<std::vector<uint8_t>*>(c->hidden.unknown.data1); }
    static Sint64 Pos(SDL_RWops* c) { return static_cast<Sint64>(reinterpret_cast<intptr_t>(c->hidden.unknown.data2)); }
    static void SetPos(SDL_RWops* c, Sint64 p) { c->hidden.unknown.data2 = reinterpret_cast<void*>(static_cast<intptr_t>(p)); }
};

// Takes ownership of s and frees it on each path; a null surface gives an empty canvas.
PixelCanvas FromSurface(SDL_Surface* s) {
    PixelCanvas out;
    if (!s) return out;
    if (s->w <= 0 || s->h <= 0 || s->w > ImageCodec::kMaxSide || s->h > ImageCodec::kMaxSide) {
        Log::Warning("ImageCodec: image of " + std::to_string(s->w) + "x" + std::to_string(s->h) + " refused");
        SDL_FreeSurface(s);
        return out;
    }
    // RGBA32 means the bytes R, G, B, A in memory order on little- and big-endian machines alike.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) {
        Log::Warning(std::string("ImageCodec: cannot convert an image: ") + SDL_GetError());
        return out;
    }
    out = PixelCanvas(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Copied row by row because the surface's rows may be padded to a longer pitch than the
    // canvas's.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(out.data() + static_cast<size_t>(y) * out.pitch(), static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<size_t>(out.pitch()));
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}

// A surface viewing the canvas's pixels (no copy).
SDL_Surface* ViewOf(const PixelCanvas& image) {
    // SDL wants a non-const pointer, hence the cast. The surface does not own these pixels: the
    // canvas must outlive it, and SDL_FreeSurface leaves them alone.
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.data()), image.width(), image.height(), 32,
                                              image.pitch(), SDL_PIXELFORMAT_RGBA32);
}

// save returns 0 for success and must leave the stream open, since it is closed here whatever the
// outcome.
template <class Save>
std::vector<uint8_t> Encode(const PixelCanvas& image, const char* what, const Save& save) {
    std::vector<uint8_t> out;
    if (image.empty()) {
        Log::Warning(std::string("ImageCodec: nothing to encode as ") + what);
        return out;
    }
    if (!SdlImageLibrary::Get().Available()) return out;
    SDL_Surface* s = ViewOf(image);
    SDL_RWops* rw = s ? VectorStream::Open(&out) : nullptr;
    if (!s || !rw || save(s, rw) != 0) {
        Log::Error(std::string("ImageCodec: ") + what + " encoding failed: " + SDL_GetError());
        // A failed save may already have written part of the image, and callers take an empty
        // vector as the sign of failure.
        out.clear();
    }
    if (rw) SDL_RWclose(rw);
    if (s) SDL_FreeSurface(s);
    return out;
}

bool WriteAtomically(const std::vector<uint8_t>& bytes, const std::string& path) {
    // Empty bytes mean the encoding failed; a file already at path is then left as it was.
    if (bytes.empty()) return false;
    const std::string tmp = path + ".tmp";
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        f.flush();
        // A stream that did not open ignores the write and stays failed, so this one check covers
        // opening, writing and flushing.
        if (!f) {
            Log::Error("ImageCodec: cannot write " + tmp);
            std::remove(tmp.c_str());
            return false;
        }
    }
    std::error_code ec;
    // The scope above has closed the stream, so its data is complete before the rename. The
    // temporary name lies in the same directory as path, as a rename cannot cross file systems.
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        Log::Error("ImageCodec: cannot replace " + path + ": " + ec.message());
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

} // namespace

PixelCanvas ImageCodec::Decode(const void* bytes, size_t size) {
    // SDL_RWFromConstMem takes the size as an int, hence the upper bound.
    if (!bytes || size == 0 || size > static_cast<size_t>(INT32_MAX)) {
        Log::Warning("ImageCodec: no image bytes to decode (" + std::to_string(size) + " bytes)");
        return {};
    }
    const SdlImageLibrary& img = SdlImageLibrary::Get();
    if (!img.Available()) return {};
    SDL_RWops* rw = SDL_RWFromConstMem(bytes, static_cast<int>(size));
    // The 1 hands rw over to the loader to free, so it is not closed here.
    SDL_Surface* s = rw ? img.load(rw, 1) : nullptr;
    if (!s) {
        Log::Warning(std::string("ImageCodec: cannot decode an image: ") + SDL_GetError());
        return {};
    }
    return FromSurface(s);
}

PixelCanvas ImageCodec::DecodeFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        Log::Warning("ImageCodec: cannot open " + path);
        return {};
    }
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    return Decode(bytes);
}

std::vector<uint8_t> ImageCodec::EncodePng(const PixelCanvas& image) {
    // The 0 keeps the library from closing the stream, which Encode does itself.
    return Encode(image, "PNG", [](SDL_Surface* s, SDL_RWops* rw) { return SdlImageLibrary::Get().savePng(s, rw, 0); });
}

std::vector<uint8_t> ImageCodec::EncodeJpeg(const PixelCanvas& image, int quality) {
    // A quality of 0 becomes 1, and 150 becomes 100.
    quality = std::clamp(quality, 1, 100);
    return Encode(image, "JPEG", [quality](SDL_Surface* s, SDL_RWops* rw) {
        return SdlImageLibrary::Get().saveJpg(s, rw, 0, quality);
    });
}

bool ImageCodec::SavePng(const PixelCanvas& image, const std::string& path) {
    return WriteAtomically(EncodePng(image), path);
}

bool ImageCodec::SaveJpeg(const PixelCanvas& image, const std::string& path, int quality) {
    return WriteAtomically(EncodeJpeg(image, quality), path);
}

} // namespace engine
