/*
 * Reports what happens in the game to the analytics services behind the host's SDK. A design event
 * is looked up in the statistics table, extended with its arguments and passed to NewDesignEvent,
 * where all of them leave. Static methods go through CallSdk, since Dispatch needs an object.
 */
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "platform/sdk/AndroidSDKMsgHandler.h"
#include "platform/sdk/SDKSupervisor.h"
#include "state/GameDataUtils.h"

void SDKSupervisor::DeployStatistical() {
    // The handler must be set by now. Its answer to this start is what raises the signal for
    // GARemoteConfigeUpdate.
    _androidSDKMsgHandler->DeployFunc("designEvents.start",
                                      {this, [this](const JsonObject&) { m_RemoteConfigUpdated.Raise(); }},
                                      {Param("designEventsGameKey"), Param("designEventsSecretKey")});
    Dispatch("levelEvents.start", {Param("levelEventsAppKey"), Param("levelEventsChannel").AsString()});
    Log::Info("-----------------------SDK init---------------------");
}

void SDKSupervisor::GADesignEvent(std::string_view key, const std::vector<std::string>& args) {
    const StatisticsData* row = GameDataUtils.statisticsDatas.Find(std::string(key));
    if (!row) {
        // A key that the table lacks is sent without its arguments.
        GADesignEvent_NoKey(key);
        return;
    }
    std::string name = row->KeyValue;
    // The name "Shop" with the arguments "2" and "gem" becomes "Shop:2:gem".
    for (const std::string& argument : args) name += ":" + argument;
    NewDesignEvent(name);
}

void SDKSupervisor::GADesignEvent_NoKey(std::string_view name) { NewDesignEvent(name); }

void SDKSupervisor::NewDesignEvent(std::string_view name, float value) {
    JsonArray event{name};
    // The value -1000 itself cannot be reported, since it means that there is none.
    if (value != kNoEventValue) event.Add(value);
    CallSdk("designEvents.add", event);
}

void SDKSupervisor::LevelStarted(std::string_view level) { CallSdk("levelEvents.begin", {level}); }

void SDKSupervisor::LevelFinished(std::string_view level) { CallSdk("levelEvents.finish", {level}); }

void SDKSupervisor::FBDataLevel(int level) {
    // The level goes as text here, while FBDataUnlock sends a number under the same key.
    Dispatch("hh", {JsonObject{{"type", "level"}, {"level", std::to_string(level)}}.Dump()});
}

void SDKSupervisor::FBDataTrutorial(int success) {
    Dispatch("hh", {JsonObject{{"type", "trutorial"}, {"success", success}}.Dump()});
}

void SDKSupervisor::FBDataUnlock(int line) { Dispatch("hh", {JsonObject{{"type", "unlock"}, {"level", line}}.Dump()}); }

JsonObject SDKSupervisor::Log2TTPoint(const std::vector<std::string>& pairs) {
    JsonObject event;
    for (const std::string& pair : pairs) {
        const std::vector<std::string> parts = Strings::Split(pair, ':');
        // A value with a colon of its own gives three parts or more, so the pair is left out.
        if (parts.size() != 2) {
            Log::Error("埋点输入格式错误");
        } else if (parts[0].empty() || parts[1].empty()) {
            Log::Error("埋点key valuev 存在空字段");
        } else {
            event.Set(parts[0], parts[1]);
        }
    }
    return event;
}

bool SDKSupervisor::GetGARemoteConfige(std::string_view key) {
    return std::find(s_RemoteSwitches.begin(), s_RemoteSwitches.end(), key) != s_RemoteSwitches.end();
}
