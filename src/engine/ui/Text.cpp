/*
 * Draws a string in its node's box, shrinking or wrapping it to fit, and can take the string from
 * a translation key. Layout builds the glyph positions on demand and keeps them until the text,
 * font size, language or box changes; measuring, overflow queries and drawing all share that
 * result. A change of language or translator only raises a shared epoch, which each text compares
 * with its own when it is next read, so no register of live texts is needed.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/core/StaticReset.h"
#include "engine/render/Painter.h"
#include "engine/scene/Properties.h"
#include "engine/ui/TextLayout.h"

REGISTER_COMPONENT(Text);

namespace {

/// Without a minSize a text shrinks to this fraction of its size, or to kLegibleSize if that is less.
constexpr float kDefaultShrink = 0.55f;
constexpr float kLegibleSize = 22;
constexpr float kSmallestSize = 18;
/// The width that the outline material gives, in ems.
constexpr float kMaterialOutline = 0.1f;

Text::Translator translate = nullptr;
int languageEpoch = 0;

const StaticReset kReset([] {
    Text::SetTranslator(nullptr);
    Text::SetLanguage("");
});

}  // namespace

void Text::SetTranslator(Translator translator) {
    translate = translator;
    ++languageEpoch;
}

void Text::SetLanguage(std::string_view code) {
    Fonts::SetLanguage(code);
    ++languageEpoch;
}

Text::Text() = default;

// Destroying m_Layout needs the complete TextLayout, which is included here.
Text::~Text() = default;

const std::string& Text::GetText() const {
    if (std::exchange(m_LanguageEpoch, languageEpoch) != languageEpoch) {
        // Without a translator the key itself is shown.
        if (!m_Key.empty()) m_Text = translate ? translate(m_Key) : m_Key;
        // Dropped even for a text without a key, because SetLanguage changes the language of the
        // fonts as well.
        m_Layout.reset();
    }
    return m_Text;
}

void Text::SetText(std::string_view text) {
    // Cleared before the comparison, so that even an identical text is detached from its key and a
    // later change of language can't replace it.
    m_Key.clear();
    if (text == m_Text) return;
    m_Text = text;
    m_Layout.reset();
    FitNode();
}

void Text::SetKey(std::string_view key) {
    if (key == m_Key) return;
    m_Key = key;
    // The shared epoch starts at 0 and counts up, so -1 differs from it and makes GetText
    // translate at once.
    m_LanguageEpoch = -1;
    GetText();  // so that a missing key is reported even if nothing is ever drawn
    FitNode();
}

void Text::SetFontSize(float size) {
    if (std::exchange(m_FontSize, size) != size) m_Layout.reset();
}

// Keeps the layout, since an outline is just another pass over the same glyph positions in Draw.
void Text::SetOutline(float width, Color color) {
    m_Outline = width;
    m_OutlineColor = color;
}

const TextLayout& Text::Layout() const {
    const std::string& text = GetText();
    Vec2 box = m_Node->Size();
    // The fitted axis must not depend on the node's current size, which is itself the result.
    // FitNode can therefore resize the node without making this layout stale.
    if (m_AutoSize == AutoSize::Width) box.x = m_MaxWidth;
    if (m_AutoSize == AutoSize::Height) box.y = 0;
    if (!m_Layout || (box - m_LayoutBox).Length() > 0.01f) {
        // By default a size of 36 may shrink to 19.8, one of 60 to 22 and one of 30 to 18.
        const float minSize =
            m_MinSize > 0 ? m_MinSize : std::clamp(m_FontSize * kDefaultShrink, kSmallestSize, kLegibleSize);
        const bool wrap = m_Wrap && m_AutoSize != AutoSize::Width;
        m_Layout = std::make_unique<TextLayout>(text, TextLayout::Style{m_FontSize, minSize, m_LineSpacing, wrap}, box);
        m_LayoutBox = box;
    }
    return *m_Layout;
}

Vec2 Text::PreferredSize() const { return Layout().size; }

float Text::FittedFontSize() const { return Layout().fontSize; }

bool Text::Overflows() const { return Layout().overflows; }

bool Text::HasMissingGlyph() const {
    return std::ranges::any_of(Layout().characters, [](const auto& character) { return character.glyph->missing; });
}

void Text::FitNode() {
    if (m_AutoSize == AutoSize::None) return;
    const int axis = m_AutoSize == AutoSize::Width ? 0 : 1;
    Vec2 size = m_Node->Size();
    size[axis] = PreferredSize()[axis];
    m_Node->SetSize(size);
}

void Text::Load(Properties& properties) {
    Graphic::Load(properties);
    properties.Read("fontSize", m_FontSize);
    properties.Read("minSize", m_MinSize);
    properties.ReadAlignment("align", m_Alignment);
    properties.Read("wrap", m_Wrap);
    properties.Read("outline", m_Outline);
    properties.Read("outlineColor", m_OutlineColor);
    properties.Read("lineSpacing", m_LineSpacing);
    properties.Read("autoSize", m_AutoSize, {"none", "width", "height"});
    properties.Read("maxWidth", m_MaxWidth);
    // These come last because SetText and SetKey may measure the text, which needs the style read
    // above. A key given as well replaces the text.
    if (std::string text; properties.Read("text", text)) SetText(text);
    if (std::string key; properties.Read("key", key)) SetKey(key);
}

Rect Text::Block(const Rect& nodeRect) const {
    const Vec2 size = Layout().size;
    // The alignment is the share of the spare room that goes before the text: 120 wide in a node
    // of 200, at 0.5, it starts 40 in.
    const Vec2 min = nodeRect.min + (nodeRect.Size() - size) * m_Alignment;
    return {min, min + size};
}

// A text with a box of its own is not laid out just to be culled.
Rect Text::Bounds(const Rect& nodeRect) const {
    const Rect rect = nodeRect.Width() > 0 && nodeRect.Height() > 0 ? nodeRect : Block(nodeRect);
    const Vec2 margin{m_FontSize, m_FontSize};
    return {rect.min - margin, rect.max + margin};
}

void Text::Draw(const Painter& painter) {
    const TextLayout& layout = Layout();
    const Rect block = Block(m_Node->LocalRect());
    const float size = layout.fontSize;
    const float fullOutline =
        m_Outline == 0 && m_Material == Material::Outline ? m_FontSize * kMaterialOutline : m_Outline;

    const auto drawPass = [&](float outline) {
        // Centres the capitals within the first line's font size, leaving equal gaps above and
        // below them.
        float baseline = block.max.y - size * (1 + Fonts::kCapHeight) / 2;
        for (const TextLayout::Line& line : layout.lines) {
            Vec2 pen{block.min.x + (block.Width() - line.width * size) * m_Alignment.x, baseline};
            for (size_t i = line.begin; i < line.end; ++i) {
                const auto& [glyph, tagColor] = layout.characters[i];
                // The text's own alpha is left out here because it is multiplied in below for both
                // passes; otherwise untagged glyphs would fade twice.
                const Color color = outline > 0 ? m_OutlineColor : tagColor.value_or(m_Color.WithAlpha(1));
                if (glyph->code != U' ')
                    painter.DrawGlyph(*glyph, pen, size, color.WithAlpha(color.a * m_Color.a), outline);
                pen.x += glyph->advance * size;
            }
            baseline -= layout.lineHeight;
        }
    };
    // The outline shrinks with the text: a width of 4 at size 40 becomes 2 when the text is fitted
    // to 20. Its pass covers the whole text first, so no outline lies over a neighbouring glyph's
    // fill.
    if (fullOutline > 0) drawPass(fullOutline * size / m_FontSize);
    drawPass(0);
}
