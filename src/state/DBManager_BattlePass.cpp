/*
 * Keeps the battle pass: its level table, the claimed rewards of the free and the paid track, and
 * its points, which are worked out from event scores. SaveActivityScore puts the running event's
 * score under its world's key, BankActivityScore moves a stored score into that world's bank, and
 * LoadBattlePassScore adds up scores and banks to get AllScore. The level table has to be loaded
 * before the claims, because it fixes the two lists that the stored claims are read over.
 */
#include <algorithm>
#include <string>

#include "engine/storage/Preferences.h"
#include "state/storage/Storage.h"

namespace {

constexpr char kPassKey[] = "userBattlePass";
constexpr char kClaimsKey[] = "BattlePassRewardData";
constexpr char kFreeClaims[] = "NormalBattlePassRewardData";
constexpr char kPaidClaims[] = "PayBattlePassRewardData";
constexpr char kMultipleKey[] = "battlePassMultiple";
/// Followed by the world: the month's points of that world's earlier events.
constexpr char kEarlierScoreKey[] = "ActivityScoreEarlier";
/// The worlds whose event scores are the pass's points.
constexpr int kPassWorlds[] = {2, 3};

// World 3, for example, banks its points under "ActivityScoreEarlier3".
std::string EarlierScoreKey(int world) { return kEarlierScoreKey + std::to_string(world); }

void LevelForm(Fields& fields, BattlePassConfigs& row) {
    fields("PassLv", row.passLV);
    fields("ExpNeed", row.expNeed);
    fields("FreeRewardType", row.freeRewardType);
    fields("FreeRewardNum", row.freeRewardNum);
    fields("PayRewardType1", row.payRewardType1);
    fields("PayRewardType2", row.payRewardType2);
    fields("PayRewardNum1", row.payRewardNum1);
    fields("PayRewardNum2", row.payRewardNum2);
}

void PassForm(Fields& fields, UserBattlePassData& pass) {
    // The stored total does not last: LoadBattlePassData works AllScore out again from the scores
    // right after this read.
    fields("AllScore", pass.AllScore, {0, 2 * kCount.max});
    fields("isUnlockAdvanced", pass.isUnlockAdvanced);
    fields("currentStage", pass.currentStage);
}

/// The level and the name are written for the record, but always taken from the table.
void ClaimForm(Fields& fields, BattlePassRewardData& claim) {
    if (!fields.IsReading()) fields("rewardLv", claim.rewardLv);
    fields("isObtain", claim.isObtain);
    if (!fields.IsReading()) fields("rewardName", claim.rewardName);
}

}  // namespace

void DBManager::LoadBattlePassConfigsData() {
    GameDataUtils.battlePassConfigs = ReadTable<BattlePassConfigs>("Configs/BattlePass", 1, LevelForm);
    LoadBattlePassRewardData();
}

// Builds both lists anew from battlePassConfigs, all unclaimed, and then reads the stored flags
// over them. Names and levels thus follow the present table even when the claims come from an
// older one.
void DBManager::LoadBattlePassRewardData() {
    GameState& state = GameDataUtils;
    state.normalRewardData.clear();
    state.PayRewardData.clear();
    int position = 0;
    for (const BattlePassConfigs& level : state.battlePassConfigs) {
        const std::string number = std::to_string(level.passLV);
        // A level whose free reward type is the text "null" still gets an entry, which keeps the
        // free and the paid list equal in length and position. Level 7 is named
        // "NormalRewardItem7" with a free reward and "null" without one.
        const std::string freeName = level.freeRewardType == "null" ? "null" : "NormalRewardItem" + number;
        state.normalRewardData.push_back({position, level.passLV, freeName, false});
        state.PayRewardData.push_back({position, level.passLV, "PayRewardItem" + number, false});
        ++position;
    }

    const JsonObject saved = isOldUserJobj(kClaimsKey).value_or(JsonObject());
    ReadOver(saved[kFreeClaims].AsArray(), Origin::Stored(kClaimsKey), state.normalRewardData, ClaimForm);
    ReadOver(saved[kPaidClaims].AsArray(), Origin::Stored(kClaimsKey), state.PayRewardData, ClaimForm);
}

void DBManager::SaveBattlePassRewardData(JsonObject& out) {
    const JsonObject claims{{kFreeClaims, WriteRecords(GameDataUtils.normalRewardData, ClaimForm)},
                            {kPaidClaims, WriteRecords(GameDataUtils.PayRewardData, ClaimForm)}};
    out.Set(kClaimsKey, claims.Dump());
}

void DBManager::LoadBattlePassData() {
    // Starts from defaults, so that a load without a record does not keep the pass in memory. The
    // score has to come last, as it overwrites the AllScore just read.
    GameDataUtils.userBattlePass = {};
    ReadStoredRecord(kPassKey, GameDataUtils.userBattlePass, PassForm);
    LoadBattlePassScore();
}

void DBManager::SaveBattlePassData(JsonObject& out) {
    out.Set(kPassKey, WriteRecord(GameDataUtils.userBattlePass, PassForm).Dump());
}

void DBManager::SaveActivityScore(JsonObject& out) {
    // A score of 0 or the -1 of "none" is not written, so it cannot replace a score that is
    // already stored.
    if (GameDataUtils.IsEventWorld() && GameDataUtils.playerScore > 0) {
        out.Set(WorldKey("ActivityScore"), GameDataUtils.playerScore);
    }
}

// World 4's score is stored too, but gives no points.
void DBManager::LoadBattlePassScore() {
    // The score in memory is stored first, because the sum below reads only stored values and
    // would otherwise leave out what was earned since the last save.
    JsonObject score;
    SaveActivityScore(score);
    StoreAll(score);

    GameState& state = GameDataUtils;
    // activityScore1 belongs to world 2 and activityScore2 to world 3. Without a stored key each
    // keeps its value in memory.
    state.activityScore1 = ReadStoredInt("ActivityScore2", state.activityScore1, kCount);
    state.activityScore2 = ReadStoredInt("ActivityScore3", state.activityScore2, kCount);
    float earlier = 0;
    for (const int world : kPassWorlds) earlier += static_cast<float>(ReadStoredInt(EarlierScoreKey(world), 0, kCount));
    // Stored scores of 120 and 80 with 300 points banked for world 2 give 120 + 80 + 300 = 500.
    state.userBattlePass.AllScore =
        static_cast<float>(state.activityScore1) + static_cast<float>(state.activityScore2) + earlier;
}

// The score and the banked points move in one frame, and so in one commit: a second call banks nothing.
void DBManager::BankActivityScore() {
    if (std::ranges::find(kPassWorlds, GameDataUtils.CurrentWorld) == std::end(kPassWorlds)) return;
    const std::string key = WorldKey("ActivityScore");
    const int score = ReadStoredInt(key, 0, kCount);
    if (score <= 0) return;
    const std::string earlier = EarlierScoreKey(GameDataUtils.CurrentWorld);
    // The bank is capped at the upper end of the range it is read with. A bank of 300 and a score
    // of 120 become 420.
    Preferences::SetInt(earlier, std::min(ReadStoredInt(earlier, 0, kCount) + score, static_cast<int>(kCount.max)));
    // Without this the same points would count twice in LoadBattlePassScore, once as the world's
    // score and once from the bank.
    Preferences::SetInt(key, 0);
}

// Removes the banks alone. The current scores of the worlds keep their keys and go on counting.
void DBManager::ClearEarlierActivityScores() {
    for (const int world : kPassWorlds) Preferences::DeleteKey(EarlierScoreKey(world));
}

void DBManager::ClearBattlePassData() {
    // Key and memory are cleared together, since a later SaveBattlePassData would write back a
    // pass left in memory. The claims have a key of their own and stay.
    Preferences::DeleteKey(kPassKey);
    GameDataUtils.userBattlePass = {};
}

void DBManager::LoadBattlePassMultiple() {
    // Read in world 0 only; a load in another world keeps the multiple that is in memory.
    if (GameDataUtils.CurrentWorld != 0) return;
    GameDataUtils.battlePassMultiple = ReadStoredInt(kMultipleKey, GameDataUtils.battlePassMultiple, kCount);
}

void DBManager::SavaBattlePassMultiple(JsonObject& out) { out.Set(kMultipleKey, GameDataUtils.battlePassMultiple); }
