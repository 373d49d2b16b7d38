#pragma once

#include "engine/core/BigInteger.h"
#include "engine/ui/Button.h"
#include "framework/lists/BaseController.h"
#include "game/controller/GameController.h"

/// A row whose buy button is lit exactly while its price can be paid. It looks once a second, rather than following
/// every change of the balance.
template <class T>
class PricedCell : public BaseCell<T> {
public:
    void OnEnable() override { m_Refresh = this->Every(1s, &PricedCell::UpdateBtnStage); }
    void OnDisable() override { m_Refresh.Stop(); }

protected:
    virtual bool CanPay(const BigInteger& price) const = 0;
    void SetPrice(const BigInteger& price) {
        m_Price = price;
        UpdateBtnStage();
    }

    Ref<Button> m_BuyButton;

private:
    void UpdateBtnStage() { GameController::CloseOpenButton(CanPay(m_Price), m_BuyButton); }

    BigInteger m_Price;
    Routine m_Refresh;
};
