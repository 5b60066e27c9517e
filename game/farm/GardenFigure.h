#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"


// The drawn look of a slot's artwork, following the animation it plays: a flower shows the
// stage its clip names ("3_" stage 3, "3_4" growing into 4, "7_happy" in bloom), an animal
// its young look while it waits ("1_ready") and its grown look after.
class GardenFigure : public engine::Component {
public:
    // "garden_flower_3_" or "garden_cattle_": the stage number completes the sprite name.
    std::string spritePrefix;
    bool isFlower = true;
    engine::Ref<engine::Image> image;

    // The stage an animation shows; 0 for a name that names none.
    static int StageOf(const std::string& animation, bool flower);

protected:
    void LateUpdate() override;

private:
    std::string m_shown;
};
