#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

/// The sprites and colours of a line's row and of the buy-quantity button.
struct ProductionSkin {
    int SkinID = 0;
    Sprite UnLockBtn;
    Sprite Slider;
    /// The level-up button, up and pressed, and its buy-quantity tag.
    Sprite ExpandBtn;
    Sprite ExpandDownBtn;
    Sprite TagSprite;
    Color TagFontColor;
    /// The cycle bar's stripes and its spark.
    Color UVColor;
    Color BoboColor;
    Color FontColor;
    /// The buy-quantity button of the top bar.
    Sprite ExpandTagBtn;
    Color ExpandTagFontColor;
};

/// The pictures of one building.
struct TowerSpriteType {
    Sprite ProductionLeftWallSp;
    Sprite DefaultFloorSp;
    Sprite TowerView;
    Sprite TowerIcon;
    Sprite TowerRaritySprite;
};

/// The sprites of a button colour. The disabled one is the plain face, which is greyed by a material.
struct ButtonSpriteState {
    Sprite pressedSprite;
    Sprite disabledSprite;
};

/// What the pop-up of a reward announces: a time jump's money, fame, or a profit multiple.
enum RewardKind { kMoneyReward, kFameReward, kMultipleReward };

/// A panel's name in the panel system, and the prefab that it is made from.
struct PanelId {
    std::string name;
    std::string path;
};
