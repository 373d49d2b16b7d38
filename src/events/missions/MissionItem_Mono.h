#pragma once

#include <optional>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "state/records/EventRecords.h"

class Button;
class Image;
class Slider;
class Text;

class MissionItem_tcfp : public Component {
public:
    void Awake() override;

protected:
    Ref<Image> m_Background;
    Ref<Image> m_Icon;
    Ref<Text> m_Description;
    Ref<Node> m_SpecialTag;
    Ref<Node> m_TimeBackground;
    Ref<Text> m_Time;
    Ref<Slider> m_Bar;
    Ref<Text> m_BarText;
    Ref<Text> m_Diamonds;
    Ref<Button> m_AwardButton;
    Ref<Text> m_AwardText;
    Ref<Node> m_RedDot;
    Ref<Node> m_PurchaseOverlay;
};

/// The row of one mission slot. Its button claims a finished mission, or gives up a Special one whose time is over.
class MissionItem_Mono : public MissionItem_tcfp {
public:
    /// Shows the mission that slot `itemID` holds. An empty Pay slot offers the senior line; any other hides the row.
    void ShowSlot();
    /// Start and stop following the mission's progress.
    void OnEnter();
    void OnExit();
    void PlayItemFlashAnimation(Callback<> callback);

    void Awake() override;

    int itemID = 0;

private:
    void Init(const JsonData_Mission& data);
    void Refresh();
    void UpdateUI(const MissionState& state);
    void ShowProgress(const MissionState& state) const;
    void ShowTime(const MissionState& state) const;
    void ShowButton(const MissionState& state) const;

    void GetReward();
    void PayReward() const;

    bool isSpecialMission() const { return _data && _data->missionType == MissionType::Special; }
    bool isRemove(const MissionState& state) const;

    /// Nothing for an empty slot, nor while a mission that has been settled is still on show.
    std::optional<JsonData_Mission> _data;
    BigInteger targetValue;
    Routine comp;
};
