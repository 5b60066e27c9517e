/*
 * Gives SDL a read-only stream over a font file. On Unix and Apple systems Open hangs a State on
 * the SDL_RWops, and the callbacks find it again through Of(). Read copies short requests out of
 * cached blocks that BlockAt fills, and reads long ones straight into the caller's buffer. The
 * position lives in State and pread takes its own offset, so the descriptor's file position plays
 * no part. Elsewhere Open returns SDL's own file stream.
 */
#include "engine/render/FontStream.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "engine/core/Log.h"

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#define QV_FONT_PREAD 1
#endif

namespace engine {

#ifdef QV_FONT_PREAD
namespace {

// Glyph outlines and the small records around them fit a block; whole
// tables, read once, go straight to their destination instead.
constexpr Sint64 kBlock = 4096;
constexpr size_t kBlocks = 8;

// Block starts are multiples of kBlock, so -1 matches none; lastUse 0 makes unfilled blocks the
// first to be replaced.
struct Block {
    Sint64 start = -1;
    Sint64 length = 0;
    unsigned lastUse = 0;
    std::array<unsigned char, kBlock> bytes; // left unset: untouched until read into
};

struct State {
    int fd = -1;
    Sint64 size = 0;
    Sint64 position = 0;
    unsigned uses = 0;
    std::array<Block, kBlocks> blocks;
};

State& Of(SDL_RWops* rw) { return *static_cast<State*>(rw->hidden.unknown.data1); }

// pread may deliver less than asked, so this loops until count bytes are in; an error or an early
// end of file fails the whole read.
bool ReadAt(int fd, void* to, Sint64 count, Sint64 at) {
    auto* out = static_cast<unsigned char*>(to);
    while (count > 0) {
        const ssize_t got = ::pread(fd, out, static_cast<size_t>(count), static_cast<off_t>(at));
        if (got <= 0) return false;
        out += got;
        at += got;
        count -= got;
    }
    return true;
}

// The block holding `at`, read in if it is not kept (over the one used longest ago).
const Block* BlockAt(State& s, Sint64 at) {
    // With 4096-byte blocks, offset 10000 lies in the block starting at 8192; in a file of 10100
    // bytes that last block is 1908 long.
    const Sint64 start = at - at % kBlock;
    Block* victim = &s.blocks[0];
    for (Block& b : s.blocks) {
        if (b.start == start) {
            b.lastUse = ++s.uses;
            return &b;
        }
        if (b.lastUse < victim->lastUse) victim = &b;
    }
    const Sint64 length = std::min(kBlock, s.size - start);
    // Unmarked before the read, so a failure halfway leaves no valid start over mixed bytes.
    victim->start = -1;
    if (!ReadAt(s.fd, victim->bytes.data(), length, start)) return nullptr;
    victim->start = start;
    victim->length = length;
    victim->lastUse = ++s.uses;
    return victim;
}

Sint64 SizeOf(SDL_RWops* rw) { return Of(rw).size; }

Sint64 Seek(SDL_RWops* rw, Sint64 offset, int whence) {
    State& s = Of(rw);
    const Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? s.position : s.size;
    // A target past the end is accepted; Read returns 0 there.
    const Sint64 to = base + offset;
    if (to < 0) return SDL_SetError("seek before the start of a font file");
    s.position = to;
    return to;
}

size_t Read(SDL_RWops* rw, void* to, size_t size, size_t count) {
    State& s = Of(rw);
    if (size == 0 || s.position >= s.size) return 0;
    const Sint64 want = std::min<Sint64>(static_cast<Sint64>(size * count), s.size - s.position);
    // Only whole elements are delivered: with size 4, count 10 and 30 bytes left, want is 30,
    // whole is 28 and the result is 7.
    const Sint64 whole = want - want % static_cast<Sint64>(size);
    auto* out = static_cast<unsigned char*>(to);
    if (whole >= kBlock) {
        if (!ReadAt(s.fd, out, whole, s.position)) return 0;
    } else {
        for (Sint64 done = 0; done < whole;) {
            const Sint64 at = s.position + done;
            const Block* b = BlockAt(s, at);
            if (!b) return static_cast<size_t>(done) / size;
            // Each pass stops at the end of its block: 200 bytes at offset 4000 take 96 from the
            // first block and 104 from the next.
            const Sint64 n = std::min(whole - done, b->start + b->length - at);
            std::memcpy(out + done, b->bytes.data() + (at - b->start), static_cast<size_t>(n));
            done += n;
        }
    }
    s.position += whole;
    return static_cast<size_t>(whole) / size;
}

size_t Write(SDL_RWops*, const void*, size_t, size_t) { return 0; }

int Close(SDL_RWops* rw) {
    if (!rw) return 0;
    State* s = &Of(rw);
    ::close(s->fd);
    delete s;
    SDL_FreeRW(rw);
    return 0;
}

} // namespace

SDL_RWops* FontStream::Open(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    // A directory can be opened read-only as well, hence the check for a regular file.
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (fd >= 0) ::close(fd);
        Log::Error("FontLibrary: cannot read " + path);
        return nullptr;
    }
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        ::close(fd);
        return nullptr;
    }
    auto* s = new State;
    s->fd = fd;
    s->size = static_cast<Sint64>(st.st_size);
    rw->size = SizeOf;
    rw->seek = Seek;
    rw->read = Read;
    rw->write = Write;
    rw->close = Close;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = s;
    return rw;
}

#else

SDL_RWops* FontStream::Open(const std::string& path) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) Log::Error("FontLibrary: cannot read " + path + ": " + SDL_GetError());
    return rw;
}

#endif

} // namespace engine
