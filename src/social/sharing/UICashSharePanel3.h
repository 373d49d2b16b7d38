#pragma once

#include "social/sharing/CashShareCard.h"

/// The player in the television news.
class UICashSharePanel3 : public CashShareCard {
public:
    UICashSharePanel3() : CashShareCard({"Bg/frame"}) {}

private:
    void InitMyInfo() override;
};
