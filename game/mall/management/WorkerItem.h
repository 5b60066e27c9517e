#pragma once
#include <array>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/mall/management/Worker.h"

namespace engine {
class GameObject;
class Image;
class SkeletonAnimation;
class Slider;
class Text;
} // namespace engine

// One worker's card: owned with its level, fragments and multiplier, or locked. Its owner
// sets isActive and isSelect before handing it the worker.
class WorkerItem : public engine::Component {
public:
    bool isActive = false;
    bool isSelect = false;

    engine::Ref<engine::GameObject> ownedView;
    engine::Ref<engine::GameObject> lockedView;
    engine::Ref<engine::Slider> fragmentBar;
    engine::Ref<engine::Text> textFragments;
    engine::Ref<engine::Text> textLevel;
    engine::Ref<engine::GameObject> newTag;
    engine::Ref<engine::GameObject> activeTick;
    engine::Ref<engine::Text> textTimes;
    engine::Ref<engine::Image> frame;
    engine::Ref<engine::Image> lockFrame;
    engine::Ref<engine::GameObject> selectFrame;
    // One figure per kind: elevator operator, clerks, porters.
    std::array<engine::Ref<engine::SkeletonAnimation>, 3> figures;
    engine::Ref<engine::Text> textKind;     // optional
    engine::Ref<engine::Text> textContent;  // optional

    // Slot of a rarity's index: common 0-3, rare 4-6, epic 7-8, legendary 9.
    static int GetUIIndex(int color, int index);
    // "x" and the multiplier without trailing zeros.
    static std::string TimesText(float times);
    // The card in the game's look, `size` wide and high.
    static WorkerItem* Build(engine::GameObject* parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size,
                             bool withTexts);

    void SetWorker(const std::optional<Worker>& worker);
    void RefreshContent();

private:
    std::optional<Worker> m_worker;
};
