#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "framework/panels/AnimatedView.h"
#include "state/StateEnums.h"

class Animation;
class CircleGuidanceController;
class Figure;
struct NewPlayerGuideRoleInfo;

/// The tutorial's overlay, which runs all sixteen guides.
///
/// A guide is a short chain of steps, and its progress is the saved index of the next one. A step shows a character
/// with a tip, perhaps a finger and a spotlight, and waits for one tap. That advances the index, may act on the game,
/// and then runs the next step or closes the overlay. Guides never start themselves: MapRoot's pollers and a few panels
/// call Game().OpenPlayerGuideController. The steps are in guides/, and the characters' rows in Configs/GuideRoleData.
class PlayerGuideController : public AnimatedView {
public:
    enum class SkeletonGraphicType { Girl, Uncle, Magician, Witch, Underground };

    /// Runs the guide's next step, after clearing the overlay if `isInitGuideObj`.
    void ExecuteGuide(GuideType guide, bool isInitGuideObj);
    /// From a guide's first step until it closes the overlay, also between steps and in those that leave the game's
    /// playerGuideIn alone.
    bool IsRunning() const { return m_IsRunning; }
    Ref<CircleGuidanceController> Spotlight() const { return circleGuidanceController; }

    void Awake() override;
    void OnExitMoveType() override;

private:
    using Step = void (PlayerGuideController::*)();
    /// What a step does later. It is dropped with the overlay.
    using Action = std::function<void()>;

    /// "up" and "down" are where the finger points; "left" and "right" are the side of the target that it is on.
    enum class Direction { up, down, left, right };

    // ---- Running steps (PlayerGuideController.cpp) ----

    /// Runs the one of `steps` that the saved index names.
    void RunStep(std::initializer_list<Step> steps);
    void Advance() const;
    /// Clears the overlay and runs the next step.
    void Continue() { ExecuteGuide(m_Guide, true); }
    void AdvanceAndContinue();
    /// Clears the overlay and closes it.
    void CloseCurrentPanel();
    /// Closes the overlay and opens a page of the bottom menu, which opens the guide again at its next step.
    void LeadToPage(std::string_view menuKey);
    /// Plays the row's finish clip and then closes, or runs `finishCb`. A clip that is playing ends first, unless
    /// AtOnce.
    void FinishAndClose(const std::string& GuideInfoIdStr);
    void PlayUiRootFinishAnim(const std::string& GuideInfoIdStr, const Action& finishCb);
    void PlayUiRootFinishAnimAtOnce(const std::string& GuideInfoIdStr, const Action& finishCb);
    /// A callback that does nothing once another step has begun or the overlay has closed.
    Callback<> DuringThisStep(Action action);
    void Later(float seconds, Action action);

    /// While busy, the tower cannot be dragged and nothing pops up by itself.
    static void SetBusy(bool busy);
    static void LockMenu(bool locked = true);
    static void LockCamera(bool isFixedID);

    // ---- What a step shows (PlayerGuideController_Stage.cpp) ----

    /// Hides everything but the touch shield, forgets the taps' callbacks and frees the menu.
    void initCloseAllGuideObj();
    void OpenDelayTouchShiled();

    /// A row's character, with the text of a key of the Guide chunk.
    void Say(const std::string& GuideInfoIdStr, std::string_view tipsContent);
    void SetGuideHuman(const std::string& GuideInfoIdStr);
    void SetGuideTipsText(const std::string& GuideInfoIdStr, std::string_view tipsContent);
    /// Pages count from 1.
    void SetGuideTipsRebirthText(int page, std::string_view tipsContent);
    void OpenCloseGuideHuman(SkeletonGraphicType type, bool isOpen);
    const Ref<Figure>& Human(SkeletonGraphicType type) const { return m_Humans.at(static_cast<size_t>(type)); }
    void PlayAppearClip(const NewPlayerGuideRoleInfo& row);

    /// The finger stays `offset` world units from the middle of the target.
    void SetFingerPos(const Ref<Node>& target, Vec2 offset, Direction direction);
    void CloseFinger();

    /// A full mask swallows every tap, and runs `onTap` for the first.
    void AwaitTapOnBlack(Action onTap = {});
    void AwaitTapOnClear(Action onTap = {});
    /// What a press in the spotlight's hole does to the control under it:
    enum class Press {
        /// nothing, because `guideCB` does the control's work, which must not be done twice;
        Taken,
        /// what it always does.
        PassedOn,
    };
    /// Opens the spotlight, in place of a full mask.
    void OpenCircleGuide(const Ref<Node>& target, Press press, Action guideCB, Action notClickCb);
    /// For the open spotlight: `finishCb` learns which row a press inside was on, or -1.
    void OpenCircleGuidePosArray(std::vector<Ref<Node>> posArray, Callback<int> finishCb);
    void OpenCloseFullBlackGuideMask(bool isOpen) const { GuidandeMaskFullBlackBtn->SetActive(isOpen); }
    void OpenCloseFullClearGuide(bool isOpen) const { GuidandeMaskFullClearBtn->SetActive(isOpen); }
    void CloseAllMask();
    Callback<> Bound(Action action);
    void LateUpdate() override;

    // ---- The first shop, milestones, managers and boosters (guides/FirstGuides.cpp) ----

    void NormalGuideIndex();
    void NewGuideStep0MainFactory();
    void NewGuideStep1MainFactory();
    void NewGuideStep2MainFactory();
    void NewGuideStep3MainFactory();
    void NewGuideStep4MainFactory();

    void MilestonGuideIndex();
    void NewGuideStep5Mileston();
    void NewGuideStep6Mileston();
    void NewGuideStep7Mileston();

    void VipGuideIndex();
    void NewGuideStep8Vip();
    void NewGuideStep9Vip();
    void NewGuideStep10Vip();

    void BoosterGuideIndex();
    void NewGuideStep0Booster();
    void NewGuideStep1Booster();

    // ---- Rebirth and fame upgrades (guides/FameGuides.cpp) ----

    void RebirthGuideIndex();
    void NewGuideStep11Reset();
    void NewGuideStep12Reset();
    void NewGuideStep13Reset();
    void NewGuideStep14Reset();
    void NewGuideStep15Reset();

    void FameGuideIndex();
    void NewGuideStep0Fame();
    void NewGuideStep1Fame();

    // ---- Counselors and gold tickets (guides/CounselorGuides.cpp) ----

    void CounselorGuideIndex();
    void NewGuideStep18Counselor();
    void NewGuideStep19Counselor();
    void NewGuideStep20Counselor();
    void NewGuideStep21Counselor();
    void NewGuideStep0GoldTickets();

    void GoldTicketGuideIndex();
    void NewGuideStep1GoldTickets();

    // ---- The wheel, chests and the treasure hunt (guides/RewardGuides.cpp) ----

    void TurnableGuideIndex();
    void NewGuideStep16Turntable();
    void NewGuideStep17Turntable();

    void ChestGuideIndex();
    void NewGuideStep23Chest();
    void NewGuideStep24Chest();
    void NewGuideStep25Chest();
    void NewGuideStep26Chest();
    void NewGuideStep27Chest();

    void HuntGuideIndex();
    void NewGuideStep0Hunt();

    // ---- The underground, invitations and events (guides/WorldGuides.cpp) ----

    void UnlockMap2GuideIndex();
    void NewGuideStep0UnlcokMap2();
    void NewGuideStep1UnlcokMap2();
    void NewGuideStep2UnlcokMap2();
    void NewGuideStep3UnlcokMap2();

    void InMap2GuideIndex();
    void NewGuideStep0InMap2();
    void NewGuideStep1InMap2();

    void VipSkillGuideIndex();
    void NewGuideStep0VipSkill();

    void InvitePanelGuideIndex();
    void NewGuideStep0InvitePanel();

    void FirstUnlockActivityGuideIndex();
    void NewGuideStep0FirstUnlockActivity();

    /// A step that only talks, over the clear mask: one that leads on to the next, and a guide's last.
    void Tell(const std::string& GuideInfoIdStr, std::string_view tipsContent);
    void TellLast(const std::string& GuideInfoIdStr, std::string_view tipsContent);

    GuideType m_Guide = GuideType::normal;
    bool m_IsRunning = false;
    /// Changes with every step and every close.
    unsigned m_StepSerial = 0;

    Callback<> ClickBlackCB;
    Callback<> ClickClearCB;

    Ref<Node> GuidandeMaskFullBlackBtn;
    Ref<Node> GuidandeMaskFullClearBtn;
    Ref<CircleGuidanceController> circleGuidanceController;
    Ref<Node> DelayMaskShiled;

    Ref<Animation> UIRootAnim;
    /// The length of the clip with which the last character appeared.
    float animLength = 0;
    std::array<Ref<Figure>, 5> m_Humans;
    Ref<Node> tipsBox_Tr;
    Ref<Node> tipsBoxRebirth_Tr;
    Ref<Node> titcket_Img;

    Ref<Node> finger_Rect;
    Ref<Node> m_FingerTarget;
    Vec2 m_FingerOffset;
};
