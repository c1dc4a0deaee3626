#include "host/ekyc_plugin/ekyc_plugin.h"
#include "host/ekyc_plugin/local_face_kit.h"
#include "platform/router/router.h"
#include "tests/support/page_harness.h"

#include <QLoggingCategory>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// The kit as a test drives it: keeps each start's configuration and callbacks.
class FakeFaceKit : public FaceKit, public FaceKit::Provider
{
public:
    struct Start
    {
        FaceKitConfig config;
        Success onSuccess;
        Failure onFailure;
    };

    void start(const FaceKitConfig& config, Success onSuccess, Failure onFailure) override
    {
        if (refuseAtOnce) {
            onFailure(FaceKitCode::incompleteConfig, QStringLiteral("no token"), QVariant());
            return;
        }
        starts.push_back({config, std::move(onSuccess), std::move(onFailure)});
    }
    FaceKit& sharedInstance() override
    {
        ++instancesTaken;
        return *this;
    }
    void discardSharedInstance() override { ++discards; }

    std::vector<Start> starts;
    bool refuseAtOnce = false;
    int instancesTaken = 0;
    int discards = 0;
};

struct Answer
{
    bool done = false;
    QVariant value;
    bool isError = false;
    QString code;
    QString message;
    QVariant details;
    bool notImplemented = false;
};

QCoro::Task<> call(MethodChannel channel, QString method, QVariant arguments, std::shared_ptr<Answer> out)
{
    try {
        out->value = co_await channel.invoke(method, arguments);
    } catch (const PlatformException& e) {
        out->isError = true;
        out->code = e.code();
        out->message = e.message();
        out->details = e.details();
    } catch (const MissingPluginException&) {
        out->notImplemented = true;
    }
    out->done = true;
}

class EkycPluginTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FaceKit::setProvider(&kit);
        messenger = std::make_unique<QObject>();
        registry = std::make_unique<EnginePluginRegistry>(messenger.get(), channels);
        EkycPlugin::registerWithRegistrar(registry->registrarFor(QStringLiteral("EkycPlugin")));
    }
    void TearDown() override
    {
        messenger.reset(); // releases any start still waiting
        FaceKit::setProvider(nullptr);
    }

    std::shared_ptr<Answer> invoke(const QString& method, const QVariant& arguments = {})
    {
        auto out = std::make_shared<Answer>();
        tasks.push_back(call(MethodChannel(QStringLiteral("ekyc_plugin"), &channels), method, arguments, out));
        return out;
    }

    static QVariantMap startArgs(const QVariantMap& config, const QString& token = QStringLiteral("tok-123456"))
    {
        return {{QStringLiteral("token"), token}, {QStringLiteral("config"), config}};
    }

    FakeFaceKit kit;
    MethodChannelRegistry channels;
    std::unique_ptr<QObject> messenger;
    std::unique_ptr<EnginePluginRegistry> registry;
    std::vector<QCoro::Task<>> tasks;
};

} // namespace

TEST_F(EkycPluginTest, StartBuildsTheKitConfigurationFromTheSettingsSent)
{
    FaceKitConfig defaults;
    defaults.token = QStringLiteral("tok-123456");
    struct Case
    {
        const char* name;
        QVariantMap config;
        std::function<void(FaceKitConfig&)> expect;
    };
    const Case cases[] = {
        {"empty map keeps the defaults", {}, [](FaceKitConfig&) {}},
        {"liveness as a real number", {{"liveness_timeout_ms", 10000}}, [](FaceKitConfig& c) { c.livenessTimeoutMs = 10000.0; }},
        {"fraction dropped", {{"ocr_auto_timeout_ms", 1500.9}}, [](FaceKitConfig& c) { c.ocrAutoTimeoutMs = 1500.0; }},
        {"region passes unchanged", {{"ocr_region_type", std::numeric_limits<qint64>::min()}},
         [](FaceKitConfig& c) { c.ocrRegionType = std::numeric_limits<qint64>::min(); }},
        {"privacy dialog off", {{"show_privacy_policy_dialog", false}}, [](FaceKitConfig& c) { c.showPrivacyPolicyDialog = false; }},
        {"language 2 is simplified Chinese", {{"language", 2}}, [](FaceKitConfig& c) { c.languageType = 1; }},
        {"language 0 is the device's", {{"language", 0}}, [](FaceKitConfig& c) { c.languageType = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kit.starts.clear();
        auto answer = invoke(QStringLiteral("start"), startArgs(c.config));
        ASSERT_EQ(kit.starts.size(), 1u);
        FaceKitConfig expected = defaults;
        c.expect(expected);
        EXPECT_EQ(kit.starts[0].config, expected);
        EXPECT_FALSE(answer->done) << "the handler never answers a start itself";
        kit.starts[0].onSuccess(0, QStringLiteral("Success"), QStringLiteral("tok-123456"));
        ASSERT_TRUE(answer->done);
        EXPECT_EQ(answer->value, QVariant(QStringLiteral("Success")));
    }
}

TEST(EkycPluginLanguage, MapsTheChannelValueToTheKitLanguage)
{
    const std::pair<qint64, quint64> cases[] = {
        {1, 3}, {2, 1}, {3, 2}, {0, 0}, {-1, 0}, {4, 0},
        {std::numeric_limits<qint64>::min(), 0}, {std::numeric_limits<qint64>::max(), 0},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(EkycPlugin::int2langtype(value), expected) << value;
    EXPECT_EQ(EkycPlugin::int2ocrtype(-1), -1);
}

TEST_F(EkycPluginTest, FailuresBecomeErrorResultsWithTheKitsCode)
{
    struct Case
    {
        int code;
        std::optional<QString> message;
        QVariant extra;
        QString wantCode;
        QVariant wantDetails;
    };
    const Case cases[] = {
        {315, QStringLiteral("cancelled"), QStringLiteral("tok-123456"), "315", QStringLiteral("tok-123456")},
        {-2, QStringLiteral("gave up"), 42, "-2", QString()},
        {0, std::nullopt, QVariantMap{{"a", 1}}, "0", QString()},
        {322, QStringLiteral("x"), QString(), "322", QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wantCode.toStdString());
        kit.starts.clear();
        auto answer = invoke(QStringLiteral("start"), startArgs({}));
        ASSERT_EQ(kit.starts.size(), 1u);
        kit.starts[0].onFailure(c.code, c.message, c.extra);
        ASSERT_TRUE(answer->done);
        EXPECT_TRUE(answer->isError);
        EXPECT_EQ(answer->code, c.wantCode);
        EXPECT_EQ(answer->message, c.message.value_or(QString()));
        EXPECT_EQ(answer->details, c.wantDetails);
    }
}

TEST_F(EkycPluginTest, RefusedConfigurationIsAnsweredBeforeTheHandlerReturns)
{
    kit.refuseAtOnce = true;
    auto answer = invoke(QStringLiteral("start"));
    ASSERT_TRUE(answer->done);
    EXPECT_EQ(answer->code, "310");
    EXPECT_EQ(answer->details, QVariant(QString()));
    // The next start is not refused as busy.
    kit.refuseAtOnce = false;
    auto next = invoke(QStringLiteral("start"), startArgs({}));
    EXPECT_EQ(kit.starts.size(), 1u);
    EXPECT_FALSE(next->done);
}

TEST_F(EkycPluginTest, ReleaseAndUnknownMethods)
{
    auto released = invoke(QStringLiteral("release"), QVariantMap{{"x", 1}});
    ASSERT_TRUE(released->done);
    EXPECT_FALSE(released->isError);
    EXPECT_FALSE(released->value.isValid());
    EXPECT_EQ(kit.discards, 1);

    // A release while a start is pending leaves it pending; it is answered once later.
    auto pending = invoke(QStringLiteral("start"), startArgs({}));
    invoke(QStringLiteral("release"));
    EXPECT_EQ(kit.discards, 2);
    EXPECT_FALSE(pending->done);
    kit.starts[0].onSuccess(0, QStringLiteral("Success"), {});
    EXPECT_TRUE(pending->done);

    for (const char* method : {"Start", "RELEASE", "stop"}) {
        auto answer = invoke(QString::fromLatin1(method));
        EXPECT_TRUE(answer->done && answer->notImplemented) << method;
    }
}

TEST_F(EkycPluginTest, SecondStartIsRefusedAndTheFirstIsAnsweredOnce)
{
    auto first = invoke(QStringLiteral("start"), startArgs({}));
    auto second = invoke(QStringLiteral("start"), startArgs({}));
    ASSERT_TRUE(second->done);
    EXPECT_EQ(second->code, QString::number(EkycPlugin::kBusyCode));
    EXPECT_NE(second->code, "315");
    EXPECT_FALSE(first->done);
    ASSERT_EQ(kit.starts.size(), 1u) << "the refused start never reaches the kit";

    // The kit calling back twice, or both callbacks, answers only once.
    kit.starts[0].onFailure(315, QStringLiteral("cancelled"), QStringLiteral("tok-123456"));
    kit.starts[0].onSuccess(0, QStringLiteral("Success"), {});
    kit.starts[0].onFailure(-1, QStringLiteral("again"), {});
    ASSERT_TRUE(first->done);
    EXPECT_EQ(first->code, "315");

    // Once answered, a new start is taken on.
    auto third = invoke(QStringLiteral("start"), startArgs({}));
    EXPECT_EQ(kit.starts.size(), 2u);
    EXPECT_FALSE(third->done);
}

TEST_F(EkycPluginTest, AnswerAfterTheEngineIsGoneDoesNothing)
{
    auto pending = invoke(QStringLiteral("start"), startArgs({}));
    ASSERT_EQ(kit.starts.size(), 1u);
    messenger.reset();
    // The waiting call was let go with the engine, not answered by the kit.
    ASSERT_TRUE(pending->done);
    EXPECT_EQ(pending->code, "engine_gone");
    const QString before = pending->code;
    kit.starts[0].onSuccess(0, QStringLiteral("Success"), {});
    kit.starts[0].onFailure(-1, QStringLiteral("late"), QStringLiteral("tok"));
    EXPECT_EQ(pending->code, before);
    EXPECT_FALSE(channels.hasHostHandler(QStringLiteral("ekyc_plugin")));
}

namespace {
std::mutex g_logMutex;
QStringList g_log;
void captureLog(QtMsgType, const QMessageLogContext&, const QString& message)
{
    std::lock_guard lock(g_logMutex);
    g_log.append(message);
}
} // namespace

TEST_F(EkycPluginTest, ErrorDetailsNeverReachTheLog)
{
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
    g_log.clear();
    QtMessageHandler previous = qInstallMessageHandler(captureLog);
    auto answer = invoke(QStringLiteral("start"), startArgs({}, QStringLiteral("secret-token-99")));
    kit.starts[0].onFailure(-1, QStringLiteral("face check failed"), QStringLiteral("secret-token-99"));
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    ASSERT_TRUE(answer->done);
    EXPECT_EQ(answer->details, QVariant(QStringLiteral("secret-token-99")));
    for (const QString& line : g_log)
        EXPECT_FALSE(line.contains(QLatin1String("secret-token-99"))) << line.toStdString();
}

TEST(LocalFaceKit, RefusesUnusableTokensAtOnce)
{
    LocalFaceKit kit;
    const std::pair<QVariant, int> cases[] = {{QVariant(), 310}, {QString(), 310}, {QStringLiteral("short"), 210}};
    for (const auto& [token, code] : cases) {
        FaceKitConfig config;
        config.token = token;
        std::optional<int> got;
        QVariant extra = QStringLiteral("unset");
        kit.start(config, [](int, const QString&, const QVariant&) { FAIL(); },
                  [&](int c, const std::optional<QString>&, const QVariant& e) {
                      got = c;
                      extra = e;
                  });
        EXPECT_EQ(got, code);
        EXPECT_FALSE(extra.isValid());
    }
    LocalFaceKitProvider provider;
    FaceKit* first = &provider.sharedInstance();
    EXPECT_EQ(first, &provider.sharedInstance());
    provider.discardSharedInstance();
    EXPECT_FALSE(provider.hasSharedInstance());
    provider.discardSharedInstance();
}

class FaceKitDialogTest : public ThemedPageTest
{
};

TEST_P(FaceKitDialogTest, ShowsVerifyAndCancel)
{
    ASSERT_TRUE(page().load(LocalFaceKit::dialogUrl(), {}, PageLoadOptions{{375, 812}, false}));
    EXPECT_TRUE(page().item(QStringLiteral("faceKitVerify"))->isVisible());
    EXPECT_TRUE(page().item(QStringLiteral("faceKitCancel"))->isVisible());
    page().screenshot(shotName(QStringLiteral("face_kit_dialog")));
}

INSTANTIATE_PAGE_THEMES(FaceKitDialogTest);

TEST(LocalFaceKit, TheDialogsChoiceAnswersTheStart)
{
    Router& router = Router::instance();
    router.reset();
    router.setRoutes({GetPage(QStringLiteral("/"), QUrl(QStringLiteral("qrc:/none.qml")))});
    router.push(QStringLiteral("/"));
    LocalFaceKit kit;
    FaceKitConfig config;
    config.token = QStringLiteral("tok-123456");
    for (const char* choice : {"verify", "cancel"}) {
        std::optional<QString> success;
        std::optional<int> failure;
        QVariant extra;
        kit.start(config, [&](int, const QString& m, const QVariant&) { success = m; },
                  [&](int c, const std::optional<QString>&, const QVariant& e) {
                      failure = c;
                      extra = e;
                  });
        ASSERT_TRUE(router.isDialogOpen());
        router.closeDialog(QString::fromLatin1(choice));
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        if (QLatin1String(choice) == QLatin1String("verify")) {
            EXPECT_EQ(success, QStringLiteral("Success"));
        } else {
            EXPECT_EQ(failure, FaceKitCode::userCancelled);
            EXPECT_EQ(extra, config.token);
        }
    }
    router.reset();
}
