// The shared two-factor controller, the password change and the QR web sign-in against the
// in-process sandbox; code countdowns on virtual time; the authenticator's one-time codes and the
// QR signatures checked independently (RFC 6238 vectors, the openssl command line).
#include "common/log/redact.h"
#include "common/network/interceptors/curl_logger_interceptor.h"
#include "common/network/interceptors/mvt_log_interceptor.h"
#include "features/account/account_fixture_test.h"
#include "l10n/lt_runtime.h"
#include "common/utils/encrypt_utils.h"
#include "common/utils/navigation.h"
#include "features/account/controller/scan_login_controller.h"
#include "common/theme/app_theme_data.h"
#include "features/account/controller/security_center_home_controller.h"
#include "features/account/models/user_item_models.h"
#include "features/account/controller/security_ga_success_controller.h"
#include "features/account/controller/security_ga_controllers.h"
#include "features/account/controller/security_email_form_controller.h"
#include "features/account/controller/security_email_home_controller.h"
#include "features/account/controller/security_mobile_controllers.h"
#include "features/account/controller/security_logout_account_controller.h"
#include "platform/core/ordered_json.h"
#include "platform/vendors/clipboard/clipboard.h"
#include "features/account/controller/security_change_password_controller.h"
#include "features/account/controller/security_verification_controller.h"
#include "features/account/security/user_fa_repository.h"
#include "sandbox/src/accounts/sandbox_accounts.h"
#include "sandbox/src/security/sandbox_security.h"
#include "common/service/event_bus.h"
#include "common/service/message_event.h"
#include "tests/support/snack_texts.h"
#include "tests/support/blank_routes.h"
#include "platform/vendors/recording/recording_vendor.h"

#include <QDateTime>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

using namespace account_test;

class SecurityCentreTest : public AccountSandboxTest
{
protected:
    SecurityCentreTest() : AccountSandboxTest(false) {}

    /// Passes the check with the sandbox's fixed code by e-mail and authenticator.
    static std::optional<User2faModel> passCheck(const QString& faCheckId, FaBizType biz)
    {
        User2faVerifyReq req;
        req.faCheckId = faCheckId;
        req.faBizType = faBizTypeCode(biz);
        req.emailCode = sandbox_accounts::kFixedCode;
        req.googleCode = sandbox_accounts::kFixedCode;
        return await(UserFaRepository::shared().getFaResult(std::move(req)));
    }
};

/// Answers check-item requests after a delay per call, so a test can make an early fetch answer last.
class SlowFaRepository : public UserFaRepository
{
public:
    QList<qint64> delays;
    QList<QString> checkIds;
    int calls = 0;
    QCoro::Task<std::optional<QJsonObject>> getFaCheckItem(const QString&, FaBizType, const QString&,
                                                           FaCheckItemOptions) override
    {
        const int i = calls++;
        co_await Clock::instance().delay(delays.value(i));
        const QJsonArray items{QJsonObject{{"validateItemType", i == 0 ? 0 : 1}}};
        co_return QJsonObject{{"faCheckId", checkIds.value(i)}, {"email", "a@b.c"}, {"faItems", items}};
    }
};

TEST_F(SecurityCentreTest, CheckItemsCountdownsAndLocksOfTheDemoAccount)
{
    signInDemo();
    SecurityVerificationController c;
    await(c._getFaCheckItem(FaBizType::UPDATE_PASSWD));
    EXPECT_TRUE(c.isBindEmail());
    EXPECT_TRUE(c.isBindGoogle());
    EXPECT_FALSE(c.isBindMobile());
    EXPECT_FALSE(c.faCheckId().isEmpty());
    const auto check = sandbox().requests("/v1/user/fa/getFaCheckItem").last();
    EXPECT_EQ(check.query.queryItemValue("faBizType"), "11");
    EXPECT_EQ(check.query.queryItemValue("puzzleValidateString"), QString::number(user().getUserId()));
    EXPECT_EQ(c.emailSendLabel(), "Send");

    // A successful request counts down 60 s, then offers "Resend"; a failed one starts nothing.
    ASSERT_TRUE(await(c.handleSendCode(MsgType::USER_2008, false, sandbox_accounts::kDemoEmail)));
    const QJsonObject sent = sandbox().requests("/v1/user/msg/doSendCode").last().json().toObject();
    EXPECT_EQ(sent.value("faCheckId").toString(), c.faCheckId());
    EXPECT_EQ(sent.value("tailNumber").toString(), "");
    EXPECT_FALSE(sent.contains("puzzleValidateString")) << "no pass token given";
    EXPECT_EQ(sandbox().requests("/v1/user/msg/doSendCode").last().query.queryItemValue("codeType"), "USER_2008");
    EXPECT_EQ(c.emailSendLabel(), "60s");
    advance(1000);
    EXPECT_EQ(c.emailSendLabel(), "59s");
    advance(59000);
    EXPECT_TRUE(c.emailCounting());
    advance(1000);
    EXPECT_TRUE(c.emailResentEnabled());
    EXPECT_FALSE(c.emailCounting());
    EXPECT_EQ(c.emailSendLabel(), "Resend");
    ASSERT_TRUE(await(c.handleSendCode(MsgType::USER_2008, false, sandbox_accounts::kDemoEmail, false)));
    EXPECT_EQ(c.emailSendLabel(), "Resend") << "the caller starts the countdown itself";

    sandbox().injectHttpFault("/v1/user/msg/doSendCode", SandboxHttpFault::withStatus(500, 1));
    EXPECT_FALSE(await(c.handleSendCode(MsgType::USER_2008, true, QString())));
    EXPECT_FALSE(c.mobileCounting());

    await(c.fetchWithdrawRiskRule());
    EXPECT_TRUE(c.mobileLockEnabled());
    EXPECT_TRUE(c.emailLockEnabled());
    EXPECT_EQ(c.emailLockHours(), 48) << "a numeric text";

    c.reset();
    EXPECT_FALSE(c.isBindEmail());
    EXPECT_EQ(c.emailSendLabel(), "Send");
}

TEST_F(SecurityCentreTest, ExchangeQueriesAndBodiesKeepTheirFieldOrder)
{
    signInDemo();
    UserFaRepository& repo = UserFaRepository::shared();
    FaCheckItemOptions opts;
    opts.amount = QStringLiteral("0");
    opts.faCheckId = QStringLiteral("c1");
    opts.usePasskey = false;
    await(repo.getFaCheckItem(QString(), FaBizType::withdraw, QString(), opts));
    User2faVerifyReq req;
    req.faCheckId = QStringLiteral("c1");
    req.faBizType = 101;
    req.emailCode = QString();
    req.mobileCode = QString();
    req.googleCode = QString();
    await(repo.getFaResult(req));
    await(repo.getFaUserItems(QStringLiteral("a@b.io"), QStringLiteral("123")));
    await(repo.bindEmail(QStringLiteral("r"), QStringLiteral("a@b.io"), QStringLiteral("1")));
    await(repo.bindMobile(QStringLiteral("123"), QStringLiteral("1"), QStringLiteral("r"), 7));
    await(repo.resetPassword(QStringLiteral("p"), QStringLiteral("k"), QStringLiteral("r")));

    const auto queryNames = [this](const QString& path) {
        QStringList names;
        for (const auto& [name, value] : sandbox().requests(path).last().query.queryItems())
            names << name;
        return names;
    };
    const auto bodyNames = [this](const QString& path) {
        QStringList names;
        const OrderedJson body = parseOrderedJson(sandbox().requests(path).last().body);
        for (const auto& item : body.items())
            names << QString::fromStdString(item.key());
        return names;
    };
    const QList<std::pair<QStringList, QStringList>> table{
        {queryNames("/v1/user/fa/getFaCheckItem"),
         {"userName", "faBizType", "puzzleValidateString", "faCheckId", "amount", "usePasskey"}},
        {queryNames("/v1/user/fa/getFaResult"), {"faCheckId", "faBizType", "emailCode", "mobileCode", "googleCode"}},
        {queryNames("/v1/user/fa/user-items"), {"mobile", "email"}},
        {bodyNames("/v1/user/fa/item/bindEmail"), {"faResultId", "email", "emailCode"}},
        {bodyNames("/v1/user/fa/item/bindMobile"), {"mobile", "mobileCode", "faResultId", "countryId"}},
        {bodyNames("/v1/user/fa/item/resetPasswd"), {"newLoginPwd", "passwdId", "faResultId"}},
    };
    for (const auto& [sent, expected] : table)
        EXPECT_EQ(sent, expected);
}

TEST_F(SecurityCentreTest, LockRulesOverrideInOrderAndKeepHoursWhenOff)
{
    SecurityVerificationController c;
    c.applyWithdrawRiskRules({QJsonObject{{"ruleType", "PHONE"}, {"status", "ENABLE"}, {"lockDuration", "48"}},
                              QJsonObject{{"ruleType", "GA"}, {"status", "ENABLE"}, {"lockDuration", 12}},
                              QJsonObject{{"ruleType", "GOOGLE"}, {"status", "DISABLE"}, {"lockDuration", 99}},
                              QJsonObject{{"ruleType", "EMAIL"}, {"status", "ENABLE"}, {"lockDuration", "soon"}},
                              QJsonObject{{"ruleType", "CARD"}, {"status", "ENABLE"}}});
    EXPECT_TRUE(c.mobileLockEnabled());
    EXPECT_EQ(c.mobileLockHours(), 48);
    EXPECT_FALSE(c.googleLockEnabled()) << "the later rule wins";
    EXPECT_EQ(c.googleLockHours(), 12) << "an off rule keeps the hours";
    EXPECT_TRUE(c.emailLockEnabled());
    EXPECT_EQ(c.emailLockHours(), 24) << "an unreadable duration keeps the earlier hours";
}

TEST_F(SecurityCentreTest, AnAnswerOfASupersededFetchIsDropped)
{
    auto* repo = new SlowFaRepository();
    repo->delays = {2000, 100};
    repo->checkIds = {"old-check", "new-check"};
    Get::put<UserFaRepository>(repo, {}, true);
    SecurityVerificationController c;
    c.setFaBizType(FaBizType::BIND_MOBILE);
    c.setFaBizType(FaBizType::UPDATE_MOBILE);
    advance(100);
    ASSERT_TRUE(waitFor([&] { return c.faCheckId() == "new-check"; }));
    EXPECT_TRUE(c.isBindMobile());
    advance(2000);
    EXPECT_EQ(c.faCheckId(), "new-check") << "the earlier fetch answered last and must not win";
    EXPECT_FALSE(c.isBindEmail());
}

TEST_F(SecurityCentreTest, CodeFieldsAndPasswordRules)
{
    SecurityChangePasswordController c;
    struct Case
    {
        QString text;
        QString error;
    };
    for (const Case& k : {Case{"", "Enter Email Code"}, Case{"12345", "Please enter the 6-digit verification code"},
                          Case{"123456", ""}})
        EXPECT_EQ(c.codeError(k.text, "placeholder_input_email_verification_code"), k.error) << k.text.toStdString();
    // The old password passes today's rule too.
    EXPECT_EQ(c.oldPasswordError("Abcde12"), LtRuntime::textByKey("error_message_password_format"));
    EXPECT_EQ(c.oldPasswordError("Abcdef12"), "");
    EXPECT_EQ(c.oldPasswordError(""), "Please enter your old login password");
    EXPECT_EQ(c.newPasswordError("Abcdef12", "Abcdef12"), "The new password cannot be the same as the old password.");
    EXPECT_FALSE(c.newPasswordError("abcdefgh", "x").isEmpty());
    EXPECT_EQ(c.newPasswordError("Abcdef12", "short"), "");
    EXPECT_EQ(c.confirmPasswordError("Abcdef13", "Abcdef12"), "The two passwords you entered do not match.");
    EXPECT_EQ(c.confirmPasswordError("Abcdef12", "Abcdef12"), "");
}

TEST_F(SecurityCentreTest, PasswordChangeSignsOutAndTheNewPasswordWorks)
{
    signInDemo();
    SecurityChangePasswordController c;
    await(c._getFaCheckItem(FaBizType::UPDATE_PASSWD));
    ASSERT_FALSE(c.faCheckId().isEmpty());

    // A wrong code keeps the sign-in and the check.
    const auto wrong = await(c.handleChangePassword("000000", "", "000000", sandbox_accounts::kDemoPassword,
                                                    "Newpass123", c.faCheckId()));
    EXPECT_FALSE(wrong.has_value());
    EXPECT_TRUE(user().isLogin());

    await(c._getFaCheckItem(FaBizType::UPDATE_PASSWD));
    const auto changed = await(c.handleChangePassword(sandbox_accounts::kFixedCode, "", sandbox_accounts::kFixedCode,
                                                      sandbox_accounts::kDemoPassword, "Newpass123", c.faCheckId()));
    ASSERT_TRUE(changed.has_value());
    EXPECT_TRUE(*changed);
    EXPECT_FALSE(user().isLogin());
    const QJsonObject body = sandbox().requests("/v1/user/fa/item/updatePasswd").last().json().toObject();
    EXPECT_EQ(body.keys(), (QStringList{"faResultId", "newPassword", "oldPassword", "passwdId"}));
    EXPECT_NE(body.value("newPassword").toString(), "Newpass123") << "never in clear";
    const auto result = sandbox().requests("/v1/user/fa/getFaResult").last().query;
    EXPECT_TRUE(result.hasQueryItem("mobileCode")) << "every code is sent, empty when hidden";
    EXPECT_EQ(result.queryItemValue("faBizType"), "11");
}

TEST_F(SecurityCentreTest, AFailedPublicKeyRequestStopsBeforeTheTwoFactorRequest)
{
    signInDemo();
    SecurityChangePasswordController c;
    sandbox().injectHttpFault("/v1/uaa/authorize/passwd/publicKey", SandboxHttpFault::withStatus(500, 1));
    EXPECT_FALSE(await(c.handleChangePassword("1", "2", "3", "old", "Newpass123", "x")).has_value());
    EXPECT_TRUE(sandbox().requests("/v1/user/fa/getFaResult").isEmpty());
}

TEST_F(SecurityCentreTest, APasswordChangeThatCannotBeEncryptedSendsNothing)
{
    signInDemo();
    SecurityChangePasswordController c;
    await(c._getFaCheckItem(FaBizType::UPDATE_PASSWD));
    sandbox().addRoute("POST", "/v1/uaa/authorize/passwd/publicKey", [](const SandboxRequest&) {
        return SandboxReply::ok(QJsonObject{{"publicKey", "not-a-key"}, {"passwdId", "pk"}});
    });
    EXPECT_FALSE(await(c.handleChangePassword(sandbox_accounts::kFixedCode, "", sandbox_accounts::kFixedCode,
                                              sandbox_accounts::kDemoPassword, "Newpass123", c.faCheckId()))
                     .has_value());
    EXPECT_TRUE(sandbox().requests("/v1/user/fa/getFaResult").isEmpty()) << "the codes are not spent";
    EXPECT_TRUE(sandbox().requests("/v1/user/fa/item/updatePasswd").isEmpty());
    EXPECT_TRUE(user().isLogin());
    EXPECT_TRUE(shownErrors().contains(LtRuntime::textByKey("request_failed")));
}

TEST(SandboxTotp, MatchesTheStandardVectorsAndTheBindingChecksIt)
{
    // RFC 6238's SHA-1 secret "12345678901234567890", last six digits.
    const QString secret = QStringLiteral("GEZDGNBVGY3TQOJQGEZDGNBVGY3TQOJQ");
    EXPECT_EQ(sandbox_security::totp(secret, 59), "287082");
    EXPECT_EQ(sandbox_security::totp(secret, 1111111109), "081804");
    EXPECT_EQ(sandbox_security::totp(secret, 1234567890), "005924");
    EXPECT_EQ(sandbox_security::totp(secret, 20000000000), "353130");
}

TEST_F(SecurityCentreTest, AuthenticatorBindingNeedsTheCurrentCodeOfTheHandedOutSecret)
{
    signInDemo();
    ApiClient::GetOptions o;
    o.isShowLoading = false;
    const auto secret = await(ApiClient::instance().get(QStringLiteral("/v1/user/getGoogleSecret"), std::move(o)));
    ASSERT_TRUE(secret.has_value());
    const QString key = secret->value("googleSecretKey").toString();
    ASSERT_EQ(key.size(), 16);

    SecurityVerificationController c;
    auto resultId = [&]() {
        await(c._getFaCheckItem(FaBizType::BIND_GOOGLE));
        const auto r = passCheck(c.faCheckId(), FaBizType::BIND_GOOGLE);
        return r ? r->faResultId.value_or(QString()) : QString();
    };
    EXPECT_FALSE(await(UserFaRepository::shared().bindGoogleAuth(resultId(), "000000", key)).has_value());
    const QString code = sandbox_security::totp(key, QDateTime::currentSecsSinceEpoch());
    EXPECT_TRUE(await(UserFaRepository::shared().bindGoogleAuth(resultId(), code, key)).has_value());

    // Fault: the secret's answer never reaches a log, whatever its field names.
    EXPECT_TRUE(isSecretAnswerPath("/v1/user/getGoogleSecret"));
    EXPECT_TRUE(isSecretAnswerPath("/api/v1/uaa/authorize/token/qrKey"));
    EXPECT_FALSE(isSecretAnswerPath("/v1/user/fa"));
}

TEST_F(SecurityCentreTest, SecretAnswersAreNotInTheRequestLog)
{
    RequestOptions options;
    options.method = "GET";
    options.url = QStringLiteral("http://127.0.0.1:1/v1/uaa/authorize/token/qrKey");
    HttpResponse response;
    response.requestOptions = options;
    response.statusCode = 200;
    response.body = R"({"code":0,"data":{"qrKey":"k","privateKey":"MIIBVQIBADANBg","other":"PLAINKEY"}})";
    const std::string record = MvtLogInterceptor::responseRecord(response).dump();
    EXPECT_EQ(record.find("MIIBVQ"), std::string::npos);
    EXPECT_EQ(record.find("PLAINKEY"), std::string::npos);

    // One-time codes and passkey credentials in the result request's query, in the curl print too.
    options.url = QStringLiteral("http://127.0.0.1:1/v1/user/fa/getFaResult");
    options.queryParameters = {{"faCheckId", "c1"}, {"emailCode", "314159"}, {"googleCode", "271828"},
                               {"credential", "{\"id\":\"cred\"}"}};
    const QString curl = CurlLoggerDioInterceptor::render(options);
    EXPECT_FALSE(curl.contains("314159"));
    EXPECT_FALSE(curl.contains("271828"));
    EXPECT_FALSE(curl.contains("cred\""));
    EXPECT_TRUE(curl.contains("faCheckId=c1"));
}

TEST_F(SecurityCentreTest, QrWebSignInSignsEachStepWithItsOwnKey)
{
    signInDemo();
    EXPECT_EQ(qrcode_login::qrKeyOf("abc123&qrLogin"), std::optional<QString>("abc123"));
    EXPECT_FALSE(qrcode_login::qrKeyOf("abc&qrLogin&x").has_value());
    EXPECT_FALSE(qrcode_login::qrKeyOf("abc&other").has_value());

    ScanLoginController c;
    const auto info = await(c.handleQrCodeLogin("abc123", ScanStatus::scan));
    ASSERT_TRUE(info.has_value()) << "the sandbox verified the signature";
    EXPECT_EQ(c.clientIpAddr(), "Singapore");
    const auto report = sandbox().requests("/v1/uaa/authorize/token/qrLogin").last();
    EXPECT_EQ(report.query.queryItemValue("scanStatus"), "1");
    QStringList names;
    for (const auto& [name, value] : report.query.queryItems())
        names << name;
    EXPECT_EQ(names, (QStringList{"qrKey", "timestamp", "sign", "scanStatus"}));
    EXPECT_EQ(sandbox().requests("/v1/uaa/authorize/token/qrKey").last().query.queryItemValue("scanStatus"), "1");
    EXPECT_FALSE(report.header("account-id").isEmpty());

    ASSERT_TRUE(await(c.handleQrCodeLogin("abc123", ScanStatus::confirm)).has_value());
    EXPECT_EQ(sandbox().requests("/v1/uaa/authorize/token/qrLogin").last().query.queryItemValue("scanStatus"), "3");
    // A used code is refused as expired.
    bool expired = false;
    const auto again = await(c.handleQrCodeLogin("abc123", ScanStatus::scan, [&](const ApiException& e) {
        expired = e.code.value_or(0) == 921;
        return true;
    }));
    EXPECT_FALSE(again.has_value());
    EXPECT_TRUE(expired);
}

TEST_F(SecurityCentreTest, AnExpiredCodeOpensTheRetryPageAndAValidOneTheConfirmation)
{
    signInDemo();
    QStringList opened;
    blank_routes::add({"/login/scanRetry", "/login/scanConfirm"});
    QObject guard; // ends the connection with the test body
    QObject::connect(&Router::instance(), &Router::stackChanged, &guard,
                     [&] { opened << Router::instance().currentRoute(); });
    EXPECT_FALSE(qrcode_login::handleScannedText("https://example.com"));
    ASSERT_TRUE(qrcode_login::handleScannedText(sandbox_security::kExpiredQrKey + "&qrLogin"));
    ASSERT_TRUE(waitFor([&] { return opened.contains("/login/scanRetry"); }));
    EXPECT_TRUE(shownErrors().isEmpty()) << "handled without a snack bar";
    ASSERT_TRUE(qrcode_login::handleScannedText("fresh-key&qrLogin"));
    ASSERT_TRUE(waitFor([&] { return opened.contains("/login/scanConfirm"); }));
}

// PKCS#1 v1.5 signatures are deterministic: this one was made once with "openssl dgst -sha1 -sign" over
// the same text and a throwaway key, so the check runs where no openssl command line is installed.
TEST(QrSignature, MatchesASignatureMadeByAnotherImplementation)
{
    const QString key = QStringLiteral(
        "MIICeAIBADANBgkqhkiG9w0BAQEFAASCAmIwggJeAgEAAoGBAOuz+KVdFNZS8O0TytoGg6IbBRKFuUd4v1QoBRnuiHtpYsuB"
        "eFwogEmgEw1whvT+EX1QQC9j7TZlkX/gLDUiYbhU8uAn9scpnZhrFNbRewu+Kh192Pvn3NH8XG7BwtlA3x11VBhAIctoGd3u"
        "lm8iDGN7JBWoWRgGFz9HMNWm7ssZAgMBAAECgYEAq+a9ADWLvegNyIo31p0Loc2c/G5Eu6iHuePaHJiIN6GbqRpK4sOzFH9H"
        "hfS8qK8nqEJAHY/+cD7RR/cBptrlcrlBdYWukgGt+UED4/mXvkJ6Y7j+Jq25jVK9m9YCD5sFdWUAcm1NrgQJaoe99yBSJAw2"
        "RXOThLMje8/Lr0gqBsUCQQD5VE8Mhd8uxqT2pMUmPEn0tcmA2dvgk7ZJHhCHnpXmRF/BapbRs2QT6iFLWfITpOpxq1S8Y45A"
        "Xv4VTZV8F/JnAkEA8gJVfS0yjiPaQqXTvC6pvMSY3pofq5cCwBvrr6LtyUkY918hpXKGqbKjswdHCiUOfm26OOHHSaRbgeBt"
        "eXPmfwJANQt50ek9ZV8/w3WkuBDFjzmJyE8RV4M1mfK6g4/6xkWvtZ+uvKiU1yPNt5FITmOcuVhBK99maU2Mcw3RitgxawJB"
        "ANqvmzq7HeTtpuv01ylEbWNDr/PvB9FRa03XrRkQPJlYMXRPhaLwo5ky8NP1Lo+PPtKmKtH9y8zS9VGeUK6gOdcCQQC5GdX5"
        "4hNY+JLpZu3Kzsyht9PZt5hke4TPRcVtPoUr4lbPbwiGsWQr5gA+AsdVmK6Dk6t5z4zI2SpnuBQBzO4O");
    const QString expected = QStringLiteral(
        "jrOXhLNGteEQfUp5EoJkzJXcrHIGIL0uk9s4ylKvHzzzMGiywGZjkReMrBAUekrKF0+WMha35Zu1rgEQSI5bqXqySg3n53Ry"
        "NL5/jOIquw1aLfX+TdWc5SeBXEglXm1M5kqdGrKCl0vT1yCnD8wDYXOIakB7PKYdlicHTcld82I=");
    const QString text = LoginQrcodeReq::signedText("1765000000000", "qr-key-1");
    EXPECT_EQ(text, "timestamp=1765000000000&qrKey=qr-key-1");
    EXPECT_EQ(test_tasks::await(EncryptUtils::rsaSignPKCS1v15(key, text)), expected);
}

// Our RSA-SHA1 signature verifies with the openssl command line.
TEST(QrSignature, VerifiesWithTheOpensslCommandLine)
{
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (openssl.isEmpty())
        GTEST_SKIP() << "the openssl command line is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto run = [&](const QStringList& args) {
        QProcess p;
        p.start(openssl, args);
        p.waitForFinished(30000);
        return p.exitCode() == 0;
    };
    const QString keyPath = dir.filePath("key.pem");
    ASSERT_TRUE(run({"genpkey", "-algorithm", "RSA", "-pkeyopt", "rsa_keygen_bits:2048", "-out", keyPath}));
    ASSERT_TRUE(run({"pkey", "-in", keyPath, "-pubout", "-out", dir.filePath("pub.pem")}));
    QFile keyFile(keyPath);
    ASSERT_TRUE(keyFile.open(QIODevice::ReadOnly));
    QString body = QString::fromLatin1(keyFile.readAll());
    body.remove("-----BEGIN PRIVATE KEY-----").remove("-----END PRIVATE KEY-----").remove('\n');

    const QString text = LoginQrcodeReq::signedText("1765000000000", "qr-key-1");
    EXPECT_EQ(text, "timestamp=1765000000000&qrKey=qr-key-1");
    const QString sign = test_tasks::await(EncryptUtils::rsaSignPKCS1v15(body, text));
    QFile msg(dir.filePath("msg.txt"));
    ASSERT_TRUE(msg.open(QIODevice::WriteOnly));
    msg.write(text.toUtf8());
    msg.close();
    QFile sig(dir.filePath("sig.bin"));
    ASSERT_TRUE(sig.open(QIODevice::WriteOnly));
    sig.write(QByteArray::fromBase64(sign.toLatin1()));
    sig.close();
    EXPECT_TRUE(run({"dgst", "-sha1", "-verify", dir.filePath("pub.pem"), "-signature", dir.filePath("sig.bin"),
                     dir.filePath("msg.txt")}));
    EXPECT_FALSE(run({"dgst", "-sha256", "-verify", dir.filePath("pub.pem"), "-signature", dir.filePath("sig.bin"),
                      dir.filePath("msg.txt")}))
        << "SHA-1, not another digest";
}


UserFaModel fa(const char* type, int bind, int enable)
{
    return UserFaModel{QString::fromLatin1(type), bind, enable};
}

TEST(SecurityLevels, CountsLevelsAndStatusTexts)
{
    struct Case
    {
        QList<UserFaModel> items;
        int centreOn;
        int settingOn;
        QString centreWord;
        QString settingWord;
    };
    const QList<Case> cases = {
        {{}, 0, 0, "Low-level", "Low-level"},
        {{fa("GA", 1, 1)}, 1, 1, "Low-level", "Low-level"},
        {{fa("GA", 1, 1), fa("EMAIL", 1, 1)}, 2, 2, "Intermediate", "Intermediate"},
        {{fa("GA", 1, 1), fa("EMAIL", 1, 1), fa("PASSKEY", 1, 1)}, 2, 3, "Intermediate", "Advanced"},
        {{fa("GA", 1, 1), fa("EMAIL", 1, 1), fa("MOBILE", 1, 1), fa("PASSKEY", 1, 1)}, 3, 4, "Advanced", "Advanced"},
        {{fa("PASSKEY", 1, 1)}, 0, 1, "Low-level", "Low-level"},
    };
    for (const Case& k : cases) {
        SecurityBindState centre;
        security_items::apply(centre, k.items, false);
        SecurityBindState setting;
        security_items::apply(setting, k.items, true);
        EXPECT_EQ(centre.enabledCount, k.centreOn);
        EXPECT_EQ(setting.enabledCount, k.settingOn);
    }
    EXPECT_EQ(SecurityCenterHomeController::levelColorOf(0), QColor(0xFF, 0x8F, 0x34));
    EXPECT_EQ(SecurityCenterHomeController::levelColorOf(1), QColor(0xFC, 0x49, 0x5C));
    EXPECT_EQ(SecurityCenterHomeController::levelColorOf(2), QColor(0x17, 0x65, 0xFF));
    EXPECT_EQ(SecurityCenterHomeController::levelColorOf(5), QColor(0x2A, 0xB2, 0x6C));
    EXPECT_EQ(SecurityCenterHomeController::_getLeveStr(std::nullopt), "");
    EXPECT_EQ(SecurityCenterHomeController::_getLeveDesc(2), "Complete the security settings recommended by the system");

    // A type the answer lacks keeps its model; "PASSKEY" is not the centre's.
    SecurityBindState kept;
    security_items::apply(kept, {fa("MOBILE", 1, 0)}, false);
    security_items::apply(kept, {fa("GA", 1, 1), fa("PASSKEY", 1, 1)}, false);
    EXPECT_TRUE(security_items::isBound(kept.mobile));
    EXPECT_FALSE(security_items::isOn(kept.mobile));
    EXPECT_EQ(kept.boundCount, 1);
    EXPECT_FALSE(kept.passkey.has_value());
}

TEST_F(SecurityCentreTest, CentreAndSettingsReadTheSandboxConfiguration)
{
    signInDemo();
    SecurityCenterHomeController centre;
    await(centre.getBindStatus(false));
    EXPECT_EQ(sandbox().requests("/v1/user/fa").last().header("account-id"), QByteArray::number(user().getAccountId()));
    EXPECT_EQ(centre.enabledCount(), 3) << "demo: e-mail, mobile, authenticator";
    EXPECT_EQ(centre.doubleAuthLevel(), DoubleAuthLevel::high);
    EXPECT_EQ(centre.gaStatus(), "Enabled");
    EXPECT_EQ(centre.levelDesc(), LtRuntime::textByKey("bind_all_authentication_level_3"));

    SecuritySettingController setting;
    await(setting.getBindStatus());
    EXPECT_EQ(setting.passkeyText(), LtRuntime::textByKey("gobound"));
    EXPECT_EQ(setting.emailText(), "Enabled");
    EXPECT_TRUE(setting.levelImage().endsWith("security-level-3.png"));
    EXPECT_EQ(setting.dataSource().size(), 7);
    ASSERT_TRUE(setting.gaBindModel() && setting.emailBindModel() && setting.mobileBindModel());
    EXPECT_EQ(setting.gaBindModel()->type.value_or(QString()), QString("GA"));
    EXPECT_FALSE(security_items::isBound(setting.passkeyBindModel()));
    ASSERT_TRUE(centre.emailBindModel());
    EXPECT_EQ(centre.emailBindModel()->enable.value_or(0), 1);
    const auto row = setting.dataSource().at(1).value<SecurityItemModel>();
    EXPECT_EQ(row.titleColor, AppThemeData::instance().currentColors()->textPrimary());
    EXPECT_EQ(row.subTitleColor, QColor(0xFF808080));

    // Switching the mobile check off is seen on the next fetch.
    await(centre.getBindStatus(false));
    SecurityVerificationController verify;
    await(verify._getFaCheckItem(FaBizType::FA_USER_DISABLE));
    const auto result = passCheck(verify.faCheckId(), FaBizType::FA_USER_DISABLE);
    ASSERT_TRUE(result && result->faResultId);
    ASSERT_TRUE(await(UserFaRepository::shared().deleteUser2FaConfig(*result->faResultId, VerifyType::mobile)).has_value());
    await(centre.getBindStatus(false));
    EXPECT_EQ(centre.mobileStatus(), LtRuntime::textByKey("not_enabled"));
    EXPECT_EQ(centre.enabledCount(), 2);

    // Signed out: nothing is fetched and nothing changes.
    const int before = sandbox().requests("/v1/user/fa").size();
    ASSERT_TRUE(await(AuthorizeController::instance().logout()));
    await(centre.getBindStatus(false));
    EXPECT_EQ(sandbox().requests("/v1/user/fa").size(), before);
    EXPECT_EQ(centre.enabledCount(), 2);
}

TEST_F(SecurityCentreTest, ResultOutcomesAndWhereTheyLead)
{
    struct Case
    {
        int outcome;
        QString key;
        QString home;
    };
    const QList<Case> cases = {{0, "security_bind_ga_success", "/security/gaHome"},
                               {6, "security_modify_mobile_success", "/security/mobileHome"},
                               {10, "security_modify_email_success", "/security/emailHome"},
                               {11, "security_modify_ga_success", "/security/gaHome"},
                               {12, "security_modify_ga_success", ""},
                               {13, "", ""}};
    for (const Case& k : cases) {
        Router::instance().reset();
        blank_routes::add({"/user/editProfile", "/security/gaHome", "/security/mobileHome", "/security/emailHome",
                           "/security/gaSuccess", "/withdraw"});
        Router::instance().push("/user/editProfile");
        Router::instance().push("/security/gaSuccess");
        ASSERT_TRUE(waitFor([&] { return Router::instance().currentRoute() == "/security/gaSuccess"; }, 1000));
        SecurityGASuccessController c;
        c.setArguments({{"0", k.outcome}});
        EXPECT_EQ(c.message(), k.key.isEmpty() ? QString() : LtRuntime::textByKey(k.key)) << k.outcome;
        EXPECT_EQ(c.buttonText(), LtRuntime::textByKey("back_to_security_center"));
        c.handleBack();
        if (!k.home.isEmpty())
            EXPECT_TRUE(waitFor([&] { return Router::instance().currentRoute() == k.home; }, 1000)) << k.outcome;
        else
            EXPECT_TRUE(waitFor([&] { return Router::instance().currentRoute() == "/user/editProfile"; }, 1000)) << k.outcome;
    }

    // A flow the withdrawal's prompt began at the security centre returns there, by the button and by
    // the back control, and the withdrawal below it stays.
    for (const bool byButton : {true, false}) {
        Router::instance().reset();
        blank_routes::add({"/withdraw", "/security/centerHome", "/security/gaHome", "/security/gaSuccess"});
        for (const char* route : {"/withdraw", "/security/centerHome", "/security/gaSuccess"})
            Router::instance().push(route);
        ASSERT_TRUE(waitFor([&] { return Router::instance().currentRoute() == "/security/gaSuccess"; }, 1000));
        SecurityGASuccessController c;
        c.setArguments({{"0", 0}});
        const QStringList expected = byButton ? QStringList{"/withdraw", "/security/centerHome"}
                                              : QStringList{"/withdraw", "/security/centerHome", "/security/gaHome"};
        byButton ? c.handleButton() : c.handleBack();
        EXPECT_TRUE(waitFor([&] { return Router::instance().stackNames() == expected; }, 1000))
            << byButton << " " << Router::instance().stackNames().join(",").toStdString();
    }

    SecurityGASuccessController withdraw;
    withdraw.setArguments({{"0", 4}, {"fromWithdraw", true}, {"fromVisa", false}});
    EXPECT_EQ(withdraw.buttonText(), LtRuntime::textByKey("back_to_withdrawal"));
    SecurityGASuccessController visa;
    visa.setArguments({{"0", 4}, {"fromVisa", true}});
    EXPECT_EQ(visa.fromVisa(), "1");
    EXPECT_EQ(visa.buttonText(), LtRuntime::textByKey("visa_card_return"));
    int events = 0;
    const Subscription sub = eventBus().on<MessageEvent>([&](const MessageEvent& e) { events += e.msg_type == 218; });
    visa.onClose();
    EXPECT_TRUE(waitFor([&] { return events > 0; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(events, 1) << "the card flow hears the result once, on the app bus";
}


TEST_F(SecurityCentreTest, ACopiedSeedLeavesTheClipboardAfterAMinute)
{
    RecordingClipboard clipboard;
    ScopedVendor<Clipboard> slot(clipboard);
    security_ga::copySecret("JBSWY3DPEHPK3PXP");
    EXPECT_EQ(clipboard.text(), "JBSWY3DPEHPK3PXP");
    advance(59000);
    EXPECT_EQ(clipboard.text(), "JBSWY3DPEHPK3PXP");
    advance(1000);
    ASSERT_TRUE(waitFor([&] { return clipboard.text().isEmpty(); }, 1000));

    // Something the user copied since stays.
    security_ga::copySecret("JBSWY3DPEHPK3PXP");
    clipboard.setText("my own note");
    const int reads = clipboard.count("getText");
    advance(60000);
    ASSERT_TRUE(waitFor([&] { return clipboard.count("getText") > reads; }, 1000)) << "the timer looked";
    EXPECT_EQ(clipboard.text(), "my own note");
}

TEST_F(SecurityCentreTest, AuthenticatorUnbindThenBindTheNewOneAndSwitchIt)
{
    signInDemo();
    blank_routes::add({"/security/gaSuccess", "/security/gaSecretKey", "/security/gaForm", "/user/editProfile"});
    Router::instance().push("/user/editProfile");
    Router::instance().push("/security/gaForm");

    // Unbind (the demo has e-mail, mobile and authenticator bound).
    SecurityGAFormController unbind;
    unbind.setArguments({{"gaFaBizType", "UNBIND"}});
    EXPECT_EQ(unbind.faBizType(), FaBizType::UNBIND_GOOGLE);
    EXPECT_EQ(unbind.msgType(), MsgType::USER_2014);
    EXPECT_FALSE(unbind.alwaysShowGoogle());
    ASSERT_TRUE(await(unbind.handleBindGoogle(sandbox_accounts::kFixedCode, "", sandbox_accounts::kFixedCode)));
    const QString resultId = unbind.faResultId();
    ASSERT_FALSE(resultId.isEmpty());

    // The new app: the seed, then its current code with the unbind's result id.
    SecurityGASecretKeyController key;
    key.setArguments({{"isUpdateBind", true}, {"faResultId", resultId}});
    ASSERT_TRUE(waitFor([&] { return !key.secretKey().isEmpty(); }));
    const QString newCode = sandbox_security::totp(key.secretKey(), QDateTime::currentSecsSinceEpoch());
    EXPECT_TRUE(await(key.handleBindGoogle(newCode)));
    EXPECT_EQ(sandbox().requests("/v1/user/fa/getFaResult").size(), 1) << "the unbind's result id, no second exchange";

    // A plain bind through the form: the authenticator field is shown though nothing is bound.
    SecurityGASecretKeyController key2;
    key2.setArguments({});
    ASSERT_TRUE(waitFor([&] { return !key2.secretKey().isEmpty() && key2.secretKey() != key.secretKey(); }));
    SecurityGAFormController bind;
    bind.setArguments({{"gaFaBizType", "BIND"}, {"googleSecret", key2.secretKey()}, {"fromVisa", true}});
    EXPECT_TRUE(bind.alwaysShowGoogle());
    const QString code = sandbox_security::totp(key2.secretKey(), QDateTime::currentSecsSinceEpoch());
    EXPECT_TRUE(await(bind.handleSubmit(sandbox_accounts::kFixedCode, "", code, FaBizType::BIND_GOOGLE, QString())));
    ASSERT_TRUE(waitFor([&] { return Router::instance().currentRoute() == "/security/gaSuccess"; }));
    const QVariantMap args = Router::instance().arguments().toMap();
    EXPECT_EQ(args.value("0").toInt(), 0);
    EXPECT_EQ(args.value("fromVisa").toString(), "1");

    // Switch it off: three items on, so the home opens the form for "DISABLE".
    SecurityGAHomeController home;
    await(home.getBindStatus(false));
    EXPECT_TRUE(home.gaOn());
    EXPECT_EQ(home.enabledCount(), 3);
    SecurityGAFormController off;
    off.setArguments({{"gaFaBizType", "DISABLE"}});
    ASSERT_TRUE(await(off.handleEnableDisableGoogle(sandbox_accounts::kFixedCode, "", sandbox_accounts::kFixedCode)));
    await(home.getBindStatus(false));
    EXPECT_FALSE(home.gaOn());
    EXPECT_EQ(home.enabledCount(), 2);
}

TEST(SecurityGa, RiskDialogAsksForTheMissingItemFirst)
{
    struct Case
    {
        QList<UserFaModel> items;
        QString key;
    };
    const QList<Case> cases = {
        {{fa("GA", 1, 1)}, "ravu_risk_warning_bind_2fa_mobile_first"},
        {{fa("GA", 1, 1), fa("MOBILE", 1, 0)}, "risk_warning_enable_2fa_mobile_first"},
        {{fa("GA", 1, 1), fa("MOBILE", 1, 1), fa("EMAIL", 1, 0)}, "risk_warning_enable_2fa_email_first"},
        {{fa("GA", 1, 1), fa("MOBILE", 1, 1), fa("EMAIL", 1, 1)}, ""},
    };
    for (const Case& k : cases) {
        struct Probe : SecurityGAHomeController
        {
            void set(const QList<UserFaModel>& items) { security_items::apply(_state, items, false); }
        } home;
        home.set(k.items);
        EXPECT_EQ(home.riskContentKey(), k.key);
    }
    EXPECT_EQ(security_ga::cardFlowMarker(QVariant(true)), "1");
    EXPECT_EQ(security_ga::cardFlowMarker(QVariant("2")), "2");
    EXPECT_EQ(security_ga::cardFlowMarker(QVariant(false)), "");
    EXPECT_EQ(security_ga::cardFlowMarker(QVariant()), "");
}


TEST_F(SecurityCentreTest, ReplacingTheEmailSignsOutAndLeavesTheUserOnTheSignInScreen)
{
    signInDemo();
    blank_routes::add({"/security/gaSuccess", "/security/emailForm", "/login"});
    Router::instance().push("/security/emailForm");
    // As the app does: the sign-out opens the sign-in screen.
    AuthorizeController::setLogoutNavigation([] { Router::instance().toNamed(QStringLiteral("/login")); });

    SecurityEmailFormController form;
    form.setArguments({{"emailFaBizType", "UPDATE_BIND"}});
    ASSERT_TRUE(waitFor([&] { return !form.faCheckId().isEmpty(); }));
    EXPECT_EQ(sandbox().requests("/v1/user/fa/getFaCheckItem").last().query.queryItemValue("faBizType"), "6");

    // The new address's code goes to the new address and counts down on its own.
    ASSERT_TRUE(await(form.handleSendDynamicCode(MsgType::USER_2006, false, true, "pt", "new@ravu.test")));
    EXPECT_TRUE(form.newEmailCounting());
    EXPECT_FALSE(form.emailCounting());
    EXPECT_EQ(form.newEmailLabel(), "60s");
    advance(61000);
    EXPECT_EQ(form.newEmailLabel(), "Resend");

    form.submitForm("new@ravu.test", sandbox_accounts::kFixedCode, sandbox_accounts::kFixedCode,
                    sandbox_accounts::kFixedCode, "");
    ASSERT_TRUE(waitFor([&] { return !user().isLogin(); }));
    ASSERT_TRUE(waitFor([&] { return Router::instance().currentRoute() == "/login"; }));
    const QString bind = QStringLiteral("/v1/user/fa/item/updateBindEmail");
    ASSERT_TRUE(waitFor([&] { return sandbox().answered(bind) >= sandbox().requests(bind).size(); }));
    ScopedVirtualClock::pumpEvents();
    EXPECT_EQ(Router::instance().currentRoute(), "/login") << "no result page over the sign-in screen";
    EXPECT_EQ(sandbox().requests("/v1/user/fa/item/updateBindEmail").last().json().toObject().value("email").toString(),
              "new@ravu.test");
    advance(SnackBarState::debounceMs);
    EXPECT_TRUE(snack_test::shown().contains(LtRuntime::textByKey("tips_successfully_changed_email")));
}

TEST_F(SecurityCentreTest, BindingAnEmailOpensTheResultPage)
{
    signInDemo();
    blank_routes::add({"/security/gaSuccess", "/security/emailForm"});
    Router::instance().push("/security/emailForm");
    SecurityEmailFormController form;
    form.setArguments({});
    EXPECT_EQ(form.emailFaBizType(), "BIND");
    ASSERT_TRUE(waitFor([&] { return !form.faCheckId().isEmpty(); }));
    EXPECT_EQ(form.emailError("nope"), LtRuntime::textByKey("error_message_email_format"));
    form.submitForm("second@ravu.test", sandbox_accounts::kFixedCode, sandbox_accounts::kFixedCode,
                    sandbox_accounts::kFixedCode, "");
    ASSERT_TRUE(waitFor([&] { return Router::instance().currentRoute() == "/security/gaSuccess"; }));
    EXPECT_EQ(Router::instance().arguments().toMap().value("0").toInt(), 8);
    EXPECT_TRUE(user().isLogin());
}


TEST_F(SecurityCentreTest, ClosingTheAccountNeedsTheCodesThenSignsOut)
{
    signInDemo();
    SecurityLogoutAccountController account;
    await(account.getTotalAssetBalance());
    EXPECT_NE(account.totalUsdtAmount(), "0") << "the demo's balance";
    account.changeAgree1(true);
    EXPECT_FALSE(account.agree2());

    SecurityLogoutVerificationController verify;
    await(verify._getFaCheckItem(FaBizType::CLOSE_USER));
    EXPECT_EQ(sandbox().requests("/v1/user/fa/getFaCheckItem").last().query.queryItemValue("faBizType"), "131");
    // Wrong codes: no close request, still signed in.
    EXPECT_FALSE(await(account.handleCloseUser("000000", "", "000000", verify.faCheckId())).has_value());
    EXPECT_TRUE(sandbox().requests("/v1/user/close").isEmpty());
    EXPECT_TRUE(user().isLogin());

    await(verify._getFaCheckItem(FaBizType::CLOSE_USER));
    Get::put(new SecurityLogoutAccountController());
    EXPECT_TRUE(await(verify.handleSubmit(sandbox_accounts::kFixedCode, "", sandbox_accounts::kFixedCode,
                                          FaBizType::CLOSE_USER, verify.faCheckId())));
    EXPECT_FALSE(user().isLogin());
    ASSERT_EQ(sandbox().requests("/v1/user/close").size(), 1);
    const QString resultId = sandbox().requests("/v1/user/close").first().json().toObject().value("faResultId").toString();
    EXPECT_TRUE(resultId.startsWith("fa-result-")) << "the close carries its two-factor result";
}

TEST_F(SecurityCentreTest, TheBearerTokenAloneClosesNoAccount)
{
    signInDemo();
    // A result of another business (a password change) does not close the account either.
    SecurityChangePasswordController change;
    await(change._getFaCheckItem(FaBizType::UPDATE_PASSWD));
    const auto other = passCheck(change.faCheckId(), FaBizType::UPDATE_PASSWD);
    ASSERT_TRUE(other.has_value());

    for (const QJsonValue& body : {QJsonValue(), QJsonValue(QJsonObject{{"faResultId", "made-up"}}),
                                   QJsonValue(QJsonObject{{"faResultId", other->faResultId.value_or(QString())}})}) {
        ApiClient::DeleteOptions o;
        o.isShowLoading = false;
        if (!body.isNull())
            o.data = body;
        EXPECT_FALSE(await(ApiClient::instance().delete_(QStringLiteral("/v1/user/close"), std::move(o))).has_value());
    }
    EXPECT_TRUE(user().isLogin());
    ApiClient::GetOptions o;
    o.isShowLoading = false;
    EXPECT_TRUE(await(ApiClient::instance().get(QStringLiteral("/v1/user/getUserInfo"), std::move(o))).has_value())
        << "the account is still there";
}


TEST_F(SecurityCentreTest, APasswordChangeTakesOnlyAResultGrantedForIt)
{
    signInDemo();
    // A result of another business (closing the account), or a made-up one, changes no password.
    SecurityLogoutVerificationController close;
    await(close._getFaCheckItem(FaBizType::CLOSE_USER));
    const auto other = passCheck(close.faCheckId(), FaBizType::CLOSE_USER);
    ASSERT_TRUE(other.has_value());
    for (const QString& resultId : {other->faResultId.value_or(QString()), QStringLiteral("made-up")}) {
        SCOPED_TRACE(resultId.toStdString());
        std::optional<int> refused;
        ApiClient::PostOptions o;
        o.isShowLoading = false;
        o.data = QJsonValue(QJsonObject{{"faResultId", resultId}, {"passwdId", "pw"}, {"oldPassword", "x"}, {"newPassword", "y"}});
        o.errorCallback = [&](const ApiException& e) {
            refused = e.code.value_or(0);
            return true;
        };
        EXPECT_FALSE(await(ApiClient::instance().post(QStringLiteral("/v1/user/fa/item/updatePasswd"), std::move(o))).has_value());
        EXPECT_EQ(refused, std::optional<int>(2004)) << "refused as an expired verification, before the passwords are read";
    }
    EXPECT_TRUE(user().isLogin());
}


TEST(SecurityEmailHome, ChangeNeedsTwoItemsOnElseAsksForTheMissingOne)
{
    struct Probe : SecurityEmailHomeController
    {
        void set(const QList<UserFaModel>& items) { security_items::apply(_state, items, false); }
    };
    struct Case
    {
        QList<UserFaModel> items;
        bool showChange;
        QString key;
    };
    const QList<Case> cases = {
        {{fa("EMAIL", 1, 0), fa("MOBILE", 1, 0)}, true, "ravu_risk_warning_bind_2fa_ga_first"},
        {{fa("EMAIL", 1, 1), fa("GA", 1, 0)}, true, "ravu_risk_warning_modify_2fa_ga_first"},
        {{fa("EMAIL", 1, 1), fa("GA", 1, 1)}, true, "ravu_risk_warning_bind_2fa_mobile_first"},
        {{fa("EMAIL", 1, 1)}, false, "ravu_risk_warning_bind_2fa_ga_first"},
    };
    for (const Case& k : cases) {
        Probe home;
        home.set(k.items);
        EXPECT_EQ(home.showChange(), k.showChange);
        EXPECT_EQ(home.riskContentKey(), k.key);
        // The home reads the centre's models of the three items; a type the answer lacks has none.
        const bool hasGa = std::any_of(k.items.begin(), k.items.end(), [](const UserFaModel& m) { return m.type == QStringLiteral("GA"); });
        EXPECT_EQ(home.gaBindModel().has_value(), hasGa);
        EXPECT_TRUE(security_items::isBound(home.emailBindModel()));
    }
}


TEST(SecurityMobileHome, TheSmsRowAndTheRiskDialogFollowTheItems)
{
    struct Probe : SecurityMobileHomeController
    {
        void set(const QList<UserFaModel>& items) { security_items::apply(_state, items, false); }
    };
    struct Case
    {
        QList<UserFaModel> items;
        QString route;
        QString mode;
        QString risk;
    };
    const QList<Case> cases = {
        {{fa("EMAIL", 1, 1), fa("MOBILE", 1, 1), fa("GA", 1, 1)}, "/security/mobileEnable", "DISABLE", ""},
        {{fa("EMAIL", 1, 1), fa("MOBILE", 1, 1), fa("GA", 1, 0)}, "risk", "", "ravu_risk_warning_modify_2fa_ga_first"},
        {{fa("MOBILE", 1, 1)}, "risk", "", "ravu_risk_warning_bind_2fa_ga_first"},
        {{fa("MOBILE", 1, 0)}, "/security/mobileEnable", "ENABLE", "ravu_risk_warning_bind_2fa_ga_first"},
        {{}, "/security/mobileBind", "BIND", "ravu_risk_warning_bind_2fa_ga_first"},
    };
    for (const Case& k : cases) {
        Probe home;
        home.set(k.items);
        const auto target = home.verifyTarget();
        EXPECT_EQ(target.first, k.route);
        EXPECT_EQ(target.second.value("mobileFaBizType").toString(), k.mode);
        EXPECT_EQ(home.riskContentKey(), k.risk);
    }
}

TEST_F(SecurityCentreTest, AuthenticatorHomeRowsOpenTheFormOfTheirState)
{
    struct Probe : SecurityGAHomeController
    {
        void set(const QList<UserFaModel>& items) { security_items::apply(_state, items, false); }
    };
    struct Case
    {
        QList<UserFaModel> items;
        bool change; ///< the "Change" row instead of the switch
        QString route; ///< "" when the risk dialog shows instead
        QString mode;
    };
    const QList<Case> cases = {
        {{}, false, "/security/gaSecretKey", "BIND"},
        {{fa("GA", 1, 0)}, false, "/security/gaForm", "ENABLE"},
        {{fa("GA", 1, 1), fa("MOBILE", 1, 1), fa("EMAIL", 1, 1)}, false, "/security/gaForm", "DISABLE"},
        {{fa("GA", 1, 1), fa("MOBILE", 1, 1)}, false, "", ""},
        {{fa("GA", 1, 1), fa("MOBILE", 1, 0)}, true, "/security/gaForm", "UNBIND"},
        {{fa("GA", 1, 1)}, true, "", ""},
    };
    for (const Case& k : cases) {
        Router::instance().reset();
        blank_routes::add({"/security/gaHome", "/security/gaSecretKey", "/security/gaForm"});
        Router::instance().push("/security/gaHome");
        Probe home;
        home.set(k.items);
        SecurityGAHomeState state;
        state.setController(&home);
        k.change ? state.handleChangeGA() : state.handleVerify();
        if (k.route.isEmpty()) {
            // A route opened after it lands right on the home page: the risk dialog opened none.
            Navigation::open(QStringLiteral("/security/gaSecretKey"));
            ASSERT_TRUE(waitFor([&] { return Router::instance().currentRoute() == "/security/gaSecretKey"; }, 1000));
            EXPECT_EQ(Router::instance().previousRoute(), "/security/gaHome") << "the risk dialog, no form";
        } else {
            ASSERT_TRUE(waitFor([&] { return Router::instance().currentRoute() == k.route; }, 1000)) << k.route.toStdString();
            EXPECT_EQ(Router::instance().arguments().toMap().value("gaFaBizType").toString(), k.mode);
        }
        Get::remove<SecurityGASecretKeyController>({}, true);
    }
}

TEST_F(SecurityCentreTest, SwitchingSmsVerificationOffOpensTheResultPage)
{
    signInDemo();
    blank_routes::add({"/security/gaSuccess", "/security/mobileEnable"});
    Router::instance().push("/security/mobileEnable");
    SecurityMobileEnableController c;
    c.setArguments({{"mobileFaBizType", "DISABLE"}});
    EXPECT_EQ(c.msgType(), MsgType::USER_2033);
    await(c._getFaCheckItem(*c.faBizType()));
    EXPECT_TRUE(await(c.handleSubmit(sandbox_accounts::kFixedCode, "", sandbox_accounts::kFixedCode,
                                     FaBizType::FA_USER_DISABLE, c.faCheckId())));
    ASSERT_TRUE(waitFor([&] { return Router::instance().currentRoute() == "/security/gaSuccess"; }));
    EXPECT_EQ(Router::instance().arguments().toMap().value("0").toInt(), 7);
    EXPECT_EQ(sandbox().requests("/v1/user/fa").last().json().toObject().value("type").toString(), "MOBILE");
}

} // namespace
