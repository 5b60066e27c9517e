#pragma once

namespace engine {
class GameObject;
}

// The card view template "CardSolitaireMatch": a card of 112 x 158 body units with its
// shadow, selection frame, hint glow, front and back, joker and turnover looks and one
// picture per obstacle flag.
class CardTemplate {
public:
    static void Register();
    static engine::GameObject* Build(engine::GameObject* parent);
};
