#pragma once
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/ui/TextScript.h"

// SDL_ttf's own declaration of its font handle, so that naming one needs none of SDL_ttf.
typedef struct _TTF_Font TTF_Font;

namespace engine {

// The font families a text run can be set in.
enum class FontFace { Latin, Arabic, Hebrew, Devanagari, Bengali, Thai, CjkJapanese, CjkKorean, CjkSimplified, CjkTraditional };

// Noto fonts from their system paths, each file (and face in a collection)
// opened once, on first use, and set to the pixel size, outline and weight
// of each request: a font opened per size held its own copies of the shaping
// and glyph-mapping tables, megabytes for the CJK collection. Fonts read
// their files as they need them (FontStream) rather than mapping them: the
// font engine keeps its own copy of every table it reads either way, and a
// mapping of the 20 MB CJK collection also held every page a glyph lookup
// touched. A face
// whose file is missing is logged once and set in the Latin face instead.
// Serves one thread at a time (FontLock), except for the opening of faces
// reserved ahead (Reserve, Prepare).
class FontLibrary {
public:
    static FontLibrary& Get();
    ~FontLibrary();

    // Null only when not even the Latin face can be opened. The font is set
    // as asked until the next call: use it before asking for another.
    TTF_Font* Font(FontFace face, bool bold, int pixelSize, int outlinePx = 0);

    // The face for a run of `script`; Han goes to the Japanese face in texts
    // holding kana, the Korean one in texts holding Hangul, else Traditional.
    static FontFace FaceFor(Script script, bool textHasKana, bool textHasHangul);
    // Where a run that `preferred` would set is set when its glyphs look the
    // same in every face of the CJK collection (kana and Hangul do; ideographs
    // and their punctuation do not): in `preferred` when that is open, else
    // in a CJK face that is, rather than opening another (each costs
    // megabytes).
    FontFace FaceInUse(FontFace preferred, bool bold) const;
    // One of the faces of the CJK collection.
    static bool IsCjk(FontFace face);

    // The font file of a face ("" when not found) and its face index.
    std::string PathOf(FontFace face, bool bold) const;
    static int FaceIndex(FontFace face);
    bool Available(FontFace face) const { return !PathOf(face, false).empty(); }

    // Folders searched for the font files, in order ($QV_FONT_DIR first, then
    // the Debian Noto folders).
    void SetSearchDirs(std::vector<std::string> dirs);
    const std::vector<std::string>& searchDirs() const { return m_dirs; }

    // Opening a face on another thread while texts are set in others:
    // opening a face and shaping its first run take a good part of a
    // millisecond (the CJK collection two). Reserve() names a face (false
    // when it is open already, reserved, or has no file); Prepare() then
    // opens it on one worker, without the font lock, and shapes `sample`
    // in it. A text that asks for a reserved face waits for it rather than
    // opening its own, so every reserved face must be prepared.
    bool Reserve(FontFace face, bool bold);
    void Prepare(FontFace face, bool bold, int pixelSize, std::string_view sample, Script script, bool rtl);

    // Closes every open font and file.
    void Clear();
    // Files and faces opened so far (or tried and found unreadable).
    size_t openFaces() const { return m_open.size(); }

private:
    // One opened file and face index, with what it is set to now.
    struct OpenFont {
        TTF_Font* font = nullptr; // null: it could not be opened (remembered)
        int size = 0, outline = 0, style = 0;
    };
    // What a face and weight are set in: an opened font, emboldened when
    // the face has no bold file.
    struct FaceChoice {
        OpenFont* open = nullptr;
        bool embolden = false;
        bool substitute = false; // the Latin face, standing in for a missing file
    };

    FontLibrary();
    const FaceChoice& Choose(FontFace face, bool bold, int pixelSize);
    FaceChoice Resolve(FontFace face, bool bold, int pixelSize);
    using FileKey = std::tuple<std::string, int>; // file and face index
    static TTF_Font* OpenFile(const std::string& path, int faceIndex, int pixelSize);
    static void CloseFont(TTF_Font* font);
    // The font prepared for a reserved file, waited for; false when it was not reserved.
    bool TakePrepared(const FileKey& key, OpenFont& out);
    static void SetTo(OpenFont& open, int pixelSize, int outlinePx, int style);
    bool EnsureInit();
    bool IsOpen(FontFace face, bool bold) const;

    std::vector<std::string> m_dirs;
    std::map<std::tuple<int, bool>, FaceChoice> m_faces;
    std::map<FileKey, OpenFont> m_open;
    std::set<int> m_warnedFaces;
    bool m_initFailed = false;
    // Faces reserved and, once Prepare is done, their fonts.
    std::mutex m_prepMutex;
    std::condition_variable m_prepDone;
    std::set<FileKey> m_reserved;
    std::map<std::tuple<int, bool>, FileKey> m_reservedFiles; // by face and boldness, until prepared
    std::map<FileKey, OpenFont> m_prepared;
};

} // namespace engine
