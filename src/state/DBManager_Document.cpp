/*
 * Builds one JSON document of the saved game and puts such a document back into storage.
 * GetGameAllData lets the Save methods fill a section each, then adds a choice of general values
 * and the offline time. LoadGameAllData builds our own document as a pattern for the members and
 * keys to accept, collects the values of the given one, and stores them once the required sections
 * have passed. A restore writes to storage and not to GameDataUtils, so the Load methods have to
 * run afterwards, before a save puts the old state back.
 */
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "state/storage/Storage.h"

namespace {

constexpr char kGeneral[] = "SaveGeneralData";
constexpr char kBuffs[] = "SaveBuffNodeData";
constexpr char kName[] = "SaveInvitePanelInfo";
constexpr char kOnceFlags[] = "SaveIsFirstData";
constexpr char kOfflineTime[] = "SaveOfflineTime";
// The storage key of the offline time, to which the world is added. The document calls the same
// value by kOfflineTime, so both directions have to translate between the two names.
constexpr char kGatherTimeKey[] = "GatherImdex";

/// The general keys that a document carries.
constexpr std::string_view kGeneralKeys[] = {"CurrentWorld",
                                             "m_UserSaveDateTime",
                                             "m_NextDayUniversalTime",
                                             "m_CurrentGoldTicket",
                                             "m_CurrentDiamondNum",
                                             "IsScientificNotation",
                                             "ExpandByIndex",
                                             "AlreadyScore",
                                             "FbHeadIconUrlStr",
                                             "FbUserNameStr",
                                             "FBbtnStageIndex",
                                             "PowerSaving",
                                             "Notificationn",
                                             "isBoughtNewPlayerPageke",
                                             "IsBuyNewTower",
                                             "BirthDayNetDateDateTime",
                                             "TotalAdsCount",
                                             "CurrentShowAdsCount",
                                             "ShowAdsCountTemp",
                                             "IsPurchaser",
                                             "CurrentAdsBuyTimeJumpNum",
                                             "CurrentAdsBuyTimeJumpCD",
                                             "propsAdsWatchNum",
                                             "propsAdsCD",
                                             "x3buffWatchAdsNum",
                                             "x3bufFreceiveNum1",
                                             "x3bufFreceiveNum2",
                                             "x3bufFreceiveNum3",
                                             "m_TotalMoney"};

/// The gifts taken today are in the document, but a restore leaves them as they are.
bool IsRestored(std::string_view generalKey) { return !generalKey.starts_with("x3bufFreceiveNum"); }

}  // namespace

JsonObject DBManager::GetGameAllData() {
    // Ties the member's name in the document to the method that fills it. LoadGameAllData gets its
    // pattern from this table as well, so a new row makes that section required, and a document
    // written before the row was added will be refused.
    const std::pair<const char*, void (*)(JsonObject&)> sections[] = {
        {"SaveUserData", SaveUserData},
        {"SaveNetWrokTime", SaveNetWrokTime},
        {"SaveProductionAllMulDic", SaveProductionAllMulDic},
        {"SaveUserProductionData", SaveUserProductionData},
        {kBuffs, SaveBuffNodeData},
        {"SavePlayerUpgradeData", SavePlayerUpgradeData},
        {"SaveUnlockTowerData", SaveUnlockTowerData},
        {"SaveBoosterData", SaveBoosterData},
        {"SaveUserPropsInfor", SaveUserPropsInfor},
        {"SaveMailDataInfo", SaveMailDataInfo},
        {"SaveNewPlayerGuideData", SaveNewPlayerGuideData},
        {"SavePlayerGuideDicData", SavePlayerGuideDicData},
        {"SaveMap2VipSkill", SaveMap2VipSkill},
        {kName, SaveInvitePanelInfo},
        {kOnceFlags, SaveIsFirstData},
        {"SaveInviteInfo", SaveInviteRewards},
        {"SaveGameEventConfigs", SaveGameEventConfigs},
    };

    // A note for whoever follows a restore; as an error it would read as a failure.
    Log::Info("SaveUserData  {}", GameDataUtils.m_LifetimeEarnings.ToString());
    const JsonObject allGeneral = GeneralValues();
    JsonObject general;
    // Picks from the general values, because GeneralValues also returns some that stay out of the
    // document, such as battlePassHint and m_AllWorldTotalMoney.
    for (const std::string_view key : kGeneralKeys) general.Set(key, allGeneral[key]);
    JsonObject document{{kGeneral, general}};
    for (const auto& [member, save] : sections) {
        // A new object for each section keeps the keys of one Save method out of the next one's
        // section.
        JsonObject values;
        save(values);
        // Before the first load there is no buff table, which the document says with null.
        const bool isMissing = member == std::string_view(kBuffs) && values.empty();
        document.Set(member, isMissing ? JsonValue(nullptr) : JsonValue(std::move(values)));
    }
    // Read from storage and not from the live state, with "0" when nothing is stored. The value
    // sits in an object under the same name as the member, and the restore unpacks it in that
    // shape.
    document.Set(kOfflineTime, JsonObject{{kOfflineTime, Preferences::GetString(WorldKey(kGatherTimeKey), "0")}});
    return document;
}

// Returns false when a required section is not an object. Nothing has been stored by then, as the
// values collected so far are simply dropped.
bool DBManager::LoadGameAllData(const JsonObject& obj) {
    // Our own document says which members and keys to take, and whether each is a text or a number.
    JsonObject shape = GetGameAllData();
    shape.Set(kBuffs, JsonObject{{kBuffs, ""}});  // it has none before the first load
    JsonObject values;
    for (const auto& [member, ours] : shape) {
        const JsonValue& theirs = obj[member];
        if (member == kOfflineTime) {
            // This member is optional: when it holds no text, the stored offline time is left
            // alone and the restore goes on.
            if (theirs[kOfflineTime].IsString()) values.Set(WorldKey(kGatherTimeKey), theirs[kOfflineTime]);
            continue;
        }
        if (member == kBuffs && theirs.IsNull()) continue;  // the stored buffs stay as they are
        if (!theirs.IsObject()) {
            Log::Error("The state cannot be restored: the document has no \"{}\"", member);
            return false;
        }
        // The keys come from our section and not from theirs, so a key that only the given
        // document has is ignored.
        for (const auto& [key, sample] : ours.AsObject()) {
            if (!IsRestored(key)) continue;
            const JsonObject& section = theirs.AsObject();
            // The type of our value decides how theirs is read: CurrentWorld is a number here, so
            // GetInt is used, while m_TotalMoney is a text and goes through GetString. The
            // section's name is dropped, and all values land in one flat set of storage keys.
            values.Set(key, sample.IsString() ? JsonValue(section.GetString(key)) : JsonValue(section.GetInt(key)));
        }
    }
    // Comes after the loop, so that a document that fails at a late section cannot leave half a
    // restore behind.
    StoreAll(values);
    return true;
}
