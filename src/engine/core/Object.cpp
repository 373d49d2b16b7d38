/*
 * Tells holders of a Lifeline whether its object still lives: the shared State outlasts the
 * object, until its last holder deletes it.
 */
#include "engine/core/Object.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <cstdlib>
#include <memory>

Lifeline::~Lifeline() {
    if (m_State && --m_State->holders == 0) delete m_State;
}

Object::Object() { m_Life.m_State = new Lifeline::State; }

Object::~Object() { EndLife(); }

void Object::EndLife() { m_Life.m_State->alive = false; }

void DeadReference::Throw(const std::type_info& refType, bool wasSet) {
    // __cxa_demangle allocates with malloc, hence std::free.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(refType.name(), nullptr, nullptr, nullptr), &std::free);
    throw DeadReference(fmt::format("{} {} was used", wasSet ? "a dead" : "an empty", name ? name.get() : "Ref"));
}
