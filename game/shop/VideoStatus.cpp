/*
 * Polls the video-ready flag and switches a button between its three looks. Start looks once at
 * once, then repeats by name until OnDestroy cancels it.
 */
#include "game/shop/VideoStatus.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/app/SystemNotify.h"
#include "game/app/ViewShow.h"

void VideoStatus::Start() {
    loadingTime = kLoadingSeconds;
    button = engine::Ref<engine::Button>(GetComponent<engine::Button>());
    // The repeat below finds its method by this name, so the strings must match.
    RegisterMethod("RefreshContent", [this] { RefreshContent(); });
    RefreshContent();
    InvokeRepeating("RefreshContent", kRefreshSeconds, kRefreshSeconds);
}

void VideoStatus::OnDestroy() { CancelInvoke("RefreshContent"); }

void VideoStatus::RefreshContent() {
    const bool ready = SystemNotify::isVideoReady;
    if (engine::Button* b = button.Get()) b->SetInteractable(ready);
    ViewShow::Set(objReady, ready);
    if (ready) {
        ViewShow::Set(objNotReady, false);
        ViewShow::Set(objLoading, false);
    } else {
        ViewShow::Set(objLoading, loadingTime > 0);
        ViewShow::Set(objNotReady, loadingTime <= 0);
    }
    // Counts calls, not time, and also runs down while a video is ready. From 10, ten looks can
    // show loading; the eleventh sees 0.
    loadingTime -= 1.0f;
}
