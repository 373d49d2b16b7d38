/*
 * Fills a prop's row in one of two ways. A time jump gets its own picture without a card, and the
 * money it would pay at this moment. Another prop gets the icon and name of the line it targets,
 * on a card picked by its worth. Both ways set the icon, its scale, the card's visibility and the
 * three texts, so a row that is filled again keeps nothing visible from the prop before.
 */
#include "rewards/props/PropRow.h"

#include "engine/core/Log.h"
#include "engine/core/Seconds.h"
#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/controller/GameController.h"
#include "production/views/LineLooks.h"
#include "rewards/props/PropInventory.h"
#include "state/GameDataUtils.h"

namespace {

/// A shop's icon leaves room for the card around it.
constexpr float kIconScaleOnCard = 0.8f;

std::string PropsText(std::string_view key) { return GameDataUtils.GetUnitLanguageStr(key, LanugageChunk::propsStr); }

void ShowTexts(const Node& row, std::string_view title, std::string_view effect, std::string_view detail) {
    row.Find<Text>("BG/TitleTop")->SetText(title);
    row.Find<Text>("BG/ContentDer")->SetText(effect);
    row.Find<Text>("BG/DurationText")->SetText(detail);
}

void SwitchIconInfo(const Node& row, Sprite icon, bool onCard) {
    row.Find<Image>("BG/Icon")->SetSprite(std::move(icon));
    // Set in both cases: a row that showed a shop prop at 0.8 must return to 1 when it is given a
    // time jump.
    row.Find("BG/Icon")->SetScale(onCard ? kIconScaleOnCard : 1);
    row.Find("BG/Iconbg")->SetActive(onCard);
    row.Find("BG/IconFrame")->SetActive(onCard);
}

void ShowTimeJump(const Node& row, const PropsConfigs& prop) {
    SwitchIconInfo(row, Game().LoadTimeJumpSprite(static_cast<int64_t>(prop.BuffPower)), false);
    // The value is split into a number and a unit, which are joined again behind the money symbol
    // and put into the "GetMoney" text. It is worked out on each call, so the row shows the worth
    // at its last update.
    const MoneyTextPair value = GameDataUtils.GetTillholdMoneyModeArray(PropInventory::ValueOf(prop));
    ShowTexts(row, GameController::TimeJumpName(static_cast<int64_t>(prop.BuffPower)),
              Strings::Format(PropsText("GetMoney"), GameDataUtils.GetMoneySymbol() + value.number + value.unit),
              PropsText("RightAway"));
}

void ShowShopProp(const Node& row, const PropsConfigs& prop) {
    // BuffTarget counts from one, the icons and names from zero: target 3 uses index 2 here and
    // for the name below.
    SwitchIconInfo(row, GameController::LoadProductionIcon(prop.BuffTarget - 1), true);
    const std::string worth = std::to_string(prop.Worth);
    // Worth is part of the sprite names: a worth of 2 loads "BG2" and "Frame2".
    row.Find<Image>("BG/Iconbg")->SetSprite(Game().LoadPropBGSprite("BG" + worth));
    row.Find<Image>("BG/IconFrame")->SetSprite(Game().LoadPropFrameSprite("Frame" + worth));
    row.Find<Image>("BG/IconFrame/proptype")->SetSprite(Game().LoadPropMarkIcon(prop.BuffType));

    // SetPropIntroduceStr takes a chest reward, so the prop's type and power are carried over into
    // a temporary one.
    ChestRewaradItem effect;
    effect.BuffType = prop.BuffType;
    effect.BuffPower = prop.BuffPower;
    // A duration of 0 or less gives an empty detail, which also clears the text that an earlier
    // prop left in the row.
    ShowTexts(row, LineLooks::Name(prop.BuffTarget - 1), GameController::SetPropIntroduceStr(effect),
              prop.BuffDuration > 0 ? Strings::Format(PropsText("Lasts seconds"), prop.BuffDuration) : "");
}

}  // namespace

void PropRow::Show(const Node& row, const PropsConfigs& prop) {
    PropInventory::IsTimeJump(prop) ? ShowTimeJump(row, prop) : ShowShopProp(row, prop);
}
