#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Services.h"
#include "framework/panels/AnimatedView.h"

/// Tells the player what became of their save: that a damaged one was set aside and a new game begun, or that the game
/// cannot be saved. Notices that come together are shown one after another.
class UIDataNoticePanel : public AnimatedView {
public:
    /// Adds to what is shown. `afterwards` runs once the last of them is closed; a later call replaces it.
    void OpenUpdatePanelInfo(std::vector<Notice> notices, Callback<> afterwards);

    void Awake() override;
    void OnExitMoveType() override;

    /// The path as it fits on one line of the dialog: the home folder as "~", and the middle of a long one left out.
    static std::string ShortPath(const std::filesystem::path& path);

private:
    void ShowFirst();
    void Next();
    /// Runs what waited for the last notice, once.
    void GoOn();

    std::deque<Notice> m_Notices;
    Callback<> m_Afterwards;
};
