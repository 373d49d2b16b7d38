#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "production/views/StaffFigure.h"

/// The people on a row: its manager, its counselor with the badge on the cycle bar, and a worker for every two of
/// the manager's levels.
///
/// Attribute: m_CounselorMaterialTexture, the sprites of the badge's frame by counselor level, with commas.
class LineFigures : public Component {
public:
    static constexpr size_t maxLineHumanNum = 10;

    void Load(Properties& properties) override;
    void OnEnable() override;
    void Init(int line, const Prefab& holder);

    /// Brings in whoever is missing.
    void UpdateHumanCreateState();
    /// The counselor is only there while the line runs.
    void SetWorking(bool working);
    void InitShowCounselorMulNum();
    /// For a rebirth. The manager and the counselor are only hidden.
    void RemoveAllHuman();

    void PlayHumanApperEffect();
    void HumanLevelUpEffect() const { m_Manager.PlayLevelUp(); }
    void ShowCounselorEffect();

private:
    void InitVIP();
    void AddWorker();
    /// A skin that no worker of this row has yet.
    int ChooseSkinRandom();
    void UpdateCounselor();
    int CounselorLevel() const;

    int m_Line = 0;
    bool m_Working = false;
    /// The manager arrived while the row was out of view.
    bool WaitActivePlayEffect = false;
    Prefab vipParent;
    std::vector<std::string> m_CounselorMaterialTexture;

    Ref<Node> HumanGroup;
    StaffFigure m_Manager;
    StaffFigure m_Counselor;
    std::vector<Ref<HumanRandomAction>> humanManagerList;
    std::vector<int> normalHumanHasIn;
};
