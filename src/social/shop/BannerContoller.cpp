/*
 * Drives an endless carousel by timer and by swipe. Init takes the offered pages, sets up the
 * dots, refills the cells and starts the timer if there is something to turn to. Timer and swipes
 * both end in SrollToCell, which moves the list and lights the dot. ShowNum, counted from the
 * pages, governs all of this.
 */
#include "social/shop/BannerContoller.h"

#include "engine/ui/LayoutGroup.h"
#include "framework/loop/LogicScheduler.h"

REGISTER_COMPONENT(BannerContoller);

namespace {

constexpr char kAutoMoveKey[] = "AutoMoveBanner";
constexpr float kPageSeconds = 5;
constexpr float MoveSpeed = 2000;

}  // namespace

void BannerContoller::Awake() {
    m_List = Get<LoopList>();
    m_List->totalCount = LoopList::kEndless;
    m_List->dragBegan.Add({this, [this](Vec2 pointer) { m_SwipeStartX = pointer.x; }});
    m_List->dragEnded.Add({this, &BannerContoller::EndSwipe});
}

void BannerContoller::Init(const BannerPages& isShowArray) {
    if (!m_Node->IsActive()) return;
    // The old timer goes first, so that repeated openings do not leave several timers turning one
    // list.
    StopAutoMove();
    // This sets ShowNum, which the lines below rely on.
    SetOpenPointNum(isShowArray);
    const bool isOpenAutoMove = ShowNum > 1;
    m_List->SetEnabled(isOpenAutoMove);
    m_List->Content()->SetActive(ShowNum > 0);
    // An empty carousel must let taps through to whatever has taken its place.
    m_Node->SetBlocksRaycasts(ShowNum > 0);
    Find("CurrentPoint")->SetActive(isOpenAutoMove);
    m_List->RefillCells(m_List->GetCurrentIndex());
    // Cells remember the pages they were given, so those already in the list need the new ones.
    UpdateCellContent(isShowArray);
    if (isOpenAutoMove) Scheduler().Loop({this, &BannerContoller::AutoMoveBanner}, kPageSeconds, AutoMoveKey());
}

void BannerContoller::StopAutoMove() const { Scheduler().UnScheduleAll(AutoMoveKey()); }

// The path keeps carousels on different nodes apart, so stopping one leaves the other's timer
// running.
std::string BannerContoller::AutoMoveKey() const { return std::string(kAutoMoveKey) + " " + m_Node->Path(); }

void BannerContoller::AutoMoveBanner() { SrollToCell(m_List->GetCurrentIndex() + 1); }

void BannerContoller::SrollToCell(int index) {
    m_List->ScrollToCell(index, MoveSpeed);
    // Cells pick their page by the same formula, which keeps dot and page in step: with three
    // pages, cells 4 and -1 both light dot 1.
    if (ShowNum > 0) SetCurrentPoint(std::abs(index) % ShowNum);
}

void BannerContoller::UpdateCellContent(const BannerPages& pages) const {
    for (const Ref<Node>& cell : m_List->Content()->Children())
        cell->Get<BannerScrollViewCell>()->InitCellContent(pages);
}

void BannerContoller::SetOpenPointNum(const BannerPages& pages) {
    const Ref<Node> dots = Find("CurrentPoint");
    CurrentPointList.clear();
    for (int page = 0; page < std::ssize(pages); ++page) {
        // Each page needs a dot child at its own index. With pages 0 and 2 offered, the list holds
        // the lights of dots 0 and 2, and ShowNum is 2.
        dots->Child(page)->SetActive(pages[page]);
        if (pages[page]) CurrentPointList.push_back(dots->Child(page)->Find("light"));
    }
    ShowNum = static_cast<int>(CurrentPointList.size());
    dots->Get<LayoutGroup>()->Rebuild();
}

void BannerContoller::SetCurrentPoint(int currentIndex) const {
    for (int i = 0; i < ShowNum; ++i) CurrentPointList[i]->SetActive(i == currentIndex);
}

void BannerContoller::EndSwipe(Vec2 pointer) {
    // A swipe to the left goes on to the next cell; any other, even one that ends where it began,
    // goes back.
    SrollToCell(m_List->GetCurrentIndex() + (pointer.x < m_SwipeStartX ? 1 : -1));
}
