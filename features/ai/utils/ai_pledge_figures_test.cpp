// The pledge screens' rules without a network: query times of a date filter and its label, the
// checks of a pledge and a release at their bounds, the route's tab, and the flow records' names,
// signs, amounts, slots and detail rows, the numeric types reading exactly like their names.
#include "features/ai/utils/ai_pledge_figures.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace ai_pledge;

namespace {

// Builds the time in the machine's own zone, so the expectations below hold wherever the tests
// run.
qint64 local(int y, int m, int d, int h = 0, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min)).toMSecsSinceEpoch();
}

// Reads the record in lenient mode. A typing mistake in the JSON would give an empty object rather
// than an error, so it would show up as "--" or empty values in the expectations.
AiPledgeFlowItem flow(const char* json)
{
    return AiPledgeFlowItem::fromJson(QJsonDocument::fromJson(QByteArray(json)).object(), AiReadMode::lenient);
}

// Flattens rows to "label=value" for searching without regard to their order. Other keys are
// dropped, so the "toggle" flag has to be read from the map itself.
QStringList labels(const QVariantList& rows)
{
    QStringList out;
    for (const QVariant& r : rows)
        out << r.toMap().value("label").toString() + "=" + r.toMap().value("value").toString();
    return out;
}

} // namespace

TEST(AiPledgeFigures, RangesBecomeLocalDaysWithAnExclusiveEndAndLabels)
{
    // Both ends lie inside a day: 3 March 15:30 goes back to 3 March 00:00, and 5 March 09:00 goes
    // on to 6 March 00:00, which covers three whole days.
    const DateRange range{local(2026, 3, 3, 15, 30), local(2026, 3, 5, 9)};
    EXPECT_EQ(rangeStartTime(range), local(2026, 3, 3));
    EXPECT_EQ(rangeEndTime(range), local(2026, 3, 6)) << "the whole last day";
    // Each bound is judged by itself; a set bound on the other side does not help an unset one.
    EXPECT_FALSE(rangeStartTime({0, 5}).has_value());
    EXPECT_FALSE(rangeEndTime({5, 0}).has_value());

    // A fixed "now" keeps the presets and the labels compared with them on the same day.
    const QDateTime now(QDate(2026, 4, 10), QTime(12, 0));
    EXPECT_EQ(dateFilterLabel({}, now), "Date");
    // An end without a start still counts as no filter.
    EXPECT_EQ(dateFilterLabel({0, local(2026, 4, 1)}, now), "Date");
    EXPECT_EQ(dateFilterLabel(lastThirtyDays(now), now), "Last 30 Days");
    EXPECT_EQ(dateFilterLabel(last180Days(now), now), "Last 180 Days");
    EXPECT_EQ(dateFilterLabel(last360Days(now), now), "Past 360 Days");
    // A preset is recognised by comparing the range with what the preset gives now. The same range
    // seen one day later no longer matches, so its two dates are shown instead.
    const DateRange kept = lastThirtyDays(now);
    EXPECT_EQ(dateFilterLabel(kept, now.addDays(1)), formatDateYmd(kept.startTime) + "-" + formatDateYmd(kept.endTime));
    EXPECT_EQ(formatDateYmd(local(2026, 3, 9)), "2026/03/09");
}

TEST(AiPledgeFigures, TheRouteTabIsAnIntOrIntegerTextClamped)
{
    const struct
    {
        QVariant value;
        // 7 is clamped to 3 and -1 to 0. The double 1.0 passes as an integer, but true must give
        // 0, although a plain QVariant conversion to int would make it 1.
        int tab;
    } cases[] = {{7, 3}, {"2", 2}, {-1, 0}, {"x", 0}, {QVariant(), 0}, {1.0, 1}, {true, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(initialTabIndex(QVariantMap{{"initialTabIndex", c.value}}), c.tab) << c.value.toString().toStdString();
    EXPECT_EQ(initialTabIndex(QVariant("not a map")), 0);
}

TEST(AiPledgeFigures, PledgeAndReleaseChecksAtTheirBounds)
{
    // The missing amount adds 0, so 12.5 + 7.25 gives 19.75, which is the upper bound of the
    // pledge checks below.
    const Decimal available = sumOf({QString("12.5"), QString("7.25"), std::nullopt});
    EXPECT_EQ(available.toPlainString(), "19.75");
    const auto d = [](const char* s) { return Decimal::fromString(s); };
    // The missing selection is reported first, even though 100 is also more than the 19.75
    // available.
    EXPECT_EQ(pledgeWarningKey(0, d("100"), available), "ai_stake_text_069");
    EXPECT_EQ(pledgeWarningKey(1, d("0"), available), "finance_pledge_amount_input_placeholder");
    // The smallest pledge is 10: 9 is refused and 10 passes. The upper bound is inclusive too, so
    // the whole 19.75 can be pledged.
    EXPECT_EQ(pledgeWarningKey(1, d("9"), available), "ai_stake_text_085");
    EXPECT_EQ(pledgeWarningKey(1, d("10"), available), "");
    EXPECT_EQ(pledgeWarningKey(1, d("19.75"), available), "");
    EXPECT_EQ(pledgeWarningKey(1, d("20"), available), "ai_stake_text_017");

    EXPECT_EQ(repayWarningKey(0, d("5"), d("50")), "ai_stake_text_069");
    EXPECT_EQ(repayWarningKey(1, d("0"), d("50")), "ai_stake_text_067");
    // A release has its own minimum of 1, with a different key from the one for a zero amount.
    EXPECT_EQ(repayWarningKey(1, d("0.5"), d("50")), "ai_stake_text_101");
    EXPECT_EQ(repayWarningKey(1, d("1"), d("50")), "");
    EXPECT_EQ(repayWarningKey(1, d("50.01"), d("50")), "ai_stake_text_096");

    EXPECT_EQ(twoDecimals(QString("500.555")), "500.56");
    EXPECT_EQ(twoDecimals(QString("abc")), "0.00");
    const qint64 ms = local(2026, 3, 9, 8, 5);
    // The seconds value is about 1.77 × 10^9, below the 10^12 limit, so it is multiplied by 1000.
    // The chosen time has no fraction of a second, so the division loses nothing.
    EXPECT_EQ(formatCreateTime(QString::number(ms / 1000)), formatCreateTime(QString::number(ms)));
    EXPECT_EQ(formatCreateTime(QString::number(ms)), "2026-03-09 08:05:00");
    EXPECT_EQ(formatCreateTime(QString("0")), "--");
    EXPECT_EQ(formatCreateTime(std::nullopt), "--");
}

TEST(AiPledgeFigures, NumericFlowTypesReadExactlyLikeTheirNames)
{
    // The direction belongs to the type. Every amount below is "-5", so a sign taken from the
    // amount would fail for the three incoming kinds.
    const struct
    {
        const char* name;
        const char* number;
        bool incoming;
    } kinds[] = {{"PLEDGE", "1", true},
                 {"REPAYMENT", "2", true},
                 {"FEE_DEDUCTION", "3", false},
                 {"LIQUIDATION", "4", false},
                 {"LIQUIDATION_RELEASE", "5", true}};
    for (const auto& k : kinds) {
        // The two records also differ in the case of the status, so equal cards show that neither
        // the type's spelling nor the status's case matters.
        const AiPledgeFlowItem byName = flow(QString(R"({"flowType":"%1","status":"success","amount":"-5"})").arg(k.name).toUtf8());
        const AiPledgeFlowItem byNumber = flow(QString(R"({"flowType":"%1","status":"SUCCESS","amount":"-5"})").arg(k.number).toUtf8());
        EXPECT_EQ(isPositiveFlow(byName), k.incoming) << k.name;
        EXPECT_EQ(flowCard(byNumber), flowCard(byName)) << k.number << " reads like " << k.name;
    }
    EXPECT_EQ(flowTitle(flow(R"({"flowType":1})")), "Pledge Transfer to Futures") << "a number as a JSON number";
    const AiPledgeFlowItem fee = flow(R"({"flowType":"FEE_DEDUCTION","status":"success"})");
    EXPECT_EQ(statusText(fee), "Deducted");
    EXPECT_EQ(flowResultText(fee), "Fee deducted");
    EXPECT_EQ(statusText(flow(R"({"flowType":"PLEDGE","status":"FAILED"})")), "Failed");
    // An unknown type with an empty remark has two different placeholders: "--" as title and "-"
    // as status.
    const AiPledgeFlowItem other = flow(R"({"flowType":"BONUS","status":"SUCCESS","remark":""})");
    EXPECT_EQ(flowTitle(other), "--");
    EXPECT_EQ(statusText(other), "-");
    // For a type outside the five, the description can still mark the flow as incoming.
    EXPECT_TRUE(isPositiveFlow(flow(R"({"flowType":"BONUS","flowTypeDesc":"Transfer In bonus"})")));
    EXPECT_EQ(flowTypeLabel(""), "All Types");
    EXPECT_EQ(flowTypeLabel("1"), "All Types") << "the filter stores names only";
    EXPECT_EQ(flowTypeLabel("REPAYMENT"), "Repayment Redemption");
    EXPECT_EQ(flowTypeOptions().size(), 6);
}

TEST(AiPledgeFigures, AmountsSlotsAndTimes)
{
    EXPECT_EQ(normalizedAmount(QString("-12.3456")), "12.3456");
    // Rounding would give 12.35 here.
    EXPECT_EQ(normalizedAmount(QString("-12.3456"), 2), "12.34") << "cut, never rounded";
    EXPECT_EQ(normalizedAmount(QString("7"), 2), "7.00");
    EXPECT_EQ(normalizedAmount(QString("+1.5"), 3), "1.500");
    // With no digits asked for, the decimal point goes as well.
    EXPECT_EQ(normalizedAmount(QString("9.99"), 0), "9");
    EXPECT_EQ(normalizedAmount(std::nullopt, 2), "0.00");

    // The hour names the end of its slot, so hour 0 reaches back to 23:00 of the day before.
    EXPECT_EQ(billingPeriod(0), "23:00-00:00");
    EXPECT_EQ(billingPeriod(5), "04:00-05:00");
    EXPECT_EQ(billingPeriod(23), "22:00-23:00");
    EXPECT_EQ(billingPeriod(24), "--");
    EXPECT_EQ(billingPeriod(-1), "--");

    // The text carries its own offset and its clock time is kept, so this passes in any machine
    // zone; the epoch values below are converted to local time.
    EXPECT_EQ(formatFlowTime(QString("2026-03-09T08:05:07+08:00")), "2026-03-09 08:05:07") << "in its own zone";
    const qint64 ms = local(2026, 3, 9, 8, 5);
    EXPECT_EQ(formatFlowTime(QString::number(ms)), "2026-03-09 08:05:00");
    EXPECT_EQ(formatFlowTime(QString::number(ms / 1000)), "2026-03-09 08:05:00");
    // Text that is neither a date nor a number is shown unchanged; only empty text becomes "--".
    EXPECT_EQ(formatFlowTime(QString("soon")), "soon");
    EXPECT_EQ(formatFlowTime(QString()), "--");
}

TEST(AiPledgeFigures, DetailRowsOfEachType)
{
    // The first entry has both ids and vevozOrderId wins; the second falls back to pledgeOrderId.
    // The 5 still takes a row, so the numbers follow the entries' positions.
    const QStringList repay = labels(detailRows(flow(R"({"flowType":"2","amount":"30","status":"SUCCESS",
        "extInfo":{"orderRefs":[{"vevozOrderId":"V1","pledgeOrderId":"P1"},{"pledgeOrderId":"P2"},5]}})")));
    EXPECT_TRUE(repay.contains("Related Order1=V1"));
    EXPECT_TRUE(repay.contains("Related Order2=P2"));
    EXPECT_TRUE(repay.contains("Related Order3=--")) << "an entry that is no map";
    EXPECT_TRUE(repay.contains("Redemption Amount=30 USDT"));
    // A single id directly in extInfo gets the label without a number.
    EXPECT_TRUE(labels(detailRows(flow(R"({"flowType":"REPAYMENT","extInfo":{"pledgeOrderId":"P9"}})"))).contains("Related Order=P9"));

    const AiPledgeFlowItem fee = flow(R"({"flowType":"3","amount":"-0.0502","status":"SUCCESS","extInfo":{"outstandingAmount":502,
        "feeDetails":[{"billingHour":"5","outstandingAmount":"502.129","feeAmount":"0.0021","feeRate":"0.0000042"},{"billingHour":"x"}]}})");
    const QVariantList feeRows = detailRows(fee);
    EXPECT_TRUE(labels(feeRows).contains("Pledge Quota=502.00 USDT"));
    // The toggle is expected on the last row, so a row added after the fee row would break this
    // check.
    EXPECT_TRUE(feeRows.last().toMap().value("toggle").toBool());
    const QVariantList table = feeTableRows(fee);
    ASSERT_EQ(table.size(), 2);
    EXPECT_EQ(table[0].toMap().value("slot"), "04:00-05:00");
    // 502.129 is cut to 502.12, not rounded to 502.13.
    EXPECT_EQ(table[0].toMap().value("base"), "502.12");
    // An unreadable hour keeps its line in the table, with "--" as its slot.
    EXPECT_EQ(table[1].toMap().value("slot"), "--");
    EXPECT_EQ(hourlyRate(fee), "0.0000042");
    EXPECT_FALSE(detailRows(flow(R"({"flowType":"3"})")).last().toMap().value("toggle").toBool()) << "no details, no toggle";

    const QStringList liquidation = labels(detailRows(flow(R"({"flowType":"4","amount":"-80.456","extInfo":
        {"liquidationItems":[{"pledgeOrderId":"P1"},{"pledgeOrderId":"P2"}]}})")));
    // -80.456 loses its sign and is cut to two decimals. Item numbers start at 1, so P2 is the
    // second order.
    EXPECT_TRUE(liquidation.contains("VeVoz Pledge Amount=80.45 USDT"));
    EXPECT_TRUE(liquidation.contains("Order ID2=P2"));
    EXPECT_TRUE(labels(detailRows(flow(R"({"flowType":"5","amount":"12"})"))).contains("Release Amount=12.00 USDT"));
    EXPECT_TRUE(labels(detailRows(flow(R"({"flowType":"1","extInfo":{"vevozPrincipal":"100"}})"))).contains("VeVoz Principal=100.00 USDT"));
}

// Figures and ids of a flow's details sent as numbers show the digits sent, however long.
TEST(AiPledgeFigures, NumbersInTheDetailsShowTheDigitsSent)
{
    EXPECT_EQ(hourlyRate(flow(R"({"flowType":"3","extInfo":{"feeDetails":[{"feeRate":0.1}]}})")), "0.1");
    // Default formatting of this number as a double would give an exponent, 4.2e-06.
    EXPECT_EQ(hourlyRate(flow(R"({"flowType":"3","extInfo":{"feeDetails":[{"feeRate":0.0000042}]}})")), "0.0000042");
    // This id is above 2^53, so passing it through a double would change its last digits.
    const QStringList repay = labels(detailRows(flow(R"({"flowType":"2","amount":"30","status":"SUCCESS",
        "extInfo":{"orderRefs":[{"vevozOrderId":1234567890123456789},{"pledgeOrderId":"P2"}]}})")));
    EXPECT_TRUE(repay.contains("Related Order1=1234567890123456789")) << repay.join(", ").toStdString();
}

TEST(AiPledgeFigures, TheNoticeFrameFollowsThePixelRatio)
{
    EXPECT_EQ(captureMargin(3), 48);
    EXPECT_EQ(captureMargin(2), 32);
    // 16 × 2.625 is exactly 42, so a fractional ratio can still give a whole frame.
    EXPECT_EQ(captureMargin(2.625), 42);
    // The frame is added on both sides: 1029 + 2 × 48 = 1125 and 2400 + 2 × 48 = 2496.
    EXPECT_EQ(captureSize(QSize(1029, 2400), 3), QSize(1125, 2496));
    EXPECT_NE(noticeFileName(1000), noticeFileName(1001));
    EXPECT_EQ(noticeFileName(1700000000123), "pledge_risk_notice_1700000000123.png");
}
