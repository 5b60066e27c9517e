/*
 * Turns the UI draw list into pixel vertices, triangle indices and batches to be drawn in order.
 * Build walks the list, drops hidden, left-out and out-of-view items, and sets the clip, mask and
 * generation members that later steps read. AddImage and AddText shape the remaining items into
 * polygons, and AddFan cuts these to the masks, converts them to pixels and appends them to the
 * last batch or a new one. Sign hashes the finished batches, so it has to run last.
 */
#include "engine/render/DrawBatcher.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/render/DrawCost.h"
#include "engine/render/NineSlice.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UICoordinates.h"

namespace engine {
namespace {

// Canvas units have their origin at the centre with y up, while view pixels run from the top left
// with y down. That is why conversions add kHalfW to x but subtract y from kHalfH.
constexpr float kHalfW = UICoordinates::kWidth / 2, kHalfH = UICoordinates::kHeight / 2;

uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Anchors count row by row, three to a row: value 5 is column 2, row 1.
int ColumnOf(TextAnchor a) { return static_cast<int>(a) % 3; }
int RowOf(TextAnchor a) { return static_cast<int>(a) / 3; }

// The point on the rect's edge in direction `a` (radians) from its centre.
Vec2 EdgePoint(Rect r, float a) {
    // A ray from the centre meets a vertical side after hw / |cos| and a horizontal one after hh /
    // |sin|, and the nearer hit is the edge. A component close to zero is skipped, since the ray
    // then runs along those sides and the division would blow up.
    const float hw = r.w / 2, hh = r.h / 2, c = std::cos(a), s = std::sin(a);
    float t = 1e30f;
    if (std::fabs(c) > 1e-6f) t = std::min(t, hw / std::fabs(c));
    if (std::fabs(s) > 1e-6f) t = std::min(t, hh / std::fabs(s));
    return {r.x + hw + c * t, r.y + hh + s * t};
}

float RadialStart(int origin) {
    constexpr float kPi = 3.14159265f;
    switch (origin) {
    case Image::kRadialRight: return 0;
    case Image::kRadialTop: return kPi / 2;
    case Image::kRadialLeft: return kPi;
    default: return -kPi / 2;
    }
}

// What the item may draw into: the canvas, narrowed by its clip.
Rect VisibleArea(const UIDrawItem& item) {
    Rect area = UICoordinates::Bounds();
    if (!item.clipped) return area;
    const float x0 = std::max(area.x, item.clip.x), y0 = std::max(area.y, item.clip.y);
    const float x1 = std::min(area.x + area.w, item.clip.x + item.clip.w);
    const float y1 = std::min(area.y + area.h, item.clip.y + item.clip.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool Overlaps(Rect a, Rect b) { return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h; }

} // namespace

// Text of 200 x 40 units at font size 20 is grown by 220 on each side before the test. Turned
// masks are not considered here, so an item they hide completely still passes and is dropped later
// in AddFan.
bool DrawBatcher::InView(const UIDrawItem& item) {
    Rect local = item.graphic->LocalRect();
    if (item.graphic->kind() == Graphic::Kind::Text) {
        // Set text may spill out of its rect (overflow, outline, best fit
        // going the other way): only text well away from the area is left out.
        const float grow = std::max(local.w, local.h) + static_cast<const Text&>(*item.graphic).fontSize();
        local = {local.x - grow, local.y - grow, local.w + 2 * grow, local.h + 2 * grow};
    }
    return Overlaps(item.world.Bounds(local), VisibleArea(item));
}

// The shifts of the running value make the result depend on order, so the same batches drawn in
// another order give another hash.
void DrawBatcher::Mix(uint64_t& into, uint64_t v) {
    into ^= v + 0x9E3779B97F4A7C15ull + (into << 6) + (into >> 2);
}

void DrawBatcher::MixBytes(uint64_t& into, const void* data, size_t size) {
    // Four independent lanes, so a long vertex list hashes at memory speed;
    // each step is one-to-one in its word, so any change shows.
    constexpr uint64_t kPrime = 0x100000001B3ull;
    uint64_t lanes[4] = {0x9E3779B97F4A7C15ull, 0xC2B2AE3D27D4EB4Full, 0x165667B19E3779F9ull, 0x27D4EB2F165667C5ull};
    const auto* bytes = static_cast<const unsigned char*>(data);
    size_t i = 0;
    for (; i + 32 <= size; i += 32)
        for (int k = 0; k < 4; ++k) {
            uint64_t w;
            std::memcpy(&w, bytes + i + 8 * k, 8);
            lanes[k] = (lanes[k] ^ w) * kPrime;
        }
    // Up to 31 tail bytes go into the first lane one at a time. The size is mixed in last, so
    // length counts as well as content.
    for (; i < size; ++i) lanes[0] = (lanes[0] ^ bytes[i]) * kPrime;
    for (const uint64_t lane : lanes) Mix(into, lane);
    Mix(into, size);
}

void DrawBatcher::Build(const View& view, Source& source) {
    m_view = view;
    m_vertices.clear();
    m_indices.clear();
    m_batches.clear();
    m_clips.clear();
    m_culled = 0;
    m_list.Build();
    for (const UIDrawItem& item : m_list.items()) {
        if (!DrawCost::Shows(item) || LeftOut(item)) continue;
        if (!InView(item)) {
            ++m_culled;
            continue;
        }
        // AddFan reads these three members, so they must be set before the item is added. The
        // generation stays 0 for items that use no texture.
        m_clip = ClipOf(item);
        m_mask = item.mask;
        m_itemGeneration = 0;
        if (item.graphic->kind() == Graphic::Kind::Image) {
            AddImage(item, static_cast<const Image&>(*item.graphic), source);
        } else {
            AddText(item, static_cast<const Text&>(*item.graphic), source);
        }
    }
    Sign();
}

bool DrawBatcher::LeftOut(const UIDrawItem& item) const {
    if (m_leftOut.empty()) return false;
    // Walking up the parents means that listing one object leaves out its whole subtree.
    for (const GameObject* go = item.graphic->gameObject(); go; go = go->parent())
        if (std::find(m_leftOut.begin(), m_leftOut.end(), go) != m_leftOut.end()) return true;
    return false;
}

void DrawBatcher::Sign() {
    // Everything drawn is in the batches: their vertices and triangles, the
    // textures and the generations of their contents, and the clips.
    m_running.clear();
    uint64_t h = 0;
    for (const DrawBatch& b : m_batches) {
        const PixelRect& c = m_clips[static_cast<size_t>(b.clip)];
        MixBytes(h, m_vertices.data() + b.firstVertex, static_cast<size_t>(b.vertexCount) * sizeof(DrawVertex));
        MixBytes(h, m_indices.data() + b.first, static_cast<size_t>(b.count) * sizeof(int));
        Mix(h, b.textureId);
        Mix(h, b.generations);
        Mix(h, (static_cast<uint64_t>(static_cast<uint32_t>(c.x)) << 32) | static_cast<uint32_t>(c.y));
        Mix(h, (static_cast<uint64_t>(static_cast<uint32_t>(c.w)) << 32) | static_cast<uint32_t>(c.h));
        // Entry i covers batches 0 to i, so two builds with equal entries at i match up to that
        // batch, barring a hash collision.
        m_running.push_back(h);
    }
    m_signature = h;
}

int DrawBatcher::ClipOf(const UIDrawItem& item) {
    const Rect clip = VisibleArea(item);
    const float s = m_view.scale;
    // Edges are rounded outwards so that partly covered pixels stay drawable: a span from 10.2 to
    // 20.6 becomes 10 to 21, 11 pixels wide. An empty clip still gets one pixel a side.
    const int x0 = static_cast<int>(std::floor(m_view.ox + (clip.x + kHalfW) * s));
    const int x1 = static_cast<int>(std::ceil(m_view.ox + (clip.x + clip.w + kHalfW) * s));
    const int y0 = static_cast<int>(std::floor(m_view.oy + (kHalfH - clip.y - clip.h) * s));
    const int y1 = static_cast<int>(std::ceil(m_view.oy + (kHalfH - clip.y) * s));
    const PixelRect r{x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
    // Only the last clip is compared. Neighbouring items with the same clip share an index, which
    // lets AddFan keep them in one batch, and returning to an earlier clip adds a new entry.
    if (m_clips.empty() || !(m_clips.back() == r)) m_clips.push_back(r);
    return static_cast<int>(m_clips.size()) - 1;
}

// Clips the polygon against each mask edge in turn, in the item's own space, and leaves the result
// in m_cut until the next call. The input must not point into m_cut, which is overwritten first. A
// transform that squashes the item to no area has no inverse, so nothing is drawn.
bool DrawBatcher::CutToMasks(const Affine2& world, const Corner* v, int n) {
    m_cut.assign(v, v + n);
    if (std::fabs(world.a * world.d - world.b * world.c) < 1e-9f) return false;
    const Affine2 toLocal = world.Inverse();
    const auto& shapes = m_list.maskShapes();
    // Each mask links to the one around it, so the loop leaves the part that lies inside them all.
    for (int m = m_mask; m >= 0 && !m_cut.empty(); m = shapes[static_cast<size_t>(m)].outer) {
        const UIMaskShape& s = shapes[static_cast<size_t>(m)];
        const Affine2 into = toLocal * s.world; // the mask's rect in the polygon's own space
        const Rect r = s.local;
        const Vec2 quad[4] = {into.Apply({r.x, r.y}), into.Apply({r.x + r.w, r.y}), into.Apply({r.x + r.w, r.y + r.h}),
                              into.Apply({r.x, r.y + r.h})};
        // A mirrored mask lists its corners the other way round. The sign of its turn flips the
        // edge test, so that inside is positive or zero either way.
        const float turn = (quad[1].x - quad[0].x) * (quad[2].y - quad[1].y) - (quad[1].y - quad[0].y) * (quad[2].x - quad[1].x);
        const float side = turn < 0 ? -1.0f : 1.0f;
        for (int e = 0; e < 4 && !m_cut.empty(); ++e) {
            const Vec2 a = quad[e], b = quad[(e + 1) % 4];
            auto inside = [&](const Corner& p) { return side * ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)); };
            m_scratch.clear();
            for (size_t i = 0; i < m_cut.size(); ++i) {
                const Corner& p = m_cut[i];
                const Corner& q = m_cut[(i + 1) % m_cut.size()];
                const float dp = inside(p), dq = inside(q);
                if (dp >= 0) m_scratch.push_back(p);
                if ((dp >= 0) != (dq >= 0)) {
                    // With distances 3 and -1 the crossing lies at t = 0.75. The signs differ
                    // here, so the divisor cannot be zero. Texture coordinates are cut at the same
                    // point, which keeps the picture in place.
                    const float t = dp / (dp - dq);
                    m_scratch.push_back({p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t, p.u + (q.u - p.u) * t,
                                         p.v + (q.v - p.v) * t});
                }
            }
            m_cut.swap(m_scratch);
        }
    }
    return m_cut.size() >= 3;
}

void DrawBatcher::AddFan(const Affine2& world, const Corner* v, int n, Color top, Color bottom, float yTop,
                         float yBottom, const TextureCache::Place* place) {
    if (m_mask >= 0) {
        // Cut to the exact shape of the turned masks over the item; the clip
        // rect only bounds them. A fan of more than four corners (a radial
        // fill) need not be convex, so it is cut triangle by triangle.
        if (n > 4) {
            for (int i = 1; i + 1 < n; ++i) {
                const Corner tri[3] = {v[0], v[i], v[i + 1]};
                AddFan(world, tri, 3, top, bottom, yTop, yBottom, place);
            }
            return;
        }
        if (!CutToMasks(world, v, n)) return;
        // The cut polygon stays in m_cut while the rest of this call reads it, so nothing below
        // may call CutToMasks.
        v = m_cut.data();
        n = static_cast<int>(m_cut.size());
    }
    const uint64_t id = place ? place->id : 0;
    // Only the last batch may be extended. Joining an earlier one with the same texture would draw
    // this item beneath things that come before it in the list. Untextured fans share id 0.
    if (m_batches.empty() || m_batches.back().textureId != id || m_batches.back().clip != m_clip)
        m_batches.push_back(DrawBatch{place ? place->texture : nullptr, id, place && place->texels, m_clip,
                                      static_cast<int>(m_indices.size()), 0, static_cast<int>(m_vertices.size()), 0});
    // Upright quads go to whole pixels, so pieces that share an edge, such as those of a sliced
    // sprite, round to the same line and leave no seam. Turned quads keep their fractions, as
    // rounding would bend their edges.
    const bool snap = n == 4 && std::fabs(world.b) < 1e-5f && std::fabs(world.c) < 1e-5f;
    const bool gradient = !(top == bottom) && yTop != yBottom;
    // A polygon's 0 to 1 coordinates are scaled into the part of the texture that its place
    // covers.
    const float u0 = place ? place->u0 : 0, du = place ? place->u1 - place->u0 : 1;
    const float v0 = place ? place->v0 : 0, dv = place ? place->v1 - place->v0 : 1;
    const int base = static_cast<int>(m_vertices.size());
    for (int i = 0; i < n; ++i) {
        const Vec2 p0 = world.Apply({v[i].x, v[i].y});
        float px = m_view.ox + (p0.x + kHalfW) * m_view.scale, py = m_view.oy + (kHalfH - p0.y) * m_view.scale;
        if (snap) {
            px = std::round(px);
            py = std::round(py);
        }
        // The blend uses the height before the transform, so a corner made by a mask cut gets the
        // colour its position had in the uncut shape.
        const Color c =
            gradient ? Color::Lerp(top, bottom, std::clamp((yTop - v[i].y) / (yTop - yBottom), 0.0f, 1.0f)) : top;
        m_vertices.push_back(DrawVertex{px, py, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a), u0 + v[i].u * du,
                                        v0 + v[i].v * dv});
    }
    if (snap) StartAtTopLeft(base);
    // Four corners give the triangles 0,1,2 and 0,2,3. Indices count from the start of m_vertices,
    // not from the batch.
    for (int i = 1; i + 1 < n; ++i) {
        m_indices.push_back(base);
        m_indices.push_back(base + i);
        m_indices.push_back(base + i + 1);
    }
    DrawBatch& batch = m_batches.back();
    // Multiplying before adding makes order count. New contents under an unchanged texture id thus
    // still change the signature.
    batch.generations = batch.generations * 0x100000001B3ull + m_itemGeneration;
    batch.count = static_cast<int>(m_indices.size()) - batch.first;
    batch.vertexCount = static_cast<int>(m_vertices.size()) - batch.firstVertex;
}

void DrawBatcher::StartAtTopLeft(int base) {
    // SDL's software renderer blits a pair of triangles as one rectangle copy
    // or fill only when they share the top-left to bottom-right diagonal; any
    // other split goes through its per-pixel triangle filler, about ten times
    // slower over a full-screen sprite. The fan's diagonal runs from its first
    // corner, so that corner is made the top-left one.
    DrawVertex* q = m_vertices.data() + base;
    // The top-left corner has the smallest x + y. For (0,10), (10,10), (10,0), (0,0) that is the
    // last one, and rotating puts it first while keeping the winding and each corner's colour and
    // texture coordinates.
    int first = 0;
    for (int i = 1; i < 4; ++i)
        if (q[i].x + q[i].y < q[first].x + q[first].y) first = i;
    std::rotate(q, q + first, q + 4);
}

void DrawBatcher::BuildFill(const Image& img, Rect r) {
    const float x0 = r.x, x1 = r.x + r.w, y0 = r.y, y1 = r.y + r.h;
    // Texture v runs downwards, so the top edge y1 gets 0.
    auto at = [&](float x, float y) { return Corner{x, y, (x - x0) / r.w, (y1 - y) / r.h}; };
    m_poly.clear();
    const float f = img.visibleFill();
    if (f >= 1.0f || img.fillMethod() == Image::FillMethod::Horizontal || img.fillMethod() == Image::FillMethod::Vertical) {
        // Coordinates still refer to the whole rect, so a partial fill uncovers the picture rather
        // than squeezing it. A quarter fill from the right of a 100-unit rect starts at x = 75
        // with u = 0.75.
        float ax = x0, bx = x1, ay = y0, by = y1;
        if (f < 1.0f && img.fillMethod() == Image::FillMethod::Horizontal) {
            if (img.fillOrigin() == Image::kOriginRight) {
                ax = x1 - f * r.w;
            } else {
                bx = x0 + f * r.w;
            }
        } else if (f < 1.0f) {
            if (img.fillOrigin() == Image::kOriginTop) {
                ay = y1 - f * r.h;
            } else {
                by = y0 + f * r.h;
            }
        }
        m_poly.assign({at(ax, ay), at(bx, ay), at(bx, by), at(ax, by)});
        return;
    }
    // A pie from the centre, through the rect's corners on the way.
    constexpr float kTwoPi = 6.2831853f;
    // Angles grow counter-clockwise because y points up, so a clockwise fill steps backwards.
    const float start = RadialStart(img.fillOrigin()), dir = img.fillClockwise() ? -1.0f : 1.0f;
    const float sweep = f * kTwoPi;
    m_poly.push_back(at(x0 + r.w / 2, y0 + r.h / 2));
    auto addAngle = [&](float t) {
        const Vec2 p = EdgePoint(r, start + dir * t);
        m_poly.push_back(at(p.x, p.y));
    };
    addAngle(0);
    const float corners[4] = {std::atan2(r.h, r.w), std::atan2(r.h, -r.w), std::atan2(-r.h, -r.w), std::atan2(-r.h, r.w)};
    // Kept in order as they are found: std::sort on four floats makes GCC warn about the
    // sixteen-element insertion sort it can never reach.
    float passed[4];
    int count = 0;
    for (float c : corners) {
        // This is how far the sweep travels before it reaches the corner. The difference can be as
        // low as minus one turn, so two turns are added to keep fmod's input positive. On a square
        // filled a quarter clockwise from the top, the top-right corner comes at one eighth of a
        // turn and is the only one passed.
        const float t = std::fmod((c - start) * dir + 2 * kTwoPi, kTwoPi);
        if (!(t > 0 && t < sweep)) continue;
        float* slot = std::upper_bound(passed, passed + count, t);
        // Later angles move up one place to make room. At most four corners pass, so the array
        // cannot overflow.
        std::copy_backward(slot, passed + count, passed + count + 1);
        *slot = t;
        ++count;
    }
    for (int i = 0; i < count; ++i) addAngle(passed[i]);
    addAngle(sweep);
}

void DrawBatcher::AddImage(const UIDrawItem& item, const Image& img, Source& source) {
    const TextureCache::Place* place = nullptr;
    Color c = Mul(img.color(), item.tint);
    // When this returns false the image is drawn as a plain coloured shape. m_spriteJob.rect is
    // used on that path too, so Describe has to set it either way.
    if (m_spriteJob.Describe(img, item.world, m_view.scale)) {
        // A sprite of one single colour is folded into the vertex colour and needs no texture, so
        // it can share a batch with other plain shapes. It also skips slicing, since place stays
        // null.
        if (const std::optional<Color> solid = SpriteRegistry::Get().SolidOf(m_spriteJob.sprite)) {
            c = Mul(c, *solid);
        } else {
            const TextureCache::Entry* e = source.Sprite(m_spriteJob);
            if (!e || e->fill.id == 0) return;
            m_itemGeneration = e->generation;
            place = &e->fill;
        }
    }
    if (place && m_spriteJob.sliced) {
        AddSliced(item.world, c, *place);
        return;
    }
    BuildFill(img, m_spriteJob.rect);
    AddFan(item.world, m_poly.data(), static_cast<int>(m_poly.size()), c, c, 0, 0, place);
}

void DrawBatcher::AddSliced(const Affine2& world, Color c, const TextureCache::Place& place) {
    NineSlice::Piece pieces[NineSlice::kMaxPieces];
    const int n = NineSlice::Build(m_spriteJob.rect, m_spriteJob.border, m_spriteJob.native, pieces);
    for (int i = 0; i < n; ++i) {
        const NineSlice::Piece& p = pieces[i];
        const float x0 = p.rect.x, x1 = p.rect.x + p.rect.w, y0 = p.rect.y, y1 = p.rect.y + p.rect.h;
        // Corners start at the bottom left, where v is the piece's lower edge v1.
        const Corner quad[4] = {{x0, y0, p.u0, p.v1}, {x1, y0, p.u1, p.v1}, {x1, y1, p.u1, p.v0}, {x0, y1, p.u0, p.v0}};
        AddFan(world, quad, 4, c, c, 0, 0, &place);
    }
}

void DrawBatcher::AddText(const UIDrawItem& item, const Text& t, Source& source) {
    m_textJob.Describe(t, item.world, m_view.scale);
    const TextureCache::Entry* e = source.Text(m_textJob);
    if (!e || e->fill.id == 0) return;
    m_itemGeneration = e->generation;
    const Rect r = t.LocalRect();
    const Affine2& m = item.world;
    const float ppx = m_textJob.pixelsPerUnit;
    // Bitmap pixels become canvas units here: 120 pixels at 2 per unit cover 60 units.
    const float bw = e->width / ppx, bh = e->height / ppx, mg = e->margin / ppx;
    const int col = ColumnOf(t.effectiveAlignment()), row = RowOf(t.effectiveAlignment());
    // The margin is pushed outside the rect at the aligned side, so that the text area inside the
    // margin meets the edge. Centred text needs no shift.
    const float x = col == 0 ? r.x - mg : col == 1 ? r.x + (r.w - bw) / 2 : r.x + r.w - bw + mg;
    const float top = row == 0 ? r.y + r.h + mg : row == 1 ? r.y + (r.h + bh) / 2 : r.y + bh - mg;
    const Corner quad[4] = {{x, top - bh, 0, 1}, {x + bw, top - bh, 1, 1}, {x + bw, top, 1, 0}, {x, top, 0, 0}};
    const float alpha = t.color().a;

    // The outline goes in first so that the fill covers it. It fades with the text's own alpha.
    if (e->outline.id != 0) {
        Color oc = Mul(t.outlineColor(), item.tint);
        oc.a *= alpha;
        AddFan(m, quad, 4, oc, oc, 0, 0, &e->outline);
    }
    if (const auto& g = t.gradient()) {
        // Each line gets its own band, so the gradient starts afresh on every line instead of
        // spanning the block. A line at pixel 40 of a 100-pixel bitmap begins at v = 0.4.
        for (const TextBitmap::Line& line : e->lines) {
            const float yt = top - line.top / ppx, yb = top - (line.top + line.height) / ppx;
            const float vt = static_cast<float>(line.top) / e->height;
            const float vb = static_cast<float>(line.top + line.height) / e->height;
            const Corner band[4] = {{x, yb, 0, vb}, {x + bw, yb, 1, vb}, {x + bw, yt, 1, vt}, {x, yt, 0, vt}};
            Color ct = Mul(g->top, item.tint), cb = Mul(g->bottom, item.tint);
            ct.a *= alpha;
            cb.a *= alpha;
            AddFan(m, band, 4, ct, cb, yt, yb, &e->fill);
        }
    } else {
        // With baked set, the text colour's red, green and blue are left out and only its alpha
        // and the tint apply.
        const Color c = m_textJob.baked ? Color{item.tint.r, item.tint.g, item.tint.b, alpha * item.tint.a}
                                        : Mul(t.color(), item.tint);
        AddFan(m, quad, 4, c, c, 0, 0, &e->fill);
    }
}

} // namespace engine
