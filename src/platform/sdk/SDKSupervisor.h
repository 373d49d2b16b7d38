#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Json.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "platform/sdk/ISupervisorCore.h"

class AndroidSDKMsgHandler;
class DBManager;

/// The SDK's numbers for the kinds of advertisement.
inline constexpr int kBannerAd = 0;
inline constexpr int kInterstitialAd = 1;
inline constexpr int kVideoAd = 2;

/// The game's one way to the host's SDK, to the analytics services and to its data on the game server. Reach it as
/// `Sdk()` (SDKSupervisorDemo.h). What is static needs no scene, and does nothing or gives a default without a host.
class SDKSupervisor : public Component, public ISupervisorCore {
public:
    /// Gets 1, the nickname and the avatar's address, or 0 and two empty texts.
    using SignInCallback = Callback<int, std::string, std::string>;

    // ---- Start-up, device and parameters (SDKSupervisor.cpp) ----

    /// Starts the SDK, loads the tables and the saved game, and starts the game server's client.
    virtual void InitSDKDemoInLoadingScreen();
    void initSupervisor() override;
    void DeployPlatform() override;
    void DeployUsefullFunc() override;
    void DeployStatistical() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

    /// The day of the first start; nothing when it is missing or damaged.
    static std::optional<DateTime> StoredBirthDay();
    /// Records today as that day, unless there is one.
    static void UserbirthDayInfor();
    /// Once a day, from more than a day after the first start on, tells the day action how many days have passed.
    virtual void caculatePlayer7Day();
    void SetCaculateDayAction(Callback<int> action) { _CaculateDayAction = std::move(action); }

    const std::string& GetDeviceId();
    /// The device of the friend whose invitation brought this player.
    static std::string GetOtherDeviceId();
    /// The device and the app, as the JSON text that goes with every request to the game server.
    static std::string GetCommonJson();
    static int64_t GetTimeStamp_AS();
    static int GetNotchHeight();
    /// A test build trusts the device's clock.
    static bool isTest();
    static void CopyToClipboard(std::string_view text);
    static std::string CompressStr(std::string_view text);
    static std::string DeCompressStr(std::string_view text);

    /// Reads the host's configuration parameters, once.
    static void GetConfigParam();
    static bool IsBuildDebug();
    /// Whether the traffic with the game server is logged.
    static bool IsCommonLog();
    static bool IsShowReview();
    static std::string GetReviewUrl();
    static bool GetGameType();
    static bool IsDesignEventServiceOn();
    static bool IsLevelServiceOn();

    // ---- Advertisements and the SDK's messages (SDKSupervisor_Ads.cpp) ----

    /// ADSPlacement and then ShowADS, for a rewarded video. `onReward` runs only if it was watched to its end.
    void ShowVideo(std::string_view placement, int adPlace, Callback<> onReward);
    /// Names the place in the game from which the next advertisement is shown.
    static void ADSPlacement(std::string_view placement);
    /// `isfinish` runs when a video has earned its reward, or when an interstitial has closed.
    virtual void ShowADS(int adType, int adPlace, Callback<> isfinish, const JsonObject* eventJsonStr = nullptr);
    virtual void receivedAdMsg(const JsonObject& jobj);
    /// Runs in the frame in which an advertisement's reward has been given and counted, so that the game can keep
    /// both at once.
    void SetUpRewardKeeper(Callback<> keep) { m_KeepReward = std::move(keep); }

    /// A video or an interstitial is on the screen.
    bool ADSPlaying() const { return m_ADSPlaying; }
    void SetADSPlaying(bool playing) { m_ADSPlaying = playing; }
    /// Whether one of each kind is ready.
    bool HasBanner() const { return m_HasBanner; }
    bool HasScreenADS() const { return m_HasScreenADS; }
    bool HasVideoADS() const { return m_HasVideoADS; }
    void SetADSState(int adType, bool state);
    int AdPlace() const { return m_AdPlace; }
    void SetAdPlace(int place) { m_AdPlace = place; }

    void RemoveADS();
    void UnlockForADS(std::string_view level);
    void Privacy();

    // ---- Login, sharing, notifications, rankings and invites (SDKSupervisor_Social.cpp) ----

    void FBSignIn(SignInCallback callback);
    /// `image` holds a picture file's bytes, or nothing. The callback gets the SDK's status.
    void ShareToFriend(int type, std::string_view title, std::string_view description, std::string_view gifName,
                       std::string_view image, std::string_view key, Callback<int> callback);
    void FBShare(Callback<int> callback);
    void SendNotification(std::string_view type, std::string_view title, std::string_view message, int seconds);

    /// The games service and its leaderboards. Only a player who is signed in sees them or sends scores.
    static bool LoginGooglePlayState();
    void SignInGooglePlay();
    void ShowRankingList();
    void SendRankingList(int board, int64_t score);

    /// Uploads this world's total level to the game server's ranking; the loop does so now and once a minute.
    static void SendCurrentMapProductionLev();
    static void LoopSendCurrentMapProductionLev();
    /// Fills the ranking of GameDataUtils, then dispatches "RefreshRank" and "HideConnectMask". No rows, no events.
    static void GetRankData();
    /// Fills the invites of GameDataUtils.
    static void GetInviteInfo();
    static void SetInviteSuccess(int type);
    static void setUserInfo(std::string_view nickName, std::string_view headImgUrl);
    /// Tells the game server the player's own nickname, which it keeps for this device and makes a sign-in's profile
    /// of, and then runs `then`. The game does so at each start, since a save copied into another data folder comes to
    /// the server as a device that it has never heard of, and a sign-in does so first while no start has got through.
    void TellServerTheName(Callback<> then = {});
    static void SaveRewardData(std::string_view value, std::string_view key);

    // ---- Analytics (SDKSupervisor_Analytics.cpp) ----

    /// Sends the statistics table's name for `key` with ":" and each argument, or else the bare key.
    static void GADesignEvent(std::string_view key, const std::vector<std::string>& args = {});
    static void GADesignEvent_NoKey(std::string_view name);
    static constexpr float kNoEventValue = -1000;
    static void NewDesignEvent(std::string_view name, float value = kNoEventValue);
    /// For the level service, to which each era between two rebirths is a level.
    static void LevelStarted(std::string_view level);
    static void LevelFinished(std::string_view level);
    /// Whether a promotion is switched on. No switch is ever set remotely: only tests set them.
    static bool GetGARemoteConfige(std::string_view key);
    static void SetRemoteSwitches(std::vector<std::string> keys) { s_RemoteSwitches = std::move(keys); }
    void GARemoteConfigeUpdate(Callback<> action) { m_RemoteConfigUpdated.Add(std::move(action)); }
    void SetLevelServiceKey(std::string key) { m_LevelServiceKey = std::move(key); }

    void FBDataLevel(int level);
    void FBDataTrutorial(int success);
    void FBDataUnlock(int line);
    /// An event object made of texts "key:value". Malformed ones are logged and left out.
    static JsonObject Log2TTPoint(const std::vector<std::string>& pairs);

    // ---- What only other platforms act on ----

    void ShowIOSAdvertisement() {}
    void RewardVedioLoaded() {}
    void RewardVedioFinished() {}
    void RemoveBanner() {}
    void SharedApplication() {}
    void ShowConsent() {}

protected:
    Ref<DBManager> _dBManager;
    /// Runs at the end of every advertisement that covered the game, with what is to follow the offline check that it
    /// makes: the reward or the finish, or nothing for a video that was closed early. Without it, that runs at once.
    Callback<Callback<>> extraVedioCb;

private:
    /// A call whose result counts. It gives null while the SDK has not started.
    static JsonValue CallSdk(std::string_view method, const JsonArray& args = {});
    /// A call that is answered, if at all, by a message. False when there is nobody to send it to.
    bool Dispatch(std::string_view method, const JsonArray& args = {});
    /// Null when it is not set.
    static const JsonValue& Param(std::string_view key);

    void OnVideoFinished(bool rewarded);
    void OnAdClosed(int adType);
    /// Gives the reward, counts the advertisement and has both kept.
    void FinishAd();
    /// Has the time that the advertisement covered worked out, and then runs `then`.
    void AfterTheAbsence(Callback<> then);
    void OnSignIn(const JsonObject& message);

    /// Whether the host has given us its SDK.
    static inline bool sdkLogic = false;
    static inline std::optional<JsonObject> configParams;
    static inline std::vector<std::string> s_RemoteSwitches;
    static const class StaticReset kReset;

    Ref<AndroidSDKMsgHandler> _androidSDKMsgHandler;
    std::string deviceId;
    std::string m_LevelServiceKey;
    bool m_ServerHasTheName = false;
    bool m_ADSPlaying = false;
    bool m_HasBanner = false;
    bool m_HasScreenADS = false;
    bool m_HasVideoADS = false;
    int m_AdPlace = 0;

    /// Runs once, for the first report that the advertisement has paid or closed.
    Callback<> _isfinish;
    Callback<> m_KeepReward;
    // Each of these stays until the next request of its kind replaces it.
    SignInCallback signState;
    Callback<int> shareState;

    Callback<int> _CaculateDayAction;
    Signal<> m_RemoteConfigUpdated;
};
