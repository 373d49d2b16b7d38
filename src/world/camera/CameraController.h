#pragma once

#include "engine/animation/Ease.h"
#include "engine/scene/Component.h"

class Camera;
class UIMainFactory;
struct CEventObj;

/// A simpler camera than CameraControllerTest, which no scene uses at present: it has fixed limits and no underground,
/// and scrolls the faster the further the pointer is from where it was pressed. Attributes: m_OffSet, m_OffSetDuration.
class CameraController : public Component {
public:
    void Load(Properties& properties) override;
    /// Until this is called it ignores input.
    void InitCameraController(const Ref<UIMainFactory>& towerView);
    void ReSetCameraTOPMax(Vec2 position) { CameraMax_Y = position.y; }

    /// All three fly from the top to the bottom.
    void TopMoveToBottom(Callback<> moveOver);
    void ReSetCameraPosToStart(const CEventObj& payload);
    void TestReSet() { TopMoveToBottom({}); }

    bool IsReSet = false;

private:
    void Update() override;
    Vec2 ThisPos() const { return m_Node->WorldPosition(); }
    float PointerHeight() const;
    void Drag();
    void Release();
    void Settle();

    /// How far the view coasts, and how fast it settles.
    float m_OffSet = 10;
    float m_OffSetDuration = 3;
    Ease EaseType = Ease::InOutQuart;
    float CameraMax_Y = 24;
    float CameraMin_Y = -2;
    float Camera_OffsetMax = 2;

    Ref<Camera> MainCamera;
    /// The pointer's height in the world at the press.
    float TouchBeginPosition = 0;
    /// The drag's speed, in world units a frame.
    float Acceleration_Y = 0;
    /// Where the view is settling, and the length of the last coast.
    Vec2 OffsetOfAcceleration;
    float OffSetY = 0;
};
