#pragma once

#include <vector>

#include "framework/panels/AnimatedView.h"

class LanguageItem;

/// Lists the languages. Choosing one relabels the whole game at once.
class UISetLanguagePanel : public AnimatedView {
public:
    void Init();

    void Awake() override;
    void OnExitMoveType() override;

private:
    std::vector<Ref<LanguageItem>> languageItemList;
};
