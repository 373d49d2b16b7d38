/*
 * Shows a figure's skill as a small bubble and a larger card, and keeps both in step with the game
 * data. A loop set up by initSkillDialog calls CheckDialogView, which compares language and skill
 * state with those last shown, redraws what changed, and refreshes the remaining time. Taps on the
 * bubble go out to HumanRandomAction, whose reaction calls ShowBigContent here; the card's button
 * runs the callback given to initSkillDialog and makes the figure jump. The parts exist only after
 * InitComponent, so entry points that can come earlier test bigContentRect first.
 */
#include "world/figures/HumanSkillDialog.h"

#include "engine/animation/Animation.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Strings.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/Text.h"
#include "framework/widgets/ImageGrey.h"
#include "game/controller/GameController.h"
#include "production/views/LineLooks.h"
#include "state/GameDataUtils.h"
#include "world/figures/HumanRandomAction.h"
#include "world/hub/MapRoot.h"

REGISTER_COMPONENT(HumanSkillDialog);

namespace {

using State = MapRoot::VipSkillState;

constexpr char kCardClip[] = "SkillBigContent";
/// Half the width across which the card slides from the figure's right to its left.
constexpr float ContentMaxWidth = 500;

std::string SkillText(std::string_view key) { return GameDataUtils.GetUnitLanguageStr(key, LanugageChunk::VIPSkill); }

std::string LineName(int line) { return line < 0 ? "" : LineLooks::Name(line); }

void ShowEffect(const Ref<ParticleSystem>& effect, bool show) {
    effect->SetActive(show);
    if (show) effect->Play();
}

}  // namespace

void HumanSkillDialog::Load(Properties& properties) { properties.Read("CloseContentTime", CloseContentTime); }

void HumanSkillDialog::OnEnable() {
    if (!bigContentRect) return;
    // Forgetting the state that was shown makes CheckDialogView draw it anew, even if the skill
    // hasn't changed.
    _skillState.clear();
    CheckDialogView();
}

void HumanSkillDialog::initSkillDialog(int humanID, Callback<> activate) {
    _humanID = humanID;
    m_Activate = std::move(activate);
    // The prefab is instantiated on the first call only; later calls reuse its parts.
    if (!bigContentRect) InitComponent();
    bigContentRect->SetActive(humanID < kLineCount);
    Scheduler().Loop({this, &HumanSkillDialog::CheckDialogView}, 0.5f,
                     "loopUpdateDialogView" + std::to_string(humanID));
}

void HumanSkillDialog::InitComponent() {
    Instantiate("Prefabs/VipSkill", m_Node)->SetName("VipSkill");
    bigContentRect = Find("VipSkill/BigContent");
    smallContentRect = Find("VipSkill/SmallContent");
    BGRect = bigContentRect->Find("BG");
    bigContentAnim = bigContentRect->Find<Animation>("");
    skillBtnTex_up = BGRect->Find<Text>("SkillButton/Text_Up");
    skillBtnTex_down = BGRect->Find<Text>("SkillButton/Text_Down");
    skillContentTex = BGRect->Find<Text>("Text");
    timeText = Find<Text>("VipSkill/TimeText");
    VipSkillAppearRect = Find<ParticleSystem>("VipSkill/VipSkillAppear");
    VipSkillStandlyRect = Find<ParticleSystem>("VipSkill/VipSkillStandly");

    skillBtn = GameController::WireButton(BGRect->Find<Button>("SkillButton"), {this, &HumanSkillDialog::Activate});
    // Goes through the figure, not straight to ShowBigContent, so that the voice, the pop and the
    // animation come with the card.
    smallContentRect->Find<PointerTrigger>("BG")->click.Add(
        {this, [this] { Get<HumanRandomAction>()->ClickHumanState(true, true); }});
}

void HumanSkillDialog::Activate() {
    m_Activate();
    // Shows the state that the callback may just have changed, without waiting up to half a second
    // for the loop.
    CheckDialogView();
    ShowEffect(VipSkillAppearRect, true);
    After(1.2s, [this] { ShowEffect(VipSkillAppearRect, false); });
    GameController::PlaySound("sfx_1_VIPBoost");
    Get<HumanRandomAction>()->ActiveSkillAnim();
}

void HumanSkillDialog::CheckDialogView() {
    const VipSkillData& skill = GameDataUtils.VipSkillDataList.at(_humanID);
    const bool isNewLanguage = currentlanguage != GameDataUtils.CurrentLanguage;
    if (isNewLanguage) UpdateLanguage();
    // A new language needs ShowState even in the same state, since the labels on the button are
    // translated there.
    if (isNewLanguage || _skillState != skill.CurrentState) {
        _skillState = skill.CurrentState;
        ShowState();
    }
    // When the skill is ready, the lower label holds a word set by ShowState, which the time would
    // overwrite.
    if (_skillState == State::CanActive) return;
    const std::string time = ShortTimeText(skill.StageTime);
    skillBtnTex_down->SetText(time);
    timeText->SetText(time);
}

void HumanSkillDialog::UpdateLanguage() {
    currentlanguage = GameDataUtils.CurrentLanguage;
    const VIPSkillInfo& info = GameDataUtils.VIPSkillInfoList.at(_humanID);
    for (const Ref<Node>& content : {bigContentRect, smallContentRect}) {
        content->Find<Image>("BG/skillIcon")->SetSprite(Game().HumanSkillIconBGDic[info.SkillTypeStr]);
        content->Find<Image>("BG/skillIcon/icon")->SetSprite(Game().HumanSkillIconDic[info.SkillTypeStr]);
    }
    // The arguments are in a fixed order for the translated texts: value, line name, duration. A
    // skill with a negative line id gets an empty name.
    skillContentTex->SetText(Strings::Format(SkillText("SkillIntroduce" + std::to_string(_humanID)), ValueText(info),
                                             LineName(info.ProductLineId), DurationText(info.EffectTime)));
}

void HumanSkillDialog::ShowState() {
    const bool isReady = _skillState == State::CanActive;
    const bool isRunning = _skillState == State::Active;
    // Bubble and card take turns: the bubble shows only for a ready skill whose card is closed.
    smallContentRect->SetActive(isReady && !isbigConternShow());
    timeText->SetActive(isRunning);
    ShowEffect(VipSkillStandlyRect, isRunning);
    skillBtnTex_up->SetText(SkillText(isReady     ? "ACTIVATE"
                                      : isRunning ? "ActiveDurationTime"
                                                  : "availableDurationTime"));
    // In the other states CheckDialogView writes the time into this label right after.
    if (isReady) skillBtnTex_down->SetText(SkillText("SKILL"));
    SetActiveBtnState(isReady, isRunning);
}

// Ready gives a button that can be pressed, running gives one that can't but has its own sprite,
// and anything else gives the normal sprite in grey.
void HumanSkillDialog::SetActiveBtnState(bool isReady, bool isRunning) {
    skillBtn->SetInteractable(isReady);
    skillBtn->GetImage()->SetSprite(isRunning ? Game().ActiveBtnSp : Game().NormalBtnSp);
    ImageGrey::SetGrey(skillBtn->GetImage(), !isReady && !isRunning);
    const MapRoot& hub = *MapRoot::Instance();
    const Color colour = isReady ? hub.CanActiveTextColor : isRunning ? hub.ActiveTextColor : hub.NotActivatTextColor;
    skillBtnTex_up->SetColor(colour);
    skillBtnTex_down->SetColor(colour);
}

void HumanSkillDialog::ShowBigContent(bool show, bool animated) {
    // A tap while the card is opening or folding is ignored, so the clip is not reversed halfway.
    if (!bigContentRect || bigContentAnim->IsPlaying(kCardClip)) return;
    // Otherwise the timer of an earlier opening could fold the card too soon.
    m_AutoClose.Stop();
    // The value of show counts only with animation; without it the card is closed at once.
    if (!animated) {
        CloseBigContent();
    } else if (!show) {
        FoldAway();
    } else {
        bigContentRect->SetActive(true);
        const auto opened = [this] {
            // The bubble stays until the card is fully open, and the countdown to folding starts
            // only then.
            smallContentRect->SetActive(false);
            m_AutoClose = After(CloseContentTime * 1s, &HumanSkillDialog::FoldAway);
        };
        bigContentAnim->PlayForward(kCardClip, {this, opened});
    }
}

void HumanSkillDialog::FoldAway() {
    // The timer or a caller may come when the card is already closed, and then there is nothing to
    // play.
    if (isbigConternShow()) bigContentAnim->PlayBackward(kCardClip, {this, &HumanSkillDialog::CloseBigContent});
}

void HumanSkillDialog::CloseBigContent() {
    bigContentRect->SetActive(false);
    smallContentRect->SetActive(_skillState == State::CanActive);
}

void HumanSkillDialog::ContentRectShowState(bool show) {
    if (!show || _skillState == State::CanActive) return;
    bigContentRect->SetActive(true);
    // Poses the clip at its end, which gives the open card without the motion. No timer is
    // started, so it doesn't fold by itself from here.
    bigContentAnim->Pose(kCardClip, bigContentAnim->Length(kCardClip));
}

void HumanSkillDialog::Update() {
    if (isbigConternShow()) SetBigContentPos();
}

void HumanSkillDialog::SetBigContentPos() {
    // At x -380 this is 120 / 1000 = 0.12, so most of the card lies to the figure's right; at 0 it
    // is 0.5 and at 380 it is 0.88, mostly to the left. That keeps the card toward the middle of
    // the row.
    const float across = std::abs(m_Node->AnchoredPosition().x + ContentMaxWidth) / (2 * ContentMaxWidth);
    BGRect->SetPivot({across, 0.5f});
    BGRect->SetAnchoredPosition({});
}

std::string HumanSkillDialog::ValueText(const VIPSkillInfo& skill) {
    const std::string& type = skill.SkillTypeStr;
    // Discounts are stored as fractions and fame bonuses as percentages: 0.25 becomes -25%, while
    // a Famebonus of 5 becomes +5%.
    if (type == "Discount") return "-" + Strings::FromFloat(skill.SkillValue * 100) + "%";
    const std::string value = Strings::FromFloat(skill.SkillValue);
    if (type == "Famebonus") return "+" + value + "%";
    return type == "Boost" || type == "Speed" || type == "UFObonus" ? value + "x" : value;
}

std::string HumanSkillDialog::DurationText(int seconds) {
    std::string text;
    // Parts that are zero are left out: 90 gives 1 minute and 30 seconds, 120 only the 2 minutes,
    // and 0 an empty text.
    if (const int minutes = seconds / 60) text = std::to_string(minutes) + SkillText(minutes > 1 ? "mins" : "min");
    if (const int rest = seconds % 60) text += std::to_string(rest) + SkillText("secs");
    return text;
}

std::string HumanSkillDialog::ShortTimeText(float seconds) {
    // Drops the fraction first: 125.9 becomes 2m5s, 60 becomes 1m, and anything from 0 to just
    // under 1 leaves the text empty.
    const int whole = Truncate(seconds);
    std::string text;
    if (whole / 60 != 0) text = std::to_string(whole / 60) + "m";
    if (whole % 60 != 0) text += std::to_string(whole % 60) + "s";
    return text;
}
