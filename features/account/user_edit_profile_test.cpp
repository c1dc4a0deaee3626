// The edit-profile page's profile tab for a signed-in user: name, id and the way to the
// account-switch sheet, in both themes.
#include "features/account/account_fixture_test.h"

#include "l10n/lt_runtime.h"

#include <gtest/gtest.h>

namespace {

using account_test::AccountPageTest;

class UserEditProfileTest : public AccountPageTest
{
protected:
    UserEditProfileTest() : AccountPageTest(true) {}
};

TEST_P(UserEditProfileTest, TheProfileTabOpensTheAccountSwitch)
{
    ASSERT_TRUE(load("UserEditProfilePage.qml"));
    // The account name shows masked until its row is tapped.
    ASSERT_TRUE(page->waitFor([&] { return page->text("profileUserName") == "de***@ravu.test"; }, 5000));
    page->screenshot(shot("user_edit_profile_switch_row"));
    EXPECT_FALSE(Router::instance().isBottomSheetOpen());

    page->tap("profileSwitchAccount");
    ASSERT_TRUE(page->waitFor([] { return Router::instance().isBottomSheetOpen(); }));
    EXPECT_EQ(Router::instance().top()->page.component,
              QUrl("qrc:/App/features/account/pages/SwitchAccountPage.qml"));
    Router::instance().closeBottomSheet();
}

INSTANTIATE_PAGE_THEMES(UserEditProfileTest);

} // namespace
