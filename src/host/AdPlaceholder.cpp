/*
 * Unscaled time fills a bar and counts a number down, and at the end the callback runs before the
 * node is destroyed. The close button skips the callback, which Play must have supplied before the
 * time is up.
 */
#include "host/AdPlaceholder.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(AdPlaceholder);

namespace {

constexpr float kSeconds = 3;

}  // namespace

void AdPlaceholder::Awake() {
    m_Progress = Find<Slider>("Progress");
    m_Countdown = Find<Text>("Countdown/Seconds");
    Find<Button>("CloseAd")->OnClick({this, &AdPlaceholder::Close});
    Refresh();
}

void AdPlaceholder::Play(bool hasReward, Callback<> onWatched) {
    Find("RewardHint")->SetActive(hasReward);
    m_OnWatched = std::move(onWatched);
}

void AdPlaceholder::Update() {
    m_Elapsed += Time::UnscaledDeltaTime();
    if (m_Elapsed < kSeconds) {
        Refresh();
    } else {
        m_OnWatched();
        Close();
    }
}

void AdPlaceholder::Refresh() {
    m_Progress->SetValue(m_Elapsed / kSeconds);
    // Rounding up shows 1 until the very end: with 0.5 seconds left it still reads 1, not 0.
    m_Countdown->SetText(std::to_string(Truncate(std::ceil(kSeconds - m_Elapsed))));
}

void AdPlaceholder::Close() {
    SetEnabled(false);
    m_Node->Destroy();
}
