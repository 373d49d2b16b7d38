// Two components that only prefabs name.

#include "engine/animation/Animator.h"
#include "engine/scene/Properties.h"
#include "framework/loop/LogicScheduler.h"

/// Plays its Animator from the start whenever its node is shown, and hides the node at the clip event
/// "OnAnimatonFinish", or when something above it is hidden first.
class Animator_Effect_hide : public Component {
public:
    void OnEnable() override { Find<Animator>("")->Play({}, 0); }
    void OnDisable() override { SetActive(false); }
    void OnClipEvent(std::string_view name, std::string_view) override {
        if (name == "OnAnimatonFinish") SetActive(false);
    }
};

/// Hides its node some time after each time that it is shown. Attribute: hideTime, in seconds.
class AutoHide : public Component {
public:
    void Load(Properties& properties) override { properties.Read("hideTime", hideTime); }
    void OnEnable() override { Scheduler().Schedule({this, &AutoHide::Hdie}, hideTime); }

private:
    void Hdie() { SetActive(false); }

    float hideTime = 4;
};

REGISTER_COMPONENT(Animator_Effect_hide);
REGISTER_COMPONENT(AutoHide);
