#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/sched/Coroutine.h"
#include "game/app/UIPanelSingleton.h"
#include "game/app/UISuccessfulSolitaireType.h"
#include "game/liveops/BonusType.h"

namespace engine {
class Button;
class GameObject;
class Image;
class ParticleEmitter;
class Text;
class Transform;
} // namespace engine
class Bonus;
class UIIconball;
class UIPinball;

// The pinball jackpot board: drop a ball for a free drop or 70 coins, watch it bounce down to a
// prize slot, and like the previous winner. Drops, exit and the coin shop act only while the
// board is ready; the prize is paid the moment the slot is hit and announced two seconds later.
class UIJackpot : public UIPanelSingleton<UIJackpot> {
public:
    static constexpr float kDropDelaySeconds = 1;
    static constexpr float kRewardDelaySeconds = 2;
    static constexpr float kSliderSeconds = 1;
    // The bar never quite fills: a full count shows as a hair short of full.
    static constexpr float kSliderShort = 0.015f;
    static constexpr const char* kDropSound = "JackpotDrop";
    static constexpr const char* kRewardSound = "JackpotReward";
    static constexpr const char* kDropEvent = "jackpot_drop";

    engine::Ref<UIPinball> uIPinball;
    // The prize slots in board order; index 5 is the sliding jackpot slot.
    std::vector<engine::Ref<Bonus>> Bonuses;
    engine::Ref<engine::Image> dropButton, cropBtn;
    engine::Ref<engine::Text> dropCount, freeCount;
    engine::Ref<engine::GameObject> crop, free;
    std::vector<engine::Ref<UIIconball>> uIIconballs;
    engine::Ref<engine::Text> goldCount;
    engine::Ref<engine::Image> goldButtonImg, exitButtonImg;
    // The two turning obstacles; they follow the board's bodies.
    engine::Ref<engine::GameObject> box, triangle;
    engine::Ref<engine::Button> goodBtn;
    engine::Ref<engine::Image> slider;
    engine::Ref<engine::Text> time;
    std::vector<std::string> userIcons;
    engine::Ref<engine::Image> winnerIcon;
    engine::Ref<engine::Text> winnerName;
    engine::Ref<engine::ParticleEmitter> collisionEffect, collisionEffect1;

    // The label a slot shows by its place: prizes counted up to the jackpot, then down again.
    static BonusType LabelOf(int slot);

    void OnEnter() override;

    void BtnCropState();
    void ShowSlider();
    void ShowWinnerInformation();
    void PlayJackpot();
    void EndJacpot();
    void ballInit();

    void ButtonDrop();
    void OnExitButton();
    void ButtonEnterGemsShop();
    void ButtonGood();

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Coroutine PlayGame();
    engine::Coroutine UseBonus();
    void Grey(const engine::Ref<engine::Image>& image, bool grey);
    void GreyDuringDrop(bool grey);
    void FollowBoard();
    static void ShowReward(UISuccessfulSolitaireType type, const std::string& content);
};
