#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class SkeletonAnimation;
class Text;
} // namespace engine

class BoostManager;

// The manager corner every station shares: the assigned manager's animated figure, the empty
// slot shown while none is assigned, the boost button and the boost or cool-down countdown.
// The countdown runs on frame time in the manager record, which the roster writes when it
// next writes its file.
class ManagerSlot {
public:
    engine::Ref<engine::GameObject> figure;
    engine::Ref<engine::GameObject> emptySlot;
    engine::Ref<engine::GameObject> boostButton;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Image> imageBoost;
    // What a tap on the manager's figure does: the station's manager panel, as the empty slot.
    std::function<void()> onFigureTapped;

    // The figure template of a manager: "UIPanel/sgManager" + (gender x 3 + rank + 1).
    static std::string FigureTemplate(const BoostManager& m);
    // The boost icon of a manager type.
    static std::string BoostSprite(int type);

    // Replaces the figure by the manager's own, mirrored for the stores.
    void Exchange(const BoostManager& m, bool mirrored);
    // The figure's loop for the manager's state: boosting, cooling down or ready.
    void PlayState(const BoostManager& m);
    // Shows the figure and the boost icon, or the empty slot when allowed.
    void ShowManager(const BoostManager* m, bool slotAllowed);
    // One frame of the boost and cool-down countdown.
    void Countdown(BoostManager& m, float dt);
    // The boost starts for `length` seconds.
    void StartBoost(BoostManager& m, float length);
    // Figure, boost button and time text together (the elevator and warehouse while closed).
    void SetVisible(bool on);

private:
    void MakeTappable(engine::GameObject& shown);
    void Loop(const std::string& animation);
    void ShowTime(float seconds);
    void ShowIcon(int type);
    static void SetActive(const engine::Ref<engine::GameObject>& go, bool on);

    // What the texts show now, so a frame that changes nothing writes nothing.
    int m_shownSeconds = -1;
    int m_shownType = -1;
};
