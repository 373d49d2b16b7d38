/*
 * Exercises the panel stack on a headless engine: opening pushes a panel on a history, closing
 * returns to the one below, and hidden panels are kept for reuse until they expire. The tests read
 * the top of the history, the order of sibling nodes and the counters of a test dialog. Engine
 * time is advanced by hand, because closing clips, expiry and node destruction take effect only as
 * frames run. The last test covers child windows, which keep a stack of their own.
 */
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "framework/FrameworkFixture.h"
#include "framework/events/CEventMonitor.h"
#include "framework/panels/AnimatedView.h"
#include "framework/panels/PanelManager.h"
#include "framework/panels/WindowSwitchChildManager.h"

namespace {

// Counts what reaches the dialog. A tap on the close button only counts and closes nothing, so the
// tests decide when a close begins.
struct CountingDialog : AnimatedView {
    void Awake() override {
        Find<Button>("BackGroup/Close")->OnClick({this, [this] { ++taps; }});
    }
    void OnReInit() override { ++entries; }
    void OnAnimPlay() override { ++plays; }
    using AnimatedView::ActOnce;

    int taps = 0;
    int entries = 0;
    int plays = 0;
};

constexpr char kDialog[] = "Prefabs/Framework/Dialog";

class PanelStackTest : public FrameworkFixture {
protected:
    Ref<CountingDialog> Dialog(std::string_view name) { return panels->OpenPanel<CountingDialog>(name, kDialog); }
    Ref<BaseView> Page(std::string_view name) { return panels->OpenPanel<BaseView>(name, "Prefabs/Framework/Page"); }
    std::string Top() const { return panels->GetCurrentPanelName(); }
    // Lists the sibling nodes from bottom to top, hidden ones included, with a space after each
    // name.
    std::string DrawingOrder() const {
        std::string names;
        for (const Ref<Node>& panel : panels->UITransform()->Children()) names += panel->Name() + " ";
        return names;
    }

    Ref<PanelManager> panels = PanelManager::instance();
};

TEST_F(PanelStackTest, ClosingGoesBackAndACoveredPanelLeavesTheHistory) {
    const auto first = Dialog("First");
    const auto second = Page("Second");
    Dialog("Third");
    // Opening the top panel again must not give it a second place in the history.
    Dialog("Third");
    panels->ClosePanel("Second", true);
    EXPECT_EQ(Top(), "Third");
    // The closed page is moved out of sight while its node stays active.
    EXPECT_EQ(second->GetNode()->AnchoredPosition(), (Vec2{5000, 5000}));
    EXPECT_TRUE(second->IsActiveSelf());

    engine.Wait(1);
    panels->CloseCurrentPanel(false);
    EXPECT_EQ(Top(), "First");
    // Once when it was opened, and once when it was uncovered.
    EXPECT_EQ(first->entries, 2);
    EXPECT_EQ(first->GetNode()->Alpha(), 1) << "an uncovered dialog does not pop in again";
    panels->CloseCurrentPanel(false);
    EXPECT_EQ(Top(), "");
}

TEST_F(PanelStackTest, ACoveredPanelThatIsOpenedAgainClosesForGood) {
    Page("Home");
    Page("Gate");
    Dialog("Reward");
    Page("Gate");
    panels->CloseCurrentPanel(false);
    EXPECT_EQ(Top(), "Reward");
    panels->CloseCurrentPanel(false);
    // Opening Gate again dropped its older place under Reward, so closing Reward does not lead
    // back to it.
    EXPECT_EQ(Top(), "Home");
}

TEST_F(PanelStackTest, WhileAClosingClipPlaysTapsAndOtherClosesAreIgnored) {
    Dialog("Below");
    const auto above = Dialog("Above");
    engine.Wait(1);
    const Vec2 button = HeadlessEngine::PointOf(*above->Find("BackGroup/Close"));
    engine.Tap(button);
    panels->CloseCurrentPanel(true);
    engine.Tap(button);
    // Ignored, since the clip of Above is still playing; the same call works once the clip has
    // ended.
    panels->ClosePanel("Below", true);
    EXPECT_EQ(above->taps, 1);
    EXPECT_EQ(Top(), "Below");
    EXPECT_TRUE(above->IsActiveSelf());

    engine.Wait(0.5f);
    EXPECT_FALSE(above->IsActiveSelf());
    panels->ClosePanel("Below", true);
    EXPECT_EQ(Top(), "");
}

TEST_F(PanelStackTest, ACloseThatNeverEndsBlocksNothing) {
    const auto reopened = Dialog("Reopened");
    EXPECT_TRUE(reopened->ActOnce());
    EXPECT_FALSE(reopened->ActOnce());
    panels->CloseCurrentPanel(true);
    // Opening the dialog during its closing clip calls off the hiding and makes ActOnce available
    // again.
    Dialog("Reopened");
    engine.Wait(1);
    EXPECT_TRUE(reopened->IsActiveSelf());
    EXPECT_TRUE(reopened->ActOnce());

    const auto destroyed = Dialog("Destroyed");
    panels->CloseCurrentPanel(true);
    // The clip can no longer finish, yet the next close has to go through.
    destroyed->DestroySelf();
    engine.RunFrames(1);
    panels->CloseCurrentPanel(false);
    EXPECT_EQ(Top(), "");
}

TEST_F(PanelStackTest, AHiddenPanelExpiresWithItsTimersAndListenersUnlessItIsOpenedAgain) {
    const auto page = Page("Permanent");
    const auto dialog = Dialog("Dialog");
    int ticks = 0;
    Scheduler().Loop({dialog, [&] { ++ticks; }}, 1, "tick");
    Events::AddEventListener("poke", {dialog.Get(), [&] { ++ticks; }});
    panels->CloseCurrentPanel(false);
    // Closes the page that the dialog had covered, so both are hidden from here on.
    panels->CloseCurrentPanel(false);
    engine.Wait(30);
    EXPECT_EQ(Dialog("Dialog"), dialog);
    // By now 70 seconds have passed since the dialog was first hidden. It survives because opening
    // it stopped the countdown, and the next close starts a full minute afresh.
    engine.Wait(40);
    panels->CloseCurrentPanel(false);
    engine.Wait(59.5f);
    EXPECT_TRUE(dialog);
    engine.Wait(1);
    EXPECT_FALSE(dialog);
    // The page has been hidden for over two minutes, so expiry does not apply to it as it does to
    // the dialog.
    EXPECT_TRUE(page);

    ticks = 0;
    engine.Wait(2);
    Events::DisPatchEvent("poke");
    EXPECT_EQ(ticks, 0);
}

TEST_F(PanelStackTest, TheMainScreensStayUnderTheMenuEvenWhenReusedAndDialogsGoOnTop) {
    // Names in this list keep its order however late they open, so Fame goes between Hud and Menu.
    // Question is not listed and goes on top.
    panels->windowswitch->AutoHierarchyNameIndexConfig({"Hud", "Mail", "Upgrade", "Fame", "Menu"});
    Page("Hud");
    Page("Menu");
    Dialog("Fame");
    Dialog("Question");
    EXPECT_EQ(DrawingOrder(), "Hud Fame Menu Question ");
    panels->CloseCurrentPanel(false);
    panels->CloseCurrentPanel(false);
    Dialog("Fame");
    EXPECT_EQ(DrawingOrder(), "Hud Fame Menu Question ");
}

TEST_F(PanelStackTest, AMissingPrefabOrAnUnknownNameChangesNothing) {
    Dialog("Dialog");
    EXPECT_FALSE(panels->OpenPanel<BaseView>("Lost", "Prefabs/Nowhere"));
    EXPECT_EQ(Log::TakeFaults().size(), 1u);
    panels->ClosePanel("Lost", true);
    EXPECT_EQ(Top(), "Dialog");
    panels->CloseCurrentPanel(true);
    EXPECT_EQ(Top(), "");
}

TEST_F(PanelStackTest, ChildWindowsOverlapOrReplaceOneAnother) {
    const auto children = Node::Create("Host", panels->UITransform())->Add<WindowSwitchChildManager>();
    const auto a = children->OpenWindow<CountingDialog>("A", kDialog, ChildPanelOpenType::Overlap);
    const auto b = children->OpenWindow<CountingDialog>("B", kDialog, ChildPanelOpenType::Overlap);
    EXPECT_EQ(a->plays, 1);
    // A window opened over another one does not play its opening animation.
    EXPECT_EQ(b->plays, 0);
    children->OpenWindow<CountingDialog>("C", kDialog, ChildPanelOpenType::Switch);
    EXPECT_TRUE(a->IsShown());
    // Switch replaces only the current window, B. A stays shown underneath and is the one left
    // when C closes.
    EXPECT_FALSE(b->IsActiveSelf());
    children->CloseCurrentWindow(false);
    EXPECT_EQ(children->CurPanel()->Name, "A");
    EXPECT_EQ(children->PanelCount(), 1);

    children->DestoryPanel(*children->CurPanel());
    EXPECT_FALSE(children->GetCurPanel());
    // The old A is not gone until the frame ends, so opening the name again must create a new
    // window instead of reusing the dying one.
    const auto again = children->OpenWindow<CountingDialog>("A", kDialog, ChildPanelOpenType::Overlap);
    engine.RunFrames(1);
    EXPECT_FALSE(a);
    EXPECT_TRUE(again && again->IsShown());
}

}  // namespace
