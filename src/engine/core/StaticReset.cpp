/*
 * Collects the reset functions as their objects are constructed and runs them in that order.
 */
#include "engine/core/StaticReset.h"

#include <vector>

namespace {

// Created on first use, because static objects in other source files may register before this
// file's own are initialized.
std::vector<void (*)()>& Resets() {
    static std::vector<void (*)()> resets;
    return resets;
}

}  // namespace

StaticReset::StaticReset(void (*reset)()) { Resets().push_back(reset); }

void StaticReset::RunAll() {
    for (const auto reset : Resets()) reset();
}
