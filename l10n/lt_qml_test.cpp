// QML reads texts through the Lt singleton and follows locale and bundle changes.
#include "l10n/l10n_fixture_test.h"
#include "l10n/locale_controller.h"
#include "l10n/localization_host.h"
#include "platform/vendors/chat/chat_sdk.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace {

using LtQmlTest = L10nTest;

TEST_F(LtQmlTest, BindingsFollowTheLocaleAndTheBundle)
{
    // This has to come before the host is wired: following the controller loads the locale at
    // once, and that load fails without the over-the-air layer.
    startOverTheAir();
    // The bundle holds pt alone, so the English expectations below come from the compiled texts.
    serve(QJsonObject{{"pt", QJsonObject{{"cancel", "Cancelar"}, {"vip_team_users", "{vip}: {num}/{totalNum}"}}}});
    WiredLocalizationHost wired(&ota, AppLocale(QStringLiteral("en")));
    ASSERT_TRUE(wired.host.ready());

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import App
        QtObject {
            property string cancel: Lt.text("cancel")
            property string users: Lt.message("vip_team_users", [12, "VIP2", 3])
            property string rule: Lt.text("rule_count_characters")
            property string volume: Lt.format("k_line_24h_amount", ["USDT"])
            property string times: Lt.words([415, Lt.text("ai_p2_text32")])
        })", QUrl(QStringLiteral("qrc:/l10n_test.qml")));
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    EXPECT_EQ(root->property("cancel").toString(), QStringLiteral("Cancel"));
    EXPECT_EQ(root->property("users").toString(),
              QStringLiteral("There are 12 VIP2 users in total, 3 users meet the conditions. (Being on different lines "
                             "counts as qualified)"));
    EXPECT_EQ(root->property("rule").toString(), QStringLiteral("20 characters"));
    // The value USDT has replaced the %1$s slot in the text of the key.
    EXPECT_EQ(root->property("volume").toString(), QStringLiteral("24h VOL(USDT)"));
    // The number 415 arrives as text, since words() takes a list of strings.
    EXPECT_EQ(root->property("times").toString(), QStringLiteral("415 times"));

    wired.locales.updateLocale(AppLocale(QStringLiteral("pt"), QStringLiteral("BR")));
    EXPECT_EQ(wired.host.localeName(), QStringLiteral("pt_BR"));
    // The chat kit follows the app's language.
    const auto* chat = dynamic_cast<RecordingChatSdk*>(&ChatSdk::instance());
    ASSERT_TRUE(chat);
    // updateLocale() passes on the language and, if present, the script. The country BR is left
    // out, hence pt and not pt_BR.
    EXPECT_EQ(chat->lastCall("setUiLocale").args.value("locale").toString(), QStringLiteral("pt"));
    // The bundle stores this text under pt while the locale is pt_BR, so the lookup has fallen
    // back to the language.
    EXPECT_EQ(root->property("cancel").toString(), QStringLiteral("Cancelar"));
    // The bundled template uses its placeholders in another order than the arguments arrive. The
    // list [12, "VIP2", 3] is matched as totalNum, vip, num, which gives "VIP2: 3/12".
    EXPECT_EQ(root->property("users").toString(), QStringLiteral("VIP2: 3/12"));

    // No locale changes here; the new bundle alone has to raise the revision for the binding to be
    // evaluated again.
    serve(QJsonObject{{"pt", QJsonObject{{"cancel", "Desistir"}}}});
    EXPECT_EQ(root->property("cancel").toString(), QStringLiteral("Desistir"));
}

TEST_F(LtQmlTest, LocaleWithoutTextsKeepsScreensOnTheirDefaults)
{
    startOverTheAir();
    // Constructing the host makes it the current one, so tryOf() below does reach a host, but one
    // that holds no accessor yet.
    LocalizationHost host(nullptr);
    EXPECT_FALSE(host.ready());
    EXPECT_EQ(Lt::tryOf(), nullptr);
    EXPECT_EQ(Lt::of().cancel(), QStringLiteral("Cancel")); // lenient before the first load

    host.setLocale(AppLocale(QStringLiteral("ar")));
    // ar resolves to itself because the UI list has it, but it has no app texts, so the host drops
    // its accessor and stays not ready.
    EXPECT_FALSE(host.ready());
    host.setLocale(AppLocale(QStringLiteral("pt"), QStringLiteral("AO")));
    ASSERT_TRUE(host.ready());
    EXPECT_EQ(host.localeName(), QStringLiteral("pt")); // resolved against the supported list
    const int revision = host.revision();
    host.setLocale(AppLocale(QStringLiteral("pt")));
    // pt_AO was resolved to pt, so this request equals the current locale and returns before
    // bump().
    EXPECT_EQ(host.revision(), revision); // the same locale loads nothing
}

} // namespace
