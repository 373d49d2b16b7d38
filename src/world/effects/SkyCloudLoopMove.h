#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

/// Drifts clouds sideways, each at its own speed, and brings one that leaves the sky back at the other edge.
///
///     <SkyCloudLoopMove LeftMax="Left" RightMax="Right" LeftMoveOBJs="Big, Small" RightMoveOBJs="Thin"
///                       MoveSpeedStruct="Big=0.2, Small=0.35, Thin=0.1"/>
///
/// The first four attributes are paths. Speeds go by a cloud's name, in world units a second; one without stays still.
class SkyCloudLoopMove : public Component {
public:
    struct MoveSpeed {
        std::string key;
        float speed = 0;
    };

    void Load(Properties& properties) override;
    void Awake() override;

    /// Takes up MoveSpeedStruct. A name that is listed twice stops every cloud.
    void SetSpeedStting();
    /// Lists every cloud in MoveSpeedStruct, at speed 1.
    void StartSetting();

    std::vector<MoveSpeed> MoveSpeedStruct;

private:
    /// The clouds that go one way, and the marker of the edge where they leave.
    struct Drift {
        std::vector<std::string> cloudPaths;
        std::string edgePath;
        std::vector<Ref<Node>> clouds;
        Ref<Node> edge;
    };

    void Update() override;
    void Move(const Drift& drift, float direction, const Node& entry) const;

    Drift m_Left;
    Drift m_Right;
    std::map<std::string, float> moveSpeedDic;
    bool CanMove = false;
};
