/*
 * Turns the shared record of one line into a floor plate, lit stars and timed bubbles. Awake finds
 * the nodes and has to come before Init, which sets the line number that the later lookups use.
 * The floor and star events reach each row, so their handlers compare the line first, while the
 * flash listens to a key of its own. Bubbles and the decoration are taken away by timers with the
 * line number in their names, so that rows don't share one.
 */
#include "production/views/row/LineDecorations.h"

#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "production/views/LineLooks.h"
#include "state/GameDataUtils.h"

REGISTER_COMPONENT(LineDecorations);

namespace {

constexpr float kBubbleSeconds = 2;
constexpr float kDecorationSeconds = 3;
constexpr float kTipsIconScale = 0.4f;
constexpr int kFarthestTip = 10;

// Floor 0 has a texture of its own, and the plates in the atlas are numbered from the floor after
// it: floor 3 loads world_0_name_plate_2.
Sprite loadFloorSp(int index) {
    if (index == 0) return Sprite::Load("TexturesOnLoad/main_scene04");
    return GameController::LoadAtlasSprite(TexturePackPath::BGLineMap, fmt::format("world_0_name_plate_{}", index - 1),
                                           0);
}

/// Plays a bubble's clip backwards, and then hides it.
void FoldAway(const Ref<Animation>& bubble) {
    // Hiding waits for the end of the clip, since a hidden bubble could not be seen folding. The
    // lambda holds its own reference to the bubble.
    bubble->PlayBackward("", {bubble, [bubble] { bubble->SetActive(false); }});
}

}  // namespace

void LineDecorations::Awake() {
    m_LightRoot = Find("Floor/MilestonePointRoot");
    for (const Ref<Node>& point : m_LightRoot->Children()) {
        // The list keeps the order of the children, and UpdateLights counts along it, so this
        // order decides which star lights up first.
        MilestoneLightPointList.push_back(point->Find<Animation>("Image"));
    }
    m_Flash = Find<Animation>("Flashwhite");
    m_Tips = Find<Animation>("Floor/TargetLevelTips_Tr");
    m_Remaining = Find<Animation>("Floor/ProductionLevelBG/RemainingRoot");

    Find<Button>("Floor/ProductionLevelBG")->OnClick({this, &LineDecorations::ShowRemainingMilestoneNum});
    Events::AddEventListener("UpdateCurrentMilestonLightPoint",
                             {this, &LineDecorations::UpdateCurrentMilestonLightPoint});
    Events::AddEventListener("UpdateCurrentFloor", {this, &LineDecorations::UpdateCurrentFloor});
}

void LineDecorations::OnDisable() {
    // The null checks let a row be disabled before Awake has filled these fields.
    if (m_Flash) m_Flash->Finish();
    for (const Ref<Animation>& light : MilestoneLightPointList) {
        if (light) light->Finish();
    }
}

void LineDecorations::Init(int line) {
    // Has to be set before the floor sprite is chosen, because that looks the line up by this
    // number.
    m_Line = line;
    InitFloorIndexSprite();
    // The key holds the line number, so ShowFlashwhite needs no comparison with m_Line.
    Events::AddKeyEventListener(fmt::format("ShowFlashwhite{}", line), {this, &LineDecorations::ShowFlashwhite});
}

void LineDecorations::ChangeProductionSkin(const ProductionSkin& skin) {
    const auto levelUp = Find<Button>("Floor/LevelUpButton");
    levelUp->GetImage()->SetSprite(skin.ExpandBtn);
    levelUp->SetStateSprites(skin.ExpandDownBtn, skin.ExpandBtn);
    levelUp->Find<Image>("TagBackGroup")->SetSprite(skin.TagSprite);
    levelUp->Find<Text>("TagBackGroup/TagText")->SetColor(skin.TagFontColor);
    Find<Image>("LockMask/UnLockButton")->SetSprite(skin.UnLockBtn);
    Find<Image>("LockMask/UnLockButton/UnLockTag")->SetSprite(skin.TagSprite);

    const Ref<Node> bar = Find("Floor/ProductionSliderBG");
    bar->Find<Image>("ProductionSlider")->SetSprite(skin.Slider);
    bar->Find<Image>("ProductionSlider/Spark")->SetColor(skin.BoboColor);
    bar->Find<Image>("ProductionSliderMask")->SetColor(skin.UVColor);
}

void LineDecorations::ChangeItemTowerRow(const Sprite& DefaultFloorSp, const Sprite& outwall) {
    Find<Image>("OutWall")->SetSprite(outwall);
    // On an open floor too, which the next rebirth will lock.
    Find<Image>("LockMask/Wall")->SetSprite(DefaultFloorSp);
}

void LineDecorations::InitFloorIndexSprite() {
    const int floor = GameDataUtils.m_ProductionData.at(m_Line).FloorIndex;
    Find<Image>("Floor")->SetSprite(loadFloorSp(floor));
    // The stars go away on the last floor. With a MaxFloorIndex of 5, floors 0 to 3 show them and
    // floor 4 does not.
    m_LightRoot->SetActive(floor < GameState::MaxFloorIndex - 1);
}

void LineDecorations::UpdateCurrentFloor(const CEventObj& event) {
    if (event.ProductionID == m_Line) InitFloorIndexSprite();
}

void LineDecorations::ShowMilestonePointInit() {
    // The floor's last milestone needs no star: it brings the next plate.
    const int stars = GameDataUtils.m_ProductionData.at(m_Line).MilestoneMax - 1;
    // With a MilestoneMax of 5, children 0 to 3 stay and the rest are switched off.
    // ShowMilestonePointInit sets how many stars there are, UpdateLights how many of them glow.
    for (int index = 0; index < m_LightRoot->ChildCount(); ++index) m_LightRoot->Child(index)->SetActive(index < stars);
    UpdateLights();
}

void LineDecorations::UpdateCurrentMilestonLightPoint(const CEventObj& event) {
    if (event.ProductionID == m_Line) UpdateLights();
}

void LineDecorations::UpdateLights() {
    int toLight = GameDataUtils.m_ProductionData.at(m_Line).Milestone;
    for (const Ref<Animation>& light : MilestoneLightPointList) {
        // Counts down one per star. With a Milestone of 2 the first two stars see 2 and 1 and are
        // lit; the third sees 0 and stays dark.
        const bool lit = toLight-- > 0;
        // Asked before SetActive below, which would make a new star look like one that was lit
        // before. A star that already glows is not played again.
        if (lit && !light->IsActiveSelf()) light->PlayForward();
        light->SetActive(lit);
    }
}

void LineDecorations::ShowFlashwhite() {
    if (!IsActiveSelf()) return;
    m_Flash->SetActive(true);
    m_Flash->PlayForward();
}

void LineDecorations::PlayDecorationAnim() {
    const auto decoration = Find<Animator>("DecorationPoint/Decoration");
    decoration->SetActive(true);
    decoration->Play("Decoration", 0);
    Scheduler().Restart({decoration, [decoration] { decoration->SetActive(false); }}, kDecorationSeconds,
                        fmt::format("PlayDecorationAnim{}", m_Line));
}

void LineDecorations::ShowTargetLevelTips() {
    const int left = GameController::GetNextMilestoneTargetLevel(m_Line);
    // Passing a milestone can put the next one far off, so a bubble that still counts down to the
    // old one is folded away early.
    if (left > kFarthestTip) CloseTargetLevelTips();
    // Other distances leave an open bubble to its timer: at 4 left, the bubble for 5 may still be
    // on show.
    if (left != 1 && left != 3 && left != 5 && left != kFarthestTip) return;

    m_Tips->SetActive(true);
    m_Tips->Find<Text>("TargetLevelTips_Txt")
        ->SetText(Strings::Format(GameDataUtils.GetUnitLanguageStr("TargetLevelTips"), left));
    LineLooks::ShowIcon(m_Tips->Find<Image>("TipsIcon_Img"), m_Line, kTipsIconScale);
    // A bubble that is already out gets the new text and a fresh timer, but does not unfold a
    // second time.
    if (!std::exchange(TargetLevelTipsIsPlaying, true)) m_Tips->PlayForward("TargetLevelTips_Anim");
    Scheduler().Restart({this, &LineDecorations::CloseTargetLevelTips}, kBubbleSeconds,
                        fmt::format("DelayCloseTargetLevelTips{}", m_Line));
}

void LineDecorations::CloseTargetLevelTips() {
    // Both the timer and ShowTargetLevelTips can end up here. The flag lets the first call fold
    // the bubble and turns the next into nothing.
    if (std::exchange(TargetLevelTipsIsPlaying, false)) FoldAway(m_Tips);
}

void LineDecorations::ShowRemainingMilestoneNum() {
    // The node stays active until FoldAway has finished, so taps are ignored while the bubble
    // unfolds, waits or folds.
    if (m_Remaining->IsActiveSelf()) return;
    m_Remaining->SetActive(true);
    // A distance below zero is shown as 0.
    const int left = std::max(GameController::GetNextMilestoneTargetLevel(m_Line), 0);
    m_Remaining->Find<Text>("remainingNum_txt")->SetText(std::to_string(left));
    m_Remaining->PlayForward("RemainingRoot_Anim");
    Scheduler().Restart({this, [this] { FoldAway(m_Remaining); }}, kBubbleSeconds,
                        fmt::format("DelayCloseRemainingRoot{}", m_Line));
}
