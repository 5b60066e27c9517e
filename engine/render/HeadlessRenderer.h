#pragma once
#include "engine/render/IRenderer.h"
#include "engine/ui/UIDrawList.h"

namespace engine {

// Draws nothing but walks the scene as SdlRenderer would and counts the draw
// calls it would make: headless games and tests.
class HeadlessRenderer final : public IRenderer {
public:
    void Render() override;
    bool SaveScreenshot(const std::string& path) override;
    int drawCalls() const override { return m_drawCalls; }
    const UIDrawList& drawList() const { return m_list; }

private:
    UIDrawList m_list;
    int m_drawCalls = 0;
};

} // namespace engine
