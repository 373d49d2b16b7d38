#pragma once

#include <array>

#include "engine/scene/Component.h"

/// The booster panel's chests: a free one for a video, within its cooldown and daily limit, and a deluxe one for
/// diamonds.
class ChestTab : public Component {
public:
    void Awake() override;

    /// Fills the tab, and keeps the free chest's button up to date until StopRefreshing.
    void InitChestInfo();
    void StopRefreshing();
    /// Shows the chests, or else what it takes to unlock them.
    void SetUnlocked(bool unlocked) const;

    /// Told at every refresh whether the free chest can be opened.
    Callback<bool> onFreeChestReady;

private:
    void initChest() const;
    void checkFreeChestIsCanOpen();
    void ReportFreeChestOffered(int openedToday);

    /// `kind` is "Free" or "Deluxe".
    void OpenCheestToGetReward(std::string_view kind);
    void ShowFreeChestVideo();
    void OnFreeChestVideoWatched();
    void OpenDeluxeChest();

    /// Which of the day's first free chests have been reported as offered.
    std::array<bool, 3> FreeChestHadGAappear{};
};
