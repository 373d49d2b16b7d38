/*
 * Fills one entry of the language list from its index and switches the game's language on a tap.
 * The index set by SetItem is what both the highlight and the tap go by.
 */
#include "mainscreen/settings/LanguageItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/utilities/HexColor.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"

REGISTER_COMPONENT(LanguageItem);

void LanguageItem::SetItem(int index, const Sprite& flag) {
    languageIndex = index;
    // at() throws on an index outside the list, before the unchecked lookups in SelectOn can use
    // it.
    Find<Text>("iconBG/Type")->SetText(GameState::LanguageType.at(index));
    Find<Text>("iconBG/Name")->SetKey("LanguageName_" + GameState::LanguageType.at(index));
    Find<Image>("iconBG/icon")->SetSprite(flag);
    SelectOn();
}

void LanguageItem::SelectOn() const {
    const bool isOn = GameState::LanguageType[languageIndex] == GameDataUtils.CurrentLanguage;
    Find<Image>("iconBG")->SetEnabled(isOn);
    Find<Text>("iconBG/Type")->SetColor(isOn ? HexColor::HexToColor("98FF13ff") : Color());
}

void LanguageItem::Awake() {
    const auto choose = [this] {
        Game().SetLanguage(GameState::LanguageType[languageIndex]);
        // Redraws this entry alone; the others change when SelectOn runs on them.
        SelectOn();
    };
    Find<Button>("")->OnClick({this, choose});
}
