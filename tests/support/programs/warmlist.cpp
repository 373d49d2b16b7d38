// Records what the first openings of the slowest panels draw, in each of their states in the gallery, for the loading
// screens to prepare.

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>

#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/render/BitmapDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/Warming.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"
#include "support/Gallery.h"
#include "support/HeadlessGame.h"

namespace {

/// The panels whose first opening took longest in the benchmark. What is prepared stays in the atlas, on a page of its
/// own, so each one more costs memory.
const std::vector<std::string> kSlowestPanels{"UI_BeginPanel",    "UI_TreasureHuntPanel", "UI_EventDescribePanel",
                                              "UI_RiseFamePanel", "UI_UpgradePanel",      "UI_SetLanguagePanel"};

/// As long as the benchmark watches an opening.
constexpr float kOpeningSeconds = 0.25f;
/// Only glyphs of large texts are prepared. The others, a fraction of a millisecond each, are mostly there already, and
/// the home screen would draw some of them from the page of the prepared ones, which takes more draw calls. Those of a
/// text that is briefly shown larger still, as it grows into place, would take more room than they save time.
constexpr float kLargeText = 64;
constexpr float kLargestText = 128;
/// The benchmark's window, whose size decides which sprites count as small.
constexpr int kWidth = 540;
constexpr int kHeight = 960;

/// What a world's openings drew that its home screen had not, in the order they drew it.
class Record {
public:
    void Add(const std::vector<Warming::Item>& items) {
        for (const Warming::Item& item : items) {
            if (const auto* picture = std::get_if<Warming::Picture>(&item)) {
                if (m_Seen.insert(*picture).second) m_Pictures.push_back(*picture);
                continue;
            }
            const auto& glyphs = std::get<Warming::Glyphs>(item);
            if (glyphs.fontSize < kLargeText || glyphs.fontSize > kLargestText) continue;
            std::string& characters = m_Glyphs[{glyphs.fontSize, glyphs.outline}];
            if (characters.find(glyphs.characters) == std::string::npos) characters += glyphs.characters;
        }
    }

    /// One row to a line.
    std::string Rows() const {
        std::vector<std::string> rows;
        for (const Warming::Picture& picture : m_Pictures) {
            JsonObject row{{"sprite", picture.path}, {"level", picture.level}};
            if (picture.grey) row.Set("grey", true);
            if (!picture.colors.empty()) row.Set("colors", picture.colors);
            rows.push_back(row.Dump());
        }
        for (const auto& [size, characters] : m_Glyphs) {
            rows.push_back(JsonObject{{"text", characters}, {"size", size.first}, {"outline", size.second}}.Dump());
        }
        return "[\n" + Strings::Join(rows, ",\n") + "\n]\n";
    }

private:
    std::vector<Warming::Picture> m_Pictures;
    std::set<Warming::Picture> m_Seen;
    std::map<std::pair<float, float>, std::string> m_Glyphs;
};

/// The game at home in a world, drawn by a renderer of its own.
struct Visit {
    explicit Visit(int world) {
        renderer.SetViewport({{}, {float(kWidth), float(kHeight)}});
        game.afterFrame = [this] { renderer.DrawScene(); };
        if (Gallery::kFestivals >> world & 1) GameDataUtils.m_CurrentActivityID = world;
        if (world != 0) game.GoToWorld(world);
    }

    HeadlessGame game{{.played = true}};
    BitmapDevice device{kWidth, kHeight};
    Renderer renderer{device};
};

std::string RecordWorld(int world, const std::vector<std::string>& panels) {
    Record record;
    std::optional<Visit> visit;
    for (const Gallery::Exhibit& exhibit : Gallery::Exhibits()) {
        if (!(exhibit.worlds >> world & 1) || std::ranges::find(panels, exhibit.panel) == panels.end()) continue;
        if (!visit) visit.emplace(world);
        visit->game.SettleAtHome();
        Warming::Record(true);
        exhibit.open(visit->game);
        visit->game.Wait(kOpeningSeconds);
        record.Add(Warming::TakeRecorded());
        Warming::Record(false);
        std::cerr << "world " << world << ": " << exhibit.Name() << '\n';
        if (exhibit.isLasting) visit.reset();
    }
    return record.Rows();
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path folder;
    std::vector<std::string> panels = kSlowestPanels;
    CLI::App app(
        "Records the pictures and glyphs that the first openings of panels draw, which a loading screen "
        "prepares, and writes FOLDER/World_<n>/Warmup.json.");
    app.add_option("FOLDER", folder, "resources/Configs")->required();
    app.add_option("--panels", panels, "The panels; by default those that were slowest to open")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    try {
        for (int world = 0; world < kWorldCount; ++world) {
            const std::string rows = RecordWorld(world, panels);
            std::ofstream out(folder / ("World_" + std::to_string(world)) / "Warmup.json");
            out << rows;
            if (!out) throw std::runtime_error("cannot write in " + folder.string());
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "warmlist: " << error.what() << '\n';
        return 1;
    }
}
