#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/BigInteger.h"
#include "engine/core/Callback.h"
#include "engine/core/OrderedMap.h"
#include "engine/render/Sprite.h"
#include "state/StateEnums.h"
#include "state/records/EventRecords.h"
#include "state/records/GuideRecords.h"
#include "state/records/LanguageInfor.h"
#include "state/records/ProductionRecords.h"
#include "state/records/RewardRecords.h"
#include "state/records/ShopRecords.h"
#include "state/records/SocialRecords.h"
#include "state/records/UpgradeRecords.h"

/// An amount as the two texts of a money display.
struct MoneyTextPair {
    std::string number;
    std::string unit;
    /// 1 for the short forms below a displayed billion, 0 from there on.
    int Standard_state = 0;
};

/// The sprite folders of the main world (_0) and of the underground (_1).
namespace EnumUtils {
std::string GetTexturePackPath_0(TexturePackPath kind);
std::string GetTexturePackPath_1(TexturePackPath kind);
}  // namespace EnumUtils

/// The player's whole state and every loaded table. There is one, GameDataUtils, which everyone reads and writes
/// directly on the main thread; only DBManager moves it to and from storage.
///
/// Money and fame are in thousandths of what is shown, factors in millionths. Times are seconds.
class GameState {
public:
    GameState();
    GameState& operator=(GameState&&) noexcept;
    ~GameState();

    // ---- Fixed names ----

    /// The kinds of m_AllMulDic, and the slots of m_buffNodeList.
    static const std::array<std::string, 16> AllMulTypeStr;
    static const std::array<std::string, 18> BuffNameStr;
    /// The keys of NewPlayerGuideDic, by GuideType.
    static const std::array<std::string, 16> GuideTypeName;
    /// The keys of m_NetWorkCDData, by CDType.
    static const std::array<std::string, 3> CDTypeStrArray;
    /// The language codes, in the order of the settings list.
    static const std::array<std::string, 11> LanguageType;
    /// The keys of isFirstReachDict.
    static const std::array<std::string, 15> IsFirstReachStrs;
    /// The indexes of the event worlds.
    static constexpr std::array<int, 3> ActivityScenes{2, 3, 4};
    /// A line on floor MaxFloorIndex - 1 is on its last.
    static constexpr int MaxFloorIndex = 11;
    /// By world, the number of milestones of each line and, last, of all lines together.
    static constexpr std::array<std::array<int, kLineCount + 1>, kWorldCount> ProductionMilestoneCount{{
        {61, 98, 54, 55, 54, 46, 48, 51, 48, 53, 57},
        {11, 30, 31, 22, 10, 21, 10, 20, 30, 12, 20},
        {7, 4, 4, 4, 4, 4, 5, 4, 4, 4, 7},
        {10, 10, 10, 10, 11, 29, 17, 19, 1, 1, 2},
        {10, 10, 10, 10, 11, 29, 17, 19, 1, 1, 2},
    }};

    // ---- Big numbers (GameDataUtils_Numbers.cpp) ----

    /// num x 1000^unitNum: how the tables write money.
    static BigInteger getBigInteger(int64_t num, int unitNum);
    /// a x b, where b is in thousandths, millionths (_W) or billionths (_WW). Truncates.
    static BigInteger MultiplyBigInteger(const BigInteger& a, const BigInteger& b);
    static BigInteger MultiplyBigInteger_W(const BigInteger& a, const BigInteger& b);
    static BigInteger MultiplyBigInteger_WW(const BigInteger& a, const BigInteger& b);
    /// The factor by which a line's cost has grown at `level`. Level 0 counts as 1, and 49,999 is the last.
    BigInteger SplitLevelGetCost(int level, int productionID) const { return BigIntegerPowMutil(level, productionID); }
    BigInteger BigIntegerPowMutil(int level, int productionID) const;
    /// baseNum to the power of powindex.
    static BigInteger SplitLevelGetCost(const BigInteger& baseNum, int powindex);
    /// Rounds down. Throws std::domain_error for a negative number.
    static BigInteger Sqrt(const BigInteger& n);
    static bool isSqrt(const BigInteger& n, const BigInteger& root);
    /// Drops twelve digits at a time while the value is above 10^21. `unit` counts the groups of three dropped.
    static BigInteger CompressBigInterger(const BigInteger& coreBigNum, int& unit);
    /// A text that is no integer is logged and gives 0.
    static BigInteger GetBigIntegerInString(std::string_view strInt);
    /// The number of digits beyond the eighth.
    static int getBigIntegerIndex(const BigInteger& bigNum);
    /// At most two decimals, and no trailing zeros.
    static std::string FormatFloat(float num);

    // ---- Money texts (GameDataUtils_MoneyText.cpp) ----

    /// "$" in the main world, elsewhere "[", which is drawn as that world's coin.
    std::string GetMoneySymbol() const;
    /// Number and unit. `istestSFN` forces scientific notation; `isInt` rounds an amount below 1,000 to a whole one.
    MoneyTextPair GetTillholdMoneyModeArray(const BigInteger& value, bool hasDollarSymbol = false,
                                            bool istestSFN = false, bool isInt = false) const;
    /// One text. `warp` puts the unit on a second line; `iscommonFont` writes an exponent with "E" rather than "@".
    /// `FontSize` receives the size that suits the text's length.
    std::string GetTillholdMoneyMode(const BigInteger& value, bool warp = false, bool iscommonFont = false,
                                     int* FontSize = nullptr) const;
    /// The compact form, with three decimals cut rather than rounded, for amounts that count up.
    std::string getUnitOnePointString(const BigInteger& value) const;
    /// Removes up to three trailing zeros, then a trailing point.
    static std::string StrIgnoreZore(std::string text);

    // The steps of the two formatters. A TillholdMode of 1 asks for an exponent, any other for a unit name.

    /// Up to three leading digits, with rounded decimals unless `isInteger`. `tailSymbol` goes before an exponent.
    MoneyTextPair GetUnitOnePointStringArray(const BigInteger& value, int TillholdMode, std::string_view tailSymbol,
                                             bool isInteger) const;
    std::string getUnitOnePointString(const BigInteger& value, bool warp, int TillholdMode, bool iscommonFont) const;
    /// Whole digits with separators: at most `needUnitNum` groups of three, and a unit for those that are cut off.
    MoneyTextPair GetUnitSpaceStringArray(const BigInteger& value, int needUnitNum, std::string_view tailSymbol) const;
    std::string getUnitSpaceString(const BigInteger& value, int& FontSize, int needUnitNum, bool warp) const;

    /// Element i names 1000^i.
    std::vector<std::string> companyUnitLst;

    // ---- Language (GameDataUtils_Language.cpp) ----

    /// The text of `key` in the current language. A missing one is a fault and gives the key.
    std::string GetUnitLanguageStr(std::string_view key, LanugageChunk chunk = LanugageChunk::unit) const;
    bool HasLanguageStr(std::string_view key, LanugageChunk chunk = LanugageChunk::unit) const;

    std::string CurrentLanguage = "CN";
    LanguageInfor _languageInfor;

    // ---- Settings ----

    /// Each is 0 or 1.
    int m_IsScientificNotation = 0;
    int PowerSaving = 0;
    int Notificationn = 0;
    /// 1 once the rating dialog has been used.
    int AlreadyScore = 0;
    /// The buy-quantity mode, 0 to 4.
    int m_ExpandByIndex = 0;
    /// The intro is showing, or a purchase is under way: either holds back the check for offline earnings.
    bool isInAnimatedScenes = false;
    bool isShowStop = false;
    std::string VersionStr;

    // ---- Worlds ----

    static WorldType GetWorldType(int world);
    bool IsMainWorld() const { return worldType == WorldType::NormalWorld; }
    bool IsUnderground() const { return worldType == WorldType::SewerWorld; }
    bool IsEventWorld() const { return worldType == WorldType::ActivityWorld; }

    int CurrentWorld = 0;
    WorldType worldType = WorldType::NormalWorld;
    /// Set by a world change, and cleared by the new scene.
    bool hasChangeScenes = false;
    /// This world's progress was not loaded but begun anew. Not saved.
    bool m_IsFreshStart = false;
    /// The network time at start-up.
    int64_t LoadingTimeIndex = 0;

    // ---- Currencies. They change only through GameController. ----

    BigInteger m_CurrentMoney;
    /// Earned since the last rebirth, in this world, and (both totals) in all worlds.
    BigInteger m_CurrentEraMoney;
    BigInteger m_LifetimeEarnings;
    BigInteger m_TotalMoney;
    BigInteger m_AllWorldTotalMoney;
    /// Fame: held, granted as a bonus, spent, and to be had by a rebirth now.
    BigInteger m_CurrentPrestige;
    BigInteger m_ExtraPrestige;
    BigInteger m_UseEndPrestige;
    BigInteger m_NextPrestige;
    /// Profit per point of fame: 20 is +2 %.
    BigInteger m_PrestigeConversionProfitMul;
    int m_CurrentGoldTicket = 0;
    int m_CurrentDiamondNum = 0;

    // ---- Fame and resets (GameDataUtils_Rebirth.cpp) ----

    /// The fame that a rebirth would give now. May be negative.
    BigInteger GetNextPrestige() const;
    /// Ends the era: clears its money and counts a rebirth. `dontReset` leaves the views as they are.
    void ReSetEraUserData(bool dontReset);
    /// The same for an event world, which loses its lifetime earnings too and counts no rebirth.
    void ReSetDataForActivity(bool dontReset);
    /// Returns every line to its start values.
    void ReSetProductionData();
    void ReSetMilestoneData();
    /// Cuts m_WorldMilestoneData into the pages of m_MilestoneData.
    void BuildMilestonePages();
    /// The sum of all lines' total levels, and the lowest of them.
    int64_t GetALLProductionTotalLevel() const;
    int GetProductionTotalLevel() const;
    int GetAllProductionMinLevel() const;
    /// An amount as a leaderboard score.
    int64_t GetRichFraction(const BigInteger& numb) const;

    // ---- Progress in the current world ----

    /// Rebirths.
    int m_ReSetCount = 0;
    /// Milestones reached in this era, and ever.
    int m_CurrentMilestoneCount = 0;
    int m_TotalMilestoneCount = 0;
    /// The building shown, and the highest one earned.
    int m_CurrentTowerIndex = 0;
    int m_CurrentTowerMax = 0;
    int m_ProductionSkinIndex = 0;
    int64_t m_PlayOnLineTime = 0;
    /// The full length of the video profit buff's bar.
    double m_MainBuffMaxTime = 0;
    int TotalUfoShareCount = 0;
    /// True while their analytics event is still to be sent.
    bool GA_ReSetTipsApper_2 = false;
    bool GA_ReSetTipsApper_3 = false;
    bool GA_FirstBuyAdvisor = false;
    bool GA_SecondBuyAdvisor = false;
    bool GA_FirstStartGame = false;
    int64_t GA_LevTime = 0;

    // ---- Production lines. Every list is indexed by line. ----

    std::vector<ProductionData> m_ProductionData;
    std::vector<WorldProductionData> m_WorldProductionData;
    std::vector<ProductionMathfNew> m_ProductionMathfNew;
    std::vector<EquationList> m_EquationList;
    /// By kind, each line's factor. 1 means "none", not a millionth.
    OrderedMap<std::string, std::vector<BigInteger>> m_AllMulDic;
    std::vector<OrderedMap<std::string, BaseBuff>> m_buffNodeList;
    /// One group of milestones for each line and, last, one for all lines: whole, in pages, and whether it is done.
    std::vector<std::vector<MilestoneData>> m_WorldMilestoneData;
    std::vector<std::vector<DispersionMilestoneData>> m_MilestoneData;
    std::vector<bool> m_MilestoneAllComplete;

    // ---- Upgrades, buildings and skills ----

    std::vector<VipUpgradeData> VipUpgradeDataInfoList;
    std::vector<FameUpgradeData> FameUpgradeDataInfoList;
    /// By line, then by level - 1.
    std::vector<std::vector<CounselorCostData>> m_ProductionLineCounselorCostDataList;
    ::PlayerUpgradeData PlayerUpgradeData;
    /// The rows that the upgrade screen shows.
    std::vector<VipUpgradeCellInfo> vipUpgradeViewCellInfoList;
    std::vector<FameUpgradeCellInfo> FameUpgradeViewCellInfoList;
    std::vector<CounselorCellData> CounselorCellDataList;
    /// The table rows that one press would buy.
    std::vector<int> VipCanQuickBuyList;
    std::vector<int> FameCanQuickBuyList;
    std::vector<TowerUnlockDataInfo> TowerUnlockInfoData;
    std::vector<UnlcokTowerData> m_UnlockTowerDataList;
    /// The offer's building has been granted.
    bool IsBuyNewTower = false;
    std::vector<VIPSkillInfo> VIPSkillInfoList;
    std::vector<VipSkillData> VipSkillDataList;

    // ---- Boosters, props, chests and mini-games ----

    std::vector<BoosterDataInfo> BoosterItemDataList;
    BoosterSaveData m_BoosterSaveData;
    OrderedMap<std::string, PropsConfigs> PropsConfigsDir;
    /// The keys of PropsConfigsDir, by PropsType.
    std::vector<std::string> ConsumablePropsID;
    std::vector<std::string> PermanentPropsID;
    /// What the player owns.
    std::vector<ConsumableProps> ConsumablePropsDir;
    std::vector<PermanentProps> PermanentPropsList;
    ChestArguments ChestArgumentsInfo;
    std::vector<ChestRewaradItem> AllChestRewardConfigsList;
    std::vector<ChestRewaradItem> CommonPropsConfigsList;
    std::vector<ChestRewaradItem> RarePropsConfigsList;
    std::vector<ChestRewaradItem> EpicPropsConfigsList;
    std::vector<TreasureChestInfo> tcInfo;
    std::vector<TreasureData> m_TreasureData;
    std::vector<TurntableData> m_TurntableData;
    /// By WorldType.
    std::vector<UFOSolotData> m_UFOSolotData;
    /// The flying bonus's special offer was ignored, and how often the bonus has flown since that offer.
    bool ufoAngelNotClick = false;
    int ufoOtherNum = 0;

    // ---- Cooldowns and daily limits (GameDataUtils_Cooldowns.cpp) ----

    /// A kind without a record is logged: it reads as all zero, and is not written.
    NetWorkCDData GetNetWorkCDData(CDType type) const;
    void SetNetWorkCDData(CDType type, const NetWorkCDData& data);
    bool CheckNetWorkCDDataHasKey(CDType type) const;
    /// Counts one use in the cooldown window and in the day.
    void AddNetWorkCDCount(CDType type);
    static int GetCDTypeCount();
    static CDType GetIndexToCDType(int index);

    OrderedMap<std::string, NetWorkCDData> m_NetWorkCDData;
    /// The last daily check, and the start of the next day.
    int64_t m_UserSaveDateTime = 0;
    int64_t m_NextDayUniversalTime = 0;

    // ---- Advertisements. A cooldown of -1 means "ready". ----

    /// Rewarded videos ever, interstitials today, and interstitials in this run.
    int TotalAdsCount = 0;
    int CurrentShowAdsCount = 0;
    int ShowAdsCountTemp = 0;
    /// How often a video button found no video.
    int lackAdsNum = 0;
    /// The day of the first play.
    std::string BirthDayNetDate;
    std::vector<ScreenAdsInfo> ScreenAdsInfoList;
    std::vector<ScreenAdsAnimInfo> ScreenAdsAnimInfoList;
    ::ScreenAdsArgument ScreenAdsArgument;
    /// The booster shop's time jump: its limits, today's videos and its cooldown.
    std::vector<BoosterTimeJumpAdsInfo> BoosterTimeJumpAdsInfoList;
    int CurrentAdsBuyTimeJumpNum = 0;
    int CurrentAdsBuyTimeJumpCD = 0;
    /// The time-jump prop: the same, and whether its button can be used.
    PropsAdsTimeJump propsAds;
    int propsAdsWatchNum = 0;
    int propsAdsCD = -1;
    bool haveAds = true;
    /// The profit buff: videos watched, and how often each reward of its track was taken.
    int x3buffWatchAdsNum = 0;
    int x3bufFreceiveNum1 = 0;
    int x3bufFreceiveNum2 = 0;
    int x3bufFreceiveNum3 = 0;

    // ---- Shop, gift packs and mail ----

    std::vector<DiamondShopItemInfo> DiamondShopInfoList;
    std::vector<AllItemInfo> AllItemInfoList;
    std::vector<DiscountPackItemInfo> DiscountPackItemInfoList;
    std::vector<MailSaveInfo> MailDataInfosList;
    bool isBoughtNewPlayerPageke = false;
    bool IsPurchaser = false;
    /// The main world's gift pack: its id (0 for none), seconds left, and 1 while it may be bought.
    int currentGiftBagID = 0;
    float currentMainWorldGiftBagTime = 0;
    int isBuyGift = 1;
    /// The stage of the first offer (1 to 3), and the highest band of levels that brought one.
    int isFirstGetGift = 1;
    int isLevelArrive = -1;
    /// The event world's gift pack: offers made, seconds left, and 1 while it may be bought.
    int giftBagPackAppear = 0;
    float currentGiftBagTime = 0;
    int giftBagTime = 0;
    int isFirstGiftBagTime = 0;
    int isBuyGiftActivity = 0;

    // ---- Login, ranking, invites and sharing ----

    /// 0: never logged in, 1: connected, 2: logged out.
    int FBbtnStageIndex = 0;
    std::string FbHeadIconUrlStr;
    std::string FbUserNameStr;
    /// The player's name without a login, drawn from randomNameList.
    std::string myDefaultName;
    std::vector<std::string> randomNameList;
    /// The leaderboard: in the server's order, by rank, and the player's own row with its marker.
    std::vector<FriendItemInfo> rankInfoList;
    OrderedMap<int, FriendItemInfo> friendInfoDict;
    FriendItemInfo myInfo;
    Sprite selfMark;
    /// By rank: each row's avatar, with its cached file and address.
    OrderedMap<int, Sprite> headImgDict;
    OrderedMap<std::string, std::string> headImgPathDict;
    OrderedMap<std::string, std::string> headImgUrlDict;
    /// Friends invited: now, and at the last save.
    int inviteCount = 0;
    int oldInviteCount = 0;
    std::vector<InviteResultItem> inviteResultList;
    OrderedMap<int, RewardItemInfo> rewardItemInfoDict;
    OrderedMap<int, RewardStatus> rewardStatusDict;
    OrderedMap<int, ShareItemInfo> shareItemInfoDict;
    std::vector<SharePanelInfo> sharePanelInfoList;

    // ---- Tutorial ----

    /// The entry of NewPlayerGuideDic for a guide.
    GuideDictionaryData& GuideProgress(GuideType guide);

    NewPlayerGuideData m_NewPlayerGuideData;
    OrderedMap<std::string, GuideDictionaryData> NewPlayerGuideDic;
    OrderedMap<std::string, NewPlayerGuideRoleInfo> NewPlayerGuideRoleInfoDic;
    /// 1 while the first time is still to come.
    OrderedMap<std::string, int> isFirstReachDict;
    int isFirstReachLine5 = 1;

    // ---- Event worlds ----

    /// A mission kind's number in the analytics: 1 for "Special", 2 for "Pay", otherwise 0.
    static int BuriedPoint(std::string_view missionType);

    /// The world of the current event.
    int m_CurrentActivityID = 0;
    std::vector<ActivityPageConfigs> ActivityPageData;
    /// Above 0 once an event has ended: the event world then starts afresh.
    int currentEnterActivityCount = 0;
    int ActivityCount = 0;
    bool isOpenTheTimeMachine = false;
    bool isPurchaseSeniorProductionLine = true;
    ActivityDesignData activityDesignData;
    /// The schedule.
    bool isFirstActivityTime = true;
    bool isFirstActivityCanStart = true;
    bool isFirstArriveActivityWorld = false;
    bool isActivityStart = false;
    bool isActivityOver = true;
    bool isSpecalCD = false;
    int64_t startTime_FirstPlay = 0;
    int64_t cdTime_FirstPlay = 0;
    int64_t normalStartTime = 0;
    int64_t specialCDStartTime = 0;
    /// The time of the last save, and whether an event was running then.
    int64_t ExitGameTime = 0;
    /// The same on the clock that the schedule was set by (ActivityController::ScheduleNow). It differs once the
    /// device's clock has been turned while the game ran.
    int64_t ExitScheduleTime = 0;
    bool IsInActivityWhenExit = false;
    /// The rivals by id, and the player among them. -1 is no score, and no reward to collect.
    OrderedMap<int, std::string> rankAINameDIC;
    int playerScore = -1;
    int playerRewardID = -1;
    int playerRankPos = 0;
    int reducePosCount = 0;
    /// The missions.
    JsonData_Mission_List JsonData_Mission_Normal_List;
    JsonData_Mission_List JsonData_Mission_Special_List;
    JsonData_Mission_List JsonData_Mission_Pay_List;
    OrderedMap<std::string, MissionState> missionStateDict;
    int64_t specialAppearTime = 0;
    int refreshCount = 0;
    /// The score track, and which of its steps were collected.
    MissionScoreReward_List missionScoreReward_List;
    std::vector<bool> missionSocreRewardStateList;

    // ---- Monthly pass ----

    std::vector<BattlePassConfigs> battlePassConfigs;
    UserBattlePassData userBattlePass;
    /// The free and the paid track.
    std::vector<BattlePassRewardData> normalRewardData;
    std::vector<BattlePassRewardData> PayRewardData;
    /// The scores of worlds 2 and 3, whose sum is the pass's points.
    int activityScore1 = 0;
    int activityScore2 = 0;
    int currentBattlePassLv = 0;
    int battlePassHint = 0;
    int battlePassMultiple = 0;

    // ---- Timed promotions (GameDataUtils_GameEvents.cpp) ----

    /// Moves every promotion's window up to `nowTime`, then reports each once: first those that do not run.
    void CheckGameEventActive(int64_t nowTime, const Callback<GameEventData>& activeCB,
                              const Callback<GameEventData>& eventCloseCB);
    /// An unknown key or id is logged and gives an empty record.
    GameEventData GetGameEventData(GameEventType eventType) const;
    GameEventData GetGameEventData(const std::string& eventType) const;
    bool GetGameEventActive(GameEventType eventType) const;
    bool GetGameEventActive(const std::string& eventType) const;
    ChildEventData GetShopEventCildConfigs(const std::string& childID) const;
    ChildEventData GetBoosterEventCildConfigs(const std::string& childID) const;

    /// By EventType + EventID.
    OrderedMap<std::string, GameEventData> GameEventDataDic;
    /// By EventID.
    OrderedMap<std::string, GameEventDisplayConfigs> GameEventDisplayDic;
    /// By ChildEventID: the discounts of the booster shop and of the diamond shop.
    OrderedMap<std::string, ChildEventData> ChildEvent_BoosterConfigs;
    OrderedMap<std::string, ChildEventData> ChildEvent_ShowConfigs;

    // ---- Statistics and notifications ----

    OrderedMap<std::string, StatisticsData> statisticsDatas;
    /// The keys of the messages in the upload queue, in order.
    std::vector<std::string> statisticsIdList;
    OrderedMap<std::string, NotificationConfig> localNotificationConfig;
    OrderedMap<int, Json_PushConfig> pushConfigDic_Data;
};

extern GameState GameDataUtils;
