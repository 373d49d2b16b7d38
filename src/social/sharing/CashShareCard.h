#pragma once

#include <string_view>

#include "social/sharing/ShareCard.h"

/// A share card that names the player, their money and the title that it has earned them.
class CashShareCard : public ShareCard {
public:
    /// `id` is a key of shareItemInfoDict.
    void OpenPanel(int id);

protected:
    using ShareCard::ShareCard;

    /// Fills the design from `info` and `str`.
    virtual void InitMyInfo() = 0;
    void ShowPlayer(std::string_view portraitPath, Vec2 connectedSize, std::string_view namePath) const;
};
