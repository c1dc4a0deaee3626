// Chat as a user writes: from the home's message button into a conversation, a text typed and sent,
// then a picture ticked in the app's picture picker. Both reach the sandbox's chat service, the
// picture with its bytes, and both are listed in the conversation.
#include "tests/journeys/journey_fixture.h"

#include "sandbox/src/chat/sandbox_chat.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>

namespace {

class ChatJourneyTest : public JourneyTest
{
protected:
    void TearDown() override
    {
        JourneyTest::TearDown();
        restore("HOME", _home);
        restore("XDG_CONFIG_HOME", _config);
    }
    static void restore(const char* name, const QByteArray& value)
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    int sent() { return int(SandboxChatService::of(sandbox())->ops().count(QStringLiteral("sendMessage"))); }
    int rows()
    {
        int n = 0;
        while (count(QStringLiteral("chatMessage_%1").arg(n)) > 0)
            ++n;
        return n;
    }

    const QByteArray _home = qgetenv("HOME");
    const QByteArray _config = qgetenv("XDG_CONFIG_HOME");
    QTemporaryDir _userHome;
};

TEST_F(ChatJourneyTest, ATextAndAPictureAreSentAndListed)
{
    // The picker opens in the user's pictures folder: the Runner's home holds one with a picture and a
    // text file in it, and no folder settings of its own move that folder elsewhere.
    ASSERT_TRUE(_userHome.isValid());
    const QDir home(_userHome.path());
    ASSERT_TRUE(home.mkpath(QStringLiteral("Pictures")));
    QImage picture(48, 32, QImage::Format_RGB32);
    picture.fill(QColor(0x20, 0x80, 0xd0));
    ASSERT_TRUE(picture.save(home.filePath(QStringLiteral("Pictures/chart.png"))));
    QFile notes(home.filePath(QStringLiteral("Pictures/notes.txt")));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly) && notes.write("not a picture") > 0);
    notes.close();
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));

    startRunner();
    tap(QStringLiteral("homeMessageButton"));
    ASSERT_TRUE(waitShown(QStringLiteral("messagePage")));
    int alice = -1;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (int i = 0; alice < 0 && count(QStringLiteral("conversationItem_%1").arg(i)) > 0; ++i)
            if (texts(QStringLiteral("conversationItem_%1").arg(i)).contains(QStringLiteral("Alice Tan")))
                alice = i;
        return alice >= 0;
    }, 20000)) << "no conversation with Alice; shown: " << shownNames().toStdString();
    tap(QStringLiteral("conversationItem_%1").arg(alice));
    ASSERT_TRUE(waitShown(QStringLiteral("chatField"))) << shownNames().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return rows() > 0; }, 10000)) << "the conversation's history never showed";
    const int before = rows();
    const int sentBefore = sent();

    type(QStringLiteral("chatField"), QStringLiteral("Long BTC at 65k?"));
    tap(QStringLiteral("chatSend"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sent() == sentBefore + 1; }, 10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return rows() == before + 1; }, 10000));
    EXPECT_TRUE(texts(QStringLiteral("chatMessage_%1").arg(before)).contains(QStringLiteral("Long BTC at 65k?")));
    EXPECT_TRUE(text(QStringLiteral("chatField")).isEmpty()) << "the sent text stays in the field";

    // "+" opens the picker in the pictures folder; the picture is ticked and confirmed.
    tap(QStringLiteral("chatAttach"));
    ASSERT_TRUE(waitShown(QStringLiteral("mediaPickerRow_chart.png"), true, 20000))
        << "the picker does not list the picture; shown: " << shownNames().toStdString();
    EXPECT_EQ(text(QStringLiteral("mediaPickerFolder")), QStringLiteral("Pictures")) << "the bar names the folder it lists";
    EXPECT_EQ(count(QStringLiteral("mediaPickerRow_notes.txt")), 0) << "a file that is no picture is listed";
    tap(QStringLiteral("mediaPickerRow_chart.png"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return text(QStringLiteral("mediaPickerConfirm")).contains(QStringLiteral("(1)")); }, 5000))
        << "the tap did not tick the picture: " << text(QStringLiteral("mediaPickerConfirm")).toStdString();
    tap(QStringLiteral("mediaPickerConfirm"));
    ASSERT_TRUE(waitShown(QStringLiteral("mediaPickerRows"), false)) << "the picker stays open";
    ASSERT_TRUE(QTest::qWaitFor([&] { return sent() == sentBefore + 2; }, 15000)) << "the picture was not sent";
    ASSERT_TRUE(QTest::qWaitFor([&] { return rows() == before + 2; }, 10000));
    // Sent as the app compresses it: the same picture, as a JPEG.
    const auto [uploaded, kind] = SandboxChatService::of(sandbox())->media(QStringLiteral("1"));
    const QImage received = QImage::fromData(uploaded);
    EXPECT_EQ(received.size(), picture.size()) << kind.toStdString();
    EXPECT_LT(qAbs(received.pixelColor(24, 16).blue() - 0xd0), 8) << "another picture arrived";
    EXPECT_FALSE(waitShown(QStringLiteral("chatMessageState"), true, 1000)) << "a message is still sending or failed";
}

} // namespace
