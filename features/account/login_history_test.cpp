// The sign-in form's account suggestions and the passkey user names kept on the device.
#include "common/utils/login_history_util.h"
#include "platform/preferences/preferences.h"

#include <gtest/gtest.h>

namespace {

// Checks the account suggestions and the passkey user names, both kept in preferences that are
// reset around each test. One long test builds on its own state: it converts an old list, adds
// accounts past the limit, matches by prefix and then corrupts the list, so the order of its steps
// matters.
class LoginHistoryTest : public ::testing::Test
{
protected:
    void SetUp() override { Preferences::resetForTest(); }
    void TearDown() override { Preferences::resetForTest(); }
};

TEST_F(LoginHistoryTest, KeepsEightAccountsAndConvertsTheOldList)
{
    Preferences::instance()->setString(LoginHistoryUtil::legacyKey,
                                       R"([{"phoneNumber":"13800000000","countryCode":86},{"phoneNumber":"a@b.io"}])");
    // Reading is what converts the old list. The type follows from the text, and the number 86
    // becomes the text "86".
    const auto converted = LoginHistoryUtil::getAccountLoginHistory();
    ASSERT_EQ(converted.size(), 2);
    EXPECT_EQ(converted.at(0).value("type"), "phone");
    EXPECT_EQ(converted.at(0).value("countryCode"), "86");
    EXPECT_EQ(converted.at(1).value("type"), "email");
    EXPECT_EQ(Preferences::instance()->getString(LoginHistoryUtil::key, QString()),
              R"([{"type":"phone","account":"13800000000","countryCode":"86"},{"type":"email","account":"a@b.io","countryCode":""}])")
        << "each entry written type, account, country code";

    LoginHistoryUtil::saveLoginHistory("+123", "1");
    EXPECT_EQ(LoginHistoryUtil::getAccountLoginHistory().size(), 2) << "neither a phone number nor an e-mail";
    LoginHistoryUtil::saveLoginHistory("13800000000", "86");
    EXPECT_EQ(LoginHistoryUtil::getAccountLoginHistory().size(), 2) << "the same account moves to the front";
    // Two entries plus nine new ones make eleven, which are cut to eight with the latest, user8,
    // in front.
    for (int i = 0; i < 9; ++i)
        LoginHistoryUtil::saveLoginHistory(QString("user%1@ravu.test").arg(i), "");
    const auto history = LoginHistoryUtil::getAccountLoginHistory();
    ASSERT_EQ(history.size(), 8);
    EXPECT_EQ(history.first().value("account"), "user8@ravu.test");
    EXPECT_FALSE(history.first().contains("countryCode"));

    // Matching ignores case. "ravu" does occur in the accounts, but after the @, so it is no
    // prefix.
    EXPECT_EQ(LoginHistoryUtil::matchAccountHistory("USER8").size(), 1);
    EXPECT_TRUE(LoginHistoryUtil::matchAccountHistory("ravu").isEmpty()) << "prefixes only";

    Preferences::instance()->setString(LoginHistoryUtil::key, "{not json");
    EXPECT_TRUE(LoginHistoryUtil::getAccountLoginHistory().isEmpty()) << "a corrupt list gives no suggestions";

    PasskeyUsernameUtil::savePasskeyUsername("a");
    PasskeyUsernameUtil::savePasskeyUsername("b");
    // Saving "a" again moves it ahead of "b" and adds no second entry.
    PasskeyUsernameUtil::savePasskeyUsername("a");
    EXPECT_EQ(PasskeyUsernameUtil::getPasskeyUsernames(), (QStringList{"a", "b"}));
}

} // namespace
