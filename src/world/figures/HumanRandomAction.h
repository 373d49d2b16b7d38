#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

class Figure;
class HumanSkillDialog;
class ParticleSystem;

/// A worker, a manager, a counselor, or one of the two below the street.
enum class HumanskeletonType { Normal, Special, Counselor, underGoroundDoctor, underGroundTurtle };

/// Brings one figure to life: it idles, walks along its row and shows off at random, and reacts to taps.
///
/// Its node needs a child "Body" with a Figure and, unless it is a worker, a child "TriggerArea". Attributes:
/// humanskeletonType, soundVipIndex, rectY, underGroundActionPos, SpecialEffectPrefabs (paths, with commas).
class HumanRandomAction : public Component {
public:
    enum class ActionState { idle, moving, SpAction };

    /// The bounds of the walk, in anchored x.
    static constexpr int rectMin_x = -380;
    static constexpr int rectMax_x = 380;

    void Load(Properties& properties) override;
    void Awake() override;

    /// Starts the chain of actions, from a random place unless `isTopVip`.
    virtual void InitHumanState(bool isTopVip);
    void RandomInitPos();
    void StopHumanAction(bool stop) { isStopActionState = stop; }
    void ChangeSkinRandom(std::string_view skin);
    void ChangeSkinRandom();

    /// The reaction to a tap. Underground it also opens or closes the skill bubble, with its clip if `isOpenAnim`.
    virtual void ClickHumanState(bool playsound, bool isOpenAnim);
    /// The jump for a skill's activation.
    void ActiveSkillAnim();

    Ref<Figure> SkeletonGraphic() const { return _skeletonGraphic; }
    /// Empty for a figure without a skill.
    Ref<HumanSkillDialog> HumanDialog() const;
    ActionState HumanState() const { return _humanState; }
    bool isMaxCounselor() const;
    /// True when the figure must *not* act.
    bool CanActioningState() const { return isStopActionState || (isStopActionInClick && !isMaxCounselor()); }

    /// Set by the row, for a counselor.
    int productionLineID = 0;
    int counselorLevel = 0;

protected:
    /// The size of the pop at a tap, and the fast and the normal speed of the animations.
    static constexpr float animScale = 1.25f;
    static constexpr float animTimeScale = 3;
    static constexpr float animOriginTimeScale = 1;

    /// Picks the next action. Each ends by calling this again.
    void RandomBehaviour();
    /// These four call back only if the figure can still act by then.
    void IdleAction(Callback<> next);
    virtual void MoveingTran(Callback<> EndMoveing);
    virtual void SpecialAction(Callback<> cb, bool isFirst);
    /// `complete` runs after `waitDelay` seconds or, when that is 0, after the first pass.
    virtual void PlaySkeletonGraphicAnim(const std::string& animname, bool isloop, Callback<> complete = {},
                                         float waitDelay = 0);
    /// Covers a random distance, turning round at the end of the row.
    void Moving(Callback<> arrived);
    /// Stops the action under way, for a reaction to a tap.
    void Interrupt();
    /// Swells the body and shrinks it again.
    void Pop(Callback<> done = {});
    /// The listener for the events of a counselor's special animations.
    Callback<std::string_view> SpecialAnimEvent(const std::string& animation);

    Ref<Figure> _skeletonGraphic;
    ActionState _humanState = ActionState::idle;
    /// Anchored units a second.
    float speed = 100;
    float scale = 1.15f;
    /// The owner has stopped the figure; a reaction to a tap is playing; a counselor is in flight.
    bool isStopActionState = false;
    bool isStopActionInClick = false;
    bool isClickAciotn = false;

private:
    ActionState DrawNextAction() const;
    static std::string GetRandomSpAnimKey();
    void Resume();
    Callback<> IfStillActing(Callback<> callback);
    void Face(int direction);
    void WalkTo(float x, Callback<> arrived);
    void WorkTheBoiler(Callback<> done);
    void ScaleTo(float size, Callback<> done);
    void GetForPlaySpecialEffect(size_t index);

    HumanskeletonType humanskeletonType = HumanskeletonType::Normal;
    /// 1 to 10 are the lines' managers, 11 and 12 those on the roof, and 13 has the Patron's voice.
    int soundVipIndex = 0;
    int rectY = -48;
    /// Where the doctor works.
    int underGroundActionPos = 170;
    std::vector<std::string> SpecialEffectPrefabs;
    /// One for each of those, made when first needed.
    std::vector<Ref<ParticleSystem>> specialEffectList;
    bool activeSkillAnimPlaying = false;

    Tween m_Walk;
    Routine m_Wait;
};
