/*
 * Holds one language's texts as a map per chunk and picks the map by chunk number through a table
 * of member pointers. The table must follow the order of LanugageChunk: index 2 is Mail and leads
 * to MailStr. An entry left out at its end would be a null member pointer.
 */
#pragma once

#include <array>
#include <map>
#include <string>

#include "state/StateEnums.h"

/// The texts of one language.
struct LanguageInfor {
    /// Key to text.
    using Texts = std::map<std::string, std::string, std::less<>>;

    Texts UnitStr;
    Texts PropsStr;
    Texts MailStr;
    Texts DiamondShopStr;
    Texts UpgradeStr;
    Texts MessageStr;
    Texts GuideStr;
    Texts Assets;
    Texts Milestone;
    Texts VIPSkill;
    Texts Task;
    Texts LoadScreenLanguage;
    Texts Event;

    /// By LanugageChunk.
    static constexpr std::array<Texts LanguageInfor::*, kLanguageChunkCount> kByChunk{
        &LanguageInfor::UnitStr,        &LanguageInfor::PropsStr,   &LanguageInfor::MailStr,
        &LanguageInfor::DiamondShopStr, &LanguageInfor::UpgradeStr, &LanguageInfor::MessageStr,
        &LanguageInfor::GuideStr,       &LanguageInfor::Assets,     &LanguageInfor::Milestone,
        &LanguageInfor::VIPSkill,       &LanguageInfor::Task,       &LanguageInfor::LoadScreenLanguage,
        &LanguageInfor::Event};

    // An index past the table makes at() throw std::out_of_range.
    Texts& operator[](size_t chunk) { return this->*kByChunk.at(chunk); }
    const Texts& operator[](size_t chunk) const { return this->*kByChunk.at(chunk); }
};
