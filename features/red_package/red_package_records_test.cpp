// The red packet records and their reading rules, the pure display and input rules, the creation
// body, and the repository's requests against the sandbox (paths, pages, the claim sent once).
#include "common/log/redact.h"
#include "common/service/app_repository.h"
#include "features/invite/invite_test_support.h"
#include "features/red_package/apis/red_package_repository.h"
#include "features/red_package/controller/red_package_common.h"
#include "sandbox/src/red_packet/sandbox_red_packet.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <string>
#include <vector>
#include "tests/support/test_text.h"

namespace {
using test_text::obj;


// The detail record is read leniently: a value of the wrong kind empties its field or becomes
// text, and the other fields still load. The currency limits and the list items below throw
// JsonTypeError instead, so a caller of those must be ready for a read that yields nothing.
TEST(RedPacketRecords, ReadingRules)
{
    // The number 12.7 is cut to 12, not rounded to 13.
    const auto d = RedPacketDetailResponse::fromJson(
        obj(R"({"id": 12.7, "remainingCount": "3", "totalAmount": 7.5, "code": null, "status": true})"));
    EXPECT_EQ(d.id, 12);
    EXPECT_FALSE(d.remainingCount);      // a text is no integer
    EXPECT_EQ(d.totalAmount, "7.5");     // any value but null reads as its text
    EXPECT_FALSE(d.code);
    EXPECT_EQ(d.status, "true");
    // The id is just as strict about text: "12" leaves it empty although it would parse.
    EXPECT_FALSE(RedPacketDetailResponse::fromJson(obj(R"({"id": "12"})")).id);

    // The limits are strict: a count as text or as a fraction fails the whole read.
    EXPECT_THROW(RedPacketCurrencyItem::fromJson(obj(R"({"maxRepacketCount": "100"})")), JsonTypeError);
    EXPECT_THROW(RedPacketCurrencyItem::fromJson(obj(R"({"maxRepacketCount": 100.5})")), JsonTypeError);
    // A null count passes as an absent one, so the read goes on and still reaches the precision of
    // 2.
    EXPECT_EQ(RedPacketCurrencyItem::fromJson(obj(R"({"maxRepacketCount": null, "precision": 2})")).precision, 2);

    // A page without items keeps its count; an item that is no object fails.
    const auto page = SendHistoryListResponse::fromJson(obj(R"({"totalCount": 41, "pageCount": 3})"));
    // A missing list reads as an empty one, so the counts beside it survive.
    EXPECT_TRUE(page.items.isEmpty());
    EXPECT_EQ(page.totalCount, 41);
    EXPECT_THROW(ReceiveHistoryListResponse::fromJson(obj(R"({"items": [1]})")), JsonTypeError);
}

TEST(RedPacketRecords, ExpiryAndAllReceived)
{
    // The time to compare with is passed in, so the result does not hang on the clock of the
    // machine.
    RedPacketDetailResponse d;
    EXPECT_FALSE(d.isExpired(1000)); // no expiry: never expired
    d.expireTime = 1000;
    EXPECT_FALSE(d.isExpired(1000)); // the instant itself is not expired
    EXPECT_TRUE(d.isExpired(1001));

    struct Case
    {
        std::optional<QString> status;
        std::optional<qint64> remaining;
        bool all;
    };
    // Two things can make a packet fully received: the exact text "FINISHED", or a remaining count
    // of 0. Rows two and three share the lower-case status and differ in the count alone, so the 0
    // decides there. An unknown count is not taken for 0.
    const Case cases[] = {{QStringLiteral("FINISHED"), std::nullopt, true}, {QStringLiteral("finished"), std::nullopt, false},
                          {QStringLiteral("finished"), 0, true},           {std::nullopt, 1, false},
                          {std::nullopt, std::nullopt, false}};
    for (const Case& c : cases) {
        RedPacketDetailResponse r;
        r.status = c.status;
        r.remainingCount = c.remaining;
        EXPECT_EQ(r.isAllReceived(), c.all) << c.status.value_or("-").toStdString();
    }
    // This reading ignores case, while isAllReceived above does not. Building isAllReceived on it
    // would turn the second row, "finished" with no count, from false to true.
    EXPECT_EQ(red_packet::fromString(QStringLiteral("finished")), RedPacketStatus::FINISHED);
    EXPECT_FALSE(red_packet::fromString(QStringLiteral("DONE")));
}

TEST(RedPacketRecords, CreationBodyKeepsTheServersOrder)
{
    // The packet type and business kind are left untouched here, so the RANDOM and GENERAL
    // expected below are the defaults of the request.
    CreateRedPacketRequest r;
    r.currency = QStringLiteral("MVT");
    r.totalAmount = QStringLiteral("7.5");
    r.totalCount = 7;
    r.faResult = QStringLiteral("fa-1");
    // The keys must come out in the order they were written; a JSON object that sorts its keys
    // would put faResult before packetBiz and fail the comparison.
    const OrderedJson body = r.toJson();
    std::vector<std::string> keys;
    for (const auto& [key, value] : body.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"currency", "totalAmount", "totalCount", "packetType", "packetBiz", "faResult"}));
    // The amount travels as text, so its decimal digits arrive as typed, while the count is a true
    // integer.
    EXPECT_TRUE(body.at("totalAmount").is_string());
    EXPECT_TRUE(body.at("totalCount").is_number_integer());
    // The bytes are compared whole: no blanks between the parts, and an unset blessing is left out
    // rather than sent as null.
    EXPECT_EQ(r.toJsonBytes(),
              R"({"currency":"MVT","totalAmount":"7.5","totalCount":7,"packetType":"RANDOM","packetBiz":"GENERAL","faResult":"fa-1"})");
    // Once set, the blessing takes its place before faResult, not at the end, so the proof stays
    // the last key.
    r.blessing = QStringLiteral("Hi");
    EXPECT_TRUE(r.toJsonBytes().contains(R"("packetBiz":"GENERAL","blessing":"Hi","faResult":"fa-1")"));
    // The proof never reaches the request log.
    EXPECT_FALSE(redactSecrets(QString::fromUtf8(r.toJsonBytes())).contains(QLatin1String("fa-1")));
}

TEST(RedPacketRules, ContinueChecksInOrder)
{
    ScopedLocale locale;
    // Even without limits given there is a ceiling: 10000 recipients pass and 10001 fail, with a
    // different message than the one for a limit that was given.
    red_packet::ContinueLimits none;
    // At most 100 recipients, and an amount from 10 to 1000. The bounds themselves are allowed, as
    // the rows with 100, 10 and 1000 show.
    red_packet::ContinueLimits capped{100, QStringLiteral("10"), QStringLiteral("1000"), true};
    red_packet::ContinueLimits loose{std::nullopt, QStringLiteral("abc"), QStringLiteral("n/a"), true};
    struct Case
    {
        const char* count;
        const char* amount;
        const red_packet::ContinueLimits* limits;
        const char* error; // nullptr: passes
    };
    // Outer blanks are trimmed before the checks, so " 5" and " 12.5 " pass and an amount of one
    // blank counts as missing. Only plain decimal notation is a number: "1e3" is refused although
    // a floating point parser reads it as 1000. The amount 9.9999999999999999999 must stay below
    // the minimum of 10; as a double it would round to 10 and slip through, so the comparison has
    // to be made in decimals.
    const Case cases[] = {
        {"", "5", &none, "red_package_input_recipient_count_error"},
        {"0", "5", &none, "red_package_recipient_count_must_greater_than_zero"},
        {"-3", "5", &none, "red_package_recipient_count_must_greater_than_zero"},
        {"2.5", "5", &none, "red_package_recipient_count_must_greater_than_zero"},
        {" 5", "5", &none, nullptr},
        {"10000", "5", &none, nullptr},
        {"10001", "5", &none, "red_package_recipient_count_exceed_max"},
        {"100", "10", &capped, nullptr},
        {"101", "10", &capped, "red_package_count_exceed_max"},
        {"3", " ", &none, "red_package_input_amount_error"},
        {"3", "0", &none, "red_package_amount_must_greater_than_zero"},
        {"3", "1e3", &none, "red_package_amount_must_greater_than_zero"},
        {"3", "Infinity", &none, "red_package_amount_must_greater_than_zero"},
        {"3", "1 2", &none, "red_package_amount_must_greater_than_zero"},
        {"3", "x6", &none, "red_package_amount_must_greater_than_zero"},
        {"3", "6x", &none, "red_package_amount_must_greater_than_zero"},
        {"3", "-1", &none, "red_package_amount_must_greater_than_zero"},
        {"3", " 12.5 ", &none, nullptr},
        {"3", "10", &capped, nullptr},
        {"3", "1000", &capped, nullptr},
        {"3", "9.99", &capped, "red_package_amount_below_min"},
        {"3", "9.9999999999999999999", &capped, "red_package_amount_below_min"},
        {"3", "1000.01", &capped, "red_package_amount_exceed_max"},
        {"3", "99999999", &loose, nullptr}, // limits that are no numbers: minimum 0, no maximum
    };
    for (const Case& c : cases) {
        const auto error = red_packet::continueError(QString::fromUtf8(c.count), QString::fromUtf8(c.amount), *c.limits);
        // A null QString equals an empty one in Qt, so a row with nullptr expects that no key came
        // back.
        EXPECT_EQ(error.value_or(QString()), QString::fromLatin1(c.error ? c.error : "")) << c.count << " / " << c.amount;
    }
}

TEST(RedPacketRules, CreateChecksInOrder)
{
    struct Case
    {
        const char* amount;
        const char* count;
        const char* error; // nullptr: the request may be built
    };
    // The amount is checked first: with both fields empty, the amount's message is the one
    // returned. The count is tested for emptiness before it is trimmed, so two blanks fail as a
    // number instead, while " 3 " is accepted.
    const Case cases[] = {
        {"", "3", "red_package_input_total_amount_error"},
        {"", "", "red_package_input_total_amount_error"},
        {"5", "", "red_package_input_recipient_count_error_short"},
        {"5", "  ", "red_package_recipient_count_must_greater_than_zero"}, // blanks are not an empty count
        {"5", "0", "red_package_recipient_count_must_greater_than_zero"},
        {"5", "-2", "red_package_recipient_count_must_greater_than_zero"},
        {"5", "1.5", "red_package_recipient_count_must_greater_than_zero"},
        {"5", " 3 ", nullptr},
        {"5", "3", nullptr},
    };
    for (const Case& c : cases) {
        const auto error = red_packet::createError(QString::fromUtf8(c.amount), QString::fromUtf8(c.count));
        EXPECT_EQ(error.value_or(QString()), QString::fromLatin1(c.error ? c.error : "")) << c.amount << " / " << c.count;
    }
}

TEST(RedPacketRules, EstimateAndAmountFormats)
{
    const Decimal two = Decimal(2);
    // 1.239 times 2 is 2.478, which is cut to 2.47; rounding would show 2.48.
    EXPECT_EQ(red_packet::usdtEstimate("1.239", "MVT", two), "2.47");
    // USDT needs no rate: the amount stands as it is even though the rate passed is zero, and the
    // currency is matched in any case.
    EXPECT_EQ(red_packet::usdtEstimate("10", "USDT", Decimal()), "10");
    EXPECT_EQ(red_packet::usdtEstimate("5", "usdt", Decimal()), "5");
    // An estimate that is cut down to nothing shows "0", not "0.00".
    EXPECT_EQ(red_packet::usdtEstimate("0.004", "USDT", Decimal()), "0");
    for (const char* nothing : {"abc", "", "0", "0.00"})
        EXPECT_EQ(red_packet::usdtEstimate(nothing, "MVT", two), "0") << nothing;
    EXPECT_EQ(red_packet::usdtEstimate("3", "MVT", Decimal()), "0"); // no known rate
    EXPECT_EQ(red_packet::usdtEstimate("-3", "MVT", two), "-6");
    // -2.478 becomes -2.47; rounding down to the lower number would give -2.48.
    EXPECT_EQ(red_packet::usdtEstimate("-1.239", "MVT", two), "-2.47"); // cut toward zero

    // The amount is cut to two decimals, never rounded up: 0.129 gives 0.12. A fraction keeps its
    // closing zero, as in 1.20, but a whole value drops it, so 100.00 shows as 100. Grouping
    // commas are removed, and a text that is no number becomes 0.
    const std::pair<const char*, const char*> open[] = {{"100", "100"},     {"100.00", "100"},      {"12.5", "12.5"},
                                                        {"0.129", "0.12"},  {"1.209", "1.20"},      {"0.001", "0.00"},
                                                        {"1,234.567", "1234.56"}, {"-1.239", "-1.23"}, {"abc", "0"}};
    for (const auto& [in, out] : open)
        EXPECT_EQ(red_packet::openAmount(QString::fromUtf8(in)), out) << in;

    // This format rounds where the one above cuts, so 12.3456 gives 12.35 and the two can't be
    // swapped. Whether decimals appear depends on the text having a point: "100" stays, "100.0"
    // becomes "100.00". What is no number is handed back unchanged.
    const std::pair<const char*, const char*> detail[] = {
        {"12.3456", "12.35"}, {"100", "100"}, {"0.004", "0.00"}, {"100.0", "100.00"}, {"abc", "abc"}};
    for (const auto& [in, out] : detail)
        EXPECT_EQ(red_packet::_formatAmount(QString::fromUtf8(in)), out) << in;
    EXPECT_EQ(red_packet::_getCurrency(std::nullopt), "--");
    EXPECT_EQ(red_packet::_getCurrency(QStringLiteral("usdt")), "USDT");

    // Claimed in decimals: a tenth of a millionth stays a plain figure.
    RedPacketDetailResponse d;
    // 0.3 less 0.2999999 is exactly 0.0000001 in decimals. Binary floating point holds neither
    // figure exactly and would usually print so small a result with an exponent.
    d.totalAmount = QStringLiteral("0.3");
    d.remainingAmount = QStringLiteral("0.2999999");
    EXPECT_EQ(red_packet::claimedAmount(d, false, false).toString(), "0.0000001");
    // Rounding belongs to the display step; claimedAmount itself returns the full difference.
    EXPECT_EQ(red_packet::claimedAmount(d, false, false).round(2).toString(), "0.00");
    // The last argument picks what is subtracted from the total. When it is true the refund
    // counts, 10 - 4 = 6.00; when it is false the remaining amount counts, 10 - 2.5 = 7.50.
    d.totalAmount = QStringLiteral("10");
    d.refundAmount = QStringLiteral("4");
    d.refundStatus = 1;
    d.remainingAmount = QStringLiteral("2.5");
    EXPECT_EQ(red_packet::claimedAmount(d, false, true).round(2).toString(), "6.00");  // refunded
    EXPECT_EQ(red_packet::claimedAmount(d, false, false).round(2).toString(), "7.50"); // still running
    // A missing refund counts as zero and does not fall back to the remaining 2.5, so the whole
    // 10.00 is claimed.
    d.refundAmount.reset();
    EXPECT_EQ(red_packet::claimedAmount(d, false, true).round(2).toString(), "10.00");
}

TEST(RedPacketRules, CodesMasksAndLinks)
{
    for (const char* ok : {"AB12cd34", "  AB12cd34  "})
        EXPECT_TRUE(red_packet::isClaimCode(QString::fromUtf8(ok))) << ok;
    // A code is eight ASCII letters or digits. The sample ending in é has the right length and
    // fails on that letter alone, so a Unicode letter test would wrongly accept it.
    for (const char* bad : {"AB12cd3", "AB12cd345", "AB12cd3é", "AB12-d34", ""})
        EXPECT_FALSE(red_packet::isClaimCode(QString::fromUtf8(bad))) << bad;
    // Only a leading prefix is removed. A text that is nothing but the prefix becomes empty, and
    // an empty prefix changes nothing.
    EXPECT_EQ(red_packet::stripInvitePrefix("INV9AB12CD34", "INV9"), "AB12CD34");
    EXPECT_EQ(red_packet::stripInvitePrefix("AB12CD34", "INV9"), "AB12CD34");
    EXPECT_EQ(red_packet::stripInvitePrefix("INV9", "INV9"), "");
    EXPECT_EQ(red_packet::stripInvitePrefix("AB12CD34", ""), "AB12CD34");

    // The part before the @ shows one letter for "abc" and three for "abcd", so a short name is
    // not given away whole. The domain stays readable. An address without an @, with two of them,
    // or with nothing before it gives no mask.
    const std::pair<const char*, std::optional<QString>> masks[] = {
        {"a@x.io", QStringLiteral("a***@x.io")},      {"abc@x.io", QStringLiteral("a***@x.io")},
        {"abcd@x.io", QStringLiteral("abc***@x.io")}, {"nobody", std::nullopt},
        {"a@b@c", std::nullopt},                      {"@x.io", std::nullopt}};
    for (const auto& [in, out] : masks)
        EXPECT_EQ(red_packet::maskEmail(QString::fromUtf8(in)), out) << in;

    // The two parts are joined as they stand, with no slash added, so the path must bring its own.
    EXPECT_EQ(red_packet::shareLink("https://s.test/en", QStringLiteral("/r?c=1")), "https://s.test/en/r?c=1");
    EXPECT_EQ(red_packet::shareLink("", QStringLiteral("/r?c=1")), "/r?c=1");
    EXPECT_EQ(red_packet::shareLink("https://s.test/en", std::nullopt), "https://s.test/en");
}

TEST(RedPacketRules, RowsOfSentAndClaimedPackets)
{
    ScopedLocale locale;
    SendHistoryResponse sent;
    sent.redpacketid = 5;
    sent.receivedAmount = QStringLiteral("1.5");
    sent.totalAmount = QStringLiteral("10");
    sent.currency = QStringLiteral("usdt");
    sent.status = QStringLiteral("expired");
    sent.receivedStatus = 1;
    RedPackageItem row = red_packet::_convertSendHistoryToItem(sent, "str_im_expired");
    // The received and total amounts share one currency, written in capitals.
    EXPECT_EQ(row.amount, "1.5 / 10 USDT");
    EXPECT_EQ(row.statusText, "Expired");
    EXPECT_EQ(row.validityText, "Valid"); // only "EXPIRED" as sent counts for validity
    EXPECT_EQ(row.id, "5");
    EXPECT_TRUE(row.isReceived);
    // With no received amount the row drops the slash and shows the total alone.
    sent.receivedAmount.reset();
    sent.status = QStringLiteral("EXPIRED");
    row = red_packet::_convertSendHistoryToItem(sent, "str_im_expired");
    EXPECT_EQ(row.amount, "10 USDT");
    EXPECT_EQ(row.validityText, "Expired");
    // With no total either, the text is empty, not a lone "USDT".
    sent.totalAmount.reset();
    sent.status = QStringLiteral("NEW");
    row = red_packet::_convertSendHistoryToItem(sent, "str_im_expired");
    EXPECT_EQ(row.amount, "");
    EXPECT_EQ(row.statusText, "In Progress");

    ReceiveHistoryResponse got;
    // A claimed row with no amount shows 0, unlike a sent row, which shows nothing.
    got.currency = QStringLiteral("mvt");
    EXPECT_EQ(red_packet::receiveRow(got).amount, "0 MVT");
    EXPECT_EQ(red_packet::receiveRow(got).statusText, "Unclaimed");
    got.receivedStatus = 1;
    // Without a currency the figure stands alone, with no trailing blank and no dashes.
    got.currency.reset();
    EXPECT_EQ(red_packet::receiveRow(got).amount, "0");
    EXPECT_EQ(red_packet::receiveRow(got).statusText, "Claimed");
    EXPECT_EQ(red_packet::getPacketTypeText(QStringLiteral("FIXED")), "Fixed Amount Red Packet");
    // The type is matched in its exact case, so "fixed" is shown as random.
    EXPECT_EQ(red_packet::getPacketTypeText(QStringLiteral("fixed")), "Random Red Packet");
    // The code wins over the id when both are given, and only one of them is passed on. With
    // neither there is nothing to open, so no arguments come back.
    EXPECT_EQ(red_packet::detailArguments("", "42"), (QVariantMap{{"id", "42"}}));
    EXPECT_EQ(red_packet::detailArguments("C", "42"), (QVariantMap{{"code", "C"}}));
    EXPECT_FALSE(red_packet::detailArguments("", ""));
}

TEST(RedPacketSandbox, SplitGivesEveryShareItsMinimumAndKeepsTheTotal)
{
    // The total 0.05 for five leaves no room: each share must be exactly 0.01. The total 7.123 has
    // a third decimal, which would be lost if every share were cut to cents.
    for (const auto& [total, count] : std::vector<std::pair<const char*, int>>{{"10", 3}, {"0.05", 5}, {"7.123", 4}, {"1", 1}}) {
        const QList<Decimal> shares = SandboxRedPacket::split(Decimal::fromString(total), count, 11);
        ASSERT_EQ(shares.size(), count) << total;
        Decimal sum;
        for (const Decimal& s : shares) {
            EXPECT_GE(s, Decimal::fromString("0.01")) << total;
            sum += s;
        }
        // The sum is compared exactly, without a tolerance, because decimals add up without error.
        EXPECT_EQ(sum, Decimal::fromString(total));
    }
    // Five shares need at least 0.05, so 0.04 can't be split and the list is empty.
    EXPECT_TRUE(SandboxRedPacket::split(Decimal::fromString("0.04"), 5, 1).isEmpty());
}

// Adds nothing to its base; it gives the tests below a suite name of their own.
class RedPackageRepositoryTest : public InviteSandboxTest
{
};

TEST_F(RedPackageRepositoryTest, ReadsTheSandboxsAnswers)
{
    signInDemo();
    EXPECT_EQ(await(RedPackageRepository::getRedPacketSwitch()), true);
    const auto limits = await(RedPackageRepository::getRedPacketCurrencyList());
    ASSERT_TRUE(limits);
    // The size is asserted before first() is called, as first() on an empty list is not allowed.
    ASSERT_EQ(limits->size(), 2);
    EXPECT_EQ(limits->first().currency, "MVT");

    // Pages count from 1. A full page of 20 with a larger total shows that the total covers all
    // pages, not just this one.
    const auto first = await(RedPackageRepository::getSendRecords(false, 1));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->items.size(), 20);
    EXPECT_GT(first->totalCount.value_or(0), 20);
    const auto sent = sandbox().requests(QStringLiteral("/v1/redpacket/digital-bonus/send/records"));
    ASSERT_FALSE(sent.isEmpty());
    EXPECT_EQ(sent.last().query.queryItemValue("pageIndex"), "1");
    EXPECT_EQ(sent.last().query.queryItemValue("pageSize"), "20");

    // The code is taken from the list just read, so the detail request asks for a packet the
    // sandbox knows.
    const QString code = first->items.first().code.value_or(QString());
    const auto detail = await(RedPackageRepository::getRedPacketDetail(code));
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->code, code);
    // A code is one path segment, whatever it holds.
    EXPECT_EQ(RedPackageRepository::codePath("detail", "a/b c"), "/v1/redpacket/digital-bonus/detail/a%2Fb%20c");

    // An unknown code is refused with the red packet message and yields nothing.
    EXPECT_FALSE(await(RedPackageRepository::getRedPacketDetail(QStringLiteral("NOPE1234"))));
    EXPECT_EQ(shownErrors().value(0), "Red Packet Does Not Exist");
}

TEST_F(RedPackageRepositoryTest, AClaimThatTimesOutIsNotSentAgain)
{
    signInDemo();
    // A packet of the demo's with shares left, claimed by nobody yet.
    const auto first = await(RedPackageRepository::getSendRecords(false, 1));
    ASSERT_TRUE(first);
    const QString code = first->items.first().code.value_or(QString());
    SandboxRedPacket::of(sandbox()).setLateClaims(3000);
    bool done = false;
    std::optional<RepoResult<ReceiveRedPacketResponse>> answer;
    // The coroutine uses the captures of this closure after it has been suspended, so the closure
    // is kept in a named variable that outlives the task. Calling a temporary lambda here would
    // leave the captures dangling.
    auto claim = [&]() -> QCoro::Task<> {
        answer = co_await RedPackageRepository::receiveRedPacket(code);
        done = true;
    };
    QCoro::Task<> task = claim();
    const QString path = QStringLiteral("/v1/redpacket/digital-bonus/receive/") + code;
    // The clock may move only after the request has arrived; otherwise the wait under test might
    // not have begun.
    ASSERT_TRUE(waitFor([&] { return !sandbox().requests(path).isEmpty(); }));
    advance(21000); // past the client's time-out (a claim without a body gets time to connect and to answer)
    ASSERT_TRUE(waitFor([&] { return done; }));
    advance(60000); // time for any retry
    // There are two layers to check: the optional says that the coroutine delivered a result, and
    // the result inside it must be a failure.
    ASSERT_TRUE(answer);
    ASSERT_FALSE(*answer);
    EXPECT_TRUE(answer->error().unknown()) << "it may have been claimed";
    // The count is taken after the extra wait, so a delayed retry would show up as a second
    // request.
    EXPECT_EQ(sandbox().requests(path).size(), 1);
}

} // namespace
