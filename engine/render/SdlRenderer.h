#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Math.h"
#include "engine/render/IRenderer.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/SpriteJob.h"
#include "engine/render/TextJob.h"
#include "engine/ui/UIDrawList.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
struct SDL_Vertex;

namespace engine {

class TextureCache;
class PaintAhead;
class Image;
class Text;

// Draws the UI trees of the loaded scenes with SDL_Renderer: the 720 x 1280
// reference canvas scaled to fit the output and centred (the same mapping as
// Input::CanvasToWindow), bars outside it in the clear colour. Sprites are
// painted at the pixel size they show at and cached as textures; text is set
// per script run with SDL_ttf and cached by string, size, weight, outline,
// wrap width and glyph colours (plain colours are applied when drawing, so a
// fade does not set the text again).
class SdlRenderer final : public IRenderer {
public:
    // Draws into a window (hardware renderer when there is one). Sprites and
    // texts painted ahead meanwhile are waited for and used by the first frame.
    static std::unique_ptr<SdlRenderer> ForWindow(SDL_Window* window, bool vsync = true,
                                                  std::unique_ptr<PaintAhead> ahead = nullptr);
    // Draws into an in-memory image of the given size (software renderer).
    static std::unique_ptr<SdlRenderer> Offscreen(int width, int height);
    ~SdlRenderer() override;
    // Output pixels per canvas unit for an output of this size (letterboxed).
    static float CanvasScale(int outputWidth, int outputHeight);
    // Waits for sprites and texts painted ahead; the next frame uses them
    // instead of painting its own, and drops what it does not show.
    void Adopt(std::unique_ptr<PaintAhead> ahead);

    void Render() override;
    void Present() override;
    bool SaveScreenshot(const std::string& path) override;
    int drawCalls() const override { return m_drawCalls; }

    // The last drawn frame as RGBA pixels.
    PixelCanvas ReadPixels() const;
    // Output size in pixels now (the window may have been resized since the last frame).
    Vec2 outputSize() const;
    // Pixels per canvas unit and the canvas's top-left corner in pixels.
    float scale() const { return m_scale; }
    Vec2 canvasOrigin() const { return {m_ox, m_oy}; }
    void SetClearColor(Color c) { m_clear = c; }
    SDL_Renderer* sdlRenderer() const { return m_renderer; }
    size_t cachedTextures() const;

private:
    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* target);
    struct Vertex {
        float x, y, u, v;
    };
    void UpdateView();
    void Draw(const UIDrawItem& item);
    void DrawImage(const UIDrawItem& item, const Image& image);
    void DrawText(const UIDrawItem& item, const Text& text);
    void ApplyClip(const UIDrawItem& item);
    SDL_Texture* SpriteTexture();
    // Appends a polygon (fan around its first vertex) in local units.
    void AddFan(const Affine2& world, const Vertex* v, int n, Color top, Color bottom, float yTop, float yBottom);
    void Submit(SDL_Texture* texture);
    Vec2 ToPixels(const Affine2& world, float x, float y) const;

    SDL_Renderer* m_renderer = nullptr;
    SDL_Surface* m_target = nullptr;
    std::unique_ptr<TextureCache> m_cache;
    std::unique_ptr<PaintAhead> m_ahead; // until the first frame is drawn
    UIDrawList m_list;
    float m_scale = 1, m_ox = 0, m_oy = 0;
    int m_outW = 0, m_outH = 0;
    Color m_clear{0, 0, 0, 1};
    int m_drawCalls = 0;
    int64_t m_frame = 0;
    bool m_clipSet = false;
    Rect m_clip;
    Subscription m_spriteSub;
    // Reused every frame, so drawing allocates nothing once warm.
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
    std::vector<Vertex> m_poly;
    SpriteJob m_spriteJob;
    TextJob m_textJob;
};

} // namespace engine
