/*
 * Reads clips once, keeps them by path, and works out a track's value at a given time from the
 * keys around it.
 */
#include "engine/animation/Clip.h"

#include <map>

#include "engine/animation/ClipReader.h"
#include "engine/core/StaticReset.h"

namespace {

// Players keep pointers to these clips, and a map does not move its elements when others are
// added.
std::map<std::string, Clip, std::less<>> g_Loaded;
const StaticReset kReset([] { g_Loaded.clear(); });

}  // namespace

const Track::Key& Track::KeyAt(float time) const {
    // Starts at the second key, so a time before the first key yields the first. The track must
    // have at least one key.
    const auto next = std::upper_bound(keys.begin() + 1, keys.end(), time,
                                       [](float moment, const Key& key) { return moment < key.time; });
    return *(next - 1);
}

std::array<float, 4> Track::ValueAt(float time) const {
    const Key& from = KeyAt(time);
    if (&from == &keys.back() || time <= from.time) return from.value;
    const Key& to = *(&from + 1);
    // The easing belongs to the key being approached. Linear keys of 10 at time 1 and 20 at time 3
    // give 15 at time 2. The divisor is above zero, because KeyAt passes over keys of equal time.
    const float fraction = Eased(to.ease, (time - from.time) / (to.time - from.time));
    std::array<float, 4> value;
    for (size_t i = 0; i < value.size(); ++i) value[i] = Lerp(from.value[i], to.value[i], fraction);
    return value;
}

Vec2 Track::VectorAt(float time) const {
    const auto value = ValueAt(time);
    return {value[0], value[1]};
}

Color Track::ColorAt(float time) const {
    const auto [r, g, b, a] = ValueAt(time);
    return {Clamp01(r), Clamp01(g), Clamp01(b), Clamp01(a)};
}

const Clip& Clip::Load(std::string_view path) {
    if (const auto loaded = g_Loaded.find(path); loaded != g_Loaded.end()) return loaded->second;
    const ClipReader reader(path, "clip");
    Clip clip;
    clip.name = path.substr(path.rfind('/') + 1);
    reader.Read(reader.Root(), Ease::Linear, "", clip);
    // Stored only after the read has succeeded, so an exception leaves no half-read clip behind.
    return g_Loaded[std::string(path)] = std::move(clip);
}
