// How soon a large picture that a frame asks for is drawn sharp, first on the machine as it is and then with every core
// busy twice over with other work.

#include <fmt/core.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <thread>
#include <vector>

#include "Measure.h"
#include "WindowedGame.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace {

using namespace std::chrono_literals;

constexpr auto kFrameTime = 16667us;
constexpr int kPictures = 5;
/// Only a picture that never comes takes this long, however busy the machine.
constexpr double kMostMilliseconds = 120'000;

/// Keeps every core busy twice over, at the priority that it was started with, with processes that spin until it
/// ends, or until the benchmark does, however that ends.
class BusyMachine {
public:
    BusyMachine() {
        const size_t processes = 2 * std::max(sysconf(_SC_NPROCESSORS_ONLN), 1L);
        int started[2];
        if (pipe(started) != 0) throw std::runtime_error("no pipe for the busy processes");
        const pid_t parent = getpid();
        while (m_Children.size() < processes) {
            const pid_t child = fork();
            if (child == 0) Spin(parent, started[1]);
            if (child < 0) break;
            m_Children.push_back(child);
        }
        close(started[1]);
        // Each says that it runs.
        size_t running = 0;
        for (char byte = 0; m_Children.size() == processes && running < processes; ++running) {
            if (read(started[0], &byte, 1) != 1) break;
        }
        close(started[0]);
        if (running < processes) {
            Stop();
            throw std::runtime_error("the busy processes did not all start");
        }
    }
    ~BusyMachine() { Stop(); }
    BusyMachine(const BusyMachine&) = delete;
    BusyMachine& operator=(const BusyMachine&) = delete;

    size_t Processes() const { return m_Children.size(); }

private:
    [[noreturn]] static void Spin(pid_t parent, int started) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) _exit(0);
        const char byte = 1;
        if (write(started, &byte, 1) != 1) _exit(0);
        for (volatile unsigned turns = 0;;) turns = turns + 1;
    }

    void Stop() {
        for (const pid_t child : m_Children) kill(child, SIGKILL);
        for (const pid_t child : m_Children) waitpid(child, nullptr, 0);
        m_Children.clear();
    }

    std::vector<pid_t> m_Children;
};

/// The frames, paced as the window paces them, from the first that asks for the sprite to the end of the first that
/// draws it sharp, and the longest of them.
struct Wait {
    double milliseconds = 0;
    double longestFrame = 0;
};

Wait UntilSharp(WindowedGame& game, Image& image, const Sprite& sprite) {
    const Renderer& renderer = game.window.GetRenderer();
    image.SetSprite(sprite);
    Wait wait;
    const double start = Now().wall;
    int frames = 0;
    for (auto next = std::chrono::steady_clock::now();;
         next = std::max(next + kFrameTime, std::chrono::steady_clock::now())) {
        std::this_thread::sleep_until(next);
        wait.longestFrame = std::max(wait.longestFrame, Time([&] { game.RunAndDrawFrame(); }).wall);
        ++frames;
        wait.milliseconds = Now().wall - start;
        if (!renderer.IsWaitingForPictures()) break;
        if (wait.milliseconds > kMostMilliseconds) throw std::runtime_error("a picture was never drawn sharp");
    }
    if (frames == 1) throw std::runtime_error("the door was drawn sharp at once, and not on another thread");
    return wait;
}

/// The door of a world change, over the home screen, each time in colours of its own, so that it is rasterised anew.
std::vector<Wait> DoorsUntilSharp(WindowedGame& game, Image& door, int round) {
    const Sprite sprite = Sprite::Load("Sprite/Transition/door");
    std::vector<Wait> waits;
    for (int picture = 0; picture < kPictures; ++picture) {
        waits.push_back(
            UntilSharp(game, door, sprite.Recolored(fmt::format("#{:06X}=#000000", round * kPictures + picture + 1))));
    }
    return waits;
}

double Longest(const std::vector<Wait>& waits, double Wait::*of) { return std::ranges::max(waits, {}, of).*of; }

double MedianOf(std::vector<Wait> waits) {
    std::ranges::sort(waits, {}, &Wait::milliseconds);
    return waits[waits.size() / 2].milliseconds;
}

void BusyPictures(benchmark::State& state) {
    WindowedGame game;
    game.SettleAtHome();
    const Ref<Node> shown = game.Show("Prefabs/Engine/Door");
    // Over whatever the home screen pops up meanwhile, as the door of a world change is.
    shown->Parent()->Get<Canvas>()->SetOrder(Canvas::kOverlayOrder);
    Image& door = *shown->Get<Image>();
    std::vector<Wait> quiet;
    std::vector<Wait> busy;
    size_t processes = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        quiet = DoorsUntilSharp(game, door, 0);
        const BusyMachine load;
        processes = load.Processes();
        busy = DoorsUntilSharp(game, door, 1);
        state.SetIterationTime(Longest(busy, &Wait::milliseconds) / 1000);
    }
    Report::Add("a large picture drawn sharp on a busy machine, the longest", Longest(busy, &Wait::milliseconds), 500,
                " ms",
                fmt::format("{} spinning processes on {} cores; the median of {} pictures {:.0f} ms, the longest frame "
                            "{:.1f} ms; before them {:.0f} ms at the longest, the median {:.0f} ms",
                            processes, processes / 2, busy.size(), MedianOf(busy), Longest(busy, &Wait::longestFrame),
                            Longest(quiet, &Wait::milliseconds), MedianOf(quiet)));
}
MEASURE(BusyPictures, 1);

}  // namespace
