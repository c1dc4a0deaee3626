/*
 * Checks the order in which plug-ins register, the delegate's launch and chat push answers, and
 * the start of the performance agent. Registration is watched through wrapped rows that log into
 * one sequence, launches and taps through lambdas that note what reached them. Much of the state
 * is process-wide, such as the notification centre's delegate, the registrant callback, the chat
 * push plug-in and the build settings, so the tests clear it around their checks to stay
 * independent of each other.
 */
#include "host/app_delegate.h"
#include "host/generated_plugin_registrant.h"
#include "host/performance_agent.h"
#include "host/plugins/chat_push_plugin.h"
#include "tests/support/await_task.h"
#include "host/plugins/local_notifications_plugin.h"
#include "platform/core/build_settings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Records lookups and registrations in one sequence.
class RecordingRegistry : public PluginRegistry
{
public:
    PluginRegistrar& registrarFor(const QString& key) override
    {
        events.append(QStringLiteral("lookup ") + key);
        return _inner.registrarFor(key);
    }
    QStringList events;
    QObject messenger;
    MethodChannelRegistry channels;

private:
    // Declared last because it is built from the messenger and the channels: members are
    // constructed in declaration order and destroyed in reverse.
    EnginePluginRegistry _inner{&messenger, channels};
};

// The wrapped rows are plain functions without captures, so they reach the log and the real rows
// through these globals. The log must point at a live registry while rows register.
QStringList* g_events = nullptr;
std::vector<GeneratedPluginRegistrant::Row> g_realRows;

// Wraps each real row so its registration is recorded, then runs it.
template<size_t N>
GeneratedPluginRegistrant::Registration recordingResolve()
{
    // Each N has its own static, which the captureless lambda below can use. It is resolved anew
    // on each call, so the second pass sees the changed resolver.
    static GeneratedPluginRegistrant::Registration real;
    real = g_realRows[N].resolve();
    // An absent registration is passed on as absent; wrapping it would log a registration that
    // never happens.
    if (!real)
        return nullptr;
    return [](PluginRegistrar& registrar) {
        g_events->append(QStringLiteral("register ") + registrar.key());
        real(registrar);
    };
}

template<size_t... I>
std::vector<GeneratedPluginRegistrant::Row> recordingRows(std::index_sequence<I...>)
{
    // Expands to one row per index: index 0 pairs the first real key with recordingResolve<0>,
    // index 1 the second with recordingResolve<1>. The real rows must be filled in first.
    return {GeneratedPluginRegistrant::Row{g_realRows[I].key, &recordingResolve<I>}...};
}

GeneratedPluginRegistrant::Registration absent()
{
    return nullptr;
}

} // namespace

TEST(GeneratedPluginRegistrant, RegistersSixtyOneRowsInOrderAlternatingLookupAndRegistration)
{
    const auto& rows = GeneratedPluginRegistrant::rows();
    // Fatal on purpose: the fixed indexes below and the 61-wide index sequence would read past the
    // end of a shorter list.
    ASSERT_EQ(rows.size(), 61u);
    QSet<QString> keys;
    for (const auto& row : rows)
        keys.insert(QString::fromLatin1(row.key));
    // A set drops duplicates, so 61 keys from 61 rows means each key is unique.
    EXPECT_EQ(keys.size(), 61);
    EXPECT_STREQ(rows[11].key, "EkycPlugin");
    EXPECT_STREQ(rows[24].key, "LocalNotificationsPlugin");
    EXPECT_STREQ(rows[37].key, "PasskeysPlugin");
    EXPECT_STREQ(rows[51].key, "ChatPushPlugin");

    g_realRows = rows;
    for (bool passkeysPresent : {true, false}) {
        SCOPED_TRACE(passkeysPresent);
        // The first pass gives the weak row a registration that does nothing, the second gives it
        // none.
        GeneratedPluginRegistrant::setWeakRowResolverForTest(
            passkeysPresent ? +[]() -> GeneratedPluginRegistrant::Registration { return [](PluginRegistrar&) {}; } : &absent);
        RecordingRegistry registry;
        g_events = &registry.events;
        GeneratedPluginRegistrant::registerRows(registry, recordingRows(std::make_index_sequence<61>()));
        QStringList expected;
        for (const auto& row : rows) {
            expected << QStringLiteral("lookup ") + QString::fromLatin1(row.key);
            // A row without a registration is still looked up. The passes therefore expect 122
            // events (61 lookups, 61 registrations) and 121.
            if (passkeysPresent || QLatin1String(row.key) != QLatin1String("PasskeysPlugin"))
                expected << QStringLiteral("register ") + QString::fromLatin1(row.key);
        }
        EXPECT_EQ(registry.events, expected);
        // The own plug-in answers on its channel on this engine.
        EXPECT_TRUE(registry.channels.hasHostHandler(QStringLiteral("ekyc_plugin")));
        // The log belongs to this pass's registry, which is destroyed next.
        g_events = nullptr;
    }
    GeneratedPluginRegistrant::setWeakRowResolverForTest(nullptr);
}

TEST(AppDelegate, LaunchRegistersPluginsHandsOverTheRegistrantBecomesDelegateThenLaunches)
{
    QObject messenger;
    MethodChannelRegistry channels;
    // Starting from another delegate shows that the launch replaces whatever was set before.
    UserNotificationCenter::current().setDelegate(&messenger); // as a plug-in might have done
    LocalNotificationsPlugin::setPluginRegistrantCallback(nullptr);
    for (bool baseAnswer : {true, false}) {
        // The outer optional tells whether the launch ran, the inner one what it was given, so a
        // launch without options differs from no launch at all.
        std::optional<std::optional<QVariantMap>> seenOptions;
        bool pluginsReadyAtLaunch = false;
        AppDelegate delegate(&messenger, channels, [&](const std::optional<QVariantMap>& options) {
            seenOptions = options;
            // Sampled inside the launch function, because a check after the return could not tell
            // whether registration came before or after it.
            pluginsReadyAtLaunch = channels.hasHostHandler(QStringLiteral("ekyc_plugin"));
            return baseAnswer;
        });
        const std::optional<QVariantMap> options =
            baseAnswer ? std::nullopt : std::optional<QVariantMap>(QVariantMap{{"url", "ravuex://app.com/x"}});
        EXPECT_EQ(delegate.didFinishLaunching(options), baseAnswer);
        ASSERT_TRUE(seenOptions);
        EXPECT_EQ(*seenOptions, options);
        EXPECT_TRUE(pluginsReadyAtLaunch);
        EXPECT_EQ(UserNotificationCenter::current().delegate(), &delegate);
        EXPECT_EQ(LocalNotificationsPlugin::pluginRegistrantCallback(), &AppDelegate::registerBackgroundPlugins);
        // The delegate dies at the end of this pass, and the centre must not keep pointing at it.
        UserNotificationCenter::current().setDelegate(nullptr);
    }
    // A background engine gets the whole list on its own registry.
    QObject background;
    MethodChannelRegistry backgroundChannels;
    EnginePluginRegistry registry(&background, backgroundChannels);
    // This registry and its channels are new, so the handlers found below can only come from this
    // call.
    LocalNotificationsPlugin::pluginRegistrantCallback()(registry);
    EXPECT_TRUE(backgroundChannels.hasHostHandler(QStringLiteral("ekyc_plugin")));
    EXPECT_TRUE(backgroundChannels.hasHostHandler(QStringLiteral("chat_push_plugin")));
    LocalNotificationsPlugin::setPluginRegistrantCallback(nullptr);
}

TEST(AppDelegate, AnswersTheChatPushServiceFromThePluginSettings)
{
    ChatPushPlugin::sharedInstance().resetForTest();
    QObject messenger;
    MethodChannelRegistry channels;
    AppDelegate delegate(&messenger, channels, {});
    EXPECT_EQ(delegate.businessID(), 0);
    // Set after the delegate was built, so the answers below would be stale if it kept copies.
    ChatPushSettings::shared().businessId = 5;
    ChatPushSettings::shared().certificateId = 9;
    EXPECT_EQ(delegate.businessID(), 5);
    EXPECT_EQ(delegate.certificateID(), 9);
    ChatPushSettings::shared().businessId = -4;
    EXPECT_EQ(delegate.businessID(), -4);
    EXPECT_EQ(delegate.applicationGroupID(), QString()); // none set: the program goes on
    // A group that is present but empty gets the same answer as none.
    ChatPushSettings::shared().appGroupId = QString();
    EXPECT_EQ(delegate.applicationGroupID(), QString());

    // Taps reach the plug-in as they came (none, empty, text), before and after the app listens.
    EXPECT_TRUE(delegate.onRemoteNotificationTap(std::nullopt));
    EnginePluginRegistry registry(&messenger, channels);
    ChatPushPlugin::registerWithRegistrar(registry.registrarFor(QStringLiteral("ChatPushPlugin")));
    QVariantList delivered;
    MethodChannel(QStringLiteral("chat_push_plugin"), &channels).setMethodCallHandler([&](const MethodCall& call) {
        delivered.append(call.arguments.toMap().value(QStringLiteral("ext")));
    });
    EXPECT_TRUE(delegate.onRemoteNotificationTap(QString()));
    EXPECT_TRUE(delegate.onRemoteNotificationTap(QStringLiteral("{\"conv\":\"c1\"}")));
    ASSERT_EQ(delivered.size(), 2);
    EXPECT_EQ(delivered[0], QVariant(QString()));
    EXPECT_EQ(delivered[1], QVariant(QStringLiteral("{\"conv\":\"c1\"}")));
    // Only what the app did not take stays with the plug-in, and only the newest of it.
    using Taps = QList<std::optional<QString>>;
    // Setting a handler does not by itself hand on the earlier tap, so it is still kept here.
    EXPECT_EQ(ChatPushPlugin::sharedInstance().undeliveredTaps(), Taps{std::nullopt});
    ChatPushPlugin::sharedInstance().resetForTest();
    Taps newest;
    // With a limit of K, the taps run from 0 to 3K-1 and the last K, from 2K on, must remain,
    // oldest first.
    for (int i = 0; i < 3 * ChatPushPlugin::kKeptTaps; ++i) {
        EXPECT_TRUE(delegate.onRemoteNotificationTap(QString::number(i)));
        if (i >= 2 * ChatPushPlugin::kKeptTaps)
            newest << QString::number(i);
    }
    EXPECT_EQ(ChatPushPlugin::sharedInstance().undeliveredTaps(), newest);
    ChatPushPlugin::sharedInstance().resetForTest();
}

TEST(AppDelegate, TapsTheAppDidNotTakeReachItInOrderWhenItListens)
{
    ChatPushPlugin& plugin = ChatPushPlugin::sharedInstance();
    plugin.resetForTest();
    QObject messenger;
    MethodChannelRegistry channels;
    AppDelegate delegate(&messenger, channels, {});
    // Kept before the plug-in is registered, and while it is but the app has no handler yet.
    EXPECT_TRUE(delegate.onRemoteNotificationTap(QStringLiteral("cold")));
    EnginePluginRegistry registry(&messenger, channels);
    ChatPushPlugin::registerWithRegistrar(registry.registrarFor(QStringLiteral("ChatPushPlugin")));
    EXPECT_TRUE(delegate.onRemoteNotificationTap(std::nullopt));
    // Gives any queued delivery its chance to run before the kept taps are checked.
    QCoreApplication::processEvents();
    using Taps = QList<std::optional<QString>>;
    // The extra parentheses stop the macro from splitting its arguments at the comma inside the
    // braces.
    ASSERT_EQ(plugin.undeliveredTaps(), (Taps{QStringLiteral("cold"), std::nullopt}));

    QVariantList delivered;
    MethodChannel app(QStringLiteral("chat_push_plugin"), &channels);
    app.setMethodCallHandler([&](const MethodCall& call) {
        delivered.append(call.arguments.toMap().value(QStringLiteral("ext")));
    });
    // A handler exists now, so this tap goes straight through while the older two wait for the
    // listen call. That is why "warm" comes first below.
    EXPECT_TRUE(delegate.onRemoteNotificationTap(QStringLiteral("warm")));
    test_tasks::await(app.invoke(QStringLiteral("listen")));
    QCoreApplication::processEvents();
    // A tap without extension text arrives as an invalid QVariant, not as an empty string.
    EXPECT_EQ(delivered, (QVariantList{QStringLiteral("warm"), QStringLiteral("cold"), QVariant()}));
    EXPECT_TRUE(plugin.undeliveredTaps().isEmpty());
    test_tasks::await(app.invoke(QStringLiteral("listen")));
    EXPECT_EQ(delivered.size(), 3) << "each kept tap is handed on once";

    plugin.resetForTest();
}

TEST(PerformanceAgent, StartsWithTheBuildSettingsInOrderAndKeepsTheKeyOutOfTheRecord)
{
    // Only a string entry is used as the label, even an empty one; a missing entry, number,
    // boolean or array gives "Unknown".
    const std::pair<QJsonValue, QString> labels[] = {
        {QJsonValue(QJsonValue::Undefined), "Unknown"}, {QJsonValue(3), "Unknown"}, {QJsonValue(true), "Unknown"},
        {QJsonValue(QJsonArray{}), "Unknown"}, {QJsonValue(QString()), ""}, {QJsonValue("store"), "store"},
    };
    for (const auto& [entry, label] : labels)
        EXPECT_EQ(performanceAgentChannelLabel(entry), label);

    // Must precede the start, which reads the channel from the build settings.
    BuildSettings::overrideForTest({{"perfChannel", "beta"}});
    RecordingPerformanceAgent agent;
    startPerformanceAgent(agent);
    QStringList order;
    for (const VendorCall& c : agent.calls())
        order << c.method;
    EXPECT_EQ(order, (QStringList{"setStartOption", "setCollectorAddress", "setCustomLaunchEnd", "startWithAppKey"}));
    EXPECT_EQ(agent.calls()[0].args.value("option").toInt(), 7);
    EXPECT_TRUE(agent.calls()[1].args.value("address").toString().endsWith(":10100"));
    EXPECT_EQ(agent.calls()[3].args.value("channel").toString(), "beta");
    EXPECT_EQ(performanceAgentChannel(), "beta");
    EXPECT_TRUE(agent.isStarted());
    EXPECT_EQ(agent.appKey(), BuildSettings::perfAppKey());
    // The agent holds the key, yet no recorded call may contain it in its arguments,
    // startWithAppKey included.
    for (const VendorCall& c : agent.calls())
        EXPECT_FALSE(QJsonDocument(c.args).toJson().contains(BuildSettings::perfAppKey().toUtf8()));
    BuildSettings::resetForTest();
}
