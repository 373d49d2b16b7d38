/*
 * Loads and saves the tutorial's progress: a record of flags, a step for each guide, the table of
 * guide roles and one 0-or-1 value for each first visit. The flag and progress forms serve reading
 * and writing alike, so a key cannot differ between the two directions. Their loaders build
 * default records, lay the stored values over them and then copy the result into GameDataUtils.
 * The savers read from there and put their text under the same keys.
 */
#include "state/storage/Storage.h"

namespace {

constexpr char kFlagsKey[] = "SaveNewPlayerGuideData";
constexpr char kProgressKey[] = "SavePlayerGuideDicData";

void FlagsForm(Fields& fields, NewPlayerGuideData& flags) {
    fields("FirstLineLevelPass", flags.FirstLineLevelPass);
    fields("UnlockLine4", flags.UnlockLine4);
    fields("UnlockLine5", flags.UnlockLine5);
    fields("UnlockLine6", flags.UnlockLine6);
    fields("UnlockLine7", flags.UnlockLine7);
    fields("UnlockLine10", flags.UnlockLine10);
    // A guide never resumes from a save.
    if (!fields.IsReading()) fields("isGuideNow", flags.isGuideNow);
    fields("UnlockCounselor", flags.UnlockCounselor);
    fields("UnlockVip", flags.UnlockVip);
    fields("UnlockChest", flags.UnlockChest);
    fields("UnlockDiamond", flags.UnlockDiamond);
    fields("UnlockMap2", flags.UnlockMap2);
    fields("LightUpMail", flags.LightUpMail);
    fields("LightUpMessage", flags.LightUpMessage);
    fields("LightUpUpgrade", flags.LightUpUpgrade);
    fields("LightUpBooster", flags.LightUpBooster);
    fields("LightUpRebirth", flags.LightUpRebirth);
    // When reading, a record without this key keeps the value the loader set, which is true. The
    // return also skips the rule below, so that holds even with UnlockLine6 set.
    if (!fields.Has("MailIsNew")) return;
    fields("MailIsNew", flags.MailIsNew);
    // From the sixth line on, the mail button no longer asks for attention.
    if (fields.IsReading() && flags.UnlockLine6) flags.MailIsNew = false;
}

void ProgressForm(Fields& fields, GuideDictionaryData& guide) {
    fields("ModuleIndex", guide.ModuleIndex);
    fields("StepIndex", guide.StepIndex, kCount);
}

void RoleForm(Fields& fields, NewPlayerGuideRoleInfo& row) {
    fields("GuideIdStr", row.GuideIdStr);
    fields("GuideRoleType", row.GuideRoleType);
    fields("TextAnimName", row.UiRootAnimName);
    fields("RoleSiblingIndex", row.RoleSiblingIndex);
    fields("RoleAnimNameStr", row.RoleAnimNameStr);
    fields("ScaleX", row.Scale.x);
    fields("ScaleY", row.Scale.y);
    fields("finishAnim", row.FinishAnimStr);
    fields("isRunBack", row.isRunBack);
}

}  // namespace

void DBManager::LoadNewPlayerGuideData() {
    // The record is kept as a list of one, the shape SaveNewPlayerGuideData writes.
    std::vector<NewPlayerGuideData> record{{.MailIsNew = true}};
    ReadStoredOver(kFlagsKey, record, FlagsForm);
    GameDataUtils.m_NewPlayerGuideData = record.front();
}

void DBManager::SaveNewPlayerGuideData(JsonObject& out) {
    out.Set(kFlagsKey, WriteRecords(std::vector{GameDataUtils.m_NewPlayerGuideData}, FlagsForm).Dump());
}

void DBManager::LoadPlayerGuideDicData() {
    const auto& names = GameState::GuideTypeName;
    std::vector<GuideDictionaryData> guides;
    // A guide's place in GuideTypeName is its link to the saved array, so guides[i] belongs to
    // names[i]. Reordering the names would hand saved steps to other guides.
    for (int i = 0; i < std::ssize(names); ++i) guides.push_back({.ModuleIndex = i});
    ReadStoredOver(kProgressKey, guides, ProgressForm);
    GameDataUtils.NewPlayerGuideDic.clear();
    for (size_t i = 0; i < names.size(); ++i) GameDataUtils.NewPlayerGuideDic.emplace(names[i], guides[i]);
}

void DBManager::SavePlayerGuideDicData(JsonObject& out) {
    JsonArray guides;
    // Walks the names rather than the map, because loading matches the entries by position.
    for (const std::string& name : GameState::GuideTypeName) {
        guides.Add(WriteRecord(GameDataUtils.NewPlayerGuideDic[name], ProgressForm));
    }
    out.Set(kProgressKey, guides.Dump());
}

void DBManager::LoadGuideRoleInfo() {
    const std::string path = "Configs/GuideRoleData";
    GameDataUtils.NewPlayerGuideRoleInfoDic.clear();
    for (const auto& row : ReadTable<NewPlayerGuideRoleInfo>(path, 0, RoleForm)) {
        // The first row with an id stays in the map, and a later one is only reported.
        if (!GameDataUtils.NewPlayerGuideRoleInfoDic.emplace(row.GuideIdStr, row).second) {
            Origin::Table(path).Reject(row.GuideIdStr + " is there twice");
        }
    }
}

void DBManager::LoadIsFirstData() {
    for (const std::string& name : GameState::IsFirstReachStrs) {
        // Each name is a storage key of its own, with 1 as the fallback.
        GameDataUtils.isFirstReachDict[name] = ReadStoredInt(name, 1, {0, 1});
    }
}

void DBManager::SaveIsFirstData(JsonObject& out) {
    for (const auto& [name, value] : GameDataUtils.isFirstReachDict) out.Set(name, value);
}
