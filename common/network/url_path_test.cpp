// Ids, codes and names in request paths: each repository operation that puts a value into a path sends it
// as exactly one encoded segment, and sends nothing for a value that cannot be one.
#include "platform/core/url_path.h"

#include "features/account/account_fixture_test.h"
#include "features/account/apis/authorize_repository.h"
#include "features/account/apis/user_repository.h"
#include "features/ai/repository/ai_repository.h"
#include "features/asset/apis/withdraw_repository.h"
#include "features/finance/apis/finance_order_repository.h"
#include "features/my_team/api/my_team_repository.h"
#include "features/ravu_card/apis/ravu_card_repository.h"
#include "features/red_package/apis/red_package_repository.h"
#include "features/trade/common/apis/spot_repository.h"
#include "features/trade/common/apis/spot_trade_repository.h"
#include "features/visa/apis/visa_repository.h"

#include <functional>

using account_test::AccountSandboxTest;

// Checks the encoding by itself, without a network. In a/b?c#d%2F.. the slash, question mark, hash
// and percent sign become %2F, %3F, %23 and %25. The %2F already in the value therefore turns into
// %252F, and decoding it once gives back the text %2F instead of a path separator.
TEST(UrlPath, SegmentEncodesEverythingThatCouldChangeThePath)
{
    struct Case
    {
        QString value;
        std::optional<QString> segment;
    };
    // Two dots alone mean the parent folder and one dot the current one, so neither can be sent as
    // a value, while three dots are an ordinary name. 币 is three bytes in UTF-8 and é two, hence
    // five percent groups.
    const QList<Case> cases = {
        {"7001", "7001"},
        {"a/b?c#d%2F..", "a%2Fb%3Fc%23d%252F.."},
        {"BTC.USDT", "BTC.USDT"},
        {"a b+c&d=e;f", "a%20b%2Bc%26d%3De%3Bf"},
        {QString::fromUtf8("币é"), "%E5%B8%81%C3%A9"},
        {"...", "..."},
        {"", std::nullopt},
        {".", std::nullopt},
        {"..", std::nullopt},
    };
    // Optionals are compared, so an empty string returned for an empty value would fail: it is not
    // equal to nullopt.
    for (const Case& c : cases)
        EXPECT_EQ(url_path::segment(c.value), c.segment) << c.value.toStdString();
}

namespace {

// Signs in before each test and reads the sandbox's record, so a test judges the path that arrived
// and not the one a repository meant to send.
class UrlPathWireTest : public AccountSandboxTest
{
protected:
    void SetUp() override
    {
        AccountSandboxTest::SetUp();
        signInDemo();
        // Lets requests set off by the sign-in finish before a test notes its starting position in
        // the record.
        drainRequests();
    }

    /// The encoded paths of the HTTP requests received since `from` under `prefix` (the app asks other
    /// things meanwhile).
    QStringList pathsSince(qsizetype from, const QString& prefix)
    {
        // from is an index into the sandbox's record, so the record must not be cleared between
        // noting it and calling this. The encoded path is used because a decoded one would show
        // %2F as a slash and hide whether the value stayed in one segment.
        QStringList out;
        const auto& all = sandbox().received();
        for (qsizetype i = from; i < all.size(); ++i)
            if (all[i].type == SandboxRecord::Type::Http && all[i].encodedPath.startsWith(prefix))
                out << all[i].encodedPath;
        return out;
    }
};

/// Runs an operation for what it sends; its answer and any failure it reports do not matter here.
template <typename T>
QCoro::Task<> ignore(QCoro::Task<T> task)
{
    // A repository may refuse a value by throwing. Swallowing that here lets the loop go on, and
    // the sandbox's record then shows whether anything was sent.
    try {
        (void)co_await std::move(task);
    } catch (...) {
        // what it sent is all that is checked
    }
}

} // namespace

TEST_F(UrlPathWireTest, EveryOperationSendsTheValueAsOneSegmentOrNothing)
{
    // The expected path is before, the encoded value and after joined as they stand. For the card
    // freeze that is cardsPath, a slash, the segment and /freeze/true.
    struct Operation
    {
        const char* name;
        QString before; ///< the path up to the value
        QString after;  ///< what follows the value
        std::function<QCoro::Task<>(const QString&)> send;
    };
    // Static, so the lambdas in the table can use both repositories without a capture.
    static SpotRepository spot;
    static SpotTradeRepository spotTrade;
    // Arguments other than the value are fixed, so differences between two sends of one row come
    // from the value alone. Most path constants get their slash added here; the CVV row relies on
    // cvvPath ending in one.
    const QList<Operation> operations = {
        {"referral code", "/v1/user/checkRecommendCode/", "", [](const QString& v) { return ignore(UserRepository::checkRecommendCode(v)); }},
        {"two-factor sign-in", "/v1/uaa/authorize/loginBy2Fa/", "", [](const QString& v) { return ignore(AuthorizeRepository::loginBy2Fa(v)); }},
        {"AI product", "/v1/invest/product/detail/", "", [](const QString& v) { return ignore(AiRepository::productDetail(v)); }},
        {"AI reorder", AiRepository::reorderPath + "/", "", [](const QString& v) { return ignore(AiRepository::reorder(v)); }},
        {"earn order", "/v1/earn/order/detail/", "", [](const QString& v) { return ignore(FinanceOrderRepository::fetchOrderDetail(v)); }},
        {"earn income", "/v1/earn/order/detail/income/", "", [](const QString& v) { return ignore(FinanceOrderRepository::fetchOrderIncomeList(v)); }},
        {"card CVV", RavuCardRepository::cvvPath, "", [](const QString& v) { return ignore(RavuCardRepository::getravuCardCVV("fa-1", v)); }},
        {"withdraw cancel", WithdrawRepository::cancelPath + "/", "", [](const QString& v) { return ignore(WithdrawRepository::cancelWithdraw(v)); }},
        {"address rename", WithdrawRepository::addressPath + "/", "", [](const QString& v) { return ignore(WithdrawRepository::updateWithdrawAddressName(v, "n")); }},
        {"address delete", WithdrawRepository::addressPath + "/", "", [](const QString& v) { return ignore(WithdrawRepository::deleteWithdrawAddress(v, "")); }},
        {"card freeze", VisaRepository::cardsPath + "/", "/freeze/true", [](const QString& v) { return ignore(VisaRepository::putCardsFreeze(v, true, "fa-1")); }},
        {"card secrets", VisaRepository::cardsPath + "/", "/secure", [](const QString& v) { return ignore(VisaRepository::visaGetCardDetails(v, "fa-1")); }},
        {"payee delete", VisaRepository::remittancePayeesPath + "/", "", [](const QString& v) { return ignore(VisaRepository::visaRemittanceRemovePayee(v)); }},
        {"remittance delete", VisaRepository::remittanceOrdersPath + "/", "", [](const QString& v) { return ignore(VisaRepository::visaRemittanceDeleteOrder(v)); }},
        {"coin info", spot.balance + "/public/currency-info/", "", [](const QString& v) { return ignore(spot.getCurrencyInfo(v)); }},
        {"coin detail", "/v1/price/public/currency/price/", "", [](const QString& v) { return ignore(spot.getCurrencyDetail(v, "usd")); }},
        {"coin overview", "/exapi/price/public/currency/price/", "", [](const QString& v) { return ignore(spot.currencyOverview(v)); }},
        {"spot modify", "/v1/spot/order/order/", "", [](const QString& v) { return ignore(spotTrade.modifyOrder(QJsonObject{{"orderId", v}})); }},
        {"spot order detail", "/v1/spot/order/history-order/", "", [](const QString& v) { return ignore(spotTrade.getSpotOrderDetail(v)); }},
        {"red packet detail", RedPackageRepository::basePath + "/detail/", "", [](const QString& v) { return ignore(RedPackageRepository::getRedPacketDetail(v)); }},
        {"red packet claim", RedPackageRepository::basePath + "/receive/", "", [](const QString& v) { return ignore(RedPackageRepository::receiveRedPacket(v)); }},
        {"team VIP", MyTeamRepository::inviteVipPath + "/", "", [](const QString& v) { return ignore(MyTeamRepository::getinvitevip(v)); }},
        {"team VIP config", AiRepository::vipConfigPath + "/", "", [](const QString& v) { return ignore(AiRepository::getTeamVipConfig(v)); }},
    };
    struct Value
    {
        QString value;
        std::optional<QString> wire; ///< nothing: no request at all
    };
    // Two values that must arrive encoded, then three that must send nothing. Every operation is
    // run with all five.
    const QList<Value> values = {
        {"a/b?c#d%2F..", "a%2Fb%3Fc%23d%252F.."},
        {QString::fromUtf8("币é"), "%E5%B8%81%C3%A9"},
        {"..", std::nullopt},
        {".", std::nullopt},
        {"", std::nullopt},
    };
    for (const Operation& op : operations) {
        for (const Value& v : values) {
            // Noted before the send, so that requests of earlier rounds are left out.
            const qsizetype from = sandbox().received().size();
            // The operation's end is awaited first and the remaining requests after it; a late one
            // would otherwise be counted against the next value.
            await(op.send(v.value));
            drainRequests();
            // The endpoint's own path, and the folder above it (where ".." would have led).
            const QString endpoint = op.before.left(op.before.lastIndexOf(u'/'));
            // For /v1/earn/order/detail/income/ the endpoint is /v1/earn/order/detail/income and
            // the parent /v1/earn/order/detail/. A ".." resolved on the way would ask for the
            // parent, which the longer endpoint prefix would not catch.
            const QString parent = endpoint.left(endpoint.lastIndexOf(u'/') + 1);
            const QString what = QStringLiteral("%1 with \"%2\"").arg(QString::fromUtf8(op.name), v.value);
            if (v.wire) {
                // The whole list is compared, so a second request under the endpoint fails as well
                // as a wrong path. The prefix has no trailing slash, which also brings in a
                // request that lost its value.
                EXPECT_EQ(pathsSince(from, endpoint), QStringList{op.before + *v.wire + op.after}) << what.toStdString();
            } else {
                // With the wider prefix, a request to a neighbouring endpoint in the same folder
                // counts as a failure too, even one the app makes on its own.
                const QStringList sent = pathsSince(from, parent);
                EXPECT_TRUE(sent.isEmpty()) << what.toStdString() << ": " << sent.join(", ").toStdString();
            }
        }
    }
}
