#pragma once

#include "social/sharing/CashShareCard.h"

/// The player on the front page of a newspaper. It comes in two designs.
class UICashSharePanel1 : public CashShareCard {
public:
    UICashSharePanel1() : CashShareCard({"Bg/txt_Hint", "Bg/txt", "Bg/img_Diamond"}) {}

private:
    void InitMyInfo() override;
    /// Closes the other design too.
    void ClosePanel() override;
};
