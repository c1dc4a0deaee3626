/*
 * Tests method channels end to end in one process: handlers are set on a registry owned by the
 * fixture, calls go through MethodChannel or invokeApp(), and the answers have crossed the codec
 * in both directions. The fixture makes its registry the current instance, so a channel built from
 * a name alone reaches it. Most tests wait for the answer with await(); the one with a delayed
 * handler uses observe() and moves a virtual clock by hand.
 */
#include "platform/channels/method_channel.h"
#include "platform/core/clock.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QUrl>
#include <gtest/gtest.h>
#include "tests/support/await_task.h"
#include "tests/support/scoped_instance.h"
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

namespace {

using namespace test_tasks;

// Gives each test a fresh registry, so handlers and recorded calls do not carry over from one test
// to the next.
class MethodChannelTest : public ::testing::Test
{
protected:
    void SetUp() override { useRegistry.emplace(registry); }
    void TearDown() override { useRegistry.reset(); }

    QVariant call(const QString& channel, const QString& method, const QVariant& args = {})
    {
        // No registry is passed, so the lookup goes through MethodChannelRegistry::instance(). A
        // failure of the call is thrown here, which the tests catch.
        return await(MethodChannel(channel).invoke(method, args));
    }

    // Declared before useRegistry so that it is destroyed after it; the installed instance is only
    // a pointer to this object.
    MethodChannelRegistry registry;
    std::optional<ScopedInstance<MethodChannelRegistry>> useRegistry;
};

// Awaits a task and notes its outcome, so a test can look before and after virtual time moves.
struct Outcome
{
    bool done = false;
    QVariant value;
    std::string error;
};

// The coroutine shares ownership of `out`, so the result has a place to go even if the test drops
// its pointer first. `done` is set last and also after a failure: done with an empty error means
// success.
QCoro::Task<> observe(QCoro::Task<QVariant> task, std::shared_ptr<Outcome> out)
{
    try {
        out->value = co_await std::move(task);
    } catch (const std::exception& e) {
        out->error = e.what();
    }
    out->done = true;
}

TEST_F(MethodChannelTest, CallWithoutHostHandlerFailsNamingChannelAndMethod)
{
    try {
        call("deeplink_channel", "getInitialLink");
        FAIL() << "expected MissingPluginException";
    } catch (const MissingPluginException& e) {
        EXPECT_EQ(e.channel(), "deeplink_channel");
        EXPECT_EQ(e.method(), "getInitialLink");
        const std::string what = e.what();
        EXPECT_NE(what.find("deeplink_channel"), std::string::npos);
        EXPECT_NE(what.find("getInitialLink"), std::string::npos);
    }
    // The unanswered call is still visible to the test.
    ASSERT_EQ(registry.callsToHost("deeplink_channel").size(), 1);
    // invokeHost() records the call before it looks for a handler, so the order there matters to
    // this check.
    EXPECT_EQ(registry.callsToHost().first().method, "getInitialLink");
}

TEST_F(MethodChannelTest, HandlerBoundToAContextGoesAwayWithIt)
{
    auto owner = std::make_unique<QObject>();
    registry.setHostHandler("ekyc_plugin", [](const MethodCall&) { return QVariant(1); }, owner.get());
    EXPECT_EQ(call("ekyc_plugin", "start"), QVariant(qint64(1)));
    // Destroying the owner clears the entry's QPointer. The entry stays in the table, but find()
    // then treats it as absent.
    owner.reset();
    EXPECT_FALSE(registry.hasHostHandler("ekyc_plugin"));
    EXPECT_THROW(call("ekyc_plugin", "start"), MissingPluginException);
}

TEST_F(MethodChannelTest, EveryWireTypeSurvivesARoundTrip)
{
    registry.setHostHandler("echo", [](const MethodCall& c) { return c.arguments; });

    QVariantMap nested{{"list", QVariantList{qint64(1), QString("two"), QVariant()}},
                       {"map", QVariantMap{{"k", true}}}};
    // The byte array is given its size because it starts with a zero byte; without it the literal
    // would end up empty.
    const QList<QVariant> values = {
        QVariant(),
        true,
        false,
        std::numeric_limits<qint64>::max(),
        std::numeric_limits<qint64>::min(),
        -0.5,
        std::numeric_limits<double>::infinity(),
        QString(),
        QString::fromUtf8("成交 ✓"),
        QByteArray("\x00\x01\xff", 3),
        QVariantList{},
        QVariantList{qint64(1), 2.5, QString("x"), QByteArray("b"), QVariantList{false}},
        nested,
    };
    for (const QVariant& v : values) {
        SCOPED_TRACE(v.typeName() ? v.typeName() : "null");
        const QVariant back = call("echo", "m", v);
        // Compared separately because QVariant equality converts between numeric types: an int 1
        // equals a qint64 1.
        EXPECT_EQ(back.typeId(), v.typeId());
        EXPECT_EQ(back, v);
    }
    // NaN is unequal to itself, so it cannot go through the EXPECT_EQ loop above.
    const QVariant nan = call("echo", "m", std::numeric_limits<double>::quiet_NaN());
    EXPECT_TRUE(std::isnan(nan.toDouble()));
}

TEST_F(MethodChannelTest, NearbyTypesArriveAsWireTypes)
{
    registry.setHostHandler("echo", [](const MethodCall& c) { return c.arguments; });

    struct Case
    {
        QVariant in;
        QVariant expected;
    };
    // Conversion reaches into containers as well: the int inside the hash is written as a 64-bit
    // integer, and the hash itself arrives as a map.
    const QList<Case> cases = {
        {QVariant(int(7)), QVariant(qint64(7))},
        {QVariant(uint(7)), QVariant(qint64(7))},
        {QVariant(1.5f), QVariant(1.5)},
        {QVariant(QStringList{"a", "b"}), QVariant(QVariantList{QString("a"), QString("b")})},
        {QVariant(QVariantHash{{"a", 1}}), QVariant(QVariantMap{{"a", qint64(1)}})},
        {QVariant(QJsonObject{{"a", QJsonArray{1, "x"}}}),
         QVariant(QVariantMap{{"a", QVariantList{1.0, QString("x")}}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in.typeName());
        const QVariant back = call("echo", "m", c.in);
        EXPECT_EQ(back.typeId(), c.expected.typeId());
        EXPECT_EQ(back, c.expected);
    }
}

TEST_F(MethodChannelTest, ValuesOutsideTheWireTypesAreRefusedWithTheirPlace)
{
    bool handlerRan = false;
    registry.setHostHandler("echo", [&](const MethodCall& c) {
        handlerRan = true;
        return c.arguments;
    });

    struct Case
    {
        QVariant in;
        std::string mentions;
    };
    // The second case shows how the path grows: "arguments", then ".links" for the key, then "[1]"
    // for the second element. The int before it is accepted.
    const QList<Case> cases = {
        {QVariant(QDateTime::currentDateTimeUtc()), "QDateTime"},
        {QVariant(QVariantMap{{"links", QVariantList{1, QUrl("https://x")}}}), "arguments.links[1]"},
        {QVariant(std::numeric_limits<quint64>::max()), "does not fit"},
    };
    for (const Case& c : cases) {
        try {
            call("echo", "m", c.in);
            ADD_FAILURE() << "expected ChannelValueError for " << c.mentions;
        } catch (const ChannelValueError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(c.mentions), std::string::npos) << what;
            // The codec knows nothing of channels; invokeHost() puts the channel and method in
            // front of its message.
            EXPECT_NE(what.find("echo"), std::string::npos) << what;
        }
    }
    // Arguments are encoded before the handler is looked up, so a refused value never reaches it.
    EXPECT_FALSE(handlerRan);

    // A handler answering with such a value fails the call too, instead of leaking the object.
    registry.setHostHandler("bad", [](const MethodCall&) { return QVariant(QUrl("https://x")); });
    // The result is encoded after the handler has returned, outside the block that turns handler
    // errors into PlatformException, so the codec's own exception type arrives.
    EXPECT_THROW(call("bad", "m"), ChannelValueError);
}

TEST_F(MethodChannelTest, CorruptEncodedBytesAreRefused)
{
    const QByteArray good = ChannelCodec::encode(QVariantList{QString("abc"), qint64(5)});
    // The full encoding is 22 bytes. Cutting one leaves 7 of the 8 that the final integer needs.
    EXPECT_THROW(ChannelCodec::decode(good.left(good.size() - 1)), ChannelValueError);
    EXPECT_THROW(ChannelCodec::decode(QByteArray("\x42", 1)), ChannelValueError);
    EXPECT_THROW(ChannelCodec::decode(good + "x"), ChannelValueError);
    // A huge announced length must fail cleanly, not allocate.
    EXPECT_THROW(ChannelCodec::decode(QByteArray("\x05\xff\xff\xff\xff", 5)), ChannelValueError);
}

TEST_F(MethodChannelTest, HandlerErrorsArriveAsPlatformException)
{
    // The return type is spelled out because both paths throw; a deduced void would select the
    // other adapter in makeHandler().
    registry.setHostHandler("ekyc_plugin", [](const MethodCall& c) -> QVariant {
        if (c.method == "start")
            throw PlatformException("canceled", "user left", QVariantMap{{"step", 2}});
        throw std::runtime_error("camera busy");
    });

    try {
        call("ekyc_plugin", "start");
        FAIL() << "expected PlatformException";
    } catch (const PlatformException& e) {
        EXPECT_EQ(e.code(), "canceled");
        EXPECT_EQ(e.message(), "user left");
        // Details cross the codec too, so the int 2 comes back as a qint64.
        EXPECT_EQ(e.details(), QVariant(QVariantMap{{"step", qint64(2)}}));
    }
    try {
        call("ekyc_plugin", "release");
        FAIL() << "expected PlatformException";
    } catch (const PlatformException& e) {
        // An exception other than the channel types is given the code "error", with its what() as
        // the message.
        EXPECT_EQ(e.code(), "error");
        EXPECT_EQ(e.message(), "camera busy");
    }
}

TEST_F(MethodChannelTest, AsyncHandlerAnswersWhenItsTimeComesAndSurvivesReplacement)
{
    VirtualClock vc;
    ScopedInstance<Clock> useClock(vc);

    auto prefix = std::make_shared<QString>("late:");
    // The captured pointer lives in the lambda object, not in the coroutine frame, so that object
    // must outlive the delay. dispatch() keeps its own copy of the handler for this.
    registry.setHostHandler("slow", [prefix](MethodCall c) -> QCoro::Task<QVariant> {
        co_await Clock::instance().delay(500);
        if (c.method == "fail")
            throw PlatformException("timeout");
        co_return *prefix + c.arguments.toString();
    });

    auto ok = std::make_shared<Outcome>();
    auto bad = std::make_shared<Outcome>();
    // The call starts at once and runs up to the delay. The returned task is dropped, yet the
    // coroutine still finishes and fills the outcome.
    observe(MethodChannel("slow").invoke("get", QString("x")), ok);
    observe(MethodChannel("slow").invoke("fail"), bad);
    // Replacing the handler mid-call must not pull the running one's state away.
    registry.setHostHandler("slow", [](const MethodCall&) { return QVariant(); });
    // With the test's own pointer gone and the registered handler replaced, only the copies held
    // by the running calls keep the string alive.
    prefix.reset();

    EXPECT_FALSE(ok->done);
    // One millisecond short of the 500 the handler waits for; the next step completes both calls.
    vc.advance(499);
    EXPECT_FALSE(ok->done);
    vc.advance(1);
    ASSERT_TRUE(ok->done);
    EXPECT_EQ(ok->value, QVariant(QString("late:x")));
    ASSERT_TRUE(bad->done);
    // Thrown without a message, so what() is the bare code.
    EXPECT_NE(bad->error.find("timeout"), std::string::npos);

}

TEST_F(MethodChannelTest, HostCallsReachTheAppHandler)
{
    MethodChannel channel("deeplink_channel");
    // Host and app handlers sit in separate tables, and nothing has been set on the app side yet.
    EXPECT_THROW(await(registry.invokeApp("deeplink_channel", "handleDeepLink", QString("a"))),
                 MissingPluginException);

    QStringList received;
    channel.setMethodCallHandler([&](const MethodCall& c) {
        if (c.method == "handleDeepLink")
            received.append(c.arguments.toString());
    });
    const QVariant answer =
        await(registry.invokeApp("deeplink_channel", "handleDeepLink", QString("morventaapp://app.com/x")));
    // The handler returns nothing, which the caller sees as an invalid QVariant.
    EXPECT_FALSE(answer.isValid());
    EXPECT_EQ(received, QStringList{"morventaapp://app.com/x"});

    // Replaces the handler above, as a channel name holds one app handler. The call is taken by
    // value so that it lives in the coroutine's frame.
    channel.setMethodCallHandler([](MethodCall c) -> QCoro::Task<QVariant> { co_return c.method.size(); });
    EXPECT_EQ(await(registry.invokeApp("deeplink_channel", "four")), QVariant(qint64(4)));

    channel.setMethodCallHandler(nullptr);
    EXPECT_FALSE(registry.hasAppHandler("deeplink_channel"));
}

} // namespace
