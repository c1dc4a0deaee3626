/*
 * Builds income figures on request from a date and a book instead of storing them. A request
 * passes through a shared wrapper that finds the book, turns the asked period into dates, drops
 * those outside the book's history and makes a Day for each remaining one; the routes then differ
 * in which parts of the Day they list or add up. Because a date gives the same made-up Day each
 * time, daily lists, running sums and balances agree across routes. Yesterday is the exception, as
 * it is taken from the book's balances.
 */
#include "sandbox/src/ai_market/sandbox_ai_ledger.h"

#include "sandbox/src/accounts/sandbox_accounts.h"
#include "sandbox/src/sandbox_server.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <cmath>

// The income statistics of the AI screens and the team's profit, per user: a book with income
// history (the demo's: 240 days) earns every day in each product kind, its team too; a fresh
// sign-up has none and gets empty lists. Periods are the client's local days between startTime and
// endTime (the last 30 days when none is given); days are stepped by the calendar, not by 24 hours.
namespace {

// The last index, kKinds - 1, is the income pool; the indexes before it are products. The key,
// base and term tables share this order and must change together.
constexpr int kKinds = 9;
// ai360, ai180, ai90, ai30, ai15, ai7, ai3, aiDaily, incomePool: the day's base earnings.
const char* kEarningKeys[kKinds] = {"ai360Earnings", "ai180Earnings", "ai90Earnings", "ai30Earnings", "ai15Earnings",
                                    "ai7Earnings", "ai3Earnings", "aiDailyEarnings", "incomePoolEarnings"};
const double kKindBase[kKinds] = {4.2, 2.6, 1.8, 3.1, 0.9, 0.6, 0.3, 2.4, 0.35};

// Mixes day and kind into a repeatable fraction from 0 to 0.9999. Unsigned arithmetic wraps by
// definition, so the overflow in the products is harmless and part of the mixing. Kind also serves
// as a channel number: makeDay uses 40 and up for draws that must not follow those of the product
// kinds.
double vary(qint64 day, int kind)
{
    quint64 x = quint64(day) * 6364136223846793005ULL + quint64(kind + 17) * 1442695040888963407ULL;
    x ^= x >> 29;
    x *= 0xBF58476D1CE4E5B9ULL;
    x ^= x >> 32;
    return double(x % 10000) / 10000.0;
}

double round4(double v)
{
    return std::round(v * 10000) / 10000;
}

// One local day's earnings, split by source. The three sums don't overlap in source: invest()
// covers the products, team() the four team parts, and total() adds the pool, which belongs to
// neither.
struct Day
{
    QDate date;
    qint64 ms = 0;
    double kinds[kKinds] = {};
    double direct = 0, indirect = 0, levelDiff = 0, peer = 0;
    double invest() const
    {
        // Stops one short of kKinds to leave the pool out; with it included, total() would count
        // the pool twice.
        double s = 0;
        for (int k = 0; k < kKinds - 1; ++k)
            s += kinds[k];
        return s;
    }
    double team() const { return direct + indirect + levelDiff + peer; }
    double total() const { return invest() + team() + kinds[kKinds - 1]; }
};

Day makeDay(const QDate& d)
{
    Day day;
    day.date = d;
    // Local midnight, which the routes send as the day's timestamp.
    day.ms = QDateTime(d, QTime(0, 0)).toMSecsSinceEpoch();
    // The Julian day number depends on the calendar date alone, so the time of the request has no
    // influence on the figures.
    const qint64 key = d.toJulianDay();
    for (int k = 0; k < kKinds; ++k)
        day.kinds[k] = round4(kKindBase[k] * (0.6 + 0.8 * vary(key, k)));
    // Some days the flexible product loses a little.
    if (vary(key, 40) < 0.12)
        day.kinds[7] = -round4(1.5 + 2 * vary(key, 41));
    // Each team part ranges from half to just under one and a half times its base, so direct lies
    // between 0.6 and 1.8.
    day.direct = round4(1.2 * (0.5 + vary(key, 50)));
    day.indirect = round4(0.7 * (0.5 + vary(key, 51)));
    day.levelDiff = round4(0.4 * (0.5 + vary(key, 52)));
    day.peer = round4(0.2 * (0.5 + vary(key, 53)));
    return day;
}

// The term of each earnings kind, in days (0: the flexible product).
const int kKindTerm[kKinds - 1] = {360, 180, 90, 30, 15, 7, 3, 0};

} // namespace

void SandboxAiLedger::installProfitRoutes()
{
    SandboxServer& srv = _server;
    const auto today = [this] { return QDateTime::fromMSecsSinceEpoch(_server.nowMs()).date(); };
    // A day of the book: yesterday is what the orders, the team and the pool earned as the balances
    // tell it, so the calendar, the charts and the AI tab's "yesterday" agree; older days are made up.
    const auto dayOf = [this, today](const Book& b, const QDate& d) {
        Day day = makeDay(d);
        // Today keeps its made-up figures, as do the days before yesterday.
        if (d != today().addDays(-1))
            return day;
        // Keyed by term in days, with 0 for the flexible product. A term missing from the map
        // earned nothing, so its made-up figure must be replaced by 0 and not left standing.
        const std::map<int, Decimal> byTerm = yesterdayByTerm(b);
        for (int k = 0; k < kKinds - 1; ++k) {
            const auto it = byTerm.find(kKindTerm[k]);
            day.kinds[k] = it == byTerm.end() ? 0 : it->second.toDouble();
        }
        day.kinds[kKinds - 1] = poolYesterday(b).toDouble();
        const double team = teamYesterday(b).toDouble();
        day.direct = round4(team * 0.48);
        day.indirect = round4(team * 0.28);
        day.levelDiff = round4(team * 0.16);
        // Peer takes what the three rounded parts leave, about 8 per cent, so the four add up to
        // the team's figure whatever the rounding did: 10 splits into 4.8, 2.8, 1.6 and 0.8.
        day.peer = round4(team - day.direct - day.indirect - day.levelDiff);
        return day;
    };
    // The asked days, oldest first.
    const auto period = [today](const SandboxRequest& r) {
        bool okStart = false, okEnd = false;
        const qint64 start = r.query.queryItemValue("startTime").toLongLong(&okStart);
        const qint64 end = r.query.queryItemValue("endTime").toLongLong(&okEnd);
        // Both ends count, so going back 29 days gives 30 dates.
        QDate from = today().addDays(-29), to = today();
        // Both times must parse, start must be above 0 and end must not come before it; otherwise
        // the whole default period stands, even if one of the two was usable.
        if (okStart && okEnd && start > 0 && end >= start) {
            from = QDateTime::fromMSecsSinceEpoch(start).date();
            to = QDateTime::fromMSecsSinceEpoch(end).date();
        }
        QList<QDate> out;
        // Capped at 400 dates, counted from the oldest, so a very long period loses its newest
        // days.
        for (QDate d = from; d.isValid() && d <= to && out.size() < 400; d = d.addDays(1))
            out.append(d);
        return out;
    };
    // The days of the period that the book has history for.
    const auto daysOf = [today, period, dayOf](const Book& b, const SandboxRequest& r) {
        QList<Day> out;
        for (const QDate& d : period(r)) {
            // Age 0 is today. With 240 days of history, ages 0 to 239 pass; future dates have a
            // negative age and drop out, and a book with 0 days passes none.
            const qint64 age = d.daysTo(today());
            if (age >= 0 && age < b.incomeDays)
                out.append(dayOf(b, d));
        }
        return out;
    };
    // Sums from the first day of the book's history to the day, inclusive.
    const auto upTo = [today, dayOf](const Book& b, const QDate& d, const std::function<double(const Day&)>& value) {
        double sum = 0;
        // Starts on the oldest day that daysOf would accept. A date before it gives 0, which lets
        // callers ask for the day before their first listed day without a special case.
        for (QDate x = today().addDays(-(b.incomeDays - 1)); x <= d; x = x.addDays(1))
            sum += value(dayOf(b, x));
        return sum;
    };
    const auto guest = [] { return SandboxReply::logInAgain(); };
    // A long period may be answered late, as a slow back end does.
    const auto answer = [this, period](const SandboxRequest& r, const QJsonValue& data) {
        SandboxReply reply = SandboxReply::ok(data);
        // Counts the days asked for, not those with history, so a fresh sign-up's long request is
        // delayed too. A period of exactly _slowRangeDays is not delayed.
        if (_slowRangeDelayMs > 0 && period(r).size() > _slowRangeDays)
            reply.delayMs = _slowRangeDelayMs;
        return reply;
    };
    // Registers a GET route whose handler can rely on a book: without one the reply is the log-in
    // one and data is not called. The lambdas are captured by copy because the handlers run after
    // this method has returned.
    const auto get = [&srv, this, guest, answer](const QString& path, std::function<QJsonValue(Book&, const SandboxRequest&)> data) {
        srv.addRoute("GET", path, [this, guest, answer, data](const SandboxRequest& r) {
            Book* b = bookOf(r);
            return b ? answer(r, data(*b, r)) : guest();
        });
    };

    get(QStringLiteral("/v1/invest/profit/balance/history"), [=, this](Book& b, const SandboxRequest& r) {
        QJsonArray out;
        const QList<Day> days = daysOf(b, r);
        if (days.isEmpty())
            return QJsonValue(out);
        // The balance grows by what was earned up to each day and ends at the account's total now.
        const auto total = [](const Day& d) { return d.total(); };
        double earned = upTo(b, days.first().date.addDays(-1), total);
        // What the account held before its history began, worked back from the total now. With
        // 1000 now, 60 earned over the history and 20 of that before the period, before is 940 and
        // the first listed day starts from 960.
        const double before = accountUsdt(b).toDouble() - upTo(b, today(), total);
        for (const Day& d : days) {
            earned += d.total();
            out.append(QJsonObject{{"statDate", d.ms}, {"balance", round4(before + earned)}});
        }
        return QJsonValue(out);
    });
    // Shared by the personal and total routes, which differ in their key names and in the part of
    // a Day that value picks.
    const auto cumulative = [=](Book& b, const SandboxRequest& r, const char* listKey, const char* lastKey,
                                std::function<double(const Day&)> value) {
        QJsonArray list;
        const QList<Day> days = daysOf(b, r);
        // Starts from what was earned before the period, so a shorter period shows the same sum
        // for a given day as a longer one.
        double sum = days.isEmpty() ? 0 : upTo(b, days.first().date.addDays(-1), value);
        qint64 lastDay = 0;
        for (const Day& d : days) {
            sum += value(d);
            lastDay = d.ms;
            list.append(QJsonObject{{"statDate", d.ms}, {"cumulativeEarnings", round4(sum)}});
        }
        QJsonObject out{{listKey, list}};
        // With no days the last entry is left out altogether, while the list is still sent, empty.
        if (!days.isEmpty())
            out.insert(lastKey, QJsonObject{{"statDate", lastDay}, {"cumulativeEarnings", round4(sum)}});
        return QJsonValue(out);
    };
    get(QStringLiteral("/v1/invest/profit/person/cumulative/income"), [=](Book& b, const SandboxRequest& r) {
        return cumulative(b, r, "cumulativePersonIncomeList", "cumulativePersonIncome",
                          [](const Day& d) { return d.invest() + d.kinds[kKinds - 1]; });
    });
    get(QStringLiteral("/v1/invest/profit/total/cumulative/income"), [=](Book& b, const SandboxRequest& r) {
        return cumulative(b, r, "cumulativeIncomeList", "lastCumulativeIncome", [](const Day& d) { return d.total(); });
    });
    // Custody now, from the orders held: kinds by term, the flexible product as "aiDaily".
    get(QStringLiteral("/v1/invest/profit/person/custody/distribution"), [this](Book& b, const SandboxRequest&) {
        // Keys appear just for terms that are held. Two 30-day orders of 100 and 50 give
        // ai30Amount 150 and count 2, since count is of orders and not of terms.
        std::map<QString, double> kinds;
        int count = 0;
        for (const Order& o : b.orders) {
            const Product* p = product(o.productId);
            // Orders in another status, or whose product can't be found, add to neither the count
            // nor the amounts.
            if (o.status != 1 || !p)
                continue;
            ++count;
            kinds[p->type == 0 ? QStringLiteral("aiDailyAmount") : QStringLiteral("ai%1Amount").arg(p->hostingPeriod)] += o.quantity.toDouble();
        }
        QJsonObject out{{"count", count}};
        for (const auto& [k, v] : kinds)
            out.insert(k, v);
        return QJsonValue(out);
    });
    get(QStringLiteral("/v1/invest/profit/team/custody/distribution"), [this](Book& b, const SandboxRequest&) {
        if (!b.hasTeam)
            return QJsonValue(QJsonObject{{"count", 0}, {"updateTime", _server.nowMs()}});
        return QJsonValue(QJsonObject{{"ai30Amount", 12500.0}, {"ai90Amount", 8000.0}, {"ai180Amount", 0.0},
                                      {"ai360Amount", 30250.5}, {"aiDailyAmount", 21000.0}, {"count", 14},
                                      {"updateTime", _server.nowMs()}});
    });
    get(QStringLiteral("/v1/invest/profit/person/daily/income"), [=](Book& b, const SandboxRequest& r) {
        QJsonArray list;
        // Summed across the days and rounded once at the end, which trims the tails that adding
        // doubles leaves.
        double totals[kKinds] = {};
        for (const Day& d : daysOf(b, r)) {
            QJsonObject row{{"statDate", d.ms}};
            for (int k = 0; k < kKinds; ++k) {
                row.insert(kEarningKeys[k], d.kinds[k]);
                totals[k] += d.kinds[k];
            }
            list.append(row);
        }
        QJsonObject total;
        for (int k = 0; k < kKinds; ++k)
            total.insert(kEarningKeys[k], round4(totals[k]));
        return QJsonValue(QJsonObject{{"personIncomes", list}, {"totalPersonIncome", total}});
    });
    get(QStringLiteral("/v1/invest/profit/total/daily/income"), [=](Book& b, const SandboxRequest& r) {
        QJsonArray list;
        // These add the unrounded values, so a total can differ in the last decimal from the sum
        // of the rounded rows.
        double invest = 0, team = 0, pool = 0, total = 0;
        for (const Day& d : daysOf(b, r)) {
            list.append(QJsonObject{{"statDate", d.ms}, {"investEarnings", round4(d.invest())}, {"teamEarnings", round4(d.team())},
                                    {"incomePoolEarnings", d.kinds[kKinds - 1]}, {"totalEarnings", round4(d.total())}});
            invest += d.invest();
            team += d.team();
            pool += d.kinds[kKinds - 1];
            total += d.total();
        }
        return QJsonValue(QJsonObject{{"dailyIncomes", list},
                                      {"totalDailyIncome", QJsonObject{{"investEarnings", round4(invest)}, {"teamEarnings", round4(team)},
                                                                       {"incomePoolEarnings", round4(pool)},
                                                                       {"totalEarnings", round4(total)}}}});
    });

    // ---- the team's profit, always of the token's own user ----
    get(QStringLiteral("/v1/invite/public/team/profit/list"), [=](Book& b, const SandboxRequest& r) {
        if (!b.hasTeam)
            return QJsonValue(QJsonObject{{"activeNum", 0}, {"regNum", 0}, {"fundNum", 0}});
        // The numbers grow with the days asked for, history or not, in whole steps: 30 days give 8
        // active, 13 registered and 4 funded.
        const int n = int(period(r).size());
        return QJsonValue(QJsonObject{{"activeNum", 2 + n / 5}, {"regNum", 3 + n / 3}, {"fundNum", 1 + n / 10}});
    });
    get(QStringLiteral("/v1/invite/public/team/profit/is/leader"), [](Book& b, const SandboxRequest&) { return QJsonValue(b.hasTeam); });
    get(QStringLiteral("/v1/invite/public/team/profit/get/info"), [this](Book& b, const SandboxRequest& r) {
        const std::optional<qint64> user = sandboxSessionUserId(_server, r);
        QJsonObject o{{"userId", user.value_or(7)}};
        // Indexed by vip level, 0 to 10, so the array must keep 11 entries for the loop below.
        // They add up to 28, which makes vip0Rate 100 * 9 / 28, sent as "32.1429".
        const int counts[] = {9, 6, 4, 3, 2, 1, 1, 1, 0, 1, 0};
        int total = 0;
        for (int c : counts)
            total += b.hasTeam ? c : 0;
        o.insert("totalNum", total);
        for (int i = 0; i <= 10; ++i) {
            // Without a team, total is 0 as well; the rate then falls back to "0" and the division
            // is skipped.
            const int c = b.hasTeam ? counts[i] : 0;
            o.insert(QStringLiteral("vip%1Num").arg(i), c);
            // Per cent of the team.
            o.insert(QStringLiteral("vip%1Rate").arg(i), total ? QString::number(100.0 * c / total, 'f', 4) : QStringLiteral("0"));
        }
        return QJsonValue(o);
    });
    get(QStringLiteral("/v1/invite/public/team/profit/user"), [=, this](Book& b, const SandboxRequest& r) {
        const std::optional<qint64> user = sandboxSessionUserId(_server, r);
        QJsonArray list;
        // Stays 0 with an empty list when there is no team, so the reply keeps its shape.
        double total = 0;
        if (b.hasTeam)
            for (const Day& d : daysOf(b, r)) {
                total += d.team();
                // Today's report is not made yet.
                list.append(QJsonObject{{"profitDate", d.ms}, {"directProfit", d.direct}, {"indirectProfit", d.indirect},
                                        {"levelDiffProfit", d.levelDiff}, {"peerProfit", d.peer}, {"dayProfit", round4(d.team())},
                                        {"isDisPlay", d.date < today()}});
            }
        return QJsonValue(QJsonObject{{"uid", user.value_or(7)}, {"ndayTotalProfit", round4(total)}, {"dayProfitList", list}});
    });
    get(QStringLiteral("/v1/invite/public/team/profit/user/total"), [=](Book& b, const SandboxRequest& r) {
        QJsonArray out;
        if (!b.hasTeam)
            return QJsonValue(out);
        const QList<Day> days = daysOf(b, r);
        // A running sum carried in from before the period, as in the cumulative income routes, but
        // of the team's part alone.
        double sum = days.isEmpty() ? 0 : upTo(b, days.first().date.addDays(-1), [](const Day& d) { return d.team(); });
        for (const Day& d : days) {
            sum += d.team();
            out.append(QJsonObject{{"profitDate", d.ms}, {"profit", QString::number(sum, 'f', 4)}});
        }
        return QJsonValue(out);
    });
    get(QStringLiteral("/v1/invite/public/team/profit/user/detail"), [=](Book& b, const SandboxRequest& r) {
        // Adds each team part over the period; without a team the four sums go out as "0.00".
        double direct = 0, indirect = 0, levelDiff = 0, peer = 0;
        if (b.hasTeam)
            for (const Day& d : daysOf(b, r)) {
                direct += d.direct;
                indirect += d.indirect;
                levelDiff += d.levelDiff;
                peer += d.peer;
            }
        const auto t = [](double v) { return QString::number(v, 'f', 2); };
        return QJsonValue(QJsonObject{{"directProfitSum", t(direct)}, {"peerProfitSum", t(peer)}, {"levelDiffProfitSum", t(levelDiff)},
                                      {"indirectProfitSum", t(indirect)}, {"tcomTeamDayProfitRespDTOList", QJsonArray()}});
    });
}
