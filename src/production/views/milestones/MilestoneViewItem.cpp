/*
 * Fills one line's card from its production record and its MilestoneStanding. ID serves as the
 * index of both and must be set before UpdateViewItemInfo or a tap. Awake only binds the tap and
 * does not read ID, so the creator may set it after instantiation.
 */
#include "production/views/milestones/MilestoneViewItem.h"

#include <fmt/core.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/controller/GameController.h"
#include "production/views/LineLooks.h"
#include "production/views/milestones/MilestoneStanding.h"

REGISTER_COMPONENT(MilestoneViewItem);

namespace {

constexpr float kIconScale = 0.7f;

Sprite GetNextPointerSprite(bool isMax) {
    return GameController::LoadAtlasSprite(TexturePackPath::MultiplicityPack, isMax ? "milestones08" : "milestones05",
                                           0);
}

std::string Effect(const MilestoneData& milestone, int line) {
    const std::string bonus = LineLooks::Bonus(milestone);
    return milestone.BuffTarget == line ? bonus : LineLooks::Name(milestone.BuffTarget) + " " + bonus;
}

}  // namespace

void MilestoneViewItem::Awake() { Get<Button>()->OnClick({this, &MilestoneViewItem::OpenViewPanel}); }

void MilestoneViewItem::UpdateViewItemInfo() {
    const ProductionData& line = GameDataUtils.m_ProductionData.at(ID);
    const auto [reached, next] = MilestoneStanding(ID);

    LineLooks::ShowIcon(Find<Image>("ProductionIcon"), ID, kIconScale);
    const auto name = Find<Text>("ProductionName");
    name->SetText(LineLooks::Name(ID));
    // Without a next milestone the effect text is empty, so the name moves to the middle.
    name->SetAlignment({0, next ? 1 : 0.5f});
    Find<Text>("EffectText")->SetText(next ? Effect(*next, ID) : "");
    Find("MaxTag")->SetActive(!next);

    const Ref<Node> track = Find("NextBackGroup");
    track->Find<Text>("TargetText")->SetText(next ? fmt::format("{}/{}", line.TotalLevel(), next->UnLockLevel) : "MAX");
    track->Find<Text>("Current/CurrentText")->SetText(std::to_string(reached));
    // With 3 reached the track runs from 3 to 4; at the end both numbers are the same.
    track->Find<Text>("Next/NextText")->SetText(std::to_string(next ? reached + 1 : reached));
    track->Find<Image>("Next")->SetSprite(GetNextPointerSprite(!next));
    // The text counts total levels, but the bar counts from the last milestone: at 30/50 with a
    // distance of 25, it is filled to 1 - 20/25 = 0.2.
    track->Find<Image>("TargetBackGroup/Slider")->SetFillAmount(LineLooks::MilestoneProgress(line));
}

void MilestoneViewItem::OpenViewPanel() const { Game().OpenMilestoneViewPanel(ID); }
