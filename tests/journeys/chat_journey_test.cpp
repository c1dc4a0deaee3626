// Chat as a user writes: from the home's message button into a conversation, a text typed and sent,
// then a picture chosen through the app's file dialog. Both reach the sandbox's chat service, the
// picture with its bytes, and both are listed in the conversation.
#include "tests/journeys/journey_fixture.h"

#include "sandbox/src/chat/sandbox_chat.h"

#include <QDir>
#include <QImage>
#include <QTest>

namespace {

class ChatJourneyTest : public JourneyTest
{
protected:
    void TearDown() override
    {
        QDir::setCurrent(_cwd);
        JourneyTest::TearDown();
    }
    int sent() { return int(SandboxChatService::of(sandbox())->ops().count(QStringLiteral("sendMessage"))); }
    int rows()
    {
        int n = 0;
        while (count(QStringLiteral("chatMessage_%1").arg(n)) > 0)
            ++n;
        return n;
    }

    QString _cwd = QDir::currentPath();
    QTemporaryDir _pictures;
};

TEST_F(ChatJourneyTest, ATextAndAPictureAreSentAndListed)
{
    // The file dialog opens where the app was started: a folder with one picture in it.
    ASSERT_TRUE(_pictures.isValid());
    QImage picture(48, 32, QImage::Format_RGB32);
    picture.fill(QColor(0x20, 0x80, 0xd0));
    const QString file = _pictures.filePath(QStringLiteral("chart.png"));
    ASSERT_TRUE(picture.save(file));
    ASSERT_TRUE(QDir::setCurrent(_pictures.path()));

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

    // "+" opens the file dialog; the picture is picked from its list and opened.
    tap(QStringLiteral("chatAttach"));
    int row = -1;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (int i = 0; row < 0 && count(QStringLiteral("fileDialogDelegate%1").arg(i)) > 0; ++i)
            if (texts(QStringLiteral("fileDialogDelegate%1").arg(i)).contains(QStringLiteral("chart.png")))
                row = i;
        return row >= 0;
    }, 20000)) << "the file dialog does not list the picture; shown: " << shownNames().toStdString();
    const QJsonObject picked = ask({{"cmd", "doubleTap"}, {"name", QStringLiteral("fileDialogDelegate%1").arg(row)}, {"gapMs", 60}});
    ASSERT_TRUE(picked.value("ok").toBool()) << picked.value("error").toString().toStdString();
    ASSERT_TRUE(waitShown(QStringLiteral("fileDialogListView"), false)) << "the dialog stays open";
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
