#pragma once

#include "engine/scene/Component.h"

/// Hides whatever its node's descendants draw outside its rectangle, and keeps the pointer from it.
class Mask : public Component {
public:
    Mask() { m_Role = Role::Mask; }
};
