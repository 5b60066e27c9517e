#include "engine/render/FontLibrary.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include <SDL_ttf.h>

#include "engine/core/Log.h"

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
    case FontFace::CjkJapanese:
    case FontFace::CjkKorean:
    case FontFace::CjkSimplified:
    case FontFace::CjkTraditional: return {"NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc"};
    default: return {"NotoSans-Regular.ttf", "NotoSans-Bold.ttf"};
    }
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

void FontLibrary::SetSearchDirs(std::vector<std::string> dirs) {
    Clear();
    m_dirs = std::move(dirs);
    m_warnedFaces.clear();
}

void FontLibrary::Clear() {
    for (auto& [key, font] : m_fonts)
        if (font) TTF_CloseFont(font);
    m_fonts.clear();
    m_files.clear();
}

const FontFile* FontLibrary::FileAt(const std::string& path) {
    auto it = m_files.find(path);
    if (it == m_files.end()) it = m_files.emplace(path, FontFile::Open(path)).first;
    return it->second.get();
}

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

std::string FontLibrary::PathOf(FontFace face, bool bold) const {
    const FaceFiles files = FilesOf(face);
    std::error_code ec;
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
    const auto key = std::make_tuple(static_cast<int>(face), bold, pixelSize, outlinePx);
    if (auto it = m_fonts.find(key); it != m_fonts.end()) return it->second;
    TTF_Font* font = Open(face, bold, pixelSize, outlinePx);
    if (!font && face != FontFace::Latin) {
        if (m_warnedFaces.insert(static_cast<int>(face)).second)
            Log::Warning("FontLibrary: no font file for face " + std::to_string(static_cast<int>(face)) +
                         ", using the Latin face");
        font = Font(FontFace::Latin, bold, pixelSize, outlinePx);
    }
    m_fonts[key] = font;
    return font;
}

TTF_Font* FontLibrary::Open(FontFace face, bool bold, int pixelSize, int outlinePx) {
    if (!EnsureInit()) return nullptr;
    const std::string path = PathOf(face, bold);
    if (path.empty()) {
        if (face == FontFace::Latin && m_warnedFaces.insert(-1).second)
            Log::Error("FontLibrary: NotoSans-Regular.ttf not found; texts will not show (install fonts-noto-core)");
        return nullptr;
    }
    const FontFile* file = FileAt(path);
    SDL_RWops* rw = file && file->size() <= static_cast<size_t>(INT32_MAX)
                        ? SDL_RWFromConstMem(file->data(), static_cast<int>(file->size()))
                        : nullptr;
    TTF_Font* font = rw ? TTF_OpenFontIndexRW(rw, 1, pixelSize, FaceIndex(face)) : nullptr;
    if (!font) {
        Log::Error("FontLibrary: cannot open " + path + ": " + TTF_GetError());
        return nullptr;
    }
    // A bold request served by the regular file is emboldened.
    if (bold && path.find("Bold") == std::string::npos) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    if (outlinePx > 0) TTF_SetFontOutline(font, outlinePx);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    return font;
}

} // namespace engine
