#pragma once
// The app's network client over a test's own sandbox, with a fresh store and a registered (signed-out)
// UserService: the start most sandbox-backed feature tests share. Once as a page test in both themes
// (SandboxPageTest) and once without a page (SandboxAppTest).
#include "common/utils/storage/temp_storage_test.h"
#include "tests/support/demo_session.h"
#include "tests/support/page_harness.h"
#include "tests/support/sandbox_fixture.h"

#include <memory>

namespace sandbox_app {

/// The router emptied and given the app's route table.
void useAppRoutes();

/// The app's navigator in a new harness: the app's fonts and the theme, the OK-dialog presenter (unless
/// okDialogs is false), the app's route table and the router's stack view loaded. Null when the view
/// does not load.
std::unique_ptr<PageHarness> openAppNavigator(PageTheme theme, bool okDialogs = true);

/// Takes a navigator down for the next test: its page first, then the router's pages and routes and
/// every overlay left open.
void closeAppNavigator(std::unique_ptr<PageHarness>& page);

} // namespace sandbox_app

class SandboxPageTest : public ThemedPageTest
{
protected:
    void SetUp() override;
    void TearDown() override;
    /// Runs once the page has gone, before the services are dropped: wait here for background work.
    virtual void beforeServicesGo() {}
    /// Signed in with the tokens of the sandbox's session at `session` (the demo account's by default).
    void signIn(const QString& session = demo_session::kDemo) { ASSERT_TRUE(demo_session::useToken(session)); }

    ScopedSandbox sandbox;
    TempStorage storage;
};

class SandboxAppTest : public SandboxTest
{
protected:
    void SetUp() override;
    void TearDown() override;
    /// Runs before the services are dropped: wait here for background work.
    virtual void beforeServicesGo() {}
    /// Signed in with the tokens of the sandbox's session at `session` (the demo account's by default).
    void signIn(const QString& session = demo_session::kDemo) { ASSERT_TRUE(demo_session::useToken(session)); }

    TempStorage storage;
};
