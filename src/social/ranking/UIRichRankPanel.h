#pragma once

#include <string>

#include "framework/panels/AnimatedView.h"

/// The game server's leaderboard of this world, and the offer to sign in for it. It shows the last rows at once and
/// follows when new ones arrive.
class UIRichRankPanel : public AnimatedView {
public:
    /// Asks for fresh rows if the player is connected, and opens the panel. `entrance` numbers the button in analytics.
    static void OpenFrom(int entrance);

    void OnShowPanel();

    void Awake() override;

private:
    void CheckFaceBookStatus();
    void ShowRows();
    void SignIn();
    void OnSignIn(int status, std::string userName, std::string iconUrl);
    void RefreshRank();
    void ShowConnectMask() { Find("ConnectMask")->SetActive(true); }
    void HideConnectMask() { Find("ConnectMask")->SetActive(false); }
    static void GlobalScoreRankBtnClick();
};
