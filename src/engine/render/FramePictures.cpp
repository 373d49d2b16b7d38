/*
 * Gathers the pictures of one frame, draws them on several threads and puts them into the atlas.
 * Ask queues a picture and hands out its region; Serve and Place both empty the queue through
 * DrawFirstUnbegun, and Place fills in the regions. One mutex guards the shared state and is
 * released while a picture is drawn.
 */
#include "engine/render/FramePictures.h"

#include <utility>

namespace {

/// What a picture is expected to take before any was drawn: about a millisecond for a simple one of 128 x 128.
constexpr double kFirstSecondsPerPixel = 6e-8;

}  // namespace

FramePictures::FramePictures(int threads) {
    for (int i = 0; i < threads; ++i) m_Threads.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
}

const AtlasRegion& FramePictures::Ask(const Atlas::Key& key, PictureQueue::Draw draw, Vec2 extent, float pixels) {
    std::unique_lock lock(m_Mutex);
    // Place has waited for everything by now, so no thread still holds a pointer into the pictures
    // cleared here.
    if (std::exchange(m_IsPlaced, false)) {
        m_ByKey.clear();
        m_Pictures.clear();
    }
    if (const auto asked = m_ByKey.find(key); asked != m_ByKey.end()) return asked->second->region;
    Picture& picture = m_Pictures.emplace_back(Picture{key, std::move(draw), extent, pixels});
    m_ByKey.emplace(key, &picture);
    m_Unbegun.push_back(&picture);
    m_PixelsToDraw += pixels;
    lock.unlock();
    m_Asked.notify_one();
    return picture.region;
}

const AtlasRegion* FramePictures::Find(const Atlas::Key& key) const {
    const std::scoped_lock lock(m_Mutex);
    if (m_IsPlaced) return nullptr;
    const auto asked = m_ByKey.find(key);
    return asked == m_ByKey.end() ? nullptr : &asked->second->region;
}

std::chrono::steady_clock::duration FramePictures::Expected() const {
    const std::scoped_lock lock(m_Mutex);
    // m_PixelsToDraw still includes the pictures being drawn, as their share is taken off only
    // when they are done.
    const double secondsPerPixel = m_DrawnPixels > 0 ? m_DrawnSeconds / m_DrawnPixels : kFirstSecondsPerPixel;
    return m_Spent + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                         std::chrono::duration<double>(m_PixelsToDraw * secondsPerPixel));
}

void FramePictures::Place(Atlas& atlas) {
    std::unique_lock lock(m_Mutex);
    while (!m_Unbegun.empty()) DrawFirstUnbegun(lock);
    // An empty queue is not enough: other threads may still be drawing what they took from it.
    m_Drawn.wait(lock, [this] { return m_Drawing == 0; });
    if (m_IsPlaced) return;
    m_IsPlaced = true;
    m_Spent = {};
    for (Picture& picture : m_Pictures) {
        picture.region = atlas.Add(picture.key, picture.bitmap, picture.extent);
        picture.bitmap = {};
    }
}

void FramePictures::Serve(const std::stop_token& stop) {
    // The wait fails only when a stop is requested and nothing is left unbegun.
    std::unique_lock lock(m_Mutex);
    while (m_Asked.wait(lock, stop, [this] { return !m_Unbegun.empty(); })) DrawFirstUnbegun(lock);
}

void FramePictures::DrawFirstUnbegun(std::unique_lock<std::mutex>& lock) {
    Picture& picture = *m_Unbegun.front();
    m_Unbegun.pop_front();
    // Counted before the lock is released, or Place could take a picture in hand for a finished
    // one.
    ++m_Drawing;
    lock.unlock();
    const auto start = std::chrono::steady_clock::now();
    Bitmap bitmap = PictureQueue::Drawn(picture.draw);
    const auto took = std::chrono::steady_clock::now() - start;
    lock.lock();
    picture.bitmap = std::move(bitmap);
    picture.draw = nullptr;
    m_Spent += took;
    m_PixelsToDraw -= picture.pixels;
    m_DrawnSeconds += std::chrono::duration<double>(took).count();
    m_DrawnPixels += picture.pixels;
    if (--m_Drawing == 0) m_Drawn.notify_all();
}
