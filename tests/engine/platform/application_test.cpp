/*
 * Checks the process-wide Application state through its static functions: defaults after a reset,
 * quit and URL requests, and focus listeners. Because that state outlives a test, the fixture
 * resets it both before and after each one, so settings changed here do not reach the next test.
 */
#include "engine/platform/application.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/platform/platform_test_support.hpp"

namespace {

using engine::Application;

struct ApplicationTest : ::testing::Test {
    void SetUp() override { Application::resetForTests(); }
    void TearDown() override { Application::resetForTests(); }
};

TEST_F(ApplicationTest, ResetRestoresDefaults) {
    Application::setProductName("Other");
    Application::setDataPath("/somewhere");
    Application::setMobilePlatform(true);
    Application::setTargetFrameRate(30);
    Application::setVSyncCount(2);
    Application::quit();
    Application::setFocused(false);

    Application::resetForTests();

    EXPECT_EQ(Application::productName(), "Narei");
    EXPECT_NE(Application::dataPath(), "/somewhere");
    EXPECT_FALSE(Application::dataPath().empty());
    EXPECT_FALSE(Application::isMobilePlatform());
    EXPECT_EQ(Application::targetFrameRate(), -1);
    EXPECT_EQ(Application::vSyncCount(), 0);
    EXPECT_FALSE(Application::quitRequested());
    EXPECT_TRUE(Application::isFocused());
}

TEST_F(ApplicationTest, QuitAndOpenUrlOnlyRecordAndLog) {
    platform_test::LogCapture logs;
    Application::openURL("https://example.org/page");
    EXPECT_FALSE(Application::quitRequested());
    Application::quit();
    EXPECT_TRUE(Application::quitRequested());

    // One line for the URL and one for quit. ASSERT ends the test on a mismatch, which keeps the
    // indexing below in range.
    ASSERT_EQ(logs.lines().size(), 2u);
    EXPECT_EQ(logs.lines()[0].text, "Open URL: https://example.org/page");
    EXPECT_EQ(logs.lines()[0].level, engine::LogLevel::Info);
}

TEST_F(ApplicationTest, FocusReachesListenersInOrderUntilRemoved) {
    std::vector<std::string> calls;
    const auto first = Application::addFocusListener([&](bool f) { calls.push_back(f ? "first:on" : "first:off"); });
    Application::addFocusListener([&](bool f) { calls.push_back(f ? "second:on" : "second:off"); });

    Application::setFocused(false);
    EXPECT_FALSE(Application::isFocused());
    EXPECT_TRUE(Application::removeFocusListener(first));
    // The id is spent after the first removal, so a second try reports false.
    EXPECT_FALSE(Application::removeFocusListener(first));
    Application::setFocused(true);

    EXPECT_EQ(calls, (std::vector<std::string>{"first:off", "second:off", "second:on"}));
}

TEST_F(ApplicationTest, ListenerMayRemoveItselfAndOthersWhileCalled) {
    std::vector<int> calls;
    // The ids are captured by reference because the lambda exists before either is assigned; both
    // are set before setFocused runs it.
    Application::ListenerId self = 0, other = 0;
    self = Application::addFocusListener([&](bool) {
        calls.push_back(1);
        Application::removeFocusListener(self);
        Application::removeFocusListener(other);
    });
    other = Application::addFocusListener([&](bool) { calls.push_back(2); });

    Application::setFocused(false);
    Application::setFocused(true);

    // The first listener removes both during the first change, so the second is skipped within
    // that same pass and the later change reaches nobody.
    EXPECT_EQ(calls, std::vector<int>{1});
}

}  // namespace
