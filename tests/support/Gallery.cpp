/*
 * Leads a headless game through the exhibits of one world and returns what is wrong with them as
 * lines of text. Walk picks the rows that fit the tour and passes each to Visit, which opens the
 * panel, takes a picture if there is a folder, and has the Proofreader read the texts and buttons.
 * Between exhibits the game is either brought home or thrown away, so each one starts from the
 * home screen. Exceptions and logged faults join the same list as the flaws that were read.
 */
#include "support/Gallery.h"

#include <fmt/core.h>

#include <memory>
#include <regex>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/schedule/ActivityController.h"
#include "framework/events/CEventMonitor.h"
#include "framework/panels/PanelManager.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"
#include "support/HeadlessGame.h"
#include "support/Stages.h"

namespace Gallery {
namespace {

constexpr char kHome[] = "UI_MenuNavigation";
constexpr float kSmallestText = 25.5f;
constexpr float kSmallestButton = 87.5f;
constexpr int kMostStackedPanels = 8;

void GoHome(HeadlessGame& game) {
    // The limit keeps a panel that refuses to close from holding up the tour for good.
    for (int closed = 0; closed < kMostStackedPanels && game.Top() != kHome; ++closed) {
        Game().CloseCurrentPanelNotAnim();
        game.RunFrames(1);
    }
    Events::DisPatchEvent("CloseMenuButtonDynamic");
}

/// A player who has everything unlocked and shops open in `tour.world`, while that world's festival runs.
std::unique_ptr<HeadlessGame> StartGame(const Tour& tour) {
    auto game = std::make_unique<HeadlessGame>(GameSetup{.played = tour.isPlayed});
    Game().SetLanguage(tour.language);
    game->WaitFor([] { return ActivityController::Instance().isInActivity; }, 2);
    if (tour.world != 0) {
        // The shift binds tighter than the &, so this tests the world's own bit: 0b11100 shifted
        // by 2 ends in 1, so world 2 has a festival, while shifted by 1 it ends in 0. The id is
        // set before the world is entered.
        if (kFestivals >> tour.world & 1) GameDataUtils.m_CurrentActivityID = tour.world;
        game->GoToWorld(tour.world);
    }
    if (!GameDataUtils.m_ProductionData.front().Active) {
        Stages::OpenLines(5, 8, true);
        GameController::ADDMoney(BigInteger::Pow(10, 15));
        game->GoToWorld(0);  // the tower is built on arrival
        game->GoToWorld(tour.world);
    }
    game->Wait(1.5f);
    GoHome(*game);
    return game;
}

/// How large the node is on the screen, as a factor.
float ScreenScale(const Node& node) { return std::sqrt(std::abs(node.LocalToScreen().Determinant())); }

/// Gathers the flaws of a tour. Each is told once, at the first exhibit that shows it.
class Proofreader {
public:
    explicit Proofreader(bool isPicky) : m_IsPicky(isPicky) {}

    void Read(const std::string& exhibit, const Node& root) {
        for (const Ref<Text>& text : root.GetAllInChildren<Text>()) {
            const std::string flaw = FlawOf(*text);
            if (flaw.empty()) continue;
            // Keeps each flaw on one line of the report.
            const std::string words = Strings::Replace(text->GetText(), "\n", "\\n");
            Note(exhibit, fmt::format("{} {}: \"{}\"", ShortPath(*text->GetNode()), flaw, words));
        }
        if (!m_IsPicky) return;
        for (const Ref<Button>& button : root.GetAllInChildren<Button>()) {
            const Node& node = *button->GetNode();
            const Vec2 size = node.ScreenRect().Size();
            if (HeadlessEngine::IsVisible(node) && std::min(size.x, size.y) < kSmallestButton) {
                Note(exhibit, fmt::format("{} is a small button: {:.0f} x {:.0f}", ShortPath(node), size.x, size.y));
            }
        }
    }

    void Note(const std::string& exhibit, const std::string& flaw) {
        if (m_Told.insert(flaw).second) flaws.push_back(exhibit + ": " + flaw);
    }

    std::vector<std::string> flaws;

private:
    static std::string ShortPath(const Node& node) { return node.Parent()->Name() + "/" + node.Name(); }

    std::string FlawOf(const Text& text) const {
        static const std::regex kPlaceholder(R"(\{\d+\})");
        // Finds an underscore between a letter and a word character, as in "Fame_0", or a capital
        // with two small letters on either side, as in "btnBuy". A name such as "McCoy" passes,
        // having just one small letter before its second capital.
        static const std::regex kIdentifier(R"([A-Za-z]_\w|[a-z]{2}[A-Z][a-z]{2})");
        const std::string& words = text.GetText();
        if (words.empty()) return {};
        if (std::regex_search(words, kPlaceholder)) return "is not filled in";
        if (std::regex_search(words, kIdentifier)) return "shows a raw key";
        if (text.HasMissingGlyph()) return "lacks a glyph";
        if (text.Overflows()) return "overflows";
        // The checks above apply to hidden texts too; only the size is left to picky tours and
        // visible texts.
        if (!m_IsPicky || !HeadlessEngine::IsVisible(*text.GetNode())) return {};
        // A fitted size of 30 on a node drawn at 0.8 counts as 24, which is below the limit of
        // 25.5.
        const float size = text.FittedFontSize() * ScreenScale(*text.GetNode());
        return size < kSmallestText ? fmt::format("is small ({:.0f})", size) : "";
    }

    bool m_IsPicky;
    std::set<std::string> m_Told;
};

void Visit(const Exhibit& exhibit, const Tour& tour, HeadlessGame& game, Proofreader& reader) {
    exhibit.open(game);
    game.Wait(exhibit.seconds);
    // The picture comes before the checks, so an exhibit that fails them still leaves one to look
    // at.
    if (!tour.folder.empty()) game.Shot(tour.folder / (exhibit.Name() + ".png"));

    const bool isOfHome = exhibit.panel == "UI_MainFactory" || exhibit.panel == "UI_FixedUIMain";
    if (game.Top() != (isOfHome ? kHome : exhibit.panel)) throw std::runtime_error("the top is " + game.Top());
    reader.Read(exhibit.Name(), *Game().m_Pm->windowswitch->MPanelDic().at(exhibit.panel).obj);
}

}  // namespace

std::vector<std::string> Walk(const Tour& tour) {
    Proofreader reader(tour.isPicky);
    std::unique_ptr<HeadlessGame> game;
    for (const Exhibit& exhibit : Exhibits()) {
        const std::string name = exhibit.Name();
        if (!(exhibit.worlds >> tour.world & 1) || name.find(tour.only) == std::string::npos) continue;
        // The game starts at the first exhibit that passes the filter, and again after a lasting
        // one, so a tour without a match starts none.
        if (!game) game = StartGame(tour);
        try {
            Visit(exhibit, tour, *game, reader);
        } catch (const std::exception& error) {
            // Goes past Note, so that every exhibit that fails gets its own line, even if the
            // words are the same.
            reader.flaws.push_back(name + ": " + error.what());
        }
        exhibit.isLasting ? game.reset() : GoHome(*game);
        // Taken after the way home, so faults from closing the panel are charged to this exhibit
        // and not to the next.
        for (const std::string& fault : Log::TakeFaults()) reader.Note(name, fault);
    }
    return reader.flaws;
}

}  // namespace Gallery
