#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/panels/BaseView.h"
#include "state/records/EventRecords.h"

class BigInteger;
class QVTweenRectTranPosition;
class SplitBigIntegerText;
struct CEventObj;
struct MilestoneData;

/// The heads-up display: the currencies, the buy-quantity selector, the feature buttons, and the toasts and hints.
/// Each group below has its own source file. Attributes: OpenDiamondPos, CloseDiamondPos.
class UIFixedUIMain : public BaseView {
public:
    // ---- The top bar (UIFixedUIMain.cpp) ----

    void Load(Properties& properties) override;
    void Awake() override;
    void Start() override;

    /// Shows the money and, on the home screen, the heaviest of the share prompts that wait.
    void UpdateMoneyText();
    void UpdateGoldTicketText();
    void UpdateDiamondNumText();
    /// Shows the gold tickets once there are any, and always outside the main world.
    void OpenGoldTicket();
    /// Where rewards fly to, in world units, and what the counters do when they arrive.
    Vec2 GetMoneyTextPos() const;
    Vec2 GetDiamondBtnPos() const;
    Vec2 GetGoldTicketBtnPos() const;
    void PlayMoneyTextPulseAnim();
    void PlayDiamondPulseAnim();
    void PlayGoldTicketPulseAnim();

    /// The buy quantity: 0 to 4 for x1, x10, x100, NEXT and MAX.
    int P_ExpandType() const { return ExpandType; }
    void UpdateExpandType(int index) { ExpandType = index; }
    void UpdateExpandText(int index);
    void UpdateExpandText();
    void ChangeExpandTagSkin();

    /// Slides the top bar in; and holds it out of view, ready for that.
    void PlayBeginAnim();
    void StartBeginAnim();
    void FixedTopPanelDownOffSet(float pixels);

    // ---- The feature buttons (UIFixedUIMain_Features.cpp) ----

    /// Shows the features that are unlocked. `isOpenExchange` and `isOpenOtherWorld` have no say.
    void ControlFunctionOpenClose(bool isOpenMainBuff, bool isOpenExchange, bool isOpenShop, bool isOpenDiamond,
                                  bool isOpenTreasureHuntButton, bool isOpenTurnable, bool isOpenExpand,
                                  bool isOpenOtherWorld);
    void OpenTreasureWindow();
    void OpenTurntablePanel();
    void OpenPropsView();
    void OpenGiftShopPanel(int giftID);
    /// Shows the gift pack's button while the pack is on offer.
    void mainWorldGiftSet();
    void HideGiftBag();
    void UpdatePropBtnShow();
    void UpdateUnLockUnderGroupState();
    /// Slides the props and underground buttons away while the view is underground.
    void UpdateUnderGroupInfoState(bool toUnderground);

    /// What the tutorial points at.
    Ref<Node> TurntableButtonRect() const;
    Ref<Node> GuideMaskRect() const { return Find("MilestoneCompleteTips/GuideMaskRect"); }

    // ---- Toasts, hints and share prompts (UIFixedUIMain_Notices.cpp) ----

    /// A new toast takes the place of the one that is showing.
    void MilestoneCompleteTipsApperQueue(const CEventObj& event);
    /// Slides the milestone toast away.
    void DelayCloseMilestoneCompleteTips();
    void TOPNewTowerTipsApper(float seconds);
    /// The hint that a rebirth brings a new building. `type` is 1 while the fame notice needs room.
    void OpenAndCloseReSetTips(bool open, int towerIndex, int type);
    /// The notice that a rebirth is worth it.
    void OpenFameResetRedPoint(bool open);
    /// Queues the share card of each amount of money that the player holds for the first time.
    static void ShowCashSharePanel();
    /// a x 10^(b - 1), and 0 for a b below 1.
    static BigInteger MyBigIntegerPow(int a, int b);

    // ---- Promotions, event worlds and the monthly pass (UIFixedUIMain_Events.cpp) ----

    /// Gives the entrance a promotion that has begun or ended.
    void OpenCloseEventEntrance(const GameEventData& event);
    /// Shows or hides the other-world and battle-pass buttons.
    void IsTheActivityOpen(bool open);
    void UpdataOtherWorldBtnIcon();
    /// Works out the pass's level, and marks its button when a reward waits.
    void UpdateBattlePassScore();
    void LoopUpdateBattlePassHint();

    // ---- The flying bonus (world/ufo) ----

    void OpenUfoItem();
    static std::string CountRewardSlot();
    /// Puts a bonus of that kind into the chest tray, from a world position.
    void SendUFOState(const std::string& kind, Vec2 position);

private:
    void SetUpTopBar();
    void ListenToEvents();
    void ShowSharePanel();
    void ChangeExpand();

    void SetUpFeatureButtons();
    void LoopUpdateFixedUIMainPanelInfo();
    void RefreshTreasureHunt();
    void RefreshMainBuff();
    void TurntableGray();
    void RefreshTurntableCooldown();
    void RefreshGiftTimer();
    void OpenClosePropButtonn(bool open);
    void ArrangeUnderGroupAndPropButton();
    void ToUnderGroupClick();

    void SetUpNotices();
    void MilestoneCompleteTipsApper(const MilestoneData& milestone);
    void SlideMilestoneToast(Vec2 to);
    void PlayUpgradearrowAnim();
    void UpdateChangeLangua();
    void OpenRiseFamePanel();

    void SetUpEventButtons();
    void ArriveInWorld();
    void UpdateActivityTime();
    void ClenActivityWorldData();
    void StartInEventWorld();
    bool CheckEventEntranceSwitch() const;
    void UpdateEventDuration();
    void OpenEventADPanel();
    void OpenOtherWorldPanel();
    void OpenBattlePassPanel();

    int ExpandType = 0;
    Ref<SplitBigIntegerText> m_MoneyText;
    /// Where the feature buttons stand with and without the gold-ticket counter.
    Vec2 OpenDiamondPos;
    Vec2 CloseDiamondPos;
    Vec2 m_TreasureHuntBtnPos;

    Ref<QVTweenRectTranPosition> m_MilestoneToast;
    /// Where the toast is hidden, and where it is shown.
    Vec2 milestoneCompleteTipsStartPos;
    Vec2 milestoneCompleteTipsExitPos;

    bool mainBuffIsOpen = false;
    bool eventEntranceCanOpen = false;
    bool eventOpening = false;
    GameEventData currentEventData;
    /// The promotion's whole seconds left, and the part of the next one that has passed.
    int64_t currentEventDuration = 0;
    float loopEventDuration = 0;
};
