/*
 * Turns the first PathCreator's points into JSON in the data folder, and reads such JSON back from
 * the resources into _fingerData. The two sides share only the file stem: loading uses a fixed
 * folder and ignores `path`.
 */
#include "world/paths/PathPlacer.h"

#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "engine/scene/Properties.h"
#include "engine/storage/DataFolder.h"
#include "world/paths/PathCreator.h"

REGISTER_COMPONENT(PathPlacer);

namespace {

// Each item has its own folder: "cup" with mesh 3 gives "cup/cup3".
std::string FileStem(const std::string& itemName, int meshId) {
    return itemName + "/" + itemName + std::to_string(meshId);
}

}  // namespace

void PathPlacer::Load(Properties& properties) { properties.Read("path", path); }

void PathPlacer::SaveFingerPath(const std::string& itemName, int meshId) {
    if (itemName.empty() || !PathCreator::First()) return;
    finger.clear();
    JsonArray paths;
    for (const Vec2 point : PathCreator::First()->path.Points()) {
        finger.push_back({point});
        paths.Add(JsonObject{{"path", JsonObject{{"x", point.x}, {"y", point.y}}}});
    }
    const JsonObject file{{"paths", std::move(paths)}, {"partId", meshId}};
    DataFolder::Write(path + FileStem(itemName, meshId) + ".json", file.Dump() + "\n");
}

void PathPlacer::LoadFingerPath(const std::string& itemName, int meshId) {
    const std::string resource = "FingerPathJson/" + FileStem(itemName, meshId);
    if (!Resources::Locate(resource, ".json")) return;
    const auto file = JsonObject::Parse(Resources::Read(resource, ".json"));
    // A file that does not parse also leaves the earlier data in place.
    if (!file) return;
    // Replaces the whole record, so the points below start from an empty list.
    _fingerData = {.partId = file->GetInt("partId")};
    for (const JsonValue& entry : (*file)["paths"].AsArray()) {
        _fingerData.paths.push_back({{entry["path"]["x"].AsFloat(), entry["path"]["y"].AsFloat()}});
    }
}
