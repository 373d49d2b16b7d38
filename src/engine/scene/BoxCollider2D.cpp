/*
 * Registers the box collider for prefabs and reads its size.
 */
#include "engine/scene/BoxCollider2D.h"

#include "engine/scene/Properties.h"

REGISTER_COMPONENT(BoxCollider2D);

void BoxCollider2D::Load(Properties& properties) { properties.Read("boxSize", size); }
