#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

/// A parsed XML resource that can say on which line each of its elements stands. For the engine's loaders only.
class XmlFile {
public:
    /// Parses each file once. Throws ResourceError when it is missing or malformed.
    static const XmlFile& Load(std::string_view path, std::string_view extension = ".xml");

    XmlFile(std::string_view path, std::string_view extension);

    pugi::xml_node Root() const { return m_Document.document_element(); }
    /// "file:line"
    std::string PlaceOf(pugi::xml_node element) const { return PlaceOf(element.offset_debug()); }
    /// Throws a ResourceError that begins with the element's place.
    [[noreturn]] void Fail(pugi::xml_node element, std::string_view message) const;

private:
    std::string PlaceOf(ptrdiff_t offset) const;

    std::string m_Name;
    std::vector<ptrdiff_t> m_LineEnds;
    pugi::xml_document m_Document;
};
