#pragma once

namespace engine {
class GameObject;
}

// The rules that play on the dealt board: selection and matching with the level's end,
// obstacles and hints. They live as components beside the board (SolitaireMatch) on its object
// and reach each other there.
class BoardRules {
public:
    static void AddTo(engine::GameObject* boardObject);
};
