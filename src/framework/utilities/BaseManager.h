#pragma once

#include <memory>

#include "engine/core/StaticReset.h"

/// The base of a plain class with a single instance, which is made on first use and ends with the game.
template <class T>
class BaseManager {
public:
    static T& GetInstance() {
        static const StaticReset kReset([] { _instance.reset(); });
        if (!_instance) _instance = std::make_unique<T>();
        return *_instance;
    }

private:
    static inline std::unique_ptr<T> _instance;
};
