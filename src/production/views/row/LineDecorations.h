#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Animation;
class Sprite;
struct CEventObj;
struct ProductionSkin;

/// What dresses a row without touching the economy: its walls, skin and floor plate, the stars of the milestones on
/// this floor, and the bubbles that tell how far the next one is.
class LineDecorations : public Component {
public:
    void Awake() override;
    void OnDisable() override;
    void Init(int line);

    void ChangeProductionSkin(const ProductionSkin& skin);
    /// `DefaultFloorSp` is the front of a locked floor.
    void ChangeItemTowerRow(const Sprite& DefaultFloorSp, const Sprite& outwall);
    void InitFloorIndexSprite();
    /// Leaves as many stars as the line needs.
    void ShowMilestonePointInit();

    /// After a level-up: cheers the player on when a milestone is near.
    void ShowTargetLevelTips();
    void PlayDecorationAnim();

private:
    void UpdateCurrentFloor(const CEventObj& event);
    void UpdateCurrentMilestonLightPoint(const CEventObj& event);
    void UpdateLights();
    void ShowFlashwhite();
    void CloseTargetLevelTips();
    void ShowRemainingMilestoneNum();

    int m_Line = 0;
    bool TargetLevelTipsIsPlaying = false;
    Ref<Node> m_LightRoot;
    /// The lit stars, each with the clip of its glow.
    std::vector<Ref<Animation>> MilestoneLightPointList;
    Ref<Animation> m_Flash;
    Ref<Animation> m_Tips;
    Ref<Animation> m_Remaining;
};
