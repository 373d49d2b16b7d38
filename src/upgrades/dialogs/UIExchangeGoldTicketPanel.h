#pragma once

#include <string_view>
#include "framework/panels/AnimatedView.h"

class Animation;

/// The exchange of diamonds for gold tickets, with an explanation and a confirmation that pop up inside it.
class UIExchangeGoldTicketPanel : public AnimatedView {
public:
    void Init();

    void Awake() override;
    void OnExitMoveType() override;

private:
    /// A button that steps the count when it is clicked, and again and again while it is held.
    void WireStepper(std::string_view path, bool adds);
    static void StopRepeating();
    void AddOrSubTicket(bool adds);
    void setMulNum();
    void SetTicketCount(int count);
    void ShowTicketAndDiamondNum() const;
    void showMulBtnNum() const;
    int getDiamondNum() const;

    void ExchangeGoldTicket();
    void OpenConfirmBuyGoldTicketObj(bool isOpen);
    void BuyTicket();
    void openExplainObj(bool isOpen);
    void closePanel();

    Ref<Animation> explaineObj;
    Ref<Animation> confirmBuyGoldTicketObj;
    int _currentShowTicketNum = 0;
    size_t _mulNumIndex = 0;
    /// The confirmation is up and has not been answered.
    bool m_IsAsking = false;
};
