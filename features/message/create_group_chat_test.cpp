/*
 * Pins how the group-creation controller sorts friends into lettered rows, builds a default group
 * name and sends the request. The first two tests call its static buildRows and groupName with
 * hand-made friends, while the last drives a signed-in page controller against the sandbox: load,
 * search, toggle, create. That test also computes its expected name with groupName, so the naming
 * rules themselves rest on the second test.
 */
#include "features/message/controller/create_group_chat_controller.h"
#include "features/message/message_test_support.h"
#include "features/message/utils/pinyin.h"

namespace {

ChatFriend buddy(const QString& id, const QString& nick = {}, const QString& remark = {})
{
    ChatFriend f;
    f.userID = id;
    f.nickName = nick;
    f.remark = remark;
    return f;
}

TEST(CreateGroupChatTest, RowsAreIndexedByPinyinInitialsWithHashLast)
{
    EXPECT_EQ(pinyin::tagLetter(QStringLiteral("李雷")), QStringLiteral("L"));
    EXPECT_EQ(pinyin::tagLetter(QStringLiteral("張三")), QStringLiteral("Z")); // traditional
    EXPECT_EQ(pinyin::tagLetter(QStringLiteral("😀 smile")), QStringLiteral("#"));
    // The first friend has neither nickname nor remark, so the ID stands in as the name and,
    // starting with a digit, files under #. Alice files by the remark, alfred.
    const QList<FriendItemBean> rows = CreateGroupChatController::buildRows(
        {buddy("10000003"), buddy("2", "bob"), buddy("3", "李雷"), buddy("4", "Alice", "alfred"), buddy("5", "Ann")});
    QStringList letters, names;
    int headers = 0;
    for (const FriendItemBean& r : rows) {
        letters << r.tagLetter;
        names << r.displayName;
        // A bool adds 0 or 1: five rows over four letters give 4, as one of the two A rows carries
        // no header.
        headers += r.showsLetterHeader;
    }
    EXPECT_EQ(letters, (QStringList{"A", "A", "B", "L", "#"}));
    EXPECT_EQ(headers, 4);
    EXPECT_TRUE(names.contains(QStringLiteral("alfred"))); // the remark wins
    EXPECT_EQ(names.last(), QStringLiteral("10000003"));
}

TEST(CreateGroupChatTest, TheNameCountsUtf16Units)
{
    EXPECT_EQ(CreateGroupChatController::groupName(QString(), {buddy("1", "Al")}), QStringLiteral("Group,Al"));
    // Exactly 18 units stay; 19 are cut to 18 and "...".
    EXPECT_EQ(CreateGroupChatController::groupName(QStringLiteral("Owner"), {buddy("1", "abcdefghijkl")}), QStringLiteral("Owner,abcdefghijkl"));
    EXPECT_EQ(CreateGroupChatController::groupName(QStringLiteral("Owner"), {buddy("1", "abcdefghijklm")}), QStringLiteral("Owner,abcdefghijkl..."));
    // Only the first three chosen; an emoji is two units.
    EXPECT_EQ(CreateGroupChatController::groupName(QStringLiteral("😀"), {buddy("1", "a"), buddy("2"), buddy("3", "c"), buddy("4", "d")}),
              QStringLiteral("😀,a,2,c"));
    // Eight emoji take 16 units, the comma makes 17 and a 18, so b is the one dropped.
    EXPECT_EQ(CreateGroupChatController::groupName(QStringLiteral("😀😀😀😀😀😀😀😀"), {buddy("1", "ab")}),
              QStringLiteral("😀😀😀😀😀😀😀😀,a") + QStringLiteral("..."));
}

class CreateGroupSandboxTest : public MessageSandboxTest
{
};

TEST_F(CreateGroupSandboxTest, AGroupOfThreeIsNamedFromItsMembers)
{
    chatService()->setSeedNewUsers(true);
    SocketChatSdk& chat = useSocketChat();
    const QString me = QString::number(signInDemo());
    ASSERT_TRUE(await(chat.login(me, chatService()->userSig(me))).ok());
    CreateGroupChatController page;
    await(page.loadFriendList());
    ASSERT_EQ(page.filteredFriends().size(), 3);
    page.setSearchText(QStringLiteral("ALI"));
    ASSERT_EQ(page.filteredFriends().size(), 1);
    page.toggle(0); // Alice
    // Clearing the search must keep the pick, which was made by its row in the filtered list.
    page.setSearchText(QString());
    EXPECT_EQ(page.selectedCount(), 1);
    // Row numbers refer to the filtered list, so Bob is looked up by ID rather than by a fixed
    // position.
    for (int row = 0; row < page.filteredFriends().size(); ++row)
        if (page.filteredFriends().at(row).friendInfo.userID == SandboxChatService::kBob)
            page.toggle(row);
    const QString group = await(page.createGroupChat());
    ASSERT_FALSE(group.isEmpty());
    const QJsonObject body = sandbox().requests(QStringLiteral("/v1/public/im/group/create")).last().json().toObject();
    // The request names the two chosen friends, Alice then Bob, without the creator; the member
    // count of 3 below includes the creator.
    EXPECT_EQ(body.value("memberList").toArray(), (QJsonArray{SandboxChatService::kAlice, SandboxChatService::kBob}));
    const QString nick = Get::find<UserService>()->userInfo().nickName().value_or(QString());
    const QString expected = CreateGroupChatController::groupName(nick, page.selectedFriends());
    EXPECT_TRUE(expected.contains(QStringLiteral("Alice Tan,")));
    EXPECT_EQ(body.value("name").toString(), expected);
    const auto info = await(chat.getGroupsInfo({group}));
    ASSERT_EQ(info.data.size(), 1);
    EXPECT_EQ(info.data.first().memberCount, 3);
    EXPECT_EQ(info.data.first().groupName, expected);
    // Nothing chosen: nothing sent.
    CreateGroupChatController empty;
    EXPECT_EQ(await(empty.createGroupChat()), QString());
}

} // namespace
