#pragma once

#include "framework/panels/AnimatedView.h"

class Image;
class Text;

/// The widgets of the event-ended dialog that change.
class UI_ActivityInTheEndPanel_tcfp : public AnimatedView {
public:
    void Awake() override;

protected:
    Ref<Text> text_SupplementText;
    Ref<Image> image;
};

/// Tells a player who is in the event world that the event is over, and sends them home.
class UI_ActivityInTheEndPanel_Mono : public UI_ActivityInTheEndPanel_tcfp {
public:
    void Awake() override;
    void OnShow() const;

private:
    void GoHome();
};
