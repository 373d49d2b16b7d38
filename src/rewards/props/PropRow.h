#pragma once

class Node;
struct PropsConfigs;

/// The picture and the texts of a prop, on a node made from Prefabs/Props/Row.
namespace PropRow {

/// A time jump is shown with what it would pay now.
void Show(const Node& row, const PropsConfigs& prop);

}  // namespace PropRow
