#pragma once

#include <string>

#include "framework/panels/BaseView.h"

/// The curtain, a pair of lift doors, that closes over the world that is left and opens on the transition scene.
class UIChangeWorldPanel : public BaseView {
public:
    /// Closes the curtain (`isform`) or opens it, after `delay` seconds. With `switchAtEnd`, closing ends in that
    /// world.
    void OpenUpdatePanelInfo(int changetoWorld, bool isform, float delay, bool switchAtEnd);
    void ForwardAnimEnd();
    void BackwardAnimEnd() { CloseThisPanel(); }

private:
    void PlayAnim(bool closing) const;
    void DelayChangeWorld() const;
    static void CloseThisPanel();

    int CurrentChangeWorld = 0;
    bool isChange = false;
};

/// Passes the events of the curtain's clips on to it. Attribute: panel, the path to the curtain.
class ChangeWorldAnimdEvent : public Component {
public:
    void Load(Properties& properties) override;
    void OnClipEvent(std::string_view name, std::string_view parameter) override;

private:
    std::string panel;
};
