/*
 * Checks how coupon records are read, shown and written, and how the coupon repository pages,
 * claims and redeems them. The plain tests build a record from a short JSON text through item(),
 * or set its fields directly, then compare the display texts with fixed strings. The last test
 * runs against the sandbox server through the network fixture. Its steps share one signed-in
 * session, so their order matters: the signed-out call comes before signIn(), and the unclaimed
 * count is read after a claim.
 */
#include "features/trade/common/apis/coupon_repository.h"
#include "features/trade/common/apis/spot_trade_repository.h"

#include "common/network/network_fixture_test.h"
#include "sandbox/src/coupons/sandbox_coupons.h"
#include "sandbox/src/sandbox_server.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

// A text that fromJson refuses fails the expectation, with the JSON in the message. The helper
// then returns an empty coupon, so the remaining checks of the test still run.
CouponPageItem item(const char* json)
{
    const auto c = CouponPageItem::fromJson(QJsonDocument::fromJson(json).object());
    EXPECT_TRUE(c.has_value()) << json;
    return c.value_or(CouponPageItem{});
}

TEST(CouponPageItemTest, UsedAndRemainingNeverExceedTheFaceValue)
{
    struct Case
    {
        const char* json;
        const char* face;
        const char* used;
        const char* remain;
        double percent;
    };
    // The first row pins the rounding: a used amount of 0.00001 shows as 0.0001, rounded up at
    // four places, while the remaining 99.99999 shows as 99.9999, rounded down. An absent face
    // value shows "-" but counts as zero in the remainder, so 3 used gives -3. With 15 used of 10
    // the remainder goes to -5, yet the share stops at 1.
    const Case cases[] = {
        {R"({"distributeAmount":100,"usedAmount":0.00001})", "100", "0.0001", "99.9999", 0.0000001},
        {R"({"distributeAmount":50,"usedAmount":12.5})", "50", "12.5", "37.5", 0.25},
        {R"({"usedAmount":3})", "-", "3", "-3", 0},
        {R"({"distributeAmount":0,"usedAmount":0})", "0", "0", "0", 0},
        {R"({"distributeAmount":10,"usedAmount":15})", "10", "15", "-5", 1},
    };
    for (const auto& c : cases) {
        const auto coupon = item(c.json);
        EXPECT_EQ(coupon.displayDistributeAmount(), c.face) << c.json;
        EXPECT_EQ(coupon.displayUsedAmount(), c.used) << c.json;
        EXPECT_EQ(coupon.displayRemainAmount(), c.remain) << c.json;
        // The tolerance lies far below the first row's share of 0.0000001, so a result of plain
        // zero would fail there.
        EXPECT_NEAR(coupon.usedPercent(), c.percent, 1e-12) << c.json;
    }
    // The unit is put in upper case, and a coupon with no currency falls back to USDT.
    EXPECT_EQ(item(R"({"currency":"usdt"})").displayUnit(), "USDT");
    EXPECT_EQ(item("{}").displayUnit(), "USDT");
    EXPECT_EQ(item(R"({"useProportion":0.5})").deductionRatio(), "50");
    EXPECT_EQ(item("{}").deductionRatio(), "0");
    EXPECT_EQ(item("{}").displayCouponExpireTime(), "-");
}

TEST(CouponPageItemTest, AvailableAfterTexts)
{
    const qint64 now = 1700000000000, minute = 60000, hour = 60 * minute;
    // Waits are rounded up to whole units: 25 hours reads as 2 days, and 90 minutes as 2 hours.
    // Exactly 24 hours is already counted in days. A wait of zero still gives "1 hour"; the text
    // goes empty only once the start lies in the past, here by 1 ms.
    const std::pair<qint64, const char*> cases[] = {
        {25 * hour, "Available after 2 days"},
        {24 * hour, "Available after 1 day"},
        {48 * hour + minute, "Available after 3 days"},
        {90 * minute, "Available after 2 hours"},
        {30 * 1000, "Available after 1 hour"},
        {0, "Available after 1 hour"},
        {-1, ""},
    };
    for (const auto& [wait, text] : cases) {
        CouponPageItem c;
        c.effectiveStartTime = now + wait;
        EXPECT_EQ(c.displayDiffTime(now), text) << wait;
    }
    CouponPageItem c;
    c.effectiveStartTime = now - hour;
    c.couponExpireTime = now + hour;
    EXPECT_TRUE(c.isInValidityPeriod(now));
    EXPECT_FALSE(c.isInValidityPeriod(now + 2 * hour));
}

TEST(CouponPageItemTest, KindsStatusesAndWrongTypes)
{
    EXPECT_EQ(item(R"({"couponType":"BONUS","userCouponStatus":"ACTIVE"})").couponType, CouponType::experienceGold);
    // An unknown status text does not refuse the record: item() still expects a coupon, and only
    // the status is left absent.
    EXPECT_FALSE(item(R"({"couponType":"bonus","userCouponStatus":"active"})").userCouponStatus.has_value());
    // A number sent as text does refuse the record, for a whole number here and for an amount on
    // the next line.
    EXPECT_FALSE(CouponPageItem::fromJson(QJsonDocument::fromJson(R"({"id":"7"})").object()).has_value());
    EXPECT_FALSE(CouponPageItem::fromJson(QJsonDocument::fromJson(R"({"distributeAmount":"7"})").object()).has_value());
    EXPECT_EQ(userCouponStatusTitle(UserCouponStatus::init, 2), "Unclaimed (2)");
    EXPECT_EQ(userCouponStatusTitle(UserCouponStatus::active, 0), "In Use (0)");
    // The risk title carries no count, although 5 is passed; trimmed() drops the blanks around it.
    EXPECT_EQ(userCouponStatusTitle(UserCouponStatus::risk, 5).trimmed(), "Expired");
    EXPECT_EQ(couponTypeTitle(CouponType::deduction), "deduct amount");
    EXPECT_EQ(couponStatusFromString("FROZEN"), CouponStatus::frozen);
    EXPECT_FALSE(couponStatusFromString("available").has_value()) << "voucher states match exactly";
}

TEST(CouponPageItemTest, WrittenInTheRecordsKeyOrder)
{
    // The input starts with userId and id, so the expected start of the output shows that the
    // order comes from the record and not from the text read.
    const CouponPageItem c = item(R"({"userId":3,"id":9,"couponType":"COUPON","currency":"usdt","distributeAmount":12.5,"userCouponStatus":"USED"})");
    const QString text = dumpCompactString(c.toJson());
    EXPECT_TRUE(text.startsWith(R"({"couponType":"COUPON","userCouponStatus":"USED","accountId":null,"couponExpireTime":null,)")) << text.toStdString();
    EXPECT_TRUE(text.endsWith(R"("useProportion":null,"usedAmount":null,"userId":3})")) << text.toStdString();
    // The written text holds null for the absent fields, so reading it back also shows that null
    // is taken as absent.
    EXPECT_EQ(CouponPageItem::fromJson(toQJsonValue(c.toJson()).toObject()).value().distributeAmount, 12.5) << "reads back";

    CouponModel voucher;
    voucher.nftId = "n1";
    voucher.amount = "5";
    voucher.currencyId = 2;
    voucher.status = CouponStatus::frozen;
    EXPECT_EQ(dumpCompactString(voucher.toJson()),
              R"({"nftId":"n1","currencyId":2,"currency":null,"amount":"5","createdTime":null,"status":"FROZEN"})");
}

TEST(CouponPageListReqTest, QueryOfATab)
{
    using Q = QList<QPair<QString, QString>>;
    // The risk tab asks for two states at once, "EXPIRE,RISK", and the type "all" sends no
    // couponType key.
    CouponPageListReq r{CouponBizType::future, UserCouponStatus::risk, CouponType::all, 3};
    EXPECT_EQ(r.toJson(), (Q{{"biz", "FUTURE"}, {"userCouponStatus", "EXPIRE,RISK"}, {"page", "3"}, {"pageSize", "20"}}));
    r = {CouponBizType::spot, UserCouponStatus::init, CouponType::deduction, 1};
    EXPECT_EQ(r.toJson(),
              (Q{{"biz", "SPOT"}, {"userCouponStatus", "INIT"}, {"couponType", "COUPON"}, {"page", "1"}, {"pageSize", "20"}}));
    CouponPageListResp resp;
    // 41 coupons fill two pages of 20 and leave one over, which makes three pages.
    resp.totalCount = 41;
    EXPECT_EQ(resp.pageCount(), 3);
}

class CouponPagesTest : public NetworkTest
{
};

TEST_F(CouponPagesTest, PagesClaimsAndCodes)
{
    EXPECT_FALSE(await(CouponRepository::couponPageList({}, false)).has_value()) << "signed out";
    signIn();
    // A full first page holds 20 items, and more than two pages means a total of at least 41.
    const auto used = await(CouponRepository::couponPageList({CouponBizType::spot, UserCouponStatus::used, std::nullopt, 1}, false));
    ASSERT_TRUE(used && used->items);
    EXPECT_EQ(used->items->size(), 20);
    EXPECT_GT(used->pageCount(), 2);
    // Page 9 lies past the end: the call itself succeeds, so the response is present and only its
    // list is missing.
    const auto empty = await(CouponRepository::couponPageList({CouponBizType::future, UserCouponStatus::risk, std::nullopt, 9}, false));
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->items.has_value()) << "an empty page keeps items absent";

    const auto unclaimed = await(CouponRepository::couponPageList({CouponBizType::spot, UserCouponStatus::init, std::nullopt, 1}, false));
    ASSERT_TRUE(unclaimed && unclaimed->items && !unclaimed->items->isEmpty());
    const auto claimed = await(CouponRepository::exchangeCoupon(CouponBizType::spot, *unclaimed->items->front().couponNo));
    ASSERT_TRUE(claimed);
    EXPECT_EQ(claimed->userCouponStatus, UserCouponStatus::active);
    EXPECT_EQ(await(CouponRepository::couponUnclaimedCount(CouponBizType::spot)), 1);

    int handled = 0;
    // The handler stores the error code through a reference to the local, and the awaited result
    // is still empty even though the handler returns true.
    EXPECT_FALSE(await(CouponRepository::exchangeCoupon(CouponBizType::spot, "NOPE", [&](const ApiException& e) {
                     handled = int(e.code.value_or(0));
                     return true;
                 })).has_value());
    EXPECT_EQ(handled, SandboxCoupons::kInvalidCodeError);
    const auto redeemed = await(CouponRepository::exchangeCoupon(CouponBizType::future, SandboxCoupons::kFuturesRedeemCode));
    ASSERT_TRUE(redeemed);
    EXPECT_EQ(redeemed->displayDistributeAmount(), "50");
    // The refused code was sent earlier, so last() picks the request of the successful redemption.
    const auto body = QJsonDocument::fromJson(sandbox().requests("/v1/invite/bonus/grant").last().body).object();
    EXPECT_EQ(body.value("bizType").toString(), "FUTURE");
    EXPECT_EQ(body.value("bonusCode").toString(), "FUTURES50");
}

} // namespace
