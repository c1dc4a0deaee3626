// Identity and card data never reach the console or the log file: real repositories send their
// requests through the client's interceptors to the sandbox, and every value is looked for after.
#include "common/log/console_capture_test.h"
#include "common/network/network_fixture_test.h"
#include "features/account/apis/user_repository.h"
#include "features/kyc/apis/kyc_repository.h"
#include "features/asset/apis/withdraw_repository.h"
#include "features/ravu_card/apis/ravu_card_repository.h"
#include "features/visa/apis/visa_repository.h"

#include <QFile>

namespace {

// Adds to the network fixture one helper that gathers both outputs, console and log files, into a
// single byte array, so that one search per value covers them together.
class IdentityLogRedactionTest : public NetworkTest
{
protected:
    // Flushes the log, takes the captured console text, then appends the full content of each log
    // file. Call it after the last request of a test, since what is logged later is not in the
    // result.
    QByteArray loggedText(const ConsoleCapture& console)
    {
        // Comes before any file is read: a record still waiting to be written would be missing
        // from the text, and a search that finds nothing would then prove nothing.
        EXPECT_TRUE(QCoro::waitFor(LogService::instance().flush()));
        QByteArray logged = console.all().toUtf8();
        for (const QString& file : QCoro::waitFor(LogService::instance().getAllLogFiles())) {
            QFile f(file);
            // A file that can't be opened fails the test here; otherwise it would add no bytes and
            // the searches for leaked values would pass on too little text.
            EXPECT_TRUE(f.open(QIODevice::ReadOnly));
            logged += f.readAll();
        }
        return logged;
    }
};

// Keeps the routes below short. Taking a QJsonValue lets a route answer with an object or, as the
// PIN change does, with a bare true.
SandboxReply ok(const QJsonValue& data)
{
    return SandboxReply::ok(data);
}

TEST_F(IdentityLogRedactionTest, KycCardPinAndWithdrawalValuesStayOutOfTheLog)
{
    // The log service has to be up before the first request, because the test reads its files at
    // the end.
    QCoro::waitFor(LogService::instance().init());
    signIn();
    ConsoleCapture console;

    // The verification answers with what the server holds about the user.
    sandbox().addRoute("POST", KycRepository::advanceRealPath, [](const SandboxRequest&) {
        // Name, number and birthday are the same as in the request sent below, so they pass
        // through the logging twice, once on the way out and once in the answer.
        return ok(QJsonObject{{"realName", "Zhang Wei-71"}, {"idNumber", "110101199003071234"},
                              {"certNumber", "E77120399"}, {"birthday", "1990-03-07"}, {"status", 1}});
    });
    sandbox().addRoute("GET", RavuCardRepository::cardDetailPath + QStringLiteral("12"), [](const SandboxRequest&) {
        // The prefix in "cvv-947" matters: a bare 947 could turn up by chance in a record's
        // milliseconds or duration and fail the test without a leak. The PINs are written in the
        // same way.
        return ok(QJsonObject{{"id", 12}, {"cardNumber", "5234 9000 1111 2223"}, {"cvv", "cvv-947"},
                              {"cardExpiryDate", "12/29"}, {"cardStatus", "ACTIVE"}});
    });
    sandbox().addRoute("POST", VisaRepository::physicalModifyPinPath, [](const SandboxRequest&) { return ok(true); });
    sandbox().addRoute("POST", WithdrawRepository::withdrawPath, [](const SandboxRequest&) {
        // The mobile number stands in no request, so it can reach the log only through this
        // answer's body.
        return ok(QJsonObject{{"id", 5}, {"address", "friend-31@mail.test"}, {"mobile", "13911112222"}});
    });
    // The stored card-holder record: home and delivery address, the document's dates.
    sandbox().addRoute("POST", RavuCardRepository::kycInfoPath, [](const SandboxRequest&) {
        // Nearly every value has an ending of its own, so a failed search points to one field.
        // Days 61 and 62 exist in no month, so no real date in the log can match them by accident.
        return ok(QJsonObject{{"line1", "9 Quay-Lane-51"}, {"line2", "Bay-Tower-52"}, {"line3", "Core-53"},
                              {"postalCode", "018-954"}, {"deliveryLine1", "9 Dock-Row-56"},
                              {"deliveryLine2", "Pier-57"}, {"deliveryLine3", "Wharf-58"}, {"deliveryPostalCode", "018-959"},
                              {"idIssuanceDate", "2020-01-61"},
                              {"idExpiryDate", "2030-01-62"}, {"faceImageUrl", "https://img.test/face-63.png"},
                              {"backImageUrl", "https://img.test/back-64.png"}});
    });
    // A code sent to a new address: the answer echoes where it went.
    sandbox().addRoute("POST", "/v1/user/msg/doSendCode", [](const SandboxRequest&) {
        return ok(QJsonObject{{"countryCode", "86"}, {"receiveAddress", "new-65@mail.test"}});
    });
    // The profile: the e-mail used to print on the console.
    sandbox().addRoute("GET", "/v1/test/profile", [](const SandboxRequest&) {
        // The two phone numbers differ in grouping and in the last digit, so the plain and the
        // spaced form are searched for separately. The user name holds an e-mail, under a member
        // name that doesn't say so.
        return ok(QJsonObject{{"email", "me-42@mail.test"}, {"userName", "me-42@mail.test"},
                              {"mobile", "13800138000"}, {"phone", "+86 138 0013 8001"}, {"uid", 7}});
    });

    // The image and video names ending in 8 occur only in this request, so they test the logging
    // of what is sent rather than of what is answered.
    KycAdvanceRealAuthRequestModel kyc;
    kyc.realName = QStringLiteral("Zhang Wei-71");
    kyc.countryId = QStringLiteral("CN");
    kyc.cardId = QStringLiteral("110101199003071234");
    kyc.cardImg = QStringLiteral("https://img.test/card-hand-8.png");
    kyc.frontImg = QStringLiteral("https://img.test/front-8.png");
    kyc.backImg = QStringLiteral("https://img.test/back-8.png");
    kyc.birthday = QStringLiteral("1990-03-07");
    kyc.videoUrl = QStringLiteral("https://img.test/face-video-8.mp4");
    kyc.addressFields.address = QStringLiteral("88 Lantern Road");
    kyc.addressFields.city = QStringLiteral("Hangzhou");
    kyc.addressFields.postalCode = QStringLiteral("310-066");
    // Each call is asserted, because a request that never went out leaves its values out of the
    // log as well and would make the searches below pass for the wrong reason.
    ASSERT_TRUE(await(KycRepository::advanceRealAuth(kyc)));
    ASSERT_TRUE(await(RavuCardRepository::getKycInfo(nullptr)));
    SendCodeReq code;
    code.codeType = QStringLiteral("USER_2004");
    code.receiveAddress = QStringLiteral("new-65@mail.test");
    code.msgType = 2;
    ASSERT_TRUE(await(UserRepository::doSendCode(code)));

    const auto card = await(RavuCardRepository::getMyCardDetail(12));
    ASSERT_TRUE(card);
    ASSERT_TRUE(await(VisaRepository::visaPhysicalModifyPin(QStringLiteral("pin-4821"), QStringLiteral("pin-7390"),
                                                           QStringLiteral("fa-77"))));

    WithdrawRequest withdrawal;
    withdrawal.currencyId = 1;
    withdrawal.address = QStringLiteral("friend-31@mail.test"); // an internal transfer names the e-mail
    withdrawal.amount = QStringLiteral("5");
    withdrawal.type = 1;
    withdrawal.faResultId = QStringLiteral("fa-88");
    withdrawal.transactionType = QStringLiteral("INTERNAL");
    const RepoResult<ApiResponse> sent = await(WithdrawRepository::withdraw(withdrawal));
    // A refusal is enough here: the answer has then come back and passed the interceptors. The
    // error is read only when there is no result.
    ASSERT_TRUE(sent || sent.error().refused()) << "an answer came";

    ApiClient::GetOptions profile;
    profile.isShowLoading = false;
    // These values travel in the address, not in a body, so they test the masking of URLs. The
    // language is harmless and has to stay readable.
    profile.queryParameters = {{"email", "me-42@mail.test"}, {"certNumber", "E77120399"}, {"lang", "en"}};
    profile.headers.set("phone", "13800138000");
    ASSERT_TRUE(await(ApiClient::instance().get(QStringLiteral("/v1/test/profile"), profile)));

    // The sandbox heard the real values: they left the app, only not into its log.
    EXPECT_TRUE(sandbox().requests(VisaRepository::physicalModifyPinPath).first().body.contains("pin-4821"));

    const QByteArray logged = loggedText(console);
    // Shows that the log holds request records at all, so that the absences below mean something.
    // The pattern has no spaces because records are written as compact JSON.
    EXPECT_TRUE(logged.contains(R"("eventName":"api")"));
    EXPECT_TRUE(logged.contains("lang=en"));
    // Fragments are searched for where the full text could be written differently: "me-42" is
    // found even if the @ after it is percent-encoded in a URL. The checks don't stop at the first
    // failure, so one run lists all the leaked values.
    for (const char* value :
         {"Zhang Wei-71", "110101199003071234", "E77120399", "1990-03-07", "card-hand-8", "front-8", "back-8",
          "face-video-8", "88 Lantern Road", "5234 9000 1111 2223", "cvv-947", "pin-4821", "pin-7390", "friend-31",
          "13911112222", "me-42", "13800138000", "138 0013 8001", "310-066", "Quay-Lane-51", "Bay-Tower-52", "Core-53",
          "018-954", "Dock-Row-56", "Pier-57", "Wharf-58", "018-959", "2020-01-61", "2030-01-62", "face-63", "back-64", "new-65"})
        EXPECT_FALSE(logged.contains(value)) << value;
}

} // namespace
