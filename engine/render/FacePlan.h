#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/FontLibrary.h"
#include "engine/ui/TextScript.h"

namespace engine {

// The faces a batch of texts will be set in besides the Latin ones, in the
// order they are first needed, so that a worker can open them
// (FontLibrary::Prepare) while the texts needing none of them are set, and
// how late in that order each text comes.
class FacePlan {
public:
    struct Face {
        FontFace face = FontFace::Latin;
        bool bold = false;
        int pixelSize = 1;
        std::string sample; // the first run set in it, shaped to ready the face
        Script script = Script::Latin;
        bool rtl = false;
    };

    // Plans a text's faces; its rank: 0 when it needs only Latin faces, i
    // when the last face of faces() it needs is the i-th, and -1 (set it
    // after all the others) when it holds kana or Hangul without
    // ideographs: those go to whichever CJK face is open by then, and
    // setting it last lets it share the one an earlier text opened instead
    // of opening another (each takes megabytes).
    int Add(std::string_view utf8, bool bold, int pixelSize, bool rtl);
    const std::vector<Face>& faces() const { return m_faces; }

private:
    std::vector<Face> m_faces;
};

} // namespace engine
