#pragma once
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

namespace engine {

class LayoutController;

// Runs the layout of every enabled layout group and content-size fitter once
// a frame, after the components, tweens and animations have moved things
// and before the frame is drawn. Each pass starts from the rectangles as
// they are, so a size tween or a new child shows laid out in the same frame.
class LayoutSystem final : public IFrameSystem {
public:
    static LayoutSystem& Get();

    int Order() const override { return 500; }
    void Update(float dt) override;
    // Lays out again when groups were enabled after this frame's pass (a
    // scene activated at the end of the frame), so none is drawn unplaced.
    void EndFrame() override;
    void Reset() override;

    // Lays everything out now (builders that read positions at once, tests).
    void Rebuild();

    void Register(LayoutController* c);
    void Unregister(LayoutController* c);

private:
    LayoutSystem() = default;
    struct Entry {
        Ref<LayoutController> controller;
        int depth = 0;
        int phase = 0;
        size_t seq = 0;
    };
    std::vector<Ref<LayoutController>> m_controllers;
    std::vector<Entry> m_pass; // reused every frame
    bool m_joined = false;     // controllers registered since the last pass
};

} // namespace engine
