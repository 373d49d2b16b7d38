#pragma once

#include <string>
#include <string_view>

enum class SystemLanguage {
    English,
    ChineseSimplified,
    ChineseTraditional,
    Japanese,
    Korean,
    German,
    French,
    Spanish,
    Portuguese,
    Indonesian,
    Russian,
    Unknown,
};

/// What the game may know about the machine that it runs on.
namespace Device {

SystemLanguage Language();
/// A random text that is made once for each data folder. It says nothing about the machine.
std::string UniqueIdentifier();
/// The game's version, such as "1.0.0".
std::string AppVersion();

/// True unless it was set otherwise, as a test of an outage does: on a desktop only a request can tell.
bool IsNetworkReachable();
void SetNetworkReachable(bool reachable);

/// Takes the language from a locale name such as "pt_BR.UTF-8" or "zh-TW"; from the environment when it is empty.
void SetLocale(std::string_view locale);

}  // namespace Device
