// The team level back end: the level configuration, the caller's level notice and team figures,
// invite and direct details, yesterday's income analysis, custody summary and level statistics,
// the reviews each user sent, and the reward records behind the AI team-reward bills.
#include "sandbox/src/my_team/sandbox_my_team.h"

#include "sandbox/src/accounts/sandbox_accounts.h"
#include "sandbox/src/sandbox_server.h"
#include "sandbox/src/sandbox_text.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <memory>

using namespace sandbox_my_team;

namespace {

// The notice, invite detail and switches handlers hold one shared instance, so a value posted to
// the switches route shows in the very next request. Each registration starts a new one with both
// flags off.
struct Switches
{
    // Makes the invite detail fail for every signed-in caller, whatever level is asked for.
    bool inviteDetailFails = false;
    // Makes the level notice announce level 12 and a level-up, to show how a client copes with a
    // level the configuration list does not hold.
    bool futureLevelAboveTop = false;
};

// Worked out anew for each request and handed to the handlers; the demo flag decides between the
// seeded figures and the zeros of an ordinary account.
struct Caller
{
    qint64 userId = 0;
    bool demo = false;
};

// Builds one entry per level from three tables indexed by level. Each table holds 11 values, for
// levels 0 to 10, so raising kTopTeamLevel past 10 needs a new value in all three, or the loop
// reads beyond their ends.
QJsonArray configList(qint64 nowMs)
{
    // The demo account's level 8 earns 60%, as its home card shows.
    static const double rates[] = {0, 0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0.55, 0.6, 0.65, 0.7};
    static const double team[] = {0, 50'000, 150'000, 500'000, 2'000'000, 6'000'000, 15'000'000, 50'000'000, 150'000'000, 450'000'000, 1'000'000'000};
    static const double custody[] = {0, 100, 200, 400, 800, 1'600, 3'200, 10'000, 20'000, 30'000, 40'000};
    // The integer division drops the time of day, so the activity ends on a UTC midnight and
    // requests made within one day get the same time. Any hour of day 20,000 gives the start of
    // day 20,030.
    const qint64 expires = (nowMs / kDayMs + 30) * kDayMs;
    QJsonArray list;
    for (int level = 0; level <= kTopTeamLevel; ++level) {
        // Ids start at 1 while levels start at 0. Level 0 and level 1 both ask for VIP level 0,
        // and level 5 asks for 4. The direct user condition runs from 5 at level 1 to 10 at level
        // 6 and is 0 elsewhere.
        QJsonObject o{{"id", level + 1},
                      {"level", level},
                      {"name", QJsonValue()},
                      {"imgUrl", QJsonValue()},
                      {"createdAt", "2025-01-01 00:00:00"},
                      {"profitRate", rates[level]},
                      {"profitAmount", 0},
                      {"cond1LevelVip", std::max(0, level - 1)},
                      {"cond2DirectUser", level >= 1 && level <= 6 ? level + 4 : 0},
                      {"cond3TeamScore", team[level]},
                      {"cond4SelfAsset", custody[level]},
                      {"tempConditionExpires", 0},
                      {"svipTempCondition", QJsonValue()},
                      {"teamTempCondition", 0}};
        // The two top SVIP levels run a limited-time activity.
        if (level == 9) {
            // insert replaces the neutral values set above, so the other levels keep 0 and null
            // for the activity fields.
            o.insert("tempConditionExpires", expires);
            o.insert("teamTempCondition", 300'000'000);
            o.insert("svipTempCondition", QJsonArray{QJsonObject{{"cond1LevelVip", 8}, {"cond5TeamDownLine", 2}, {"isFinsh", false}},
                                                     QJsonObject{{"cond1LevelVip", 7}, {"cond5TeamDownLine", 4}}});
        } else if (level == 10) {
            // Ends 30 days after the level 9 activity, which is 60 days from the start of today.
            o.insert("tempConditionExpires", expires + 30 * kDayMs);
            // Sent as text here but as a number for level 9, so a reader of this list has to
            // accept both forms.
            o.insert("teamTempCondition", "600000000");
            o.insert("svipTempCondition", QJsonArray{QJsonObject{{"cond1LevelVip", 9}, {"cond5TeamDownLine", 2}, {"isFinish", false}}});
        }
        list.append(o);
    }
    return list;
}

// An ordinary account gets the same keys with zeros and an empty time range, so the shape of the
// reply does not depend on the caller.
QJsonObject incomeAnalysis(bool demo)
{
    const double profit = demo ? 18.4062 : 0;
    // Rounds a share of the profit to four decimals: 18.4062 × 0.2 = 3.68124 becomes 3.6812. The
    // shares passed in below add up to 1 and are repeated as literal percentages, so change both
    // together.
    const auto part = [&](double share) { return demo ? std::round(profit * share * 10000) / 10000 : 0.0; };
    return QJsonObject{{"timeRange", demo ? "yesterday" : ""},
                       {"yesterdayTeamProfit", profit},
                       {"yesterdayTeamProfitUSD", demo ? 18.4121 : 0.0},
                       {"yesterdayProfitAvg", demo ? 15.2 : 0.0},
                       {"profitDiffFromPrevDay", demo ? 2.3062 : 0.0},
                       {"profitDiffPercent", demo ? 14.33 : 0.0},
                       {"directProfit", part(0.5)},
                       {"indirectProfit", part(0.25)},
                       {"levelDiffProfit", part(0.2)},
                       {"peerProfit", part(0.05)},
                       {"directProfitPercent", demo ? 50.0 : 0.0},
                       {"indirectProfitPercent", demo ? 25.0 : 0.0},
                       {"levelDiffProfitPercent", demo ? 20.0 : 0.0},
                       {"peerProfitPercent", demo ? 5.0 : 0.0},
                       {"directProfitPrev", demo ? 8.05 : 0.0},
                       {"indirectProfitPrev", demo ? 4.0 : 0.0},
                       {"levelDiffProfitPrev", demo ? 3.2 : 0.0},
                       {"peerProfitPrev", demo ? 0.85 : 0.0},
                       {"directProfitDiff", demo ? 1.1531 : 0.0},
                       {"indirectProfitDiff", demo ? 0.6016 : 0.0},
                       {"levelDiffProfitDiff", demo ? 0.4812 : 0.0},
                       {"peerProfitDiff", demo ? -0.0297 : 0.0}};
}

// Codes 15 and 17 share one kind. An unknown code comes back unchanged, so a caller may also pass
// a kind by name, and an empty code stays empty, which the reward records route relies on to
// answer with no records.
QString commissionKind(const QString& type)
{
    static const QHash<QString, QString> kinds{{"13", "DIRECT_COMMISSION"},
                                               {"14", "INDIRECT_COMMISSION"},
                                               {"15", "LEVEL_DIFF_COMMISSION"},
                                               {"16", "PEER_COMMISSION"},
                                               {"17", "LEVEL_DIFF_COMMISSION"}};
    return kinds.value(type, type);
}

} // namespace

// Only registers routes. What they remember lives in the two shared pointers captured by the
// handlers, which keep it alive after this function has returned.
void registerSandboxTeamLevel(SandboxServer& server)
{
    // Handlers keep this raw pointer, so the server has to outlive the routes.
    SandboxServer* srv = &server;
    auto switches = std::make_shared<Switches>();
    // Keyed by user id and held in memory only; the save route writes it and the reviews route
    // reads it.
    auto reviews = std::make_shared<QHash<qint64, QJsonArray>>();

    // Gives no value when the request carries no valid session, which callers must check before
    // using the result.
    const auto caller = [srv](const SandboxRequest& r) -> std::optional<Caller> {
        const std::optional<qint64> user = sandboxSessionUserId(*srv, r);
        if (!user)
            return std::nullopt;
        return Caller{*user, sandboxIsDemoUser(*srv, *user)};
    };
    const auto guest = [] { return SandboxReply::logInAgain(); };
    using Handler = std::function<SandboxReply(const Caller&, const SandboxRequest&)>;
    // Registers a GET route whose handler runs only with a known caller; without a session the
    // reply is the log-in-again one. The handler is copied into the route, so passing a temporary
    // lambda is fine.
    const auto get = [srv, caller, guest](const QString& path, Handler h) {
        srv->addRoute("GET", path, [caller, guest, h](const SandboxRequest& r) {
            const std::optional<Caller> c = caller(r);
            return c ? h(*c, r) : guest();
        });
    };

    // Registered directly rather than through the wrapper, so the level table is also served
    // without a session. It is rebuilt per request because the activity end times follow the
    // clock.
    srv->addRoute("GET", QStringLiteral("/v1/invite/vip/configList"), [srv](const SandboxRequest&) { return SandboxReply::ok(configList(srv->nowMs())); });

    get(QStringLiteral("/v1/invite/team/level/notice"), [switches](const Caller& c, const SandboxRequest&) {
        const int current = c.demo ? kDemoTeamLevel : 0;
        // Normally the next level up, so an ordinary account sees 1. The switch overrides this for
        // demo and ordinary accounts alike.
        const int future = switches->futureLevelAboveTop ? 12 : current + 1;
        return SandboxReply::ok(QJsonObject{{"addAmount", c.demo ? "1250.5" : "0"}, {"currentLevel", current}, {"futureLevel", future},
                                            {"isLevelUp", switches->futureLevelAboveTop}, {"upgradeTime", 6}, {"upgraded", false}});
    });

    get(QStringLiteral("/v1/invite/team/invite/detail"), [switches](const Caller& c, const SandboxRequest& r) {
        // Comes before the level is read, so the failure also reaches ordinary accounts and
        // requests without a level.
        if (switches->inviteDetailFails)
            return SandboxReply::fail(20500, QStringLiteral("Team figures are being recalculated, please try again later"));
        // A missing or non-numeric level reads as 0 and gets the same zero figures as an ordinary
        // account.
        const int level = r.query.queryItemValue(QStringLiteral("level")).toInt();
        if (!c.demo || level <= 0)
            return SandboxReply::ok(QJsonObject{{"isUpLine", false}, {"downUserNum", 0}, {"totalDownUserNum", 0},
                                                {"isUpLine2", false}, {"downUserNum2", 0}, {"totalDownUserNum2", 0}});
        // Levels up to the demo account's own count as reached: the first line shows 3 of 6 and
        // the second 4 of 7. Higher levels show 1 of 4 and 2 of 7.
        const bool reached = level <= kDemoTeamLevel;
        return SandboxReply::ok(QJsonObject{{"isUpLine", reached}, {"downUserNum", reached ? 3 : 1}, {"totalDownUserNum", reached ? 6 : 4},
                                            {"isUpLine2", false}, {"downUserNum2", reached ? 4 : 2}, {"totalDownUserNum2", 7}});
    });

    get(QStringLiteral("/v1/invite/team/direct/detail"), [](const Caller& c, const SandboxRequest&) {
        return SandboxReply::ok(QJsonObject{{"directUserNum", c.demo ? 96 : 0}, {"totalDirectUserNum", c.demo ? 107 : 0}});
    });

    get(QStringLiteral("/v1/invite/public/user-team/profit/analysis"), [](const Caller& c, const SandboxRequest&) {
        return SandboxReply::ok(incomeAnalysis(c.demo));
    });

    get(QStringLiteral("/v1/invite/public/team/getInvestSummaryByAllUser"), [srv](const Caller& c, const SandboxRequest&) {
        // The summary is dated two days back in UTC, so a request on 10 May is labelled 8 May.
        // Both replies below use this day.
        const QString day = QDateTime::fromMSecsSinceEpoch(srv->nowMs() - 2 * kDayMs, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd"));
        if (!c.demo)
            return SandboxReply::ok(QJsonObject{{"dateTime", day}, {"addFixedAmount", 0.0}, {"addFixedNum", 0}, {"addDemandAmount", 0.0},
                                                {"addDemandNum", 0}, {"reduceFixedAmount", 0.0}, {"reduceFixedNum", 0},
                                                {"reduceDemandAmount", 0.0}, {"reduceDemandNum", 0}});
        return SandboxReply::ok(QJsonObject{{"dateTime", day}, {"addFixedAmount", 12850.5}, {"addFixedNum", 14}, {"addDemandAmount", 3260.25},
                                            {"addDemandNum", 9}, {"reduceFixedAmount", 4100.0}, {"reduceFixedNum", 5},
                                            {"reduceDemandAmount", 980.75}, {"reduceDemandNum", 3}});
    });

    get(QStringLiteral("/v1/invite/team/team/info"), [](const Caller& c, const SandboxRequest&) {
        return SandboxReply::ok(QJsonObject{{"currentVipLevel", c.demo ? kDemoTeamLevel : 0}, {"lastVipLevel", c.demo ? kDemoTeamLevel - 1 : 0},
                                            {"upNum", c.demo ? 12 : 0}, {"downNum", c.demo ? 3 : 0}, {"userId", c.userId}});
    });

    // Reviews are kept per user; the header the app adds names nobody.
    srv->addRoute("POST", QStringLiteral("/v1/invite/userReviews/save"), [caller, guest, reviews](const SandboxRequest& r) {
        // The wrapper above registers GET routes only, so this POST route repeats its session
        // check.
        const std::optional<Caller> c = caller(r);
        if (!c)
            return guest();
        // A body that is not valid JSON gives an empty object, and a missing or non-boolean
        // reviewResult reads as false. Either way a review is still stored, and the user's list is
        // created on the first one.
        const QJsonObject body = QJsonDocument::fromJson(r.body).object();
        (*reviews)[c->userId].append(QJsonObject{{"reviewResult", body.value(QLatin1String("reviewResult")).toBool()}});
        return SandboxReply::ok();
    });
    get(QStringLiteral("/sandbox/myTeam/reviews"), [reviews](const Caller& c, const SandboxRequest&) {
        // Reading with value gives an empty array for a user without reviews and adds no entry for
        // them. Reviews come back in the order they were sent.
        return SandboxReply::ok(reviews->value(c.userId));
    });

    // The reward records behind one team-reward bill: its day (seconds) and commission kind.
    get(QStringLiteral("/v1/invite/public/team/partitioned"), [](const Caller& c, const SandboxRequest& r) {
        QJsonArray list;
        const qint64 date = r.query.queryItemValue(QStringLiteral("date")).toLongLong();
        const QString kind = commissionKind(r.query.queryItemValue(QStringLiteral("commissionTypes")));
        // A missing or unreadable date reads as 0. Such requests get an empty list rather than an
        // error, as do ordinary accounts.
        if (!c.demo || date <= 0 || kind.isEmpty())
            return SandboxReply::ok(list);
        const QString day = QDateTime::fromSecsSinceEpoch(date, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd"));
        // The base amount sent is ten times each of these, which fits the rate of 10 read as per
        // cent: 10% of 20 is 2.0. The three add up to 3.5.
        static const double amounts[] = {2.0, 1.496, 0.004};
        for (int i = 0; i < 3; ++i) {
            // Derived from the date alone, so one bill lists the same contributors on every
            // request. Date 6000 gives offsets 100, 107 and 114; the remainder then keeps them
            // within the demo team's range of user ids.
            const qint64 contributor = kFirstMemberUid + (date / 60 + i * 7) % kDemoTeamSize;
            // Record ids join the date and the index: date 6000 with index 1 gives P60001 and
            // R60001. Each day has a block of ten order ids, of which three are used, and the
            // blocks repeat after 1000 days. The invite depth runs from 1 to 3 with the index.
            list.append(QJsonObject{{"id", QStringLiteral("P%1%2").arg(date).arg(i)},
                                    {"contribUid", contributor},
                                    {"profitUid", c.userId},
                                    {"contribVipLevel", int(contributor % 7)},
                                    {"profitVipLevel", kDemoTeamLevel},
                                    {"inviteDepth", i + 1},
                                    {"commissionType", kind},
                                    {"profitDate", day},
                                    {"baseProfitAmount", amounts[i] * 10},
                                    {"orderProfitAmount", amounts[i]},
                                    {"rate", 10},
                                    {"profitAmount", amounts[i]},
                                    {"orderId", QString::number(5905644 + (date / 86400 % 1000) * 10 + i)},
                                    {"profitRecordId", QStringLiteral("R%1%2").arg(date).arg(i)},
                                    {"status", 1},
                                    {"ctime", day + QStringLiteral(" 06:00:00")},
                                    {"mtime", day + QStringLiteral(" 06:00:00")}});
        }
        return SandboxReply::ok(list);
    });

    // Switches for local runs: {"inviteDetailFails": true, "futureLevelAboveTop": true}.
    srv->addRoute("POST", QStringLiteral("/sandbox/myTeam/level/switches"), [switches](const SandboxRequest& r) {
        // A switch missing from the body keeps its value, so one can be changed alone, and an
        // empty body just reads the current state. No session is asked for.
        const QJsonObject body = QJsonDocument::fromJson(r.body).object();
        if (body.contains(QLatin1String("inviteDetailFails")))
            switches->inviteDetailFails = body.value(QLatin1String("inviteDetailFails")).toBool();
        if (body.contains(QLatin1String("futureLevelAboveTop")))
            switches->futureLevelAboveTop = body.value(QLatin1String("futureLevelAboveTop")).toBool();
        return SandboxReply::ok(QJsonObject{{"inviteDetailFails", switches->inviteDetailFails},
                                            {"futureLevelAboveTop", switches->futureLevelAboveTop}});
    });
}
