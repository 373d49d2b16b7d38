#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"

struct TextLayout;

/// Shows UTF-8 text in its node's rectangle, wrapping it and then shrinking it, down to minSize, until it fits. A
/// width or height of 0 sets no limit. "<color=#RRGGBB>...</color>" colours a stretch. A character with a sprite
/// "Sprite/Glyphs/<code in hex>" is drawn as that sprite.
/// Attributes: text, key, fontSize, minSize, align, wrap, outline, outlineColor, lineSpacing, autoSize, maxWidth.
class Text : public Graphic {
public:
    /// Which side of the node follows the text, for use in a layout group.
    enum class AutoSize { None, Width, Height };

    /// Gives the text of a language key.
    using Translator = std::string (*)(std::string_view key);
    static void SetTranslator(Translator translator);
    /// Picks the fonts for a language code such as "ZH-CN", and makes every keyed text translate itself again.
    static void SetLanguage(std::string_view code);

    Text();
    ~Text() override;

    const std::string& GetText() const;
    /// Ends the following of a key.
    void SetText(std::string_view text);
    /// Shows the text of a language key, now and after every change of language.
    void SetKey(std::string_view key);

    float FontSize() const { return m_FontSize; }
    void SetFontSize(float size);
    void SetAlignment(Vec2 alignment) { m_Alignment = alignment; }
    void SetOutline(float width, Color color);

    /// The size of the text as it is laid out now.
    Vec2 PreferredSize() const;
    /// The font size after shrinking.
    float FittedFontSize() const;
    /// True when it does not fit even at its smallest size.
    bool Overflows() const;
    bool HasMissingGlyph() const;

    void Load(Properties& properties) override;
    void Draw(const Painter& painter) override;
    Rect Bounds(const Rect& nodeRect) const override;
    /// Resizes the node as autoSize says. Setting the text does so, and so does a layout group.
    void FitNode();

private:
    const TextLayout& Layout() const;
    Rect Block(const Rect& nodeRect) const;

    mutable std::string m_Text;
    std::string m_Key;
    float m_FontSize = 36;
    float m_MinSize = 0;
    float m_LineSpacing = 1;
    float m_MaxWidth = 0;
    float m_Outline = 0;
    Color m_OutlineColor = Color::Hex(0x2B2140);
    Vec2 m_Alignment{0.5f, 0.5f};
    AutoSize m_AutoSize = AutoSize::None;
    bool m_Wrap = true;

    mutable std::unique_ptr<TextLayout> m_Layout;
    mutable Vec2 m_LayoutBox;
    mutable int m_LanguageEpoch = -1;
};
