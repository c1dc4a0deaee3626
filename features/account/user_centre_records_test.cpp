// The user centre's rules that need no screen: display names, the nickname validator, back-end
// language codes, the entry lists, the notification switch records and the latency texts.
#include "common/models/user_info.h"
#include "common/service/kyc_status.h"
#include "common/network/network_fixture_test.h"
#include "common/utils/cache_util.h"
#include "features/account/controller/edit_nickname_controller.h"
#include "features/account/controller/user_home_controller.h"
#include "features/message/models/notice_config_dto.h"
#include "features/account/preference/network_status_controller.h"
#include "features/account/preference/preference_language_controller.h"
#include "features/account/widgets/upper_case_text_formatter.h"
#include "features/home/controller/home_controller.h"
#include "features/kyc/kyc_status_service.h"
#include "l10n/lt_runtime.h"
#include "platform/core/app_paths.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>
#include "tests/support/test_text.h"

namespace {
using test_text::obj;


TEST(UserKycAuthStatusTexts, DescriptionColourAndName)
{
    struct Row { UserKycAuthStatus status; const char* description; QRgb colour; const char* name; };
    const Row rows[] = {
        {UserKycAuthStatus::unverified, "Unverified", 0xFFA0A3A7, "UserKycAuthStatus.unverified"},
        {UserKycAuthStatus::basicUnderReview, "Basic Under Review", 0xFFFECA39, "UserKycAuthStatus.basicUnderReview"},
        {UserKycAuthStatus::basicRejected, "Basic Rejected", 0xFFFC495C, "UserKycAuthStatus.basicRejected"},
        {UserKycAuthStatus::basicVerification, "Basic Verification", 0xFF00BDDE, "UserKycAuthStatus.basicVerification"},
        {UserKycAuthStatus::advancedUnderReview, "Advanced Under Review", 0xFFFECA39, "UserKycAuthStatus.advancedUnderReview"},
        {UserKycAuthStatus::advancedRejected, "Advanced Rejected", 0xFFFC495C, "UserKycAuthStatus.advancedRejected"},
        {UserKycAuthStatus::advancedVerification, "Advanced Verification", 0xFF00BDDE, "UserKycAuthStatus.advancedVerification"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(UserKycAuthStatusEx::description(r.status), QString::fromLatin1(r.description));
        EXPECT_EQ(UserKycAuthStatusEx::textColor(r.status).rgba(), r.colour);
        EXPECT_EQ(UserKycAuthStatusEx::toString(r.status), QString::fromLatin1(r.name));
    }
}

TEST(UserInfoRecord, DisplayUserName)
{
    struct Row
    {
        const char* json;
        const char* expected;
    } rows[] = {
        {R"({"nickName": "", "userName": "eve@x.io"})", ""},
        {R"({"nickName": "eve@x.io", "userName": "eve@x.io"})", "eve@x.io"},
        {R"({"userName": "912345678", "mobile": "912345678", "countryCode": "84"})", "+84 912345678"},
        {R"({"userName": "eve@x.io", "mobile": "912345678"})", "eve@x.io"},
        {R"({"mobile": "912345678"})", "-"},
        {R"({"nickName": null, "userName": null})", "-"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(UserInfo::fromJson(obj(r.json)).displayUserName(), QString::fromUtf8(r.expected)) << r.json;
}

TEST(UserInfoRecord, PasswordsAreNeverHeldOrStored)
{
    const UserInfo info = UserInfo::fromJson(obj(R"({"userId": 5, "loginPwd": "x", "safePwd": "y", "nickTimesRemaining": 2})"));
    EXPECT_FALSE(info.toJson().contains("loginPwd"));
    EXPECT_FALSE(info.toJson().contains("safePwd"));
    EXPECT_EQ(UserInfo::fromJson(toQJsonValue(info.toJson()).toObject()), info);
    EXPECT_EQ(info.nickTimesRemaining(), 2);
    EXPECT_EQ(info.with("nickName", "neo").nickName(), QStringLiteral("neo"));
}

TEST(NicknameValidator, CountsUtf16UnitsAndTrimsNothing)
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 units
    struct Row
    {
        QString text;
        QString error;
    } rows[] = {
        {"", "placeholder_input_nickname"},
        {"a", ""},
        {QString(20, 'x'), ""},
        {QString(21, 'x'), "error_message_nickname_format"},
        {"   ", ""},
        {QString(18, 'x') + emoji, ""},
        {QString(19, 'x') + emoji, "error_message_nickname_format"},
        {"two\nlines", "error_message_nickname_format"},
        {"#$%&", ""},
    };
    for (const Row& r : rows)
        EXPECT_EQ(EditNicknameController::validate(r.text), r.error) << r.text.toStdString();
}

TEST(UpperCaseTextFormatter, CapitalsKeepTheEditsSelection)
{
    const UpperCaseTextFormatter f;
    struct Row
    {
        TextEditingValue in;
        TextEditingValue out;
    };
    const Row rows[] = {
        {{"ab1", 3, 3}, {"AB1", 3, 3}},          // typed: the cursor after the last character
        {{"xYz9", 1, 3}, {"XYZ9", 1, 3}},        // pasted: the pasted selection stays
        {{QStringLiteral("stra\u00dfe"), 6, 6}, {"STRASSE", 6, 6}}, // a letter that grows
        {{QStringLiteral("stra\u00dfe"), 2, 9}, {"STRASSE", 2, 7}}, // a selection past the end is kept inside
        {{"", -1, -1}, {"", -1, -1}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(f.formatEditUpdate({}, r.in), r.out) << r.in.text.toStdString();
    EXPECT_EQ(f.formatText("A", "ab"), "AB");
}

TEST(LanguagePreference, BackendCodes)
{
    auto model = [](const char* lang, const char* country) {
        LanguageModel m;
        if (lang)
            m.languageCode = QString::fromLatin1(lang);
        if (country)
            m.countryCode = QString::fromLatin1(country);
        return m;
    };
    EXPECT_EQ(PreferenceLanguageController::backendCode(model("zh", "CN")), "cn");
    EXPECT_EQ(PreferenceLanguageController::backendCode(model("zh", "TW")), "tw");
    EXPECT_EQ(PreferenceLanguageController::backendCode(model("pt", "BR")), "pt_br");
    EXPECT_EQ(PreferenceLanguageController::backendCode(model("pt", "PT")), "pt_pt");
    EXPECT_EQ(PreferenceLanguageController::backendCode(model("es", "ES")), "es");
    EXPECT_EQ(PreferenceLanguageController::backendCode(model("mn", "MN")), "mn");
    EXPECT_EQ(PreferenceLanguageController::backendCode(model("pt", nullptr)), "pt");
    EXPECT_EQ(PreferenceLanguageController::backendCode(model(nullptr, nullptr)), "en");
}

TEST(UserCentreEntries, GuestAndSignedInRows)
{
    const QStringList signedIn = UserHomeController::entryTypes(true);
    const QStringList guest = UserHomeController::entryTypes(false);
    ASSERT_EQ(signedIn.size(), 12);
    EXPECT_EQ(signedIn.mid(0, 3), (QStringList{"level", "invite", "redPackage"}));
    EXPECT_EQ(guest, (QStringList{"level", "preferenceSetting", "clear", "network", "help", "contractRebate",
                                  "twoFaFundSecurity"}));
    for (const char* gone : {"notice", "invite", "share", "redPackage", "activity"})
        EXPECT_FALSE(guest.contains(QString::fromLatin1(gone))) << gone;

    // The header names the level as the home page does.
    EXPECT_EQ(HomeController::getVipName(0), "VIP0");
    EXPECT_EQ(HomeController::getVipName(6), "VIP6");
    EXPECT_EQ(HomeController::getVipName(8), "SVIP2");
}

// The header's badge reads the record's two numbers (verified before under review before rejected),
// not the combined level: a pending advanced check with no basic one is under review, an unknown
// advanced number beside a passed basic one is still verified.
TEST(UserCentreEntries, BadgeFollowsTheRecordsNumbers)
{
    KycStatusService kyc;
    KycStatusProvider::setFinder([&kyc]() -> KycStatusProvider* { return &kyc; });
    UserHomeController ctl;
    EXPECT_EQ(ctl.kycBadge(), 0) << "no record yet";
    const struct
    {
        std::optional<qint64> s, a;
        int badge;
    } cases[] = {
        {0, 0, 0}, {0, 1, 1}, {2, 5, 3}, {1, 2, 3}, {3, 1, 1}, {3, 0, 2}, {2, 3, 3}, {std::nullopt, 3, 2},
    };
    for (const auto& c : cases) {
        KycAuthInfoResp record;
        record.userAuthInfoVo = UserAuthInfoVo();
        record.userAuthInfoVo->status = c.s;
        record.userAuthInfoVo->advanceAuthStatus = c.a;
        kyc.applyRecord(record, 1);
        EXPECT_EQ(ctl.kycBadge(), c.badge) << c.s.value_or(-1) << "/" << c.a.value_or(-1);
    }
    // Back to the app's own finder (what every page fixture installs).
    KycStatusProvider::setFinder([]() -> KycStatusProvider* { return Get::tryFind<KycStatusService>(); });
}

TEST(NoticeConfig, ReadsStrictlyAndWritesWhatIsSet)
{
    EXPECT_TRUE(NoticeConfigDTO::fromJson(obj(R"({"channel": "PUSH", "type": "SPREAD", "enabled": false})")));
    EXPECT_TRUE(NoticeConfigDTO::fromJson(obj(R"({"channel": null, "enabled": true})")));
    EXPECT_FALSE(NoticeConfigDTO::fromJson(obj(R"({"channel": "PUSH", "type": "SPREAD"})")));
    EXPECT_FALSE(NoticeConfigDTO::fromJson(obj(R"({"channel": 1, "type": "SPREAD", "enabled": true})")));
    EXPECT_FALSE(NoticeConfigDTO::fromJson(obj(R"({"channel": "PUSH", "enabled": "yes"})")));
    // One bad entry refuses the whole answer.
    const QJsonArray mixed = QJsonDocument::fromJson(R"([{"channel": "PUSH", "type": "SYSTEM", "enabled": true}, {"enabled": 1}])").array();
    EXPECT_FALSE(NoticeConfigDTO::listFromJson(mixed));

    NoticeConfigDTO dto;
    dto.channel = "EMAIL";
    dto.enabled = true;
    EXPECT_EQ(dto.toJson(), obj(R"({"channel": "EMAIL", "enabled": true})"));
}

TEST(NetworkStatus, LatencyTextsAndColours)
{
    ScopedLocale locale;
    EXPECT_EQ(NetworkStatusController::latencyText(2999), "2999ms");
    EXPECT_FALSE(NetworkStatusController::isSlowLatency(2999));
    EXPECT_EQ(NetworkStatusController::latencyText(3000), "3000ms");
    EXPECT_TRUE(NetworkStatusController::isSlowLatency(3000));
    EXPECT_EQ(NetworkStatusController::latencyText(5000), LtRuntime::textByKey("network_connection_time_out"));
    EXPECT_TRUE(NetworkStatusController::isSlowLatency(5000));
}

} // namespace

// The cache size is walked on a worker when the user centre comes back on screen, so what other
// pages cached meanwhile shows; a covered user centre walks nothing.
TEST(UserCentreCache, MeasuredAgainOnEachReturnToThePage)
{
    TempStorage storage;
    UserHomeController ctl;
    const auto put = [](const QString& name, int bytes) {
        QFile f(AppPaths::temp() + QLatin1Char('/') + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(bytes, 'x'));
    };
    put(QStringLiteral("a.bin"), 1000);
    ctl.setPageOnScreen(false);
    ctl.setPageOnScreen(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ctl.cacheSize() == CacheUtil::formatSize(1000); }));

    ctl.setPageOnScreen(false);
    put(QStringLiteral("b.bin"), 3000);
    ctl.setPageOnScreen(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ctl.cacheSize() == CacheUtil::formatSize(4000); }));
}
