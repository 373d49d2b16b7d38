#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/core/Services.h"
#include "engine/scene/Node.h"
#include "support/TempFolder.h"

/// The real engine with no window, on a virtual clock, driven as a player would drive it.
///
/// A path is the end of a node's path, such as "Window/Close". Of the visible nodes that match, the first that a tap
/// would reach counts, or else the first. Points are on the 1080 x 1920 screen, from its top left. What cannot be done
/// throws std::runtime_error.
class HeadlessEngine {
public:
    /// The rate at which frames run unless SetFrameRate says otherwise: the most that the engine runs.
    static constexpr int kFramesPerSecond = 60;

    /// Seed 1, English, and Monday 2026-03-02 at 09:00 UTC. With no data folder the engine gets a temporary one.
    static ServiceOptions DefaultOptions();

    explicit HeadlessEngine(ServiceOptions options = DefaultOptions());
    virtual ~HeadlessEngine();

    Engine& GetEngine() { return *m_Engine; }
    const std::filesystem::path& DataFolder() const { return m_Options.dataFolder; }

    /// Loads a scene, of the game or of tests/resources, and runs its first frame.
    void LoadScene(const std::string& name);
    /// Copies a prefab onto a screen canvas that is made for the purpose.
    Ref<Node> Show(std::string_view prefabPath);

    /// Frames from now on last 1/`framesPerSecond` seconds of the clock each, as on a machine that manages no more.
    void SetFrameRate(int framesPerSecond);
    void RunFrames(int count);
    /// Called after every frame, however it came to be run.
    std::function<void()> afterFrame;
    /// Runs the frames of `seconds` at the frame rate.
    void Wait(float seconds);
    /// Runs frames until the condition holds. False when `limit` seconds pass first.
    bool WaitFor(const std::function<bool()>& condition, float limit = 60);
    /// Runs frames until the path is visible.
    void Until(std::string_view path, float limit = 60);
    /// Loses the focus, moves the clock on and regains the focus.
    void Away(double seconds);

    void Tap(std::string_view path) { Tap(PointOf(*Require(path))); }
    void Tap(Vec2 point) { Hold(point, 0); }
    void Hold(std::string_view path, float seconds) { Hold(PointOf(*Require(path)), seconds); }
    void Hold(Vec2 point, float seconds);
    void Drag(Vec2 from, Vec2 to, float seconds);
    void Wheel(Vec2 point, float notches);
    void Key(std::string_view name);

    /// Empty when no such node is visible.
    Ref<Node> Visible(std::string_view path) const;
    Ref<Node> Require(std::string_view path) const;
    /// Whether a tap on the path would reach it, and not something that covers it.
    bool CanTap(std::string_view path) const;
    static bool IsVisible(const Node& node);
    static bool CanTap(const Node& node);
    /// The middle of the node's visible part.
    static Vec2 PointOf(const Node& node);

    /// The visible texts under a path, separated by " | ".
    std::string TextOf(std::string_view path) const;
    /// The visible nodes under a path, or all of them, with their rectangles and texts.
    std::string Tree(std::string_view path = {}) const;
    /// Writes a PNG.
    void Shot(const std::filesystem::path& file, int width = 540, int height = 960);

protected:
    /// Ends the engine, without the quit hook, and starts another on the same folder, `secondsLater`.
    void RestartEngine(double secondsLater);

private:
    TempFolder m_TempFolder;
    ServiceOptions m_Options;
    std::unique_ptr<Engine> m_Engine;
    Ref<Node> m_Canvas;
    int m_FramesPerSecond = kFramesPerSecond;
};
