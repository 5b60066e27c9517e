#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteJob.h"
#include "engine/render/TextJob.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/UIDrawList.h"

namespace engine {

class GameObject;
class Image;
class Text;

// A vertex as SDL_RenderGeometry takes it (SdlRenderer checks the layout).
struct DrawVertex {
    float x, y;
    uint8_t r, g, b, a;
    float u, v;
};

// Output pixels, y down.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PixelRect&) const = default;
};

// One geometry call: triangles [first, first + count) of the index list
// over vertices [firstVertex, firstVertex + vertexCount), all from one
// texture under one clip rect.
struct DrawBatch {
    SDL_Texture* texture = nullptr; // null for an atlas page (found by id) and untextured
    uint64_t textureId = 0;         // 0: untextured
    bool texels = false;            // an atlas page: texture coordinates are in texels
    int clip = 0;                   // index into clips()
    int first = 0, count = 0;
    int firstVertex = 0, vertexCount = 0;
    uint64_t generations = 0; // of the textures' contents it samples
};

// Turns the loaded scenes' draw list into the frame's geometry: what lies
// outside the canvas or its clip rect is left out, and consecutive items
// sharing a texture (an atlas page) and a clip rect go into one batch. The
// frame's signature changes whenever anything drawn would: its geometry,
// colours, clips and the textures it samples; an unchanged signature means
// the last picture still stands.
class DrawBatcher {
public:
    // Finds or makes the texture a job needs.
    class Source {
    public:
        virtual ~Source() = default;
        virtual TextureCache::Entry* Sprite(const SpriteJob& job) = 0;
        virtual TextureCache::Entry* Text(const TextJob& job) = 0;
    };
    // Canvas units to output pixels.
    struct View {
        float scale = 1, ox = 0, oy = 0;
    };

    void Build(const View& view, Source& source);
    // Trees the next builds leave out, as if hidden (a panel whose textures
    // are still being painted).
    void LeaveOut(std::vector<const GameObject*> roots) { m_leftOut = std::move(roots); }

    const std::vector<DrawVertex>& vertices() const { return m_vertices; }
    // For the renderer to finish texture coordinates in place once the
    // signature is taken; the next Build starts over.
    std::vector<DrawVertex>& vertices() { return m_vertices; }
    const std::vector<int>& indices() const { return m_indices; }
    const std::vector<DrawBatch>& batches() const { return m_batches; }
    const std::vector<PixelRect>& clips() const { return m_clips; }
    uint64_t signature() const { return m_signature; }
    // Per batch, the signature of the picture up to and including it: two
    // frames whose first k batches draw the same pixels agree on the first k.
    const std::vector<uint64_t>& runningSignatures() const { return m_running; }
    // Items left out because they lie wholly outside the canvas or their clip.
    int culled() const { return m_culled; }
    const UIDrawList& drawList() const { return m_list; }

    // Whether any part of the item can land inside the canvas and its clip.
    static bool InView(const UIDrawItem& item);

private:
    struct Corner {
        float x, y, u, v;
    };
    bool LeftOut(const UIDrawItem& item) const;
    void AddImage(const UIDrawItem& item, const Image& image, Source& source);
    void AddText(const UIDrawItem& item, const Text& text, Source& source);
    // The image's polygon (its fill) into m_poly.
    void BuildFill(const Image& img, Rect r);
    // The sprite job's image in nine slices from its texture.
    void AddSliced(const Affine2& world, Color c, const TextureCache::Place& place);
    int ClipOf(const UIDrawItem& item);
    // Appends a polygon (fan around its first corner) in local units, drawn
    // from `place` of a texture under the current clip.
    void AddFan(const Affine2& world, const Corner* v, int n, Color top, Color bottom, float yTop, float yBottom,
                const TextureCache::Place* place);
    // Turns the axis-aligned quad at m_vertices[base] so its top-left pixel corner comes first.
    void StartAtTopLeft(int base);
    static void Mix(uint64_t& into, uint64_t v);
    static void MixBytes(uint64_t& into, const void* data, size_t size);
    // Running signatures of the batches; the last is the frame's.
    void Sign();
    // The polygon cut to the current item's turned masks, into m_cut; false when nothing is left.
    bool CutToMasks(const Affine2& world, const Corner* v, int n);

    View m_view;
    UIDrawList m_list;
    std::vector<DrawVertex> m_vertices;
    std::vector<int> m_indices;
    std::vector<DrawBatch> m_batches;
    std::vector<PixelRect> m_clips;
    std::vector<Corner> m_poly;
    std::vector<uint64_t> m_running;
    int m_clip = 0;
    int m_mask = -1;
    uint64_t m_itemGeneration = 0; // of the texture the item being added samples
    std::vector<Corner> m_cut, m_scratch;
    int m_culled = 0;
    uint64_t m_signature = 0;
    SpriteJob m_spriteJob;
    TextJob m_textJob;
    std::vector<const GameObject*> m_leftOut;
};

} // namespace engine
