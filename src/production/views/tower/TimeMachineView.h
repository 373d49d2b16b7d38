#pragma once

#include "engine/scene/Component.h"

class Animation;
class Button;
struct CEventObj;

/// The cellar under the tower. At first the doctor only stokes his boiler there; later it holds the time machine, on
/// which the player picks the main world or the underground and travels to it.
class TimeMachineView : public Component {
public:
    void Awake() override;
    void Start() override;

    /// Shows the closed or the open cellar, as the state has it.
    void ShowState();
    /// Where the camera rests to see it, in world units.
    Vec2 ViewPoint() const;
    void PlayBoiler(bool isOverload, Callback<> afterFirstPass);
    void UpdateTexts();

private:
    Ref<Node> CurrentState() const;
    void Select(int world);
    /// There are two worlds to choose from, so the next one is also the previous one.
    void SelectOther();
    void EndSwipe();
    void Visit();
    void TravelTo(int world);

    void SelectWorldToDefault();
    void SelectWorldAnimToDefault();
    void UnderGroupTimeMachineAnim(const CEventObj& event);

    /// The selected world: 0 or 1.
    int currentWorld = 0;
    Vec2 selectDownPos;
    Routine m_BoilerPass;

    Ref<Node> underGroupState_0;
    Ref<Node> underGroupState_1;
    Ref<Animation> underGroupTimeMachine;
    Ref<Animation> selectWorldAnim;
    Ref<Button> changeWorldButton;
};
