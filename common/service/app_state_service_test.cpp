#include "common/service/app_state_service.h"

#include "common/utils/storage/key_value_storage.h"
#include "common/utils/storage/temp_storage_test.h"
#include "platform/router/router.h"
#include "tests/support/virtual_time.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

class AppStateServiceTest : public VirtualTimeTest
{
protected:
    void SetUp() override
    {
        VirtualTimeTest::SetUp();
        _storage.open();
        Get::reset();
        Router::instance().reset();
        for (const char* name : {"/", "/kyc/verifyPage", "/login/scanConfirm", "/webView"})
            Router::instance().addRoute(GetPage(name, QUrl(QStringLiteral("qrc:/none.qml"))));
        Router::instance().offAllNamed(QStringLiteral("/"));
        state = Get::put(new AppStateService(), {}, true);
        listener = Get::put(new RouteListenerService(), {}, true);
    }
    void TearDown() override
    {
        Get::reset();
        Router::instance().reset();
        AppLifecycle::instance().simulate(AppLifecycleState::resumed);
        VirtualTimeTest::TearDown();
    }

    void pauseOn(const QString& route, const QVariant& arguments = {}, const RouteParameters& parameters = {})
    {
        if (Router::instance().currentRoute() == route) {
            if (arguments.isValid() || !parameters.isEmpty())
                Router::instance().offAllNamed(route, arguments, parameters);
        } else {
            Router::instance().toNamed(route, arguments, parameters);
        }
        AppLifecycle::instance().simulate(AppLifecycleState::paused);
        AppLifecycle::instance().simulate(AppLifecycleState::resumed);
    }
    QJsonArray storedStack()
    {
        return QJsonDocument::fromJson(KeyValueStorage::instance().getString(AppStateService::pageStackKey).toUtf8()).array();
    }

    TempStorage _storage;
    AppStateService* state = nullptr;
    RouteListenerService* listener = nullptr;
};

} // namespace

TEST_F(AppStateServiceTest, PausesRecordTheRouteWithItsArguments)
{
    EXPECT_TRUE(state->pageStack().isEmpty());
    EXPECT_EQ(state->currentRoute(), QString());

    pauseOn("/");
    advance(1000);
    pauseOn("/", QVariantMap{{"tab", 2}}, {{"from", "push"}});
    ASSERT_EQ(state->pageStack().size(), 1);
    const QJsonObject home = state->pageStack().first().toObject();
    EXPECT_EQ(home.value("arguments").toObject(), (QJsonObject{{"tab", 2}}));
    EXPECT_EQ(home.value("params").toObject(), (QJsonObject{{"from", "push"}}));
    EXPECT_EQ(home.value("timestamp").toInteger(), QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch());

    pauseOn("/kyc/verifyPage");
    Router::instance().back();
    pauseOn("/");
    const QJsonArray stored = storedStack();
    ASSERT_EQ(stored.size(), 3);
    EXPECT_EQ(stored.at(1).toObject().value("params").toObject(), QJsonObject());
    EXPECT_EQ(stored.at(1).toObject().value("arguments").toObject(), QJsonObject());
    EXPECT_EQ(KeyValueStorage::instance().getString(AppStateService::currentRouteKey), QStringLiteral("/"));
    // Each stored entry keeps its keys in their documented order.
    EXPECT_TRUE(KeyValueStorage::instance().getString(AppStateService::pageStackKey)
                    .startsWith(R"([{"route":"/","params":{"from":"push"},"arguments":{"tab":2},"timestamp":)"));

    // A non-map argument is not recorded.
    pauseOn("/webView", QVariant(QStringLiteral("https://example.com")));
    EXPECT_EQ(state->pageStack().size(), 3);
    EXPECT_EQ(state->currentRoute(), QStringLiteral("/"));

    // Read back by the next start.
    Get::reset();
    auto* again = Get::put(new AppStateService(), {}, true);
    EXPECT_EQ(again->pageStack(), stored);
    EXPECT_EQ(again->currentRoute(), QStringLiteral("/"));
}

TEST_F(AppStateServiceTest, TheStoredStackIsBoundedAndHoldsNoSecrets)
{
    for (int i = 0; i < 60; ++i)
        state->savePageToStack(i % 2 ? "/" : "/kyc/verifyPage", QVariantMap{{"n", i}}, std::nullopt);
    ASSERT_EQ(storedStack().size(), AppStateService::kMaxEntries);
    EXPECT_EQ(storedStack().first().toObject().value("arguments").toObject().value("n").toInt(), 10);

    pauseOn("/login/scanConfirm",
            QVariantMap{{"qrKey", "qr-secret-1"},
                        {"scanInfo", QVariantMap{{"clientIp", "10.0.0.8"}, {"accessToken", "tok-secret-2"}}},
                        {"newLoginPassword", "pw-secret-3"},
                        {"emailCode", "123456"},
                        {"userName", "bob"}},
            {{"token", "tok-secret-4"}, {"tab", "1"}});
    const QByteArray written = KeyValueStorage::instance().getString(AppStateService::pageStackKey).toUtf8();
    for (const char* secret : {"qr-secret-1", "tok-secret-2", "pw-secret-3", "123456", "tok-secret-4"})
        EXPECT_FALSE(written.contains(secret)) << secret;
    const QJsonObject last = storedStack().last().toObject();
    EXPECT_FALSE(written.contains("bob")) << "a user name is identity data and is stored masked";
    EXPECT_EQ(last.value("arguments").toObject().value("scanInfo").toObject(), (QJsonObject{{"clientIp", "10.0.0.8"}}));
    EXPECT_EQ(last.value("params").toObject(), (QJsonObject{{"tab", "1"}}));

    // A stack written by an older build without the bound is cut to the newest entries.
    QJsonArray old;
    for (int i = 0; i < 80; ++i)
        old.append(QJsonObject{{"route", QStringLiteral("/r%1").arg(i)}});
    KeyValueStorage::instance().putString(AppStateService::pageStackKey, QString::fromUtf8(QJsonDocument(old).toJson()));
    Get::reset();
    auto* again = Get::put(new AppStateService(), {}, true);
    ASSERT_EQ(again->pageStack().size(), AppStateService::kMaxEntries);
    EXPECT_EQ(again->pageStack().last().toObject().value("route").toString(), QStringLiteral("/r79"));
}

TEST_F(AppStateServiceTest, ACorruptStackIsIgnored)
{
    KeyValueStorage::instance().putString(AppStateService::pageStackKey, QStringLiteral("{not json"));
    KeyValueStorage::instance().putString(AppStateService::currentRouteKey, QStringLiteral("/kyc/verifyPage"));
    Get::reset();
    auto* again = Get::put(new AppStateService(), {}, true);
    EXPECT_TRUE(again->pageStack().isEmpty());
    EXPECT_EQ(again->currentRoute(), QString());
}
