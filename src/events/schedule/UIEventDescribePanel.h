#pragma once

#include "framework/panels/AnimatedView.h"

class Text;

/// Explains the event in three steps, under a live countdown.
class UIEventDescribePanel : public AnimatedView {
public:
    void Awake() override;
    void Init();

private:
    void Update() override { UpdateActivityTime(); }
    void UpdateActivityTime() const;

    Ref<Text> m_EventDescribe_time;
};
