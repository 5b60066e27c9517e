#pragma once
#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// The bottom of the picture that stayed the same from one frame to the next,
// kept as one image, so a frame redraws only what changes above it: a panel
// scaling in and its mask fading over a still screen. Worth it only where
// every pixel is blended by the CPU (SDL's software renderer), where a full
// redraw is most of a frame and copying the kept image costs a memcpy.
//
// A frame's batches are identified by running signatures (batch i's covers
// batches 0..i: their geometry, textures and clips), so the layer stands
// while the signature of its last batch is unchanged.
class StillLayer {
public:
    // Batches [from, upTo) are drawn into the layer (cleared first when
    // fresh), the layer is shown, then the batches from upTo on are drawn
    // over it. upTo 0: no layer, the frame is drawn as usual.
    struct Plan {
        int from = 0, upTo = 0;
        bool fresh = false;
        bool used() const { return upTo > 0; }
    };

    StillLayer() = default;
    StillLayer(const StillLayer&) = delete;
    StillLayer& operator=(const StillLayer&) = delete;
    ~StillLayer();

    // The plan for a frame with these running signatures; it is taken as
    // carried out. The layer grows to what stayed as it was in the frame
    // before, and is kept while its batches stay.
    Plan Next(const std::vector<uint64_t>& prefix);
    // Forget what the layer holds (a sprite repainted, the output resized):
    // the next frame draws everything and starts a new layer from there.
    void Drop();

    // Points drawing at the layer, made or remade for an output of w x h in
    // `format` and cleared to `clear` when the plan is fresh (a remade layer
    // is: the plan then starts from batch 0). False (the layer dropped,
    // drawing left on the screen) when SDL cannot.
    bool Begin(SDL_Renderer* r, Plan& plan, int w, int h, uint32_t format, const uint8_t clear[4]);
    // Points drawing back at the screen and copies the layer onto it.
    void End(SDL_Renderer* r);

    // Where every batch is drawn straight onto the screen's own 32-bit
    // pixels instead (the CPU blends them), the layer is a copy of them,
    // so a kept bottom is exactly what drawing it again gives. Copies the
    // kept bottom onto the screen, or makes the plan fresh when the layer
    // is new for a screen of w x h (nothing copied).
    void Restore(Plan& plan, int w, int h, uint8_t* screen, int pitch);
    // Keeps the screen, drawn up to the plan's upTo, as the layer.
    void Keep(const uint8_t* screen, int pitch);

private:
    void Release();

    std::vector<uint64_t> m_last;
    int m_count = 0;
    uint64_t m_signature = 0;
    SDL_Texture* m_texture = nullptr;
    std::vector<uint8_t> m_pixels; // the copy of the screen, rows of m_w * 4 bytes
    int m_w = 0, m_h = 0;
    uint32_t m_format = 0;
};

} // namespace engine
