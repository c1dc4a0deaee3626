/*
 * Checks the translation plug-in at two levels: the plain tests call its static helpers and
 * synchronous methods without sending a request, while the sandbox tests run whole translations
 * against the test sandbox and read back the requests it recorded. The fixture points the
 * translation URL at the sandbox before a test body runs, so a plug-in made in the body sends
 * there. The plug-in's request count and cache size tell a reused answer from a new request.
 */
#include "features/message/message_test_support.h"
#include "features/message/plugins/my_text_translate_plugin.h"
#include "common/config/flavors.h"
#include "platform/core/build_settings.h"

namespace {

TEST(MyTextTranslatePluginTest, SignsTheRequestAsTheServiceChecks)
{
    // A fixed vector, worked out apart from this code.
    const QByteArray body = MyTextTranslatePlugin::requestBody(QStringLiteral("hello"), QStringLiteral("zh"), 0);
    // Compared as raw bytes because the signature covers a hash of the body: another key order or
    // one added space would change the signature expected below.
    EXPECT_EQ(body, QByteArray(R"({"SourceText":"hello","Source":"auto","Target":"zh","ProjectId":0})"));
    // The time is passed in, so the result does not depend on the clock. 1767225600 is exactly
    // midnight UTC on 2026-01-01; a date taken in a zone west of UTC would give 2025-12-31 in the
    // credential and fail the test.
    const auto s = MyTextTranslatePlugin::sign(QStringLiteral("AKIDtest0000000000000000000000000000"), QStringLiteral("testkey0000000000000000000000000"),
                                               QStringLiteral("translate.sandbox.test"), body, 1767225600);
    EXPECT_EQ(s.authorization,
              QStringLiteral("TC3-HMAC-SHA256 Credential=AKIDtest0000000000000000000000000000/2026-01-01/tmt/tc3_request, "
                             "SignedHeaders=content-type;host;x-tc-action, "
                             "Signature=43e75107462632f8dffc486a7da7993a40cb82299d684a05e403039be9669ea5"));
    EXPECT_EQ(s.timestamp, QStringLiteral("1767225600"));
}

TEST(MyTextTranslatePluginTest, LanguagesAndMethods)
{
    // The locale matters for Chinese: zh with zh_HK becomes zh-TW, while zh_CN or a bare zh stays
    // zh. An empty language stays empty and is not replaced by a default.
    struct Case { const char* language; const char* locale; const char* target; };
    for (const Case& c : {Case{"zh", "zh_HK", "zh-TW"}, Case{"zh", "zh_CN", "zh"}, Case{"zh", "zh", "zh"}, Case{"en", "en_US", "en"},
                          Case{"", "en", ""}})
        EXPECT_EQ(MyTextTranslatePlugin::mapAppLanguageToTencentTarget(QString::fromLatin1(c.language), QString::fromLatin1(c.locale)),
                  QString::fromLatin1(c.target));
    EXPECT_FALSE(MyTextTranslatePlugin::isSupported(QStringLiteral("nl")));
    MyTextTranslatePlugin plugin;
    // An empty map is how init() reports a text it could not read; it does not throw.
    EXPECT_TRUE(plugin.init(QStringLiteral("not json")).isEmpty());
    // The returned map keeps the keys as they were spelled in the input, so the lower-case
    // "secretId" is read back under that name.
    EXPECT_EQ(plugin.init(QStringLiteral(R"({"secretId":"a","SecretKey":"b","AppID":"12"})")).value("secretId").toString(), QStringLiteral("a"));
    const QVariantMap ask{{"message", "hi"}, {"targetLanguage", "en"}};
    EXPECT_TRUE(plugin.callMethodSync(QStringLiteral("checkTranslateEnable"), {}, ask).value("enable").toBool());
    EXPECT_TRUE(plugin.callMethodSync(QStringLiteral("checkTransiateEnable"), {}, ask).value("enable").toBool());
    // Here the arguments come as JSON text in the second parameter instead of a map in the third.
    // The target is supported, so the refusal comes from the message, where a lone space counts as
    // empty.
    EXPECT_FALSE(plugin.callMethodSync(QStringLiteral("checkTranslateEnable"), QStringLiteral(R"({"message":" ","targetLanguage":"en"})"))
                     .value("enable")
                     .toBool());
    EXPECT_FALSE(plugin.callMethodSync(QStringLiteral("checkTranslateEnable"), {}, QVariantMap{{"message", "hi"}, {"targetLanguage", "nl"}})
                     .value("enable")
                     .toBool());
    // An unknown method name is answered with "ok" false rather than an exception.
    EXPECT_FALSE(plugin.callMethodSync(QStringLiteral("getMessageReactions")).value("ok").toBool());
}

// The kit's box style: each part as given, a part left out (or not a map) back at its default, and
// a style text that is not a JSON object changes nothing.
TEST(MyTextTranslatePluginTest, TheBoxStyleTheKitSets)
{
    MyTextTranslatePlugin plugin;
    const QVariantMap initial = plugin.translateBoxStyle();
    EXPECT_EQ(initial.value("paddingH").toDouble(), 10);
    EXPECT_EQ(initial.value("paddingV").toDouble(), 8);
    EXPECT_EQ(initial.value("radius").toDouble(), 5);
    // The colours have the alpha first: 1F is 31 of 255, about 12 %, and DE is 222 of 255, about
    // 87 %.
    EXPECT_EQ(initial.value("color").toString(), QStringLiteral("#1F000000"));
    EXPECT_EQ(initial.value("textColor").toString(), QStringLiteral("#DE000000"));
    EXPECT_EQ(initial.value("fontSize").toDouble(), 14);
    EXPECT_FALSE(initial.value("styled").toBool());

    // Two parts are incomplete and one has the wrong type: "textColor" is left out and the padding
    // is a string, so both must come back as defaults beside the values that were set.
    const QVariantMap style{{"boxDecoration", QVariantMap{{"color", "#33FFFFFF"}, {"radius", 8}}},
                            {"translateTextStyle", QVariantMap{{"fontSize", 16}}}, {"boxPadding", "wide"}};
    EXPECT_TRUE(plugin.callMethodSync(QStringLiteral("setTranslateBoxStyle"), {}, style).value("ok").toBool());
    QVariantMap set = plugin.translateBoxStyle();
    EXPECT_EQ(set.value("radius").toDouble(), 8);
    EXPECT_EQ(set.value("color").toString(), QStringLiteral("#33FFFFFF"));
    EXPECT_EQ(set.value("fontSize").toDouble(), 16);
    EXPECT_EQ(set.value("textColor").toString(), QStringLiteral("#DE000000"));
    EXPECT_EQ(set.value("paddingH").toDouble(), 10) << "a padding that is no map stays at its default";
    EXPECT_TRUE(set.value("styled").toBool());

    plugin.callMethodSync(QStringLiteral("setTranslateBoxStyle"), QStringLiteral("not json"));
    EXPECT_EQ(plugin.translateBoxStyle(), set);
    // A valid style replaces the earlier one as a whole and is not merged into it: with the
    // padding alone given, the radius of 8 and the font size of 16 set above are gone.
    plugin.callMethodSync(QStringLiteral("setTranslateBoxStyle"), QStringLiteral(R"({"boxPadding":{"horizontal":4,"vertical":2}})"));
    set = plugin.translateBoxStyle();
    EXPECT_EQ(set.value("paddingH").toDouble(), 4);
    EXPECT_EQ(set.value("paddingV").toDouble(), 2);
    EXPECT_EQ(set.value("radius").toDouble(), 5) << "the parts left out go back to their defaults";
    EXPECT_EQ(set.value("fontSize").toDouble(), 14);
}

class TranslateSandboxTest : public MessageSandboxTest
{
protected:
    void SetUp() override
    {
        MessageSandboxTest::SetUp();
        F::currentFlavor = Flavor::qa;
        // The URL ends in a slash, and the tests look up the recorded requests under the path "/".
        BuildSettings::overrideForTest({{"chatTranslateApiUrl", sandbox().baseUrl().toString() + QStringLiteral("/")}});
    }

    // The AppID is written as a quoted text, so a numeric ProjectId in the recorded request also
    // shows that the text was converted.
    static QString config(const QString& key)
    {
        return QStringLiteral(R"({"SecretId":"%1","SecretKey":"%2","AppID":"1302938475"})").arg(SandboxChatService::kTranslateSecretId, key);
    }
};

TEST_F(TranslateSandboxTest, TranslatesOnceCachesAndClears)
{
    MyTextTranslatePlugin plugin;
    plugin.init(config(SandboxChatService::kTranslateSecretKey));
    // Two asks for the same text while the first is pending share one request.
    QCoro::Task<QString> first = plugin.translate(QStringLiteral("good morning"), QStringLiteral("zh"));
    // A QCoro task starts running when it is called, not when it is awaited, so the first request
    // is already in flight here and this call joins it.
    QCoro::Task<QString> second = plugin.translate(QStringLiteral("good morning"), QStringLiteral("zh"));
    EXPECT_EQ(await(std::move(first)), QStringLiteral("[zh] good morning"));
    EXPECT_EQ(await(std::move(second)), QStringLiteral("[zh] good morning"));
    EXPECT_EQ(plugin.requestsSent(), 1);
    EXPECT_EQ(await(plugin.translate(QStringLiteral("good morning"), QStringLiteral("zh"))), QStringLiteral("[zh] good morning"));
    // Still one request: the third ask came after the answer had arrived and was served from the
    // cache.
    EXPECT_EQ(plugin.requestsSent(), 1);
    const SandboxRecord r = sandbox().requests(QStringLiteral("/")).last();
    EXPECT_EQ(r.header("X-TC-Action"), QByteArray("TextTranslate"));
    EXPECT_EQ(r.header("X-TC-Version"), QByteArray("2018-03-21"));
    EXPECT_EQ(r.header("X-TC-Region"), QByteArray("ap-singapore"));
    EXPECT_EQ(r.json().toObject().value("ProjectId").toInteger(), 1302938475);
    plugin.callMethodSync(QStringLiteral("clearTranslateCache"));
    EXPECT_EQ(plugin.cacheSize(), 0);
    await(plugin.translate(QStringLiteral("good morning"), QStringLiteral("zh")));
    EXPECT_EQ(plugin.requestsSent(), 2);
}

TEST_F(TranslateSandboxTest, TheProjectIdIsAWholeNumberSentAsOneOrAsItsText)
{
    struct Case
    {
        const char* id;
        qint64 sent;
    };
    // The ids go into the JSON unquoted, so 1.5 and true arrive as a number and a boolean.
    // 9007199254740993 is 2^53 + 1, which a double cannot hold; passing through one would turn it
    // into 9007199254740992. Values that are not whole numbers in range are sent as 0.
    const Case cases[] = {
        {"1302938475", 1302938475},          {"\" 1302938475 \"", 1302938475}, {"9007199254740993", 9007199254740993LL},
        {"1.5", 0},                          {"1e300", 0},                    {"true", 0},
        {"\"abc\"", 0},
    };
    for (const Case& c : cases) {
        // A new plug-in for each case starts with an empty cache, so the same text is sent again
        // and last() is the request of this case.
        MyTextTranslatePlugin plugin;
        plugin.init(QStringLiteral(R"({"SecretId":"%1","SecretKey":"%2","AppID":%3})")
                        .arg(SandboxChatService::kTranslateSecretId, SandboxChatService::kTranslateSecretKey,
                             QString::fromLatin1(c.id)));
        await(plugin.translate(QStringLiteral("good morning"), QStringLiteral("zh")));
        EXPECT_EQ(sandbox().requests(QStringLiteral("/")).last().json().toObject().value("ProjectId").toInteger(), c.sent)
            << c.id;
    }
}

TEST_F(TranslateSandboxTest, AWrongKeyOrNoKeyFails)
{
    MyTextTranslatePlugin wrong;
    wrong.init(config(QStringLiteral("wrongkey000000000000000000000000")));
    EXPECT_EQ(test_tasks::errorOf(wrong.translate(QStringLiteral("hi"), QStringLiteral("en"))), std::string("translate error: translate failed"));
    MyTextTranslatePlugin none;
    EXPECT_EQ(test_tasks::errorOf(none.translate(QStringLiteral("hi"), QStringLiteral("en"))),
              std::string("translate error: translate config missing: secretId/secretKey"));
    // The missing key is found before anything is sent, so the count stays at zero.
    EXPECT_EQ(none.requestsSent(), 0);
}

} // namespace
