// Applying a page of the commission and rebate screens: a 20-row rebate record page and a 20-row
// invitation record page read and turned into their table cells, a page of 20 invited users read,
// the VIP table and both rings built. Target: within one 16 ms frame (well below it).
#include "features/invite/controller/invite_rebate_detail_controller.h"
#include "features/invite/models/invite_rebate_models.h"
#include "features/invite/widgets/invite_commission_pie_chart.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <benchmark/benchmark.h>

namespace {

// The answers are kept as raw bytes rather than parsed objects, so that each iteration pays for
// reading the JSON as well as for applying it.
struct Answers
{
    QByteArray rebates, invitations, users, vip;
};

// Makes the four answers with fixed contents, so runs are comparable. Only the three record lists
// follow the row count; the VIP table has 8 levels whatever is asked.
Answers answers(int rows)
{
    const qint64 day = 1767225600000; // 2026-01-01 UTC
    QJsonArray rebates, invitations, users, vip;
    for (int i = 0; i < rows; ++i) {
        // The trade date comes in both forms the reader may meet: text in each third row (0, 3, up
        // to 18, so 7 of 20) and milliseconds in the others. Times step back 45 minutes a row, so
        // row 1 falls at 23:15 UTC on the day before.
        rebates.append(QJsonObject{{"inviterUserId", "10001"},
                                   {"inviteeNickname", QStringLiteral("trader%1").arg(i)},
                                   {"inviteeUserId", QString::number(2000100 + i)},
                                   {"tradeDate", i % 3 ? QJsonValue(day - i * 2700000LL) : QJsonValue("2026-01-01")},
                                   {"rebateTime", day - i * 2700000LL},
                                   {"rebateRate", "45"},
                                   {"rebateAmount", QString::number(12.3456789 + i, 'f', 8)},
                                   {"inviteLevel", 1 + i % 2},
                                   {"tradeAmount", QString::number(25000.5 + i * 13, 'f', 2)}});
        // Invitations lie one day apart and expire 365 days after the base day. The LL suffix
        // matters: 86,400,000 x 365 is 31,536,000,000, which does not fit a 32-bit int.
        invitations.append(QJsonObject{{"inviterUserId", "10001"},
                                       {"inviteeNickname", QStringLiteral("friend%1").arg(i)},
                                       {"inviteeUid", QString::number(2000200 + i)},
                                       {"inviteTime", day - i * 86400000LL},
                                       {"tradeAmount", QString::number(9000.25 + i, 'f', 2)},
                                       {"rebateAmount", QString::number(4.5 + i, 'f', 4)},
                                       {"inviteLevel", 1 + i % 2},
                                       {"expireTime", day + 86400000LL * 365}});
        // The user id is a number here, while the record pages carry ids as text. Rows 0, 5, 10
        // and 15 have a null nickname and rows 0, 4, 8, 12 and 16 a null picture, so the
        // missing-value paths are measured too.
        users.append(QJsonObject{{"userId", 2000300 + i},
                                 {"nickName", i % 5 ? QJsonValue(QStringLiteral("user%1").arg(i)) : QJsonValue()},
                                 {"userName", QStringLiteral("u%1@example.com").arg(i)},
                                 {"headImg", i % 4 ? QJsonValue("https://static.example/a.png") : QJsonValue()},
                                 {"veVozHosting", QString::number(1200.5 + i, 'f', 2)},
                                 {"totalContractReturn", "1.2K"}});
    }
    // The first rate runs from 25 at level 1 to 60 at level 8, sent as text like the amounts.
    for (int level = 1; level <= 8; ++level)
        vip.append(QJsonObject{{"name", QStringLiteral("VIP%1").arg(level)}, {"level", level},
                               {"firstLevelRate", QString::number(20 + level * 5)}, {"secondLevelRate", QString::number(level)},
                               {"tradeAmount", QString::number(level * 100000)}, {"assetsAmount", QString::number(level * 5000)}});
    // Wraps each payload in the "data" envelope that dataOf takes off again.
    const auto bytes = [](const QJsonObject& data) { return QJsonDocument(QJsonObject{{"data", data}}).toJson(QJsonDocument::Compact); };
    Answers a;
    // The totals fit pages of 20: 320 records make 16 pages, and 90 invitations make 4.5, rounded
    // up to 5. They stay fixed if another row count is passed.
    a.rebates = bytes(QJsonObject{{"totalCount", 320}, {"pageCount", 16}, {"items", rebates}});
    a.invitations = bytes(QJsonObject{{"total", 90}, {"pageCount", 5}, {"items", invitations}});
    a.users = bytes(QJsonObject{{"total", 75}, {"items", users}});
    a.vip = bytes(QJsonObject{{"items", vip}});
    return a;
}

// Qt's conversions give an empty object for bytes that do not parse or have no "data", so a broken
// fixture would show up as an oddly fast run and not as an error.
QJsonObject dataOf(const QByteArray& b)
{
    return QJsonDocument::fromJson(b).object().value("data").toObject();
}

void BM_ApplyRecordPages(benchmark::State& state)
{
    const Answers a = answers(int(state.range(0)));
    using C = InviteRebateDetailController;
    for (auto _ : state) {
        // Made anew in each iteration and filled by both loops: 20 rebate rows, then 20 invitation
        // rows.
        QVariantList rows;
        const auto rebates = InviteRebateRecordList::fromJson(dataOf(a.rebates));
        // A missing item list becomes an empty one, so the loop runs zero times. A missing rate
        // shows as "0%", and "45" as "45%".
        for (const InviteRebateRecordItem& i : rebates.items.value_or(QList<InviteRebateRecordItem>()))
            rows.append(QVariantMap{{"uid", i.inviteeUserId.value_or(QString())}, {"c1", C::amountCell(i.rebateAmount)},
                                    {"c2", i.rebateRate.value_or(QStringLiteral("0")) + QLatin1Char('%')},
                                    {"c3", C::timeCell(i.rebateTime)}, {"c4", C::levelCell(i.inviteLevel)}});
        const auto invitations = InviteUserRecordList::fromJson(dataOf(a.invitations));
        // The cells use the same keys as the rebate rows, but c2 holds the trade amount here
        // instead of the rate.
        for (const InviteUserRecordItem& i : invitations.items.value_or(QList<InviteUserRecordItem>()))
            rows.append(QVariantMap{{"uid", i.inviteeUid.value_or(QString())}, {"c1", C::amountCell(i.rebateAmount)},
                                    {"c2", C::amountCell(i.tradeAmount)}, {"c3", C::timeCell(i.inviteTime)},
                                    {"c4", C::levelCell(i.inviteLevel)}});
        benchmark::DoNotOptimize(rows);

        QList<InvitedUser> users;
        for (const QJsonValue& v : dataOf(a.users).value("items").toArray())
            users.append(InvitedUser::fromJson(v.toObject()));
        benchmark::DoNotOptimize(users);
        benchmark::DoNotOptimize(InviteRebateVipLevelList::fromJson(dataOf(a.vip)));
        // Neither ring depends on the answers; their inputs are constants, so this cost is the
        // same for any row count.
        benchmark::DoNotOptimize(invite_charts::commission(0.4, 0.3, 0.2));
        benchmark::DoNotOptimize(invite_charts::rebate(41, 25, 66));
    }
}
BENCHMARK(BM_ApplyRecordPages)->Arg(20)->Unit(benchmark::kMicrosecond);

} // namespace
