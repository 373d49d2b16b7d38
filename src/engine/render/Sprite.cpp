/*
 * Hands out sprites as handles to shared records, one per resource path, and fills in a record's
 * picture only when its size, border, pivot or pixels are first asked for. Load asks for the size
 * at once, while LoadAll leaves the records unparsed. That first parse writes to the record
 * without a lock, so it has to be over before another thread rasterises the sprite. Recoloured
 * sprites are kept in the record that they were made from.
 */
#include "engine/render/Sprite.h"

#include <atomic>
#include <map>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/StaticReset.h"
#include "engine/render/SvgPicture.h"

namespace {

using SpriteMap = std::map<std::string, Sprite, std::less<>>;

SpriteMap& Loaded() {
    static SpriteMap sprites;
    return sprites;
}

// Only the map's own handles go. A sprite held elsewhere keeps its record, and loading its path
// again makes a new record with a new id.
const StaticReset kReset([] { Loaded().clear(); });

uint64_t NextId() {
    // Starts from zero, so the first id is 1 and 0 stays free for empty sprites.
    static std::atomic<uint64_t> last;
    return ++last;
}

/// Runs `read`. A missing or malformed resource is a fault, and gives an empty result.
template <class Read>
auto OrFault(Read read) -> decltype(read()) {
    try {
        return read();
    } catch (const ResourceError& error) {
        Log::Fault("{}", error.what());
        return {};
    }
}

}  // namespace

struct Sprite::Data {
    const uint64_t id = NextId();
    std::string path;
    std::string colors;
    std::string name;
    std::optional<SvgPicture> picture;
    std::optional<Bitmap> bitmap;
    SpriteMap recolored;

    const SvgPicture& Picture() {
        // A failed load stores an empty picture, so the fault is logged once for this record and
        // the dereference below is valid.
        if (!picture) picture = OrFault([this] { return SvgPicture::Load(path); });
        return *picture;
    }
};

Sprite Sprite::Unparsed(const std::string& path) {
    Sprite& sprite = Loaded()[path];
    if (!sprite) {
        sprite.m_Data = std::make_shared<Data>();
        sprite.m_Data->path = path;
        sprite.m_Data->name = path.substr(path.rfind('/') + 1);
    }
    return sprite;
}

Sprite Sprite::Load(std::string_view path) {
    const std::string key(path);
    const Sprite sprite = Unparsed(key);
    if (sprite.Size() != Vec2{}) return sprite;
    // Without this, Exists would find the failed path in the map, and a later Load would not try
    // the file again.
    Loaded().erase(key);
    return {};
}

bool Sprite::Exists(std::string_view path) {
    return Loaded().contains(path) || OrFault([path] { return SvgPicture::Exists(path); });
}

std::vector<Sprite> Sprite::LoadAll(std::string_view folder) {
    if (folder.ends_with('/')) folder.remove_suffix(1);
    std::vector<Sprite> sprites;
    for (const std::string& name : OrFault([folder] { return SvgPicture::List(folder); })) {
        sprites.push_back(Unparsed(fmt::format("{}/{}", folder, name)));
    }
    return sprites;
}

Sprite Sprite::FromBitmap(Bitmap bitmap, std::string name) {
    if (bitmap.pixels.empty()) return {};
    auto data = std::make_shared<Data>();
    data->name = std::move(name);
    // Having a picture from the start keeps Picture() from loading the empty path. It carries only
    // the size, as the pixels come from the bitmap.
    data->picture = SvgPicture{{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)}};
    data->bitmap = std::move(bitmap);
    return Sprite(std::move(data));
}

const std::string& Sprite::Name() const {
    static const std::string kNone;
    return m_Data ? m_Data->name : kNone;
}

const std::string& Sprite::Path() const {
    static const std::string kNone;
    return m_Data ? m_Data->path : kNone;
}

const std::string& Sprite::Colors() const {
    static const std::string kNone;
    return m_Data ? m_Data->colors : kNone;
}

Vec2 Sprite::Size() const { return m_Data ? m_Data->Picture().size : Vec2{}; }

Insets Sprite::Border() const { return m_Data ? m_Data->Picture().border : Insets{}; }

Vec2 Sprite::Pivot() const { return m_Data ? m_Data->Picture().pivot : SvgPicture{}.pivot; }

Sprite Sprite::Recolored(std::string_view map) const {
    if (!m_Data || m_Data->bitmap || map.empty()) return *this;
    Sprite& sprite = m_Data->recolored[std::string(map)];
    if (!sprite) {
        sprite.m_Data = std::make_shared<Data>();
        if (m_Data->colors.empty()) {  // a map of a map is no one map
            sprite.m_Data->path = m_Data->path;
            sprite.m_Data->colors = map;
        }
        sprite.m_Data->name = m_Data->name;
        // Filled in now, since a lazy load would go by the path and give the picture without its
        // new colours.
        sprite.m_Data->picture = OrFault([&] { return m_Data->Picture().Recolored(map); });
    }
    return sprite;
}

Bitmap Sprite::Rasterize(float scale) const {
    if (!m_Data) return {};
    if (!m_Data->bitmap) return m_Data->Picture().Rasterize(scale);
    const Vec2 size = Size() * scale;
    // Rounded up as for an SVG: 5 pixels at scale 0.5 become 3.
    return m_Data->bitmap->Scaled(Truncate(std::ceil(size.x)), Truncate(std::ceil(size.y)));
}

uint64_t Sprite::Id() const { return m_Data ? m_Data->id : 0; }
