#pragma once

#include <vector>

#include "framework/panels/BaseView.h"

class Animation;

/// The story that a new player sees once: the clips of the children "Mov_1", "Mov_2" and so on, one after another.
/// The tutorial follows it. Attribute: Accelerate, the speed of a scene that the player hurries along.
class UIBeginPanel : public BaseView {
public:
    void StartBeginAnim();
    /// A scene has ended.
    void BeginAnimEndEvent();
    /// Plays the next scene, unless one is playing.
    void NextAnimBtnEvent();
    /// Skips the rest.
    void OmitAnim();

    void Load(Properties& properties) override;
    void Awake() override;
    void OnExit() override;

private:
    void PlayScene(size_t index);
    void PlayNextBeginAnim();
    void AccelerateAnim();
    void CloseThisPanel();

    std::vector<Ref<Animation>> beginAnimList;
    size_t animPlayIndex = 0;
    bool beginAnimIsPlaying = false;
    bool isEnd = false;
    float Accelerate = 1.5f;
};
