#pragma once

#include <string>

#include "engine/scene/Component.h"

struct PermanentProps;

/// The card of an asset: its picture, its level, and its pieces toward the next level.
class CollectionItem : public Component {
public:
    /// Makes the card tappable. `onTap` is given the id of the asset shown.
    void Init(Callback<std::string> onTap);
    void UpdateItemInfo(const PermanentProps& asset);
    void ItemButtonOnClick();

    /// The level-up flourish, which only the detail dialog's card has.
    void PlayAnim() const;
    void StopAnim() const;

private:
    std::string m_AssetId;
    Callback<std::string> m_OnTap;
};
