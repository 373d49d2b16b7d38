/*
 * Turns the XML of an animation into keyframe tracks and events, and throws at the offending
 * element when the input is malformed. Read takes the clip's own length and ease first, because
 * they are the defaults handed down to ReadTracks, which makes a track of each property attribute,
 * and on to ReadKeys, which splits that attribute's text at semicolons. A key's timing is peeled
 * off before its value is parsed. Once the children are read, the events are sorted, and a length
 * that was not given is worked out from the last moment.
 */
#include "engine/animation/ClipReader.h"

#include <fmt/core.h>

#include <map>

#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "engine/scene/Properties.h"

namespace {

using Property = Track::Property;

const std::map<std::string_view, Property> kProperties{
    {"position", Property::Position}, {"x", Property::X},         {"y", Property::Y},
    {"offset", Property::Offset},     {"scale", Property::Scale}, {"rotation", Property::Rotation},
    {"size", Property::Size},         {"alpha", Property::Alpha}, {"active", Property::Active},
    {"color", Property::Color},       {"fill", Property::Fill},   {"sprite", Property::Sprite},
};
const std::map<std::string_view, Wrap> kWraps{{"once", Wrap::Once}, {"loop", Wrap::Loop}, {"pingpong", Wrap::PingPong}};

// A lone number is spread over all `count` places, so "2" for a scale becomes 2, 2. Any other
// mismatch with `count` fails.
bool ParseNumbers(std::string_view text, size_t count, std::vector<float>& numbers) {
    if (!ParseFloats(text, numbers)) return false;
    // The braces copy the number, as assign would otherwise be given a reference into the vector
    // it overwrites.
    if (numbers.size() == 1) numbers.assign(count, float{numbers[0]});
    return numbers.size() == count;
}

bool ParseValue(Property property, const std::string& text, std::string_view spriteFolder, Track::Key& key) {
    if (property == Property::Sprite) {
        // A dash is a valid key that leaves the sprite empty, while a sprite that does not load
        // makes the key malformed.
        if (text != "-") key.sprite = Sprite::Load(std::string(spriteFolder) + text);
        return text == "-" || key.sprite;
    }
    if (property == Property::Active) {
        key.value[0] = text == "true";
        return text == "true" || text == "false";
    }
    if (property == Property::Color) {
        Color color;
        if (!ParseColor(text, color)) return false;
        key.value = {color.r, color.g, color.b, color.a};
        return true;
    }
    // These take two numbers and the rest take one; the unused places of the value stay 0.
    const bool pair = property == Property::Position || property == Property::Offset || property == Property::Scale ||
                      property == Property::Size;
    std::vector<float> numbers;
    if (!ParseNumbers(text, pair ? 2 : 1, numbers)) return false;
    std::copy(numbers.begin(), numbers.end(), key.value.begin());
    return true;
}

/// Takes the optional time off the front of a key, and the optional ease off its back.
bool ParseTiming(std::string& text, Track::Key& key) {
    if (const size_t colon = text.find(':'); colon != std::string::npos) {
        const auto time = Strings::ParseFloat(text.substr(0, colon));
        if (!time) return false;
        key.time = *time;
        text.erase(0, colon + 1);
    }
    text = Strings::Trim(text);
    // After the time is gone from "0.5: 10 20 OutQuad", this splits off the ease and leaves "10
    // 20". A last word that names no ease stays, so that a plain "10 20" keeps its 20 and a
    // misspelt ease is judged as part of the value.
    if (const size_t space = text.rfind(' '); space != std::string::npos) {
        if (const auto ease = EaseByName(text.substr(space + 1))) {
            key.ease = *ease;
            text = Strings::Trim(text.substr(0, space));
        }
    }
    return true;
}

// Needs the events sorted and the tracks filled, since it looks at the back of each list alone.
float LastMoment(const Clip& clip) {
    float last = clip.events.empty() ? 0 : clip.events.back().time;
    for (const Track& track : clip.tracks) last = std::max(last, track.keys.back().time);
    return last;
}

}  // namespace

ClipReader::ClipReader(std::string_view path, std::string_view rootTag) : m_File(XmlFile::Load(path)) {
    if (Root().name() != rootTag) Fail(Root(), fmt::format("the root must be <{}>", rootTag));
}

std::vector<float> ClipReader::Numbers(pugi::xml_node element, const char* attribute, size_t count) const {
    std::vector<float> numbers;
    if (const auto text = element.attribute(attribute); text && !ParseNumbers(text.value(), count, numbers)) {
        Fail(element, fmt::format("{} needs {} number(s)", attribute, count));
    }
    return numbers;
}

Ease ClipReader::ReadEase(pugi::xml_node element, Ease fallback) const {
    const auto name = element.attribute("ease");
    // Empty just when the attribute is there but unknown, since the fallback counts as found.
    const auto ease = name ? EaseByName(name.value()) : fallback;
    if (!ease) Fail(element, fmt::format("there is no ease '{}'", name.value()));
    return *ease;
}

void ClipReader::Read(pugi::xml_node element, Ease defaultEase, std::string_view spriteFolder, Clip& clip) const {
    if (const auto length = Numbers(element, "length", 1); !length.empty()) clip.length = length[0];
    const auto wrap = kWraps.find(element.attribute("wrap").as_string("once"));
    if (wrap == kWraps.end()) Fail(element, "wrap must be once, loop or pingpong");
    clip.wrap = wrap->second;

    // Takes the length as it stands before the tracks are read; if it is still 0, ReadKeys refuses
    // a list of keys without times.
    const KeyDefaults defaults{clip.length, ReadEase(element, defaultEase), spriteFolder};
    for (const auto child : element.children()) {
        const std::string_view tag = child.name();
        if (tag == "track") {
            ReadTracks(child, defaults, clip);
        } else if (const auto time = Numbers(child, "time", 1); tag == "event" && !time.empty()) {
            clip.events.push_back({time[0], child.attribute("name").value(), child.attribute("parameter").value()});
        } else {
            Fail(child, "expected a <track>, or an <event> with a time");
        }
    }
    // Stable, so that events of the same moment keep their order. LastMoment and the check below
    // take the last event for the latest.
    std::stable_sort(clip.events.begin(), clip.events.end(), [](auto& a, auto& b) { return a.time < b.time; });
    if (clip.length <= 0) clip.length = LastMoment(clip);
    if (!clip.events.empty() && clip.events.back().time > clip.length) Fail(element, "an event lies past the end");
}

void ClipReader::ReadTracks(pugi::xml_node element, KeyDefaults defaults, Clip& clip) const {
    defaults.ease = ReadEase(element, defaults.ease);
    for (const auto attribute : element.attributes()) {
        const std::string_view name = attribute.name();
        if (name == "path" || name == "ease") continue;
        const auto property = kProperties.find(name);
        if (property == kProperties.end()) Fail(element, fmt::format("there is no property '{}'", name));
        Track track{element.attribute("path").value(), property->second, {}};
        ReadKeys(element, attribute.value(), defaults, track);
        // The new track goes to the end of the list, not to the place of the one it replaces.
        std::erase_if(clip.tracks, [&](auto& old) { return old.path == track.path && old.property == track.property; });
        clip.tracks.push_back(std::move(track));
    }
}

void ClipReader::ReadKeys(pugi::xml_node element, std::string_view text, const KeyDefaults& defaults,
                          Track& track) const {
    const auto pieces = Strings::Split(text, ';');
    if (pieces.size() > 1 && defaults.length <= 0 && !Strings::Contains(text, ":")) {
        Fail(element, "keys without times need a length");
    }
    for (const std::string& piece : pieces) {
        Track::Key key;
        key.ease = defaults.ease;
        // Untimed keys are spread evenly: five keys over 2 seconds fall at 0, 0.5, 1, 1.5 and 2.
        // The first keeps 0, which also spares a single key the division by zero. A time in the
        // text overwrites this one.
        if (!track.keys.empty()) key.time = defaults.length * (track.keys.size() / (pieces.size() - 1.0f));
        std::string value = piece;
        if (!ParseTiming(value, key) || !ParseValue(track.property, value, defaults.spriteFolder, key)) {
            Fail(element, fmt::format("malformed key '{}'", piece));
        }
        // Has to follow the parsing, which may have changed the time. Two keys may share a moment.
        if (!track.keys.empty() && key.time < track.keys.back().time) Fail(element, "keys must be in order of time");
        track.keys.push_back(std::move(key));
    }
}
