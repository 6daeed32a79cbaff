/*
 * Runs the googletest suite on a thread that has joined a COM single-threaded apartment, with a
 * fresh `BoxCatcher` built before each test and destroyed after it.
 */
#include <optional>

#include <gtest/gtest.h>

#include "dll/box_catcher.h"
#include "dll/object.h"

namespace {

class CatcherAroundEachTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& /*test*/) override { catcher_.emplace(); }
    void OnTestEnd(const testing::TestInfo& /*test*/) override { catcher_.reset(); }

    std::optional<quillmar::test::BoxCatcher> catcher_;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // The listener list takes ownership, so nothing deletes the object here.
    testing::UnitTest::GetInstance()->listeners().Append(new CatcherAroundEachTest);
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return EXIT_FAILURE;
    const int status = RUN_ALL_TESTS();
    CoUninitialize();
    return status;
}
