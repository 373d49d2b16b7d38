#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

/// One cell of the treasure hunt's board, as it looks and sounds. UITreasureHuntPanel decides what a dig finds.
/// Attributes: NoSprite (an empty hole), HasSpriteIcon (the hole of a treasure), HasSprite (the treasures, with
/// commas).
class UITreasureHuntItem : public Component {
public:
    void Load(Properties& properties) override;

    void Init(int id, Callback<> onDig);
    /// Covers the cell again.
    void ReSetTreasure();
    /// A dig that found nothing. Only its sound tells whether a treasure is near.
    void ShowEmpty(bool treasureNear);
    /// A treasure that was dug up, as the hunt's `nth`, from 0.
    void GetTreasure(int nth);
    /// A treasure that is given away after a lost hunt.
    void Flop(int nth);

    /// From 1 to 16, row by row.
    int ID = 0;
    /// Dug or revealed.
    bool Used = false;

private:
    void Dig(const Sprite& hole);

    Sprite NoSprite;
    Sprite HasSpriteIcon;
    std::vector<Sprite> HasSprite;
};
