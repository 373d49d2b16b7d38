#pragma once

#include "engine/ui/Graphic.h"

/// Switches the text on its node between the grey look and an outline.
class mTextOutline : public Component {
public:
    void SetTextMat(Material material) const;
    void ResetTextOutlineMAt() const;
};

/// The grey look of what is locked, used up or unavailable. It suits any graphic: an image, a text or a figure.
namespace ImageGrey {

/// The looks of greyed pictures, of greyed texts and of outlined texts.
constexpr Material GetMaterial() { return Material::Grey; }
constexpr Material GetTextMaterial() { return Material::Grey; }
constexpr Material MtextOutlineMat() { return Material::Outline; }

/// The only way back to the normal look.
inline void SetGrey(const Ref<Graphic>& graphic, bool grey) {
    graphic->SetMaterial(grey ? GetMaterial() : Material::Default);
}
inline void OnRendererGrey(const Ref<Graphic>& renderer) { SetGrey(renderer, true); }
inline void OnImageGrey(const Ref<Graphic>& image) { OnRendererGrey(image); }
inline void OnSpriteGrey(const Ref<Graphic>& sprite) { OnRendererGrey(sprite); }
inline void OnTextGrey(const Ref<Graphic>& text) { text->SetMaterial(GetTextMaterial()); }
inline void OnTextOutlineGrey(const mTextOutline& text) { text.SetTextMat(GetTextMaterial()); }

}  // namespace ImageGrey
