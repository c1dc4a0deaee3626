// The card client against the sandbox: what each operation sends, how answers of every shape are
// read (a wrong kind is a failure, never a crash), and that card secrets stay out of the logs.
#include "features/visa/apis/visa_repository.h"

#include "common/log/redact.h"
#include "common/network/interceptors/mvt_log_interceptor.h"
#include "common/widgets/common_snack_bar.h"
#include "features/account/account_fixture_test.h"

#include <QJsonArray>
#include <QJsonDocument>

using account_test::AccountSandboxTest;

namespace {

// Each test starts signed in, with routes and recorded requests supplied by the sandbox of the
// base fixture.
class VisaRepositoryTest : public AccountSandboxTest
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first; signing in builds on it.
        AccountSandboxTest::SetUp();
        signInDemo();
    }
    // The handler runs later, when the request arrives, so it holds its own copy of data. The
    // tests call this again for the same method and path to change the answer between two
    // requests.
    void answer(const QByteArray& method, const QString& path, const QJsonValue& data)
    {
        sandbox().addRoute(method, path, [data](const SandboxRequest&) { return SandboxReply::ok(data); });
    }
    // Gives the newest request on a path, whatever its method. At least one must have been
    // recorded, since constLast() needs a list that isn't empty; call it after the await.
    SandboxRecord last(const QString& path) { return sandbox().requests(path).constLast(); }
};

} // namespace

TEST_F(VisaRepositoryTest, CardListAndBillsReadOnlyAList)
{
    struct Case
    {
        QJsonValue data;
        // No value means the call has to fail, while 0 means it succeeds with an empty list.
        std::optional<qsizetype> cards;
    };
    // A single card object isn't wrapped into a list, and null isn't taken for an empty one; both
    // are failures. One bad record fails the whole list.
    const QList<Case> cases = {
        {QJsonArray(), 0},
        {QJsonArray{QJsonObject{{"cardId", "A"}}, QJsonObject{{"cardId", "B"}}}, 2},
        {QJsonObject{{"cardId", "A"}}, std::nullopt},
        {QJsonValue(QJsonValue::Null), std::nullopt},
        {QJsonArray{QJsonObject{{"status", 3}}}, std::nullopt}, // wrong kind: a failure, not a crash
    };
    for (const Case& c : cases) {
        answer("GET", VisaRepository::cardsPath, c.data);
        const auto cards = await(VisaRepository::getCards());
        // Success and failure are folded into one optional count for a single comparison. The
        // message wraps data in an array because a QJsonDocument holds only an array or object at
        // its top.
        EXPECT_EQ(cards ? std::optional<qsizetype>(cards->size()) : std::nullopt, c.cards)
            << QJsonDocument(QJsonArray{c.data}).toJson().constData();
    }

    answer("GET", VisaRepository::billsPath, QJsonArray{QJsonObject{{"type", "TRANSFER_IN"}, {"amount", 25.5}}});
    // The empty last argument stands for all kinds: the type key is left out of the query, not
    // sent blank. The second call, with TRADE_AMOUNT, appends it at the end.
    const auto bills = await(VisaRepository::getCardsBills("VC-1", "1700000000000", "1700086400000", ""));
    ASSERT_TRUE(bills && bills->size() == 1);
    EXPECT_EQ(bills->first().getAmountStr(), "+25.5");
    EXPECT_EQ(last(VisaRepository::billsPath).query.toString(QUrl::FullyDecoded),
              "startTime=1700000000000&endTime=1700086400000&cardId=VC-1");
    (void)await(VisaRepository::getCardsBills("VC-1", "1", "2", "TRADE_AMOUNT"));
    EXPECT_EQ(last(VisaRepository::billsPath).query.toString(QUrl::FullyDecoded),
              "startTime=1&endTime=2&cardId=VC-1&type=TRADE_AMOUNT");
}

TEST_F(VisaRepositoryTest, FlagsQueriesAndDefaults)
{
    // The freeze is true only for data true, carries the check's proof, and is not sent without
    // a card or a proof.
    const QString freeze = VisaRepository::freezePath("VC-1", true);
    // The wanted state is the last path segment, so freezing and unfreezing are different paths.
    EXPECT_EQ(freeze, "/v1/spot/account/visa/cards/VC-1/freeze/true");
    answer("PUT", freeze, QJsonValue(QJsonValue::Null));
    // The request goes out and is answered, but null data isn't a confirmation, so the result is a
    // failure. The body recorded from it still shows the proof trimmed from " r-1 " to r-1.
    EXPECT_FALSE(await(VisaRepository::putCardsFreeze("VC-1", true, " r-1 ")));
    EXPECT_EQ(QJsonDocument::fromJson(last(freeze).body).object().value("faResultId").toString(), "r-1");
    answer("PUT", freeze, true);
    EXPECT_TRUE(await(VisaRepository::putCardsFreeze("VC-1", true, "r-2")));
    // The count is taken before the two calls that must send nothing. An unchanged count then
    // proves they were stopped in the client, as the route would have answered true.
    const qsizetype sent = sandbox().requests(freeze).size();
    EXPECT_FALSE(await(VisaRepository::putCardsFreeze("VC-1", true, "  ")));
    EXPECT_FALSE(await(VisaRepository::putCardsFreeze("", true, "r-3")));
    EXPECT_EQ(sandbox().requests(freeze).size(), sent);

    answer("POST", VisaRepository::cardAppliesPath, true);
    EXPECT_TRUE(await(VisaRepository::postCardApplies("")));
    // An empty product code is dropped from the query; cardType is sent either way.
    EXPECT_EQ(last(VisaRepository::cardAppliesPath).query.toString(), "cardType=VIRTUAL");
    // The parameters travel in the query although this is a POST.
    EXPECT_TRUE(last(VisaRepository::cardAppliesPath).body.isEmpty());
    EXPECT_TRUE(await(VisaRepository::postCardApplies("P-7")));
    EXPECT_EQ(last(VisaRepository::cardAppliesPath).query.toString(), "productCode=P-7&cardType=VIRTUAL");
    // A plain false turns the application down; any other answer may have been booked.
    for (const auto& [data, unknown] : {std::pair{QJsonValue(false), false}, std::pair{QJsonValue("yes"), true},
                                        std::pair{QJsonValue(QJsonValue::Null), true}}) {
        SCOPED_TRACE(QJsonDocument(QJsonArray{data}).toJson(QJsonDocument::Compact).toStdString());
        answer("POST", VisaRepository::physicalAppliesPath, data);
        const auto applied = await(VisaRepository::visaCardEntityApplies());
        // Asserted, because error() may be read only from a failed result.
        ASSERT_FALSE(applied);
        // For false the error is refused and not unknown; for "yes" and null it is unknown and not
        // refused. Callers can thus tell a clear no from an application that may exist.
        EXPECT_EQ(applied.error().unknown(), unknown);
        EXPECT_EQ(applied.error().refused(), !unknown);
    }
    // Activation succeeds whatever data holds.
    answer("POST", VisaRepository::physicalActivePath, QJsonValue(QJsonValue::Null));
    // The freeze above fails on the same null answer, so the two operations must not share one
    // reading of data.
    EXPECT_TRUE(await(VisaRepository::visaPhysicalActive("48392017", "123456", "r-4")));
    EXPECT_EQ(QJsonDocument::fromJson(last(VisaRepository::physicalActivePath).body).object().value("faResultId"), "r-4");
    // Same counting as for the freeze: a blank proof must stop the call before it is sent.
    const qsizetype activations = sandbox().requests(VisaRepository::physicalActivePath).size();
    EXPECT_FALSE(await(VisaRepository::visaPhysicalActive("48392017", "123456", " ")));
    EXPECT_FALSE(await(VisaRepository::visaPhysicalModifyPin("111111", "222222", "")));
    EXPECT_EQ(sandbox().requests(VisaRepository::physicalActivePath).size(), activations);
    // No count is needed here, since nothing earlier in this test uses the PIN path.
    EXPECT_TRUE(sandbox().requests(VisaRepository::physicalModifyPinPath).isEmpty());

    answer("GET", VisaRepository::openParamsPath, QJsonObject{{"transferInFeeRate", 0.01}});
    ASSERT_TRUE(await(VisaRepository::visaGetOpenParams("")));
    // An empty card type leaves the key out of the query.
    EXPECT_FALSE(last(VisaRepository::openParamsPath).query.hasQueryItem("cardType"));

    answer("GET", VisaRepository::checkPath, QJsonValue(QJsonValue::Null));
    // Null data is a successful check with default values, unlike the card list, where null is a
    // failure.
    const auto check = await(VisaRepository::getKYCCheck());
    ASSERT_TRUE(check);
    EXPECT_EQ(check->physicalApplyStatus, "UNALLOCATED");
    EXPECT_FALSE(check->canOpen);
}

TEST_F(VisaRepositoryTest, CardSecretsDecodeAndNeverReachTheLog)
{
    const QString secure = VisaRepository::securePath("VC-7001");
    const QByteArray secret = R"({"pan":"5312600011114821","expire_year":"29","expire_month":"07","cvv":"318"})";
    // The secrets arrive as one base64 text inside data, not as a JSON object.
    answer("GET", secure, QString::fromLatin1(secret.toBase64()));
    const auto detail = await(VisaRepository::visaGetCardDetails("VC-7001", "r-9"));
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->cvv, QString("318"));
    // This is a GET, so the proof goes in the query instead of a body.
    EXPECT_EQ(last(secure).query.queryItemValue("faResultId"), "r-9");

    // An undecodable answer gives nothing and shows nothing.
    SnackBarState::instance().resetForTest();
    answer("GET", secure, "%%%");
    EXPECT_FALSE(await(VisaRepository::visaGetCardDetails("VC-7001", "r-9")));
    EXPECT_TRUE(SnackBarState::instance().calls().isEmpty());

    // The request log keeps neither the answer of the secure path nor the activation code or PINs.
    HttpResponse response;
    response.statusCode = 200;
    response.requestOptions.url = QStringLiteral("https://api.example/v1/spot/account/visa/cards/VC-7001/secure");
    response.body = R"({"code":0,"data":")" + secret.toBase64() + R"("})";
    const std::string record = MvtLogInterceptor::responseRecord(response).dump();
    // The search is for the encoded text, since that is the form in which the body holds the
    // secrets.
    EXPECT_EQ(record.find(secret.toBase64().toStdString()), std::string::npos);
    EXPECT_TRUE(isSecretAnswerPath("/v1/spot/account/visa/cards/VC-7001/secure"));
    // The bills path lies under the same cards prefix, so the rule has to match the secure path
    // itself and not the whole branch.
    EXPECT_FALSE(isSecretAnswerPath("/v1/spot/account/visa/cards/bills"));

    answer("POST", VisaRepository::physicalActivePath, true);
    ASSERT_TRUE(await(VisaRepository::visaPhysicalActive("48392017", "123456", "r-5")));
    const QString body = QString::fromUtf8(last(VisaRepository::physicalActivePath).body);
    // Shows that the code is in the raw body to begin with; otherwise the checks after redaction
    // would pass without proving anything.
    ASSERT_TRUE(body.contains("48392017"));
    const QString redacted = redactSecrets(body);
    EXPECT_FALSE(redacted.contains("48392017")) << redacted.toStdString();
    EXPECT_FALSE(redacted.contains("123456"));
    // One pattern covers the old PIN, the new PIN and the proof; a single one left in the text
    // fails the check.
    EXPECT_FALSE(redactSecrets(R"({"oldPin":"1111","newPin":"2222","faResultId":"r-9"})").contains(QRegularExpression("1111|2222|r-9")));
}

TEST_F(VisaRepositoryTest, RemittanceRequestsAndSilentLists)
{
    // Listing orders and submitting one share this path and differ by method, so both routes are
    // registered on it below.
    const QString orders = VisaRepository::remittanceOrdersPath;
    answer("GET", orders, QJsonArray{QJsonObject{{"orderId", "O-1"}}, 7});
    // The list comes back directly, not as a result that can fail. Of the two elements the object
    // is kept and the 7 is dropped, where the card list would refuse the whole answer.
    EXPECT_EQ(await(VisaRepository::visaRemittanceListRecentOrders(std::nullopt)).size(), 1) << "non-objects are skipped";
    // Without a starting id the fromId key is absent, and the limit is sent regardless.
    EXPECT_EQ(last(orders).query.toString(), "limit=20");
    (void)await(VisaRepository::visaRemittanceListRecentOrders(4711));
    EXPECT_EQ(last(orders).query.queryItemValue("fromId"), "4711");

    answer("GET", VisaRepository::remittancePayeesPath, QJsonArray());
    (void)await(VisaRepository::visaRemittanceListPayees());
    EXPECT_EQ(last(VisaRepository::remittancePayeesPath).query.queryItemValue("oftenUse"), "true");

    // The order carries the proof trimmed, and no proof key at all when it is blank.
    answer("POST", orders, QJsonObject{{"orderId", "O-2"}, {"status", "PROCESSING"}});
    ASSERT_TRUE(await(VisaRepository::visaOutboundSubmit("VC-1", " r-9 ", "Q-1")));
    // Compared as bytes, because parsing the body would lose the key order.
    EXPECT_EQ(last(orders).body, QByteArray(R"({"quoteId":"Q-1","cardId":"VC-1","faResultId":"r-9"})"));
    QJsonObject body;
    (void)await(VisaRepository::visaOutboundSubmit("VC-1", "  ", "Q-2"));
    // Parsed this time, since only the absence of the key matters.
    body = QJsonDocument::fromJson(last(orders).body).object();
    EXPECT_FALSE(body.contains("faResultId"));

    // The quote's keys go out in the flow's order, the amount as a number.
    answer("POST", VisaRepository::remittanceQuotesPath, QJsonObject{{"quoteId", "Q-3"}});
    (void)await(VisaRepository::visaRemittanceCreateQuote(
        nullptr, QJsonObject{{"amountType", "RECEIVE_AMOUNT"}, {"amount", 712.34}, {"receiveCurrency", "CNY"},
                             {"payCurrency", "USD"}, {"payerId", "P-1"}, {"payeeAccountId", "A-1"}}));
    // The QJsonObject passed in keeps its keys sorted, amount first, so the client has to arrange
    // them itself to start with payeeAccountId. 712.34 goes out without quotes.
    EXPECT_EQ(last(VisaRepository::remittanceQuotesPath).body,
              QByteArray(R"({"payeeAccountId":"A-1","payerId":"P-1","payCurrency":"USD","receiveCurrency":"CNY",)"
                         R"("amount":712.34,"amountType":"RECEIVE_AMOUNT"})"));

    // A failed list is empty and says nothing; the screen decides.
    SnackBarState::instance().resetForTest();
    sandbox().addRoute("GET", VisaRepository::remittancePayersPath,
                       [](const SandboxRequest&) { return SandboxReply::fail(500, QStringLiteral("busy")); });
    // A failed list looks the same as one that is really empty, so a caller can't tell the two
    // apart from the return value.
    EXPECT_TRUE(await(VisaRepository::visaRemittanceListPayers()).isEmpty());
    // So is a refused quote: the confirm page shows its own warning.
    sandbox().addRoute("POST", VisaRepository::remittanceQuotesPath,
                       [](const SandboxRequest&) { return SandboxReply::fail(400, QStringLiteral("amount too small")); });
    EXPECT_FALSE(await(VisaRepository::visaRemittanceCreateQuote(nullptr, QJsonObject{{"amount", 1}})));
    // The debounce time has to pass first. Otherwise an empty history could just mean that a
    // message was still waiting.
    advance(SnackBarState::debounceMs);
    EXPECT_TRUE(SnackBarState::instance().history().isEmpty());
}

TEST_F(VisaRepositoryTest, BodiesAndQueriesKeepTheServicesOrder)
{
    // A Qt object alone would send these keys sorted.
    answer("POST", VisaRepository::physicalActivePath, true);
    answer("POST", VisaRepository::physicalModifyPinPath, true);
    answer("POST", VisaRepository::cardHoldersPath, true);
    // Only the first name and the mobile are set, so the expected body shows that the unset fields
    // are sent as null and not left out.
    VisaAccountCardHolderData holder;
    holder.firstName = QStringLiteral("Mira");
    holder.mobile = VisaAccountCardHolderMobile{QStringLiteral("44"), QStringLiteral("7700900")};
    // The padded proof is trimmed here too, as the expected body shows with r-4.
    ASSERT_TRUE(await(VisaRepository::visaPhysicalActive("48392017", "123456", " r-4 ")));
    ASSERT_TRUE(await(VisaRepository::visaPhysicalModifyPin("111111", "222222", "r-6")));
    ASSERT_TRUE(await(VisaRepository::postCardHoldersAdd(holder)));
    // The bodies are kept as exact bytes: a comparison of parsed objects would accept any key
    // order.
    const struct
    {
        QString path;
        QByteArray body;
    } cases[] = {
        {VisaRepository::physicalActivePath, R"({"activationCode":"48392017","pin":"123456","faResultId":"r-4"})"},
        {VisaRepository::physicalModifyPinPath, R"({"oldPin":"111111","newPin":"222222","faResultId":"r-6"})"},
        {VisaRepository::cardHoldersPath,
         R"({"id":null,"userId":null,"cardHolderId":null,"firstName":"Mira","lastName":null,"birth":null,)"
         R"("email":null,"mobile":{"nationCode":"44","mobile":"7700900"},"region":null,"billAddress":null,)"
         R"("status":null,"createTime":null,"updateTime":null})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(last(c.path).body, c.body);
    }

    const QString orders = VisaRepository::remittanceOrdersPath;
    answer("GET", orders, QJsonArray());
    (void)await(VisaRepository::visaRemittanceListRecentOrders(4711));
    // The whole query is compared, which fixes limit before fromId; looking up a single value
    // would not notice a swap.
    EXPECT_EQ(last(orders).query.toString(), "limit=20&fromId=4711");
}
