/*
 * Presents a chest's items in two stages, both driven by events of the opening clip. Init copies
 * the items and starts the clip; each item event then reveals the next entry and tells the clip
 * whether to go round again. The results event swaps the stages, and a repeating timer fills the
 * grid one slot at a time. The number of items picks the look and the grid layout, so a count
 * other than 3, 5 or 8 gets no background and an empty grid.
 */
#include "rewards/chests/UIOpenChestShowRewardPanel.h"

#include "engine/animation/Animation.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "rewards/chests/OpenChestAnimEvent.h"
#include "rewards/chests/ShowRewardItem.h"
#include "state/GameDataUtils.h"
#include "world/hub/MapRoot.h"

REGISTER_COMPONENT(UIOpenChestShowRewardPanel);

namespace {

constexpr char kGridTimer[] = "onebyoneShowRewardItem";
constexpr float kSecondsPerSlot = 0.3f;
constexpr size_t kSlotCount = 8;

struct ChestKind {
    size_t itemCount;
    const char* nameKey;
    /// How the names of its pictures in Sprite/Chests begin.
    const char* skin;
    const char* background;
    /// The grid's slot for each item, counted from 1.
    std::array<int, kSlotCount> slots;
};

// Slots beyond itemCount are zero and must not be read, because 0 - 1 is no valid card index. The
// grid's timer therefore stops at itemCount.
constexpr ChestKind kChestKinds[] = {
    {3, "FREE CHEST", "free", "bg/bg3", {4, 5, 7}},
    {5, "REGULAR CHEST", "regular", "bg/bg1", {1, 3, 4, 5, 7}},
    {8, "DELUXE CHEST", "deluxe", "bg/bg2", {1, 2, 3, 4, 5, 6, 7, 8}},
};

struct RarityLook {
    std::string_view rarity;
    /// The clips' names do not follow the rarities.
    const char* sound;
    Color halo;
    const char* particles;
};

constexpr RarityLook kRarityLooks[] = {
    {"Common", "ChestRare", Color::Hex(0x9FD8FF), "CommonBurst"},
    {"Rare", "ChestEpic", Color::Hex(0xFFD75E), "RareBurst"},
    {"Epic", "ChestCommon", Color::Hex(0xFF9FE0), "EpicBurst"},
};

/// Null for a number of items that no chest holds.
const ChestKind* FindChestKind(size_t itemCount) {
    const auto kind = std::ranges::find(kChestKinds, itemCount, &ChestKind::itemCount);
    return kind == std::end(kChestKinds) ? nullptr : kind;
}

}  // namespace

void UIOpenChestShowRewardPanel::Awake() {
    m_Opening = Find<OpenChestAnimEvent>("bg/OpenChestRoot");
    ChestRewardItemList = Find("bg/rewaradItemRoot")->GetAllInChildren<ShowRewardItem>(true);
    OnClick("bg/btnContinue", &UIOpenChestShowRewardPanel::ClosePanel);
    m_Opening->Find<Button>("")->OnClick({this, [this] { m_Opening->Hurry(); }});
    Events::AddKeyEventListener("OpeningChestShowItemInfo",
                                {this, &UIOpenChestShowRewardPanel::OpeningChestShowItemInfo});
    Events::AddKeyEventListener("ShowResultRewardItem", {this, &UIOpenChestShowRewardPanel::ShowResultRewardItem});
}

void UIOpenChestShowRewardPanel::OnExitMoveType() {
    AnimatedView::OnExitMoveType();
    // A grid that is still filling would otherwise go on ticking after the panel has left.
    Scheduler().UnSchedule(kGridTimer);
}

void UIOpenChestShowRewardPanel::Init(const std::vector<ChestRewaradItem>& targetList) {
    // If the previous grid is still filling, its timer would go on with the new list and the old
    // index.
    Scheduler().UnSchedule(kGridTimer);
    chestRewaradItemList = targetList;
    OpenChestCurrentIndex = 0;
    ChangeChestSkin();
    ShowItemsLeft();
    ShowStage(true);
    // Started last, because the clip's events read the list, the index and the stage set above.
    m_Opening->PlayFromStart();
}

void UIOpenChestShowRewardPanel::ChangeChestSkin() const {
    const ChestKind* kind = FindChestKind(chestRewaradItemList.size());
    // Compares addresses, so a null kind turns all the backgrounds off.
    for (const ChestKind& each : kChestKinds) Find(each.background)->SetActive(&each == kind);
    if (!kind) return;

    m_Opening->Find<Text>("txtChestName")->SetKey(kind->nameKey);
    const auto dress = [this, kind](const char* image, const char* part) {
        m_Opening->Find<Image>(image)->SetSprite(Sprite::Load(fmt::format("Sprite/Chests/{}_{}", kind->skin, part)));
    };
    dress("chest", "open");
    dress("chest/chest_top", "lid");
    dress("chest/chest_Bottom", "base");
    dress("chest/ChestRewardNum", "badge");
}

void UIOpenChestShowRewardPanel::ShowStage(bool opening) const {
    m_Opening->SetActive(opening);
    for (const char* result :
         {"bg/Celebration", "bg/txtTitle", "bg/txtYouGet", "bg/rewaradItemRoot", "bg/btnContinue"}) {
        Find(result)->SetActive(!opening);
    }
}

void UIOpenChestShowRewardPanel::ShowItemsLeft() const {
    // Counts what is still inside: with 5 items and 2 revealed it shows 3.
    SetText("bg/OpenChestRoot/chest/ChestRewardNum/txtNum",
            std::to_string(chestRewaradItemList.size() - OpenChestCurrentIndex));
}

void UIOpenChestShowRewardPanel::OpeningChestShowItemInfo() {
    // The index moves past the item being shown, so IsBack and the number left no longer include
    // it. In a chest of 3, the third event leaves the index at 3, IsBack false and the number 0.
    if (OpenChestCurrentIndex < chestRewaradItemList.size()) Reveal(chestRewaradItemList[OpenChestCurrentIndex++]);
    m_Opening->IsBack = OpenChestCurrentIndex < chestRewaradItemList.size();
    ShowItemsLeft();
}

void UIOpenChestShowRewardPanel::Reveal(const ChestRewaradItem& item) const {
    const auto look = std::ranges::find(kRarityLooks, item.Rarity, &RarityLook::rarity);
    // An unknown rarity leaves the previous item's look in place, yet its turn is used up, since
    // the index has already advanced.
    if (look == std::end(kRarityLooks)) return;
    GameController::PlayWorldSound(look->sound);
    m_Opening->Find<ParticleSystem>(look->particles)->Play();
    for (const Ref<Image>& light : m_Opening->Find("Halo")->GetAllInChildren<Image>(true)) light->SetColor(look->halo);
    m_Opening->Find<ShowRewardItem>("RewardItem")->Init(item);

    // The texts go by the rarity Epic while the card goes by the type Special, so a piece of
    // equipment has to carry both.
    const bool isAsset = item.Rarity == "Epic";
    SetText("bg/OpenChestRoot/txtName1",
            GameDataUtils.GetUnitLanguageStr(item.NameStr, isAsset ? LanugageChunk::Assets : LanugageChunk::propsStr));
    SetText("bg/OpenChestRoot/txtName2",
            isAsset ? GameController::SetAssetIntroduceStr(item) : GameController::SetPropIntroduceStr(item));
}

void UIOpenChestShowRewardPanel::ShowResultRewardItem() {
    GameController::PlayWorldSound("ChestRewardResult");
    ShowStage(false);
    // Clears the cards first, since a chest of 3 would otherwise leave cards from an earlier chest
    // of 8 visible.
    for (const Ref<ShowRewardItem>& slot : ChestRewardItemList) slot->SetActive(false);
    onebyoneShowIndex = 0;
    // Holds the panel's animation at its start; the timer plays it forward once the grid is full.
    Find<Animation>("bg")->Pose({}, 0);
    Scheduler().Loop({this, &UIOpenChestShowRewardPanel::onebyoneShowRewardItem}, kSecondsPerSlot, kGridTimer);
}

void UIOpenChestShowRewardPanel::onebyoneShowRewardItem() {
    const ChestKind* kind = FindChestKind(chestRewaradItemList.size());
    // The ending takes a tick of its own: with 3 items, three ticks fill the grid and the fourth
    // plays the animation. An unknown count ends on the first tick.
    if (!kind || onebyoneShowIndex == kind->itemCount) {
        Find<Animation>("bg")->PlayForward();
        Scheduler().UnSchedule(kGridTimer);
        return;
    }
    // Slots count from 1 and cards from 0. In a regular chest the second item has slot 3, so it
    // takes the card at index 2.
    const Ref<ShowRewardItem> slot = ChestRewardItemList.at(kind->slots[onebyoneShowIndex] - 1);
    slot->SetActive(true);
    slot->Init(chestRewaradItemList[onebyoneShowIndex++]);
}

void UIOpenChestShowRewardPanel::ClosePanel() {
    if (!ActOnce()) return;
    Close();
    // The guide check is put off by the length of the panel's own animation instead of running
    // together with Close.
    Scheduler().Schedule({this, MapRoot::CheckOpenChestGetRewardGuide}, Get<Animation>()->Length());
}
