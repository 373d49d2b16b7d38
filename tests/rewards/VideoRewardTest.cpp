#include "game/controller/GameController.h"
#include "host/SdkMessages.h"
#include "support/RewardGame.h"

namespace {

class VideoReward : public RewardGame {};

/// An SDK may report a watched video more than once. Only the first report pays.
TEST_F(VideoReward, IsPaidOnceHoweverOftenTheSdkReportsIt) {
    struct Case {
        const char* name;
        const char* opener;
        const char* video;
        /// What the player does with the reward before the SDK repeats itself.
        std::function<void(HeadlessGame&)> use;
        /// What the reward is worth to the player.
        std::function<int(HeadlessGame&)> worth;
    };
    const std::vector<Case> cases{
        {"main buff",
         "MainBuffButton",
         "WatchADSButton",
         {},
         [](HeadlessGame&) {
             const float seconds = GameDataUtils.m_buffNodeList.at(0).at("ADSBuffProfit").Duration;
             return GameDataUtils.x3buffWatchAdsNum * 1000 + static_cast<int>(seconds / 600);  // it runs down
         }},
        {"time jump", "PropsBtn", "PropsAdsItem/BG/Button", [](HeadlessGame& game) { game.Tap("LateButton"); },
         [](HeadlessGame&) { return Held("TJ-30Min") * 1000 + GameDataUtils.propsAdsWatchNum; }},
        {"wheel", "Grid2/TurntableButton", "WatchADSButton",
         [](HeadlessGame& game) {
             game.Tap("WhirlButton");
             game.Wait(1);
         },
         [](HeadlessGame& game) { return game.Visible("WhirlButton") ? 1 : 0; }},
    };
    GameDataUtils.m_NetWorkCDData.at("Turntable").IsFirstTime = false;  // so that each spin takes a video
    for (const Case& video : cases) {
        SCOPED_TRACE(video.name);
        Press(video.opener);
        WatchVideo(video.video);
        if (video.use) video.use(game);
        game.Wait(0.5f);
        const int worth = video.worth(game);
        const int counted = GameDataUtils.TotalAdsCount;

        PostSdkMessage(SdkMessageType::VideoFinished, {{"reward", 1}});
        game.Wait(1);
        EXPECT_EQ(video.worth(game), worth);
        EXPECT_EQ(GameDataUtils.TotalAdsCount, counted);
        while (game.Top() != "UI_MenuNavigation") {
            Game().CloseCurrentPanelNotAnim();
            game.Wait(0.5f);
        }
    }
}

}  // namespace
