/*
 * Runs the full-screen show by letting an animation clip direct it. ReSetPlayAnim stores the
 * callback, sets the stage and starts the clip for the world and the kind of show. The clip's
 * events then come back through OnClipEvent, which plays sounds, effects and the figure, and
 * finally ends the show.
 */
#include "upgrades/rebirth/UIReSetAnimPanel.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Figure.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Strings.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"
#include "state/SplitBigIntegerText.h"
#include "upgrades/rebirth/FameFigures.h"

REGISTER_COMPONENT(UIReSetAnimPanel);

void UIReSetAnimPanel::ReSetPlayAnim(Callback<> callback, bool isReset) {
    endCallback = std::move(callback);
    const int world = GameController::ChangedToZero(GameDataUtils.worldType);
    DressStage(world != 0, isReset);
    // In world 0 without a rebirth this plays UI_ReSetAnimPanel_Anim_0_1; with one, the name ends
    // in 0_0.
    Get<Animation>()->PlayForward(Strings::Format("UI_ReSetAnimPanel_Anim_{0}_{1}", world, isReset ? 0 : 1));
}

void UIReSetAnimPanel::DressStage(bool isUnderground, bool isReset) const {
    Find("Stage/Night")->SetActive(!isUnderground);
    Find("Stage/Cave")->SetActive(isUnderground);
    Find<Image>("Stage/Lot/Building")
        ->SetSprite(GameController::LoadTowerSpriteTypeSp(GameDataUtils.m_CurrentTowerIndex).TowerView);
    SetText("Banner/Title/Text", GameDataUtils.GetUnitLanguageStr(isReset ? "RebirthShow_NewEra" : "RebirthShow_Fame"));
    ShowGain(Game().NextProfitsBigint);
    // Removes particles left over from an earlier show.
    for (const Ref<ParticleSystem>& effect : m_Node->GetAllInChildren<ParticleSystem>(true)) effect->Clear();
}

void UIReSetAnimPanel::ShowGain(const BigInteger& fame) const {
    Find<SplitBigIntegerText>("Banner/Gain")->SetText(FameFigures::Shown(fame), false, false, true, true);
}

void UIReSetAnimPanel::OnClipEvent(std::string_view name, std::string_view parameter) {
    if (name == "PlayAudio") GameController::PlaySound("sfx_PrestigeActive");
    if (name == "Sound") GameController::PlaySound(std::string(parameter));
    if (name == "Effect") Find<ParticleSystem>(parameter)->Play();
    if (name == "Patron") Find<Figure>("Stage/Patron")->Play(parameter, true);
    if (name == "AnimEndCallBack") AnimEndCallBack();
}

void UIReSetAnimPanel::AnimEndCallBack() {
    // The member is emptied before the call, so the callback cannot run twice. It runs while the
    // show still covers the screen.
    std::exchange(endCallback, nullptr)();
    CloseAtOnce();
    OpenCurtain();
}

void UIReSetAnimPanel::OpenCurtain() const {
    // Hangs on the game's node rather than on this panel, which has just been closed, and destroys
    // itself once its animation ends.
    const Ref<Node> curtain = Instantiate("Prefabs/UI/Item/RebirthCurtain", Game().GetNode());
    curtain->Get<Animation>()->PlayForward({}, {curtain, [curtain] { curtain->Destroy(); }});
}
