/*
 * Sends the cow along its path nodes at a fixed interval while a video is ready; a tap opens the
 * video panel.
 */
#include "game/farm/CowVideoIcon.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/app/SystemNotify.h"
#include "game/app/UIManager.h"
#include "game/app/UISound.h"

void CowVideoIcon::Start() {
    RegisterMethod(kWalkMethod, [this] { Walk(); });
    PutAtStart();
    InvokeRepeating(kWalkMethod, kFirstWalkSeconds, kWalkEverySeconds);
}

void CowVideoIcon::PutAtStart() {
    engine::GameObject* cow = objCow.Get();
    // With no nodes, or a missing first one, the cow stays where it is.
    engine::GameObject* start = pathNodes.empty() ? nullptr : pathNodes.front().Get();
    if (cow && start) cow->transform().SetPosition(start->transform().position());
}

void CowVideoIcon::Walk() {
    engine::GameObject* cow = objCow.Get();
    // A skipped walk does not stop the repeat, so the next tick checks again.
    if (!SystemNotify::isVideoReady || !cow) return;
    // An unfinished walk is ended first; otherwise it would go on moving the cow away from the
    // start.
    engine::Tweens::Kill(cow->ref());
    PutAtStart();
    std::vector<engine::Vec3> points;
    // Positions are read anew for each walk, and a missing node is left out, so the path runs
    // straight on to the next one.
    for (const engine::Ref<engine::GameObject>& node : pathNodes)
        if (const engine::GameObject* n = node.Get()) points.push_back(n->transform().position());
    engine::Tweens::DOPath(cow->transform(), std::move(points), kWalkSeconds);
}

void CowVideoIcon::OnButtonCowTaped() {
    UISound::ButtonTaped();
    UIManager::Instance().OpenPanel(UIPanelType::UICowVideo);
}
