#pragma once

#include "framework/panels/BaseView.h"

class BigInteger;

/// The show that covers the screen at a rebirth: the fortune turns into a star, and from the star a building rises.
/// Without a rebirth the star lands on the building that stands. Either ends behind a curtain, which then opens on
/// the game.
class UIReSetAnimPanel : public BaseView {
public:
    /// `callback` runs once, behind the curtain. It replaces that of a show that is still on.
    void ReSetPlayAnim(Callback<> callback, bool isReset);
    /// Puts on the banner the fame that the rebirth has added, where that is more than a rebirth gives (after a
    /// video). Otherwise the banner shows what a rebirth gives.
    void ShowGain(const BigInteger& fame) const;

    void OnClipEvent(std::string_view name, std::string_view parameter) override;

private:
    void DressStage(bool isUnderground, bool isReset) const;
    void AnimEndCallBack();
    void OpenCurtain() const;

    Callback<> endCallback;
};
