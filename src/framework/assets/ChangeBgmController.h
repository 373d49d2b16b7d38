#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

/// A round of music ids. Attributes: BgmArray, volumNum.
class ChangeBgmController : public Component {
public:
    /// Both give an empty id when the round is empty.
    std::string GetCurrentBgm() const { return BgmArray.empty() ? std::string() : BgmArray[num % BgmArray.size()]; }
    std::string NextBgmSound();

    void Load(Properties& properties) override;

    std::vector<std::string> BgmArray;
    float volumNum = 1;

private:
    size_t num = 0;
};
