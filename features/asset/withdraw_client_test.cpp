// The withdrawal client against the sandbox: the request bodies per recipient kind and their key
// order, the reading of fee settings sent as numbers, the address-book queries, the delete path,
// and every write sent exactly once whatever goes wrong on the way (HTTP 503, a receive time-out,
// an answer lost after booking). No code or proof of these paths reaches a log line.
#include "common/log/console_capture_test.h"
#include "features/account/account_fixture_test.h"
#include "features/account/security/user_fa_repository.h"
#include "features/asset/apis/withdraw_repository.h"
#include "features/asset/fund_records/fund_history_records.h"

#include <QJsonDocument>

namespace {

using account_test::AccountSandboxTest;

// Renders the ordered JSON as compact text, so a comparison with a literal checks the key order,
// the null values and the omitted keys at once. A comparison of QJsonObject values would not show
// the order, because that type keeps its keys sorted.
QString body(const OrderedJson& j)
{
    return QString::fromUtf8(dumpCompact(j));
}

// Signs the demo user in before each test, then offers a plain GET, a ready on-chain request and a
// runner that carries slow requests past the client's time-outs.
class WithdrawClientTest : public AccountSandboxTest
{
protected:
    void SetUp() override
    {
        AccountSandboxTest::SetUp();
        signInDemo();
    }
    // Reads through ApiClient directly, without the repository under test. A failed call comes
    // back as an empty object, so a caller has to check the value it picks out, as the own-address
    // test does.
    QJsonObject get(const QString& path, const QVariantMap& query = {})
    {
        ApiClient::GetOptions o;
        o.isShowLoading = false;
        o.queryParameters = query;
        return await(ApiClient::instance().get(path, std::move(o))).value_or(QJsonObject());
    }
    // Varies the amount and the proof alone. With the network, currency and address fixed, a
    // different outcome between two cases comes from the amount.
    WithdrawRequest trc20(const QString& amount, const QString& faResultId)
    {
        WithdrawRequest r;
        r.id = 301;
        r.currencyId = 3;
        r.address = QStringLiteral("TQ7sandboxWithdrawTargetAddrXYZabc");
        r.amount = amount;
        r.type = 0;
        r.faResultId = faResultId;
        r.transactionType = QStringLiteral("CHAIN_TRANSFER");
        return r;
    }
    /// Runs the task to its end, moving virtual time on for the client's time-outs: its value, none
    /// when it did not end.
    template<class T>
    std::optional<T> finish(QCoro::Task<T>&& task)
    {
        std::optional<T> out;
        bool done = false;
        // The lambda captures nothing and takes the task and both pointers as parameters.
        // Parameters are kept in the coroutine's own frame, while captures would live in this
        // temporary lambda and be gone after the first suspension.
        [](QCoro::Task<T> t, std::optional<T>* o, bool* d) -> QCoro::Task<> {
            *o = co_await std::move(t);
            *d = true;
        }(std::move(task), &out, &done);
        // Waits for real events first and moves the virtual clock when the task is still open.
        // Forty steps of 5'000 add up to at most 200'000, less than the 600'000 of the delayed
        // fault below, so there the task has to end by the client's time-out.
        for (int i = 0; i < 40 && !waitFor([&] { return done; }, 200); ++i)
            advance(5'000);
        EXPECT_TRUE(done);
        return out;
    }
};

} // namespace

TEST(WithdrawRecords, RequestBodiesKeepTheirKeysInOrderPerRecipientKind)
{
    // The memo is set to an empty text and the proof is left unset: the body must carry "memo":""
    // and "faResultId":null, while the unset countryCode and addressId do not appear.
    WithdrawRequest chain;
    chain.id = 301;
    chain.currencyId = 3;
    chain.address = "T1";
    chain.memo = "";
    chain.amount = "12";
    chain.type = 0;
    chain.transactionType = "CHAIN_TRANSFER";
    WithdrawRequest phone;
    phone.currencyId = 3;
    phone.countryCode = "65";
    phone.addressId = 7001;
    phone.address = "91234567";
    phone.amount = "5";
    phone.type = 1;
    phone.faResultId = "r-1";
    phone.transactionType = "INTERNAL_TRANSFER";
    // The address-book requests treat an absent proof differently from a withdrawal: the
    // faResultId key is dropped instead of being written as null.
    AddInternalWithdrawAddressRequest uid{InternalWithdrawAccountType::uid, "10000000999", std::nullopt, "Friend", "r-2"};
    AddInternalWithdrawAddressRequest mail{InternalWithdrawAccountType::email, "a@b.co", std::nullopt, "Mail", std::nullopt};
    // QString() is a null text inside an optional that has a value, so the memo key is still
    // written, as "". With std::nullopt the key is left out.
    AddChainWithdrawAddressRequest withMemo{601, "rAddr", QString(), "My XRP", "r-3"};
    AddChainWithdrawAddressRequest noMemo{301, "TAddr", std::nullopt, "My TRX", std::nullopt};
    const struct
    {
        QString got, want;
    } cases[] = {
        {body(chain.toJson()),
         R"({"id":301,"currencyId":3,"address":"T1","memo":"","amount":"12","type":0,"faResultId":null,"transactionType":"CHAIN_TRANSFER"})"},
        {body(phone.toJson()),
         R"({"currencyId":3,"countryCode":"65","addressId":7001,"address":"91234567","amount":"5","type":1,"faResultId":"r-1","transactionType":"INTERNAL_TRANSFER"})"},
        {body(uid.toJson()), R"({"accountType":3,"address":"10000000999","name":"Friend","faResultId":"r-2","isWhiteList":0})"},
        {body(mail.toJson()), R"({"accountType":1,"address":"a@b.co","name":"Mail","isWhiteList":0})"},
        {body(withMemo.toJson()), R"({"id":601,"address":"rAddr","name":"My XRP","memo":"","faResultId":"r-3","isWhiteList":0})"},
        {body(noMemo.toJson()), R"({"id":301,"address":"TAddr","name":"My TRX","isWhiteList":0})"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want);
}

TEST(WithdrawRecords, FeeSettingsSentAsNumbersReadAsWrittenAndOtherKindsLeftEmpty)
{
    // The amounts come as JSON numbers and are kept as decimal texts. The value 1e-08 has to come
    // out as "0.00000001", without an exponent, and 1 as "1" without added decimals.
    const ChainFee fee = ChainFee::fromJson(QJsonDocument::fromJson(
        R"({"chain":"BTC","withdrawEnabled":1,"withdrawFeeAmount":1,"withdrawMinAmount":1e-08,"depositFeeRate":0.0005,"depositMinAmount":null})").object());
    EXPECT_EQ(fee.withdrawFeeAmount, "1");
    EXPECT_EQ(fee.withdrawMinAmount, "0.00000001");
    EXPECT_EQ(fee.depositFeeRate, "0.0005");
    // A JSON null reads as absent, not as a zero amount.
    EXPECT_FALSE(fee.depositMinAmount);
    EXPECT_FALSE(fee.withdrawEnabled); // only a JSON boolean
    // Fields of another JSON kind are not converted: withdrawType sent as the text "0" and memo
    // sent as the number 5 both stay absent.
    const WithdrawAddress entry = WithdrawAddress::fromJson(QJsonDocument::fromJson(
        R"({"id":"12","withdrawType":"0","accountType":2,"memo":5})").object());
    EXPECT_EQ(entry.id, "12");
    EXPECT_FALSE(entry.withdrawType);
    EXPECT_FALSE(entry.memo);
    EXPECT_EQ(internal_account_type::fromCode(entry.accountType), InternalWithdrawAccountType::phoneNumber);
    // A missing account type falls back to uid.
    EXPECT_EQ(internal_account_type::fromCode(std::nullopt), InternalWithdrawAccountType::uid);
}

TEST(WithdrawRecords, TheDeletePathCarriesTheProofOnlyWhenThereIsOneAndTheMatchFormIsEncoded)
{
    EXPECT_EQ(WithdrawRepository::deletePath("7001", ""), "/v1/spot/wallet/withdraw/address/7001");
    // The id is one path segment, so its slash becomes %2F; a bare slash would make two segments
    // and name another resource. The "+" of the proof becomes %2B, since form decoding reads a
    // bare "+" as a space.
    EXPECT_EQ(WithdrawRepository::deletePath("70/01", "r+1"), "/v1/spot/wallet/withdraw/address/70%2F01?faResultId=r%2B1");
    // The space, "&" and "=" of the address are percent-encoded, so they cannot end the address
    // field or start another one in the form body.
    EXPECT_EQ(WithdrawRepository::matchFormBody(3, "a b&c=d"), QByteArray("currencyId=3&address=a%20b%26c%3Dd"));
}

TEST_F(WithdrawClientTest, AddressBookQueriesSendTheKindAndTheCurrencyOnlyWhenGiven)
{
    // The all kind is sent with withdrawType 1, the same as internal. The chain kind sends 0 and
    // is the one case here with a currency.
    for (const auto type : {WithdrawType::internal, WithdrawType::all, WithdrawType::chain}) {
        // The sandbox keeps the requests of earlier rounds, so each round compares with the count
        // taken just before its own call.
        const auto before = sandbox().requests(WithdrawRepository::addressesPath).size();
        const std::optional<QString> currency = type == WithdrawType::chain ? std::optional<QString>("USDT") : std::nullopt;
        ASSERT_TRUE(await(WithdrawRepository::getWithdrawAddressList(currency, false, type)));
        const auto sent = sandbox().requests(WithdrawRepository::addressesPath);
        ASSERT_EQ(sent.size(), before + 1);
        EXPECT_EQ(sent.last().query.queryItemValue("withdrawType"), type == WithdrawType::chain ? "0" : "1");
        EXPECT_EQ(sent.last().query.hasQueryItem("currency"), type == WithdrawType::chain);
        EXPECT_EQ(sent.last().query.queryItemValue("size"), "20");
    }
    // The record carries a currency, yet the lookup for an internal recipient asks by account type
    // and leaves currency and chain out of the query.
    WithdrawHistory internal;
    internal.type = 1;
    internal.address = "10000000999";
    internal.accountType = 3;
    internal.currency = "USDT";
    EXPECT_EQ(await(WithdrawRepository::checkAddressSaveOrNot(internal)), false);
    const auto q = sandbox().requests(WithdrawRepository::addressesPath).last().query;
    EXPECT_TRUE(q.hasQueryItem("accountType"));
    EXPECT_FALSE(q.hasQueryItem("currency"));
    EXPECT_FALSE(q.hasQueryItem("chain"));
}

TEST_F(WithdrawClientTest, TheAddressChecksAnswerByTheChainsShapesAndTheSandboxsOwnAddresses)
{
    const auto match = await(WithdrawRepository::getMatchWithdrawAddressNetwork(3, "TQ7sandboxWithdrawTargetAddrXYZabc", nullptr));
    ASSERT_TRUE(match);
    // The answer lists networks with a match mark, so the marked ones are counted instead of the
    // length of the list.
    int matching = 0;
    for (const WithdrawAddressMatch& m : *match)
        matching += m.isMatch == true;
    EXPECT_EQ(matching, 1);
    // The user's own address is read from the sandbox first, and the check for emptiness keeps the
    // true case below from being asked about an empty address.
    const QString own = get("/v1/spot/wallet/deposit/address", {{"id", 301}}).value("address").toString();
    ASSERT_FALSE(own.isEmpty());
    EXPECT_EQ(await(WithdrawRepository::checkWithdrawAddressInternalType(301, own, std::nullopt, nullptr)), true);
    EXPECT_EQ(await(WithdrawRepository::checkWithdrawAddressInternalType(301, "TQ7sandboxWithdrawTargetAddrXYZabc", QString(), nullptr)), false);
    // The last recorded body belongs to the call given QString() as memo. Here a null text leaves
    // the key out, unlike the add-address request, which writes the same value as "".
    const QJsonObject sent = QJsonDocument::fromJson(sandbox().requests(WithdrawRepository::checkTypePath).last().body).object();
    EXPECT_FALSE(sent.contains("memo"));
}

TEST_F(WithdrawClientTest, AWithdrawalIsBookedWithItsEnvelopeOrRefusedWithTheServersTextUnsaid)
{
    const struct
    {
        const char* amount;
        std::optional<QString> refusal; // none: booked
    } cases[] = {
        {"15", std::nullopt},
        {"0", QStringLiteral("Please enter a valid amount.")},
    };
    for (const auto& c : cases) {
        // Two layers come back: the outer optional tells whether the task ended at all, the inner
        // result whether the withdrawal was accepted. A refusal therefore passes the first
        // assertion and fails the inner one.
        const std::optional<RepoResult<ApiResponse>> sent = finish(WithdrawRepository::withdraw(trc20(c.amount, faProof(FaBizType::withdraw))));
        ASSERT_TRUE(sent) << c.amount;
        if (!c.refusal) {
            ASSERT_TRUE(*sent) << c.amount;
            EXPECT_EQ((*sent)->code, 0);
            continue;
        }
        ASSERT_FALSE(*sent) << c.amount;
        // A refusal is a decision of the server, so its text travels in the error. With shown
        // still false, the caller knows that the message has yet to be displayed.
        EXPECT_TRUE(sent->error().refused());
        EXPECT_EQ(sent->error().serverText, c.refusal) << "the result page shows it";
        EXPECT_FALSE(sent->error().shown) << "nobody said it yet";
    }
}

TEST_F(WithdrawClientTest, EveryWriteIsSentOnceWhateverHappensToItsAnswer)
{
    // The sandbox handles the request before the fault replaces the answer, so the booking stands
    // while the client receives a 200 without a code.
    const auto withoutCode = [](const QByteArray& body) {
        SandboxHttpFault f = SandboxHttpFault::failedAfterHandling(200, 1);
        f.body = body;
        return f;
    };
    const struct
    {
        const char* kind;
        SandboxHttpFault fault;
    } faults[] = {
        {"HTTP 503", SandboxHttpFault::withStatus(503, 1)},
        {"receive time-out", SandboxHttpFault::delayed(600'000, 1)},
        {"answer lost after booking", SandboxHttpFault::lostAfterHandling(1)},
        // Booked, then answered 200 without a code: no refusal either.
        {"an empty 200 after booking", withoutCode(QByteArray())},
        {"{} after booking", withoutCode("{}")},
        {"a 200 without code after booking", withoutCode(R"({"msg":"success","data":{"orderId":"1"}})")},
    };
    // The capture starts before the first proof is requested and lasts through all faults, so the
    // log check at the end covers each write.
    ConsoleCapture console;
    QStringList secrets;
    for (const auto& f : faults) {
        // Each write gets the proof of its own business type, requested anew for each fault. All
        // four are remembered for the log check.
        const QString withdrawProof = faProof(FaBizType::withdraw);
        const QString addProof = faProof(FaBizType::saveWithdrawAddress);
        const QString innerProof = faProof(FaBizType::saveWithdrawInnerAddress);
        const QString deleteProof = faProof(FaBizType::deleteWithdrawAddress);
        secrets << withdrawProof << addProof << innerProof << deleteProof;
        const struct
        {
            QString path;
            std::function<void()> run;
        } writes[] = {
            {WithdrawRepository::withdrawPath, [&] {
                 const std::optional<RepoResult<ApiResponse>> sent = finish(WithdrawRepository::withdraw(trc20("15", withdrawProof)));
                 // A 5xx, a time-out, a lost answer and one without a code all leave the outcome unknown,
                 // never a failure, and nobody has said it yet: the form says it in its own words.
                 ASSERT_TRUE(sent && !*sent) << f.kind;
                 EXPECT_TRUE(sent->error().unknown()) << f.kind;
                 EXPECT_FALSE(sent->error().shown) << f.kind;
             }},
            {WithdrawRepository::addressPath, [&] {
                 finish(WithdrawRepository::addChainWithdrawAddress({301, "TQ7sandboxWithdrawTargetAddrXYZabc", std::nullopt, "T", addProof}));
             }},
            {WithdrawRepository::innerAddressPath, [&] {
                 finish(WithdrawRepository::addInternalWithdrawAddress(
                     {InternalWithdrawAccountType::uid, "10000000999", std::nullopt, "F", innerProof}));
             }},
            {WithdrawRepository::addressPath + "/7001", [&] { finish(WithdrawRepository::updateWithdrawAddressName("7001", "N")); }},
            {WithdrawRepository::addressPath + "/7002", [&] { finish(WithdrawRepository::deleteWithdrawAddress("7002", deleteProof)); }},
        };
        for (const auto& w : writes) {
            // The fault is set for this write's path and cleared after the run, so it cannot reach
            // the next write.
            sandbox().injectHttpFault(w.path, f.fault);
            const auto before = sandbox().requests(w.path).size();
            w.run();
            // Exactly one more request is expected: none would mean that the write never left, and
            // two would mean a retry, which after a booking could repeat the withdrawal.
            EXPECT_EQ(sandbox().requests(w.path).size(), before + 1) << f.kind << " " << w.path.toStdString();
            sandbox().clearHttpFaults();
        }
    }
    for (const QString& secret : secrets) {
        // contains() is true for an empty text, so an empty proof would fail the next check for a
        // misleading reason. This assertion names the real cause.
        ASSERT_FALSE(secret.isEmpty());
        EXPECT_FALSE(console.all().contains(secret)) << secret.toStdString();
    }
    EXPECT_FALSE(console.all().contains("123456"));
}
