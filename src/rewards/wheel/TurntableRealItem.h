#pragma once

#include "engine/scene/Component.h"

struct TurntableData;

/// One of the prize wheel's slots.
class TurntableRealItem : public Component {
public:
    void UpdateItemInfo(const TurntableData& row) const;
};
