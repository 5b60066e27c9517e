#pragma once
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UserLevelModel;

// The rank widget: the player's avatar in its frame, the rank with its progress bar and,
// where the template has one, the name. A tap opens the level ranking.
class UserLevel : public engine::Component {
public:
    // The avatar pictures and frames, index = avatar or frame number.
    static const std::vector<engine::Color> avatarColors;
    static const std::vector<engine::Color> frameColors;

    engine::Ref<engine::Image> imageAvatar;
    engine::Ref<engine::Image> imageFrame;
    engine::Ref<engine::Image> imageFill;
    engine::Ref<engine::Text> textLevel;
    engine::Ref<engine::Text> textName;

    void RefreshContent();
    // A rank was gained: its rank-up panel is queued once, whichever widget hears it first.
    void LevelChanged();
    void OnButtonTaped();

    // Builds a rank widget's parts on `parent`.
    static UserLevel* Build(engine::GameObject* parent, bool withName = false);
    static engine::Color AvatarColor(int index);
    static engine::Color FrameColor(int index);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Action<>::Token expToken = 0;
    engine::Action<>::Token lookToken = 0;
    engine::Action<>::Token levelToken = 0;
};
