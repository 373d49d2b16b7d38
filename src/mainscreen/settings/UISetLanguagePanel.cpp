/*
 * Awake creates one blank entry per language and Init fills them in, so Init has to come after
 * Awake. Init adds no entries, so it can run again to refresh the texts and highlights after a
 * change of language.
 */
#include "mainscreen/settings/UISetLanguagePanel.h"

#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "framework/events/CEventMonitor.h"
#include "mainscreen/settings/LanguageItem.h"
#include "state/GameDataUtils.h"
#include "world/hub/MapRoot.h"

REGISTER_COMPONENT(UISetLanguagePanel);

namespace {

/// From the left entry of a pair, to run under both.
constexpr Vec2 kSeparatorPosition{195, -70};

}  // namespace

void UISetLanguagePanel::Init() {
    for (size_t index = 0; index < languageItemList.size(); ++index) {
        // The flags share the order of the languages; at() throws if there are fewer of them.
        languageItemList[index]->SetItem(static_cast<int>(index), MapRoot::Instance()->CountryIconSp.at(index));
    }
}

void UISetLanguagePanel::Awake() {
    OnClick("BG/CloseButton", &UISetLanguagePanel::Close);
    const Prefab item =
        Prefab::Load("Prefabs/UI/Item/World_" + std::to_string(GameDataUtils.CurrentWorld) + "/LanguageItem");
    const size_t count = GameState::LanguageType.size();
    for (size_t index = 0; index < count; ++index) {
        languageItemList.push_back(item.Instantiate<LanguageItem>(Find("BG/TypeRoot")));
        // With five languages, lines go under entries 0 and 2: odd entries stand on the right of a
        // pair, and entry 4 has no partner.
        if (index % 2 != 0 || index + 1 == count) continue;
        Instantiate("Prefabs/UI/Item/line", languageItemList.back()->GetNode())->SetLocalPosition(kSeparatorPosition);
    }
}

void UISetLanguagePanel::OnExitMoveType() {
    AnimatedView::OnExitMoveType();
    // Pairs with the listener that UISettingPanel adds just before it opens this panel.
    Events::RemoveKeyEventListener("UpdateChangeLangua");
}
