/*
 * Draws pictures on worker threads and keeps them until they are collected. Ask numbers each
 * question in m_Open, Serve draws the waiting work with the highest number, and TakeReady hands
 * over what is still wanted. Each key in m_Work or m_Ready must have its entry in m_Open, because
 * the lookups there throw without one.
 */
#include "engine/render/PictureQueue.h"

#include <algorithm>

#include "engine/core/Log.h"

PictureQueue::PictureQueue(int threads) {
    for (int i = 0; i < threads; ++i) m_Threads.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
}

PictureQueue::~PictureQueue() {
    // All at once, so that no thread takes another picture while the first is being waited for.
    for (std::jthread& thread : m_Threads) thread.request_stop();
}

void PictureQueue::Ask(const Atlas::Key& key, Draw draw, Vec2 extent) {
    {
        const std::scoped_lock lock(m_Mutex);
        // A repeated question only renews the number, which moves waiting work to the front.
        if (!m_Open.insert_or_assign(key, m_Questions++).second) return;
        m_Work.push_back({key, std::move(draw), extent});
    }
    m_Waiting.notify_one();
}

std::vector<PictureQueue::Picture> PictureQueue::TakeReady() {
    const std::scoped_lock lock(m_Mutex);
    std::vector<Picture> taken;
    for (Picture& picture : m_Ready) {
        const bool asked = IsAsked(picture.key);
        m_Open.erase(picture.key);
        if (asked) taken.push_back(std::move(picture));
    }
    m_Ready.clear();
    // A picture being drawn is in neither list; it keeps its entry and is judged once it is ready.
    std::erase_if(m_Work, [&](const Work& work) {
        if (IsAsked(work.key)) return false;
        m_Open.erase(work.key);
        return true;
    });
    // After questions 0 to 6 this becomes 7, so a picture must be asked for again to count next
    // time.
    m_FirstQuestion = m_Questions;
    return taken;
}

bool PictureQueue::HasReady() const {
    const std::scoped_lock lock(m_Mutex);
    return std::ranges::any_of(m_Ready, [this](const Picture& picture) { return IsAsked(picture.key); });
}

void PictureQueue::Clear() {
    const std::scoped_lock lock(m_Mutex);
    m_Work.clear();
    m_Open.clear();
    m_Ready.clear();
    ++m_Generation;
}

void PictureQueue::Serve(const std::stop_token& stop) {
    std::unique_lock lock(m_Mutex);
    // The wait still succeeds after a stop while work is left, so the stop is checked separately.
    while (m_Waiting.wait(lock, stop, [this] { return !m_Work.empty(); }) && !stop.stop_requested()) {
        const auto latest =
            std::ranges::max_element(m_Work, {}, [this](const Work& work) { return m_Open.at(work.key); });
        Work work = std::move(*latest);
        m_Work.erase(latest);
        const int generation = m_Generation;
        lock.unlock();
        Bitmap bitmap = Drawn(work.draw);
        lock.lock();
        // Clear has removed the entry of an older picture, so storing it would break the lookup in
        // IsAsked.
        if (generation == m_Generation) m_Ready.push_back({work.key, std::move(bitmap), work.extent});
    }
}

// An exception that left a thread's function would end the program, so none gets past here.
Bitmap PictureQueue::Drawn(const Draw& draw) {
    try {
        return draw();
    } catch (const std::exception& error) {
        Log::Fault("a picture could not be rasterised: {}", error.what());
    } catch (...) {
        Log::Fault("a picture could not be rasterised");
    }
    return {};
}
