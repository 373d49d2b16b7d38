/*
 * Keeps each parsed XML resource under its full name until the statics are reset, and turns byte
 * offsets into line numbers for its errors.
 */
#include "engine/core/XmlFile.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "engine/core/Resources.h"
#include "engine/core/StaticReset.h"

namespace {

std::map<std::string, XmlFile> files;

const StaticReset kReset([] { files.clear(); });

}  // namespace

const XmlFile& XmlFile::Load(std::string_view path, std::string_view extension) {
    // Parses for a new name only. A constructor that throws leaves no entry, so the next Load
    // tries again.
    return files.try_emplace(std::string(path).append(extension), path, extension).first->second;
}

XmlFile::XmlFile(std::string_view path, std::string_view extension) : m_Name(std::string(path).append(extension)) {
    const std::string text = Resources::Read(path, extension);
    // Collected before parsing, since PlaceOf needs them for a parse error too.
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
        m_LineEnds.push_back(static_cast<ptrdiff_t>(at));
    }
    const pugi::xml_parse_result result = m_Document.load_buffer(text.data(), text.size());
    if (!result) throw ResourceError(fmt::format("{}: {}", PlaceOf(result.offset), result.description()));
}

void XmlFile::Fail(pugi::xml_node element, std::string_view message) const {
    throw ResourceError(fmt::format("{}: {}", PlaceOf(element), message));
}

std::string XmlFile::PlaceOf(ptrdiff_t offset) const {
    return fmt::format("{}:{}", m_Name, std::ranges::lower_bound(m_LineEnds, offset) - m_LineEnds.begin() + 1);
}
