#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/app/RewardPopUp.h"
#include "game/app/UISuccessfulSolitaireType.h"

// The card side's and the farm's reward pop-up, with a burst of particles at each opening. Set
// all three statics, then open UISuccessfulSolitaire.
class UISuccessfulSolitaire : public RewardPopUp {
public:
    static inline std::string title;
    static inline std::string content;
    static inline UISuccessfulSolitaireType type = UISuccessfulSolitaireType::Gems;

    engine::Ref<engine::GameObject> objEnterParticle;

    static void Reset();

    void OnEnter() override;

protected:
    const std::string& Title() const override { return title; }
    const std::string& Content() const override { return content; }
    int TypeIndex() const override { return static_cast<int>(type); }
};
