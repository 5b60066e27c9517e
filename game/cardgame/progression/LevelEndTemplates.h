#pragma once

// The panel templates of leaving a level: the out-of-moves offer, the quit confirmation, the
// celebrations of a first win and the level-end panel.
class LevelEndTemplates {
public:
    static void Register();
};
