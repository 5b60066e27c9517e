#pragma once

namespace engine {
class GameObject;
}

// The card view template "CardSolitaireMatch": a card of 112 x 158 body units with its
// shadow, selection frame, hint glow, front and back, joker and turnover looks and one
// picture per obstacle flag.
class CardTemplate {
public:
    // The puff of dust where a drawn card lands on the open pile.
    static constexpr const char* kDust = "Dust";
    static constexpr float kDustSeconds = 0.9f;

    static void Register();
    static engine::GameObject* Build(engine::GameObject* parent);
    static engine::GameObject* BuildDust(engine::GameObject* parent);
};
