#pragma once

// The game's scenes and the templates of its play views and curtain:
//   scene_loading  the loader with its progress bar (first scene of the process)
//   scene_loading_solitaire  the card-side loader: the story once for a first-time player, else the game
//   scene_menu     the game scene with the menu view over the home view
//   scene_story    the first-run story, which ends in the loader
//   scene_game     the play views, the panel root, the curtain and the bootstrap objects
class GameScenes {
public:
    static constexpr const char* kLoading = "scene_loading";
    static constexpr const char* kLoadingSolitaire = "scene_loading_solitaire";
    static constexpr const char* kMenu = "scene_menu";
    static constexpr const char* kStory = "scene_story";
    static constexpr const char* kGame = "scene_game";

    // Scenes are registered again after every engine reset; templates once.
    static void Register();

private:
    static void BuildLoading();
    static void BuildStory();
    static void BuildLoadingSolitaire();
    static void BuildGame();
    static void BuildMenu();
};
