#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "state/StateEnums.h"

class BigInteger;
class Text;

/// Shows an amount in two child texts: the number in "Text_0" and its unit in "Text_1".
/// Attributes: fontX_9 and fontX_long, the number's size without and with a unit (its own size by default), and
/// fontX_9_Yindex, which moves the number up when it has no unit.
class SplitBigIntegerText : public Component {
public:
    void Load(Properties& properties) override;
    void Awake() override;

    void SetText(const BigInteger& value, bool hasDollarSymbol = false, bool isPercentage = false, bool isAdd = false,
                 bool isInt = false);
    /// One text, in the size and place of a short number.
    void SetText(std::string_view text_0);
    /// Both texts; size and place stay.
    void SetText(std::string_view text_0, std::string_view text_1);
    /// An empty key leaves its text alone.
    void SetLanguageText(std::string_view key_0, std::string_view key_1, LanugageChunk type = LanugageChunk::unit);

    Ref<Text> Text_0();
    Ref<Text> Text_1();

    /// Gives a bare node the two texts.
    void SetEditorComponent();

private:
    void FindTexts();
    void ApplySizeClass(bool isShort);

    float fontX_9 = 0;
    float fontX_long = 0;
    float fontX_9_Yindex = 0;
    float fontX_normal_Yindex = 0;
    Ref<Text> text_0;
    Ref<Text> text_1;
};
