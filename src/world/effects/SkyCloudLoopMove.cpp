/*
 * Moves two groups of clouds, one toward -x and one toward +x, and sets a cloud that passes its
 * own group's edge down at the other group's edge. Load reads paths and speeds, Awake turns the
 * paths into nodes and fills the lookup of speeds by name, and Update moves clouds only if that
 * lookup was built without duplicates.
 */
#include "world/effects/SkyCloudLoopMove.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/scene/Properties.h"

REGISTER_COMPONENT(SkyCloudLoopMove);

void SkyCloudLoopMove::Load(Properties& properties) {
    properties.Read("LeftMax", m_Left.edgePath);
    properties.Read("RightMax", m_Right.edgePath);
    properties.Read("LeftMoveOBJs", m_Left.cloudPaths);
    properties.Read("RightMoveOBJs", m_Right.cloudPaths);

    std::vector<std::string> speeds;
    properties.Read("MoveSpeedStruct", speeds);
    for (const std::string& entry : speeds) {
        const auto halves = Strings::Split(entry, '=');
        // An entry must split into exactly two halves: a bare 0.2 parses as a number but is still
        // rejected.
        if (const auto speed = Strings::ParseFloat(halves.back()); speed && halves.size() == 2) {
            MoveSpeedStruct.push_back({Strings::Trim(halves.front()), *speed});
        } else {
            properties.Reject("MoveSpeedStruct", "a list of name=speed");
        }
    }
}

void SkyCloudLoopMove::Awake() {
    for (Drift* drift : {&m_Left, &m_Right}) {
        drift->edge = Find(drift->edgePath);
        for (const std::string& path : drift->cloudPaths) drift->clouds.push_back(Find(path));
    }
    SetSpeedStting();
}

void SkyCloudLoopMove::SetSpeedStting() {
    moveSpeedDic.clear();
    for (const auto& [key, speed] : MoveSpeedStruct) moveSpeedDic.emplace(key, speed);
    // emplace drops a repeated key, so Big, Small, Big leaves 2 entries against 3 and nothing
    // moves.
    CanMove = moveSpeedDic.size() == MoveSpeedStruct.size();
    if (!CanMove) Log::Error("Error: SkyCloudLoopMove 设置没有初始化 不执行任何操作");
}

// Works on the nodes found in Awake and changes only the list; the clouds take up the new speeds
// at the next SetSpeedStting.
void SkyCloudLoopMove::StartSetting() {
    MoveSpeedStruct.clear();
    for (const Drift* drift : {&m_Left, &m_Right}) {
        for (const Ref<Node>& cloud : drift->clouds) MoveSpeedStruct.push_back({cloud->Name(), 1});
    }
}

void SkyCloudLoopMove::Update() {
    if (!CanMove) return;
    Move(m_Left, -1, *m_Right.edge);
    Move(m_Right, 1, *m_Left.edge);
}

void SkyCloudLoopMove::Move(const Drift& drift, float direction, const Node& entry) const {
    for (const Ref<Node>& cloud : drift.clouds) {
        const auto speed = moveSpeedDic.find(cloud->Name());
        if (speed == moveSpeedDic.end()) continue;
        Vec2 position = cloud->WorldPosition();
        position.x += direction * speed->second * Time::DeltaTime();
        // The factor lets one test serve both directions: going left past an edge at -10, a cloud
        // at -10.1 gives -0.1 * -1 > 0. Only x changes, so it keeps its height.
        if ((position.x - drift.edge->WorldPosition().x) * direction > 0) position.x = entry.WorldPosition().x;
        cloud->SetWorldPosition(position);
    }
}
