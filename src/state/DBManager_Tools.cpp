/*
 * Sums the cost factors of each production line up to each level count in ExpandByIndex, and
 * writes the sums to a JSON file with one row per line. An existing file is overwritten.
 */
#include <fstream>

#include "engine/core/Log.h"
#include "state/DBManager.h"
#include "state/GameDataUtils.h"

namespace {

/// The sum of a line's cost factors over its first `levels` levels.
BigInteger GetEquation(int levels, int line) {
    BigInteger sum;
    for (int level = 1; level <= levels; ++level) sum += GameDataUtils.SplitLevelGetCost(level, line);
    return sum;
}

}  // namespace

bool DBManager::ADDtionJson(const std::filesystem::path& folder) {
    JsonArray table;
    for (int line = 0; line < kLineCount; ++line) {
        JsonObject row;
        for (const int levels : ExpandByIndex) {
            // The row's size before the insertion numbers the columns from 0. The sums are written
            // as text, because a JSON number may lose digits of a large integer.
            row.Set("Addtion_" + std::to_string(row.size()), GetEquation(levels, line).ToString());
        }
        table.Add(std::move(row));
    }
    return SaveLevelUsingPath(folder / "temptestAddtion.json", table.Dump());
}

bool DBManager::SaveLevelUsingPath(const std::filesystem::path& mpath, std::string_view json) {
    if (mpath.empty()) {
        Log::Error("Invalid path given");
        return false;
    }
    Log::Info("work  {}", mpath.string());
    std::ofstream file(mpath, std::ios::binary);
    // The flush makes a write error show up before the checks below; otherwise it could surface
    // only when the stream closes, after the result was returned.
    file << json << std::flush;
    if (!file) Log::Error("Cannot write {}", mpath.string());
    return file.good();
}
