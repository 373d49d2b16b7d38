/*
 * Turns a resource path into one self-contained piece of SVG markup with a size, border and pivot,
 * and that markup into pixels. FindSprite picks a file or an entry of a variants file, and
 * Expander walks its elements, writing out in place the sprites, elements and gradients that they
 * refer to. Since the result refers to no other file, a later recolouring is a plain edit of its
 * text, and rasterising only wraps it in a scaled root element. Malformed sources end the
 * expansion through Fail, and a missing sprite or a bad colour map throws a ResourceError.
 */
#include "engine/render/SvgPicture.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <set>

#include "engine/core/Resources.h"
#include "engine/core/XmlFile.h"

namespace {

using Names = std::set<std::string_view>;

// Apart from these, only "g" and "use" are drawn. A tag in neither this set nor kUndrawn is an
// error, so that no part of a picture goes missing unnoticed.
const Names kShapes{"path", "rect", "circle", "ellipse", "line", "polyline", "polygon"};
// Skipped where they stand, but a gradient among them is still found by its id when a shape paints
// with it.
const Names kUndrawn{"defs", "linearGradient", "radialGradient", "title", "desc", "metadata"};
// Gradient rewrites only these as percentages, and passes other attributes on as they are.
const Names kGradientCoordinates{"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"};
/// Attributes that the loader deals with, and does not pass on to the rasteriser as they stand.
const Names kConsumed{"id", "href", "xlink:href", "opacity", "transform", "viewBox", "name", "from", "recolor"};
// Each element entered counts, groups and shapes as well as placed and base sprites, so it bounds
// honest nesting too: 41 levels pass and the next one fails.
constexpr int kMaxDepth = 40;
/// A placed sprite looks as it does alone, whatever the style of the group around it.
constexpr std::string_view kDefaultStyle =
    R"(<g fill="#000000" stroke="none" stroke-width="1" stroke-linejoin="miter" stroke-linecap="butt">)";

/// An element, and the file that its errors name and its "#id" references are looked up in.
struct Element {
    // Not owned. The element is of use only while the loaded file stays in memory.
    const XmlFile* file = nullptr;
    pugi::xml_node node;

    // An absent attribute reads as empty, so callers treat the two alike. The view points into the
    // document.
    std::string_view operator[](const char* attribute) const { return node.attribute(attribute).value(); }
    std::string_view Tag() const { return node.name(); }
};

[[noreturn]] void Fail(const Element& element, std::string_view message) { element.file->Fail(element.node, message); }

/// The root element of the file at exactly this path: a variant has to win over a file that is only a fallback.
std::optional<Element> Open(const std::string& path, const std::string& extension) {
    const auto location = Resources::Locate(path, extension);
    // The slash in front makes the whole first folder name match: for "A/b", a file ending in
    // "XA/b.svg" does not count.
    if (!location || !location->string().ends_with('/' + path + extension)) return std::nullopt;
    const XmlFile& file = XmlFile::Load(path, extension);
    return Element{&file, file.Root()};
}

/// The `<svg>` or `<sprite>` element that defines a sprite.
std::optional<Element> FindSprite(std::string_view path) {
    // The first candidate that has a match wins, and within one candidate its own file goes before
    // an entry in its folder's variants file. For "UI/Door" that is UI/Door.svg, then the entry
    // named Door in UI/variants.xml.
    for (const std::string& candidate : Resources::Candidates(path)) {
        if (const auto root = Open(candidate, ".svg")) return root;
        // Without a slash, npos + 1 wraps to 0, and the whole candidate is the name.
        const size_t nameStart = candidate.rfind('/') + 1;
        if (const auto variants = Open(candidate.substr(0, nameStart) + "variants", ".xml")) {
            const auto entry = variants->node.find_child_by_attribute("sprite", "name", candidate.c_str() + nameStart);
            if (entry) return Element{variants->file, entry};
        }
    }
    return std::nullopt;
}

Element RequireSprite(std::string_view path, const Element& user) {
    // References in files may begin with a slash, which resource paths do not have. The user is
    // needed only to say where a bad reference stands.
    const auto sprite = FindSprite(path.starts_with('/') ? path.substr(1) : path);
    if (!sprite) Fail(user, fmt::format("there is no sprite '{}'", path));
    return *sprite;
}

/// Resolves "#id", "/Path/sprite" or "/Path/sprite#id".
Element Resolve(std::string_view reference, const Element& user) {
    const size_t hash = reference.find('#');
    // "#id" stays in the file of the element that uses it. With no hash, the substring is the
    // whole reference.
    const Element owner = hash == 0 ? user : RequireSprite(reference.substr(0, hash), user);
    if (hash == std::string_view::npos) return owner;
    const std::string_view id = reference.substr(hash + 1);
    // Searches the whole document, not just the owner, so a variant can refer to an element that
    // lies outside its own entry.
    const auto node = owner.node.root().find_node([id](auto other) { return id == other.attribute("id").value(); });
    // An empty id would match the first element that has none, so "#" alone is turned down here.
    if (!node || id.empty()) Fail(user, fmt::format("there is no element '{}'", reference));
    return {owner.file, node};
}

/// The numbers of an attribute, which must be `count` of them; none if the attribute is absent.
std::vector<float> Numbers(const Element& element, const char* attribute, size_t count) {
    std::vector<float> numbers;
    const std::string_view text = element[attribute];
    for (size_t at = 0; (at = text.find_first_not_of(" ,", at)) != std::string_view::npos;) {
        // Parsing resumes where the last number ended, so separators may be left out where a sign
        // parts the numbers: "10-5" gives 10 and -5. A unit, as in "10px", is an error.
        const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), numbers.emplace_back());
        if (error != std::errc()) Fail(element, fmt::format("{} is not made of numbers", attribute));
        at = end - text.data();
    }
    // Text of nothing but separators fails here, so an empty result means that the attribute is
    // absent or empty.
    if (!text.empty() && numbers.size() != count) Fail(element, fmt::format("{} needs {} numbers", attribute, count));
    return numbers;
}

float Number(const Element& element, const char* attribute, float fallback) {
    const auto numbers = Numbers(element, attribute, 1);
    return numbers.empty() ? fallback : numbers[0];
}

/// Reads "#RGB" or "#RRGGBB".
std::optional<uint32_t> ParseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7)) return std::nullopt;
    uint32_t rgb = 0;
    const char* end = text.data() + text.size();
    // Stopping short of the end means that a character was no hexadecimal digit, as in "#12G".
    if (std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) return std::nullopt;
    // The short form doubles each digit: #4C7 is spread out to 0x040C07, and times 0x11 that is
    // 0x44CC77.
    return text.size() == 7 ? rgb : ((rgb & 0xF00) << 8 | (rgb & 0xF0) << 4 | (rgb & 0xF)) * 0x11;
}

using ColorMap = std::map<uint32_t, std::string_view>;

// The values are views into the text, which must outlive the map. Empty text gives an empty map,
// which changes nothing; a malformed pair gives no map at all.
std::optional<ColorMap> ParseColorMap(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n";
    ColorMap colors;
    for (size_t at = 0; (at = text.find_first_not_of(kBlanks, at)) != std::string_view::npos;) {
        const std::string_view pair = text.substr(at, text.find_first_of(kBlanks, at) - at);
        const size_t equals = pair.find('=');
        const auto from = ParseColor(pair.substr(0, equals));
        // Without an equals sign this is the whole pair, as npos + 1 is 0; the check below then
        // rejects it.
        const std::string_view to = pair.substr(equals + 1);
        if (equals == std::string_view::npos || !from || (to != "none" && !ParseColor(to))) return std::nullopt;
        // Keyed by number, so "#4C7" and "#44CC77" are the same colour and the later pair wins.
        // The new colour stays as written.
        colors[*from] = to;
        at += pair.size();
    }
    return colors;
}

// Each colour is exchanged at most once: the search goes on behind the start of the replacement,
// so a map can swap two colours. References to gradients are left alone, because their ids start
// with "g", which is no hexadecimal digit.
std::string Recolor(std::string markup, const ColorMap& colors) {
    for (size_t at = 0; !colors.empty() && (at = markup.find('#', at)) != std::string::npos; ++at) {
        const size_t length = markup.find_first_of("\";)", at) - at;
        const auto color = ParseColor(std::string_view(markup).substr(at, length));
        if (color && colors.contains(*color)) markup.replace(at, length, colors.at(*color));
    }
    return markup;
}

std::string Recolor(std::string markup, const Element& element, const char* attribute) {
    const auto colors = ParseColorMap(element[attribute]);
    if (!colors) Fail(element, fmt::format("{} must be pairs such as #112233=#445566", attribute));
    return Recolor(std::move(markup), *colors);
}

/// Writes out one sprite with its references expanded.
class Expander {
public:
    /// What an element takes from those around it. The rasteriser does not multiply nested opacities, so we do.
    struct Context {
        float opacity = 1;
        int depth = 0;
    };

    // Builds the base sprite named by "from" first and draws the sprite's own children over it.
    // The base also takes on this sprite's opacity, and hands down its size, border and pivot.
    SvgPicture Picture(const Element& sprite, Context context) {
        context = Enter(sprite, context);
        SvgPicture picture;
        if (!sprite["from"].empty()) {
            picture = Picture(RequireSprite(sprite["from"], sprite), context);
            // Done before the sprite's own markup is added, so "recolor" reaches only the base.
            picture.markup = Recolor(std::move(picture.markup), sprite, "recolor");
        }
        const Rect box = ReadMetrics(sprite, picture);
        // Maps the viewBox onto the size: a width of 100 over a viewBox 50 wide scales by 2. The
        // shift that brings the viewBox's corner to the origin lies inside the scale, and so is in
        // viewBox units.
        picture.markup +=
            fmt::format(R"svg(<g transform="scale({:f} {:f})">{}</g>)svg", picture.size.x / box.Width(),
                        picture.size.y / box.Height(), Group(sprite, -box.min, Children(sprite, context)));
        return picture;
    }

private:
    static Context Enter(const Element& element, Context outer) {
        if (outer.depth > kMaxDepth) Fail(element, "the picture contains itself");
        // Opacities multiply on the way down, so a shape at 0.5 in a group at 0.5 is written with
        // 0.25. Groups write none of their own, or it would count twice.
        return {outer.opacity * Number(element, "opacity", 1), outer.depth + 1};
    }

    /// Returns the viewBox, whose `min` is the top left corner.
    static Rect ReadMetrics(const Element& sprite, SvgPicture& picture) {
        picture.size = {Number(sprite, "width", picture.size.x), Number(sprite, "height", picture.size.y)};
        // Put as a negation so that a size that is not a number fails as well.
        if (!(picture.size.x > 0 && picture.size.y > 0)) Fail(sprite, "a sprite needs a width and a height");
        Rect view{{}, picture.size};
        if (const auto box = Numbers(sprite, "viewBox", 4); !box.empty()) {
            if (!(box[2] > 0 && box[3] > 0)) Fail(sprite, "the viewBox is empty");
            view = {{box[0], box[1]}, {box[0] + box[2], box[1] + box[3]}};
        }
        if (const auto sides = Numbers(sprite, "data-border", 4); !sides.empty()) {
            picture.border = {sides[0], sides[1], sides[2], sides[3]};
        }
        if (const auto joint = Numbers(sprite, "data-pivot", 2); !joint.empty()) {
            // The joint is given in viewBox coordinates, which run down, and the pivot runs up. In
            // a viewBox of "0 0 200 100", the joint "50 25" becomes 0.25 and 0.75.
            picture.pivot = {(joint[0] - view.min.x) / view.Width(), 1 - (joint[1] - view.min.y) / view.Height()};
        }
        return view;
    }

    std::string Children(const Element& parent, Context context) {
        std::string markup;
        for (const auto node : parent.node.children()) {
            if (node.type() == pugi::node_element) markup += Draw({parent.file, node}, context);
        }
        return markup;
    }

    std::string Draw(const Element& element, Context context) {
        const std::string_view tag = element.Tag();
        if (kUndrawn.contains(tag)) return {};
        // Comes after the undrawn tags, so their opacity is never read and they add no depth.
        context = Enter(element, context);
        if (tag == "g") return Group(element, {}, Children(element, context));
        if (tag == "use") return Use(element, context);
        if (!kShapes.contains(tag)) Fail(element, fmt::format("<{}> cannot be drawn", tag));
        return StartTag(tag, element, {}) + fmt::format(R"( opacity="{:.4f}"/>)", context.opacity);
    }

    std::string Use(const Element& use, Context context) {
        const std::string_view reference = use["href"].empty() ? use["xlink:href"] : use["href"];
        const Element target = Resolve(reference, use);
        const Vec2 offset{Number(use, "x", 0), Number(use, "y", 0)};
        // A single element is drawn inside the group of its "use", and so takes on the style
        // around it, unlike a whole sprite.
        if (reference.find('#') != std::string_view::npos) return Group(use, offset, Draw(target, context));
        // The default style goes outside the group of the "use", so it shuts out the surroundings
        // while attributes on the "use" itself still reach the sprite.
        return fmt::format("{}{}</g>", kDefaultStyle, Group(use, offset, Picture(target, context).markup));
    }

    std::string Group(const Element& element, Vec2 offset, const std::string& content) {
        // Works on finished markup, so it also reaches placed sprites and copied gradients. Inner
        // recolourings have run by then, and an outer map sees the colours that they left.
        return Recolor(StartTag("g", element, offset) + '>' + content + "</g>", element, "data-recolor");
    }

    /// An unclosed start tag. Each gradient that it paints with is copied in front of it under an id of its own, so
    /// that ids of different files never clash and a recolouring reaches only that copy.
    std::string StartTag(std::string_view tag, const Element& element, Vec2 offset) {
        std::string gradients;
        std::string start = fmt::format("<{}", tag);
        for (const auto attribute : element.node.attributes()) {
            const std::string_view name = attribute.name();
            std::string value = attribute.value();
            if (kConsumed.contains(name) || name.starts_with("data-")) continue;
            if (value.starts_with("url(") && value.ends_with(')')) {
                // Cuts "url(" and the closing bracket away, so "url(#a)" resolves "#a", in the
                // file of the element that paints with it.
                gradients += Gradient(Resolve(value.substr(4, value.size() - 5), element), ++m_GradientCount);
                value = fmt::format("url(#g{})", m_GradientCount);
            }
            start += fmt::format(R"( {}="{}")", name, value);
        }
        std::string transform(element["transform"]);
        // SVG applies the last transform first, so the offset moves the content before the
        // element's own transform acts, as the position of a "use" should.
        if (offset != Vec2{}) transform += fmt::format(" translate({:f} {:f})", offset.x, offset.y);
        if (!transform.empty()) start += fmt::format(R"( transform="{}")", transform);
        return gradients + start;
    }

    std::string Gradient(const Element& gradient, int number) {
        if (!gradient.Tag().ends_with("Gradient")) Fail(gradient, "only a gradient can be painted with");
        std::string markup = fmt::format(R"(<{} id="g{}")", gradient.Tag(), number);
        for (const auto attribute : gradient.node.attributes()) {
            const std::string_view name = attribute.name();
            std::string value = attribute.value();
            // The rasteriser knows a fraction of the shape's box only as a percentage.
            const bool fraction = gradient["gradientUnits"] != "userSpaceOnUse" && !value.ends_with('%');
            if (fraction && kGradientCoordinates.contains(name)) {
                // A fraction of 0.5 becomes "50.000000%". This also holds where gradientUnits is
                // absent, since the box of the shape is SVG's default.
                value = fmt::format("{:f}%", 100 * Number(gradient, attribute.name(), 0));
            }
            // The copy already has its new id, and a second one would make the markup malformed.
            if (name != "id") markup += fmt::format(R"( {}="{}")", name, value);
        }
        markup += '>';
        for (const auto stop : gradient.node.children("stop")) {
            markup += StartTag("stop", {gradient.file, stop}, {}) + "/>";
        }
        return markup + fmt::format("</{}>", gradient.Tag());
    }

    // Runs on through nested sprites, which the same Expander writes out, so no two gradients of
    // one picture share a number.
    int m_GradientCount = 0;
};

}  // namespace

SvgPicture SvgPicture::Load(std::string_view path) {
    const auto sprite = FindSprite(path);
    if (!sprite) throw ResourceError(fmt::format("missing sprite {}", path));
    return Expander().Picture(*sprite, {});
}

// Only looks the sprite up, without expanding it, so Load can still fail on a path that exists.
bool SvgPicture::Exists(std::string_view path) { return FindSprite(path).has_value(); }

std::vector<std::string> SvgPicture::List(std::string_view folder) {
    const auto files = Resources::List(folder, ".svg");
    // The set drops a name that is both a file and a variant, or that several candidates share,
    // and puts the names in order.
    std::set<std::string> names(files.begin(), files.end());
    for (const std::string& candidate : Resources::Candidates(folder)) {
        if (const auto variants = Open(candidate + "/variants", ".xml")) {
            for (const auto entry : variants->node.children("sprite")) names.insert(entry.attribute("name").value());
        }
    }
    return {names.begin(), names.end()};
}

SvgPicture SvgPicture::Recolored(std::string_view map) const {
    const auto colors = ParseColorMap(map);
    if (!colors) throw ResourceError(fmt::format("malformed colour map '{}'", map));
    return {size, border, pivot, Recolor(markup, *colors)};
}

Bitmap SvgPicture::Rasterize(float scale) const {
    // Rounded up, and at least one pixel, so that a tiny scale still gives a bitmap. The drawing
    // keeps the exact scale: 10 units at 0.25 cover 2.5 of 3 pixels.
    const int width = std::max(1, Truncate(std::ceil(size.x * scale)));
    const int height = std::max(1, Truncate(std::ceil(size.y * scale)));
    return Bitmap::FromSvg(fmt::format(R"svg(<svg width="{}" height="{}"><g transform="scale({:f})">{}</g></svg>)svg",
                                       width, height, scale, markup));
}
