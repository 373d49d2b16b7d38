#pragma once

#include "engine/scene/Component.h"

struct ChestRewaradItem;

/// The card of something that a chest held: a prop on its line's icon, or a piece of equipment, which glows.
class ShowRewardItem : public Component {
public:
    void Init(const ChestRewaradItem& item) const;
    void OpenCloseAssets_glow(bool ison) const;
};
