/*
 * Reads the attributes that graphics share; Image's Load calls this before reading its own.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Properties.h"

void Graphic::Load(Properties& properties) {
    properties.Read("color", m_Color);
    properties.Read("material", m_Material, {"default", "grey", "outline", "stripes"});
    properties.Read("raycast", m_RaycastTarget);
}
