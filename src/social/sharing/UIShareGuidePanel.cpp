/*
 * Sends an invitation with a picture from the game's resources and claims the reward when the
 * platform answers.
 */
#include "social/sharing/UIShareGuidePanel.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "game/controller/GameController.h"
#include "social/sharing/ShareRequest.h"
#include "state/GameDataUtils.h"

REGISTER_COMPONENT(UIShareGuidePanel);

namespace {

constexpr char kPicture[] = "StreamingAssets/PlayerMessageIcon";

}  // namespace

void UIShareGuidePanel::Awake() {
    OnClick("Bg/btn_Share", &UIShareGuidePanel::Share);
    OnClick("Bg/btn_Close", &UIShareGuidePanel::Close);
}

void UIShareGuidePanel::Share() {
    // The check comes before the read, so a missing picture is logged and nothing is sent or
    // rewarded.
    if (!Resources::Locate(kPicture, ".png")) return Log::Fault("There is no picture {}", kPicture);
    const ShareRequest invitation{.type = ShareRequest::kInvitation,
                                  .title = GameDataUtils.GetUnitLanguageStr("Invitation_copy"),
                                  .picture = Resources::Read(kPicture, ".png"),
                                  .link = 1};
    // The empty overlay makes Send skip both showing and hiding one, so this panel gives no sign
    // of waiting.
    invitation.Send({}, {this, &UIShareGuidePanel::OnShared});
}

void UIShareGuidePanel::OnShared() {
    if (ActOnce()) Game().succesShare();
}
