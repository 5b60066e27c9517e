#pragma once
#include <algorithm>
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/PaintAhead.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/Canvas.h"
#include "support/EngineFixture.h"

namespace qvtest {

// The first frame of a new off-screen renderer, with or without work painted ahead.
inline engine::PixelCanvas FirstFrame(int w, int h, std::unique_ptr<engine::PaintAhead> ahead = nullptr) {
    auto r = engine::SdlRenderer::Offscreen(w, h);
    EXPECT_TRUE(r);
    if (!r) return {};
    r->Adopt(std::move(ahead));
    r->Render();
    return r->ReadPixels();
}

inline bool SamePixels(const engine::PixelCanvas& a, const engine::PixelCanvas& b) {
    return a.width() == b.width() && a.height() == b.height() &&
           std::equal(a.data(), a.data() + a.pitch() * a.height(), b.data());
}

// Off-screen frames of a canvas at half the reference size; the test's
// sprites go with the registry's reset.
class OffscreenFixture : public EngineFixture {
protected:
    static constexpr int kW = 360, kH = 640;
    engine::GameObject* canvas = nullptr;

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        EngineFixture::SetUp();
        canvas = engine::GameObject::Create("canvas");
        canvas->AddComponent<engine::Canvas>();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        engine::SpriteRegistry::Get().Reset();
    }
};

} // namespace qvtest
