/*
 * Runs one dialog in three forms: too few diamonds, a question, and a notice with a single OK.
 * Each Open method stores its callbacks, picks the form with ShowForm and fills in the texts; the
 * buttons wired in Awake close the dialog and run the stored callback. OpenEnoughtPanel begins as
 * a question, but PresentFameOffer can turn it into a notice, so the first ShowForm has to come
 * before it.
 */
#include "upgrades/dialogs/UIExpandDiamondPanel.h"

#include "engine/core/Strings.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Image.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"

REGISTER_COMPONENT(UIExpandDiamondPanel);

namespace {

constexpr char kQuickRebirth[] = "Fame_1";

std::string Say(std::string_view key) { return GameDataUtils.GetUnitLanguageStr(key); }

}  // namespace

void UIExpandDiamondPanel::Load(Properties& properties) {
    AnimatedView::Load(properties);
    properties.Read("IconSprite_0", IconSprite_0);
    properties.Read("IconSprite_1", IconSprite_1);
    properties.Read("IconSprite_2", IconSprite_2);
    properties.Read("IconSprite_3", IconSprite_3);
    properties.Read("IconSprite_4", IconSprite_4);
}

void UIExpandDiamondPanel::Awake() {
    // The lambda reads the member when the button is pressed, so wiring it once serves whatever
    // callback the latest opening stored.
    OnClick(
        "BackGroup/NoEnoughtPanel/BackButton", [this] { CloseAndRun(backCallBack); }, "sfx_CancelButton");
    OnClick("BackGroup/NoEnoughtPanel/GoInShopButton", &UIExpandDiamondPanel::GoInShop);
    OnClick(
        "BackGroup/EnoughtPanel/CancelButton", [this] { CloseAndRun(Cancelcallback); }, "sfx_CancelButton");
    OnClick("BackGroup/EnoughtPanel/OKButton", [this] { CloseAndRun(OKCallBack); });
    OnClick("BackGroup/EnoughtPanel/ContinueButton", &UIExpandDiamondPanel::Confirm);
}

void UIExpandDiamondPanel::OpenNoEnoughtPanel(Callback<> back, Callback<> goShop) {
    backCallBack = std::move(back);
    goShopCallBack = std::move(goShop);
    ShowForm(Form::TooFew);
    Find("BackGroup/NoEnoughtPanel/GoInShopButton")->SetActive(Game().IsOpenPurchase());
    Present(IconSprite_0, Say("NoEnoughtDiamond_0"), Say("NoEnoughtDiamond_1"));
}

void UIExpandDiamondPanel::OpenEnoughtPanel(const std::string& type, Callback<> confirm, Callback<> cancel,
                                            const std::string& num_0, const std::string& num_1) {
    currentType = type;
    CallBack = std::move(confirm);
    Cancelcallback = std::move(cancel);
    // PresentFameOffer may show the OK button; clearing this keeps OK from running a callback left
    // by an earlier notice.
    OKCallBack = nullptr;
    ShowForm(Form::Question);

    // Only a type not listed below switches to Cancel and Continue in place of No and Yes.
    bool isYesOrNo = true;
    if (type == "Fame_0" || type == kQuickRebirth) {
        PresentFameOffer(num_0, num_1);
    } else if (type == "Offline") {
        // The text takes num_1 first and the money, num_0, second: the reverse of the parameter
        // order.
        Present(IconSprite_3, Say("THEWONDEROFCRYSTALS"),
                Strings::Format(Say("Diamonds_Profit"), num_1, GameDataUtils.GetMoneySymbol() + num_0));
    } else if (type == "Chest") {
        // The 200 in the key is only part of its name; the price filled in comes from
        // ChestArgumentsInfo.
        Present(IconSprite_1, Say("OPEN DELUXE CHEST"),
                Strings::Format(Say("Spend 200 Ceystals to open DELUXU CHEST"),
                                GameDataUtils.ChestArgumentsInfo.SpecialChestPrice));
    } else if (type == "TreasureHunt") {
        Present(IconSprite_4, Strings::Format(Say("GetExtraMoveCount"), num_0),
                Strings::Format(Say("Spend 25 Crystals to get 4 extra moves"), num_0, num_1));
    } else {
        SetText("BackGroup/TitleText", Say("EnoughtDiamond_0"));
        isYesOrNo = false;
    }
    SetText("BackGroup/EnoughtPanel/CancelButton/CancelButtonText", Say(isYesOrNo ? "NO" : "CANCEL"));
    SetText("BackGroup/EnoughtPanel/ContinueButton/ContinueButtonText", Say(isYesOrNo ? "YES" : "Continue"));
}

void UIExpandDiamondPanel::OpenGetMoneyNumPanel(Callback<> ok, const BigInteger& money) {
    OKCallBack = std::move(ok);
    ShowForm(Form::Notice);
    Present(
        IconSprite_3, Say("GetReward"),
        Strings::Format(Say("YouWillGet"), GameDataUtils.GetMoneySymbol() + GameDataUtils.GetTillholdMoneyMode(money)));
}

// Question and Notice share EnoughtPanel and differ only in their buttons.
void UIExpandDiamondPanel::ShowForm(Form form) const {
    Find("BackGroup/NoEnoughtPanel")->SetActive(form == Form::TooFew);
    Find("BackGroup/EnoughtPanel")->SetActive(form != Form::TooFew);
    Find("BackGroup/EnoughtPanel/CancelButton")->SetActive(form == Form::Question);
    Find("BackGroup/EnoughtPanel/ContinueButton")->SetActive(form == Form::Question);
    Find("BackGroup/EnoughtPanel/OKButton")->SetActive(form == Form::Notice);
}

void UIExpandDiamondPanel::Present(const Sprite& icon, std::string_view title, const std::string& tips) const {
    Find<Image>("BackGroup/Icon")->SetSprite(icon);
    SetText("BackGroup/TitleText", title);
    SetText("BackGroup/TipsText", tips);
}

void UIExpandDiamondPanel::PresentFameOffer(const std::string& price, const std::string& fame) const {
    // With a total of 100, a next value of 100 gains nothing and gives the notice, while 101 makes
    // the offer. The notice hides the buttons for confirm and cancel, so neither callback runs
    // from it.
    if (GameDataUtils.m_NextPrestige <= GameController::TotalPrestige()) {
        ShowForm(Form::Notice);
        Present(IconSprite_2, Say("NOT FAMOUS_0"), Say("NOT FAMOUS_1"));
        return;
    }
    const int world = GameController::ChangedToZero(GameDataUtils.worldType);
    Present(IconSprite_2, Say(currentType == kQuickRebirth ? "QuickReBirth" : "TAKE FAME"),
            Strings::Format(Say("Fame in Modern Era_World_" + std::to_string(world)), price, fame));
}

void UIExpandDiamondPanel::CloseAndRun(Callback<>& answer) {
    Close();
    // The member is emptied before the callback runs, so a callback that opens this dialog again
    // can store new ones without losing them.
    std::exchange(answer, nullptr)();
}

void UIExpandDiamondPanel::Confirm() {
    // Either way the dialog is told to close before the callback runs; only Fame_1 uses
    // CloseAtOnce.
    currentType == kQuickRebirth ? CloseAtOnce() : Close();
    std::exchange(CallBack, nullptr)();
}

void UIExpandDiamondPanel::GoInShop() {
    Close();
    // The shop is opened before goShopCallBack runs, so whatever that callback does comes after
    // the call to OpenDiamondShopPanel.
    Game().OpenDiamondShopPanel();
    std::exchange(goShopCallBack, nullptr)();
}
