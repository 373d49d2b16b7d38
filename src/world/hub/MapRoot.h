#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/BigInteger.h"
#include "engine/core/Clock.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "framework/events/CEventObj.h"
#include "state/StateEnums.h"
#include "state/records/ShopRecords.h"

class LoadWebImageSave;
struct BaseBuff;
struct ChestRewaradItem;
struct NewPlayerGuideData;
struct PermanentProps;
struct TowerUnlockDataInfo;
struct UFOSolotData;

/// The rules of a game scene that belong to no view: buffs and skills, offline income, props and chests, the opening
/// of features and guides, upgrade reminders and the flying bonus's countdown. Reach it as `Game().m_MapRoot` or
/// `MapRoot::Instance()`. Each group below has its own source file; what is static needs no scene.
class MapRoot : public Component {
public:
    // ---- The scene (MapRoot.cpp) ----

    MapRoot() { _instance = this; }
    static Ref<MapRoot> Instance() { return _instance; }

    /// Attributes: CountryIconSp (sprites, with commas), ActiveTextColor, CanActiveTextColor, NotActivatTextColor.
    void Load(Properties& properties) override;
    /// Starts the loops. The lines' rules object must be listening by then.
    void initMapRoot();
    void Start() override;

    void LoopUpdateGiftBagTime();
    /// Sends the scores to the games service's leaderboards, every minute.
    void LoopUpdateToRich();
    /// A developer's aid, which nothing starts: keeps CurrentPanelName up to date.
    void loadCurrentName();
    /// Whether a promotion runs whose kind contains `key`.
    static bool IsGameEventOpenning(std::string_view key);
    /// The row of the offer's building. The caller adds it to the table.
    static TowerUnlockDataInfo AddNewTowerInfo();

    Ref<LoadWebImageSave> loadWebImageSave;
    /// A flag for each language, in the order of the settings list.
    std::vector<Sprite> CountryIconSp;
    std::string CurrentPanelName;

    /// Opens the rebirth's reward panel that was put off for a guide: now, or once the home screen is back.
    void IsDelayOpenResetFame();
    void LoopCheckIsDelayOpenResetFame();
    bool IsDelayOpenResetFamePanel = false;
    /// "Normal", or "Diamond" with the fame that it granted.
    std::string ResetType = "Normal";
    BigInteger TempmNextPrestige;

    // ---- The countdown to an interstitial offer (MapRoot_ScreenAds.cpp) ----

    /// Takes the player's age from a network time, and goes on to SetScreenAdsInfo.
    void InitScreenAdsNetInfo(DateTime networkTime);
    /// Picks the limits that hold for this player, and counts on. An offer stops the count until this is called again.
    void SetScreenAdsInfo();

    ScreenAdsInfo CurrentInfo;
    int currentScreenAdsCountTime = 10;

    // ---- Buffs (MapRoot_Buffs.cpp). They change no price themselves: they send events to the lines' rules. ----

    /// Applies a buff to a line, or to all for a negative one. A `duration` of -1 is for ever. With `onlyAddTime`, a
    /// buff that is already running is only made longer.
    void AddDefineBuff(const std::string& buffId, double value, int line, float duration, bool isSaveDB,
                       bool onlyAddTime);
    /// The buff of something that is owned: it has no end, and is rebuilt from its source when a save is loaded.
    void AddLastingBuff(const std::string& buffId, double value, int line);
    /// Takes a buff's effect off a line. Its record stays as it is.
    static void BuffOverDepachEvent(const std::string& buffId, int line);
    /// Every second: ages the buffs, the skills and the cooldowns, and starts the new day once the running time reaches
    /// it.
    void LoopCacualteBuffState();
    /// Sets the shop's multiplier of all lines.
    static void AddProfitMulAllLine(int multiple);
    /// Sets the fame's multiplier of all lines, from the fame held and its conversion.
    static void SendFameFactor();
    /// What is left of the video buff.
    static float AdsBuffSeconds();

    /// Buff events start as a copy of this, so that a purchase of many upgrades can set IsBuyAll.
    CEventObj cEventObj;

    // ---- The managers' skills (MapRoot_Skills.cpp). Skill i belongs to line i; 10 and 11 to the roof. ----

    /// The values of VipSkillData::CurrentState.
    struct VipSkillState {
        static constexpr char Active[] = "Active";
        /// Cooling down.
        static constexpr char NotActive[] = "NotActive";
        static constexpr char CanActive[] = "CanActive";
    };

    /// The caller checks that the skill is ready.
    static void ActiveVipSkill(int skill);
    static void ReduceVipSkillTime(int skill, float seconds);
    /// Ends a running skill's effect and starts its cooldown.
    static void VipSkillOverDepachEvent(int skill);
    /// Ends every skill and makes it ready. A rebirth must call this before it resets what the skills changed.
    static void ResetVipSkillData();

    /// The captions of a skill's button in each state.
    Color ActiveTextColor;
    Color CanActiveTextColor;
    Color NotActivatTextColor;

    // ---- Time away and time jumps (MapRoot_Offline.cpp) ----

    /// Ages the timers by an absence from this world: its VIP skills by `seconds`, and the line buffs and the video
    /// cooldowns, which all worlds share, by `sharedSeconds`, the part of it in which no other world's scene ran them.
    void ReduceAllBuffTime(int64_t seconds, int64_t sharedSeconds);
    /// Moves every line's cycle on, and gives what the lines earned.
    static BigInteger CaculateOfflineMoney(int64_t seconds);
    /// Ages an event world's gift pack. Nothing calls it: the top bar works that time out from the event's.
    static void ReduceGiftBagTime(int64_t seconds);
    /// What the lines earn in that time, without the video buff.
    static BigInteger CaculateBoosterReward(int seconds);

    // ---- Props, equipment and chests (MapRoot_Props.cpp) ----

    /// One more of a consumable prop, or one more piece of equipment.
    static void AddDefineProps(PropsType kind, const std::string& id);
    /// False for a discount that would reach 100 %.
    static bool CanAssetLevelUp(const PermanentProps& asset);
    /// The caller checks that there are enough pieces. Does nothing, and gives false, unless CanAssetLevelUp.
    bool AssetsLevelUp(PermanentProps asset);
    /// The buff id for a kind of equipment; empty for an unknown one.
    static std::string BaseAssetStrIdGetBuffStr(std::string_view buffType);
    /// Draws a "Free", "Regular" or "Deluxe" chest's items, adds them to the inventory, shows them and gives them.
    std::vector<ChestRewaradItem> OpenChestGetReward(std::string_view chestType);
    /// Takes up a chest's odds. An unknown type keeps those of the chest before.
    void CountChestChance(std::string_view chestType);

    // ---- Opening the features one by one (MapRoot_Features.cpp) ----

    /// Shows what is open already, and starts CheckFunctionUnloclStageB.
    void InitFunctionEnter();
    static void SetMenuUIOpenClose(const NewPlayerGuideData& unlocked);
    static void ControlFunctionOpenClose(const NewPlayerGuideData& unlocked);
    /// Every second: opens what the player has earned.
    void CheckFunctionUnloclStageB();
    static bool CountUnlockLineNum(int atLeast);
    static bool IsUnlockUndergroundMap2();
    static bool isUnlockTurnable();
    /// Tells the upgrade panel which tabs to show: managers, fame upgrades, counselors.
    void SetOpenCloseUpgradeBtn(const Callback<bool, bool, bool>& showTabs) const;
    /// Tells the booster panel the same: boosters, chests, equipment.
    static void SetOpenCloseBoostBtn(const Callback<bool, bool, bool>& showTabs);
    /// A developer's aid: grants what a guide waits for.
    static void FunctionUnlockGuideTest(GuideType guide);

    /// Not saved: each scene's first check works them out again.
    bool isEnought1B = false;
    bool isUnlockCounselor = false;
    bool isUnlockChest = false;
    /// The area below the street is open, and so is the underground world.
    bool isUnlockUnderground = false;
    bool isUnlockMap2 = false;
    bool isFirstReSet = false;

    // ---- When a guide begins (MapRoot_Guides.cpp) ----

    /// Starts this world's pollers afresh. Each runs at once, and then until it has opened its guide.
    void CheckGuideModuleIndex();
    static void UnScheduleCheckGuideModuleIndex();
    void LoopCheckOpenGuideNormalStapPanel();
    void LoopCheckCanOpenBuyVipGuide();
    void LoopCheckOpenRebirthGuide();
    void LoopCheckOpenTurntableGuide();
    void LoopCheckOpenCounselorGuide();
    void LoopCheckCanOpenChestPanel();
    void InitMenuOpenFameGuide();
    void LoopCheckUnlockMap2();
    void LoopCheckStartFirstActivity();
    void LoopCheckCurrentWorldInMap2();
    void LoopCheckMap2FirstSkillActive();
    void CheckGuideStep4EnoughtMoneyLevelUp();

    /// For the screens to call as they open or change their tab. Each opens its guide if that is due.
    static void CheckIsInMilestonPanel();
    static void ForceOpenVipGudie(std::string_view currentTab);
    static void OpenUpgradeCounselor();
    static void ForceOpenRebirth();
    static void ForceOpenChestGuide();
    static void CheckOpenChestGetRewardGuide();
    static void CheckHuntGuide();

    static bool isFinishAllGuideStep();
    /// The guide's step. Invite and Activity are stored under other names, and give 0.
    static int stepIsFinish(GuideType guide);
    static bool IsCanOpenFameUpgade();
    /// The manager that the manager guide asks the player to hire: the first of the table, the cheapest.
    static constexpr int kFirstManager = 0;
    static bool IsFirstManagerHired();
    static bool CanPayForFirstManager();
    static bool currentPanelIsCanGuide();
    /// `button` is "Mail", "Message", "Upgrade", "Booster" or "Rebirth".
    static void CheckMenuNavigationLightUp(const std::string& button, bool on);
    static void InitCheckMenuNavigationLightUp();

    /// The tutorial has locked the bottom menu.
    bool isOpenGuideMenuBtnCanNotClick = false;

    // ---- Quick buying and its red dots (MapRoot_Reminders.cpp) ----

    /// An upgrade is not yet affordable, affordable and unseen, or seen.
    enum class RedPointStage { Init, Reminder, AlreadyReminder };
    struct QuickBuy {
        BigInteger cost;
        bool canBuy = false;
    };

    void InitRedPointList();
    /// The same after a rebirth, putting out the dots.
    void ResetRedpointList();

    /// Fills GameDataUtils.VipCanQuickBuyList.
    QuickBuy checkQuickBuyVip();
    void LoopCheckQuickBuyVip();
    const BigInteger& getVipQuickBuyCost() const { return VipAllCost; }
    /// Lights the dot if a reminder waits. True while it is lit.
    bool CheckVipMenuRedPointState();
    void SetAlreadyReminderRedpointVipList();
    void CloseMenuUpgradeRedpoint() { SetAlreadyReminderRedpointVipList(); }

    /// Fills GameDataUtils.FameCanQuickBuyList.
    QuickBuy CheckQuickBuyFame();
    /// Stops as soon as there is nothing to buy.
    void LoopCheckQuickBuyFame();
    bool CheckFameMenuRedPointState();
    void SetAlreadyReminderRedpointFameList();

    BigInteger VipAllCost;
    BigInteger FameQuickCost;
    bool isOpenVipRedPoint = false;
    bool isOpenFameRedPoint = false;

    // ---- The flying bonus (MapRoot_Ufo.cpp) ----

    /// The table's row for the current type of world.
    static const UFOSolotData& UfoConfig();
    /// Starts the countdown, once, if the flying bonus is unlocked.
    void ResetUFOTime();
    /// Counts on after a flight.
    void InitUfoTime();
    /// Launches one now, unless one is out.
    void UFOApper();
    void RebirthResetUfoData();
    static int getRandomRewardTime();
    static BigInteger CaculateUFOReward(int rewardTime);

    /// Seconds until the next launch.
    float currentUFOCountTime = 0;
    bool ufoIsApper = false;

private:
    struct ChestOdds {
        int commonChance = 0;
        int rareChance = 0;
        int epicChance = 0;
        int rewardItemCount = 0;
    };

    /// The buffs that show an icon on their line: an item's, and so only in the main world.
    static constexpr std::array<std::string_view, 4> buffIconStrArray{"PropsProfitx2", "PropsProfitx3",
                                                                      "PropsDiscountx3", "PropsDiscountx5"};

    void ChountRandomAdsShowTime();
    void OfferScreenAds();

    static BaseBuff SetBuffValue(BaseBuff record, double value, float duration, bool isSaveDB);
    static void SetAllLineBuffValue(const std::string& recordId, double value, float duration, bool isSaveDB);
    /// Ends a timed buff that has no more than `seconds` left. True while it runs on.
    static bool AgeBuff(const std::string& recordId, int line, float seconds);
    /// The two time-jump video rows' cooldowns, which run in every scene, their panels open or not.
    static void AgeVideoCooldowns(int64_t seconds);
    /// Timed buffs run in all worlds at once while each world has its own factors, so a scene starts with this. An
    /// item's buff acts in the main world alone; the video buff for all lines acts in every world, as its panel says.
    static void MatchFactorsToTimedBuffs();
    /// The pass's points are earned in the festivals but count in the main world, so a scene's lines start with the
    /// multiplier that its booster header shows.
    static void MatchShopFactorToMultiplier();
    /// Nothing for a buff without an icon, nor, with `unlessShown`, for one that had its icon in this scene.
    void ShowBuffIcon(int line, const std::string& recordId, bool unlessShown);
    static int SkillCount();

    /// The income per second of the open lines.
    static BigInteger IncomePerSecond(bool alwaysFirstLine);
    static BigInteger WithoutAdsBuff(const BigInteger& reward);

    void UnlockByLines();
    void UnlockByMoney();
    void UnlockUnderground();

    /// Runs `check` now and every `period` seconds, until it gives true.
    void Poll(const char* key, float period, bool (*check)());

    void ChountRandomUFOShowTime();
    /// False when the lines earn nothing.
    bool LaunchUfo();

    static inline Ref<MapRoot> _instance;

    int64_t userPlayTimeLong = 0;
    bool isFirstSetInfo = true;

    /// By line, then by the buff's place in buffIconStrArray.
    std::array<std::array<bool, buffIconStrArray.size()>, kLineCount> isAlreadyCreatBuffIcon{};
    ChestOdds m_ChestOdds;

    std::vector<RedPointStage> NewRedpointVipList;
    std::vector<RedPointStage> NewRedpointFameList;

    bool isAlreadyOpenUfo = false;
    float ufoShowTime = 0;
};
