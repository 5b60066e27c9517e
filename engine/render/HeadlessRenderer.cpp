#include "engine/render/HeadlessRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/DrawCost.h"

namespace engine {

void HeadlessRenderer::Render() {
    m_list.Build();
    m_drawCalls = 0;
    for (const UIDrawItem& item : m_list.items()) m_drawCalls += DrawCost::Of(item);
}

bool HeadlessRenderer::SaveScreenshot(const std::string& path) {
    Log::Warning("HeadlessRenderer: no screenshot without a display (" + path + ")");
    return false;
}

} // namespace engine
