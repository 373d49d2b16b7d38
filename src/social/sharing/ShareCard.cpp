/*
 * Runs a share card from its opening to its reward. Share starts a coroutine that hides the
 * controls, takes the screenshot and hands it to a ShareRequest, whose answer comes back to
 * OnShared. Subclasses call OpenRow first, because `info` supplies the number in the analytics
 * events and in the link.
 */
#include "social/sharing/ShareCard.h"

#include "engine/ui/Button.h"
#include "game/controller/GameController.h"
#include "social/sharing/ShareRequest.h"
#include "state/GameDataUtils.h"

namespace {

constexpr char kShareButton[] = "Bg/btn_Share";
constexpr char kCloseButton[] = "Bg/btn_Close";
constexpr float kCaptureDelay = 0.2f;

std::string HalfSizeScreenshot() {
    const Bitmap screen = GameController::CapruerScreen();
    // Integer division drops an odd pixel: a screen 1081 wide becomes 540.
    const Bitmap half = GameController::ScaleTexture(screen, screen.width / 2, screen.height / 2);
    return GameController::DeCompress(half).EncodePng();
}

}  // namespace

void ShareCard::Awake() {
    OnClick(kShareButton, &ShareCard::Share);
    // The call through this pointer is virtual, so a subclass's ClosePanel runs from the button
    // too.
    OnClick(kCloseButton, &ShareCard::ClosePanel);
}

void ShareCard::OpenRow(int id) {
    info = GameDataUtils.shareItemInfoDict.at(id);
    Report("sharespecial_win_appear_");
}

void ShareCard::ClosePanel() {
    Report("sharespecial_closeBtn_click_");
    Close();
}

void ShareCard::Share() {
    Report("sharespecial_shareBtn_click_");
    StartCoroutine(CaptureScreen());
}

Coroutine ShareCard::CaptureScreen() {
    HideWhenShare();
    // The wait lets the hidden controls leave the screen before it is captured.
    co_await WaitSeconds{kCaptureDelay};
    // The picture is taken before Send raises the loading overlay, which would otherwise be in it.
    const ShareRequest post{.text = str, .picture = HalfSizeScreenshot(), .link = info.ID};
    post.Send(Find("Loading"), {this, &ShareCard::OnShared});
    ShowWhenShareFinish();
}

void ShareCard::ShowControls(bool shown) const {
    Find(kShareButton)->SetActive(shown);
    Find(kCloseButton)->SetActive(shown);
    for (const std::string& path : m_OfferPaths) Find(path)->SetActive(shown);
    Find("Logo")->SetActive(!shown);
}

void ShareCard::OnShared() {
    if (!ActOnce()) return;
    Game().succesShare();
    // The player may have closed the card before the platform answered.
    if (IsShown()) ClosePanel();
}

void ShareCard::Report(const std::string& event) const {
    GameController::GAEventNoKey(event + std::to_string(info.ID));
}
