/*
 * Preloads what a world needs and reports startup times as analytics events. StartLoad hands the
 * recorded first draws to Warming, then starts a coroutine that fills the public prefab fields
 * over several frames. Both the title screen and the transition between worlds call it, so
 * CurrentWorld must already name the world to load. The stopwatch methods share ReportDuration,
 * which turns a time into a bucket name.
 */
#include "game/loading/LoadResourcesScript.h"

#include "engine/core/Json.h"
#include "engine/render/Warming.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"
#include "state/storage/Storage.h"

REGISTER_COMPONENT(LoadResourcesScript);

namespace {

/// Sends the prefix with a bucket such as "500ms_" (below the first limit), "500ms_1000ms" or "3000ms" (from the last).
void ReportDuration(const std::string& prefix, TimeSpan duration, std::initializer_list<int> limits) {
    std::string lower;
    for (const int limit : limits) {
        const std::string upper = std::to_string(limit) + "ms";
        // The limits must ascend, because the first one above the duration decides. With 500 and
        // 1000, a time of 700 ms passes the first and is sent as "500ms_1000ms"; exactly 500 ms
        // falls into that bucket too.
        if (duration.TotalMilliseconds() < limit) {
            return GameController::GAEventNoKey(prefix + (lower.empty() ? upper + '_' : lower + '_' + upper));
        }
        lower = upper;
    }
    GameController::GAEventNoKey(prefix + lower);
}

/// What the first openings of the world's slowest panels draw, as build/warmlist recorded it: pictures, then glyphs.
void PrepareFirstOpenings() {
    std::vector<Warming::Item> items;
    for (const JsonValue& value : DBManager::DeserializeObjectJsonArray(WorldTablePath("Warmup"))) {
        const JsonObject& row = value.AsObject();
        // The "sprite" key alone tells a picture from glyphs. In a picture row "grey" and "colors"
        // may be left out, which means not grey and no colors.
        if (row.ContainsKey("sprite")) {
            items.emplace_back(Warming::Picture{row.GetString("sprite"), row.GetInt("level"),
                                                row.ContainsKey("grey") && row.GetBoolean("grey"),
                                                row.ContainsKey("colors") ? row.GetString("colors") : ""});
        } else {
            items.emplace_back(Warming::Glyphs{row.GetString("text"), row.GetFloat("size"), row.GetFloat("outline")});
        }
    }
    Warming::Prepare(std::move(items));
}

}  // namespace

void LoadResourcesScript::Awake() {
    Ins = this;
    m_Node->KeepAcrossScenes();
}

void LoadResourcesScript::StartLoad() {
    PrepareFirstOpenings();
    StartCoroutine(LoadTemplates());
}

Coroutine LoadResourcesScript::LoadTemplates() {
    // Built before the first wait, so the templates cannot come from two worlds if CurrentWorld
    // changes while this runs.
    const std::string world = "World_" + std::to_string(GameDataUtils.CurrentWorld);
    ProductionLineItem = Prefab::Load("Prefabs/UI/Item/" + world + "/ProductionLineItem");
    // Each wait gives the loading screen a frame between two loads, so its progress can keep
    // moving.
    co_await NextFrame{};
    FameVIP = Prefab::Load("Prefabs/Figures/" + world + "/FameVIP");
    co_await NextFrame{};
    ProfitsVIP = Prefab::Load("Prefabs/Figures/" + world + "/ProfitsVIP");
    co_await NextFrame{};
    VIPParent = Prefab::Load("Prefabs/VIPParent");
}

// The other three templates stay loaded. The next StartLoad fills this one again.
void LoadResourcesScript::UninstallAsset() { ProductionLineItem = {}; }

void LoadResourcesScript::LoadingPassTimeStop() const {
    ReportDuration("LoadingPassTime_", LoadingPassTime.Elapsed(), {500, 1000, 2000, 3000});
}

void LoadResourcesScript::DBInitPassTimeStop() const {
    ReportDuration("DBInitPassTime_", DBInitPassTime.Elapsed(), {100, 200, 600, 1000, 2000});
}

void LoadResourcesScript::GameControllerPassTimeStop() {
    // Later calls send the first time again: if the first call came after 4 seconds, one after a
    // minute still reports "2000ms_5000ms".
    if (!m_TimeToFirstScene) m_TimeToFirstScene = GameControllerPassTime.Elapsed();
    ReportDuration("GameControllerPassTime_", *m_TimeToFirstScene, {2000, 5000, 10000});
}
