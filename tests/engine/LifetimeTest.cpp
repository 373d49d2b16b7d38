/*
 * Checks what becomes of a reference and of signal listeners once the object they depend on has
 * been destroyed.
 */
#include <gmock/gmock.h>

#include <memory>

#include "engine/core/Signal.h"

namespace {

struct Counter : Object {
    void Add(int amount) { total += amount; }
    int total = 0;
};

TEST(Lifetime, ARefTestsFalseAndRefusesUseOnceItsTargetIsGone) {
    auto counter = std::make_unique<Counter>();
    const Ref<Counter> ref = counter.get();
    ref->Add(2);
    EXPECT_EQ(counter->total, 2);

    counter.reset();
    EXPECT_FALSE(ref);
    EXPECT_THROW(ref->Add(1), DeadReference);
}

TEST(Lifetime, ASignalSkipsAListenerWhoseOwnerDiesDuringTheRaise) {
    Counter survivor;
    auto victim = std::make_unique<Counter>();
    Signal<int> signal;
    // Listeners run in the order in which they were added, so this one destroys the victim before
    // the raise gets to the second.
    signal.Add({&survivor, [&](int) { victim.reset(); }});
    signal.Add({victim.get(), [](int) { ADD_FAILURE() << "called after its owner died"; }});
    signal.Add({&survivor, &Counter::Add});

    signal.Raise(5);
    EXPECT_EQ(survivor.total, 5);
}

}  // namespace
