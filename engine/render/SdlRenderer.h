#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/platform/PageBuffer.h"
#include "engine/render/DrawBatcher.h"
#include "engine/render/FlatFill.h"
#include "engine/render/IRenderer.h"
#include "engine/render/PaintAhead.h"
#include "engine/render/PaintQueue.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/QuadBlit.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class GameObject;
class StillLayer;
class TextureCache;

// Draws the UI trees of the loaded scenes with SDL_Renderer: the 720 x 1280
// reference canvas scaled to fit the output and centred (the same mapping as
// Input::CanvasToWindow), bars outside it in the clear colour, in the
// batches DrawBatcher makes; a frame whose picture did not change draws
// nothing. Sprites are painted at the pixel size they show at and cached as
// textures (small ones in shared atlas pages); text is set
// per script run with SDL_ttf and cached by string, size, weight, outline,
// wrap width and glyph colours (plain colours are applied when drawing, so a
// fade does not set the text again).
class SdlRenderer final : public IRenderer {
public:
    // Draws into a window (hardware renderer when there is one; make the
    // window with SdlWindowFlags::ForRenderer() to keep it). Sprites and
    // texts painted ahead meanwhile are waited for and used by the first frame.
    static std::unique_ptr<SdlRenderer> ForWindow(SDL_Window* window, bool vsync = true,
                                                  std::unique_ptr<PaintAhead> ahead = nullptr);
    // Draws into an in-memory image of the given size (software renderer).
    static std::unique_ptr<SdlRenderer> Offscreen(int width, int height);
    // Draws, before the window exists, into memory laid out as the surface of
    // a window of this size under SDL's software renderer; ShowIn then moves
    // the frames into the window.
    static std::unique_ptr<SdlRenderer> AheadOfWindow(int width, int height);
    // Copies the frame drawn ahead into the window's surface and draws there
    // from now on, as the window's own software renderer does; false (nothing
    // changes) when that surface is laid out otherwise. Frames stop once the
    // window is resized: a window renderer takes over then.
    bool ShowIn(SDL_Window* window);
    ~SdlRenderer() override;
    // Output pixels per canvas unit for an output of this size (letterboxed).
    static float CanvasScale(int outputWidth, int outputHeight);
    // Waits for sprites and texts painted ahead; the next frame uses them
    // instead of painting its own, and drops what it does not show.
    void Adopt(std::unique_ptr<PaintAhead> ahead);

    void Render() override;
    bool changed() const override { return m_changed; }
    void Invalidate() override { m_invalid = true; }
    void Present() override;
    bool SaveScreenshot(const std::string& path) override;
    int drawCalls() const override { return static_cast<int>(m_batcher.batches().size()); }
    // Batches of the last frame drawn that came from the kept still bottom.
    int keptBatches() const { return m_kept; }
    const DrawBatcher& batcher() const { return m_batcher; }

    // The last drawn frame as RGBA pixels.
    PixelCanvas ReadPixels() const;
    // Output size in pixels now (the window may have been resized since the last frame).
    Vec2 outputSize() const;
    // Pixels per canvas unit and the canvas's top-left corner in pixels.
    float scale() const { return m_scale; }
    Vec2 canvasOrigin() const { return {m_ox, m_oy}; }
    void SetClearColor(Color c) {
        m_clear = c;
        m_invalid = true;
    }
    SDL_Renderer* sdlRenderer() const { return m_renderer; }
    // Whether textured rectangles are blended by our own code where the CPU
    // reaches the output (the default), or all handed to SDL; the two
    // pictures differ by a channel step or two.
    void SetCpuQuads(bool on) {
        m_cpuQuads = on;
        m_invalid = true;
    }
    // Textured rectangles of the last frame drawn that our own code blended.
    int blittedQuads() const { return m_blitted; }
    size_t cachedTextures() const;
    const TextureCache& cache() const { return *m_cache; }
    // Sprites of trees built after start (Resources::built), painted ahead.
    PaintQueue& paintQueue() { return m_queue; }

private:
    class Textures;
    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* target);
    void UpdateView();
    // The window shown in still has the surface this renderer draws into.
    bool DrawsInWindow() const;
    void Submit();
    void Clear(const uint8_t clear[4]);
    // Texel coordinates of atlas pages made 0..1.
    void FinishTexels();
    // Batches [from, to) of the frame onto the current target; `screen`: the
    // target's pixels, where flat fills are blended by our own code.
    void Draw(int from, int to, SDL_Surface* screen);
    // The output's pixels when the CPU draws them and can blend into them.
    SDL_Surface* CpuTarget() const;
    // Blends an untextured batch of flat rectangles straight into `screen`;
    // false (nothing done) for any other batch.
    bool FillOnCpu(const DrawBatch& b, SDL_Surface* screen);
    static bool FlatRect(const DrawVertex* quad);
    // Blends the batch's axis-aligned textured rectangles straight into
    // `screen` and hands SDL the rest, in order; false (nothing done) when
    // the texture's pixels cannot be read.
    bool QuadsOnCpu(const DrawBatch& b, SDL_Texture* texture, int width, int height, SDL_Surface* screen);
    // A rectangle QuadBlit draws as SDL's software renderer would: on whole
    // pixels, in one colour, the texture either way round (SDL draws a
    // mirrored copy through a rotated temporary surface).
    static bool BlitQuad(const DrawVertex* quad);
    // Triangles [first, first + count) of the index list through SDL.
    void DrawWithSdl(const DrawBatch& b, SDL_Texture* texture, int first, int count);
    static FlatFill::Layout LayoutOf(const SDL_Surface* screen);
    // Where the CPU blends every pixel, the still bottom of the picture is kept between frames.
    void KeepStillLayer();
    // Queues what a tree built after start shows and holds it back from
    // the frames until that is painted: it appears whole, a frame or two late,
    // rather than costing its first frame the painting.
    void PaintAheadOf(GameObject* root);
    static bool Under(const GameObject* go, const GameObject* root);
    void ReleaseHeld();

    SDL_Renderer* m_renderer = nullptr;
    SDL_Surface* m_target = nullptr;
    PageBuffer m_aheadPixels; // what AheadOfWindow draws in until ShowIn
    SDL_Window* m_shownIn = nullptr;
    std::unique_ptr<TextureCache> m_cache;
    std::unique_ptr<StillLayer> m_still; // software renderers only
    uint32_t m_stillFormat = 0;
    int m_kept = 0;
    std::unique_ptr<PaintAhead> m_ahead; // until the first frame is drawn
    PaintQueue m_queue;
    struct Held {
        Ref<GameObject> root;
        std::vector<std::string> keys;
        double gameSince;
        std::chrono::steady_clock::time_point since;
    };
    std::vector<Held> m_held;
    static constexpr double kHoldSeconds = 0.05; // three frames at 60 Hz
    static constexpr std::chrono::milliseconds kHoldLimit{250};
    std::unique_ptr<Textures> m_textures;
    QuadBlit m_blit;
    bool m_cpuQuads = true;
    int m_blitted = 0;
    int m_sdlClip = -1; // the clip SDL has, while a frame is drawn
    DrawBatcher m_batcher;
    float m_scale = 1, m_ox = 0, m_oy = 0;
    int m_outW = 0, m_outH = 0;
    Color m_clear{0, 0, 0, 1};
    int64_t m_frame = 0;
    uint64_t m_drawn = 0; // signature of the picture on the target
    bool m_changed = false;
    bool m_invalid = true;
    Subscription m_spriteSub, m_builtSub;
};

} // namespace engine
