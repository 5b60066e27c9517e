/*
 * Splits each text into script runs and collects the distinct non-Latin faces they need, by face
 * and weight. Calls to Add() extend one list, so the entries a text adds and its rank depend on
 * the texts added before it.
 */
#include "engine/render/FacePlan.h"

#include <algorithm>

#include "engine/ui/Utf8.h"

namespace engine {

int FacePlan::Add(std::string_view utf8, bool bold, int pixelSize, bool rtl) {
    const std::u32string text = Utf8::Decode(utf8);
    const TextScript::CjkMix cjk = TextScript::CjkMixOf(text);
    int rank = 0;
    bool undecided = false;
    for (const ScriptRun& run : TextScript::Segment(text, rtl)) {
        const FontFace face = FontLibrary::FaceFor(run.script, cjk.kana, cjk.hangul);
        if (face == FontFace::Latin) continue;
        // Without ideographs, a CJK run goes to whichever CJK face is open then.
        if (!cjk.han && FontLibrary::IsCjk(face)) {
            undecided = true;
            continue;
        }
        auto it = std::find_if(m_faces.begin(), m_faces.end(),
                               [&](const Face& f) { return f.face == face && f.bold == bold; });
        if (it == m_faces.end()) {
            // The size and sample of the first text to need the face are kept; later ones do not
            // change them.
            m_faces.push_back({face, bold, pixelSize,
                               Utf8::Encode(std::u32string_view(text).substr(run.begin, run.end - run.begin)),
                               run.script, run.rtl});
            it = m_faces.end() - 1;
        }
        // Ranks count from 1: a text needing only the second face gets 2, and so does one needing
        // both.
        rank = std::max(rank, static_cast<int>(it - m_faces.begin()) + 1);
    }
    return undecided ? -1 : rank;
}

} // namespace engine
