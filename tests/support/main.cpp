#include <gtest/gtest.h>

#include "engine/core/Globals.h"

namespace {

/// Every test starts with an empty scene and no singletons.
class StartFresh final : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { kerbside::ResetGlobals(); }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new StartFresh);
    return RUN_ALL_TESTS();
}
