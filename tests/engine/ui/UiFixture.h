/*
 * Builds small UI trees from code and plays pointer input into them, frame by frame. The builders
 * stack: a box is a placed and sized object, an image is a box with a graphic, and a button is a
 * box with an image and a listener that counts clicks. Tap and Drag feed pointer events and run
 * frames between them, so a test needs a tree in place before it calls either.
 */
#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SortingLayers.h"
#include "support/EngineFixture.h"

namespace qvtest {

// A fresh engine with helpers to build UI trees and tap them.
class UiFixture : public EngineFixture {
protected:
    // The base engine comes up first; the layer table and the pointer state are static, so they
    // are cleared here too.
    void SetUp() override {
        EngineFixture::SetUp();
        engine::SortingLayers::Reset();
        engine::Input::Reset();
    }
    void TearDown() override {
        // A test may have replaced the layer table, which must not reach the next test.
        engine::SortingLayers::Reset();
        EngineFixture::TearDown();
    }

    static engine::GameObject* MakeCanvas(const std::string& name, const std::string& layer = "Default", int order = 0,
                                          engine::GameObject* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        auto* c = go->AddComponent<engine::Canvas>();
        c->SetSortingLayerName(layer);
        c->SetSortingOrder(order);
        // A nested canvas gets override sorting, so that its own layer and order count.
        if (parent) c->SetOverrideSorting(true);
        return go;
    }
    static engine::GameObject* MakeBox(const std::string& name, engine::GameObject* parent, engine::Vec2 pos,
                                       engine::Vec2 size) {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        go->transform().SetLocalPosition({pos.x, pos.y, 0});
        go->transform().SetSize(size);
        return go;
    }
    static engine::Image* MakeImage(const std::string& name, engine::GameObject* parent, engine::Vec2 pos,
                                    engine::Vec2 size) {
        return MakeBox(name, parent, pos, size)->AddComponent<engine::Image>();
    }
    // A button with an image, counting its clicks.
    static engine::Button* MakeButton(const std::string& name, engine::GameObject* parent, engine::Vec2 pos,
                                      engine::Vec2 size, int* clicks) {
        engine::GameObject* go = MakeBox(name, parent, pos, size);
        go->AddComponent<engine::Image>()->SetSprite("button_primary");
        auto* b = go->AddComponent<engine::Button>();
        // The lambda keeps the pointer itself, so the counter must live as long as clicks can
        // arrive.
        b->onClick.Add(engine::noOwner, [clicks] { ++*clicks; });
        return b;
    }

    void Tap(engine::Vec2 p) {
        engine::Input::FeedPointerDown(p);
        // A frame between press and release makes the held state visible to the engine.
        Frames(1);
        engine::Input::FeedPointerUp(p);
        Frames(1);
    }
    // Press at `from`, move to `to` over `steps` frames, release there.
    void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 5) {
        engine::Input::FeedPointerDown(from);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            // With 5 steps t runs 0.2, 0.4 up to 1, so the last move lands on the release point.
            const float t = static_cast<float>(i) / steps;
            engine::Input::FeedPointerMove(from + (to - from) * t);
            Frames(1);
        }
        engine::Input::FeedPointerUp(to);
        Frames(1);
    }
};

} // namespace qvtest
