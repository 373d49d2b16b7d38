#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

#include "engine/render/Atlas.h"
#include "engine/render/PictureQueue.h"

/// Rasterises the pictures that a frame shows in full on a few threads, while the frame goes on drawing, and joins in
/// itself once the drawing is done. The regions that it hands out are filled in by Place, which the frame calls before
/// its triangles go to the device; until then they are empty, so nothing counts them as opaque.
class FramePictures {
public:
    explicit FramePictures(int threads);
    /// Waits for the pictures in hand.
    ~FramePictures() = default;
    FramePictures(const FramePictures&) = delete;
    FramePictures& operator=(const FramePictures&) = delete;

    /// The region that Place fills in. A key asked for again in the same frame gets the same region, drawn once.
    const AtlasRegion& Ask(const Atlas::Key& key, PictureQueue::Draw draw, Vec2 extent, float pixels);
    /// The region that this frame has asked for, if any.
    const AtlasRegion* Find(const Atlas::Key& key) const;
    /// What this frame's pictures take, on all threads: as measured for those that are done, and as expected from
    /// their pixels for the others. Nothing, once they are placed.
    std::chrono::steady_clock::duration Expected() const;
    /// Waits for this frame's pictures, drawing on this thread those that no other has begun, and adds them to the
    /// atlas in the order they were asked for. Their regions stay valid until the next frame asks for one.
    void Place(Atlas& atlas);

private:
    struct Picture {
        Atlas::Key key;
        PictureQueue::Draw draw;
        Vec2 extent;
        float pixels = 0;
        Bitmap bitmap;
        AtlasRegion region;
    };

    void Serve(const std::stop_token& stop);
    /// Draws the first of the pictures that no thread has begun; the lock is held on entry and on return.
    void DrawFirstUnbegun(std::unique_lock<std::mutex>& lock);

    mutable std::mutex m_Mutex;
    std::condition_variable_any m_Asked;
    std::condition_variable m_Drawn;
    /// This frame's pictures; a deque, so that their regions stay where they are.
    std::deque<Picture> m_Pictures;
    std::map<Atlas::Key, Picture*> m_ByKey;
    /// Not yet begun, in the order they were asked for.
    std::deque<Picture*> m_Unbegun;
    /// Begun and not yet done.
    int m_Drawing = 0;
    /// Set once this frame's pictures are placed, so that the next question begins the next frame.
    bool m_IsPlaced = false;
    /// This frame's, on all threads.
    std::chrono::steady_clock::duration m_Spent{};
    float m_PixelsToDraw = 0;
    /// Over all frames, for what a picture is expected to take.
    double m_DrawnSeconds = 0;
    double m_DrawnPixels = 0;
    /// Last, so that they stop before the rest goes.
    std::vector<std::jthread> m_Threads;
};
