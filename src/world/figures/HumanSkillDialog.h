#pragma once

#include <string>

#include "engine/scene/Component.h"

class Animation;
class Button;
class ParticleSystem;
class Text;
struct VIPSkillInfo;

/// The skill bubble of an underground manager, on the same node as its figure: a small icon while the skill is ready,
/// a countdown while it runs, and a card with its description and its button. Attribute: CloseContentTime.
class HumanSkillDialog : public Component {
public:
    void Load(Properties& properties) override;
    void OnEnable() override;

    /// Builds the bubble. `humanID` is a line, or 10 or 11 on the roof; `activate` runs when the button is pressed.
    void initSkillDialog(int humanID, Callback<> activate);
    /// Opens or closes the card; without `animated` it always closes. Ignored while the card is in motion.
    void ShowBigContent(bool show, bool animated);
    bool isbigConternShow() const { return bigContentRect && bigContentRect->IsActiveSelf(); }
    void CloseBigContent();
    /// With true, opens the card of a skill that is running or cooling down.
    void ContentRectShowState(bool show);

    /// "-20%", "+2%" or "3x".
    static std::string ValueText(const VIPSkillInfo& skill);
    /// In words, and as "2m5s".
    static std::string DurationText(int seconds);
    static std::string ShortTimeText(float seconds);

private:
    void Update() override;
    void InitComponent();
    void Activate();
    void UpdateLanguage();
    void CheckDialogView();
    void ShowState();
    void SetActiveBtnState(bool isReady, bool isRunning);
    void SetBigContentPos();
    void FoldAway();

    /// Seconds for which the card stays open.
    float CloseContentTime = 3.5f;

    Ref<Node> bigContentRect;
    Ref<Node> smallContentRect;
    Ref<Node> BGRect;
    Ref<Animation> bigContentAnim;
    Ref<Button> skillBtn;
    Ref<Text> skillBtnTex_up;
    Ref<Text> skillBtnTex_down;
    Ref<Text> skillContentTex;
    Ref<Text> timeText;
    Ref<ParticleSystem> VipSkillAppearRect;
    Ref<ParticleSystem> VipSkillStandlyRect;

    int _humanID = 0;
    Callback<> m_Activate;
    Routine m_AutoClose;
    /// The state and the language that are on show.
    std::string _skillState;
    std::string currentlanguage;
};
