#pragma once

#include "social/sharing/ShareCard.h"

/// A manager's post on a social network.
class UIManagerSharePanel : public ShareCard {
public:
    UIManagerSharePanel() : ShareCard({"Bg/frame_Diamo/txt_Hint", "Bg/frame_Diamo/img_Diamond"}) {}

    /// `id` is a key of shareItemInfoDict. The manager's target is a line, -1 for all lines or -2 for fame.
    void OpenPanel(int id, int vipTargetProductID);

private:
    void ShowManager(int target) const;
    void ShowPost() const;
};
