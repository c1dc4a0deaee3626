/*
 * Checks the saved account list through its public calls and through the raw stored text. Each
 * test opens fresh temporary storage, saves accounts and compares the order of user ids, the
 * fields of an entry or the bytes on disk. Raw text is needed for key order, because the Qt
 * objects returned by read sort their keys.
 */
#include "features/account/login/saved_accounts.h"

#include "common/service/user_service.h"
#include "common/utils/storage/temp_storage_test.h"
#include "tests/support/virtual_time.h"

#include <gtest/gtest.h>

namespace {

// The "zzsecret" part is a marker: the last test searches the stored bytes for it to see whether a
// token was written in the open.
QJsonObject tokenFor(qint64 userId)
{
    return {{"accessToken", QStringLiteral("acc-%1-zzsecret").arg(userId)},
            {"refreshToken", QStringLiteral("ref-%1").arg(userId)},
            {"userVO", QJsonObject{{"userId", userId}}}};
}

QList<qint64> ids(const QJsonArray& list)
{
    QList<qint64> out;
    for (const QJsonValue& v : list)
        out.push_back(v.toObject().value("userId").toInteger());
    return out;
}

class SavedAccountsTest : public VirtualTimeTest
{
protected:
    void SetUp() override
    {
        VirtualTimeTest::SetUp();
        storage.open();
    }
    TempStorage storage;
};

TEST_F(SavedAccountsTest, MostRecentFirstAtMostEightOnePerUser)
{
    // Nine saves are one more than the limit, so user 1, the oldest, falls off the end.
    for (qint64 id = 1; id <= 9; ++id)
        ASSERT_TRUE(SavedAccounts::save(id, "u" + QString::number(id), "", tokenFor(id), 1000 + id));
    EXPECT_EQ(ids(SavedAccounts::read()), QList<qint64>({9, 8, 7, 6, 5, 4, 3, 2}));

    // User 5 moves from fifth place to the front with its new name and time; the others keep their
    // order and the size stays 8.
    SavedAccounts::save(5, "renamed", "https://img/5.png", tokenFor(5), 5000);
    const QJsonArray list = SavedAccounts::read();
    EXPECT_EQ(ids(list), QList<qint64>({5, 9, 8, 7, 6, 4, 3, 2}));
    const QJsonObject first = list.first().toObject();
    EXPECT_EQ(first.value("userName").toString(), "renamed");
    EXPECT_EQ(first.value("avatar").toString(), "https://img/5.png");
    EXPECT_EQ(first.value("lastLoginTime").toInteger(), 5000);
    EXPECT_EQ(first.value("authToken").toObject(), tokenFor(5));

    // The stored text keeps the entry's key order.
    const QString text = KeyValueStorage::instance().getString(SavedAccounts::key);
    EXPECT_TRUE(text.startsWith(R"([{"userId":5,"userName":"renamed","avatar":"https://img/5.png","authToken":{)")) << text.toStdString();

    SavedAccounts::remove(9);
    EXPECT_EQ(ids(SavedAccounts::read()), QList<qint64>({5, 8, 7, 6, 4, 3, 2}));
}

TEST_F(SavedAccountsTest, AValueThatIsNotAListIsReplaced)
{
    // Valid JSON, but an object and not an array: read gives an empty list, and the next save
    // starts a new one over it.
    KeyValueStorage::instance().putString(SavedAccounts::key, R"({"userId":1})", true);
    EXPECT_TRUE(SavedAccounts::read().isEmpty());
    SavedAccounts::save(2, "", "", tokenFor(2), 1);
    EXPECT_EQ(ids(SavedAccounts::read()), QList<qint64>({2}));
}

TEST_F(SavedAccountsTest, TheSignedInUserIsSavedWithItsTokenOutOfPlainFiles)
{
    UserService user;
    user.setAuthToken(AuthorizeToken::fromJson(tokenFor(42)));
    user.setUserInfo(UserInfo::fromJson({{"userId", 42}, {"userName", "alice"}, {"headImg", "https://img/a.png"}}));
    // saveCurrentUser takes its time from the app's clock, so the clock is set to get a known
    // "lastLoginTime".
    clock().setNow(QDateTime::fromMSecsSinceEpoch(1741147200000, Qt::UTC));

    ASSERT_TRUE(SavedAccounts::saveCurrentUser(user));
    // The storage is reopened first, so the checks below cover what was persisted.
    storage.reopen();
    const QJsonObject entry = SavedAccounts::read().first().toObject();
    EXPECT_EQ(entry.value("userId").toInteger(), 42);
    EXPECT_EQ(entry.value("userName").toString(), "alice");
    EXPECT_EQ(entry.value("avatar").toString(), "https://img/a.png");
    EXPECT_EQ(entry.value("lastLoginTime").toInteger(), 1741147200000);
    // The token keeps its own key order, not an object's sorted one.
    EXPECT_TRUE(KeyValueStorage::instance().getString(SavedAccounts::key).contains(
        R"("authToken":{"accessToken":"acc-42-zzsecret","refreshToken":"ref-42","userVO":)"));
    // The marker was found in the value just read, so its absence from both files shows that they
    // do not hold the token in clear text.
    EXPECT_FALSE(storage.plainFileBytes().contains("zzsecret"));
    EXPECT_FALSE(storage.secureStoreBytes().contains("zzsecret")) << "sealed at rest";
}

} // namespace
