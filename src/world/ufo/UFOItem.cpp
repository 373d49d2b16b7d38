/*
 * Runs one flight of a pooled flying bonus, from its launch to its return to the pool.
 * SetItemState places the node, picks a look and starts the movement. The flight's end, the end of
 * the click animation and the "DestorySelfUfo" event all lead to closeItem, which gives the node
 * back and restarts MapRoot's countdown. A click pays or opens a panel at once, before its
 * animation has finished.
 */
#include "world/ufo/UFOItem.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Figure.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Button.h"
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"
#include "world/hub/MapRoot.h"

REGISTER_COMPONENT(UFOItem);

namespace {

constexpr char kClickClip[] = "ClickUFOAnim";
/// A flight runs this far to either side of the middle, at most this far above or below it.
constexpr Vec2 kReach = kScreenSize * Vec2{1.5f, 0.3f};
/// The reward's label stays this near the middle, so that the screen's edge does not cut it.
constexpr float kLabelReach = 320;
/// The kinds with a look of their own, in the order of the last children.
constexpr std::array<std::string_view, 3> kOwnLooks{"rate", "share", "angel"};

}  // namespace

std::string UFOItem::PoolKey() { return "ufoItem" + std::to_string(GameDataUtils.CurrentWorld); }

void UFOItem::Load(Properties& properties) {
    properties.Read("MoveDuration", MoveDuration);
    properties.Read("EffectPosOffectY", EffectPosOffectY);
}

void UFOItem::Awake() {
    anItemFly = Find<Animation>("item");
    btnItem = Find<Button>("item");
    btnItem->OnClick({this, &UFOItem::ClickUFOItem});
    // The order of the children matters, as ChooseLook finds the special looks by their position.
    for (const Ref<Node>& look : Find("item")->Children()) skeletonGraphicList.push_back(look->Find<Figure>(""));
}

void UFOItem::SetItemState(const std::string& stateStr, const DataNode& node) {
    _stateStr = stateStr;
    _node = node;
    // A reused item still carries the mark of its last closing, and closeItem would do nothing
    // while it is set.
    isHadDestroy = false;
    btnItem->SetActive(true);
    btnItem->SetInteractable(true);
    Events::AddEventListener("DestorySelfUfo", {this, &UFOItem::DestorySelfUfo});

    const float height = Random::Range(-kReach.y, kReach.y);
    const bool fliesRight = Random::Range(0, 2) == 1;
    const float end = fliesRight ? kReach.x : -kReach.x;
    // Starts at the far side from its goal and at the same height, so the flight is level.
    m_Node->SetAnchoredPosition({-end, height});
    // The share offer is mirrored the other way round.
    m_Node->SetScale({fliesRight != (stateStr == "share") ? 1.0f : -1.0f, 1});
    anItemFly->Play();
    // Must come before StartFigure, which plays on the look chosen here.
    ChooseLook();
    StartFigure(fliesRight);

    if (stateStr == "angel") {
        GameDataUtils.ufoAngelNotClick = true;
    } else if (GameDataUtils.ufoAngelNotClick) {
        // Counts the other flights that appear after an angel offer, until one such offer is
        // clicked.
        ++GameDataUtils.ufoOtherNum;
    }
    ufoMoveTween =
        Tween::Move(m_Node, {end, height}, MoveDuration).SetEase(Ease::Linear).OnComplete({this, &UFOItem::closeItem});
}

void UFOItem::ChooseLook() {
    // With 5 children, 0 and 1 are plain and picked at random, while "rate", "share" and "angel"
    // take 2, 3 and 4. Kinds without a look of their own, "Ads" among them, need at least one
    // plain child.
    const int plainLooks = static_cast<int>(skeletonGraphicList.size() - kOwnLooks.size());
    const auto own = std::find(kOwnLooks.begin(), kOwnLooks.end(), _stateStr);
    skeletonGraphic = skeletonGraphicList.at(own == kOwnLooks.end() ? Random::Range(0, plainLooks)
                                                                    : plainLooks + (own - kOwnLooks.begin()));
    for (const Ref<Figure>& look : skeletonGraphicList) look->SetActive(look == skeletonGraphic);
    // A click leaves the figure frozen and its clip played, so both are undone before the look is
    // used again.
    skeletonGraphic->SetFrozen(false);
    skeletonGraphic->Get<Animation>()->Pose(kClickClip, 0);
}

void UFOItem::StartFigure(bool fliesRight) {
    // Stays for "share", for "angel" outside the main world, and for "rate" unless an event
    // world's figure has "fly1".
    const char* animation = "fly";
    if (_stateStr == "Ads") {
        animation = fliesRight ? "fly2" : "fly2_a";
        GameController::GAEvent("UFO_5x_appear");
    } else if (_stateStr == "rate") {
        if (GameDataUtils.IsEventWorld() && skeletonGraphic->HasAnimation("fly1")) animation = "fly1";
        GameController::GAEvent("UFO_like_appear");
    } else if (_stateStr == "share") {
        GameController::GAEventNoKey("shareUFO_appear");
    } else if (_stateStr == "angel") {
        if (GameDataUtils.IsMainWorld()) animation = "fly1";
        GameController::GAEventNoKey("UFO_special_appear");
    } else {
        animation = "fly1";
        GameController::GAEvent("UFO_nomal_appear");
    }
    skeletonGraphic->Play(animation, true);
}

void UFOItem::ClickUFOItem() {
    // Comes first, so that a second click during the animation cannot grant another reward.
    btnItem->SetInteractable(false);
    // Otherwise the flight could reach its end and close the item while the click animation still
    // plays.
    ufoMoveTween.Kill();
    skeletonGraphic->SetFrozen(true);
    anItemFly->Stop();
    Game().PlayUFOBurstEffect(m_Node->WorldPosition());
    skeletonGraphic->Get<Animation>()->PlayForward(kClickClip, {this, &UFOItem::closeItem});
    const Vec2 here = m_Node->AnchoredPosition();
    // Only the sideways position is limited: at x = 500 the label appears at 320, and at -100 it
    // stays there.
    const Vec2 label{std::clamp(here.x, -kLabelReach, kLabelReach), here.y + EffectPosOffectY};
    GrantReward(_stateStr, m_Node->WorldPosition(), label);
}

void UFOItem::GrantReward(std::string_view kind, Vec2 position, Vec2 labelPosition) {
    GameController& game = Game();
    // Drawn anew at the click, so it can differ from the amount announced at launch. Only "Ads"
    // and "normal" use it: the first hands it to a panel, the second adds it to the money right
    // away.
    const BigInteger reward = MapRoot::CaculateUFOReward(MapRoot::getRandomRewardTime());
    if (kind == "Ads") {
        GameController::GAEvent("UFO_5x_click");
        game.OpenUIUFOADSPanel(reward, labelPosition);
    } else if (kind == "rate") {
        GameController::GAEvent("UFO_like_aclick");
        GameController::PlaySound("sfx_UFOWin");
        game.OpenScorePanel();
    } else if (kind == "share") {
        game.OpenPlayerSharePanel();
        game.isContinueOpenShare = false;
        GameController::GAEventNoKey("shareUFO_click");
    } else if (kind == "angel") {
        GameController::GAEventNoKey("UFO_special_click");
        // Clicking the offer ends the count of other flights that SetItemState keeps.
        GameDataUtils.ufoAngelNotClick = false;
        GameDataUtils.ufoOtherNum = 0;
        game.OpenUIUFOAngelPanel();
    } else if (kind == "normal") {
        if (reward.IsZero()) Log::Error("_reward==0");
        GameController::PlaySound("sfx_UFOWin");
        GameController::ADDMoney(reward);
        game.OpenUfoMoneyTextItem(reward, labelPosition);
        game.PlayUFOMoneyFlyEffect(position, 0);
        GameController::GAEvent("UFO_nomal_click");
    }
}

void UFOItem::DestorySelfUfo() {
    // Stops the movement first, so that it does not go on with a node already back in the pool.
    ufoMoveTween.Kill();
    closeItem();
}

void UFOItem::closeItem() {
    // Several ways of ending can meet, for instance the event during a click animation. Only the
    // first may pass, or the node would enter the pool twice.
    if (std::exchange(isHadDestroy, true)) return;
    skeletonGraphic->Get<Animation>()->Stop();
    btnItem->SetActive(false);
    // The key is built from the world current at this moment, not from the one at launch.
    PoolManager::_ins->EnQueueProductToPool(PoolKey(), _node);
    // Comes last, because InitUfoTime counts at once and may launch the next flight if no wait is
    // left.
    MapRoot::Instance()->InitUfoTime();
}
