#include "engine/render/FacePlan.h"

#include <algorithm>

#include "engine/ui/Utf8.h"

namespace engine {
namespace {

bool IsCjk(FontFace f) {
    return f == FontFace::CjkJapanese || f == FontFace::CjkKorean || f == FontFace::CjkSimplified ||
           f == FontFace::CjkTraditional;
}

} // namespace

int FacePlan::Add(std::string_view utf8, bool bold, int pixelSize, bool rtl) {
    const std::u32string text = Utf8::Decode(utf8);
    bool hasKana = false, hasHangul = false, hasHan = false;
    for (char32_t c : text) {
        const Script s = TextScript::Of(c);
        hasKana = hasKana || s == Script::Kana;
        hasHangul = hasHangul || s == Script::Hangul;
        hasHan = hasHan || s == Script::Han;
    }
    int rank = 0;
    bool undecided = false;
    for (const ScriptRun& run : TextScript::Segment(text, rtl)) {
        const FontFace face = FontLibrary::FaceFor(run.script, hasKana, hasHangul);
        if (face == FontFace::Latin) continue;
        if (!hasHan && IsCjk(face)) {
            undecided = true;
            continue;
        }
        auto it = std::find_if(m_faces.begin(), m_faces.end(),
                               [&](const Face& f) { return f.face == face && f.bold == bold; });
        if (it == m_faces.end()) {
            m_faces.push_back({face, bold, pixelSize,
                               Utf8::Encode(std::u32string_view(text).substr(run.begin, run.end - run.begin)),
                               run.script, run.rtl});
            it = m_faces.end() - 1;
        }
        rank = std::max(rank, static_cast<int>(it - m_faces.begin()) + 1);
    }
    return undecided ? -1 : rank;
}

} // namespace engine
