// The tests' entry point: any fault that a test logs and does not take fails it.

#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace {

class FaultListener : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        for (const std::string& fault : Log::TakeFaults()) ADD_FAILURE() << fault;
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FaultListener);
    Resources::AddRoot(TILLHOLD_TESTS_FOLDER "/resources");
    return RUN_ALL_TESTS();
}
