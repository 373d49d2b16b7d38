/*
 * Records the current material, then leaves the drawing to Image.
 */
#include "framework/widgets/CustomImage.h"

REGISTER_COMPONENT(CustomImage);

void CustomImage::Draw(const Painter& painter) {
    customMaterial = GetMaterial();
    Image::Draw(painter);
}
