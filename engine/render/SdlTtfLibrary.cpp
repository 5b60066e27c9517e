/*
 * Defines the SDL_ttf calls the engine makes as C functions that pass their arguments on to a
 * library opened at run time. The first of these calls builds the singleton, which opens the
 * library; each wrapper then keeps the pointer it looked up in a static of its own, so later calls
 * skip the lookup. Where the pointer is null, the wrapper gives a failure or empty result itself,
 * and callers can treat a missing library like a call that failed.
 */
#include "engine/render/SdlTtfLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/core/Log.h"

namespace engine {

// C++ runs the initialiser of a local static once, and threads arriving meanwhile wait until it
// has finished.
const SdlTtfLibrary& SdlTtfLibrary::Get() {
    static const SdlTtfLibrary lib;
    return lib;
}

SdlTtfLibrary::SdlTtfLibrary()
    : m_library({
#if defined(_WIN32)
          "SDL2_ttf.dll",
#elif defined(__APPLE__)
          "libSDL2_ttf-2.0.0.dylib", "SDL2_ttf.framework/SDL2_ttf",
#else
          "libSDL2_ttf-2.0.so.0", "libSDL2_ttf.so",
#endif
      }) {
    if (!m_library.Opened())
        Log::Error("FontLibrary: SDL_ttf is not installed, no text can be set: " + m_library.Error());
}

void* SdlTtfLibrary::Find(const char* name) const {
    // Starts as null, so a lookup that sets nothing is reported as null.
    void* fn = nullptr;
    m_library.Resolve(name, fn);
    return fn;
}

} // namespace engine

namespace {

// Fn comes from the header's own declaration through decltype, so a wrapper's call always matches
// the signature it was compiled against.
template <class Fn>
Fn Resolved(const char* name) {
    return reinterpret_cast<Fn>(engine::SdlTtfLibrary::Get().Find(name));
}

} // namespace

// The library's function of the same name, looked up once.
#define QV_TTF_REAL(name) static const auto real = Resolved<decltype(&::name)>(#name)

// What the engine calls of SDL_ttf, each handed to the opened library; without
// it, the answer of a call that failed.
extern "C" {

// SDL_SetError returns -1, so one expression records the message and yields the failure code.
int TTF_Init(void) {
    QV_TTF_REAL(TTF_Init);
    return real ? real() : SDL_SetError("SDL_ttf is not installed");
}

int TTF_WasInit(void) {
    QV_TTF_REAL(TTF_WasInit);
    return real ? real() : 0;
}

TTF_Font* TTF_OpenFontIndexRW(SDL_RWops* src, int freesrc, int ptsize, long index) {
    QV_TTF_REAL(TTF_OpenFontIndexRW);
    if (real) return real(src, freesrc, ptsize, index);
    // With freesrc set the stream belongs to this call even when opening fails; without this
    // close, it would leak. The error is set afterwards so that closing cannot replace the
    // message.
    if (src && freesrc) SDL_RWclose(src);
    SDL_SetError("SDL_ttf is not installed");
    return nullptr;
}

void TTF_CloseFont(TTF_Font* font) {
    QV_TTF_REAL(TTF_CloseFont);
    if (real) real(font);
}

void TTF_SetFontHinting(TTF_Font* font, int hinting) {
    QV_TTF_REAL(TTF_SetFontHinting);
    if (real) real(font, hinting);
}

int TTF_SetFontSize(TTF_Font* font, int ptsize) {
    QV_TTF_REAL(TTF_SetFontSize);
    return real ? real(font, ptsize) : -1;
}

void TTF_SetFontStyle(TTF_Font* font, int style) {
    QV_TTF_REAL(TTF_SetFontStyle);
    if (real) real(font, style);
}

void TTF_SetFontOutline(TTF_Font* font, int outline) {
    QV_TTF_REAL(TTF_SetFontOutline);
    if (real) real(font, outline);
}

int TTF_SetFontDirection(TTF_Font* font, TTF_Direction direction) {
    QV_TTF_REAL(TTF_SetFontDirection);
    return real ? real(font, direction) : -1;
}

int TTF_SetFontScriptName(TTF_Font* font, const char* script) {
    QV_TTF_REAL(TTF_SetFontScriptName);
    return real ? real(font, script) : -1;
}

int TTF_FontAscent(const TTF_Font* font) {
    QV_TTF_REAL(TTF_FontAscent);
    return real ? real(font) : 0;
}

int TTF_FontHeight(const TTF_Font* font) {
    QV_TTF_REAL(TTF_FontHeight);
    return real ? real(font) : 0;
}

// On -1 from the missing library, w and h are left unwritten, so check the result before reading
// them.
int TTF_SizeUTF8(TTF_Font* font, const char* text, int* w, int* h) {
    QV_TTF_REAL(TTF_SizeUTF8);
    return real ? real(font, text, w, h) : -1;
}

SDL_Surface* TTF_RenderUTF8_Blended(TTF_Font* font, const char* text, SDL_Color fg) {
    QV_TTF_REAL(TTF_RenderUTF8_Blended);
    return real ? real(font, text, fg) : nullptr;
}

int TTF_GlyphIsProvided32(TTF_Font* font, Uint32 ch) {
    QV_TTF_REAL(TTF_GlyphIsProvided32);
    return real ? real(font, ch) : 0;
}

} // extern "C"
