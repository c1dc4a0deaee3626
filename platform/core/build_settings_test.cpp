/*
 * Checks the BuildSettings accessors against three layers of values: the built-in defaults, a JSON
 * file named by RAVU_SETTINGS, and overrides set from within a test. The environment and the
 * settings are both shared by the whole process, so the fixture clears them before and after each
 * test. Tests that need a file write it through useSettingsFile(), which resets the settings so
 * that the next accessor call reads it. Tests of bad input also hold a WarningCapture, which has
 * to exist before that read to see its warnings.
 */
#include "platform/core/build_settings.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Captures the warnings of the settings category while alive.
class WarningCapture
{
public:
    WarningCapture()
    {
        // The list is shared by all instances, so each capture starts counting from zero; opening
        // a second one while the first lives would wipe what the first had gathered.
        s_messages.clear();
        _previous = qInstallMessageHandler(&WarningCapture::handler);
    }
    // Puts back the handler found at construction, so overlapping captures would have to end in
    // reverse order of creation.
    ~WarningCapture() { qInstallMessageHandler(_previous); }
    QStringList messages() const { return s_messages; }

private:
    // Static because qInstallMessageHandler() takes a plain function pointer. Nothing is passed on
    // to the previous handler, so messages of other categories are dropped while a capture lives,
    // and the message type plays no part in the match.
    static void handler(QtMsgType, const QMessageLogContext& context, const QString& message)
    {
        // QByteArray compares the text, where two plain char pointers would compare addresses. A
        // null category becomes an empty name, which never matches.
        if (QByteArray(context.category ? context.category : "") == "ravu.settings")
            s_messages << message;
    }
    static inline QStringList s_messages;
    QtMessageHandler _previous = nullptr;
};

class BuildSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Unset before the reset, so that a value inherited from the shell that started the tests
        // can't reach the first read.
        qunsetenv("RAVU_SETTINGS");
        BuildSettings::resetForTest();
    }
    void TearDown() override
    {
        // Runs before the fixture's members are destroyed, so the variable no longer names a file
        // in dir when that directory is removed.
        qunsetenv("RAVU_SETTINGS");
        BuildSettings::resetForTest();
    }

    // Points RAVU_SETTINGS at a file holding text; the next read picks it up.
    void useSettingsFile(const QByteArray& text)
    {
        const QString path = dir.filePath(QStringLiteral("settings.json"));
        QFile f(path);
        // Truncate matters because one test may call this several times with the same path: a
        // shorter text must not keep the tail of a longer one. ASSERT_TRUE returns from the
        // enclosing function, so this helper has to return void.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
        // Closing flushes the text to disk before anything reads the file.
        f.close();
        qputenv("RAVU_SETTINGS", QFile::encodeName(path));
        BuildSettings::resetForTest();
    }

    QTemporaryDir dir;
};

TEST_F(BuildSettingsTest, DefaultsCarryTheFixedValuesOfThisBuild)
{
    EXPECT_EQ(BuildSettings::appsflyerDevKey(), "Pn4Kr8Vx2Lq6Tz9Wm3Yb7C");
    EXPECT_EQ(BuildSettings::fingerprintAppKey(), "9bd2e1dd060bd95fd3f0ddbc4da147d2");
    EXPECT_EQ(BuildSettings::fingerprintPartner(), "Morventa");
    EXPECT_EQ(BuildSettings::imSdkAppIdProd(), 20022751);
    EXPECT_EQ(BuildSettings::imSdkAppIdTest(), 20023673);

    // These two are held to a shape only, 32 lowercase hex digits, so they can change without
    // touching this test.
    const QRegularExpression hex32(QStringLiteral("^[0-9a-f]{32}$"));
    EXPECT_TRUE(hex32.match(BuildSettings::captchaId()).hasMatch());
    EXPECT_TRUE(hex32.match(BuildSettings::perfAppKey()).hasMatch());
    // Secret keys are not shipped: the release's settings file brings them.
    EXPECT_TRUE(BuildSettings::imAppKeyProd().isEmpty());
    EXPECT_TRUE(BuildSettings::imAppKeyTest().isEmpty());
    EXPECT_TRUE(BuildSettings::chatTranslateSecretId().isEmpty());
    EXPECT_TRUE(BuildSettings::chatTranslateSecretKey().isEmpty());

    EXPECT_EQ(BuildSettings::socialLinks().size(), 7);
    EXPECT_EQ(BuildSettings::lineListUrls().size(), 2);
    for (const QString& url : BuildSettings::lineListUrls())
        EXPECT_TRUE(url.startsWith("https://") && url.endsWith("/content.json")) << url.toStdString();
    EXPECT_TRUE(BuildSettings::perfCollectorAddress().endsWith(":10100"));
    EXPECT_FALSE(BuildSettings::mainWebSiteHost().isEmpty());
    // VendorTokensFollowTheBundleIdentifier leans on this order: it takes ios[1] as an identifier
    // other than the primary one.
    EXPECT_EQ(BuildSettings::iosBundleIds().first(), BuildSettings::primaryBundleId());
}

TEST_F(BuildSettingsTest, BuiltinLinesAreSixLinesEachOnItsOwnDomain)
{
    const QJsonArray lines = BuildSettings::builtinLines();
    const QStringList domains = BuildSettings::lineDomains();
    // Fatal, because the loop below indexes both lists up to 5.
    ASSERT_EQ(lines.size(), 6);
    ASSERT_EQ(domains.size(), 6);
    // A set drops duplicates, so a size of 6 proves that no two lines share a domain.
    EXPECT_EQ(QSet<QString>(domains.begin(), domains.end()).size(), 6);
    for (int i = 0; i < 6; ++i) {
        const QJsonObject line = lines[i].toObject();
        SCOPED_TRACE(i);
        // QJsonObject::keys() returns sorted names, so the expected list is alphabetical; a
        // missing or an extra key fails here.
        EXPECT_EQ(line.keys(), (QStringList{"eventContractWs", "futureWs", "h5BaseUrl", "mainHost", "name", "spotWs"}));
        EXPECT_EQ(line["name"].toString(), QStringLiteral("Line%1").arg(i + 1));
        // The key has to be present with a JSON null: an absent key would read as undefined, for
        // which isNull() is false.
        EXPECT_TRUE(line["eventContractWs"].isNull());
        const QString domain = domains[i];
        for (const char* key : {"mainHost", "h5BaseUrl"}) {
            const QUrl url(line[key].toString());
            EXPECT_EQ(url.scheme(), "https");
            // Only the end of the host is compared, which leaves room for a subdomain in front.
            EXPECT_TRUE(url.host().endsWith(domain)) << key;
        }
        for (const char* key : {"spotWs", "futureWs"}) {
            const QUrl url(line[key].toString());
            EXPECT_EQ(url.scheme(), "wss");
            EXPECT_TRUE(url.host().endsWith(domain)) << key;
        }
    }
}

TEST_F(BuildSettingsTest, QaLinesAllPointAtTheTestBackEnd)
{
    const QJsonArray lines = BuildSettings::qaLines();
    ASSERT_EQ(lines.size(), 3);
    QStringList names;
    for (const QJsonValue& v : lines) {
        const QJsonObject line = v.toObject();
        names << line["name"].toString();
        EXPECT_EQ(line["mainHost"].toString(), BuildSettings::qaApiHost());
        EXPECT_EQ(line["h5BaseUrl"].toString(), BuildSettings::qaH5BaseUrl());
        EXPECT_EQ(line["spotWs"].toString(), BuildSettings::qaSpotWs());
        EXPECT_EQ(line["futureWs"].toString(), BuildSettings::qaFutureWs());
        EXPECT_EQ(line["eventContractWs"].toString(), BuildSettings::qaEventContractWs());
    }
    // Compares order as well as names; all three entries carry the same addresses, "Prod"
    // included.
    EXPECT_EQ(names, (QStringList{"Test", "QA", "Prod"}));
    const QUrl ws(BuildSettings::qaEventContractWs());
    EXPECT_EQ(ws.scheme(), "wss");
    EXPECT_EQ(ws.host(), QUrl(BuildSettings::qaApiHost()).host());
    EXPECT_EQ(ws.path(), "/event-contract/ws");
}

TEST_F(BuildSettingsTest, VendorTokensFollowTheBundleIdentifier)
{
    struct Case
    {
        QString bundle;
        QString appToken;
        QString firstLaunch;
    };
    const QStringList ios = BuildSettings::iosBundleIds();
    ASSERT_EQ(ios.size(), 3);
    // The three iOS identifiers share one pair of tokens, the extra bundle and the Android package
    // have their own, and an unknown or empty identifier yields empty strings.
    const std::vector<Case> cases{
        {ios[0], "k4pcn8fw2xms", "y4tbrw"},
        {ios[1], "k4pcn8fw2xms", "y4tbrw"},
        {ios[2], "k4pcn8fw2xms", "y4tbrw"},
        {BuildSettings::extraBundleId(), "r2mwx7hd5nzp", "p8kc2x"},
        {BuildSettings::androidPackageName(), "t6vbq3ye8wuh", "h3vq9d"},
        {"org.someone.else", "", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bundle.toStdString());
        EXPECT_EQ(BuildSettings::adjustAppToken(c.bundle), c.appToken);
        EXPECT_EQ(BuildSettings::adjustFirstLaunchToken(c.bundle), c.firstLaunch);
    }

    const QString primary = BuildSettings::appsflyerAppId(BuildSettings::primaryBundleId());
    const QString other = BuildSettings::appsflyerAppId(ios[1]);
    EXPECT_FALSE(primary.isEmpty());
    EXPECT_NE(primary, other);
    // Unlike the tokens above, a null identifier doesn't give an empty result here but the same id
    // as ios[1].
    EXPECT_EQ(BuildSettings::appsflyerAppId(QString()), other);
}

TEST_F(BuildSettingsTest, FileOverridesKnownKeysKeepsUnknownOnesAndRederivesLines)
{
    useSettingsFile(R"({
        "lineListUrls": ["http://127.0.0.1:9001/content.json"],
        "qaApiHost": "http://127.0.0.1:9002",
        "qaSpotWs": "ws://127.0.0.1:9002/spot",
        "lineDomains": ["a.test", "b.test"],
        "sandboxSeed": {"seed": 7},
        "imAppKeyTest": "0123456789012345678901234567890123456789012345678901234567890123"
    })");

    EXPECT_EQ(BuildSettings::lineListUrls(), QStringList{"http://127.0.0.1:9001/content.json"});
    EXPECT_EQ(BuildSettings::imAppKeyTest(), "0123456789012345678901234567890123456789012345678901234567890123");
    EXPECT_EQ(BuildSettings::value("sandboxSeed").toObject()["seed"].toInt(), 7);
    EXPECT_TRUE(BuildSettings::value("noSuchKey").isUndefined());

    // Derived values follow their sources.
    EXPECT_EQ(BuildSettings::qaEventContractWs(), "ws://127.0.0.1:9002/event-contract/ws");
    const QJsonObject qa = BuildSettings::qaLines().first().toObject();
    EXPECT_EQ(qa["mainHost"].toString(), "http://127.0.0.1:9002");
    EXPECT_EQ(qa["spotWs"].toString(), "ws://127.0.0.1:9002/spot");
    EXPECT_EQ(qa["eventContractWs"].toString(), "ws://127.0.0.1:9002/event-contract/ws");
    // Two entries in lineDomains give two lines, the second built from "b.test"; the fatal check
    // guards the index 1 below.
    ASSERT_EQ(BuildSettings::builtinLines().size(), 2);
    EXPECT_EQ(BuildSettings::builtinLines()[1].toObject()["mainHost"].toString(), "https://api.b.test");

    // Untouched keys keep their defaults.
    EXPECT_EQ(BuildSettings::appsflyerDevKey(), "Pn4Kr8Vx2Lq6Tz9Wm3Yb7C");
}

TEST_F(BuildSettingsTest, ExplicitLinesWinOverDerivedOnes)
{
    // lineDomains is given too, to show that it has no effect once builtinLines is explicit: the
    // result is the single "Local" line.
    const QByteArray text = R"({
        "builtinLines": [{"name": "Local", "mainHost": "http://127.0.0.1:9000", "spotWs": "ws://127.0.0.1:9000/spot",
                          "futureWs": "ws://127.0.0.1:9000/futures", "eventContractWs": null,
                          "h5BaseUrl": "http://127.0.0.1:9000/h5"}],
        "qaEventContractWs": "ws://127.0.0.1:9100/event-contract/ws",
        "lineDomains": ["ignored.test"]
    })";
    useSettingsFile(text);
    ASSERT_EQ(BuildSettings::builtinLines().size(), 1);
    EXPECT_EQ(BuildSettings::builtinLines()[0].toObject()["name"].toString(), "Local");
    EXPECT_EQ(BuildSettings::qaEventContractWs(), "ws://127.0.0.1:9100/event-contract/ws");
    EXPECT_EQ(BuildSettings::qaLines()[2].toObject()["eventContractWs"].toString(), "ws://127.0.0.1:9100/event-contract/ws");
}

TEST_F(BuildSettingsTest, MistypedValuesAreIgnoredWithAWarningThatShowsNoValue)
{
    // Has to come before useSettingsFile(), or warnings raised while the file loads could be
    // missed.
    WarningCapture warnings;
    // Three wrong types, an array for a string, numbers in a list of strings and a string for an
    // integer, stand beside a valid captchaId, which must still apply: one bad key doesn't discard
    // the rest.
    useSettingsFile(R"({"imAppKeyProd": ["s3cr3t-value"], "lineListUrls": [1, 2], "imSdkAppIdProd": "1",
                        "captchaId": "0123456789abcdef0123456789abcdef"})");
    EXPECT_EQ(BuildSettings::imAppKeyProd(), BuildSettings::defaults()["imAppKeyProd"].toString());
    EXPECT_EQ(BuildSettings::lineListUrls().size(), 2);
    EXPECT_EQ(BuildSettings::imSdkAppIdProd(), 20022751);
    EXPECT_EQ(BuildSettings::captchaId(), "0123456789abcdef0123456789abcdef");

    const QString all = warnings.messages().join('\n');
    EXPECT_TRUE(all.contains("imAppKeyProd"));
    EXPECT_TRUE(all.contains("lineListUrls"));
    EXPECT_TRUE(all.contains("imSdkAppIdProd"));
    EXPECT_FALSE(all.contains("s3cr3t"));
}

TEST_F(BuildSettingsTest, UnusableFilesAreReportedAndIgnored)
{
    const std::vector<std::pair<const char*, QByteArray>> cases{
        {"malformed", "{\"captchaId\": \"ffffffffffffffffffffffffffffffff\""},
        {"not an object", "[\"captchaId\"]"},
        {"empty", ""},
    };
    const QString captcha = BuildSettings::defaults()["captchaId"].toString();
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        WarningCapture warnings;
        useSettingsFile(text);
        EXPECT_EQ(BuildSettings::captchaId(), captcha);
        EXPECT_EQ(BuildSettings::builtinLines().size(), 6);
        // Exactly one warning although two settings were read, so the report must not repeat with
        // each access.
        EXPECT_EQ(warnings.messages().size(), 1);
    }

    WarningCapture warnings;
    // Sets the variable by hand, since useSettingsFile() would create the file.
    qputenv("RAVU_SETTINGS", QFile::encodeName(dir.filePath("missing.json")));
    BuildSettings::resetForTest();
    EXPECT_EQ(BuildSettings::captchaId(), captcha);
    EXPECT_EQ(warnings.messages().size(), 1);
}

TEST_F(BuildSettingsTest, TestOverridesLayerOverTheFileAndResetRestoresIt)
{
    useSettingsFile(R"({"supportEmail": "file@127.0.0.1"})");
    BuildSettings::overrideForTest({{"publicIpServiceUrl", "http://127.0.0.1:1"}});
    // The second call adds to the first: publicIpServiceUrl stays overridden below.
    BuildSettings::overrideForTest({{"supportEmail", "test@127.0.0.1"}});
    EXPECT_EQ(BuildSettings::publicIpServiceUrl(), "http://127.0.0.1:1");
    EXPECT_EQ(BuildSettings::supportEmail(), "test@127.0.0.1");

    // RAVU_SETTINGS is still set, so the next read goes back to the file's address, while the key
    // the file lacks falls back to its default.
    BuildSettings::resetForTest();
    EXPECT_EQ(BuildSettings::supportEmail(), "file@127.0.0.1");
    EXPECT_EQ(BuildSettings::publicIpServiceUrl(), BuildSettings::defaults()["publicIpServiceUrl"].toString());
}

} // namespace
