#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct DiamondShopItemInfo {
    int Id = 0;
    /// A key of the DiamondShop chunk.
    std::string ProductionName;
    /// "normal", or "SlidePage" for a page of the banner.
    std::string ProductType;
    float CashCost = 0;
    int GetDiamondNum = 0;
    int GetMoneyJumpDay = 0;
};

/// The name and icon of something that can be granted.
struct AllItemInfo {
    std::string ItemID;
    std::string ItemName;
    std::string ItemIcon;
};

/// The gift packs' ids, by what brings each on offer.
inline constexpr int kFifthLinePack = 10001;
inline constexpr int kEighthLinePack = 10002;
inline constexpr int kTopLinePack = 20001;
inline constexpr int kEventPack = 30001;

/// A gift pack that is offered for a limited time.
struct DiscountPackItemInfo {
    int PackID = 0;
    float PackCost = 0;
    std::string PackPrefab;
    /// Seconds that the offer lasts.
    int PackTime = 0;
    std::string PackImg;
    /// The title's key in the unit chunk.
    std::string EventNameKey;
    std::string RewardType1;
    std::string RewardType2;
    std::string RewardType3;
    int RewardNum1 = 0;
    int RewardNum2 = 0;
    int RewardNum3 = 0;
    std::string FakeCost;
};

/// How often one kind of player is offered an interstitial: a day, apart in seconds, and in one run.
struct ScreenAdsInfo {
    std::string Type;
    int MaxAdsCountOneDay = 0;
    int CD = 0;
    int EachAdsCount = 0;
};

struct ScreenAdsArgument {
    /// Seconds from the player's first day to the first offer.
    int64_t RamdonScreenUnlockTime = 0;
    /// From this many watched videos on, the first row of limits holds instead of the second.
    int AdsTypeNum = 0;
};

/// A character who offers an interstitial.
struct ScreenAdsAnimInfo {
    std::string ID;
    /// Keys of the Guide chunk: the request and the thanks.
    std::string Interstitial;
    std::string Interstitial_thx;
    /// The panel's opening clip, and the clip that the character loops.
    std::string Animation;
    std::string HumanAnim;
};

/// A reward attached to a mail.
struct RewardDateEmail {
    /// "GoldTicket", "Diamond", "TimeJump", "prop", "Asset" or "Multiple".
    std::string RewardType;
    /// The prop's id, where the type needs one.
    std::string RewardContext;
    int RewardNum = 0;
};

struct MailSaveInfo {
    int Id = 0;
    /// Keys of the Mail chunk.
    std::string Title;
    std::string Excontent;
    std::string Content;
    bool IsLink = false;
    std::string LinkAddress;
    std::vector<RewardDateEmail> RewardArray;
    /// Built into the game.
    bool isLocalMail = false;
    bool IsAlreadyGetReward = false;
    bool IsAlreadyRead = false;
    bool IsAlreadyDelete = false;
};
