#pragma once

#include <string>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "framework/assets/PoolManager.h"

class Animation;
class Button;
class Figure;

/// The flying bonus: it crosses the screen once and, if it is tapped, pays or opens an offer.
///
/// The children of "item" are its looks: any number for the kinds "normal" and "Ads", and then one each for "rate",
/// "share" and "angel". Attributes: MoveDuration, EffectPosOffectY.
class UFOItem : public Component {
public:
    /// The current world's pool.
    static std::string PoolKey();
    /// Pays or offers a bonus of that kind, taken at a world position. The amount floats at `labelPosition` of the top
    /// bar.
    static void GrantReward(std::string_view kind, Vec2 position, Vec2 labelPosition);

    void Load(Properties& properties) override;
    void Awake() override;

    /// Starts a flight of that kind.
    void SetItemState(const std::string& stateStr, const DataNode& node);
    void ClickUFOItem();
    /// Ends the flight early.
    void DestorySelfUfo();

private:
    void ChooseLook();
    void StartFigure(bool fliesRight);
    /// Goes back to the pool and restarts the countdown, once.
    void closeItem();

    /// Seconds for one crossing, and how far above the item its reward is shown.
    float MoveDuration = 8;
    float EffectPosOffectY = 500;

    Ref<Animation> anItemFly;
    Ref<Button> btnItem;
    std::vector<Ref<Figure>> skeletonGraphicList;
    /// This flight's look.
    Ref<Figure> skeletonGraphic;

    std::string _stateStr;
    DataNode _node;
    Tween ufoMoveTween;
    bool isHadDestroy = true;
};
