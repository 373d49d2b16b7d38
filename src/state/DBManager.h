#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/scene/Component.h"

class Sprite;

/// Reads the tables into GameDataUtils, and moves the player's state between it and the preferences.
///
/// Every operation is static. The component itself, which sits beside the platform bridge, only saves at quit.
/// A missing or malformed table throws ResourceError. Stored data is never trusted: whatever it holds, the loaded
/// state has lists of the right lengths, known ids and values in range.
class DBManager : public Component {
public:
    // ---- The passes (DBManager.cpp) ----

    /// Loads everything, in the main world.
    static void StartLoading();
    /// Loads what differs between worlds, for the world that was last saved with the general section.
    static void ChangeWorldLoadData();
    /// Saves everything. Does nothing before the first load, or between choosing a new world and loading it.
    static void SaveData();
    void OnApplicationQuit() override;

    /// A table under Configs/.
    static JsonArray DeserializeObjectJsonArray(std::string_view Path);
    static JsonObject DeserializeObjectJsonObject(std::string_view Path);
    /// The JSON stored under a key, or nothing. A text that cannot be parsed is moved to the key + ".damaged".
    static std::optional<JsonArray> isOldUser(const std::string& keyword);
    static std::optional<JsonObject> isOldUserJobj(const std::string& keyword);
    /// A picture file inside the data folder; empty when it is missing, damaged or elsewhere.
    static Sprite byteToSprite(const std::string& name);

    // ---- Language (DBManager_Language.cpp) ----

    /// Takes the stored language, or else the device's, and loads its texts.
    static void LoadLanguage();
    /// Loads the texts of GameDataUtils.CurrentLanguage, stores that choice and relabels every keyed Text.
    static void LoadlanguageInfor();

    // ---- Sections that are also used outside the passes ----

    /// `isChange` keeps the stored world; otherwise the main world is entered.
    static void LoadGeneralData(bool isChange);
    static void SaveGeneralData();
    /// Stores the event's score, and sums the pass's points again.
    static void LoadBattlePassScore();
    static void ClearBattlePassData();
    /// The pass's claim records: the stored ones, or else new ones.
    static void LoadBattlePassRewardData();

    // ---- The state as one document (DBManager_Document.cpp) ----

    /// What a save would store now for the current world, as far as a restore takes it.
    static JsonObject GetGameAllData();
    /// Writes such a document to the preferences, for StartLoading to read. An incomplete one is refused whole.
    static bool LoadGameAllData(const JsonObject& obj);

    // ---- Developer tools (DBManager_Tools.cpp) ----

    /// Loads the cost tables of any world.
    static void LoadProductionEquation(int worldId);
    /// Works the bulk-purchase table out from the loaded cost table, and writes it to `folder`.
    static bool ADDtionJson(const std::filesystem::path& folder);
    /// Writes a report. A failure is logged and gives false.
    static bool SaveLevelUsingPath(const std::filesystem::path& mpath, std::string_view json);

    /// The numbers of levels that the bulk-purchase table prices.
    static constexpr std::array<int, 5> ExpandByIndex{1, 10, 100, 1000, 5000};

private:
    enum class Pass { StartUp, WorldChange };
    static void RunLoadPass(Pass pass);

    // DBManager_Language.cpp
    static void ChooseLanguageFirst();
    static void LoadBigIntIndex();
};
