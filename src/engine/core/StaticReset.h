#pragma once

/// Registers a function that returns some static state to its start value when the engine shuts down, so that a
/// second game in the same process starts clean. Declare one beside the state:
///
///     const StaticReset kReset([] { TimeHelper::GameIndex = 60; });
///
/// A static Ref needs none: it empties itself.
class StaticReset {
public:
    explicit StaticReset(void (*reset)());
    static void RunAll();
};
