/*
 * Loads the timed promotions with their display and discount tables, and saves the windows in
 * which the promotions run. LoadGameEventConfigs reads the table first, where EventTableForm works
 * out a window from the start text, and then reads the stored windows over it, so a looping
 * promotion can go on from its saved times. The result is kept in GameEventDataDic under EventType
 * followed by EventID, and SaveGameEventConfigs writes the windows from there.
 */
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "framework/loop/TimeHelper.h"
#include "state/storage/Storage.h"

namespace {

constexpr char kWindowsKey[] = "UserGameEventData";
constexpr std::string_view kNever = "-1";

using Display = std::pair<std::string, GameEventDisplayConfigs>;

int64_t StringToDataTimeLong(int Year, int Month, int Day, int Hour, int Minute, int Second) {
    return TimeHelper::ConvertDateTimeInt(DateTime(Year, Month, Day, Hour, Minute, Second));
}

/// Six integers joined by "_", from the year down to the second.
std::optional<int64_t> ParseStart(std::string_view text) {
    std::vector<int> parts;
    // A part that is not an integer ends the parse with nullopt, and so does any count of parts
    // other than six.
    for (const std::string& part : Strings::Split(text, '_')) {
        const std::optional<int> number = Strings::ParseInt(part);
        if (!number) return std::nullopt;
        parts.push_back(*number);
    }
    if (parts.size() != 6) return std::nullopt;
    return StringToDataTimeLong(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]);
}

void EventTableForm(Fields& fields, GameEventData& event) {
    // The table holds a number where the event has a flag. Only 1 sets DataCover; any other value
    // clears it.
    int dataCover = 0;
    fields("EventID", event.EventID);
    fields("EventType", event.EventType);
    fields("ChildEventID", event.ChildEventID);
    fields("Version", event.Version);
    fields("DataCover", dataCover);
    fields("EventStartTime", event.EventStartTime);
    fields("EventDuration", event.EventDuration);
    fields("EventCD", event.EventCD);
    event.DataCover = dataCover == 1;

    // A start of "-1" means no schedule, so the row is done before IsLoop and the window are set.
    if (event.EventStartTime == kNever) return;
    const std::optional<int64_t> start = ParseStart(event.EventStartTime);
    // Besides a start that can be parsed, a loop needs a positive EventCD. A row that fails is
    // reported and stays in the table, but gets no window.
    if (!start || event.EventCD <= 0) {
        Log::Fault("The promotion {} has no usable schedule", event.EventID);
        return;
    }
    event.IsLoop = true;
    event.EventStartDataTime = *start;
    // A start of 1000 with a duration of 600 ends at 1600.
    event.EventEndDateTime = *start + event.EventDuration;
}

void WindowForm(Fields& fields, GameEventData& event) {
    // A copy, so that a read can compare the stored version with the table's without overwriting
    // it.
    int version = event.Version;
    fields("Version", version);
    // Handled before the test below, so Active is read from the record even when the table's
    // window is kept.
    fields("Active", event.Active);
    // The table's window wins for a promotion that does not loop, and for one with DataCover whose
    // version has changed, say from 2 in the record to 3 in the table. Without DataCover the
    // stored window is used despite a new version. A write goes on to both times in any case.
    const bool tableHolds = !event.IsLoop || (event.DataCover && version != event.Version);
    if (fields.IsReading() && tableHolds) return;
    fields("EventStartDataTime", event.EventStartDataTime);
    fields("EventEndDateTime", event.EventEndDateTime);
}

void DisplayForm(Fields& fields, Display& row) {
    auto& [id, display] = row;
    fields("activity_id", id);
    fields("Entrance_picture", display.EntranceSpriteName);
    fields("eventover_picture", display.EventoverSpriteName);
    fields("ad_picture", display.ADSpriteName);
    fields("banner_picture", display.BannerSpriteName);
    // The same column as for EventoverSpriteName above, so both fields get one picture name.
    fields("eventover_picture", display.OverSpriteName);
    fields("activity_title", display.ADTitleKey);
    fields("activity_description", display.DescriptionKey);
    fields("btn_text", display.BtnTextKey);
}

/// Each row has the keys `prefix` + `first` to `prefix` + `last`, whose texts are a value and a flag joined by "_".
OrderedMap<std::string, ChildEventData> ReadDiscounts(std::string_view path, const std::string& prefix, int first,
                                                      int last) {
    OrderedMap<std::string, ChildEventData> discounts;
    for (const JsonValue& element : DBManager::DeserializeObjectJsonArray(path)) {
        const JsonObject& row = element.AsObject();
        ChildEventData discount;
        // The lists count from 0 whatever `first` is: with a first item of 1, that item is found
        // at index 0.
        for (int item = first; item <= last; ++item) {
            const auto parts = Strings::Split(row.GetString(prefix + std::to_string(item)), '_');
            discount.ValueList.push_back(parts[0]);
            // The text "5_1" gives the value "5" with the tag shown; "5_0" and a plain "5" give
            // the same value without it.
            discount.ShowTagList.push_back(parts.size() > 1 && parts[1] == "1");
        }
        discounts.emplace(row.GetString("sub_activity_id"), std::move(discount));
    }
    return discounts;
}

}  // namespace

void DBManager::LoadGameEventConfigs() {
    auto events = ReadTable<GameEventData>("Configs/GameEventConfigs", 0, EventTableForm);
    // Has to come before the dictionary is filled, because the entries are made from these events
    // and would otherwise hold the table's windows.
    ReadStoredOver(kWindowsKey, events, WindowForm);
    GameDataUtils.GameEventDataDic.clear();
    for (const GameEventData& event : events)
        GameDataUtils.GameEventDataDic.emplace(event.EventType + event.EventID, event);
}

void DBManager::SaveGameEventConfigs(JsonObject& out) {
    JsonArray windows;
    for (auto& [key, event] : GameDataUtils.GameEventDataDic) windows.Add(WriteRecord(event, WindowForm));
    out.Set(kWindowsKey, windows.Dump());
}

void DBManager::LoadGameEventDisplayConfigs() {
    GameDataUtils.GameEventDisplayDic.clear();
    for (const auto& [id, display] : ReadTable<Display>("Configs/GameEventDisplayConfigs", 0, DisplayForm)) {
        GameDataUtils.GameEventDisplayDic.emplace(id, display);
    }
}

void DBManager::LoadChildEventBoosterConifgs() {
    GameDataUtils.ChildEvent_BoosterConfigs = ReadDiscounts("Configs/ChildEvent_BoosetConfigs", "", 0, 9);
}

void DBManager::LoadChildEventShopConifgs() {
    // Reads five columns, DiamondShopItemName1 to DiamondShopItemName5, into the indexes 0 to 4.
    GameDataUtils.ChildEvent_ShowConfigs = ReadDiscounts("Configs/ChildEvent_ShopConfigs", "DiamondShopItemName", 1, 5);
}
