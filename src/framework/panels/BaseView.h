#pragma once

#include <string_view>

#include "engine/scene/Component.h"

class Button;

/// How long a hidden panel is kept for reuse.
enum class PanelLifeType { permanent, OneMinute, TwoMinute, FiveMinute };

/// How a panel is hidden: by deactivating it, or by moving it out of view, where it goes on running.
enum class RectTransformType { ACTIVE, MOVING };

class BaseViewInterface {
public:
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
    virtual void OnAnimationEnd() = 0;
    virtual void OnAnimPlay() = 0;

protected:
    ~BaseViewInterface() = default;
};

/// A screen or dialog, on the root of its prefab. This one appears and goes at once; see AnimatedView for one that
/// pops in and out. An override of any hook calls the base's too.
/// Attributes: panelLifeType ("OneMinute" by default), rectTransformType ("ACTIVE").
class BaseView : public Component, public BaseViewInterface {
public:
    /// Shows the panel. It is called at every open, and again whenever the panel above this one closes.
    void OnEnter() override;
    /// Starts a close with animation. An override that plays a clip ends it with OnAnimationEnd.
    void OnExit() override { OnExitMoveType(); }
    /// Hides the panel. Every close, with or without animation, ends here, and drops what the panel still owed
    /// (GameController::OweUntilClaimed).
    virtual void OnExitMoveType();
    /// Ends a close with animation: runs OnAnimEnd, hides the panel and stops the clips under it.
    void OnAnimationEnd() override;
    void OnAnimPlay() override {}
    virtual void OnPause() {}
    virtual void OnResume() {}
    /// Follows every OnEnter from the panel manager, once the panel is the current one.
    virtual void OnReInit() {}

    /// Closes this panel through the game controller, with and without its animation.
    void Close();
    void CloseAtOnce();

    /// For the panel managers. Show begins a new showing.
    void Show();
    void Hide(bool withAnimation);
    void DestroySelf() const { m_Node->Destroy(); }

    /// From OnEnter until a close starts, also while other panels cover this one.
    bool IsShown() const { return m_State == State::Shown; }
    /// While the closing clip plays. The panel then swallows taps, so that none of its buttons acts a second time.
    bool IsClosing() const { return m_State == State::Closing; }

    void Load(Properties& properties) override;

    Callback<> OnAnimEnd;
    PanelLifeType panelLifeType = PanelLifeType::OneMinute;
    RectTransformType rectTransformType = RectTransformType::ACTIVE;
    /// Whether the root has an Animation, as of the last OnEnter.
    bool isHasAnimView = false;
    int CurrentTag = -1;

protected:
    /// True only the first time in a showing. Guard whatever pays or charges and then closes the panel with it:
    /// `if (!ActOnce()) return;`
    bool ActOnce() { return !std::exchange(m_HasActed, true); }
    bool HasActed() const { return m_HasActed; }

    /// Finds a button and wires it, as GameController::WireButton does, to a member function or a lambda:
    /// `OnClick("BackGroup/Buy", &ShopPanel::Buy, "sfx_OkButton")`.
    template <class Derived, class Method>
    Ref<Button> OnClick(std::string_view path, Method Derived::*method, std::string_view sound = {}) {
        return AddClickListener(path, {static_cast<Derived*>(this), method}, sound);
    }
    template <class Action>
    Ref<Button> OnClick(std::string_view path, Action action, std::string_view sound = {}) {
        return AddClickListener(path, {this, std::move(action)}, sound);
    }
    /// Writes the Text at a path. A text that never changes needs no code: give it a `key` in the prefab.
    void SetText(std::string_view path, std::string_view text) const;

private:
    enum class State { Hidden, Shown, Closing };

    Ref<Button> AddClickListener(std::string_view path, Callback<> listener, std::string_view sound) const;
    void SetState(State state);

    State m_State = State::Hidden;
    bool m_HasActed = false;
    Ref<Node> m_TapShield;
};
