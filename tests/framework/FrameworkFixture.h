#pragma once

#include <gmock/gmock.h>

#include "framework/loop/BasicController.h"
#include "support/HeadlessEngine.h"

/// An otherwise empty scene in which the frame loop runs.
class FrameworkFixture : public testing::Test, public Object {
protected:
    HeadlessEngine engine;
    Ref<BasicController> loop = Node::Create("Loop")->Add<BasicController>();
};
