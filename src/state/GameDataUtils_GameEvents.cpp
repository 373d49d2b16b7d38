/*
 * Tracks timed game events: it moves repeating windows forward, decides from the given time which
 * events run, sends open and end reports and calls back for each event. CheckGameEventActive does
 * all the updating. The getters return copies of the stored state without asking the clock, so
 * Active is only as fresh as the last check. The child tables for shop and booster discounts share
 * one lookup.
 */
#include "engine/core/Log.h"
#include "platform/sdk/SDKSupervisor.h"
#include "state/GameDataUtils.h"

namespace {

/// By GameEventType.
constexpr std::array kEventKeys{"X4BUFF1001", "Recharge_discount2001", "Recharge_discount2002", "Booster_discount3001",
                                "GIFT10001"};

/// Moves a repeating window that has passed on to the one that runs at `now`, or else to the next.
void AdvanceWindow(GameEventData& event, int64_t now) {
    if (!event.IsLoop || now < event.EventStartDataTime || now < event.EventEndDateTime) return;
    // With start 100, EventCD 50 and duration 20, a `now` of 260 gives the window 250 to 270,
    // while 275 lies past that end and gives 300 to 320. EventCD counts from start to start and
    // must not be 0, as it is the divisor.
    int64_t start = now - (now - event.EventStartDataTime) % event.EventCD;
    if (now >= start + event.EventDuration) start += event.EventCD;
    event.EventStartDataTime = start;
    event.EventEndDateTime = start + event.EventDuration;
}

void GA_EventOpen(const GameEventData& event) {
    if (!event.Active) SDKSupervisor::GADesignEvent_NoKey("activity_open_" + event.EventID);
}

void GA_EventClose(const GameEventData& event) {
    if (event.Active) SDKSupervisor::GADesignEvent_NoKey("activity_end_" + event.EventID);
}

ChildEventData FindDiscounts(const OrderedMap<std::string, ChildEventData>& table, const std::string& childID) {
    if (const ChildEventData* discounts = table.Find(childID)) return *discounts;
    Log::Error("游戏活动子表类型Key错误 请检查类型Key是否正确");
    return {};
}

}  // namespace

void GameState::CheckGameEventActive(int64_t nowTime, const Callback<GameEventData>& activeCB,
                                     const Callback<GameEventData>& eventCloseCB) {
    std::vector<GameEventData> closed;
    std::vector<std::string> running;
    for (auto& [key, event] : GameEventDataDic) {
        AdvanceWindow(event, nowTime);
        const bool runs = nowTime >= event.EventStartDataTime && nowTime < event.EventEndDateTime;
        // Both reports compare against the Active left by the previous check, so the new value may
        // be stored only after them.
        runs ? GA_EventOpen(event) : GA_EventClose(event);
        event.Active = runs;
        event.CurrentDuration = runs ? event.EventEndDateTime - nowTime : 0;
        runs ? running.push_back(key) : closed.push_back(event);
    }

    // Callbacks wait until the loop over the table is done and work from copies or a fresh lookup,
    // so one that changes the table cannot disturb that loop.
    for (const GameEventData& event : closed) eventCloseCB(event);
    for (const std::string& key : running) {
        GameEventData& event = GameEventDataDic.at(key);
        if (SDKSupervisor::GetGARemoteConfige(event.EventID)) {
            activeCB(event);
        } else {
            event.Active = false;
            event.CurrentDuration = 0;
            eventCloseCB(event);
        }
    }
}

GameEventData GameState::GetGameEventData(GameEventType eventType) const {
    // at() throws for a value beyond the key table.
    return GetGameEventData(kEventKeys.at(static_cast<size_t>(eventType)));
}

GameEventData GameState::GetGameEventData(const std::string& eventType) const {
    if (const GameEventData* event = GameEventDataDic.Find(eventType)) return *event;
    Log::Error("游戏活动类型Key错误 请检查类型Key是否正确");
    return {};
}

bool GameState::GetGameEventActive(GameEventType eventType) const { return GetGameEventData(eventType).Active; }

bool GameState::GetGameEventActive(const std::string& eventType) const { return GetGameEventData(eventType).Active; }

ChildEventData GameState::GetShopEventCildConfigs(const std::string& childID) const {
    return FindDiscounts(ChildEvent_ShowConfigs, childID);
}

ChildEventData GameState::GetBoosterEventCildConfigs(const std::string& childID) const {
    return FindDiscounts(ChildEvent_BoosterConfigs, childID);
}
