#pragma once

#include "engine/scene/Component.h"
#include "production/rules/ProductionCycle.h"
#include "state/records/ProductionRecords.h"

class Animation;
class Button;
class Image;
class LineDecorations;
class LineFigures;
class Prefab;
class SplitBigIntegerText;
class Text;

/// One floor of the tower. It runs its line's cycle and pays for it, shows the line's numbers, and sells its levels.
/// Beside it on the same node are its LineDecorations and its LineFigures.
///
/// Attributes: UnlockTextCommon and UnlockTextGrey, the colours of a quantity tag that can and cannot be paid.
class UIProductionLineItem : public Component {
public:
    void Load(Properties& properties) override;
    void Awake() override;

    /// `vipParent` is the holder that the manager and the counselor stand in.
    void Init(const ProductionData& Data, const Prefab& vipParent);
    /// The row works from a copy of its line's record: this replaces the copy and redraws.
    void UpdateContent(const ProductionData& Data);

    // ---- The cycle ----

    /// One fixed step.
    void UpdateItemSlider(float time);
    /// Starts a tapped cycle.
    void ClickOut();
    /// These two move the running cycle to and from the line's record.
    void SaveCurrentOutTime() const;
    void SetLateSaveOutTime(const ProductionData& data);
    float& P_CurrentOutTime() { return m_Cycle.CurrentOutTime; }

    // ---- Buying ----

    /// Each is one press of its button, and does nothing when the money falls short.
    void ProductionLevelUp();
    void UnLockProduction();
    static bool IsFreeUnLock(const ProductionData& data);
    /// The buy-quantity mode.
    int ExpandByIndex = 0;

    // ---- Redrawing ----

    void UpdateItemCostString();
    void UpdateExpandTag();
    void OpenCloseLevelUpTag(bool ison);
    void UpdateLockStatus();
    void UpdateTimeText();
    void PurchasePanelState();
    void RebirthUpdateProductionLineUI();
    /// Shows the row only between two heights, in world units. A hidden row goes on earning.
    void UpdateItemActive(float top, float bottom);

    LineDecorations& Decorations() const;
    LineFigures& Figures() const;

    // ---- What the guides point at, and where buff icons go ----

    Ref<Node> LevelUpButton() const;
    Ref<Node> UpgradBtn() const { return LevelUpButton(); }
    Ref<Node> UnLockButtonRect;
    Ref<Node> ClickMaskGuideRect;
    Ref<Node> BuffIconListRoot;

private:
    void WireButtons();
    /// A press that has since dragged the tower is not meant for the button that it began on.
    bool IsDragging() const;
    void ButtonDown();
    void ButtonUP() { BtnDown = false; }
    void ContinuousLevelUP();
    void DispatchPurchase(std::string_view key, int levels);
    void ReportUnlock() const;

    void ShowProgress();
    void UpdateTextInfo();
    void UpdateUnlockCost(const BigInteger& cost);
    void UpdateSliderTimeTextActive();
    void UpdateButtonStatus();
    void TagGrey(bool ison);
    void OpenCloseUnLockButtonAnim(bool ison);
    void SwitchLockMask(bool active);

    ProductionData ItemData;
    ProductionCycle m_Cycle;
    Color UnlockTextCommon;
    Color UnlockTextGrey;

    /// The level-up button is held.
    bool BtnDown = false;
    Vec2 m_PressPosition;
    bool unlockBtnAnimOnePlay = false;
    /// Runs while the shutter rolls up.
    Routine m_Opening;

    Ref<LineDecorations> m_Decorations;
    Ref<LineFigures> m_Figures;
    Ref<Node> m_LockMask;
    Ref<Button> m_LevelUpButton;
    Ref<Button> m_UnlockButton;
    Ref<Image> m_CycleBar;
    Ref<Node> m_Spark;
    Ref<Text> m_TimeText;
    Ref<Text> m_PriceText;
    Ref<Text> m_TagText;
    Ref<Text> m_UnlockTagText;
    Ref<SplitBigIntegerText> m_CostText;
};
