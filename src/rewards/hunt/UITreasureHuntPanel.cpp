/*
 * Runs one hunt from its random layout to its counted end. Opening resets the board; a tap goes to
 * UseHunt, which spends a dig, shows the treasure or the empty hole and then checks whether the
 * digs have run out. Four treasures open the winning window; running out brings the offer the
 * first time and the loss the second. After a loss a timer reveals the remaining treasures one by
 * one. Both ends go through CheckTreasureCD, a loss at once and a win when its chest is taken.
 */
#include "rewards/hunt/UITreasureHuntPanel.h"

#include "engine/animation/Figure.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "game/controller/GameController.h"
#include "rewards/hunt/UITreasureHuntItem.h"
#include "rewards/videos/VideoOffer.h"
#include "state/GameDataUtils.h"
#include "world/hub/MapRoot.h"

REGISTER_COMPONENT(UITreasureHuntPanel);

namespace {

constexpr char kRevealTimer[] = "HuntEndAnim";
constexpr int kColumns = 4;
constexpr int kCellCount = kColumns * kColumns;
constexpr int kTreasureCount = 4;
constexpr int kFreeDigs = 6;

/// Counts the hunt, unless the time check finds a new day or a running cooldown. `afterCheck` runs in any case, and
/// the hunt is over then, with what its digs cost: digs bought with diamonds are paid for only now, so a hunt with
/// extra digs, bought or watched for, is kept at once, as a purchase. The controller owns the callbacks and that debt,
/// because a failing check may outlast the panel.
void CheckTreasureCD(bool extraDigs, Callback<int64_t> afterCheck = {}) {
    const auto count = [] { GameDataUtils.AddNetWorkCDCount(CDType::TreasureHunt); };
    const auto over = [extraDigs, afterCheck](int64_t now) {
        Game().Claimed(&Game());
        if (afterCheck) afterCheck(now);
        // Asked for last, so that the settled debt and whatever afterCheck gave come before the
        // save.
        if (extraDigs) Game().SaveSoonForAPurchase();
    };
    Game().OpenCheckNetWorkPanel(CDType::TreasureHunt, {&Game(), count}, {&Game(), over});
}

}  // namespace

void UITreasureHuntPanel::Load(Properties& properties) {
    AnimatedView::Load(properties);
    properties.Read("EndupSprite", EndupSprite);
}

void UITreasureHuntPanel::Awake() {
    OnClick("Banner/HelpButton", [] { Game().OpenTreasureHuntHelpPanel(); });
    SetUpUniverseWindow();
    CreateCells();
}

void UITreasureHuntPanel::CreateCells() {
    const Ref<LayoutGroup> board = Find<LayoutGroup>("HuntBackGroup");
    for (int id = 1; id <= kCellCount; ++id) {
        const auto cell = Instantiate<UITreasureHuntItem>("Prefabs/UI/Item/TreasureHuntItem", board->GetNode());
        cell->Init(id, {this, [this, cell] { UseHunt(*cell); }});
        HuntItemList.push_back(cell);
    }
    // Laid out once, since a dig brings its cell to the front.
    board->Rebuild();
    board->SetEnabled(false);
}

// The player may be back from buying diamonds.
void UITreasureHuntPanel::OnReInit() { UpdateMoveCountText(); }

void UITreasureHuntPanel::OnExitMoveType() {
    AnimatedView::OnExitMoveType();
    // Stops the window's timers, as the next line stops the reveal; either could otherwise bring
    // up the result window in a panel that has left.
    InitUniverseWindowObj(false);
    Scheduler().UnSchedule(kRevealTimer);
}

void UITreasureHuntPanel::OpenUpdatePanelInfo() {
    VideoOffer::CheckOnOpening();
    if (GameDataUtils.GetNetWorkCDData(CDType::TreasureHunt).IsFirstTime)
        GameController::GAEvent("newPlayer_treasure_openFirst");

    Game().Claimed(&Game());  // no check is under way as a hunt opens, so none can be owed for
    MoveCount = kFreeDigs;
    // The two counts rise together while digging; the reveals after a loss raise ItemTreasureCount
    // alone.
    GetTreasureCount = ItemTreasureCount = 0;
    inADS = HuntIsFail = m_DigsBought = false;
    IsFrist = true;
    const std::vector<TreasureData>& layouts = GameDataUtils.m_TreasureData;
    // The layout is picked anew for each hunt. An empty list would make at() throw.
    m_TreasureData = layouts.at(Random::Range(0, static_cast<int>(layouts.size())));

    UpdateMoveCountText();
    UpdateGreenPoint();
    for (const Ref<UITreasureHuntItem>& cell : HuntItemList) cell->ReSetTreasure();
    InitUniverseWindowObj(false);
    PatronReacts("wave");
}

void UITreasureHuntPanel::UpdateMoveCountText() const {
    SetText("Banner/MoveCountText", std::to_string(MoveCount) + GameDataUtils.GetUnitLanguageStr("MoveCount"));
    SetText("Banner/DiamondText", std::to_string(GameDataUtils.m_CurrentDiamondNum));
}

void UITreasureHuntPanel::UpdateGreenPoint() const {
    for (int i = 0; i < kTreasureCount; ++i) {
        // With two treasures found, points 0 and 1 are lit and 2 and 3 are dark.
        Find(fmt::format("TreasureInfoBackGroup/GreenPoint_{}", i))->SetActive(i < GetTreasureCount);
    }
}

void UITreasureHuntPanel::PatronReacts(std::string_view animation) const {
    const Ref<Figure> patron = Find<Figure>("Patron");
    patron->Play(animation, false);
    patron->Queue("idle", true);
}

bool UITreasureHuntPanel::HidesTreasure(int cell) const {
    return std::ranges::find(m_TreasureData.TreasureID, cell) != m_TreasureData.TreasureID.end();
}

bool UITreasureHuntPanel::IsNearTreasure(int cell) const {
    // Cell 6 looks at 5, 7, 2 and 10. Cell 1 also asks for 0 and -3, which are no cells of the
    // board and so match nothing in a layout of real cells.
    return HidesTreasure(cell - 1) || HidesTreasure(cell + 1) || HidesTreasure(cell - kColumns) ||
           HidesTreasure(cell + kColumns);
}

void UITreasureHuntPanel::UseHunt(UITreasureHuntItem& cell) {
    // A tap on a cell that is already open costs no dig.
    if (MoveCount <= 0 || HuntIsFail || cell.Used) return;
    --MoveCount;
    UpdateMoveCountText();
    if (HidesTreasure(cell.ID)) {
        // The count before the increment picks the picture: 0 for the first treasure, 3 for the
        // fourth.
        cell.GetTreasure(ItemTreasureCount++);
        OnTreasureFound();
    } else {
        cell.ShowEmpty(IsNearTreasure(cell.ID));
        PatronReacts("think");
    }
    // Tested after the find, so a fourth treasure on the very last dig wins and does not bring the
    // offer.
    if (MoveCount == 0 && GetTreasureCount < kTreasureCount) OnOutOfDigs();
}

void UITreasureHuntPanel::OnTreasureFound() {
    ++GetTreasureCount;
    UpdateGreenPoint();
    PatronReacts("cheer");
    if (GetTreasureCount < kTreasureCount) return;
    GameController::GAEvent(inADS ? "treasure_moreChance_success" : "treasure_freeChance_success");
    GameController::PlayWorldSound("MiniGameWin");
    OpenUniverseWindow(Result::Won);
}

void UITreasureHuntPanel::OnOutOfDigs() {
    // The exchange spends the hunt's single offer: six digs, then four more if it is accepted, and
    // the next time they run out the hunt is lost.
    if (std::exchange(IsFrist, false)) {
        GameController::GAEvent("treasure_freeChance_fail");
        GameController::GAEvent("treasure_moreChance_appear");
        OpenUniverseWindow(Result::Offer);
    } else {
        GameController::PlayWorldSound("MiniGameLose");
        Lose();
        GameController::GAEvent("treasure_moreChance_fail");
    }
}

void UITreasureHuntPanel::Lose() {
    HuntIsFail = true;
    // Needed when the offer is refused, because its window is still open then.
    InitUniverseWindowObj(false);
    PatronReacts("anger");
    // Reveals the first treasure at once and leaves the rest to the timer; the time check below
    // does not wait for them.
    HuntEnd();
    CheckTreasureCD(m_DigsBought || inADS);
}

void UITreasureHuntPanel::HuntEnd() {
    // With two treasures still hidden, one shows at once and one after a second, and the loss
    // opens after two.
    if (!HuntItemFlop()) return OpenUniverseWindow(Result::Lost);
    Scheduler().Restart({this, &UITreasureHuntPanel::HuntEnd}, 1, kRevealTimer);
}

bool UITreasureHuntPanel::HuntItemFlop() {
    // Flop marks its cell as Used, so the next search moves on and the chain of reveals comes to
    // an end. The pictures carry on from those already shown: after two finds the reveals use 2
    // and 3.
    const auto hidden =
        std::ranges::find_if(HuntItemList, [this](const auto& cell) { return !cell->Used && HidesTreasure(cell->ID); });
    if (hidden == HuntItemList.end()) return false;
    (*hidden)->Flop(ItemTreasureCount++);
    return true;
}

void UITreasureHuntPanel::GetChestOnClick() {
    if (!ActOnce()) return;
    GameController::GAEvent("treasure_openBtn_click");
    CloseAtOnce();
    // The callback hangs on the game controller and not on this panel, which is already closing
    // when the check answers.
    CheckTreasureCD(m_DigsBought || inADS,
                    {&Game(), [](int64_t) { MapRoot::Instance()->OpenChestGetReward("Regular"); }});
}
