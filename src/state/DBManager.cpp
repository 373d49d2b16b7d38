/*
 * Drives loading and saving of the whole game state. A load pass reads the general section first,
 * which settles the world, then runs an ordered table of loaders. The world counts as loaded only
 * when the last of them has returned. Saving is refused until then, so a half-loaded state can't
 * overwrite the stored one. The savers fill one JSON object that is stored together at the end,
 * while the general section is stored separately before it.
 */
#include "state/DBManager.h"

#include "engine/core/Resources.h"
#include "engine/core/StaticReset.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "state/storage/Storage.h"

REGISTER_COMPONENT(DBManager);

namespace {

constexpr std::string_view kLoadingScene = "LoadScreen";

/// The world whose state is in memory. It differs from CurrentWorld while a switch is under way.
std::optional<int> loadedWorld;
const StaticReset kReset([] { loadedWorld.reset(); });

template <class Json>
Json ParseTable(std::string_view path) {
    std::optional<Json> table = Json::Parse(Resources::Read(path, ".json"));
    // A table's Reject throws, so the dereference below is reached only with a parsed table.
    if (!table) Origin::Table(std::string(path)).Reject("it is not the JSON expected");
    return std::move(*table);
}

template <class Json>
std::optional<Json> ParseStored(const std::string& key) {
    const std::string text = ReadStoredText(key);
    // An empty text counts as nothing stored, not as damage.
    if (text.empty()) return std::nullopt;
    std::optional<Json> saved = Json::Parse(text);
    if (!saved) {
        // Unlike a table's, this Reject returns, and the game goes on without the value. It has to
        // come before the key is deleted, while the text is still there to be kept.
        Origin::Stored(key).Reject("it is not the JSON expected");
        Preferences::DeleteKey(key);
    }
    return saved;
}

}  // namespace

void DBManager::StartLoading() { RunLoadPass(Pass::StartUp); }

void DBManager::ChangeWorldLoadData() { RunLoadPass(Pass::WorldChange); }

// Runs the steps in the order listed and skips those meant for the other pass. LoadPushConfig runs
// only at start-up, LoadMissionConfig only on a world change, and LoadUserData in both. A new
// loader has to stand after whatever it reads.
void DBManager::RunLoadPass(Pass pass) {
    struct Step {
        void (*load)();
        /// Both passes, when empty.
        std::optional<Pass> only = std::nullopt;
    };
    // A table comes before the saved section that is checked against it.
    static constexpr Step kSteps[] = {
        {loadNotificationConfig, Pass::StartUp},
        {LoadBigIntIndex, Pass::StartUp},
        {LoadStatisticsData, Pass::StartUp},
        {LoadProductionNewMathf},
        {LoadProductionEquation},
        {LoadMissionConfig, Pass::WorldChange},
        {LoadGameEventConfigs, Pass::StartUp},
        {LoadGameEventDisplayConfigs, Pass::StartUp},
        {LoadChildEventBoosterConifgs, Pass::StartUp},
        {LoadChildEventShopConifgs, Pass::StartUp},
        {LoadUserData},
        {LoadActivityData, Pass::StartUp},
        {LoadNetWorkCDData},
        {LoadTurntableData},
        {LoadTreasureData},
        {LoadBattlePassConfigsData},
        {LoadProductionAllMulDic},
        {LoadActivityMissionData, Pass::WorldChange},
        {LoadStatisticsData_New, Pass::StartUp},
        {LoadPushConfig, Pass::StartUp},
        {LoadActivityDesignData, Pass::StartUp},
        {LoadWorldProductionData},
        {LoadMilestoneData},
        {LoadBuffData},
        {LoadVipUpgradeData},
        {LoadFameUpgradeData},
        {LoadPlayerUpgradeData},
        {LoadTowerUnlockInfoData},
        {LoadUnlockTowerData},
        {LoadUFOSlotDataList},
        {LoadProductionLineCounselorData},
        {LoadBoosterItemDataList},
        {LoadAllPropsConfigs},
        {LoadUserPropsInfor},
        {LoadBoosterSaveData},
        {LoadChestArguments},
        {LoadChestRewardItemInfo},
        {LoadMailDataInfo},
        {LoadDiamondShopData},
        {LoadAllItemData},
        {LoadActivityPageData},
        {LoadDiscountPackItemData},
        {LoadNewPlayerGuideData},
        {LoadPlayerGuideDicData},
        {LoadGuideRoleInfo},
        {LoadVipSkillInfo},
        {LoadMap2VipSkill},
        {LoadScreenAdsInfo, Pass::StartUp},
        {LoadAdsTimeJumpInfo, Pass::StartUp},
        {LoadScreenAdsAnimInfo, Pass::StartUp},
        {LoadRankItemInfo, Pass::StartUp},
        {LoadIsFirstData, Pass::StartUp},
        {LoadInviteInfo, Pass::StartUp},
        {LoadInvitePanelInfo, Pass::StartUp},
        {LoadTreasureChestData},
        {[] { GameDataUtils.ShowAdsCountTemp = 0; }, Pass::StartUp},
        {LoadBattlePassData},
        {LoadCurrentActivityID},
        {LoadBattlePassMultiple},
    };

    loadedWorld.reset();  // so that a pass that fails half-way is never saved
    // Comes before the steps because it sets the world that they load for.
    LoadGeneralData(pass == Pass::WorldChange);
    for (const Step& step : kSteps) {
        if (!step.only || step.only == pass) step.load();
    }
    // Reached only if no step threw. After a failure loadedWorld stays empty and SaveData does
    // nothing.
    loadedWorld = GameDataUtils.CurrentWorld;
}

// An empty optional equals no world, so this is false during a pass too. With world 1 loaded and
// CurrentWorld already set to 2, it is false until world 2 has been loaded.
bool DBManager::IsWorldLoaded() { return loadedWorld == GameDataUtils.CurrentWorld; }

void DBManager::SaveData() {
    // During a switch the memory still holds the old world's state while CurrentWorld names the
    // new one, so a save now would mix the two.
    if (!IsWorldLoaded()) return;
    SaveGeneralData();
    JsonObject values;
    // A section is saved only if its saver is listed here. All of them write into the same object,
    // so their keys must not clash.
    for (const auto save : {SaveUserData,           SaveActivityData,        SaveActivityMissionData,
                            SaveNetWrokTime,        SaveProductionAllMulDic, SaveUserProductionData,
                            SaveBuffNodeData,       SavePlayerUpgradeData,   SaveUnlockTowerData,
                            SaveBoosterData,        SaveUserPropsInfor,      SaveMailDataInfo,
                            SaveNewPlayerGuideData, SavePlayerGuideDicData,  SaveMap2VipSkill,
                            SaveRankItemInfo,       SaveInvitePanelInfo,     SaveIsFirstData,
                            SaveInviteInfo,         SaveStatisticsData_New,  SaveGameEventConfigs,
                            SaveActivityDesignData, SavaTreasureChestData,   SaveBattlePassData,
                            SavaCurrentActivityID,  SavaBattlePassMultiple,  SaveBattlePassRewardData}) {
        save(values);
    }
    StoreAll(values);
}

void DBManager::OnApplicationQuit() {
    // A second guard beside SaveData's own: quitting from the loading scene saves nothing, even if
    // a world counts as loaded.
    if (Scenes::ActiveName() != kLoadingScene) SaveData();
}

JsonArray DBManager::DeserializeObjectJsonArray(std::string_view Path) { return ParseTable<JsonArray>(Path); }

JsonObject DBManager::DeserializeObjectJsonObject(std::string_view Path) { return ParseTable<JsonObject>(Path); }

// Nothing is returned both for a key without text and for a damaged text, so a caller can't tell
// the two apart.
std::optional<JsonArray> DBManager::isOldUser(const std::string& keyword) { return ParseStored<JsonArray>(keyword); }

std::optional<JsonObject> DBManager::isOldUserJobj(const std::string& keyword) {
    return ParseStored<JsonObject>(keyword);
}

Sprite DBManager::byteToSprite(const std::string& name) {
    std::filesystem::path path = name;
    // Rewrites an absolute path relative to the data folder. With the root /data/app,
    // /data/app/pics/a.png becomes pics/a.png, while /data/other.png becomes ../other.png, which
    // lies outside the folder. A relative name is used as it is.
    if (path.is_absolute()) path = path.lexically_normal().lexically_relative(DataFolder::Root());
    const std::optional<std::string> bytes = DataFolder::Read(path.string());
    // A file that can't be read and bytes that can't be decoded end alike, in an empty sprite.
    std::optional<Bitmap> picture = bytes ? Bitmap::Decode(*bytes) : std::nullopt;
    return picture ? Sprite::FromBitmap(std::move(*picture)) : Sprite();
}
