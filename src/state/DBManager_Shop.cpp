/*
 * Fills the shop, gift-pack, interstitial and mail parts of GameDataUtils from the config tables,
 * and moves the mailbox to and from the save. Each form pairs a record's members with their JSON
 * names, and the table and record readers apply it to each row; the mail form also serves for
 * writing, so one edit there changes both directions. The pack loader checks the player's current
 * pack against the table, so currentGiftBagID must already be in place when it runs.
 */
#include "engine/core/Log.h"
#include "engine/core/Seconds.h"
#include "social/mail/ServerMailController.h"
#include "state/storage/Storage.h"

namespace {

constexpr char kMailKey[] = "SaveMailDataInfo";
// The unlock time is in seconds: 4 x 86,400 = 345,600.
constexpr ScreenAdsArgument kInterstitialRules{.RamdonScreenUnlockTime = 4 * kSecondsPerDay, .AdsTypeNum = 16};
// ScreenAdsInfoList is always brought to this length, so its indexes are 0 and 1.
constexpr size_t kPlayerKinds = 2;

void ShopItemForm(Fields& fields, DiamondShopItemInfo& row) {
    fields("Id", row.Id);
    fields("ProductionName", row.ProductionName);
    fields("ProductType", row.ProductType);
    fields("CashCost", row.CashCost);
    fields("GetDiamondNum", row.GetDiamondNum);
    fields("GetMoneyJumpDay", row.GetMoneyJumpDay);
}

void ItemForm(Fields& fields, AllItemInfo& row) {
    fields("ItemID", row.ItemID);
    fields("ItemName", row.ItemName);
    fields("ItemIcon", row.ItemIcon);
}

void GiftPackForm(Fields& fields, DiscountPackItemInfo& row) {
    fields("PackID", row.PackID);
    fields("PackCost", row.PackCost);
    fields("PackPrefab", row.PackPrefab);
    fields("PackTime", row.PackTime);
    fields("PackImg", row.PackImg);
    fields("EventNameKey", row.EventNameKey);
    fields("RewardType1", row.RewardType1);
    fields("RewardType2", row.RewardType2);
    fields("RewardType3", row.RewardType3);
    fields("RewardNum1", row.RewardNum1);
    fields("RewardNum2", row.RewardNum2);
    fields("RewardNum3", row.RewardNum3);
    fields("FakeCost", row.FakeCost);
}

void InterstitialLimitsForm(Fields& fields, ScreenAdsInfo& row) {
    fields("Type", row.Type);
    fields("MaxAdsCountOneDay", row.MaxAdsCountOneDay);
    fields("CD", row.CD);
    fields("EachAdsCount", row.EachAdsCount);
}

void TimeJumpLimitsForm(Fields& fields, BoosterTimeJumpAdsInfo& row) {
    fields("MaxAdsCountOneDay", row.MaxAdsCountOneDay);
    fields("CD", row.CD);
}

void OfferCharacterForm(Fields& fields, ScreenAdsAnimInfo& row) {
    fields("ID", row.ID);
    fields("Interstitial", row.Interstitial);
    fields("Interstitial_thx", row.Interstitial_thx);
    fields("Animation", row.Animation);
    // The JSON name differs from the member here, unlike in the lines above; renaming one does not
    // call for renaming the other.
    fields("name", row.HumanAnim);
}

void MailRewardForm(Fields& fields, RewardDateEmail& reward) {
    fields("RewardType", reward.RewardType);
    fields("RewardContext", reward.RewardContext);
    fields("RewardNum", reward.RewardNum, kCount);
}

void MailForm(Fields& fields, MailSaveInfo& mail) {
    fields("Id", mail.Id);
    fields("Title", mail.Title);
    fields("Content", mail.Content);
    fields("Excontent", mail.Excontent);
    fields("IsLink", mail.IsLink);
    fields("LinkAddress", mail.LinkAddress);
    fields("isLocalMail", mail.isLocalMail);
    fields("IsAlreadyGetReward", mail.IsAlreadyGetReward);
    fields("IsAlreadyRead", mail.IsAlreadyRead);
    fields("IsAlreadyDelete", mail.IsAlreadyDelete);
    // A mail without rewards is logged but not abandoned: its other members are already filled,
    // and the list call below still runs.
    if (!fields.Has("RewardArray")) Log::Error("加载邮件奖励出错");
    fields.List("RewardArray", mail.RewardArray, MailRewardForm);
}

}  // namespace

void DBManager::LoadDiamondShopData() {
    GameDataUtils.DiamondShopInfoList = ReadTable<DiamondShopItemInfo>("Configs/DiamondShopData", 1, ShopItemForm);
}

void DBManager::LoadAllItemData() {
    GameDataUtils.AllItemInfoList = ReadTable<AllItemInfo>("Configs/AllItem", 1, ItemForm);
}

// Loads the packs, then drops a saved offer whose pack is no longer in the table. With packs 1 to
// 3 and a stored id of 7, the id becomes 0.
void DBManager::LoadDiscountPackItemData() {
    GameState& state = GameDataUtils;
    // The assignment yields the state's own list, so this refers to the stored rows and copies
    // nothing.
    const auto& packs = state.DiscountPackItemInfoList =
        ReadTable<DiscountPackItemInfo>("Configs/DiscountPack", 1, GiftPackForm);
    const auto isOnOffer = [&](const auto& pack) { return pack.PackID == state.currentGiftBagID; };
    // 0 stands for "no pack on offer" and must not be reported as a missing one.
    if (state.currentGiftBagID != 0 && std::none_of(packs.begin(), packs.end(), isOnOffer)) {
        Origin::Stored("currentGiftBagID").Reject("there is no such pack");
        state.currentGiftBagID = 0;
    }
}

void DBManager::LoadScreenAdsInfo() {
    auto& limits = GameDataUtils.ScreenAdsInfoList;
    limits = ReadTable<ScreenAdsInfo>("Configs/ScreenAdsInfo", kPlayerKinds, InterstitialLimitsForm);
    // Fixes the length whatever the table held: a third row is cut off, and a missing second one
    // is added with default values, so that both indexes exist.
    limits.resize(kPlayerKinds);
    GameDataUtils.ScreenAdsArgument = kInterstitialRules;
}

void DBManager::LoadAdsTimeJumpInfo() {
    GameDataUtils.BoosterTimeJumpAdsInfoList =
        ReadTable<BoosterTimeJumpAdsInfo>("Configs/BoosterItemAdsTimeJump", 1, TimeJumpLimitsForm);
}

void DBManager::LoadScreenAdsAnimInfo() {
    GameDataUtils.ScreenAdsAnimInfoList =
        ReadTable<ScreenAdsAnimInfo>("Configs/ScreenAdsAnimInfo", 1, OfferCharacterForm);
}

// Keeps the optional until the end, because the mail controller is driven differently for a player
// with a stored mailbox and for one without.
void DBManager::LoadMailDataInfo() {
    const std::optional<JsonArray> saved = isOldUser(kMailKey);
    // The list must be assigned before the controller is called below. value_or copies here, which
    // leaves `saved` intact for the later test.
    GameDataUtils.MailDataInfosList =
        ReadRecords<MailSaveInfo>(saved.value_or(JsonArray()), Origin::Stored(kMailKey), MailForm);
    ServerMailController& mail = ServerMailController::Instance();
    // What counts is whether an array was stored, not its length: an empty stored mailbox still
    // takes the first branch.
    saved ? mail.DealWithOriginalMail() : mail.AnalysisOriginalMail();
}

void DBManager::SaveMailDataInfo(JsonObject& out) {
    // The array is stored as JSON text inside the outer object, not as a nested array.
    out.Set(kMailKey, WriteRecords(GameDataUtils.MailDataInfosList, MailForm).Dump());
}
