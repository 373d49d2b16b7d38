#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>

#include "engine/core/Object.h"

class HeadlessGame;
class Node;

/// The bot's only way to act: the pointer, at about a person's speed.
///
/// A pop-up or a guide may cut into any series of taps. So a step that cannot be done gives false rather than throw,
/// and the caller goes home and thinks again.
class Hands {
public:
    explicit Hands(HeadlessGame& game) : m_Game(game) {}

    /// Taps the highest enabled button of that path, as soon as there is one within reach.
    bool Press(std::string_view path, float patience = 1.5f);
    bool PressAll(std::initializer_list<std::string_view> paths);
    bool Press(const Ref<Node>& button);
    /// Presses, and sits through the video.
    bool Watch(std::string_view path);
    bool WaitForPanel(std::string_view name, float patience);
    /// Scrolls the tower to a button on a line's row, and taps it.
    bool PressOnRow(int line, std::string_view path);
    /// Scrolls down the open list until `find` gives a button within reach, and taps it.
    bool PressInList(const std::function<Ref<Node>()>& find);
    /// Cycles the top bar's button to a LinePricing::BuyMode.
    bool ChooseBuyMode(int mode);

    /// Follows the guides, takes what pop-ups give and closes everything, until the tower takes taps.
    /// Throws std::runtime_error when there is no way there.
    void GoHome();
    static bool IsHome();

    /// Empty when no such button is enabled and within reach.
    static Ref<Node> ButtonAt(std::string_view path);

private:
    bool FollowGuide();
    bool DismissTop();

    HeadlessGame& m_Game;
};
