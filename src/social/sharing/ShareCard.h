#pragma once

#include <string>
#include <vector>

#include "framework/panels/AnimatedView.h"
#include "state/records/SocialRecords.h"

/// A card about one of the player's achievements, which pays diamonds for sharing a screenshot of itself.
class ShareCard : public AnimatedView {
public:
    void Awake() override;

protected:
    /// `offerPaths` are the nodes, besides the two buttons, that must not be in the screenshot.
    explicit ShareCard(std::vector<std::string> offerPaths) : m_OfferPaths(std::move(offerPaths)) {}

    /// Takes a row of shareItemInfoDict.
    void OpenRow(int id);
    virtual void ClosePanel();

    ShareItemInfo info;
    /// The text that is shared with the picture.
    std::string str;

private:
    void Share();
    Coroutine CaptureScreen();
    void HideWhenShare() const { ShowControls(false); }
    void ShowWhenShareFinish() const { ShowControls(true); }
    void ShowControls(bool shown) const;
    void OnShared();
    void Report(const std::string& event) const;

    std::vector<std::string> m_OfferPaths;
};
