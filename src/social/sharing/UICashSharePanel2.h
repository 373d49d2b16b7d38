#pragma once

#include "social/sharing/CashShareCard.h"

/// The player on the cover of a magazine.
class UICashSharePanel2 : public CashShareCard {
public:
    UICashSharePanel2() : CashShareCard({"Bg/frame"}) {}

private:
    void InitMyInfo() override;
};
