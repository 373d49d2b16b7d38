#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/BigInteger.h"
#include "engine/core/Callback.h"
#include "engine/core/Signal.h"
#include "framework/loop/BasicController.h"
#include "game/controller/ControllerRecords.h"
#include "state/StateEnums.h"

class Animation;
class BaseView;
class Button;
class CameraControllerTest;
class CommonFlowEventMonitor;
class Image;
class JsonObject;
class MapRoot;
class MoneyFly;
class PanelManager;
class ParticleSystem;
class PointerTrigger;
class PoolManager;
class ProductBuffIconItem;
class ProductionOperation;
class Text;
struct AllItemInfo;
struct BoosterDataInfo;
struct CEventObj;
struct ChestRewaradItem;
struct GameEventData;
struct MissionScoreReward;
struct PermanentProps;
struct ProductionData;
struct PropsConfigs;
struct TurntableData;

/// What the game still owes the player: flights that pay as they land, money on offer in a dialog, a pop-up's reward
/// that pays when it is taken.
struct StillOwed {
    int diamonds = 0;
    int tickets = 0;
    BigInteger money;
};

/// The centre of every game scene: it starts the scene, owns the currencies and the rebirths, opens and closes every
/// panel, and offers the sounds, effects and sprites that the panels share. Reach it as `Game()`.
///
/// Each group below has its own source file. What is static needs no scene. An operation that only forwards to a view
/// does nothing while that view does not exist.
class GameController : public BasicController {
public:
    // ---- The scene (GameController.cpp) ----

    /// Set by the constructor, so it is there for the Awake of every node in the scene.
    static inline Ref<GameController> _instance;

    GameController();
    ~GameController() override;

    /// Attributes, each a list with commas. By skin: SliderSprite, SliderUVColor, FontColor, TagFontColor, BoboColor,
    /// LevelUpTagFontColor. Prefabs by size of reward: GoldFlyEffects, MoneyFlyEffects, UfoGoldFlyEffects,
    /// UfoMoneyFlyEffects, DiamondFlyEffects, TicketFlyEffects.
    /// Single values: LevelUpEffect, UfoBurstEffect, boosterReSetIcon, PanelAlpha, addMoney, moneyIndex.
    void Load(Properties& properties) override;
    void Awake() override;
    void Start() override;
    void OnViewLoop() override;

    /// Seconds of play in this scene.
    int CurrentTime() const { return currentTime; }
    static void SetCameraOrthographicSize(float size);
    static float GetCameraOrthographicSize();
    static bool DeterminationScreenWidth(int width);
    static bool DeterminationScreen(int height, int width);
    static float MathfAspectRatio();

    /// Whether the shop and paid offers, the rating prompt, and social login are offered.
    bool IsOpenPurchase() const { return isOpenPurchase; }
    bool IsOpenScoring() const { return isOpenScoring; }
    bool IsOpenFB() const { return isOpenFB; }

    Ref<MapRoot> m_MapRoot;
    Ref<CameraControllerTest> m_CameraCtrl;
    Ref<PanelManager> m_Pm;
    Ref<PoolManager> m_PoolManger;
    /// The scene has finished starting.
    bool isLoad = false;
    /// The player is past the intro.
    bool MainIsActive = false;
    /// Every flying bonus is a share offer until one is tapped.
    bool isContinueOpenShare = false;

    // ---- Currencies (GameController_Currency.cpp). No operation checks or clamps: ask Enough... first. ----

    static void ADDMoney(const BigInteger& amount);
    static void SubMoney(const BigInteger& amount);
    static bool EnoughMoney(const BigInteger& amount);
    static void ADDPrestige(const BigInteger& amount);
    static void ADDExtraPrestige(const BigInteger& amount);
    /// Takes held fame if that is enough, else extra fame if that is, else all extra fame and the rest from held.
    static void SubPrestige(const BigInteger& amount);
    static bool EnoughPrestige(const BigInteger& amount);
    /// Held and extra fame together.
    static BigInteger TotalPrestige();
    static void AddGoldTicket(int count);
    /// A spend of tickets or diamonds is a purchase: its goods are given in the same frame, which ends with a save
    /// (SaveSoonForAPurchase).
    static void SubGoldTicket(int count);
    static bool EnoughTicket(int count);
    static void AddDiamond(int count);
    /// Kept at once, as SubGoldTicket is.
    static void SubDiamond(int count);
    static bool EnoughDiamond(int count);
    /// A developer's aid: sets the lifetime earnings to the scene's addMoney x 1000^moneyIndex.
    void AddLifeMoney() const;

    /// Amounts at which features unlock.
    const BigInteger OneB = BigInteger::Pow(10, 12);
    const BigInteger OneT = BigInteger::Pow(10, 15);
    const BigInteger OnehundredT = BigInteger::Pow(10, 17);
    const BigInteger TwohundredT = OnehundredT * 2;
    const BigInteger OneQ = BigInteger::Pow(10, 18);
    const BigInteger oneE21 = BigInteger::Pow(10, 24);

    // ---- How many levels one press buys (GameController_BuyQuantity.cpp) ----

    /// The modes, and the caption of the current one.
    static constexpr std::array<const char*, 5> ExpandTypeArray{"1", "10", "100", "NEXT", "MAX"};
    std::string ExpandType = "1";
    void ChangeExpand(int id);
    /// These three go by the top bar's button: apply its mode again, read it, set it.
    void UpdateExpand();
    int GetCurrentExpandIndex() const;
    void UpdateExpandTag(int id);

    // ---- Rebirth and buildings (GameController_Rebirth.cpp) ----

    /// Works out the next three fields, now and every second.
    void LoopMathfNextPrestige();
    /// The fame that a rebirth would add now, with the first one's bonus.
    BigInteger NextProfitsBigint;
    /// Held and extra fame: now, and after that rebirth.
    BigInteger CurrentPrestige;
    BigInteger ResetPrestige;
    /// The factor by which that rebirth would raise profits, to two decimals.
    double NextPrestigeMut = 0;

    /// Works out what a rebirth would bring now. Once a second, and at the start of every rebirth, since the one before
    /// it has just been paid.
    void MathfNextPrestige();
    /// The extra fame that a rebirth would bring now: only the first one of the main world does.
    static BigInteger FirstRebirthBonus();
    /// The welcome-back money that waits for the home screen was earned by the building that a rebirth resets. Every
    /// kind of rebirth pays it into that building before it works anything out, so that it counts towards the fame
    /// and the new building never offers it.
    void PayDeferredOfflineMoney();
    /// A rebirth with its animation.
    void ReSetGame();
    /// What every rebirth that resets the lines does once the fame is granted.
    void ReSetData();
    /// The rebirth after a video, with a fifth more fame, which is kept in TipsInExtraPrestige.
    void GetMorePrestige();
    BigInteger TipsInExtraPrestige;
    /// The rebirth that keeps the lines, paid for by the caller. Its fame is kept in nowDontRisePrestige.
    void DontReSetRise();
    BigInteger nowDontRisePrestige;
    void OpenGetMorePrestigePanel();
    /// Plays a rebirth's animation and flies the camera home. Then it announces the `newTower`, and runs `then`.
    void PlayRebirth(bool newTower, Callback<> then = {});
    /// A guide is about to open, so that the pop-up with a rebirth's reward has to wait.
    static bool IsGuideDueAfterRebirth();
    /// Brings the views up to date after either kind.
    void RebirthResetDataNormal();
    void RebirthResetDataWithDiamond();
    static void ResetVipUpgradeDataInfoList();

    /// Unlocks every building that the lifetime earnings have reached. True when one was new.
    static bool UnLockTower();
    /// The last building that they have reached, unlocked or not; and the move up to it.
    static int CheckUnLockTowerIndex();
    static void ChangeToMaxTower();
    /// Shows that building, unless the one shown was bought with diamonds.
    static void MoveUpToTower(int tower);
    /// The last rebirth unlocked a building.
    bool hasNewTower = false;

    void OpenCloseMenuRiseRedPoint(bool on);
    void OpenAndCloseReSetTips(bool on, int towerIndex, int type);
    void ApperTopNewTowerTips(float seconds);

    // ---- Leaving and coming back (GameController_Lifecycle.cpp) ----

    /// Gets the network time, then pays or offers what the lines earned meanwhile.
    void CheckOfflineGather(bool isShowGatherUI) override;
    /// At the end of an advertisement: pays the time that it covered without a dialog, and then runs `then`, its
    /// reward. The time was spent in the building and the world that were there when it began, and a reward may change
    /// them (a rebirth clears the lines), so the reward waits for the network time. Where no check may run, it runs at
    /// once, and the time waits for the next check. Leaving before the check answers gives it then.
    void CheckAbsenceThen(Callback<> then);
    /// Gives the rewards that wait for a time check at once: the game is being left, or the check found no network,
    /// and a reward that was watched for must not wait on a retry that may never come. The check that answers later
    /// pays the time that they covered.
    void GiveTheRewardsThatWait();
    /// Pays what is in flight or in the welcome-back dialog, and saves everything, with what is still owed as given.
    void SaveInOffline() override;
    /// The save of a world change, once what is still owed has been given: the welcome-back money that waits, what a
    /// pop-up owes and what the dialog offers stay with the world that earned them, since the next world offers none.
    void SaveForAWorldChange();
    /// While the game keeps the focus, saves as leaving does once a minute, on any screen and in any world, so that a
    /// crash loses no more. It pays nothing and closes nothing in the game that plays on: it writes the game as it will
    /// stand once what is still owed is paid (GameController_SaveWhilePlaying.cpp).
    void StartSavingWhilePlaying();
    /// Whether the state is whole, so that a save taken now, and a start from it, lose and pay nothing. It is false
    /// only while a rebirth's flight, a new player's intro or a world change is under way.
    bool IsWholeForASave() const;
    /// What a save while playing writes as given.
    StillOwed WhatIsStillOwed() const;
    /// Goods that the player paid for, with money, diamonds, tickets or an advertisement watched, are kept at once: the
    /// game saves at the end of the frame in which they are given, without waiting for the minute.
    void SaveSoonForAPurchase();
    /// A pop-up that pays `owed` when its player takes it, after what earned it is already stored, or a game that
    /// gives back what was spent on it until its end is checked: a save meanwhile writes it as given. One debt to an
    /// owner, which replaces the last; until Claimed, the owner's close if it is a panel, or until the owner is gone.
    /// The controller's own debt is the treasure hunt's, whose time check may outlast its panel.
    void OweUntilClaimed(const Ref<Component>& owner, StillOwed owed);
    void Claimed(const Ref<Component>& owner);
    void OnApplicationFocus(bool focusStatus) override;
    void OnApplicationPause(bool pauseStatus) override;
    /// Gets the network time for the daily limits alone.
    void CheckNetWork();
    /// Has the host remind the player of each cooldown that will end while they are away.
    static void SendNotification();

    /// Each offline dialog's opener says what the player is now owed, and collecting pays it, once. What a save had
    /// to pay in between is taken off.
    void OfferOfflineMoney(const BigInteger& amount);
    void CollectOfflineMoney();
    bool GetIsInUIHomeOpenOffline() const { return isInUIHomeOpenOffline; }
    /// Opens the offline dialog that was waiting for the home screen, if that is showing and takes taps. At the end of
    /// each frame, and at once as an animated panel closes.
    void BackInUIHomeIsOpenOffline();
    /// An offline check, rather than a feature, is asking for the time.
    bool isSwitch = false;

    // ---- Timed promotions (GameController_GameEvents.cpp) ----

    /// Starts and ends the promotions that are due at a time index.
    void CheckGameEventActive(int64_t time);
    /// The same at the network time, which it asks for until it gets it.
    void EventDurationOverProcess();
    void EventTypeProcess(const GameEventData& event, bool awake);
    void BuffEventProcess(bool active);
    void CheckInUIHomeOpenEventPromote();
    bool CanPlayGameEvent = true;
    /// The factor of the video profit buff.
    int MainBuffMul = 3;

    // ---- Rewards and the shop (GameController_Rewards.cpp). Each grants at once, then shows its panels. ----

    void GetDiamondReward(int rewardNum);
    void GetTimeDefinePropsReward(const std::string& timeJumpID, int rewardNum, Callback<> callback = {});
    void GetMultipleReward(int multiple, Callback<> callback = {});
    void GetDiamondAndMultipleReward(int diamondNum, int multiple);
    void GetDiamondAndJumpTime(int diamondNum, const std::string& timeJumpID, int rewardNum);
    void GetDiamondAndMultiple(int diamondNum, int multiple);
    void GetMultipleAndJumpTime(int multiple, const std::string& timeJumpID, int rewardNum);
    void DoubleJumpTime(const std::string& timeJumpID, int rewardNum, const std::string& timeJumpID2, int rewardNum2);
    /// Only shows.
    void GiftBagType(int openType, const BigInteger& reward, Callback<> callback);
    /// Grants a row of the diamond shop. The second also reports it and updates the banners.
    void purchaseItem(int id);
    void BuyShopItem(int ShopDiamondItemIndex, bool eventActive);
    void BuyAdvancedBattlePass(Callback<> callback);
    static void GAEvent_SHOPClick(int index, bool eventActive);
    static void GAEvent_SHOPSuccess(int index, bool eventActive);
    /// Whether the shop's banner shows the starter pack, the counselors and the new building.
    std::array<bool, 3> SetBannerBoolArray() const;

    // ---- Login, sharing and screenshots (GameController_Social.cpp) ----

    /// Record a login from the payload's iconUrl and userName. The first one pays a bonus.
    void loginIn(const CEventObj& payload);
    void firstSucces(const CEventObj& payload);
    void succesShare();
    static void SaveInviteRewardInfo();
    static Bitmap CapruerScreen();
    static Bitmap ScaleTexture(const Bitmap& source, int targetWidth, int targetHeight);
    /// A bitmap is always readable, so this is a plain copy.
    static Bitmap DeCompress(const Bitmap& source) { return source; }

    // ---- Sound (GameController_Sound.cpp). With DontAdd, a clip that is still playing is not started again. ----

    static void PlaySound(const std::string& clip, bool DontAdd = false);
    /// Plays this world's version of a clip.
    static void PlayWorldSound(const std::string& name, bool DontAdd = false);
    static std::string GetWorldSoundName(const std::string& name);
    static void PlaySoundLoop(const std::string& clip, bool loop);
    static void StopSound(const std::string& clip);
    static void PlayBGM(const std::string& clip, float volume);
    /// The music of this world.
    static void PlayWorldBGM(float volume = 0.5f);
    static void PlayBGM2(const std::string& clip, float volume, bool loop);
    static void StopBGM();
    static void OpenBGM();

    // ---- Analytics (GameController_Analytics.cpp) ----

    /// An event by its key in the statistics table, and one by its raw name.
    static void GAEvent(const std::string& key, const std::vector<std::string>& arguments = {});
    static void GAEventNoKey(const std::string& name);
    /// Sends the current world's entry of `names`, if there is one.
    static void GAEvent_World(bool isKey, const std::vector<std::string>& names);
    /// The usual list: `name` in the main world, "map2_" + `name` underground, and `inEventWorld`, if given, in the
    /// first event world.
    static void GAEvent_ByWorld(bool isKey, const std::string& name, const std::string& inEventWorld = {});
    /// Reports a player whom that step has left without fame.
    enum class FameStep { Rebirth, DiamondRebirth, Purchase };
    static void GAEvent_PrestigeWarning(FameStep step);
    void ReSetMut_GAEvent() const;
    /// A step of the player's first event; the "first" ones are sent once.
    static void ActivityDesignData_Statistics(const std::string& name);

    // ---- Effects (GameController_Effects.cpp). Positions are in world units; `size` is the size of the reward. ----

    /// Where the reward of a dialog takes off: about where its buttons are.
    static constexpr Vec2 kBelowDialog{0, -2};

    void PlayMoneyFlyEffect(Vec2 start, int size);
    void PlayUFOMoneyFlyEffect(Vec2 start, int size);
    /// A zero target is the counter of the top bar. `onEnd` runs exactly once: early, if the flight cannot finish.
    void PlayDiamondFlyEffect(int size, Vec2 start, Vec2 target = {}, Callback<> onEnd = {});
    void PlayTicketFlyEffect(int size, Vec2 start, Vec2 target = {}, Callback<> onEnd = {});
    /// A flight that pays `count` as it lands, and then runs `onEnd`. A save while it flies writes them as paid.
    void FlyInDiamonds(int count, int size, Vec2 start, Callback<> onEnd = {});
    void FlyInTickets(int count, int size, Vec2 start, Callback<> onEnd = {});
    void ShowLevelUpEffect(Vec2 position);
    void PlayUFOBurstEffect(Vec2 position);
    /// A floating amount, over the top bar or under `root`.
    void OpenUfoMoneyTextItem(const BigInteger& money, Vec2 initPos);
    void OpenProductionLineMoneyTextItem(const BigInteger& money, const Ref<Node>& root, Vec2 initPos);
    /// The icon on a line's row of a timed buff that runs there, and of a piece of equipment.
    Ref<ProductBuffIconItem> OpenProductLineBuffIcon(int productLineId, const std::string& buffKey);
    Ref<ProductBuffIconItem> OpenProductLineAssetIcon(const PropsConfigs& configData);

    // ---- Buttons and clips (GameController_Widgets.cpp) ----

    /// All that a usual button needs: what is on it sinks while it is held, and a click plays `sound`, if any, and
    /// runs `onClick`. Call it once, in Awake. Gives the button back.
    static Ref<Button> WireButton(const Ref<Button>& button, Callback<> onClick, std::string sound = {});
    /// `btnDown` runs on a press, `btnUp` on a release and when the pointer leaves.
    static void AddButtonEventTrigger(const Ref<Node>& node, Callback<> btnDown, Callback<> btnUp);
    static void AddEventTrigger(const Ref<Node>& node, Signal<> PointerTrigger::*event, Callback<> callback);
    /// Moves a node down a little, and back to where it was before the first press.
    void ButtonDownEffect(const Ref<Node>& node, bool isFixed, bool isAsset = false);
    void ButtonDownEffectReStore(const Ref<Node>& node);
    /// Plays the node's default clip on a press.
    static void ButtonFeedback(const Ref<Node>& node, bool down);
    /// Enables a button, or disables it and greys the image: by default its own.
    static void CloseOpenButton(bool isOpen, const Ref<Button>& button, const Ref<Image>& image = {});
    static void OpenCloseGameObject(const Ref<Node>& node, bool isOpen) { node->SetActive(isOpen); }

    /// Without an animation or a clip name, `callBack` runs at once. A panel's own clip is played by AnimatedView.
    static void PlayForwardAnimation(const Ref<Animation>& animation, const std::string& clip,
                                     Callback<> callBack = {});
    static void PlayBackwardAnimation(const Ref<Animation>& animation, const std::string& clip,
                                      Callback<> callBack = {});
    /// Poses the default clip at 0 s (`first`) or 1 s, and stops.
    static void StopAnimation(const Ref<Animation>& animation, const std::string& clip, bool first);

    // ---- Sprites and skins (GameController_Sprites.cpp) ----

    /// From the underground's set of a pack unless `world` is 0. The second falls back to the main world's set.
    static Sprite LoadAtlasSprite(TexturePackPath pack, const std::string& name, int world);
    static Sprite LoadAtlasWorldSprite(TexturePackPath pack, const std::string& name, int world);
    /// Lines 0 to 9; 10 is all lines, 11 fame and 12 the fame discount.
    static Sprite LoadProductionIcon(int id);
    static Sprite LoadTopBtnActiveSp(bool active);
    /// Type 0 is a promotion's picture, type 1 an event world's.
    static Sprite LoadEventSprite(const std::string& spriteName, int type);
    Sprite LoadTurntableRealIcon(const std::string& reward) const;
    Sprite LoadPropMarkIcon(const std::string& buffType) const;
    /// By line number and buff type: "3ProfitBoost".
    Sprite LoadAssetIconSprite(const std::string& key) const;
    Sprite LoadAssetBG(const std::string& buffType) const;
    Sprite LoadPropBGSprite(const std::string& key) const;
    Sprite LoadPropFrameSprite(const std::string& key) const;
    Sprite LoadBoosterCellSpDic(int booster) const;
    /// The one picture of a time jump, or of a multiplier, on every screen: that of the booster shop's row for the
    /// largest one that it reaches, or of the smallest row below them all (the stopwatch of the shorter jumps).
    Sprite LoadTimeJumpSprite(int64_t seconds) const;
    Sprite LoadMultipleSprite(int multiple) const;
    /// The picture of `count` of an item of AllItem.json, with those of the time jumps and multipliers above.
    Sprite LoadItemSprite(const AllItemInfo& item, int count) const;

    static TowerSpriteType LoadTowerSpriteTypeSp(int tower);
    static Sprite GetBuildingSprite(int tower);
    static Sprite LoadTowerBottomSprite(int tower);
    static Sprite LoadTowerDefaultFloorSprite(int tower);
    static Sprite LoadProductionOutWallSprite(int tower);
    /// Scales an image to a width and stands it 100 units above its anchor.
    static void SetSpScaleDown(const Ref<Image>& image, float width);

    static constexpr std::array<const char*, 5> ButtonSkinName{"Green", "Yellow", "Blue", "Red", "Purple"};
    ButtonSpriteState LoadButtonSkinSpriteState(const std::string& colour) const;
    void SetButtonSkinSpriteState(const Ref<Button>& button, const std::string& colour) const;
    const ProductionSkin& GetSkinData() const;

    /// The managers' skills by kind, and their button's two looks. Empty in the main world.
    std::map<std::string, Sprite> HumanSkillIconDic;
    std::map<std::string, Sprite> HumanSkillIconBGDic;
    Sprite NormalBtnSp;
    Sprite ActiveBtnSp;
    /// The backdrop of a panel that opens without its clip.
    Color PanelAlpha;

    // ---- Texts (GameController_Texts.cpp) ----

    /// "26:05:09", "05H07M", "2D 3H", and "05:09" without the parts that are zero.
    static std::string NumToHMS(double seconds);
    static std::string NumToHM(int64_t seconds);
    static std::string NumToDHMS(float seconds);
    static std::string NumToHMS_NotZore(int64_t seconds);
    /// A price in real money as every shop writes it, in any language: "$0.99". `amount` is a number, or its text.
    static std::string PriceText(float dollars);
    static std::string PriceText(std::string_view amount);
    static std::string ShowBigInteger(const BigInteger& amount, bool hasDollarSymbol, bool isPercentage = false,
                                      bool isAdd = false, bool isInt = false);
    /// What a piece of equipment does, and what a prop does.
    static std::string SetAssetIntroduceStr(const ChestRewaradItem& item);
    static std::string SetPropIntroduceStr(const ChestRewaradItem& item);
    /// The one name of a time jump of that length on every screen: "30-minute time jump", "2-hour time jump",
    /// "7-day time jump", in the largest whole unit and the number's own grammatical form.
    static std::string TimeJumpName(int64_t seconds);
    /// The caption of a video button while there is no video.
    static std::string GetAdsButtonText();
    /// Counts a label up to an amount.
    static void GatherNumAnimation(const BigInteger& money, const Ref<Text>& label);
    static void GatherNumAnimation(const BigInteger& money, const BigInteger& Amoney, const Ref<Text>& label);
    static int getCurrentLanguageIndex();

    // ---- The world and the lines (GameController_World.cpp) ----

    static bool IsOneWorld();
    static bool CurrentWorldIsNewWorld();
    /// For assets that go by world type: an event world uses the main world's, or else the underground's.
    static int ChangedToZero(int worldType) { return worldType == 2 ? 0 : worldType; }
    static int ChangedToZero(WorldType worldType) { return ChangedToZero(static_cast<int>(worldType)); }
    static int WorldSet() { return CurrentWorldIsNewWorld() ? 1 : 0; }

    static ProductionData GetProductionData(int line);
    /// The levels still to go.
    static int GetNextMilestoneTargetLevel(int line);
    static bool IsMaxCounselorLevel(int line);
    static void AddNewPlayerGuideDicStepIndex(const std::string& guide);

    // ---- The camera and the views of the home screen (GameController_Views.cpp) ----

    void ChangeTheViewToTarget(bool toUnderground);
    bool IsInUnderground() const;
    void UpdateFixedUnderGroupButtonState(bool underground);
    void UnLockMap(bool unlocked);
    void PlayUnderGroupBoilerAnim(bool overload, Callback<> callback);
    void ReSetCameraTOPMax(Vec2 position);
    void SetCmaeraPosToProductionLine(int line);
    void OpenClosePruductionTag(bool on);
    void ChangeProductionSkin();
    /// Stores the choice and relabels every view.
    void SetLanguage(const std::string& languageKey);

    // ---- The restore document (restore/GameController_Restore.cpp) ----

    /// What a save would store now, in the shape that DBManager::LoadGameAllData reads.
    static JsonObject SaveGameDataToJson();

    // ---- Closing panels, and the home screen (GameController_Panels.cpp) ----

    /// With the panel's closing clip and a sound. What waits for the home screen is released when that is reached.
    void ClosePanel(std::string_view panelName);
    void CloseCurrentPanel();
    void ClosePanelNotAnim(std::string_view panelName);
    void CloseCurrentPanelNotAnim();
    /// With no panel, the bottom menu's name.
    static std::string GetCurrentPanelName();
    /// Empty when there is none.
    static std::string GetPrePanelName();
    static bool isInUIMenuNavigation();
    bool IsUIHome() const;
    /// Lets the managers and counselors that wait make their entrance, unless a panel covers the tower.
    void CheckIsUIHomeShowHuman();

    /// A panel covers the home screen.
    bool UIOpenInTop = false;
    /// A step of the tutorial waits for its tap.
    bool playerGuideIn = false;
    bool UpgradePanelIsOpen = false;
    bool MailNewsPanelIsOpen = false;
    /// Who makes an entrance once the player is back home: managers by line (-1 and -2 on the roof), and counselors.
    std::vector<int> InstantiateVipList;
    std::vector<int> InstantiatecounselorList;

    // ---- Opening panels. A field beside an operation holds the panel that it last opened. ----

    // World switching (GameController_PanelsWorldChange.cpp)
    void OpenCameraMask(bool active);
    Ref<class UICameraMask> cameraMask;
    void OpenOtherWorldPanel(int worldID, const std::string& iconName);
    Ref<class UIOtherWorldPanel> OtherWorldPanel;
    void OpenChangeWorldPanel(int changetoWorld, bool isform, float delay, bool isChange);
    Ref<class UIChangeWorldPanel> changeWorldPanel;

    // Production (GameController_PanelsProduction.cpp)
    void OpenUIMain();
    Ref<class UIMainFactory> UIMainFactory;
    Ref<class UIMainFactory> P_UIMainFactory() const { return UIMainFactory; }
    void OpenMilestoneViewPanel(int ProductionID);
    Ref<class UIMilestoneViewPanel> MilestoneViewPanel;
    void OpenUIMaxMilestonePanel();
    Ref<class UIMaxMilestonePanel> MaxMilestonePanel;
    void OpenPurchaseLinePanel(int openWay);

    // Main screen (GameController_PanelsMainscreen.cpp)
    void OpenBeginPanel();
    void OmitBeginPanel();
    Ref<class UIBeginPanel> BeginPanel;
    void OpenFiexdUIMain();
    Ref<class UIFixedUIMain> FixedUIMain;
    void OpenUIMenuNavigation();
    Ref<class UIMenuNavigation> menuNavigation;
    Ref<class UIMenuNavigation> MenuNavigation() const { return menuNavigation; }
    void OpenMessagePanel(bool playAnim);
    Ref<class UIMessagePanel> MessagePanel;
    Ref<class UISetLanguagePanel> OpenSetLanguagePanel();
    Ref<class UISetLanguagePanel> SetLanguagePanel;
    void OpenSettingPanel();
    Ref<class UISettingPanel> SettingPanel;
    void OpenOfflinePanel(int64_t D_value, const BigInteger& offlineValue);
    Ref<class UIOfflinePanel> offlinePanel;
    void OpenOfflinePanel2(const BigInteger& money, int moneyFlySize, int mul);
    void OpenOfflineRewardPanel(const BigInteger& money, int moneyFlySize, int mul);
    void OpenScorePanel();
    Ref<class UIScorePanel> scorePanel;
    void OpenCheckNetWorkPanel(CDType cdType, Callback<> callBack = {}, Callback<int64_t> offlineCallback = {});
    Ref<class UICheckNetWorkPanel> CheckNetWorkPanel;
    /// Tells the player, once each, of a damaged save that was set aside and of a save that cannot be written. False
    /// when there is nothing to tell, and `afterwards` then does not run.
    bool ShowDataFolderNotices(Callback<> afterwards = {});
    void OpenDataNoticePanel(std::vector<struct Notice> notices, Callback<> afterwards = {});
    Ref<class UIDataNoticePanel> dataNoticePanel;

    // World scene (GameController_PanelsWorld.cpp)
    void OpenSkillHelpPanel();
    Ref<class SkillHelpPanel> skillHelpPanel;
    void OpenUIUFOAngelPanel();
    Ref<class UIUFOAngelPanel> UFOAngelPanel;
    void OpenUIUFOADSPanel(const BigInteger& reward, Vec2 ufoPos);
    Ref<class UIUFOADSPanel> uIUFOADSPanel;
    void OpenChangeTowerAnimPanel(Callback<> animCallback, Callback<> animOpenCallback);
    Ref<class UIChangeTowerAnimPanel> changeTowerAnimPanel;

    // Managers, fame upgrades and counselors (GameController_PanelsUpgrades.cpp)
    void OpenUIUpgradePanel(const std::string& OpentagName, bool playAnim);
    Ref<class UIUpgradePanel> uiUpgradePanel;
    void OpenConfirmFameCostPanel(int fameIndex, const BigInteger& cost);
    Ref<class UIUpgradePanelConfirmFameCostPanel> UpgradePanelConfirmFameCostPanel;
    void OpenUIUpgradePanelConfirmBuyCounselor(int lineId);
    Ref<class UIUpgradePanelConfirmBuyCounselor> upgradePanelConfirmBuyCounselor;
    void OpenUIUpgradeNotEnoughtTicket();
    Ref<class UIUpgradeNotEnoughtTicket> upgradeNotEnoughtTicket;
    Ref<class UIExchangeGoldTicketPanel> OpenExchangeGoldTicketPanel();
    Ref<class UIExchangeGoldTicketPanel> exchangeGoldTicketPanel;

    // Rebirth and diamond spending (GameController_PanelsRebirth.cpp)
    void OpenRiseFamePanel(bool playAnim);
    Ref<class UIRiseFamePanel> RiseFamePanel;
    void OpenRiseWarningPanel(const Ref<UIRiseFamePanel>& risepanel);
    Ref<class WarningPanel> warningPanel;
    void OpenReSetPanel(bool JustTips);
    Ref<class UIReSetPanel> ReSetPanel;
    void OpenReSetHelpPanel();
    Ref<class UIReSetHelpPanel> ReSetHplePanel;
    void OpenReSetAnimPanel(Callback<> AnimCallBack, bool isReset);
    Ref<class UIReSetAnimPanel> ReSetAnimPanel;
    /// `openType` is a RewardKind. A time jump's money that says the jump's length shows that jump's picture.
    void OpenGetTimeJumpAndMorePrestigePanel(int openType, const BigInteger& reward, Callback<> callback = {},
                                             int64_t jumpSeconds = 0);
    Ref<class UIGetTimeJumpAndMorePrestigePanel> GetTimeJumpAndMorePrestigePane;
    void OpenNoEnoughtDiamondPanel(Callback<> backCallBack = {}, Callback<> goShopCallBack = {});
    /// Asks before diamonds are spent; `callback` spends them. `Type` is "Fame_0" or "Fame_1" (with the price and the
    /// fame as texts), "Offline" (with the money, without its sign, and the price), "Chest", or "TreasureHunt" (with
    /// the digs and the price).
    void OpenEnoughtDiamondPanel(const std::string& Type, Callback<> callback, Callback<> cancelcallback = {},
                                 const std::string& num_0 = {}, const std::string& num_1 = {});
    void OpenOpenGetMoneyNumPanel(Callback<> callback, const BigInteger& TipsText);
    Ref<class UIExpandDiamondPanel> ExpandDiamondPanel;

    // Boosters, props and chests (GameController_PanelsRewards.cpp)
    Ref<class UIBoosterPanel> OpenUIBoosterPanel(bool boosterIsSeened, bool playAnim);
    Ref<class UIBoosterPanel> boosterPanel;
    void OpenConfirmBuyBoosterPanel(const Ref<UIBoosterPanel>& parentPanel, const BoosterDataInfo& dataInfo);
    Ref<class UIConfirmBuyBoosterPanel> confirmBuyBoosterPanel;
    void OpenAssetsTipsPanel(const PermanentProps& assetsItem, const Ref<UIBoosterPanel>& booster);
    Ref<class UIAssetsTipsPanel> AssetsTipsPanel;
    void OpenGetMoreChestPanel(const Ref<UIBoosterPanel>& booster);
    Ref<class UIGetMoreChestPanel> GetMoreChestPanel;
    /// Only shows: MapRoot::OpenChestGetReward draws and grants a chest, and then calls this.
    void OpenShowRewardItemPanel(const std::vector<ChestRewaradItem>& targetList);
    Ref<class UIOpenChestShowRewardPanel> OpenChestShowRewardPanel;

    // Profit buff, inventory, prize wheel and treasure hunt (GameController_PanelsMiniGames.cpp)
    void OpenMainBuffPanel();
    Ref<class UIMainBuffPanel> MainBuffPanel;
    void OpenPropsView();
    void OpenTurntablePanel();
    Ref<class UITurntablePanel> TurntablePanel;
    /// These three only show: the caller has granted the currency or the time jump's prop.
    void OpenTurntableRewardPanel(const TurntableData& prize);
    void OpenAdsTimeJumpRewardPanel(int MinTimeNum);
    void OpenUpdateDayJumpTimePanel(int day, Callback<> callback, const std::string& timeID);
    Ref<class UITurntableRewardPanel> TurntableRewardPanel;
    void OpenTreasureHuntWindow();
    Ref<class UITreasureHuntWindow> TreasureHuntWindow;
    void OpenTreasureHuntPanel();
    Ref<class UITreasureHuntPanel> TreasureHuntPanel;
    void OpenTreasureHuntHelpPanel();
    Ref<class UITreasureHuntHelpPanel> TreasureHuntHelpPanel;

    // Event worlds and the monthly pass (GameController_PanelsEvents.cpp). The first two open in an event world only.
    void OpenEventDesPanel();
    Ref<class UIEventDescribePanel> uIEventDescribePanel;
    void OpenUIActivityInTheEndPanel_Mono();
    void OpenActivityRankPanel();
    Ref<class UIActivityRankPanel> uIActivityRankPanel;
    void OpenActivityRankDesPanel();
    Ref<class UIActivityRankDesPanel> uIActivityRankDesPanel;
    void OpenActivityRankRewardDesPanel();
    Ref<class UIActivityRankRewardDesPanel> uIActivityRankRewardDesPanel;
    /// Unless `imposed`, only in the main world, with a reward pending and no event running.
    void OpenActivityRankRewardGetPanel(bool imposed);
    Ref<class UIActivityRankRewardGetPanel> uIActivityRankRewardGetPanel;
    void OpenBattlePassPanel();
    Ref<class UIBattlePassPanel> BattlePassPanel;
    void OpenBattlePassPayPanel();
    Ref<class UIBattlePassPay> battlePassPay;

    // Event missions (GameController_PanelsMissions.cpp). The first three open in an event world only.
    void OpenUIMissionPanel();
    void OpenUIMissionRefreshPanel_Mono();
    void OpenUIMissionQuestionPanel_Mono();
    void OpenUIMissionScoreRewardPanel(const MissionScoreReward& data);
    Ref<class UIMissionScoreRewardPanel> uiMissionScoreRewardPanel;

    // Mail, the shop and its promotions (GameController_PanelsShop.cpp)
    /// The inbox, and one of its mails.
    void OpenMailNewsPanel(bool playAnim);
    Ref<class UIMailShowNewPanel> uIMailShowNewPanel;
    void OpenMailNewsPanel(const Ref<UIMailShowNewPanel>& parentPanel, int mailId);
    Ref<class UIMailNewsPanel> mailNewsPanel;
    void OpenDiamondShopPanel();
    Ref<class DiamondShopPanel> diamondShopPanel;
    /// Lays the banners of the shop and of the flying bonus's offer out again.
    void UpdateScrollContent();
    /// Only shows; the second pays when it is dismissed.
    void OpenGetDiamondPanel(int diamondCount, int diamondindex, Callback<> callback = {});
    Ref<class UIGetDiamondPanel> GetDiamondPanel;
    void OpenUIGetLittleDiamondPanel(int id, int value);
    Ref<class UIGetLittleDiamondPanel> GetLittleDiamondPanel;
    void OpenUICommonPack_Mono(int gitfID);
    Ref<class UI_CommonPack_Mono> UICommonPack_Mono;
    void OpenRandomScreenAdsPanel(int currentIndex);
    Ref<class RandomScreenAdsPanel> randomScreenAdsPanel;
    /// Does nothing in an event world.
    void OpenEventPromotePanel(const GameEventData& eventdata, int64_t currentDuration);
    Ref<class UIEventPromotePanel> eventPromotePanel;
    void OpenEventOverPanel(const GameEventData& eventdata);
    Ref<class UIEventOverPanel> eventOverPanel;

    // Ranking, invites and sharing (GameController_PanelsSocial.cpp)
    void OpenRichRankPanel();
    Ref<class UIRichRankPanel> RichRankPanel;
    void OpenInviteResultPanel();
    Ref<class UIInviteResultPanel> InviteResultPanel;
    void OpenFriendInvitePanel();
    Ref<class UIFriendInvitePanel> FriendInvitePanel;
    /// That panel's ladder; empty before it has been opened.
    Ref<Node> GetInviteRect() const;
    /// Grants a rung's reward when the player confirms, and runs `onGranted` with that.
    void OpenGetRewardPanel(const Sprite& icon, const struct RewardItemInfo& reward, Callback<> onGranted);
    void OpenPlayerSharePanel();
    Ref<class UIPlayerSharePanel> playerSharePanel;
    /// The share cards. `id` is a key of shareItemInfoDict.
    void OpenUICashSharePanel1_1(int id);
    Ref<class UICashSharePanel1> CashSharePanel1_1;
    void OpenUICashSharePanel1_2(int id);
    Ref<UICashSharePanel1> CashSharePanel1_2;
    void OpenUICashSharePanel2(int id);
    Ref<class UICashSharePanel2> CashSharePanel2;
    void OpenUICashSharePanel3(int id);
    Ref<class UICashSharePanel3> CashSharePanel3;
    void OpenUIManagerSharePanel(int id, int vipTargetProductID);
    Ref<class UIManagerSharePanel> ManagerSharePanel;

    // Tutorial (GameController_PanelsTutorial.cpp)
    /// Runs the guide's next step, in place of any that is showing.
    void OpenPlayerGuideController(GuideType type);
    Ref<class PlayerGuideController> playerGuideController;
    /// Unlike playerGuideIn, true for the whole of every guide.
    bool IsGuideRunning() const;
    /// The spotlight alone, as a panel that the caller closes.
    void OpenGuidanceMask(const Ref<Node>& tarRect, Callback<> hasClick);

private:
    /// What an opening does besides showing the panel.
    enum OpenEffect : unsigned { kQuiet = 0, kSound = 1, kCovers = 2 };

    /// A prefab in Prefabs/UI/Panel, and one in the current world's folder there. `file` is the name unless given.
    static PanelId FixedPanel(std::string name, std::string_view file = {});
    static PanelId WorldPanel(std::string name, std::string_view file = {});

    /// Shows a panel. When its prefab is missing this logs, changes nothing and gives an empty Ref.
    ///
    ///     if (Open(SettingPanel, WorldPanel("UI_SettingPanel"), kSound | kCovers)) ...   // kept in a field
    ///     if (const auto panel = Open<UIPropsListPanel>(id, kCovers)) panel->OnShowPanel();
    template <class Panel>
    Ref<Panel> Open(const PanelId& id, unsigned effects) {
        return dynamic_cast<Panel*>(OpenView(id, effects));
    }
    template <class Panel>
    bool Open(Ref<Panel>& kept, const PanelId& id, unsigned effects) {
        kept = Open<Panel>(id, effects);
        return static_cast<bool>(kept);
    }
    BaseView* OpenView(const PanelId& id, unsigned effects);
    void AfterClose(bool animated);
    void InstantiateHuman();
    void InstantiateCounselor();
    void InstantiateVip();

    void LateUpdate() override;
    void InitGameCtrl();
    void InitUIPerPool();
    void InitPool();
    void ControllerStart();
    static void CheckGAEvent();
    void LoopUpdateExpandCost();
    void EndEra(bool keepLines);

    /// What every offline check does with its time: pays the absence, and then gives the rewards that waited for it.
    void OnTimeChecked(int64_t networkTime, bool showUI);
    void OnOfflineTime(int64_t networkTime, bool showUI);
    /// The rewards of advertisements that ended, in their order, until an offline check has paid the time that they
    /// covered. Any check's answer pays that time, so another one that replaces the first keeps them. Leaving, or a
    /// check that finds no network, gives them before that, since the game may not come back.
    std::vector<Callback<>> m_AfterTheAbsence;
    /// Writes the running time as the mark from which the next start pays, the lines' cycles, and the whole state,
    /// with what is still owed as given.
    void SaveAsItWillStand();
    void SaveIfAMinuteHasPassed();
    /// At the end of each frame.
    void SaveAPurchase();
    /// Seconds of play since the last save.
    int m_SecondsSinceSave = 0;
    /// A purchase's goods have been given since the last save.
    bool m_PurchaseUnsaved = false;
    std::vector<std::pair<Ref<Component>, StillOwed>> m_OwedOnClaim;
    void PayOfferedOfflineMoney();

    void InitEffects();
    /// Pays and runs the end callback of every flight that is still under way.
    void LandFlights();
    void FlyDiamonds(int count, int size, Vec2 start, Vec2 target, Callback<> onEnd);
    void FlyTickets(int count, int size, Vec2 start, Vec2 target, Callback<> onEnd);

    void InitLoadSp();
    void InitVipSkillIcon();
    void InitSkillBtnBg();
    void InitButtonSkinSpriteState();
    void InitBoosterCellSpDic();
    void StartProductionSkin();

    /// Tables and effects that no caller needs to see: GameControllerParts.h.
    struct Effects;
    struct Looks;
    std::unique_ptr<Effects> m_Effects;
    std::unique_ptr<Looks> m_Looks;
    std::unique_ptr<CommonFlowEventMonitor> _eventMonitor;
    std::unique_ptr<ProductionOperation> _ProductionOperation;

    int currentTime = 0;
    int addMoney = 0;
    int moneyIndex = 0;
    bool isOpenPurchase = true;
    bool isOpenScoring = true;
    bool isOpenFB = true;

    /// The time away and the earnings that the welcome-back dialog will offer, all the absences since it last opened,
    /// and whether it waits for the home screen.
    int64_t offlineDvalue = 0;
    BigInteger offlineMoney;
    bool isInUIHomeOpenOffline = false;
    /// What the open offline dialog is worth, and how much of that a save has already paid.
    BigInteger m_OfflineOffered;
    BigInteger m_OfflinePaid;

    /// The last promotion that began, and whether its pop-up waits for the home screen.
    std::unique_ptr<GameEventData> currentEventData;
    bool inUIHomeApperEventPromote = false;

    /// Where each pressed node rests.
    std::vector<std::pair<Ref<Node>, Vec2>> BtnReStoreDic;
};

/// The controller of the running game scene.
inline GameController& Game() { return *GameController::_instance; }
