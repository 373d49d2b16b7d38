/*
 * Formats an amount through GameDataUtils and spreads it over two child texts, changing the
 * number's size and height to suit its length. The children are looked up on first use, so the
 * setters do not depend on Awake having run. Load has to come before that lookup, which replaces
 * sizes that are not positive with the text's own.
 */
#include "state/SplitBigIntegerText.h"

#include "engine/core/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Text.h"
#include "state/GameDataUtils.h"

REGISTER_COMPONENT(SplitBigIntegerText);

void SplitBigIntegerText::Load(Properties& properties) {
    properties.Read("fontX_9", fontX_9);
    properties.Read("fontX_long", fontX_long);
    properties.Read("fontX_9_Yindex", fontX_9_Yindex);
}

void SplitBigIntegerText::Awake() {
    if (!Text_0()) Log::Error("哪个扑Gai没有设置拆分大数出来挨打 {}", m_Node->Path());
}

void SplitBigIntegerText::SetText(const BigInteger& value, bool hasDollarSymbol, bool isPercentage, bool isAdd,
                                  bool isInt) {
    const MoneyTextPair pair = GameDataUtils.GetTillholdMoneyModeArray(value, hasDollarSymbol, false, isInt);
    ApplySizeClass(pair.Standard_state == 1);
    // The percent sign wins over isAdd: with both flags set, no plus sign appears.
    SetText(isPercentage ? pair.number + "%" : isAdd ? "+" + pair.number : pair.number, pair.unit);
}

void SplitBigIntegerText::SetText(std::string_view text_0) {
    ApplySizeClass(true);
    SetText(text_0, "");
}

void SplitBigIntegerText::SetText(std::string_view text_0, std::string_view text_1) {
    Text_0()->SetText(text_0);
    Text_1()->SetText(text_1);
}

void SplitBigIntegerText::SetLanguageText(std::string_view key_0, std::string_view key_1, LanugageChunk type) {
    if (!key_0.empty()) Text_0()->SetText(GameDataUtils.GetUnitLanguageStr(key_0, type));
    if (!key_1.empty()) Text_1()->SetText(GameDataUtils.GetUnitLanguageStr(key_1, type));
}

Ref<Text> SplitBigIntegerText::Text_0() {
    if (!text_0) FindTexts();
    return text_0;
}

Ref<Text> SplitBigIntegerText::Text_1() {
    // Tests text_0 because FindTexts looks for both; once that one is found, a missing Text_1 is
    // not searched for again.
    if (!text_0) FindTexts();
    return text_1;
}

void SplitBigIntegerText::SetEditorComponent() {
    if (const Ref<Text> own = Get<Text>()) own->SetEnabled(false);
    for (const char* name : {"Text_0", "Text_1"}) {
        Instantiate("Prefabs/SplitBigIntegerText/SplitBigIntegerText_0", m_Node)->SetName(name);
    }
}

void SplitBigIntegerText::FindTexts() {
    text_0 = TryFind<Text>("Text_0");
    text_1 = TryFind<Text>("Text_1");
    if (!text_0) return;
    // Taken before ApplySizeClass first moves the node, so later shifts start from the same height
    // and do not add up.
    fontX_normal_Yindex = text_0->GetNode()->AnchoredPosition().y;
    if (fontX_9 <= 0) fontX_9 = text_0->FontSize();
    if (fontX_long <= 0) fontX_long = text_0->FontSize();
}

void SplitBigIntegerText::ApplySizeClass(bool isShort) {
    // Text_0() comes first because it fills the fields used below. With a base height of 10 and
    // fontX_9_Yindex of 4, a short number sits at 14 and a long one at 10.
    const Ref<Node> node = Text_0()->GetNode();
    text_0->SetFontSize(isShort ? fontX_9 : fontX_long);
    node->SetAnchoredPosition({node->AnchoredPosition().x, fontX_normal_Yindex + (isShort ? fontX_9_Yindex : 0)});
}
