#pragma once

#include <string>
#include <string_view>

#include "engine/render/Sprite.h"
#include "framework/panels/AnimatedView.h"

class BigInteger;

/// The one dialog for spending diamonds. It asks for a confirmation, says that the diamonds fall short, or announces
/// a reward. It spends nothing itself, and runs each callback at most once.
/// Attributes: IconSprite_0 (too few diamonds), IconSprite_1 (chests), IconSprite_2 (fame), IconSprite_3 (time away),
/// IconSprite_4 (a treasure hunt's digs).
class UIExpandDiamondPanel : public AnimatedView {
public:
    void OpenNoEnoughtPanel(Callback<> back, Callback<> goShop);
    /// See GameController::OpenEnoughtDiamondPanel.
    void OpenEnoughtPanel(const std::string& type, Callback<> confirm, Callback<> cancel, const std::string& num_0,
                          const std::string& num_1);
    void OpenGetMoneyNumPanel(Callback<> ok, const BigInteger& money);

    void Load(Properties& properties) override;
    void Awake() override;

private:
    enum class Form { TooFew, Question, Notice };

    void ShowForm(Form form) const;
    void Present(const Sprite& icon, std::string_view title, const std::string& tips) const;
    void PresentFameOffer(const std::string& price, const std::string& fame) const;
    void CloseAndRun(Callback<>& answer);
    void Confirm();
    void GoInShop();

    Sprite IconSprite_0;
    Sprite IconSprite_1;
    Sprite IconSprite_2;
    Sprite IconSprite_3;
    Sprite IconSprite_4;
    std::string currentType;
    Callback<> CallBack;
    Callback<> Cancelcallback;
    Callback<> OKCallBack;
    Callback<> backCallBack;
    Callback<> goShopCallBack;
};
