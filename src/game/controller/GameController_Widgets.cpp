/*
 * Gives buttons their click sound and their sinking movement, greys them out, and plays interface
 * clips with a callback at the end. WireButton joins a button's pointer events to ButtonDownEffect
 * and ButtonDownEffectReStore, which share BtnReStoreDic: a press notes where each child stood,
 * and a release or the pointer's leaving puts it back there.
 */
#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerTrigger.h"
#include "framework/widgets/ImageGrey.h"
#include "game/controller/GameController.h"

namespace {

/// How far a pressed node sinks, in its parent's units.
constexpr float ButtonDownOffSet = 2;
constexpr float OtherBtnDownOffSet = 0.01f;
constexpr float AssetDownOffSet = 0.008f;

float PressDepth(bool isFixed, bool isAsset) {
    if (isFixed) return ButtonDownOffSet + (isAsset ? AssetDownOffSet : 0);
    return isAsset ? AssetDownOffSet : OtherBtnDownOffSet;
}

/// The callback comes from a timer rather than from the clip, so it runs even when the clip is cut short or hidden.
void PlayClip(const Ref<Animation>& animation, const std::string& clip, bool forwards, const Callback<>& callBack) {
    if (!animation || clip.empty()) return callBack();
    forwards ? animation->PlayForward(clip) : animation->PlayBackward(clip);
    if (!callBack) return;
    const auto finish = [animation, clip, callBack] {
        // The animation may be gone by the time the timer fires. If the clip is still playing it
        // is finished first, so that the callback finds it ended.
        if (animation && animation->IsPlaying(clip)) animation->Finish();
        callBack();
    };
    Scheduler().Schedule({&Game(), finish}, animation->Length(clip));
}

}  // namespace

Ref<Button> GameController::WireButton(const Ref<Button>& button, Callback<> onClick, std::string sound) {
    if (!button) return button;  // whoever looked for it has logged the wrong path
    if (!sound.empty()) button->OnClick({button, [sound] { PlaySound(sound); }});
    button->OnClick(std::move(onClick));
    const auto sink = [button] {
        // The controller may be gone while the button lives on. A disabled button does not sink,
        // but rising is not tied to that, so a button disabled while held down still comes back
        // up.
        if (!_instance || !button->IsInteractable()) return;
        for (const Ref<Node>& child : button->GetNode()->Children()) _instance->ButtonDownEffect(child, true);
    };
    const auto rise = [button] {
        if (!_instance) return;
        for (const Ref<Node>& child : button->GetNode()->Children()) _instance->ButtonDownEffectReStore(child);
    };
    AddButtonEventTrigger(button->GetNode(), {button, sink}, {button, rise});
    return button;
}

void GameController::AddButtonEventTrigger(const Ref<Node>& node, Callback<> btnDown, Callback<> btnUp) {
    AddEventTrigger(node, &PointerTrigger::down, std::move(btnDown));
    // Leaving and letting go both raise the button. When both happen, the second finds no entry in
    // BtnReStoreDic and does nothing.
    AddEventTrigger(node, &PointerTrigger::exit, btnUp);
    AddEventTrigger(node, &PointerTrigger::up, btnUp);
}

void GameController::AddEventTrigger(const Ref<Node>& node, Signal<> PointerTrigger::*event, Callback<> callback) {
    (*node->GetOrAdd<PointerTrigger>().*event).Add(std::move(callback));
}

void GameController::ButtonDownEffect(const Ref<Node>& node, bool isFixed, bool isAsset) {
    // Entries whose node has been destroyed are dropped here, as no release will come for them.
    std::erase_if(BtnReStoreDic, [](const auto& entry) { return !entry.first; });
    // Only the first press notes the position. Noting it again while the node is down would make
    // the sunken place its resting place.
    if (std::ranges::none_of(BtnReStoreDic, [&node](const auto& entry) { return entry.first == node; })) {
        BtnReStoreDic.emplace_back(node, node->AnchoredPosition());
    }
    node->SetAnchoredPosition(node->AnchoredPosition() - Vec2{0, PressDepth(isFixed, isAsset)});
}

void GameController::ButtonDownEffectReStore(const Ref<Node>& node) {
    const auto pressed =
        std::ranges::find_if(BtnReStoreDic, [&node](const auto& entry) { return entry.first == node; });
    if (pressed == BtnReStoreDic.end()) return;
    node->SetAnchoredPosition(pressed->second);
    // Removing the entry lets the next press note the position afresh, in case the node has been
    // moved meanwhile.
    BtnReStoreDic.erase(pressed);
}

void GameController::ButtonFeedback(const Ref<Node>& node, bool down) {
    if (down) node->Find<Animation>("")->Play();
}

void GameController::CloseOpenButton(bool isOpen, const Ref<Button>& button, const Ref<Image>& image) {
    button->SetInteractable(isOpen);
    // The image given is greyed in place of the button's own; with neither, only the clicks are
    // switched.
    if (const Ref<Image> face = image ? image : button->GetImage()) ImageGrey::SetGrey(face, !isOpen);
}

void GameController::PlayForwardAnimation(const Ref<Animation>& animation, const std::string& clip,
                                          Callback<> callBack) {
    PlayClip(animation, clip, true, callBack);
}

void GameController::PlayBackwardAnimation(const Ref<Animation>& animation, const std::string& clip,
                                           Callback<> callBack) {
    PlayClip(animation, clip, false, callBack);
}

void GameController::StopAnimation(const Ref<Animation>& animation, const std::string& clip, bool first) {
    if (animation && !clip.empty()) animation->Pose({}, first ? 0.0f : 1.0f);
}
