#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

class DrawOrder;
class Node;

/// This frame's raw input, whatever lies under the pointer. The mouse is one touch.
namespace Input {

enum class TouchPhase { None, Began, Moved, Stationary, Ended };

TouchPhase Phase();
/// In screen space: 1080 x 1920 from the bottom left.
Vec2 Position();
/// The movement since the last frame, while the touch lasts.
Vec2 Delta();
/// Notches that no list took. Positive is away from the player.
float Wheel();
/// Whether a key went down in this frame, by its name: "S", "Escape".
bool KeyPressed(std::string_view name);
/// The node of the topmost graphic that stops the pointer at a point.
Ref<Node> HitTest(Vec2 screenPoint);
/// The same for one of many points, without walking the scene for each.
Ref<Node> HitTest(Vec2 screenPoint, const DrawOrder& order);

// For the window and the test driver. What is queued takes effect in the next frames, one press or release in each.
void QueueMove(Vec2 screenPoint);
void QueueButton(bool down, Vec2 screenPoint);
void QueueWheel(float notches);
void QueueKey(std::string_view name);

// For the engine.
/// Takes what is queued and sends the pointer events.
void BeginFrame();
/// Ends a press without a click, as when the focus goes.
void Cancel();

}  // namespace Input
