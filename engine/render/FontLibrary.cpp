/*
 * Leads from a script to a face, from a face to a file and from a file to an open SDL_ttf font.
 * Font() asks Choose(), which remembers the answer per face and weight; Resolve() below it shares
 * fonts per file and face index, and SetTo() adjusts the shared font to the request. A worker can
 * open a font ahead: Reserve() marks the file, Prepare() opens it and TakePrepared() hands it to
 * Resolve(). m_prepMutex guards the reservation containers, while m_open and m_faces rely on
 * callers taking turns.
 */
#include "engine/render/FontLibrary.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <filesystem>

#include <SDL_ttf.h>

#include "engine/core/Log.h"
#include "engine/render/FontLock.h"
#include "engine/render/FontStream.h"

namespace engine {
namespace {

struct FaceFiles {
    const char* regular;
    const char* bold;
};

FaceFiles FilesOf(FontFace face) {
    switch (face) {
    case FontFace::Arabic: return {"NotoSansArabic-Regular.ttf", "NotoSansArabic-Bold.ttf"};
    case FontFace::Hebrew: return {"NotoSansHebrew-Regular.ttf", "NotoSansHebrew-Bold.ttf"};
    case FontFace::Devanagari: return {"NotoSansDevanagari-Regular.ttf", "NotoSansDevanagari-Bold.ttf"};
    case FontFace::Bengali: return {"NotoSansBengali-Regular.ttf", "NotoSansBengali-Bold.ttf"};
    case FontFace::Thai: return {"NotoSansThai-Regular.ttf", "NotoSansThai-Bold.ttf"};
    // The four CJK faces share one collection file per weight and differ only in FaceIndex().
    case FontFace::CjkJapanese:
    case FontFace::CjkKorean:
    case FontFace::CjkSimplified:
    case FontFace::CjkTraditional: return {"NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc"};
    default: return {"NotoSans-Regular.ttf", "NotoSans-Bold.ttf"};
    }
}

constexpr FontFace kCjk[] = {FontFace::CjkJapanese, FontFace::CjkKorean, FontFace::CjkSimplified,
                             FontFace::CjkTraditional};

// The font engine opens and closes faces one at a time, whichever threads
// use the faces already open.
std::mutex& OpenMutex() {
    static std::mutex m;
    return m;
}

} // namespace

FontLibrary& FontLibrary::Get() {
    static FontLibrary lib;
    return lib;
}

FontLibrary::FontLibrary() {
    if (const char* env = std::getenv("QV_FONT_DIR"); env && *env) m_dirs.emplace_back(env);
    m_dirs.emplace_back("/usr/share/fonts/truetype/noto");
    m_dirs.emplace_back("/usr/share/fonts/opentype/noto");
    m_dirs.emplace_back("/usr/share/fonts/truetype/noto-cjk");
}

FontLibrary::~FontLibrary() { Clear(); }

// Clears first, because the remembered choices come from the old folders. Forgetting the warnings
// lets a face missing from the new ones be logged again.
void FontLibrary::SetSearchDirs(std::vector<std::string> dirs) {
    Clear();
    m_dirs = std::move(dirs);
    m_warnedFaces.clear();
}

void FontLibrary::Clear() {
    // The choices point into m_open, so they go before the fonts do.
    m_faces.clear();
    for (auto& [key, open] : m_open) CloseFont(open.font);
    m_open.clear();
    std::lock_guard<std::mutex> prep(m_prepMutex);
    // Only finished fonts are dropped here. A key still waiting for Prepare() stays reserved.
    for (auto& [key, open] : m_prepared) {
        CloseFont(open.font);
        m_reserved.erase(key);
    }
    m_prepared.clear();
}

bool FontLibrary::Reserve(FontFace face, bool bold) {
    std::lock_guard<std::mutex> fonts(FontLock::Mutex());
    if (!EnsureInit()) return false;
    const std::string path = PathOf(face, bold);
    if (path.empty()) return false;
    const FileKey key{path, FaceIndex(face)};
    // A file that could not be opened also has an entry here, so it is not reserved again.
    if (m_open.count(key)) return false;
    std::lock_guard<std::mutex> prep(m_prepMutex);
    // Two requests can lead to one file: when a face has no bold file, its bold request finds the
    // regular one, and only the first of the two is reserved.
    if (!m_reserved.insert(key).second) return false;
    m_reservedFiles[std::make_tuple(static_cast<int>(face), bold)] = key;
    return true;
}

void FontLibrary::Prepare(FontFace face, bool bold, int pixelSize, std::string_view sample, Script script, bool rtl) {
    pixelSize = std::max(pixelSize, 1);
    FileKey key;
    {
        // The file Reserve() found: looked up again, it would be looked for on disk twice.
        std::lock_guard<std::mutex> prep(m_prepMutex);
        const auto file = m_reservedFiles.find(std::make_tuple(static_cast<int>(face), bold));
        if (file == m_reservedFiles.end()) return;
        key = file->second;
        // Removing the entry makes a second Prepare() for the same reservation return above.
        m_reservedFiles.erase(file);
        if (!m_reserved.count(key) || m_prepared.count(key)) return;
    }
    // Nothing else uses this font before it is handed over below.
    TTF_Font* font = OpenFile(std::get<0>(key), std::get<1>(key), pixelSize);
    if (font && !sample.empty()) {
        TTF_SetFontDirection(font, rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
        TTF_SetFontScriptName(font, TextScript::Tag(script));
        int w = 0, h = 0;
        // The measured size is discarded; the call is made for the shaping it does. The copy
        // supplies the terminating zero that a string_view need not have.
        TTF_SizeUTF8(font, std::string(sample).c_str(), &w, &h);
    }
    {
        std::lock_guard<std::mutex> prep(m_prepMutex);
        // Stored even when the font is null: a text waiting in TakePrepared() would otherwise
        // never wake.
        m_prepared[key] = OpenFont{font, pixelSize, 0, TTF_STYLE_NORMAL};
    }
    m_prepDone.notify_all();
}

bool FontLibrary::TakePrepared(const FileKey& key, OpenFont& out) {
    std::unique_lock<std::mutex> prep(m_prepMutex);
    if (!m_reserved.count(key)) return false;
    // The condition is tested before sleeping, so a font finished earlier is taken at once.
    m_prepDone.wait(prep, [&] { return m_prepared.count(key) > 0; });
    out = m_prepared[key];
    m_prepared.erase(key);
    m_reserved.erase(key);
    return true;
}

// A failed start is remembered, so it is logged once and not tried for every text.
bool FontLibrary::EnsureInit() {
    if (TTF_WasInit()) return true;
    if (m_initFailed) return false;
    if (TTF_Init() != 0) {
        m_initFailed = true;
        Log::Error(std::string("FontLibrary: TTF_Init failed: ") + TTF_GetError());
        return false;
    }
    return true;
}

int FontLibrary::FaceIndex(FontFace face) {
    switch (face) {
    case FontFace::CjkJapanese: return 0;
    case FontFace::CjkKorean: return 1;
    case FontFace::CjkSimplified: return 2;
    case FontFace::CjkTraditional: return 3;
    default: return 0;
    }
}

FontFace FontLibrary::FaceFor(Script script, bool textHasKana, bool textHasHangul) {
    switch (script) {
    case Script::Arabic: return FontFace::Arabic;
    case Script::Hebrew: return FontFace::Hebrew;
    case Script::Devanagari: return FontFace::Devanagari;
    case Script::Bengali: return FontFace::Bengali;
    case Script::Thai: return FontFace::Thai;
    case Script::Hangul: return FontFace::CjkKorean;
    case Script::Kana: return FontFace::CjkJapanese;
    case Script::Han:
        if (textHasKana) return FontFace::CjkJapanese;
        if (textHasHangul) return FontFace::CjkKorean;
        return FontFace::CjkTraditional;
    default: return FontFace::Latin;
    }
}

// A substitute has an open font too, but it is the Latin one, so it does not count. A face counts
// only after Choose() has stored it; one merely prepared does not.
bool FontLibrary::IsOpen(FontFace face, bool bold) const {
    const auto it = m_faces.find(std::make_tuple(static_cast<int>(face), bold));
    return it != m_faces.end() && it->second.open && !it->second.substitute;
}

bool FontLibrary::IsCjk(FontFace face) {
    return std::find(std::begin(kCjk), std::end(kCjk), face) != std::end(kCjk);
}

FontFace FontLibrary::FaceInUse(FontFace preferred, bool bold) const {
    if (!IsCjk(preferred) || IsOpen(preferred, bold)) return preferred;
    // With several CJK faces open, the order of kCjk decides.
    for (FontFace f : kCjk)
        if (IsOpen(f, bold)) return f;
    return preferred;
}

std::string FontLibrary::PathOf(FontFace face, bool bold) const {
    const FaceFiles files = FilesOf(face);
    std::error_code ec;
    // The bold name is tried in every folder before the regular name is tried in any, so a real
    // bold file in a later folder wins over emboldening. The error code keeps an unreadable folder
    // from throwing.
    for (const char* file : {bold ? files.bold : files.regular, files.regular})
        for (const auto& dir : m_dirs) {
            const std::filesystem::path p = std::filesystem::path(dir) / file;
            if (std::filesystem::is_regular_file(p, ec)) return p.string();
        }
    return {};
}

TTF_Font* FontLibrary::Font(FontFace face, bool bold, int pixelSize, int outlinePx) {
    if (pixelSize < 1) pixelSize = 1;
    if (outlinePx < 0) outlinePx = 0;
    const FaceChoice& choice = Choose(face, bold, pixelSize);
    if (!choice.open) return nullptr;
    SetTo(*choice.open, pixelSize, outlinePx, choice.embolden ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    return choice.open->font;
}

// Each setter empties the font's glyph cache: only what differs is set.
void FontLibrary::SetTo(OpenFont& open, int pixelSize, int outlinePx, int style) {
    // The size is recorded only when setting it succeeded, so a failed change is tried again at
    // the next request.
    if (open.size != pixelSize && TTF_SetFontSize(open.font, pixelSize) == 0) open.size = pixelSize;
    if (open.style != style) {
        TTF_SetFontStyle(open.font, style);
        open.style = style;
    }
    if (open.outline != outlinePx) {
        TTF_SetFontOutline(open.font, outlinePx);
        open.outline = outlinePx;
    }
}

// The pixel size matters only if the file has to be opened now; it is not part of the key, and
// SetTo() applies the size of each request.
const FontLibrary::FaceChoice& FontLibrary::Choose(FontFace face, bool bold, int pixelSize) {
    const auto key = std::make_tuple(static_cast<int>(face), bold);
    if (auto it = m_faces.find(key); it != m_faces.end()) return it->second;
    FaceChoice choice = Resolve(face, bold, pixelSize);
    if (!choice.open && face != FontFace::Latin) {
        if (m_warnedFaces.insert(static_cast<int>(face)).second)
            Log::Warning("FontLibrary: no font file for face " + std::to_string(static_cast<int>(face)) +
                         ", using the Latin face");
        // Recursion stops after one step, since the Latin face has no fallback. If Latin cannot be
        // opened either, the null choice is stored as well and Font() returns null.
        choice = Choose(FontFace::Latin, bold, pixelSize);
        choice.substitute = true;
    }
    // Elements of a std::map stay in place when others are added, so the returned reference holds
    // until Clear().
    return m_faces[key] = choice;
}

FontLibrary::FaceChoice FontLibrary::Resolve(FontFace face, bool bold, int pixelSize) {
    if (!EnsureInit()) return {};
    const std::string path = PathOf(face, bold);
    if (path.empty()) {
        // Face numbers start at 0, so -1 is free to mark this message as logged.
        if (face == FontFace::Latin && m_warnedFaces.insert(-1).second)
            Log::Error("FontLibrary: NotoSans-Regular.ttf not found; texts will not show (install fonts-noto-core)");
        return {};
    }
    const FileKey key{path, FaceIndex(face)};
    // The entry is made before the font is opened. If opening fails it stays with a null font, and
    // later requests for that file stop at the check below instead of trying the disk again.
    const auto [it, opened] = m_open.try_emplace(key);
    // TakePrepared() may block until the worker is done; only a file nobody reserved is opened
    // here.
    if (opened && !TakePrepared(key, it->second)) {
        it->second.font = OpenFile(path, FaceIndex(face), pixelSize);
        it->second.size = pixelSize;
    }
    if (!it->second.font) return {};
    // A bold request served by the regular file is emboldened.
    return {&it->second, bold && path.find("Bold") == std::string::npos};
}

TTF_Font* FontLibrary::OpenFile(const std::string& path, int faceIndex, int pixelSize) {
    SDL_RWops* rw = FontStream::Open(path);
    TTF_Font* font = nullptr;
    if (rw) {
        std::lock_guard<std::mutex> opening(OpenMutex());
        // The argument 1 hands the stream to SDL_ttf, which closes it with the font or when
        // opening fails. The lock is needed because Prepare() gets here without the font lock.
        font = TTF_OpenFontIndexRW(rw, 1, pixelSize, faceIndex);
    }
    if (!font) {
        Log::Error("FontLibrary: cannot open " + path + ": " + TTF_GetError());
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    return font;
}

// Null is accepted because failed opens are kept as entries with a null font.
void FontLibrary::CloseFont(TTF_Font* font) {
    if (!font) return;
    std::lock_guard<std::mutex> closing(OpenMutex());
    TTF_CloseFont(font);
}

} // namespace engine
