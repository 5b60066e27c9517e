#pragma once

// The panel templates of the card-game progression kept so far: the play panel and the three
// level-end panels.
class ProgressionTemplates {
public:
    static void Register();
};
