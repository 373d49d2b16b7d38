#pragma once

#include "engine/ui/Graphic.h"

/// The grey look of what is locked, used up or unavailable. It suits any graphic: an image, a text or a figure.
namespace ImageGrey {

inline void SetGrey(const Ref<Graphic>& graphic, bool grey) {
    graphic->SetMaterial(grey ? Material::Grey : Material::Default);
}
inline void OnImageGrey(const Ref<Graphic>& image) { SetGrey(image, true); }
inline void OnTextGrey(const Ref<Graphic>& text) { SetGrey(text, true); }

}  // namespace ImageGrey
