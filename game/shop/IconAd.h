#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/sched/Coroutine.h"

namespace engine {
class GameObject;
class Image;
} // namespace engine

// A rotating advert icon for the maker's other games: the least-tapped first, the next one
// every minute, a new-game marker on icons never tapped, and a tap opens the game's store
// page. It loads its own list once, when first shown with more than 4 open levels, and stays
// hidden until an icon has loaded.
class IconAd : public engine::Component {
public:
    static constexpr int kMinOpenLevels = 5;
    static constexpr float kChangeSeconds = 60.0f;

    // As read from the reply.
    std::vector<std::string> listAppIconUrls;
    std::vector<std::string> listAppUrls;
    // The loaded icons (sprite names) and their store links, pair by pair.
    std::vector<std::string> listAppIconSprite;
    std::vector<std::string> adLoadedURL;

    engine::Ref<engine::GameObject> objContent;
    // Its button takes the taps.
    engine::Ref<engine::Image> adImage;
    engine::Ref<engine::GameObject> objTips;

    float timer = 0;
    int showIndex = 0;
    bool hasRequest = false;

    void Show();
    void ChangeShowIndex();
    // Least-tapped first; equals keep their reply order.
    void Sort();
    static int GetClickADCount(const std::string& url);
    void OnButtonAdTaped(const std::string& url);

    engine::Coroutine LoadIconAdStrings();
    engine::Coroutine LoadIconAdSprite();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    static bool Unlocked();
    void BindTap();

    bool m_loading = false;
};
