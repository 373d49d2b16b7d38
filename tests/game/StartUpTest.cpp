/*
 * Plays the game through HeadlessGame, from a first start or a given save up to the home screen
 * and on into other worlds, and checks what is visible and what the game's state then holds. That
 * state, GameDataUtils above all, is reached by name and not through the game object, so the order
 * of steps within a test matters. Restart and GoToWorld are the usual way to prove that a value
 * was kept or left behind. The last test measures the heap over many changes of world.
 */
#include <gmock/gmock.h>
#include <malloc.h>
#ifdef __has_feature
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
// Set only under the address sanitizer, whose allocator takes the place of malloc, so mallinfo2
// would not see its blocks. The test of __has_feature is nested because a compiler without it
// could not parse the call on one line.
#define TILLHOLD_ASAN_HEAP 1
#endif
#endif

#include "engine/core/Device.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/Warming.h"
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"
#include "support/HeadlessGame.h"

namespace {

TEST(StartUp, ANewPlayerGetsTheIntroAndANameThatIsKept) {
    HeadlessGame game({.save = ""});
    EXPECT_EQ(game.Top(), "UI_BeginPanel");
    // Copied now, because the next steps change the name; the restart must keep the new one and
    // not draw from the list again.
    const std::string name = GameDataUtils.myDefaultName;
    EXPECT_THAT(GameDataUtils.randomNameList, testing::Contains(name));
    GameDataUtils.myDefaultName = "Renamed";
    game.Restart();
    EXPECT_EQ(GameDataUtils.myDefaultName, "Renamed");
}

TEST(StartUp, TheLoadingScreensHandTheWindowWhatTheSlowestPanelsDraw) {
    const auto pictures = [](const std::vector<Warming::Item>& items) {
        std::vector<std::string> paths;
        for (const Warming::Item& item : items) {
            // Other kinds of item, such as Glyphs, give a null pointer here and are skipped.
            if (const auto* picture = std::get_if<Warming::Picture>(&item)) paths.push_back(picture->path);
        }
        return paths;
    };
    const auto taken = [] {
        std::vector<Warming::Item> items;
        while (const std::optional<Warming::Item> item = Warming::Take()) items.push_back(*item);
        return items;
    };
    const auto listed = [](int world) {
        const auto rows = JsonArray::Parse(Resources::Read(fmt::format("Configs/World_{}/Warmup", world), ".json"));
        // A table that does not parse counts as 0 rows.
        return rows ? rows->size() : 0;
    };

    HeadlessGame game;
    const std::vector<Warming::Item> home = taken();
    EXPECT_EQ(home.size(), listed(0));
    EXPECT_THAT(pictures(home), testing::Contains("Sprite/Intro/newspaper"));
    EXPECT_TRUE(std::ranges::any_of(home, [](const Warming::Item& item) {
        return std::holds_alternative<Warming::Glyphs>(item);
    })) << "the intro's large texts";
    for (const std::string& path : pictures(home)) EXPECT_TRUE(Sprite::Exists(path)) << path;

    game.GoToWorld(1);
    const std::vector<Warming::Item> caves = taken();
    EXPECT_EQ(caves.size(), listed(1));
    for (const std::string& path : pictures(caves)) EXPECT_TRUE(Sprite::Exists(path)) << path;
}

TEST(StartUp, WithoutTheTimeItWaitsForARetry) {
    HeadlessGame game({.stopAtTitle = true});
    Device::SetNetworkReachable(false);
    game.Until("RetryDialogue", 10);
    game.Tap("RetryButton");
    // The first retry is made while still offline: the dialogue must be up again, with no progress
    // bar and no GameController created.
    game.Wait(5);
    EXPECT_TRUE(game.Visible("RetryDialogue"));
    EXPECT_FALSE(game.Visible("SliderBG"));
    EXPECT_FALSE(GameController::_instance);

    Device::SetNetworkReachable(true);
    game.Tap("RetryButton");
    game.RunToHome();
    EXPECT_TRUE(Game().IsUIHome());
}

TEST(StartUp, TheRestorePromptBringsBackADocumentAndIgnoresAnEmptyOne) {
    // Declared outside the block so that it outlives the first game; the event further down passes
    // its address.
    JsonObject document;
    {
        HeadlessGame game({.prepare = [] { GameDataUtils.m_CurrentDiamondNum = 4321; }});
        document = GameController::SaveGameDataToJson();
    }
    HeadlessGame game({.save = "", .stopAtTitle = true});
    game.RunFrames(2);
    // Sent without a document, so the button has nothing to restore and the prompt has to stay
    // open.
    Events::DisPatchEvent("ShowRestoreOBJ");
    game.Tap("btn_Restore");
    EXPECT_TRUE(game.Visible("RestoreData"));

    Events::DisPatchEvent("ShowRestoreOBJ", {.GameAllDataFromServer = &document});
    game.Tap("btn_Restore");
    EXPECT_FALSE(game.Visible("RestoreData"));
    game.RunToHome();
    // The number went from the first game's prepare step into the document, and from there into
    // the second game.
    EXPECT_EQ(GameDataUtils.m_CurrentDiamondNum, 4321);
}

TEST(Worlds, ARoundTripLeavesEachWorldAsItWas) {
    HeadlessGame game;
    // Gives every world its own number, 7002 for world 2, so that a value from the wrong world
    // shows.
    const auto mark = [](int world) { return 7'000 + world; };
    for (int world = 0; world < kWorldCount; ++world) {
        ASSERT_EQ(GameDataUtils.CurrentWorld, world);
        EXPECT_EQ(GameDataUtils.m_ExpandByIndex, 0);
        GameDataUtils.m_ExtraPrestige = mark(world);
        GameDataUtils.m_ProductionData[0].ExtraLevel = world + 1;
        Game().ChangeExpand(2);
        // After the last world the remainder is 0, so the next loop starts in world 0 without a
        // move.
        game.GoToWorld((world + 1) % kWorldCount);
    }
    for (int world = 0; world < kWorldCount; ++world) {
        SCOPED_TRACE(world);
        EXPECT_EQ(GameDataUtils.m_ExtraPrestige, mark(world));
        EXPECT_EQ(GameDataUtils.m_ProductionData[0].ExtraLevel, world + 1);
        if (world + 1 < kWorldCount) game.GoToWorld(world + 1);
    }
    // Done from the last world, yet the game must come up in world 0 with 7000.
    game.Restart();
    EXPECT_EQ(GameDataUtils.CurrentWorld, 0);
    EXPECT_EQ(GameDataUtils.m_ExtraPrestige, mark(0));
}

TEST(Worlds, EachFindsItsOwnPicturesOrThoseThatItShares) {
    // World 3 borrows: its lobby and icon carry the number 0 and its preview the number 1, while
    // the first two rows use their own number throughout.
    const struct {
        int world;
        const char *lobby, *preview, *fourthLine;
    } cases[]{{0, "prestige_0_3_lobby", "buildingskin_0_preview_0", "business_0_icon_4"},
              {1, "prestige_1_3_lobby", "buildingskin_1_preview_0", "business_1_icon_4"},
              {3, "prestige_0_15_lobby", "buildingskin_1_preview_0", "business_0_icon_4"}};
    HeadlessGame game;
    for (const auto& test : cases) {
        if (test.world != 0) game.GoToWorld(test.world);
        EXPECT_EQ(GameController::LoadTowerBottomSprite(3).Name(), test.lobby);
        EXPECT_EQ(GameController::LoadTowerSpriteTypeSp(0).TowerView.Name(), test.preview);
        EXPECT_EQ(GameController::LoadProductionIcon(3).Name(), test.fourthLine);
        for (int booster = 0; booster < std::ssize(GameDataUtils.BoosterItemDataList); ++booster) {
            EXPECT_TRUE(Game().LoadBoosterCellSpDic(booster)) << booster;
        }
    }
}

/// The bytes that are allocated and not yet freed.
size_t HeapInUse() {
#ifdef TILLHOLD_ASAN_HEAP
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    // Blocks that malloc maps directly are counted in hblkhd alone, so without it large ones would
    // be missed.
    return heap.uordblks + heap.hblkhd;
#endif
}

TEST(Worlds, ChangingBackAndForthLeavesNothingBehind) {
    HeadlessGame game({.played = true});
    const auto roundTrip = [&] {
        // Ends in world 0, so both measurements are taken in the same world.
        for (const int world : {1, 0}) {
            game.GoToWorld(world);
            game.Wait(60);
        }
    };
    // The first rounds fill the caches of sprites, texts and tables. Since the local server's connections take the
    // quick curves, the heap takes some six of them to reach the size that it then keeps: the same size as on P-384,
    // and the same whether or not those connections share their sessions, whose cache holds only a few.
    for (int round = 0; round < 6; ++round) roundTrip();
    const size_t before = HeapInUse();
    constexpr int kRounds = 8;
    for (int round = 0; round < kRounds; ++round) roundTrip();
    // Four times what the caches still take in; a scene, a panel or a table left behind by each change is far more.
    constexpr ptrdiff_t kMostGrowth = 32 << 10;
    // The cast turns a heap that shrank into a negative growth instead of a huge unsigned one.
    // Over 8 rounds of two changes, 32,768 bytes allow 2,048 per change.
    EXPECT_LT(static_cast<ptrdiff_t>(HeapInUse() - before), kMostGrowth);
}

}  // namespace
