#pragma once

#include <string>

#include "engine/core/Object.h"

class Image;
struct MilestoneData;
struct ProductionData;

/// How the tower and the milestone views alike present a line.
namespace LineLooks {

/// The shop's name. Line -1 is all of them.
std::string Name(int line);
/// Shows the line's icon at a fraction of its native size.
void ShowIcon(const Ref<Image>& image, int line, float scale);
/// How far the line has come from its last milestone to its next. Full when none is left.
float MilestoneProgress(const ProductionData& line);
/// "Speed X2".
std::string Bonus(const MilestoneData& milestone);

}  // namespace LineLooks
