#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

#include "engine/render/Atlas.h"

/// Rasterises pictures on threads of their own, so that no frame waits for a large one. The main thread asks for
/// pictures and takes those that are ready; only it touches the atlas and the device. The threads run at the
/// priority of the thread that made the queue: below it, any other work on the machine would take nearly all of
/// their time, and a picture would stay soft for seconds.
class PictureQueue {
public:
    /// Draws a picture; it runs on another thread, so it must touch nothing that the main thread changes.
    using Draw = std::function<Bitmap()>;
    /// What `draw` gives, on any thread. One that throws is logged as a fault, and gives an empty picture, which the
    /// atlas shows as nothing.
    static Bitmap Drawn(const Draw& draw);

    struct Picture {
        Atlas::Key key;
        Bitmap bitmap;
        /// As Atlas::Add wants it.
        Vec2 extent;
    };

    explicit PictureQueue(int threads);
    /// Waits for the pictures in hand, and drops the others.
    ~PictureQueue();
    PictureQueue(const PictureQueue&) = delete;
    PictureQueue& operator=(const PictureQueue&) = delete;

    /// Asks for a picture, unless it has been asked for and is not yet taken. What was asked for last is drawn first.
    void Ask(const Atlas::Key& key, Draw draw, Vec2 extent);
    /// The pictures that are ready and were asked for since the last call. Those that nobody asked for since then
    /// are dropped, ready or waiting, so that a picture that is no longer shown costs nothing more.
    std::vector<Picture> TakeReady();
    /// Whether TakeReady would give a picture now.
    bool HasReady() const;
    /// Forgets every question, and drops the pictures in hand when they are done.
    void Clear();

private:
    struct Work {
        Atlas::Key key;
        Draw draw;
        Vec2 extent;
    };

    void Serve(const std::stop_token& stop);
    /// Whether the picture was asked for since the last TakeReady; the lock is held.
    bool IsAsked(const Atlas::Key& key) const { return m_Open.at(key) >= m_FirstQuestion; }

    mutable std::mutex m_Mutex;
    std::condition_variable_any m_Waiting;
    std::vector<Work> m_Work;
    /// For each picture that was asked for and is not yet taken, the number of the last question about it.
    std::map<Atlas::Key, int64_t> m_Open;
    std::vector<Picture> m_Ready;
    int64_t m_Questions = 0;
    /// The first question since the last TakeReady.
    int64_t m_FirstQuestion = 0;
    /// Grows with each Clear, so that the pictures that were in hand then are dropped.
    int m_Generation = 0;
    /// Last, so that they stop before the rest goes.
    std::vector<std::jthread> m_Threads;
};
