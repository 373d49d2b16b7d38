#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

/// One point of a stored path.
struct FingerPath {
    Vec2 path;
};

struct TotalFingerPath {
    std::vector<FingerPath> paths;
    int partId = 0;
};

/// Saves the scene's path into the data folder, and loads those that ship in "FingerPathJson". Attribute: path.
class PathPlacer : public Component {
public:
    void Load(Properties& properties) override;

    /// Writes "<path><itemName>/<itemName><meshId>.json". Nothing for an empty name.
    void SaveFingerPath(const std::string& itemName, int meshId);
    /// Leaves _fingerData as it is when there is no such resource.
    void LoadFingerPath(const std::string& itemName, int meshId);

    /// What the saved files' names begin with.
    std::string path = "FingerPathJson/";
    /// What was last saved, and last loaded.
    std::vector<FingerPath> finger;
    TotalFingerPath _fingerData;
};
