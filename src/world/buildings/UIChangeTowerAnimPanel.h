#pragma once

#include "framework/panels/BaseView.h"

/// Covers the screen and uncovers it again, so that something can change unseen. Its clip raises the events
/// CloseScreenAnimEvent, AnimOpenEvent and CloseThisPanel.
class UIChangeTowerAnimPanel : public BaseView {
public:
    /// Each callback runs once: the first when the screen is covered, the second when it starts to uncover.
    void OpenUpdatePanel(Callback<> covered, Callback<> opening);
    void OnClipEvent(std::string_view name, std::string_view parameter) override;

private:
    Callback<> animCallback;
    Callback<> animOpenCallBack;
};
