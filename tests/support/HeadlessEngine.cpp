/*
 * Drives the engine frame by frame on a virtual clock and turns a player's gestures into queued
 * input. Waits and gestures all come down to RunFrames, which moves the clock and the engine on by
 * the same amount. Lookups walk the scene for visible nodes whose path ends as asked, and prefer
 * one that a tap would reach. Callers count points from the top left while nodes and input count y
 * from the bottom, so points are flipped on their way in and out.
 */
#include "support/HeadlessEngine.h"

#include <fmt/core.h>

#include <fstream>
#include <stdexcept>

#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"

namespace {

Vec2 FlipY(Vec2 point) { return {point.x, kScreenSize.y - point.y}; }

// Rounds to the nearest frame. At 60 a second, 0.5 s is 30.5 before the cut and gives 30 frames,
// while 0.005 s is 0.8 and gives none, which is why callers that need a frame set a minimum.
int FramesIn(float seconds, int framesPerSecond) {
    return Truncate(seconds * static_cast<float>(framesPerSecond) + 0.5f);
}

/// Inside out when nothing of the node shows.
Rect VisiblePart(const Node& node) {
    Rect part = node.ScreenRect().Intersection({{}, kScreenSize});
    // Each mask above cuts the rectangle further. The walk starts at the parent, so a mask on the
    // node itself does not count.
    for (Ref<Node> above = node.Parent(); above; above = above->Parent()) {
        if (above->Get<Mask>()) part = part.Intersection(above->ScreenRect());
    }
    return part;
}

void CollectVisible(const Node& parent, std::string_view path, std::vector<Ref<Node>>& found) {
    for (const Ref<Node>& node : parent.Children()) {
        // An inactive node ends the walk, since nothing below it can show. One that only fails
        // IsVisible, such as a node off the screen, is still searched, because its children may
        // lie elsewhere.
        if (!node->IsActiveSelf()) continue;
        if (node->PathEndsWith(path) && HeadlessEngine::IsVisible(*node)) found.push_back(node);
        CollectVisible(*node, path, found);
    }
}

std::string OneLine(const Text& text) { return Strings::Replace(text.GetText(), "\n", " "); }

void Describe(const Node& node, int depth, std::string& out) {
    if (!node.IsActive()) return;
    if (HeadlessEngine::IsVisible(node)) {
        const Rect rect = node.ScreenRect();
        // The indent uses the depth before the increment, and only a printed node increments it.
        // The children of an unseen node are therefore indented as if they hung from the nearest
        // printed one.
        out += fmt::format("{:{}}{} [{:.0f} {:.0f} {:.0f}x{:.0f}]", "", depth++ * 2, node.Name(), rect.min.x,
                           kScreenSize.y - rect.max.y, rect.Width(), rect.Height());
        if (const Ref<Text> text = node.Get<Text>()) {
            out += fmt::format(" \"{}\"{}", OneLine(*text), text->Overflows() ? " OVERFLOWS" : "");
        }
        out += '\n';
    }
    for (const Ref<Node>& child : node.Children()) Describe(*child, depth, out);
}

}  // namespace

ServiceOptions HeadlessEngine::DefaultOptions() {
    return {.seed = 1, .virtualStart = DateTime(2026, 3, 2, 9), .systemLanguage = "en", .durableCommits = false};
}

HeadlessEngine::HeadlessEngine(ServiceOptions options) : m_Options(std::move(options)) {
    Resources::AddRoot(TILLHOLD_TESTS_FOLDER "/resources");
    // The folder goes back into the options so that RestartEngine opens the same one.
    if (m_Options.dataFolder.empty()) m_Options.dataFolder = m_TempFolder.Path();
    m_Engine = std::make_unique<Engine>(m_Options);
}

HeadlessEngine::~HeadlessEngine() = default;

void HeadlessEngine::RestartEngine(double secondsLater) {
    // The time is read while the old engine is still there. The reset must come before the
    // assignment, which would otherwise build the new engine while the old one was alive.
    m_Options.virtualStart = Clock::UtcNow().AddSeconds(secondsLater);
    m_Engine.reset();
    m_Engine = std::make_unique<Engine>(m_Options);
}

void HeadlessEngine::LoadScene(const std::string& name) {
    Scenes::Load(name);
    RunFrames(1);
}

Ref<Node> HeadlessEngine::Show(std::string_view prefabPath) {
    // Made on the first call and shared by the prefabs shown later.
    if (!m_Canvas) m_Canvas = Instantiate("Prefabs/TestCanvas");
    return Instantiate(prefabPath, m_Canvas);
}

void HeadlessEngine::SetFrameRate(int framesPerSecond) {
    if (framesPerSecond < 1 || framesPerSecond > kFramesPerSecond) {
        throw std::runtime_error(fmt::format("a frame rate is from 1 to {} a second", kFramesPerSecond));
    }
    m_FramesPerSecond = framesPerSecond;
}

void HeadlessEngine::RunFrames(int count) {
    const float frameSeconds = 1.0f / static_cast<float>(m_FramesPerSecond);
    for (int i = 0; i < count; ++i) {
        // The clock moves first, so that code run by the frame already sees the new time.
        Clock::Advance(frameSeconds);
        m_Engine->RunFrame(frameSeconds);
        if (afterFrame) afterFrame();
    }
}

void HeadlessEngine::Wait(float seconds) { RunFrames(FramesIn(seconds, m_FramesPerSecond)); }

bool HeadlessEngine::WaitFor(const std::function<bool()>& condition, float limit) {
    // The condition is tried before any frame runs, so a limit of 0 still gets one look, and a
    // limit of one frame gets two, before and after it.
    for (int frames = FramesIn(limit, m_FramesPerSecond); !condition(); --frames) {
        if (frames <= 0) return false;
        RunFrames(1);
    }
    return true;
}

void HeadlessEngine::Until(std::string_view path, float limit) {
    if (!WaitFor([&] { return static_cast<bool>(Visible(path)); }, limit)) {
        throw std::runtime_error(fmt::format("{} did not appear within {} s", path, limit));
    }
}

void HeadlessEngine::Away(double seconds) {
    m_Engine->SetWindowFocus(false);
    // No frame runs without the focus. The whole absence is a single jump of the clock, which the
    // game first meets when the focus returns.
    Clock::Advance(seconds);
    m_Engine->SetWindowFocus(true);
    RunFrames(1);
}

void HeadlessEngine::Hold(Vec2 point, float seconds) {
    Input::QueueButton(true, FlipY(point));
    // A tap asks for 0 seconds. Without the minimum of one frame, the press and the release would
    // be queued for the same frame.
    RunFrames(std::max(FramesIn(seconds, m_FramesPerSecond), 1));
    Input::QueueButton(false, FlipY(point));
    RunFrames(1);
}

void HeadlessEngine::Drag(Vec2 from, Vec2 to, float seconds) {
    Input::QueueButton(true, FlipY(from));
    RunFrames(1);
    // Two frames are the least that leave room for a move between press and release: the loop then
    // runs once, at the halfway point. A drag of 0.1 s at 60 a second has 6 frames and moves at
    // 1/6 to 5/6 of the way.
    const int frames = std::max(FramesIn(seconds, m_FramesPerSecond), 2);
    for (int frame = 1; frame < frames; ++frame) {
        Input::QueueMove(FlipY(Lerp(from, to, static_cast<float>(frame) / frames)));
        RunFrames(1);
    }
    Input::QueueButton(false, FlipY(to));
    RunFrames(1);
}

void HeadlessEngine::Wheel(Vec2 point, float notches) {
    Input::QueueMove(FlipY(point));
    Input::QueueWheel(notches);
    RunFrames(1);
}

void HeadlessEngine::Key(std::string_view name) {
    Input::QueueKey(name);
    RunFrames(1);
}

bool HeadlessEngine::IsVisible(const Node& node) {
    // A determinant of 0 means that the node is scaled flat and covers no area.
    if (!node.IsActive() || node.Alpha() <= 0 || node.LocalToWorld().Determinant() == 0) return false;
    for (Ref<Node> above = node.Parent(); above; above = above->Parent()) {
        if (above->Alpha() <= 0) return false;
    }
    const Rect part = VisiblePart(node);
    // Zero is allowed, so a container without a size counts as visible while it lies on the
    // screen. Only an inside-out rectangle, left when the intersections do not meet, is ruled out.
    return part.Width() >= 0 && part.Height() >= 0;
}

Vec2 HeadlessEngine::PointOf(const Node& node) { return FlipY(VisiblePart(node).Center()); }

bool HeadlessEngine::CanTap(const Node& node) {
    const Ref<Node> hit = IsVisible(node) ? Input::HitTest(VisiblePart(node).Center()) : nullptr;
    // Either may be the ancestor: a tap on a button can hit its label, and a tap meant for the
    // label can hit the button around it.
    return hit && (hit->IsUnder(node) || node.IsUnder(*hit));
}

bool HeadlessEngine::CanTap(std::string_view path) const {
    const Ref<Node> node = Visible(path);
    return node && CanTap(*node);
}

Ref<Node> HeadlessEngine::Visible(std::string_view path) const {
    std::vector<Ref<Node>> found;
    CollectVisible(Scene::Get().Root(), path, found);
    // A single match is returned even if something covers it. Among several, the hit test decides,
    // and failing that the first in depth-first order, parents before their children.
    if (found.size() > 1) {
        for (const Ref<Node>& node : found) {
            if (CanTap(*node)) return node;
        }
    }
    return found.empty() ? nullptr : found.front();
}

Ref<Node> HeadlessEngine::Require(std::string_view path) const {
    const Ref<Node> node = Visible(path);
    if (!node) throw std::runtime_error(fmt::format("{} is not visible", path));
    return node;
}

std::string HeadlessEngine::TextOf(std::string_view path) const {
    std::vector<std::string> texts;
    for (const Ref<Text>& text : Require(path)->GetAllInChildren<Text>()) {
        if (!text->GetText().empty() && IsVisible(*text->GetNode())) texts.push_back(OneLine(*text));
    }
    return Strings::Join(texts, " | ");
}

std::string HeadlessEngine::Tree(std::string_view path) const {
    std::string out;
    for (const Ref<Node>& node : path.empty() ? Scene::Get().Root().Children() : std::vector{Require(path)}) {
        Describe(*node, 0, out);
    }
    return out;
}

void HeadlessEngine::Shot(const std::filesystem::path& file, int width, int height) {
    std::ofstream out(file, std::ios::binary);
    // The flush brings a write error out before the check below; otherwise it might show only when
    // the stream closes. A file that could not be opened is caught by the same check.
    out << m_Engine->CaptureScreen(width, height).EncodePng() << std::flush;
    if (!out) throw std::runtime_error("cannot write " + file.string());
}
