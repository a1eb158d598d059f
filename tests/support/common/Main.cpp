#include <gtest/gtest.h>

namespace {

/// An error that reaches a frame boundary fails the test, and each test starts with no dead object left over.
class LifetimeListener : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        Kandrel::SetUnhandledErrorHandler([](std::string_view where, const std::exception& error) {
            ADD_FAILURE() << "Unhandled error in " << where << ": " << error.what();
        });
    }

    void OnTestEnd(const testing::TestInfo&) override { Kandrel::Object::ReleaseDead(); }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new LifetimeListener);
    return RUN_ALL_TESTS();
}
