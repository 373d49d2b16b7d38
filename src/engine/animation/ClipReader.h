#pragma once

#include "engine/animation/Clip.h"
#include "engine/core/XmlFile.h"

/// An open clip or figure file. Every operation throws a ResourceError with the file and line for what is malformed.
class ClipReader {
public:
    ClipReader(std::string_view path, std::string_view rootTag);

    pugi::xml_node Root() const { return m_File.Root(); }
    [[noreturn]] void Fail(pugi::xml_node element, std::string_view message) const { m_File.Fail(element, message); }

    /// An attribute of `count` numbers, where one number stands for all. Empty when it is absent.
    std::vector<float> Numbers(pugi::xml_node element, const char* attribute, size_t count) const;
    /// Adds the tracks and events under `element` to `clip`. A track replaces one of the same path and property.
    void Read(pugi::xml_node element, Ease defaultEase, std::string_view spriteFolder, Clip& clip) const;

private:
    struct KeyDefaults {
        float length;
        Ease ease;
        std::string_view spriteFolder;
    };

    Ease ReadEase(pugi::xml_node element, Ease fallback) const;
    void ReadTracks(pugi::xml_node element, KeyDefaults defaults, Clip& clip) const;
    void ReadKeys(pugi::xml_node element, std::string_view text, const KeyDefaults& defaults, Track& track) const;

    const XmlFile& m_File;
};
