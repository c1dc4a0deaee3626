/*
 * Runs the repository's calls against the fixture's sandbox server and checks both ends: the
 * parsed result, and the request the sandbox recorded last for that path. Recorded requests are
 * read right after the call they belong to, because a later call to the same path would become the
 * last one. Tests that need an account sign in first; the failure test leaves that out on purpose.
 * The closing tests use no server and feed JSON straight to the models.
 */
#include "features/message/apis/message_repository.h"
#include "features/message/message_test_support.h"
#include "features/message/models/official_info.h"
#include <QJsonArray>
#include <QJsonDocument>

namespace {

class MessageRepositoryTest : public MessageSandboxTest
{
};

// Builds page 1 with 20 rows for one kind of letter. Without a since value the key is left out
// altogether; with one, it acts as the cursor, so the page number stays 1 for following pages too.
pulltorefresh::PagingParams page(int type, std::optional<qint64> since = std::nullopt)
{
    pulltorefresh::PagingParams p = pulltorefresh::PagingParams::create(1, 20);
    p.extras.append({QStringLiteral("type"), type});
    if (since)
        p.extras.append({QStringLiteral("since"), *since});
    return p;
}

TEST_F(MessageRepositoryTest, PagesOfOneKindFollowTheLastLetterShown)
{
    signInDemo();
    const auto first = await(MessageRepository::getMessageList(page(1)));
    // A fatal check, because the lines below dereference both the result and its data.
    ASSERT_TRUE(first && first->data);
    ASSERT_EQ(first->data->size(), 20);
    // The count covers the whole kind and not just this page: 20 letters here and 5 on the next
    // page make 25.
    EXPECT_EQ(first->unreadNum, 25);
    for (const MessageItem& m : *first->data)
        EXPECT_EQ(m.type, 1);
    // Ids arrive as text, so they are turned into numbers before comparing; as text, "9" would
    // sort after "10".
    const qint64 last = first->data->last().id->toLongLong();
    const auto second = await(MessageRepository::getMessageList(page(1, last)));
    ASSERT_TRUE(second && second->data);
    EXPECT_EQ(second->data->size(), 5);
    // Strictly less: the cursor letter itself must not be shown again at the top of the next page.
    EXPECT_LT(second->data->first().id->toLongLong(), last);
    // The last record belongs to the second fetch, the one that carried the cursor.
    const auto query = sandbox().requests(QStringLiteral("/v1/message/public/letter-notice/listPro")).last().query;
    EXPECT_EQ(query.queryItemValue(QStringLiteral("type")), QStringLiteral("1"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("since")), QString::number(last));
}

TEST_F(MessageRepositoryTest, ReadMarksOneOrAllAndTheKindsFollow)
{
    signInDemo();
    auto kinds = await(MessageRepository::getMessageCategories());
    ASSERT_TRUE(kinds && kinds->data);
    ASSERT_EQ(kinds->data->size(), 3);
    EXPECT_EQ(kinds->data->at(0).unreadNum, 25);
    // A signed-in user's account id goes along with the request; the failure test checks that it
    // is absent otherwise.
    EXPECT_TRUE(sandbox().requests(QStringLiteral("/v1/message/public/letter-notice/group")).last().query.hasQueryItem(QStringLiteral("accountId")));

    const auto list = await(MessageRepository::getMessageList(page(2)));
    ASSERT_TRUE(list && list->data && !list->data->isEmpty());
    // Taken from the kind 2 list, so the effect of the mark shows in the second category, at index
    // 1.
    const QString id = *list->data->first().id;
    EXPECT_TRUE(await(MessageRepository::setRead(id)));
    const SandboxRecord one = sandbox().requests(QStringLiteral("/v1/message/private/user-letter/read")).last();
    EXPECT_EQ(one.method, "PUT");
    // The id travels twice, in the query and in the JSON body, and both places are checked.
    EXPECT_EQ(one.query.queryItemValue(QStringLiteral("userLetterId")), id);
    EXPECT_EQ(one.json().toObject().value(QStringLiteral("userLetterId")).toString(), id);
    // Fetched again because the earlier result is a snapshot that marking a letter does not
    // change.
    kinds = await(MessageRepository::getMessageCategories());
    EXPECT_EQ(kinds->data->at(1).unreadNum, 5);

    // With no id the same path marks every letter, so the key has to be missing from both query
    // and body.
    EXPECT_TRUE(await(MessageRepository::setRead()));
    const SandboxRecord all = sandbox().requests(QStringLiteral("/v1/message/private/user-letter/read")).last();
    EXPECT_FALSE(all.query.hasQueryItem(QStringLiteral("userLetterId")));
    EXPECT_EQ(all.json().toObject(), QJsonObject());
    kinds = await(MessageRepository::getMessageCategories());
    for (const MessageCategory& c : *kinds->data)
        EXPECT_EQ(c.unreadNum, 0);
}

TEST_F(MessageRepositoryTest, FailuresGiveTheEmptyResults)
{
    // Nobody signed in: no account id, no signature, no read mark.
    const auto kinds = await(MessageRepository::getMessageCategories());
    // Being signed out does not make this call fail: the request still goes out, just without the
    // account id.
    ASSERT_TRUE(kinds.has_value());
    EXPECT_FALSE(sandbox().requests(QStringLiteral("/v1/message/public/letter-notice/group")).last().query.hasQueryItem(QStringLiteral("accountId")));
    // QString() compares equal to an empty string, so this accepts a null or an empty signature.
    EXPECT_EQ(await(MessageRepository::getUserSig()), QString());
    // The refusal must not reach the caller as an empty language; the fallback is "en".
    sandbox().injectHttpFault(QStringLiteral("/v1/message/private/user-lang"), SandboxHttpFault::refused(5001, QStringLiteral("busy")));
    EXPECT_EQ(await(MessageRepository::getNotificationLanguages()), QStringLiteral("en"));
    sandbox().injectHttpFault(QStringLiteral("/v1/message/private/user-letter/read"), SandboxHttpFault::refused(4004, QStringLiteral("no")));
    // A refused mark is reported as false, so a caller can tell it from a letter that was really
    // marked.
    EXPECT_FALSE(await(MessageRepository::setRead(QStringLiteral("1"))));
}

// The notification language as the server holds it: an empty one stays empty (the user chose none
// yet); a missing or non-text "lang" gives "en".
TEST_F(MessageRepositoryTest, TheNotificationLanguageIsTakenAsSent)
{
    signInDemo();
    const struct
    {
        QJsonObject answer;
        const char* lang;
    } cases[] = {
        {QJsonObject{{"lang", "vi"}}, "vi"},
        {QJsonObject{{"lang", ""}}, ""},
        {QJsonObject{}, "en"},
        {QJsonObject{{"lang", 3}}, "en"},
    };
    for (const auto& c : cases) {
        // The handler captures its own copy, so the route does not depend on the loop's reference
        // to the table.
        const QJsonObject answer = c.answer;
        // Each pass registers the same path again, so the expectations hold only if the newest
        // route is the one that answers.
        sandbox().addRoute("GET", QStringLiteral("/v1/message/private/user-lang"), [answer](const SandboxRequest&) { return SandboxReply::ok(answer); });
        EXPECT_EQ(await(MessageRepository::getNotificationLanguages()), QString::fromUtf8(c.lang))
            << QJsonDocument(c.answer).toJson(QJsonDocument::Compact).toStdString();
    }
}

TEST_F(MessageRepositoryTest, TheSignatureIsTheTokensOwnUsersAndSignsInToTheChatService)
{
    const qint64 me = signInDemo();
    const QString sig = await(MessageRepository::getUserSig());
    // The expected value comes from the sandbox's chat service for the same user id, which ties
    // the signature to that account.
    EXPECT_EQ(sig, chatService()->userSig(QString::number(me)));
    SocketChatSdk& chat = useSocketChat();
    // Equal text is not enough: the signature must also pass a real sign-in over the socket.
    EXPECT_TRUE(await(chat.login(QString::number(me), sig)).ok());
    // Someone else's id with this signature is refused.
    SocketChatSdk other(endpointOf(sandbox()));
    // A second client is used, so the sign-in made above is not reused; the signature is the same
    // and just the id differs.
    EXPECT_EQ(await(other.login(QStringLiteral("10000999"), sig)).code, 70001);
}

// The official lists compare ids exactly as the server gives them; only blank entries are left out.
TEST(OfficialInfoTest, IdsAreComparedAsGiven)
{
    // Of the four accounts two remain: " " is blank and 7 is not a text, while " padded " keeps
    // its spaces.
    const OfficialInfo info = OfficialInfo::fromJson(
        QJsonObject{{"accountList", QJsonArray{"desk", " padded ", " ", 7}}, {"groupIdList", QJsonArray{"g1 "}}});
    EXPECT_EQ(info.accountList, (QStringList{"desk", " padded "}));
    EXPECT_TRUE(info.isOfficialAccount(" padded "));
    // Neither the stored id nor the one asked about is trimmed, so a single extra or missing space
    // makes them different.
    EXPECT_FALSE(info.isOfficialAccount("padded"));
    EXPECT_FALSE(info.isOfficialAccount(" desk"));
    EXPECT_TRUE(info.isOfficialGroup("g1 "));
    EXPECT_FALSE(info.isOfficialGroup("g1"));
}

TEST(MessageModelTest, ReadsWhatTheServerSends)
{
    const MessageModel only = MessageModel::fromJson({{"unreadNum", 3}});
    EXPECT_EQ(only.unreadNum, 3);
    // A missing list stays unset and does not turn into an empty one.
    EXPECT_FALSE(only.data.has_value());
    // The id is a number and isRead is a text, each the wrong type, so both end up unset without
    // spoiling the other fields.
    const MessageItem item = MessageItem::fromJson({{"id", 12}, {"isRead", "0"}, {"createTime", 1709647629000.0}, {"title", "t"}});
    EXPECT_FALSE(item.id.has_value()); // an id must arrive as a text
    EXPECT_FALSE(item.isRead.has_value());
    // Unset fields are written as null and not dropped, the key order is fixed, and the time given
    // as a double comes out as a whole number.
    EXPECT_EQ(item.toJson().dump(),
              R"({"id":null,"title":"t","content":null,"linkType":null,"linkUrl":null,"webClickUrl":null,"appClickUrl":null,"hotActivityImageUrl":null,"createTime":1709647629000,"isRead":null,"type":null})");
    // Each category carries its own unread number, read from inside the list, while totalCount
    // sits beside the list.
    const MessageCategoryModel bare = MessageCategoryModel::fromJson(
        {{"data", QJsonArray{QJsonObject{{"name", "System"}, {"type", 1}, {"unreadNum", 2}}}}, {"totalCount", 1}});
    ASSERT_TRUE(bare.data.has_value());
    EXPECT_EQ(bare.data->at(0).unreadNum, 2);
    EXPECT_EQ(bare.totalCount, 1);
}

} // namespace
