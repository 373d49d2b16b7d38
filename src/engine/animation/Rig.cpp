/*
 * Parses figure files into rigs and keeps each finished rig in a map by path. Load returns the
 * stored rig or runs a RigReader, which first builds the file that this one extends and then
 * applies its own elements on top. Elements are read in one pass from top to bottom, so a name can
 * be used only below the element that defines it. Parts are only appended, which keeps the indices
 * in parents, the draw order and motions valid.
 */
#include "engine/animation/Rig.h"

#include <fmt/core.h>

#include "engine/animation/ClipReader.h"
#include "engine/core/StaticReset.h"
#include "engine/scene/Properties.h"

namespace {

std::map<std::string, Rig, std::less<>> g_Loaded;
const StaticReset kReset([] { g_Loaded.clear(); });

/// Builds one rig from its file.
class RigReader {
public:
    RigReader(std::string_view path, int depth) : m_File(path, "figure") {
        constexpr int kMaxDepth = 8;
        const auto root = m_File.Root();
        // Depth stands in for a cycle check, as files that extend each other would recurse without
        // end. The first file has depth 0, so a chain of eight bases passes and a ninth fails.
        if (depth > kMaxDepth) m_File.Fail(root, "the figure extends itself");
        if (const auto base = root.attribute("extends")) m_Rig = RigReader(base.value(), depth + 1).Take();
        m_Rig.path = path;
        m_Rig.skins.try_emplace("");
        if (const auto folder = root.attribute("sprites")) m_Rig.spriteFolder = fmt::format("{}/", folder.value());
        if (const auto box = m_File.Numbers(root, "bounds", 4); !box.empty()) {
            m_Rig.bounds = {{box[0], box[1]}, {box[2], box[3]}};
        }
        for (const auto element : root.children()) Read(element);
        // Without a skin of its own the file keeps the base's default, or else the empty name,
        // which is the skin ensured above.
        if (const auto first = root.child("skin")) m_Rig.defaultSkin = first.attribute("name").value();
    }

    Rig Take() { return std::move(m_Rig); }

private:
    void Read(pugi::xml_node element) {
        const std::string_view tag = element.name();
        const std::string name = element.attribute("name").value();
        if (name.empty()) m_File.Fail(element, "a name is missing");
        if (tag == "dye") {
            m_Rig.dyes[name] = ReadColor(element, element.attribute("color"));
        } else if (tag == "bone") {
            ReadPart(element, name);
        } else if (tag == "slot") {
            ReadSlot(element, name);
        } else if (tag == "skin") {
            // ReadSkin runs before the entry is made, so a skin may name its inherited namesake in
            // `from` and then replace it.
            m_Rig.skins[name] = ReadSkin(element);
        } else if (tag == "animation") {
            m_Rig.animations[name] = ReadMotion(element, name);
        } else if (tag == "overlay") {
            // Overlays add to the inherited ones, even under the same name, and their `from` looks
            // among the animations.
            m_Rig.overlays.push_back(ReadMotion(element, name));
        } else {
            m_File.Fail(element, fmt::format("a figure has no <{}>", tag));
        }
    }

    // Checks the colour but returns its text, since skins map colours by their spelling.
    std::string ReadColor(pugi::xml_node element, pugi::xml_attribute attribute) const {
        if (Color color; !ParseColor(attribute.value(), color)) m_File.Fail(element, "a dye is #RRGGBB");
        return attribute.value();
    }

    int RequirePart(pugi::xml_node element, std::string_view name) const {
        const int index = m_Rig.PartIndex(name);
        if (index < 0) m_File.Fail(element, fmt::format("there is no bone or slot '{}' above", name));
        return index;
    }

    /// What the `from` attribute names.
    template <class Map>
    typename Map::mapped_type Source(pugi::xml_node element, const Map& map) const {
        // Without `from` the name is empty, which finds the common skin among skins but nothing
        // among animations, so those start blank.
        const std::string_view name = element.attribute("from").value();
        const auto found = map.find(name);
        if (found != map.end()) return found->second;
        if (!name.empty()) m_File.Fail(element, fmt::format("there is no {} '{}' above", element.name(), name));
        return {};
    }

    // Bones and slots share one set of names. The returned reference holds only until the next
    // part is added, which may move the vector.
    Rig::Part& ReadPart(pugi::xml_node element, const std::string& name) {
        if (m_Rig.PartIndex(name) >= 0) m_File.Fail(element, fmt::format("'{}' is there already", name));
        Rig::Part part;
        part.name = name;
        part.visible = element.attribute("active").as_bool(true);
        if (const auto parent = element.attribute("parent")) part.parent = RequirePart(element, parent.value());
        if (const auto at = m_File.Numbers(element, "position", 2); !at.empty()) part.position = {at[0], at[1]};
        if (const auto size = m_File.Numbers(element, "scale", 2); !size.empty()) part.scale = {size[0], size[1]};
        if (const auto angle = m_File.Numbers(element, "rotation", 1); !angle.empty()) part.rotation = angle[0];
        return m_Rig.parts.emplace_back(std::move(part));
    }

    void ReadSlot(pugi::xml_node element, const std::string& name) {
        Rig::Part& slot = ReadPart(element, name);
        slot.wears = element.attribute("wears").as_string(name.c_str());
        // Skins read so far, inherited ones included, learn the garment here; later ones copy it
        // from their source. The first slot to wear a shared garment sets its sprite.
        for (auto& entry : m_Rig.skins)
            entry.second.garments.try_emplace(slot.wears, element.attribute("sprite").value());
        auto& order = m_Rig.drawOrder;
        const auto behind = element.attribute("behind");
        const auto place =
            behind ? std::find(order.begin(), order.end(), RequirePart(element, behind.value())) : order.end();
        // Inserting before a slot draws this one earlier: slot 3 behind slot 2 turns 0, 2 into 0,
        // 3, 2.
        order.insert(place, m_Rig.PartIndex(name));
    }

    Rig::Skin ReadSkin(pugi::xml_node element) const {
        Rig::Skin skin = Source(element, m_Rig.skins);
        for (const auto attribute : element.attributes()) {
            const std::string name = attribute.name();
            if (skin.garments.contains(name)) {
                skin.garments[name] = attribute.value();
            } else if (m_Rig.dyes.contains(name)) {
                skin.colors[m_Rig.dyes.at(name)] = ReadColor(element, attribute);
            } else if (name != "name" && name != "from") {
                m_File.Fail(element, fmt::format("'{}' is neither a garment nor a dye", name));
            }
        }
        return skin;
    }

    Rig::Motion ReadMotion(pugi::xml_node element, const std::string& name) const {
        Rig::Motion motion = Source(element, m_Rig.animations);
        motion.clip.name = name;
        m_File.Read(element, Ease::InOutSine, m_Rig.spriteFolder, motion.clip);
        if (motion.clip.length <= 0) m_File.Fail(element, "an animation needs a length");
        // The source's indices came along with the copy; left in place, they would put the list
        // out of step with the tracks.
        motion.parts.clear();
        for (const Track& track : motion.clip.tracks) {
            using enum Track::Property;
            if (track.property == Position || track.property == Size || track.property == Fill) {
                m_File.Fail(element, "a figure's parts have no position, size or fill to animate");
            }
            motion.parts.push_back(RequirePart(element, track.path));
        }
        return motion;
    }

    const ClipReader m_File;
    Rig m_Rig;
};

}  // namespace

std::string Rig::Skin::ColorMap() const {
    std::string map;
    for (const auto& [from, to] : colors) map += fmt::format("{}={} ", from, to);
    return map;
}

const Rig& Rig::Load(std::string_view path) {
    if (const auto loaded = g_Loaded.find(path); loaded != g_Loaded.end()) return loaded->second;
    // Stored only once the reader succeeds, so a failed load is tried again next time. Map entries
    // do not move, so the reference lasts until the reset.
    return g_Loaded.emplace(path, RigReader(path, 0).Take()).first->second;
}

int Rig::PartIndex(std::string_view name) const {
    const auto found = std::find_if(parts.begin(), parts.end(), [name](const Part& part) { return part.name == name; });
    return found == parts.end() ? -1 : static_cast<int>(found - parts.begin());
}
