/*
 * Checks the shared event table by letting listeners append to one string, so that their order,
 * number and arguments show in a single comparison. The tests register callbacks under the key
 * "k", dispatch it through Events or a CommonFlowEventMonitor, which reach the same listeners, and
 * compare what was heard.
 */
#include <gtest/gtest.h>

#include "framework/events/CommonFlowEventMonitor.h"
#include "support/TestServices.h"

namespace {

struct Recorder : Object {
    explicit Recorder(std::string& heard) : heard(heard) {}
    void A() { heard += "A"; }
    void B() { heard += "B"; }
    void Line(const CEventObj& event) { heard += std::to_string(event.ProductionID); }
    void Key(const std::string& key, const CEventObj&) { heard += key; }

    std::string& heard;
};

class EventTableTest : public testing::Test {
protected:
    TestServices services;
    std::string heard;
    // Keeps a reference to `heard`, which therefore has to be declared before it.
    Recorder recorder{heard};
};

TEST_F(EventTableTest, ListenersRunInOrderAndEqualOnesCountOnce) {
    Recorder other(heard);
    Events::AddEventListener("k", {&recorder, &Recorder::B});
    Events::AddEventListener("k", {&recorder, &Recorder::A});
    Events::AddEventListener("k", {&recorder, &Recorder::B});
    // The repeated B of `recorder` is dropped, but the same method on another owner is a listener
    // of its own, hence B, A, B.
    Events::AddEventListener("k", {&other, &Recorder::B});
    Events::AddEventListener("k", {&recorder, &Recorder::Line});
    Events::AddEventListener("k", {&recorder, &Recorder::Key});
    CommonFlowEventMonitor().DispatchDBEvent("k", {.ProductionID = 7});
    EXPECT_EQ(heard, "BAB7k");
}

TEST_F(EventTableTest, AKeyListenerReplacesTheOthersAndTheLastOneTakesTheKeyWithIt) {
    Events::AddEventListener("k", {&recorder, &Recorder::A});
    Events::AddKeyEventListener("k", {&recorder, &Recorder::B});
    // A has already been displaced by the key listener, so removing it must leave B in place.
    Events::RemoveEventListener("k", {&recorder, &Recorder::A});
    Events::DisPatchEvent("k");
    EXPECT_EQ(heard, "B");
    Events::RemoveEventListener("k", {&recorder, &Recorder::B});
    EXPECT_FALSE(Events::HasEventListener("k"));
}

TEST_F(EventTableTest, ADispatchOutlivesItsKeyButSkipsDeadOwners) {
    auto doomed = std::make_unique<Recorder>(heard);
    // Clears the table and kills the next owner in mid-dispatch. That dispatch skips A but still
    // reaches Key, and the second one finds no listeners, so "k" is heard once.
    Events::AddEventListener("k", {&recorder, [&] {
                                       Events::RemoveAllCommonWorkFlow();
                                       doomed.reset();
                                   }});
    Events::AddEventListener("k", {doomed.get(), &Recorder::A});
    Events::AddEventListener("k", {&recorder, &Recorder::Key});
    Events::DisPatchEvent("k");
    Events::DisPatchEvent("k");
    EXPECT_EQ(heard, "k");
}

}  // namespace
