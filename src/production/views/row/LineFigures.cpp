/*
 * Staffs a row from the shared production and upgrade records. Init makes a hidden manager, and
 * UpdateHumanCreateState then adds what the records call for, so it can be called again after a
 * purchase. SetWorking passes on whether the line runs, which decides if the counselor is seen. An
 * arrival that falls in a time when the row is inactive is remembered and played by OnEnable.
 * RemoveAllHuman destroys the workers and their list of used skins, but keeps the other two
 * figures for the next run.
 */
#include "production/views/row/LineFigures.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/animation/Figure.h"
#include "engine/core/Random.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"
#include "world/figures/HumanRandomAction.h"

REGISTER_COMPONENT(LineFigures);

namespace {

/// Workers are of two kinds, whose skins are numbered on from one to the other.
constexpr int kFirstKindSkins = 15;
constexpr int kWorkerSkins = 25;
// Each worker takes a skin of its own, so a larger crew would leave ChooseSkinRandom with an empty
// list to pick from.
static_assert(LineFigures::maxLineHumanNum <= kWorkerSkins);

Prefab LoadFigure(std::string_view name) {
    const int world = GameController::ChangedToZero(GameDataUtils.worldType);
    return Prefab::Load(fmt::format("Prefabs/Figures/World_{}/{}", world, name));
}

}  // namespace

void LineFigures::Load(Properties& properties) {
    properties.Read("m_CounselorMaterialTexture", m_CounselorMaterialTexture);
}

void LineFigures::OnEnable() {
    // Taking the flag and clearing it in one step keeps the arrival from playing again the next
    // time the row is enabled.
    if (std::exchange(WaitActivePlayEffect, false)) m_Manager.PlayArrival();
}

void LineFigures::Init(int line, const Prefab& holder) {
    m_Line = line;
    vipParent = holder;
    // InitVIP puts the manager under this node, and later workers and the counselor go there too,
    // so it has to be found first.
    HumanGroup = Find("HumanGroup");
    InitShowCounselorMulNum();
    InitVIP();
    UpdateHumanCreateState();
}

void LineFigures::InitVIP() {
    m_Manager = {vipParent.Instantiate(HumanGroup), LoadFigure(fmt::format("VIP{}", m_Line + 1))};
    m_Manager.Holder()->SetName("VIPPointer");
    m_Manager.Human()->InitHumanState(false);
    m_Manager.BindSkill(m_Line);
    // Stays hidden until UpdateHumanCreateState finds the line to be Auto.
    m_Manager.Holder()->SetActive(false);
}

void LineFigures::UpdateHumanCreateState() {
    const ProductionData& line = GameDataUtils.m_ProductionData.at(m_Line);
    // A locked line gets no staff, so after an unlock this has to be called once the record is
    // active.
    if (!line.Active) return;

    const int managerLevel =
        GameDataUtils.PlayerUpgradeData.VipCurrentLevel.at(m_Line + PlayerUpgradeData::kTargetOffset);
    // Level 7 gives 3 workers, and level 20 or more gives the full 10. The clamp comes before the
    // cast, because a negative number would turn into a huge size_t. The loop adds those missing
    // and sends nobody away when the level drops.
    const auto workers = static_cast<size_t>(std::max(managerLevel / 2, 0));
    while (humanManagerList.size() < std::min(workers, maxLineHumanNum)) AddWorker();

    if (line.Auto) {
        m_Manager.Holder()->SetActive(true);
        m_Manager.Human()->StopHumanAction(false);
        m_Manager.Human()->ClickHumanState(false, false);
        if (IsActiveSelf()) m_Manager.PlayArrival();
    }
    UpdateCounselor();
}

void LineFigures::AddWorker() {
    const int skin = ChooseSkinRandom();
    const bool firstKind = skin < kFirstKindSkins;
    const auto worker =
        LoadFigure(firstKind ? "HumanNormal_NN" : "HumanNormal_NV").Instantiate<HumanRandomAction>(HumanGroup);
    worker->InitHumanState(false);
    // Both kinds are named from 1: skin 14 is luren_a15, skin 15 is luren_b1 and skin 17 is
    // luren_b3.
    worker->ChangeSkinRandom(firstKind ? fmt::format("luren_a{}", skin + 1)
                                       : fmt::format("luren_b{}", skin - kFirstKindSkins + 1));
    worker->GetNode()->SetAsFirstSibling();
    humanManagerList.push_back(worker);
}

int LineFigures::ChooseSkinRandom() {
    std::vector<int> unused;
    for (int skin = 0; skin < kWorkerSkins; ++skin) {
        if (std::count(normalHumanHasIn.begin(), normalHumanHasIn.end(), skin) == 0) unused.push_back(skin);
    }
    // Notes the chosen skin as used while returning it, so the next worker can't draw it again.
    return normalHumanHasIn.emplace_back(unused[Random::Range(0, static_cast<int>(unused.size()))]);
}

void LineFigures::PlayHumanApperEffect() {
    // An active row can play the arrival inside the update below; an inactive one leaves it to
    // OnEnable.
    WaitActivePlayEffect = !IsActiveSelf();
    UpdateHumanCreateState();
}

void LineFigures::RemoveAllHuman() {
    for (const Ref<HumanRandomAction>& worker : humanManagerList) {
        worker->StopHumanAction(true);
        worker->GetNode()->Destroy();
    }
    humanManagerList.clear();
    // Without this the skins would run out: two full crews use 20 of the 25, and a third would
    // find nothing left for its sixth worker.
    normalHumanHasIn.clear();
    // Drops an arrival still waiting for the row to be enabled, since the manager is hidden again.
    WaitActivePlayEffect = false;
    m_Manager.Human()->StopHumanAction(true);
    m_Manager.Holder()->SetActive(false);
    SetWorking(false);
}

int LineFigures::CounselorLevel() const { return GameDataUtils.PlayerUpgradeData.CounselorCurrentLevelList.at(m_Line); }

void LineFigures::SetWorking(bool working) {
    // Kept even when there is no counselor yet, so that UpdateCounselor can show or hide a new one
    // to match.
    m_Working = working;
    if (m_Counselor) m_Counselor.Human()->SetActive(working);
}

void LineFigures::UpdateCounselor() {
    const int level = CounselorLevel();
    if (level <= 0) return;

    // Read before the figure is made, because afterwards a new counselor looks the same as an old
    // one. The level and skin below are renewed for both.
    const bool arriving = !m_Counselor;
    if (arriving) m_Counselor = {vipParent.Instantiate(HumanGroup), LoadFigure("Counselor")};
    HumanRandomAction& counselor = *m_Counselor.Human();
    counselor.productionLineID = m_Line;
    counselor.counselorLevel = level;
    counselor.SkeletonGraphic()->SetSkin(fmt::format("guwen_{}", level));
    if (arriving) {
        counselor.InitHumanState(false);
        if (GameDataUtils.m_ProductionData.at(m_Line).Auto) m_Counselor.PlayArrival();
    }
    counselor.SetActive(m_Working);
}

void LineFigures::ShowCounselorEffect() {
    // On the first level there may be no figure yet. UpdateCounselor below then creates it and
    // plays the arrival itself if the line is Auto.
    if (CounselorLevel() <= 1) {
        if (m_Counselor) m_Counselor.PlayArrival();
        GameController::PlaySound("sfx_EventSantaEnd", true);
    } else if (m_Counselor) {
        m_Counselor.PlayLevelUp();
    }
    UpdateCounselor();
}

void LineFigures::InitShowCounselorMulNum() {
    const int level = CounselorLevel();
    const Ref<Node> badge = Find("Floor/ProductionSliderBG/ProductionSliderCounselor");
    badge->SetActive(level > 0);
    // Leaves before the lookups below, where level 0 would ask for entry -1. Levels count from 1
    // and both lists from 0, so level 3 reads entry 2.
    if (level <= 0) return;
    const int multiple = GameDataUtils.m_ProductionLineCounselorCostDataList.at(m_Line).at(level - 1).multipleNum;
    badge->Find<Text>("imgMulNum/txtMulNum")->SetText(fmt::format("{}x", multiple));
    badge->Find<Image>("UVSlider")->SetSprite(Sprite::Load(m_CounselorMaterialTexture.at(level - 1)));
}
