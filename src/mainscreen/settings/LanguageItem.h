#pragma once

#include "engine/scene/Component.h"

class Sprite;

/// One language of the list, with its flag and code. A tap switches the game to it.
class LanguageItem : public Component {
public:
    /// `index` is the language's place in GameState::LanguageType.
    void SetItem(int index, const Sprite& flag);
    /// Highlights the entry if its language is the current one.
    void SelectOn() const;

    void Awake() override;

private:
    int languageIndex = 0;
};
