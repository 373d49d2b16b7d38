#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "framework/panels/AnimatedView.h"
#include "state/records/RewardRecords.h"

class UITreasureHuntItem;

/// The treasure hunt: six digs to find four treasures under sixteen cells, and one offer of four more. A win gives a
/// regular chest. Nothing of a hunt is saved, and it counts against the daily limit only once its end has passed the
/// time check; the end of one whose digs were bought with diamonds is saved at once.
/// Attribute: EndupSprite, the result window's picture for the offer and for a loss.
class UITreasureHuntPanel : public AnimatedView {
public:
    void Load(Properties& properties) override;
    void Awake() override;
    void OnReInit() override;
    void OnExitMoveType() override;

    /// Starts a new hunt.
    void OpenUpdatePanelInfo();

private:
    enum class Result { Offer, Lost, Won };

    void CreateCells();
    void UpdateMoveCountText() const;
    void UpdateGreenPoint() const;
    void PatronReacts(std::string_view animation) const;

    bool HidesTreasure(int cell) const;
    /// Goes by the cells' numbers, so the end of a row counts as next to the start of the following one.
    bool IsNearTreasure(int cell) const;
    void UseHunt(UITreasureHuntItem& cell);
    void OnTreasureFound();
    void OnOutOfDigs();

    /// Ends the digging, counts the hunt, and gives the treasures away.
    void Lose();
    /// Reveals a treasure a second, and then shows the loss.
    void HuntEnd();
    /// False when all treasures were showing already.
    bool HuntItemFlop();
    void GetChestOnClick();

    // The result window (UITreasureHuntPanel_Result.cpp).
    void SetUpUniverseWindow();
    void OpenUniverseWindow(Result result);
    void OpenCloseUniverseWindowBG(bool ison) const;
    /// Hides it.
    void InitUniverseWindowObj(bool isAnim);
    void LoopCheckTreasureAds();
    void PayDiamondGetExtraMoveCount();
    void WatchADSGetExtraMoveCount();
    void AddExtraDigs();

    TreasureData m_TreasureData;
    /// Digs left.
    int MoveCount = 0;
    /// Treasures found, and treasures shown, which includes those revealed after a loss.
    int GetTreasureCount = 0;
    int ItemTreasureCount = 0;
    /// The offer of more digs is still to come.
    bool IsFrist = true;
    /// The extra digs came from a video.
    bool inADS = false;
    /// Or from diamonds, which the hunt's checked end takes.
    bool m_DigsBought = false;
    bool HuntIsFail = false;

    /// In the order of their numbers.
    std::vector<Ref<UITreasureHuntItem>> HuntItemList;
    Sprite EndupSprite;
    /// The picture of a win.
    Sprite startIconSprite;
};
