/*
 * Tracks openings without a video in lackAdsNum and switches video buttons on and off. Two
 * openings without one make it 2, and any check that finds one sets it to 0.
 */
#include "rewards/videos/VideoOffer.h"

#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "game/controller/GameController.h"
#include "platform/sdk/SDKSupervisorDemo.h"
#include "state/GameDataUtils.h"

bool VideoOffer::CheckOnOpening() {
    const bool ready = CheckAgain();
    if (!ready) ++GameDataUtils.lackAdsNum;
    return ready;
}

bool VideoOffer::CheckAgain() {
    const bool ready = Sdk().HasVideoADS();
    if (ready) GameDataUtils.lackAdsNum = 0;
    return ready;
}

void VideoOffer::OpenCloseADSButton(const Ref<Button>& button, bool on) {
    const Ref<Animation> attention = button->Find<Animation>("");
    if (!on) {
        attention->Pose({}, 0);
    } else if (!attention->IsPlaying()) {
        // Started only when at rest, since a caller that repeats this every second would otherwise
        // restart the clip.
        attention->Play();
    }
    GameController::CloseOpenButton(on, button);
}
