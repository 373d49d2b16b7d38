#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

struct NodeTemplate;

using PrefabVariables = std::map<std::string, std::string, std::less<>>;

/// Reads the prefab at a resource path, and those that it includes. Throws ResourceError.
std::shared_ptr<NodeTemplate> ReadPrefab(std::string_view path, const PrefabVariables& globals);
