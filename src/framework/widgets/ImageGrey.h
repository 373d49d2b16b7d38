#pragma once

#include "engine/ui/Graphic.h"

/// Switches the text on its node between the grey look and an outline.
class mTextOutline : public Component {
public:
    void SetTextMat(Material material) const;
    void ResetTextOutlineMAt() const { SetTextMat(Material::Outline); }
};

/// The grey look of what is locked, used up or unavailable. It suits any graphic: an image, a text or a figure.
namespace ImageGrey {

inline void SetGrey(const Ref<Graphic>& graphic, bool grey) {
    graphic->SetMaterial(grey ? Material::Grey : Material::Default);
}
inline void OnImageGrey(const Ref<Graphic>& image) { SetGrey(image, true); }
inline void OnTextGrey(const Ref<Graphic>& text) { SetGrey(text, true); }
inline void OnTextOutlineGrey(const mTextOutline& text) { text.SetTextMat(Material::Grey); }

}  // namespace ImageGrey
