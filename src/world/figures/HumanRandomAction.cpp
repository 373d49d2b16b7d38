/*
 * Runs a figure as a chain of actions in which the end of one starts the next. InitHumanState
 * begins the chain, RandomBehaviour draws an action and passes itself along as the callback, and
 * IfStillActing drops that callback if the figure has been stopped by then, which ends the chain.
 * A tap or a skill breaks in through Interrupt, plays its animation directly on the Figure, and
 * comes back through Resume, which clears the stop flags and draws again. Animations and walks run
 * side by side: a walk is a tween on the node, while facing and size are the scale of the body
 * below it.
 */
#include "world/figures/HumanRandomAction.h"

#include <array>

#include "engine/animation/Figure.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Properties.h"
#include "engine/ui/PointerTrigger.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"
#include "world/figures/HumanSkillDialog.h"

REGISTER_COMPONENT(HumanRandomAction);

namespace {

/// By ActionState.
constexpr std::array<int, 3> actionWeight{30, 40, 30};
/// The art faces -x, so a figure that heads toward +x is mirrored.
constexpr int fix_xDir = -1;

constexpr float kWorkerScale = 1.05f;
// Keeps the start away from the ends of the row: x is drawn from -230 up to 230.
constexpr int kStartMargin = 150;
constexpr int kShortestWalk = 300;
constexpr int kLongestWalk = 800;
constexpr float kPopSeconds = 0.075f;
constexpr int kMaxCounselorLevel = 4;
constexpr int kCounselorSpecials = 3;
constexpr Vec2 kEffectPosition{0, 70};

constexpr int kFirstRoofVoice = 11;
constexpr int kPatronVoice = 13;

/// True 51 times in 100.
bool Toss() { return Random::Range(0, 100) <= 50; }

}  // namespace

void HumanRandomAction::Load(Properties& properties) {
    properties.Read("humanskeletonType", humanskeletonType,
                    {"Normal", "Special", "Counselor", "underGoroundDoctor", "underGroundTurtle"});
    properties.Read("soundVipIndex", soundVipIndex);
    properties.Read("rectY", rectY);
    properties.Read("underGroundActionPos", underGroundActionPos);
    properties.Read("SpecialEffectPrefabs", SpecialEffectPrefabs);
}

void HumanRandomAction::Awake() {
    _skeletonGraphic = Find<Figure>("Body");
    specialEffectList.resize(SpecialEffectPrefabs.size());
    // Has to come before Face, which writes this scale to the body.
    if (humanskeletonType == HumanskeletonType::Normal) scale = kWorkerScale;
    Face(1);
    if (humanskeletonType != HumanskeletonType::Normal && humanskeletonType != HumanskeletonType::Counselor) {
        Find("TriggerArea")->GetOrAdd<PointerTrigger>()->down.Add({this, [this] { ClickHumanState(true, true); }});
    }
}

void HumanRandomAction::InitHumanState(bool isTopVip) {
    if (!isTopVip) RandomInitPos();
    if (humanskeletonType == HumanskeletonType::Normal) {
        RandomBehaviour();
    } else {
        // This leaves SpAction as the state, so the draw that follows can only give idling or
        // walking.
        SpecialAction({this, &HumanRandomAction::RandomBehaviour}, true);
    }
}

void HumanRandomAction::RandomInitPos() {
    const int x = Random::Range(rectMin_x + kStartMargin, rectMax_x - kStartMargin);
    m_Node->SetAnchoredPosition({static_cast<float>(x), static_cast<float>(rectY)});
}

void HumanRandomAction::ChangeSkinRandom(std::string_view skin) { _skeletonGraphic->SetSkin(skin); }

void HumanRandomAction::ChangeSkinRandom() {
    const int skins = GameDataUtils.IsUnderground() ? 3 : 15;
    ChangeSkinRandom("luren_a" + std::to_string(Random::Range(1, skins + 1)));
}

Ref<HumanSkillDialog> HumanRandomAction::HumanDialog() const { return Get<HumanSkillDialog>(); }

bool HumanRandomAction::isMaxCounselor() const {
    return humanskeletonType == HumanskeletonType::Counselor && counselorLevel == kMaxCounselorLevel;
}

void HumanRandomAction::RandomBehaviour() {
    // Returning here ends the chain. StopHumanAction(false) only clears its flag, so a chain that
    // has already ended needs InitHumanState or Resume to start again.
    if (CanActioningState() || isClickAciotn) return;
    _skeletonGraphic->SetTimeScale(animOriginTimeScale);
    const Callback<> again{this, &HumanRandomAction::RandomBehaviour};
    switch (DrawNextAction()) {
        case ActionState::idle: IdleAction(again); break;
        case ActionState::moving: MoveingTran(again); break;
        case ActionState::SpAction: SpecialAction(again, false); break;
    }
}

HumanRandomAction::ActionState HumanRandomAction::DrawNextAction() const {
    if (humanskeletonType == HumanskeletonType::Normal) return Toss() ? ActionState::idle : ActionState::moving;

    // Only idling may follow itself.
    auto [idle, walk, special] = actionWeight;
    // The weights are a copy, so zeroing one affects this draw only. After a walk they are 30, 0,
    // 30: a roll of 0 to 29 idles and 30 to 59 is special.
    if (_humanState == ActionState::moving) walk = 0;
    if (_humanState == ActionState::SpAction) special = 0;
    const int roll = Random::Range(0, idle + walk + special);
    return roll < idle ? ActionState::idle : roll < idle + walk ? ActionState::moving : ActionState::SpAction;
}

void HumanRandomAction::IdleAction(Callback<> next) {
    _humanState = ActionState::idle;
    PlaySkeletonGraphicAnim("idle", true, std::move(next), Random::Range(1.0f, 2.0f));
}

void HumanRandomAction::MoveingTran(Callback<> EndMoveing) {
    if (CanActioningState()) return;
    _humanState = ActionState::moving;
    PlaySkeletonGraphicAnim("walk", true);
    Moving(std::move(EndMoveing));
}

void HumanRandomAction::SpecialAction(Callback<> cb, bool /*isFirst*/) {
    _humanState = ActionState::SpAction;
    switch (humanskeletonType) {
        // The callback is not run here, which would end the chain; InitHumanState and
        // DrawNextAction keep workers away from this case.
        case HumanskeletonType::Normal: break;
        case HumanskeletonType::Special: PlaySkeletonGraphicAnim(GetRandomSpAnimKey(), false, cb); break;
        case HumanskeletonType::Counselor:
            // InitHumanState comes here without passing through RandomBehaviour, so the speed is
            // set here too.
            _skeletonGraphic->SetTimeScale(animOriginTimeScale);
            // Level 0 plays special_1, and level 4 shares special_3 with level 3.
            PlaySkeletonGraphicAnim("special_" + std::to_string(std::clamp(counselorLevel, 1, kCounselorSpecials)),
                                    false, cb);
            break;
        case HumanskeletonType::underGoroundDoctor:
            PlaySkeletonGraphicAnim("walk", true);
            WalkTo(static_cast<float>(underGroundActionPos), {this, [this, cb] { WorkTheBoiler(cb); }});
            break;
        case HumanskeletonType::underGroundTurtle: PlaySkeletonGraphicAnim("special", false, cb); break;
    }
}

void HumanRandomAction::WorkTheBoiler(Callback<> done) {
    Game().PlayUnderGroupBoilerAnim(true, {});
    // WalkTo left the doctor facing the way it came, which depends on where it started.
    Face(-1);
    const auto finished = [done] {
        done();
        Game().PlayUnderGroupBoilerAnim(false, {});
    };
    PlaySkeletonGraphicAnim("special", false, {this, finished});
}

// Neither name has the underscore that SpecialAnimEvent looks for, so these animations start no
// particle effect.
std::string HumanRandomAction::GetRandomSpAnimKey() { return Toss() ? "special2" : "special"; }

void HumanRandomAction::PlaySkeletonGraphicAnim(const std::string& animname, bool isloop, Callback<> complete,
                                                float waitDelay) {
    // A stopped figure keeps its current animation, and the callback is dropped, not postponed.
    if (CanActioningState()) return;
    const Callback<> next = IfStillActing(std::move(complete));
    // Without this, the timer of an earlier idle could fire during the new animation and start a
    // second chain.
    m_Wait.Stop();
    // Just one of the two gets the callback: the Figure when there is no delay, the timer below
    // otherwise.
    _skeletonGraphic->Play(animname, isloop, waitDelay == 0 ? next : nullptr, SpecialAnimEvent(animname));
    if (waitDelay != 0) m_Wait = After(waitDelay * 1s, next);
}

Callback<> HumanRandomAction::IfStillActing(Callback<> callback) {
    return {this, [this, callback] {
                // Tested when the callback fires, not when it is made, so a stop that was lifted
                // in the meantime does no harm to the chain.
                if (!CanActioningState()) callback();
            }};
}

void HumanRandomAction::Moving(Callback<> arrived) {
    const int distance = Random::Range(kShortestWalk, kLongestWalk);
    const bool facesRight = _skeletonGraphic->GetNode()->Scale().x * fix_xDir > 0;
    // A counselor at the top level keeps its heading and turns only at the ends of the row; the
    // others choose afresh for each walk.
    const int direction = (isMaxCounselor() ? facesRight : !Toss()) ? 1 : -1;
    const float goal = m_Node->AnchoredPosition().x + static_cast<float>(distance * direction);
    const float turn = std::clamp<float>(goal, rectMin_x, rectMax_x);
    if (turn == goal) {
        WalkTo(goal, std::move(arrived));
    } else {
        // Reflects the rest of the distance at the edge. From 200 with 300 to go right, the goal
        // is 500, the turn 380 and the way back ends at 2 * 380 - 500 = 260, so 180 + 120 units
        // are walked.
        WalkTo(turn, {this, [this, back = 2 * turn - goal, arrived] { WalkTo(back, arrived); }});
    }
}

void HumanRandomAction::WalkTo(float x, Callback<> arrived) {
    const float distance = x - m_Node->AnchoredPosition().x;
    Face(distance < 0 ? -1 : 1);
    const auto haltIfStopped = [this] {
        // StopHumanAction only sets a flag, so the walk looks at it in each update to halt midway
        // instead of at its goal.
        if (CanActioningState()) m_Walk.Kill();
    };
    m_Walk.Kill();
    // Dividing by the speed keeps the pace the same for any length: 250 units at 100 a second take
    // 2.5 s.
    m_Walk = Tween::Move(m_Node, {x, static_cast<float>(rectY)}, std::abs(distance) / speed)
                 .SetEase(Ease::Linear)
                 .OnUpdate({this, haltIfStopped})
                 .OnComplete(IfStillActing(std::move(arrived)));
}

void HumanRandomAction::Face(int direction) {
    // Direction 1 with scale 1.15 gives (-1.15, 1.15), a mirrored body. The size is written as
    // well, so a turn also ends any swelling from Pop.
    _skeletonGraphic->GetNode()->SetScale({static_cast<float>(direction * fix_xDir) * scale, scale});
}

void HumanRandomAction::ClickHumanState(bool playsound, bool isOpenAnim) {
    if (humanskeletonType == HumanskeletonType::underGoroundDoctor ||
        humanskeletonType == HumanskeletonType::underGroundTurtle || activeSkillAnimPlaying) {
        return;
    }
    Interrupt();
    if (const auto dialog = HumanDialog()) dialog->ShowBigContent(!dialog->isbigConternShow(), isOpenAnim);
    Pop();

    const bool isPatron = soundVipIndex >= kPatronVoice;
    if (playsound) {
        // The voices are numbered from 0 and soundVipIndex from 1, so index 1 plays VIPVoice_0.
        GameController::PlayWorldSound(isPatron ? "PatronVoice" : "VIPVoice_" + std::to_string(soundVipIndex - 1));
    }
    if (!isPatron && soundVipIndex >= kFirstRoofVoice) m_Node->Parent()->SetAsLastSibling();
    const std::string animation = !isPatron                                           ? GetRandomSpAnimKey()
                                  : humanskeletonType == HumanskeletonType::Counselor ? "special_1"
                                                                                      : "special";
    // Goes to the Figure directly, because PlaySkeletonGraphicAnim refuses while
    // isStopActionInClick is set, and its callback would be dropped for the same reason.
    _skeletonGraphic->Play(animation, false, {this, &HumanRandomAction::Resume}, SpecialAnimEvent(animation));
}

void HumanRandomAction::ActiveSkillAnim() {
    // Makes ClickHumanState ignore taps until Resume, so that a tap can't cut the jump short.
    activeSkillAnimPlaying = true;
    Interrupt();
    _skeletonGraphic->Play("jump", false, {this, &HumanRandomAction::Resume});
}

void HumanRandomAction::Interrupt() {
    // Counts the reaction as a special action, so that the draw after it gives idling or walking.
    _humanState = ActionState::SpAction;
    isStopActionInClick = true;
    m_Wait.Stop();
    m_Walk.Kill();
}

void HumanRandomAction::Resume() {
    activeSkillAnimPlaying = false;
    // This also lifts a stop set through StopHumanAction, so a figure acts again after a reaction
    // even if its owner had halted it.
    isStopActionState = false;
    isStopActionInClick = false;
    RandomBehaviour();
}

void HumanRandomAction::Pop(Callback<> done) {
    ScaleTo(animScale, {this, [this, done] { ScaleTo(scale, done); }});
}

void HumanRandomAction::ScaleTo(float size, Callback<> done) {
    const Ref<Node> body = _skeletonGraphic->GetNode();
    // copysign keeps the mirroring: a body at x -1.15 swells to -1.25 instead of flipping round.
    Tween::Scale(body, {std::copysign(size, body->Scale().x), size}, kPopSeconds).OnComplete(std::move(done));
}

Callback<std::string_view> HumanRandomAction::SpecialAnimEvent(const std::string& animation) {
    for (size_t index = 0; index < SpecialEffectPrefabs.size(); ++index) {
        // Names count from 1 and prefabs from 0, so special_2 plays the effect at index 1. A name
        // without a prefab gets an empty listener.
        if (animation == "special_" + std::to_string(index + 1)) {
            return {this, [this, index](std::string_view) { GetForPlaySpecialEffect(index); }};
        }
    }
    return {};
}

void HumanRandomAction::GetForPlaySpecialEffect(size_t index) {
    // A reference into the list, so the instance made below stays in its slot and is played again
    // next time.
    Ref<ParticleSystem>& effect = specialEffectList[index];
    if (!effect) {
        effect = Instantiate<ParticleSystem>(SpecialEffectPrefabs[index], m_Node);
        effect->GetNode()->SetLocalPosition(kEffectPosition);
    }
    effect->Play();
}
