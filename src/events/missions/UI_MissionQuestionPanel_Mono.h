/*
 * Declares the help view in two layers: the base finds the nodes, and the derived class fills them
 * and handles closing.
 */
#pragma once

#include "framework/panels/AnimatedView.h"

class Image;
class Text;

class UI_MissionQuestionPanel_tcfp : public AnimatedView {
public:
    void Awake() override;

protected:
    Ref<Image> m_Picture;
    Ref<Text> m_Description;
};

/// Explains the event and its missions.
class UI_MissionQuestionPanel_Mono : public UI_MissionQuestionPanel_tcfp {
public:
    void OnShow() const;

    void Awake() override;
};
