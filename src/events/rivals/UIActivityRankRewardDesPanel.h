#pragma once

#include "events/rivals/RankRecords.h"
#include "framework/lists/BaseController.h"
#include "framework/panels/AnimatedView.h"

class Image;
class Text;

/// The widgets of a band's row.
class ActivityRankRewardDesCell_tcfp : public BaseCell<RankRewardConfig> {
public:
    void Awake() override;

protected:
    Ref<Image> image_ActivityRankRewardDesCell;
    Ref<Text> text_txt_Interval;
    Color originalBgColor;
};

/// A band of places with its rewards, tinted when the player is in it.
class ActivityRankRewardDesCell : public ActivityRankRewardDesCell_tcfp {
public:
    void UpdateContent(const RankRewardConfig& band) override;

private:
    void UpdateImageAndText(const RankRewardConfig& band, size_t index) const;
};

class ActivityRankRewardListController : public BaseController<RankRewardConfig> {
public:
    void UpdateCellData(std::vector<RankRewardConfig> bands) { SetCellData(std::move(bands)); }
};

/// The widgets of the list of rank rewards that change.
class UI_ActivityRankRewardDesPanel_tcfp : public AnimatedView {
public:
    void Awake() override;

protected:
    Ref<ActivityRankRewardListController> activityrankrewardlistcontroller_Scroll_View;
};

/// Lists what each band of places wins.
class UIActivityRankRewardDesPanel : public UI_ActivityRankRewardDesPanel_tcfp {
public:
    void Awake() override;
    void UpdateInfo() const;
};
