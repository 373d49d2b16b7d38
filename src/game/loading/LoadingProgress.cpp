/*
 * Turns the loading of a scene into a steady count and draws it as one of 16 steps. Climb reports
 * percentages to its caller, which converts them with Step and has its panel call ShowStep.
 */
#include "game/loading/LoadingProgress.h"

#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "state/GameDataUtils.h"

namespace LoadingProgress {
namespace {

constexpr int kSteps = 16;
/// Where a scene's progress rests until it may be activated.
constexpr float kReady = 0.9f;

std::string LoadingText(std::string_view key) {
    return GameDataUtils.GetUnitLanguageStr(key, LanugageChunk::LoadScreenLanguage);
}

}  // namespace

Coroutine Climb(std::shared_ptr<SceneLoading> loading, Callback<int> show) {
    // It is still false when the count ends, so the caller has to allow the activation itself.
    loading->allowSceneActivation = false;
    for (int displayProgress = 0; displayProgress < 100;) {
        // A progress of 0.5 lets the count go up to 50. From 0.9 the target is 100, since the
        // progress rests there and the count could not finish otherwise.
        const int toProgress = loading->progress < kReady ? Truncate(loading->progress * 100) : 100;
        if (displayProgress < toProgress) show(++displayProgress);
        co_await NextFrame{};
    }
}

// Rounds up, so that 1 percent is already step 1: 6 gives 195 / 100 = 1, 7 gives 211 / 100 = 2,
// and 100 gives 16.
int Step(int percentage) { return (percentage * kSteps + 99) / 100; }

void ShowStep(const Node& body, int step) {
    body.Find<Text>("InitializingText_0")
        ->SetText(Strings::Format(LoadingText("Uitext_1"), fmt::format("{}/{}", step, kSteps)));
    body.Find<Text>("InitializingText_1")->SetText(LoadingText("Initializing_" + std::to_string(step)));
    body.Find<Slider>("SliderBG")->SetValue(static_cast<float>(step) / kSteps);
}

}  // namespace LoadingProgress
