/*
 * Sends one share to the platform, with the overlay and the callback wrapped around its answer.
 */
#include "social/sharing/ShareRequest.h"

#include "game/controller/GameController.h"
#include "platform/sdk/SDKSupervisorDemo.h"

void ShareRequest::Send(const Ref<Node>& overlay, Callback<> onAnswer) const {
    if (overlay) overlay->SetActive(true);
    GameController::GAEventNoKey("shareBtn_click");
    // The lambda holds its own copies of both, as the callers' requests are locals that may be
    // gone by then.
    const auto answered = [overlay, onAnswer = std::move(onAnswer)](int /*status*/) {
        if (overlay) overlay->SetActive(false);
        onAnswer();
    };
    Sdk().ShareToFriend(type, title, text, "", picture, "share_open_game_ufo_" + std::to_string(link),
                        {&Game(), answered});
}
