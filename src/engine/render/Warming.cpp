/*
 * Keeps a queue of items to prepare and, apart from it, an optional list of items noted; whether
 * the optional is set is itself the recording flag, so Record, Note and IsRecording need no other
 * state.
 */
#include "engine/render/Warming.h"

#include <deque>
#include <iterator>

#include "engine/core/StaticReset.h"

namespace Warming {
namespace {

std::deque<Item> waiting;
std::optional<std::vector<Item>> recorded;

const StaticReset kReset([] {
    waiting.clear();
    recorded.reset();
});

}  // namespace

void Prepare(std::vector<Item> items) { waiting.assign(items.begin(), items.end()); }

size_t Waiting() { return waiting.size(); }

void Record(bool recording) {
    // A second Record(true) keeps what has been noted so far.
    if (recording && !recorded) recorded.emplace();
    if (!recording) recorded.reset();
}

// Leaves an empty list in the optional, so recording goes on after the taking.
std::vector<Item> TakeRecorded() { return recorded ? std::exchange(*recorded, {}) : std::vector<Item>{}; }

std::optional<Item> Take() {
    if (waiting.empty()) return std::nullopt;
    Item item = std::move(waiting.front());
    waiting.pop_front();
    return item;
}

void PrepareAgain(std::vector<Item> items) {
    waiting.insert(waiting.begin(), std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
}

bool IsRecording() { return recorded.has_value(); }

void Note(Item item) {
    if (recorded) recorded->push_back(std::move(item));
}

}  // namespace Warming
