#pragma once

#include "engine/scene/Component.h"

class Animator;

/// Plays the clip in which a chest lands and gives up its items, going round once for each, and acts on its events.
class OpenChestAnimEvent : public Component {
public:
    void Awake() override;
    void OnClipEvent(std::string_view name, std::string_view parameter) override;

    void PlayFromStart();
    /// Runs fast until the next item is out.
    void Hurry() const;

    /// There is another item to go round for.
    bool IsBack = false;

private:
    void BackBegining() const;

    Ref<Animator> m_Animator;
};
