/*
 * Loads and saves the values of the whole game, which have a storage key each, and the user record
 * of the current world. The table kGeneralKeys ties a key to a member of GameState, and std::visit
 * picks the Read or StoredForm overload by the member's type, so a further value of a known type
 * needs only a new row. LoadGeneralData has to run before LoadUserData, which relies on
 * CurrentWorld and currentEnterActivityCount. LoadUserData then either reads the world's record or
 * sets starting values.
 */
#include <variant>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/storage/Preferences.h"
#include "framework/loop/TimeHelper.h"
#include "state/storage/Storage.h"

namespace {

constexpr Range kSwitch{0, 1};
constexpr Range kCurrency{0, std::numeric_limits<int>::max()};
constexpr int kStartFameProfit = 20;
constexpr int kSkinCount = 5;

/// A value of the whole game that has a key of its own.
struct GeneralKey {
    std::string key;
    // A pointer to the member, not a copy of the value. Its type selects the storage form, so
    // changing a member's type in GameState also changes how its key is read and written.
    std::variant<int GameState::*, float GameState::*, bool GameState::*, int64_t GameState::*, BigInteger GameState::*,
                 std::string GameState::*>
        field;
    /// For a number. An int without a key becomes `absent`; the other numbers and the flags keep their value.
    Range range = {};
    int absent = 0;
};

// A number after the range is `absent`, so propsAdsCD becomes -1 without a key. The names are
// storage keys: renaming one loses the value players have stored, and the list in GetGameAllData
// looks its values up by the same names.
const GeneralKey kGeneralKeys[] = {
    {"CurrentWorld", &GameState::CurrentWorld, {0, kWorldCount - 1}},
    {"m_UserSaveDateTime", &GameState::m_UserSaveDateTime, kTimeIndex},
    {"m_NextDayUniversalTime", &GameState::m_NextDayUniversalTime, kTimeIndex},
    {"m_CurrentGoldTicket", &GameState::m_CurrentGoldTicket, kCurrency},
    {"m_CurrentDiamondNum", &GameState::m_CurrentDiamondNum, kCurrency},
    {"IsScientificNotation", &GameState::m_IsScientificNotation, kSwitch},
    {"ExpandByIndex", &GameState::m_ExpandByIndex, {0, 4}},
    {"AlreadyScore", &GameState::AlreadyScore},
    {"FbHeadIconUrlStr", &GameState::FbHeadIconUrlStr},
    {"FbUserNameStr", &GameState::FbUserNameStr},
    {"FBbtnStageIndex", &GameState::FBbtnStageIndex, {0, 2}},
    {"PowerSaving", &GameState::PowerSaving, kSwitch},
    {"Notificationn", &GameState::Notificationn, kSwitch},
    {"isBoughtNewPlayerPageke", &GameState::isBoughtNewPlayerPageke},
    {"IsBuyNewTower", &GameState::IsBuyNewTower},
    {"BirthDayNetDateDateTime", &GameState::BirthDayNetDate},
    {"TotalAdsCount", &GameState::TotalAdsCount, kCount},
    {"CurrentShowAdsCount", &GameState::CurrentShowAdsCount, kCount},
    {"ShowAdsCountTemp", &GameState::ShowAdsCountTemp, kCount},
    {"IsPurchaser", &GameState::IsPurchaser},
    {"CurrentAdsBuyTimeJumpNum", &GameState::CurrentAdsBuyTimeJumpNum, kCount},
    {"CurrentAdsBuyTimeJumpCD", &GameState::CurrentAdsBuyTimeJumpCD, {}, -1},
    {"propsAdsWatchNum", &GameState::propsAdsWatchNum, kCount},
    {"propsAdsCD", &GameState::propsAdsCD, {}, -1},
    {"x3buffWatchAdsNum", &GameState::x3buffWatchAdsNum, kCount},
    {"x3bufFreceiveNum1", &GameState::x3bufFreceiveNum1, kCount},
    {"x3bufFreceiveNum2", &GameState::x3bufFreceiveNum2, kCount},
    {"x3bufFreceiveNum3", &GameState::x3bufFreceiveNum3, kCount},
    {"battlePassHint", &GameState::battlePassHint},
    {"currentGiftBagTime", &GameState::currentGiftBagTime},
    {"isFirstGiftBagTime", &GameState::isFirstGiftBagTime},
    {"currentMainWorldGiftBagTime", &GameState::currentMainWorldGiftBagTime},
    {"giftBagPackAppear", &GameState::giftBagPackAppear},
    {"currentGiftBagID", &GameState::currentGiftBagID, kCount},
    {"isFirstGetGift", &GameState::isFirstGetGift, {}, 1},
    {"isLevelArrive", &GameState::isLevelArrive, {}, -1},
    {"isBuyGift", &GameState::isBuyGift, {}, 1},
    {"isBuyGiftActivity", &GameState::isBuyGiftActivity, {}, 1},
    {"currentEnterActivityCount", &GameState::currentEnterActivityCount, kCount},
    {"m_TotalMoney", &GameState::m_TotalMoney},
    {"m_AllWorldTotalMoney", &GameState::m_AllWorldTotalMoney},
};

void Read(const GeneralKey& entry, int& value) { value = ReadStoredInt(entry.key, entry.absent, entry.range); }
void Read(const GeneralKey& entry, float& value) { value = ReadStoredFloat(entry.key, value, entry.range); }
void Read(const GeneralKey& entry, std::string& value) { value = ReadStoredText(entry.key); }
/// The flags are stored inverted: 0 is true.
void Read(const GeneralKey& entry, bool& value) { value = ReadStoredInt(entry.key, value ? 0 : 1) == 0; }

// Stored as text. The text is wrapped in an object with one field, so that it passes through the
// same parsing and range check as a field of a record. An empty text leaves the value as it was.
void Read(const GeneralKey& entry, int64_t& value) {
    const JsonObject stored{{entry.key, ReadStoredText(entry.key)}};
    const Origin origin = Origin::Stored(entry.key);
    if (!stored[entry.key].AsString().empty()) Fields(stored, origin).AsText(entry.key, value, entry.range);
}

void Read(const GeneralKey& entry, BigInteger& value) {
    const JsonObject stored{{entry.key, ReadStoredText(entry.key)}};
    const Origin origin = Origin::Stored(entry.key);
    // Unlike the reader above, this one starts from 0, so an amount without stored text does not
    // keep what was in memory.
    value = 0;
    if (!stored[entry.key].AsString().empty()) Fields(stored, origin).Amount(entry.key, value);
}

// The overloads have to mirror Read: an int stays a number, a flag is inverted, and the remaining
// types become text.
JsonValue StoredForm(int value) { return value; }
// True is written as 0 and false as 1, which Read turns back by comparing with 0.
JsonValue StoredForm(bool value) { return value ? 0 : 1; }
JsonValue StoredForm(const auto& value) { return Strings::ToString(value); }

/// Values that older saves kept in the user section. They are read, and from then on saved with the general keys.
void ReadOldUserKeys(Fields& fields, GameState& state) {
    // The check for the key matters because UserForm no longer writes these values. A record
    // without them must leave standing what LoadGeneralData has read.
    const auto read = [&](const char* key, auto& value, auto... range) {
        if (fields.Has(key)) fields(key, value, range...);
    };
    read("m_UserSaveDateTime", state.m_UserSaveDateTime);
    read("m_NextDayUniversalTime", state.m_NextDayUniversalTime);
    read("m_CurrentGoldTicket", state.m_CurrentGoldTicket, kCurrency);
    read("m_CurrentDiamondNum", state.m_CurrentDiamondNum, kCurrency);
    // Amounts are read by a method of their own, so these two cannot go through the helper above.
    if (fields.Has("m_TotalMoney")) fields.Amount("m_TotalMoney", state.m_TotalMoney);
    if (fields.Has("m_AllWorldTotalMoney")) fields.Amount("m_AllWorldTotalMoney", state.m_AllWorldTotalMoney);
}

void UserForm(Fields& fields, GameState& state) {
    // Only on a read. On a write these keys would return to the user section, and at the next load
    // they would override the general values.
    if (fields.IsReading()) ReadOldUserKeys(fields, state);
    fields("m_PlayOnLineTime", state.m_PlayOnLineTime, kSeconds);
    fields.AsText("m_MainBuffMaxTime", state.m_MainBuffMaxTime, kSeconds);
    fields.Amount("m_LifetimeEarnings", state.m_LifetimeEarnings);
    fields("m_CurrentTowerIndex", state.m_CurrentTowerIndex, kCount);
    fields("m_CurrentTowerMax", state.m_CurrentTowerMax, kCount);
    fields("m_ReSetCount", state.m_ReSetCount, kCount);
    fields("m_CurrentMilestoneCount", state.m_CurrentMilestoneCount, kCount);
    fields("m_TotalMilestoneCount", state.m_TotalMilestoneCount, kCount);
    fields.Amount("m_CurrentMoney", state.m_CurrentMoney);
    fields.Amount("m_CurrentEraMoney", state.m_CurrentEraMoney);
    fields.Amount("m_CurrentPrestige", state.m_CurrentPrestige);
    fields.Amount("m_ExtraPrestige", state.m_ExtraPrestige);
    fields.Amount("m_UseEndPrestige", state.m_UseEndPrestige);
    fields("m_NextPrestige", state.m_NextPrestige);
    fields.Amount("m_PrestigeConversionProfitMul", state.m_PrestigeConversionProfitMul);
    // With five skins the valid indexes are 0 to 4.
    fields("m_ProductionSkinIndex", state.m_ProductionSkinIndex, {0, kSkinCount - 1});
    fields("GA_ReSetTipsApper_2", state.GA_ReSetTipsApper_2);
    fields("GA_ReSetTipsApper_3", state.GA_ReSetTipsApper_3);
    fields("GA_FirstBuyAdvisor", state.GA_FirstBuyAdvisor);
    if (fields.Has("GA_SecondBuyAdvisor")) {
        fields("GA_SecondBuyAdvisor", state.GA_SecondBuyAdvisor);
    } else {
        // A record without the key counts as true, instead of keeping the flag of the world that
        // was loaded before.
        state.GA_SecondBuyAdvisor = true;
    }
    fields("GA_FirstStartGame", state.GA_FirstStartGame);
    fields("GA_LevTime", state.GA_LevTime);
    fields("TotalUfoShareCount", state.TotalUfoShareCount, kCount);
}

// Resets the values that UserForm stores for a world. Those of the whole game, such as diamonds
// and gold tickets, are left as they are.
void StartWorldAfresh(GameState& state) {
    Log::Info("初始数据");
    state.m_PlayOnLineTime = 0;
    state.m_MainBuffMaxTime = 0;
    state.m_CurrentTowerIndex = state.m_CurrentTowerMax = state.m_ProductionSkinIndex = 0;
    state.m_ReSetCount = state.m_CurrentMilestoneCount = state.m_TotalMilestoneCount = state.TotalUfoShareCount = 0;
    state.m_LifetimeEarnings = state.m_CurrentMoney = state.m_CurrentEraMoney = 0;
    state.m_CurrentPrestige = state.m_ExtraPrestige = state.m_UseEndPrestige = state.m_NextPrestige = 0;
    // The one amount that starts at 20 and not at 0.
    state.m_PrestigeConversionProfitMul = kStartFameProfit;
    state.GA_ReSetTipsApper_2 = state.GA_ReSetTipsApper_3 = state.GA_FirstStartGame = true;
    state.GA_FirstBuyAdvisor = state.GA_SecondBuyAdvisor = true;
    state.GA_LevTime = TimeHelper::ConvertDateTimeInt(Clock::Now());
}

void StartEventAfresh(GameState& state) {
    // LoadUserData takes a count of 1 or more as the sign of an ended event. If the count stayed,
    // the next load of this world would throw away the new progress too.
    state.currentEnterActivityCount = 0;
    state.isFirstGiftBagTime = state.giftBagPackAppear = 0;
    state.currentGiftBagTime = 0;
    state.isPurchaseSeniorProductionLine = true;
    state.rankAINameDIC.clear();
    state.playerScore = -1;
    // Moves the ended event's stored score into the battle pass bank. With playerScore already at
    // -1, SaveActivityScore cannot write the old score back to be counted a second time.
    DBManager::BankActivityScore();
    state.reducePosCount = 0;
    state.missionStateDict.clear();
}

}  // namespace

void DBManager::LoadGeneralData(bool isChange) {
    GameState& state = GameDataUtils;
    for (const GeneralKey& entry : kGeneralKeys) {
        // The lambda is compiled once for each member type, and overload resolution then finds the
        // matching Read.
        std::visit([&](auto field) { Read(entry, state.*field); }, entry.field);
    }
    // Storage without this key takes the answer from isBoughtNewPlayerPageke, so it has to come
    // after the loop that reads that flag.
    if (!Preferences::HasKey("IsPurchaser")) state.IsPurchaser = state.isBoughtNewPlayerPageke;
    // Unless isChange is set, the stored world is dropped and the game begins in world 0.
    // worldType is derived from the result, so it has to follow.
    if (!isChange) state.CurrentWorld = 0;
    state.worldType = GameState::GetWorldType(state.CurrentWorld);
}

JsonObject DBManager::GeneralValues() {
    JsonObject values;
    for (const GeneralKey& entry : kGeneralKeys) {
        // Floats are left out here, as SaveGeneralData writes them with SetFloat. Because of this
        // they cannot reach the document of GetGameAllData either.
        if (std::holds_alternative<float GameState::*>(entry.field)) continue;
        std::visit([&](auto field) { values.Set(entry.key, StoredForm(GameDataUtils.*field)); }, entry.field);
    }
    return values;
}

void DBManager::SaveGeneralData() {
    StoreAll(GeneralValues());
    for (const GeneralKey& entry : kGeneralKeys) {
        if (const auto* field = std::get_if<float GameState::*>(&entry.field)) {
            // get_if returns a pointer to the member pointer, so one star fetches the member
            // pointer and the operator .* applies it to the state.
            Preferences::SetFloat(entry.key, GameDataUtils.**field);
        }
    }
}

void DBManager::LoadUserData() {
    GameState& state = GameDataUtils;
    state.VersionStr = DeserializeObjectJsonObject("Configs/version").GetString("version");

    const std::string key = MigratedWorldKey("UserData");
    // Only an event can end. In an event world a currentEnterActivityCount of 1 already means a
    // fresh start, while in other worlds the count plays no part.
    const bool eventHasEnded = state.IsEventWorld() && state.currentEnterActivityCount >= 1;
    // The || skips the read for an ended event, so nothing of its old record reaches the state.
    // Otherwise the start is fresh only if ReadStoredRecord returns false.
    state.m_IsFreshStart = eventHasEnded || !ReadStoredRecord(key, state, UserForm);
    if (!state.m_IsFreshStart) return;
    StartWorldAfresh(state);
    // Runs in addition to StartWorldAfresh, since an event world also has rivals, missions, a
    // score and gift bag values to reset.
    if (state.IsEventWorld()) StartEventAfresh(state);
}

void DBManager::SaveUserData(JsonObject& out) {
    // Stored under the world's own key, so saving one world leaves the records of the others
    // untouched.
    out.Set(WorldKey("UserData"), WriteRecord(GameDataUtils, UserForm).Dump());
}
