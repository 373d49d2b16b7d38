#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/scene/Component.h"

class Sprite;
enum class SystemLanguage;

/// Reads the tables into GameDataUtils, and moves the player's state between it and the preferences.
///
/// Every operation is static. The component itself, which sits beside the platform bridge, only saves at quit.
/// A missing or malformed table throws ResourceError. Stored data is never trusted: whatever it holds, the loaded
/// state has lists of the right lengths, known ids and values in range.
class DBManager : public Component {
public:
    // ---- The passes (DBManager.cpp) ----

    /// Loads everything, in the main world.
    static void StartLoading();
    /// Loads what differs between worlds, for the world that was last saved with the general section.
    static void ChangeWorldLoadData();
    /// Saves everything. Does nothing unless a world is loaded.
    static void SaveData();
    /// False before the first load, and between choosing a new world and loading it.
    static bool IsWorldLoaded();
    void OnApplicationQuit() override;

    /// A table under Configs/.
    static JsonArray DeserializeObjectJsonArray(std::string_view Path);
    static JsonObject DeserializeObjectJsonObject(std::string_view Path);
    /// The JSON stored under a key, or nothing. A text that cannot be parsed is moved to the key + ".damaged".
    static std::optional<JsonArray> isOldUser(const std::string& keyword);
    static std::optional<JsonObject> isOldUserJobj(const std::string& keyword);
    /// A picture file inside the data folder; empty when it is missing, damaged or elsewhere.
    static Sprite byteToSprite(const std::string& name);

    // ---- Language (DBManager_Language.cpp) ----

    /// Takes the stored language, or else the device's, and loads its texts.
    static void LoadLanguage();
    /// Loads the texts of GameDataUtils.CurrentLanguage, stores that choice and relabels every keyed Text.
    static void LoadlanguageInfor();

    // ---- Sections that are also used outside the passes ----

    /// `isChange` keeps the stored world; otherwise the main world is entered.
    static void LoadGeneralData(bool isChange);
    static void SaveGeneralData();
    /// Stores the event's score, and sums the pass's points again: those of the events of this month in worlds 2
    /// and 3.
    static void LoadBattlePassScore();
    /// When a new event begins in the current world: keeps the last one's score for the pass.
    static void BankActivityScore();
    /// With the pass's month.
    static void ClearEarlierActivityScores();
    static void ClearBattlePassData();
    /// The pass's claim records: the stored ones, or else new ones.
    static void LoadBattlePassRewardData();

    // ---- The state as one document (DBManager_Document.cpp) ----

    /// What a save would store now for the current world, as far as a restore takes it.
    static JsonObject GetGameAllData();
    /// Writes such a document to the preferences, for StartLoading to read. An incomplete one is refused whole.
    static bool LoadGameAllData(const JsonObject& obj);

    // ---- Developer tools ----

    /// Loads both cost tables of any world, in place of the current world's.
    static void LoadProductionEquation(int worldId);
    /// Works the bulk-purchase table out from the loaded cost table, and writes it to `folder`.
    static bool ADDtionJson(const std::filesystem::path& folder);
    /// Writes a report. A failure is logged and gives false.
    static bool SaveLevelUsingPath(const std::filesystem::path& mpath, std::string_view json);

    /// The numbers of levels that the bulk-purchase table prices.
    static constexpr std::array<int, 5> ExpandByIndex{1, 10, 100, 1000, 5000};

private:
    enum class Pass { StartUp, WorldChange };
    static void RunLoadPass(Pass pass);

    // A saver stores nothing itself: it adds its keys and their values to `out`.

    // DBManager_Language.cpp
    static void ChooseLanguageFirst();
    static void ChooseLanguageFirst(SystemLanguage deviceLanguage);
    static void LoadBigIntIndex();

    // DBManager_General.cpp
    /// The general keys but the two floats, in their stored forms.
    static JsonObject GeneralValues();
    static void LoadUserData();
    static void SaveUserData(JsonObject& out);

    // DBManager_Production.cpp
    static void LoadProductionNewMathf();
    static void LoadProductionEquation();
    static void LoadWorldProductionData();
    static void SaveUserProductionData(JsonObject& out);
    static void LoadProductionAllMulDic();
    static void SaveProductionAllMulDic(JsonObject& out);
    static void LoadBuffData();
    static void SaveBuffNodeData(JsonObject& out);
    static void LoadMilestoneData();

    // DBManager_Upgrades.cpp
    static void LoadVipUpgradeData();
    static void LoadFameUpgradeData();
    static void LoadProductionLineCounselorData();
    static void LoadPlayerUpgradeData();
    static void SavePlayerUpgradeData(JsonObject& out);
    static void LoadTowerUnlockInfoData();
    static void LoadUnlockTowerData();
    static void SaveUnlockTowerData(JsonObject& out);
    static void LoadVipSkillInfo();
    static void LoadMap2VipSkill();
    static void SaveMap2VipSkill(JsonObject& out);

    // DBManager_Rewards.cpp
    static void LoadNetWorkCDData();
    static void SaveNetWrokTime(JsonObject& out);
    static void LoadTurntableData();
    static void LoadTreasureData();
    static void LoadUFOSlotDataList();
    static void LoadBoosterItemDataList();
    static void LoadAllPropsConfigs();
    static void LoadBoosterSaveData();
    static void SaveBoosterData(JsonObject& out);
    static void LoadUserPropsInfor();
    static void SaveUserPropsInfor(JsonObject& out);
    static void LoadChestArguments();
    static void LoadChestRewardItemInfo();
    static void LoadTreasureChestData();
    static void SavaTreasureChestData(JsonObject& out);

    // DBManager_Shop.cpp
    static void LoadDiamondShopData();
    static void LoadAllItemData();
    static void LoadDiscountPackItemData();
    static void LoadScreenAdsInfo();
    static void LoadAdsTimeJumpInfo();
    static void LoadScreenAdsAnimInfo();
    static void LoadMailDataInfo();
    static void SaveMailDataInfo(JsonObject& out);

    // DBManager_Guides.cpp
    static void LoadNewPlayerGuideData();
    static void SaveNewPlayerGuideData(JsonObject& out);
    static void LoadPlayerGuideDicData();
    static void SavePlayerGuideDicData(JsonObject& out);
    static void LoadGuideRoleInfo();
    static void LoadIsFirstData();
    static void SaveIsFirstData(JsonObject& out);

    // DBManager_Social.cpp
    static void loadNotificationConfig();
    static void LoadStatisticsData();
    static void LoadPushConfig();
    static void LoadStatisticsData_New();
    static void SaveStatisticsData_New(JsonObject& out);
    static void LoadRankItemInfo();
    static void SaveRankItemInfo(JsonObject& out);
    static void LoadInviteInfo();
    static void SaveInviteInfo(JsonObject& out);
    static void SaveInviteRewards(JsonObject& out);
    static void LoadInvitePanelInfo();
    static void SaveInvitePanelInfo(JsonObject& out);

    // DBManager_Activity.cpp
    static void LoadActivityData();
    static void SaveActivityData(JsonObject& out);
    static void LoadMissionConfig();
    static void LoadActivityMissionData();
    static void SaveActivityMissionData(JsonObject& out);
    static void LoadActivityPageData();
    static void LoadActivityDesignData();
    static void SaveActivityDesignData(JsonObject& out);
    static void LoadCurrentActivityID();
    static void SavaCurrentActivityID(JsonObject& out);

    // DBManager_BattlePass.cpp
    static void LoadBattlePassConfigsData();
    static void SaveBattlePassRewardData(JsonObject& out);
    static void LoadBattlePassData();
    static void SaveBattlePassData(JsonObject& out);
    static void LoadBattlePassMultiple();
    static void SavaBattlePassMultiple(JsonObject& out);
    /// The running event's score, if there is one to keep.
    static void SaveActivityScore(JsonObject& out);

    // DBManager_GameEvents.cpp
    static void LoadGameEventConfigs();
    static void SaveGameEventConfigs(JsonObject& out);
    static void LoadGameEventDisplayConfigs();
    static void LoadChildEventBoosterConifgs();
    static void LoadChildEventShopConifgs();
};
