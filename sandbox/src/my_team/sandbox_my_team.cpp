/*
 * Serves the GET and POST routes of the referral team from made-up data held in memory. The first
 * request of a signed-in user builds a Team with makeTeam, and a map shared by the route handlers
 * keeps it, so later requests meet the same members, orders and remarks. Most per-member figures
 * are not stored: unit hashes a uid with a salt, so recomputing them gives the same numbers. A
 * request goes from the session to the team, often on to one member, then through filters that
 * collect pointers into the team, and ends as JSON. Remarks are the one part of a built team that
 * a route changes.
 */
#include "sandbox/src/my_team/sandbox_my_team.h"

#include "sandbox/src/accounts/sandbox_accounts.h"
#include "sandbox/src/sandbox_server.h"
#include "sandbox/src/sandbox_text.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QUrl>
#include <cmath>
#include <limits>
#include <memory>

using namespace sandbox_my_team;

namespace {

// makeTeam cycles through these names and adds a round number after the first pass, so index 0 is
// "Mia" and index 30 is "Mia1".
const char* const kNames[] = {"Mia",  "Noah", "Liam",  "Ava",   "Zoe",   "Ethan", "Olivia", "Lucas", "Emma", "Mason",
                              "Isla", "Leo",  "Chloe", "Henry", "Ruby",  "Jack",  "Grace",  "Owen",  "Lily", "Ryan",
                              "Nora", "Adam", "Ella",  "Finn",  "Alice", "Hugo",  "Iris",   "Theo",  "Maya", "Oscar"};

// What an order can be placed in. The type decides more than a label: routes split orders on type
// 0 or not, and makeTeam lets type 0 alone vary its currency.
struct Product
{
    int id;
    const char* name;
    int type; ///< 0 flexible (AI Daily), 2 fixed term
    // Length of the term in days, added to an order's creation time to get its expiry; the
    // flexible product has 0, so its expiry falls on the creation date.
    int period;
};
// The ids are what clients send and receive, not positions in the array: id 5 is the third entry.
// Orders point into this table, and makeTeam picks by position, so adding or moving an entry
// changes which product the generated orders get.
const Product kProducts[] = {{1, "AI Daily", 0, 0}, {2, "AI 30D", 2, 30}, {5, "AI 360D", 2, 360}};
const char* const kCurrencies[] = {"USDT", "BTC", "ETH", "SOL"};

/// A small deterministic figure in [0, 1) from a member and a salt.
double unit(qint64 uid, int salt)
{
    // The multiplications may exceed 64 bits; unsigned arithmetic wraps, so the result is well
    // defined and the same on every run. The shifts and the second multiplication spread
    // neighbouring uids and salts apart.
    quint64 x = quint64(uid) * 6364136223846793005ULL + quint64(salt) * 1442695040888963407ULL;
    x ^= x >> 29;
    x *= 0xBF58476D1CE4E5B9ULL;
    x ^= x >> 32;
    // The remainder is 0 to 999999, so the result runs from 0 to 0.999999 in steps of one
    // millionth and never reaches 1. Code that scales by 40 and truncates can therefore rely on 0
    // to 39.
    return double(x % 1'000'000) / 1'000'000.0;
}
double money(double v)
{
    // Keeps four decimals, with halves rounded away from zero: 1.23456 becomes 12345.6, then
    // 12346, then 1.2346.
    return std::round(v * 10000) / 10000;
}

// One person in a leader's team, filled once by makeTeam. Only the lasting traits are kept here;
// earnings and performances are derived from the uid on demand.
struct Member
{
    qint64 uid = 0;
    QString name;
    QString username;
    // Stays within 0 to 6; the statistics route uses it directly as an array index.
    int level = 0;
    int previousLevel = 0;
    QString referralType;
    // A JSON null, not an empty string, when there is no value to show.
    QJsonValue vipDiff;
    int teamNum = 0;
};

// One investment by a member. The uid links it to its Member through Team::member, so the order
// holds no name or remark of its own.
struct Order
{
    QString id;
    qint64 uid = 0;
    // Points into the static kProducts table, so copying or sorting orders leaves it valid.
    // makeTeam sets it for each order, and readers use it without a null check.
    const Product* product = nullptr;
    QString currency;
    double quantity = 0;
    qint64 createTime = 0;
    // Periods already run, 0 to 29; it gives both the order status and the remaining term.
    int overPeriod = 0;
};

// All that is kept for one leader. The index maps a uid to its position in members, so the two
// must change together: removing or reordering members without rebuilding the index would return
// the wrong person.
struct Team
{
    QList<Member> members;
    QHash<qint64, int> index;
    QList<Order> orders; ///< newest first
    // Keyed by member uid. A member without an entry reads as an empty string through value().
    QHash<qint64, QString> remarks;

    const Member* member(qint64 uid) const
    {
        // Returns null for a uid outside the team, which is how the routes decide to refuse. The
        // pointer goes into members and holds only while that list is unchanged.
        const auto it = index.constFind(uid);
        return it == index.constEnd() ? nullptr : &members.at(*it);
    }
};

// Builds a whole team from its size and the current time. Everything but the order times depends
// on the index alone, so two teams of one size differ only in when their orders were created.
Team makeTeam(int size, qint64 now)
{
    Team t;
    for (int i = 0; i < size; ++i) {
        Member m;
        m.uid = kFirstMemberUid + i;
        m.name = QString::fromLatin1(kNames[i % std::size(kNames)]) + (i < int(std::size(kNames)) ? QString() : QString::number(i / std::size(kNames)));
        // The uid in the username keeps it unique even if two members had the same name.
        m.username = m.name.toLower() + QStringLiteral("%1@ravu.test").arg(m.uid);
        // A step of 3 visits all seven levels before repeating: 2, 5, 1, 4, 0, 3, 6. A team of six
        // therefore has no VIP6.
        m.level = (i * 3 + 2) % 7;
        // In each run of five members the first has risen a level, the second has dropped one and
        // the rest are unchanged. The clamp holds the ends: index 6 is at level 6 and would have
        // come from 7, so it shows 6 and no change.
        m.previousLevel = std::clamp(m.level + (i % 5 == 0 ? -1 : i % 5 == 1 ? 1 : 0), 0, 6);
        static const char* const types[] = {"DIRECT", "INDIRECT", "OTHER"};
        // The demo team takes its kinds from sandbox_referrals, so its counts agree with other
        // users of that source; kindOf must give 0 to 2 to stay inside the array. Another size
        // just rotates, giving a team of six two of each kind.
        m.referralType = QString::fromLatin1(types[size == kDemoTeamSize ? int(sandbox_referrals::kindOf(i)) : i % 3]);
        static const char* const diffs[] = {"EXTREME_GAP", "RATING", "BURN_OUT", nullptr};
        // Every fourth member has a null here, so clients meet the missing case too.
        m.vipDiff = diffs[i % 4] ? QJsonValue(QString::fromLatin1(diffs[i % 4])) : QJsonValue();
        m.teamNum = int(unit(m.uid, 1) * 40);
        // The size is read before the append, so it is the position this member is about to take.
        t.index.insert(m.uid, int(t.members.size()));
        t.members.append(m);
    }
    t.remarks.insert(kFirstMemberUid, QStringLiteral("cousin"));
    // Team orders: the busy member holds 15, the next members two each, one every five hours.
    int k = 0;
    // The counter k runs on across calls, so ids, ages and amounts continue from one member to the
    // next instead of starting again.
    const auto add = [&](qint64 uid, int n) {
        for (int j = 0; j < n; ++j, ++k) {
            Order o;
            o.id = QString::number(930000 + k);
            o.uid = uid;
            // Adding j shifts the product choice within a member's own orders. The busy member
            // starts with AI Daily, AI 360D, AI 30D (positions 0, 2, 4 % 3 = 1), and member 8101,
            // at k 15 and 16, gets AI Daily and AI 360D.
            o.product = &kProducts[(k + j) % std::size(kProducts)];
            o.currency = o.product->type == 0 ? QString::fromLatin1(kCurrencies[k % std::size(kCurrencies)]) : QStringLiteral("USDT");
            // Runs from 100 to 900.75 with some fractions; k = 5 gives 100 * 6 + 0.25 = 600.25.
            o.quantity = 100 * (1 + k % 9) + (k % 4) * 0.25;
            // The newest order is one hour old, and each later k is five hours older. The demo
            // team's last one, k = 132, is 661 hours old, which keeps all orders inside a 30-day
            // window at the time the team is built.
            o.createTime = now - k * 5 * kHourMs - kHourMs;
            o.overPeriod = k % 30;
            t.orders.append(o);
        }
    };
    // The min gives 15 orders to a team with anyone in it and none to an empty team, which has no
    // member to own them.
    add(kBusyMemberUid, std::min(size, 1) * 15);
    // Starts at 1 because member 0 is the busy one. At most 59 others get orders, so the demo team
    // has 15 + 118 = 133 and a team of six has 15 + 10 = 25.
    for (int i = 1; i < std::min(size, 60); ++i)
        add(kFirstMemberUid + i, 2);
    // Cursor paging depends on this newest-first order. The loop above already yields it, but the
    // sort keeps the rule if the times are generated differently.
    std::sort(t.orders.begin(), t.orders.end(), [](const Order& a, const Order& b) { return a.createTime > b.createTime; });
    return t;
}

/// A member's own figures, made in one place: the member list and the member's detail routes all
/// read them, so the row and the detail page show the same yesterday's earnings and performances.
struct MemberFigures
{
    double direct = 0, indirect = 0, peer = 0, extreme = 0; ///< yesterday's contribution, by kind
    double self = 0, team = 0;                              ///< personal and team performance
    double contribution() const { return money(direct + indirect + peer + extreme); }
};
MemberFigures figuresOf(const Member& m)
{
    // Each figure has its own salt, so the figures vary independently. Reusing a salt ties two
    // figures to the same fraction, and changing one alters the number on every page that shows
    // it.
    const qint64 u = m.uid;
    MemberFigures f;
    f.direct = money(unit(u, 2) * 300);
    f.indirect = money(unit(u, 3) * 120);
    f.peer = money(unit(u, 4) * 40);
    f.extreme = money(unit(u, 5) * 80);
    f.self = money(unit(u, 16) * 5000);
    f.team = money(unit(u, 17) * 50000);
    return f;
}

QJsonObject memberJson(const Team& t, const Member& m)
{
    const qint64 u = m.uid;
    const MemberFigures f = figuresOf(m);
    const double direct = f.direct, indirect = f.indirect, peer = f.peer, extreme = f.extreme;
    // Decides which referral earnings the row shows: a DIRECT member has the direct part and zero
    // indirect, while INDIRECT and OTHER members have the reverse.
    const bool isDirect = m.referralType == QLatin1String("DIRECT");
    // Changes are centred near zero so that both gains and losses appear: (unit - 0.4) * 20 runs
    // from -8 to just under 12. The salts 6 to 15 belong to this row; earnings and performances
    // come from figuresOf.
    return QJsonObject{{"uid", u},
                       {"username", m.username},
                       {"nickName", t.remarks.value(u)},
                       {"level", m.level},
                       {"levelName", QStringLiteral("VIP%1").arg(m.level)},
                       {"referralType", m.referralType},
                       {"vipDiff", m.vipDiff},
                       {"contributionProfit", f.contribution()},
                       {"contributionProfitDiff", money((unit(u, 6) - 0.4) * 20)},
                       {"contributionProfitDiffPercent", money((unit(u, 7) - 0.4) * 30)},
                       {"extremeContributionProfit", extreme},
                       {"extremeContributionProfitDiff", money((unit(u, 8) - 0.5) * 8)},
                       {"extremeContributionProfitPercent", money(unit(u, 9) * 25)},
                       {"directContributionProfit", isDirect ? direct : 0.0},
                       {"directContributionProfitDiff", isDirect ? money((unit(u, 10) - 0.5) * 12) : 0.0},
                       {"indirectContributionProfit", isDirect ? 0.0 : indirect},
                       {"indirectContributionProfitDiff", isDirect ? 0.0 : money((unit(u, 11) - 0.5) * 6)},
                       {"PeerContributionProfit", peer},
                       {"PeerContributionProfitDiff", money((unit(u, 12) - 0.5) * 4)},
                       {"indirectContributionProfitPercent", money(unit(u, 13) * 20)},
                       {"PeerContributionProfitDiffPercent", money((unit(u, 14) - 0.5) * 10)},
                       {"directContributionProfitPercent", int(unit(u, 15) * 40)},
                       {"previousLevel", m.previousLevel},
                       {"previousLevelName", QStringLiteral("VIP%1").arg(m.previousLevel)},
                       {"teamNum", m.teamNum},
                       {"selfPerformance", f.self},
                       {"teamPerformance", f.team}};
}

QJsonObject teamOrderJson(const Team& t, const Order& o)
{
    const Member* m = t.member(o.uid);
    // An owner not found gives an empty name instead of a crash. The currency goes out in lower
    // case here, unlike in the per-member order lists, and both dates are UTC day strings. Status
    // 2 falls on overPeriod 6, 13, 20 and 27.
    return QJsonObject{{"id", o.id},
                       {"userId", o.uid},
                       {"userName", m ? m->username : QString()},
                       {"remark", t.remarks.value(o.uid)},
                       {"currency", o.currency.toLower()},
                       {"currencyQuantity", o.quantity},
                       {"quantity", o.quantity},
                       {"productId", o.product->id},
                       {"productName", QString::fromLatin1(o.product->name)},
                       {"productType", o.product->type},
                       {"hostingPeriod", o.product->period},
                       {"overPeriod", o.overPeriod},
                       {"orderStatus", o.overPeriod % 7 == 6 ? 2 : 1},
                       {"createTime", o.createTime},
                       {"createDate", QDateTime::fromMSecsSinceEpoch(o.createTime, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd"))},
                       {"expirationDate", QDateTime::fromMSecsSinceEpoch(o.createTime + o.product->period * kDayMs, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd"))}};
}

/// The orders after the cursor, at most size, those that match.
QJsonObject orderPage(const Team& t, const QList<const Order*>& matching, const QString& since, int size)
{
    int start = 0;
    // The cursor is the id of the last order the client has. An id that is not among the matches
    // leaves start at the end, so the page is empty rather than the first page again. With the
    // busy member's 15 orders, the id of the tenth brings the last five.
    if (!since.isEmpty()) {
        start = int(matching.size());
        for (int i = 0; i < matching.size(); ++i)
            if (matching[i]->id == since) {
                start = i + 1;
                break;
            }
    }
    QJsonArray items;
    for (int i = start; i < matching.size() && items.size() < size; ++i)
        items.append(teamOrderJson(t, *matching[i]));
    const int total = int(matching.size());
    // The counts cover all matches, not just those after the cursor. Pages are rounded up, so 25
    // matches at 10 give 34 / 10 = 3; size must be at least 1, which the callers ensure.
    return QJsonObject{{"totalCount", total}, {"pageCount", (total + size - 1) / size}, {"items", items}};
}

bool contains(const QString& hay, const QString& needle)
{
    return hay.contains(needle, Qt::CaseInsensitive);
}

/// Day figures of a window: a zero day every seventh, a negative one every eleventh.
double dayProfit(qint64 dayStart, int salt)
{
    const qint64 n = dayStart / kDayMs;
    // The zero day is tested first and wins when both rules meet: day 38 has remainder 3 by 7 and
    // 5 by 11, and gives 0.
    if (n % 7 == 3)
        return 0;
    // An ordinary day lies between 5 and 45; a loss is a quarter of that, so between -1.25 and
    // -11.25.
    const double v = money(5 + unit(n, salt) * 40);
    return n % 11 == 5 ? -money(v / 4) : v;
}

} // namespace

void registerSandboxMyTeam(SandboxServer& server)
{
    SandboxServer* srv = &server;
    // Held by shared pointer because this function returns before any request arrives. The
    // handlers' copies of teamOf keep the map alive, and all of them see the same teams.
    auto teams = std::make_shared<QHash<qint64, Team>>();

    // The caller's team by the session token alone; nothing without a session.
    const auto teamOf = [srv, teams](const SandboxRequest& r) -> Team* {
        const std::optional<qint64> user = sandboxSessionUserId(*srv, r);
        if (!user)
            return nullptr;
        auto it = teams->find(*user);
        // Built on first use, so order times are fixed against the clock at that moment and do not
        // move with it later. The small or demo size is also settled here for good.
        if (it == teams->end())
            it = teams->insert(*user, makeTeam(sandboxIsDemoUser(*srv, *user) ? kDemoTeamSize : kSmallTeamSize, srv->nowMs()));
        // Points into the hash. Use it within the current request only, since inserting another
        // user's team may move the entries.
        return &*it;
    };
    const auto guest = [] { return SandboxReply::logInAgain(); };
    const auto notInTeam = [] { return SandboxReply::fail(kNotInTeam, QStringLiteral("This user is not in your team")); };
    using Handler = std::function<SandboxReply(Team&, const SandboxRequest&)>;
    // Wraps a handler so that it runs only with a session and receives the caller's own team. The
    // lambdas capture by value because they outlive this function.
    const auto get = [srv, teamOf, guest](const QString& path, Handler h) {
        srv->addRoute("GET", path, [teamOf, guest, h](const SandboxRequest& r) {
            Team* t = teamOf(r);
            return t ? h(*t, r) : guest();
        });
    };
    // A query about one member: only members of the caller's team get an answer.
    const auto memberGet = [get, notInTeam](const QString& path, std::function<SandboxReply(Team&, const Member&, const SandboxRequest&)> h) {
        get(path, [h, notInTeam](Team& t, const SandboxRequest& r) {
            // Uids start at 8100, so the default of -1 matches nobody and a request without userId
            // is refused.
            const Member* m = t.member(r.queryInt("userId", -1));
            return m ? h(t, *m, r) : notInTeam();
        });
    };

    get(QStringLiteral("/v1/invite/public/user-team/profit/user"), [srv](Team& t, const SandboxRequest& r) {
        // The wrapper has already found a session, so the fallback 0 merely unwraps the optional.
        const qint64 user = sandboxSessionUserId(*srv, r).value_or(0);
        // The level the team-level pages give: the demo team's, else none.
        const int level = t.members.size() > kSmallTeamSize ? kDemoTeamLevel : 0;
        return SandboxReply::ok(QJsonObject{{"uid", user}, {"level", level}, {"levelName", sandbox_referrals::levelName(level)},
                                            {"yesterdayEarnings", 18.4062}, {"thirtyDayEarnings", 512.75}, {"totalEarnings", 12846.1234}});
    });

    get(QStringLiteral("/v1/invite/public/user-team/profit/members"), [](Team& t, const SandboxRequest& r) {
        const QString type = r.query.queryItemValue(QStringLiteral("referralType"));
        const QString level = r.query.queryItemValue(QStringLiteral("level"));
        const QString name = r.query.queryItemValue(QStringLiteral("username"));
        // Clamped as a 64-bit value before the cast, so a huge number becomes 100 instead of being
        // cut to an arbitrary int. The lower bound of 1 also protects the division for the page
        // count.
        const int size = int(std::clamp<qint64>(r.queryInt("pageSize", 10), 1, 100));
        const int pageNum = int(std::max<qint64>(r.queryInt("pageNum", 1), 1));
        QList<const Member*> matching;
        for (const Member& m : t.members) {
            if (!type.isEmpty() && m.referralType != type)
                continue;
            if (!level.isEmpty() && QString::number(m.level) != level)
                continue;
            // The name filter accepts a match in the username, the leader's remark or the digits
            // of the uid; type and level above must match exactly.
            if (!name.isEmpty() && !contains(m.username, name) && !contains(t.remarks.value(m.uid), name) && !QString::number(m.uid).contains(name))
                continue;
            matching.append(&m);
        }
        QJsonArray content;
        // Pages count from 1 in the request, so page 2 of 10 starts at index 10. A page past the
        // end gives empty content, not an error.
        for (int i = (pageNum - 1) * size; i < matching.size() && content.size() < size; ++i)
            content.append(memberJson(t, *matching[i]));
        const int total = int(matching.size());
        const int pages = (total + size - 1) / size;
        const QJsonObject sort{{"empty", true}, {"sorted", false}, {"unsorted", true}};
        // The reply numbers pages from 0 while the request counts from 1. With no matches there
        // are 0 pages, and page 1 is then first, last and empty at once.
        return SandboxReply::ok(QJsonObject{
            {"content", content},
            {"pageable", QJsonObject{{"sort", sort}, {"offset", (pageNum - 1) * size}, {"pageNumber", pageNum - 1}, {"pageSize", size},
                                     {"paged", true}, {"unpaged", false}}},
            {"totalElements", total}, {"totalPages", pages}, {"last", pageNum >= pages}, {"size", size}, {"number", pageNum - 1},
            {"sort", sort}, {"numberOfElements", content.size()}, {"first", pageNum == 1}, {"empty", content.isEmpty()}});
    });

    get(QStringLiteral("/v1/invest/team/orders"), [](Team& t, const SandboxRequest& r) {
        const QString keyword = r.query.queryItemValue(QStringLiteral("keyword"));
        const QString product = r.query.queryItemValue(QStringLiteral("productId"));
        // Both ends are inclusive, and a missing bound leaves that side open.
        const qint64 from = r.queryInt("startTime", 0), to = r.queryInt("endTime", std::numeric_limits<qint64>::max());
        QList<const Order*> matching;
        for (const Order& o : t.orders) {
            if (o.createTime < from || o.createTime > to)
                continue;
            if (!product.isEmpty() && QString::number(o.product->id) != product)
                continue;
            const Member* m = t.member(o.uid);
            // Here the keyword searches the owner: username, uid or remark. The single-member
            // route below searches the order id and product name instead.
            if (!keyword.isEmpty() && !(m && contains(m->username, keyword)) && !QString::number(o.uid).contains(keyword) &&
                !contains(t.remarks.value(o.uid), keyword))
                continue;
            matching.append(&o);
        }
        // The total is taken after filtering, so a client must send the same filters with each
        // cursor; an order the filters drop cannot serve as one.
        return SandboxReply::ok(orderPage(t, matching, r.query.queryItemValue(QStringLiteral("since")),
                                          int(std::clamp<qint64>(r.queryInt("pageSize", 10), 1, 100))));
    });

    memberGet(QStringLiteral("/v1/invest/team/user/orders"), [](Team& t, const Member& m, const SandboxRequest& r) {
        const QString keyword = r.query.queryItemValue(QStringLiteral("keyword"));
        QList<const Order*> matching;
        for (const Order& o : t.orders)
            if (o.uid == m.uid && (keyword.isEmpty() || o.id.contains(keyword) || contains(QString::fromLatin1(o.product->name), keyword)))
                matching.append(&o);
        return SandboxReply::ok(orderPage(t, matching, r.query.queryItemValue(QStringLiteral("since")), 10));
    });

    get(QStringLiteral("/v1/invite/team/team/detail"), [](Team& t, const SandboxRequest&) {
        // Performance is a flat 1523.25 per member, so six members give 9139.5. The statistics and
        // performance routes below repeat the factor, and all three must change together to agree.
        const double total = t.members.size() * 1523.25;
        return SandboxReply::ok(QJsonObject{{"totalPerformance", total}, {"demandFund", money(total * 0.35)},
                                            {"yesTodayPerformance", money(total / 60)}, {"yesTotalPerformance", money(total / 45)},
                                            {"userId", QJsonValue()}, {"fixFund", money(total * 0.65)}});
    });

    get(QStringLiteral("/v1/invite/team/get/info"), [](Team& t, const SandboxRequest&) {
        // The total goes out as text with two decimals, "9139.50" for six members, while selfFund
        // is a number.
        QJsonObject o{{"userId", 7}, {"totalPerformance", QString::number(t.members.size() * 1523.25, 'f', 2)}, {"selfFund", 2500}};
        qint64 vip[7] = {};
        qint64 direct = 0, indirect = 0;
        for (const Member& m : t.members) {
            // Relies on makeTeam keeping levels within 0 to 6; a higher top level needs a larger
            // array and a longer loop below.
            ++vip[m.level];
            // The comparison adds 1 or 0. OTHER members enter neither count, so direct and
            // indirect together fall short of the total.
            direct += m.referralType == QLatin1String("DIRECT");
            indirect += m.referralType == QLatin1String("INDIRECT");
        }
        for (int i = 0; i <= 6; ++i)
            o.insert(QStringLiteral("vip%1Num").arg(i), vip[i]);
        const qint64 total = t.members.size();
        o.insert("totalNum", total);
        o.insert("directNum", direct);
        o.insert("inDirectNum", indirect);
        o.insert("teamDirectNum", direct);
        // Everyone above level 0; five in a team of six, whose levels are 2, 5, 1, 4, 0 and 3.
        o.insert("teamVipNum", total - vip[0]);
        // Yesterday's counts: the other members are the total less direct and indirect.
        o.insert("lastTotalNum", total - total / 20);
        // Integer division makes small teams stand still: 2 / 25 is 0, so yesterday's count equals
        // today's.
        o.insert("lastDirectNum", direct - direct / 25);
        o.insert("lastInDirectNum", indirect - indirect / 30);
        o.insert("openAiNum", total / 2);
        o.insert("joinAiNum", total / 3);
        o.insert("duringAiNum", total / 4);
        // The three isUp fields go out as a bool, a string and a number. Making them alike changes
        // what a client has to parse.
        o.insert("isUpDirectNum", true);
        o.insert("isUpSelfFund", "0");
        o.insert("isUpTotalPerformance", 1);
        return SandboxReply::ok(o);
    });

    get(QStringLiteral("/v1/invite/public/team/profit/distribution"), [](Team& t, const SandboxRequest& r) {
        const qint64 from = r.queryInt("startTime", 0), to = r.queryInt("endTime", 0);
        // A missing or reversed window counts as 30 days, and one shorter than a day as a full
        // day. Part days above that count in proportion.
        const double days = to > from ? std::max(1.0, double(to - from) / kDayMs) : 30;
        const double scale = t.members.size() / 100.0;
        const double direct = money(days * 4.2 * scale), indirect = money(days * 2.1 * scale), diff = money(days * 1.3 * scale),
                     peer = money(days * 0.6 * scale), team = money(days * 0.8 * scale);
        const double sum = direct + indirect + diff + peer + team;
        // Gives a percentage with two decimals: for six members over 30 days, 7.56 of 16.2 is
        // 0.46667, then 4667, then 46.67. The guard avoids dividing by zero for an empty team.
        const auto pct = [sum](double v) { return sum > 0 ? std::round(v / sum * 10000) / 100 : 0.0; };
        return SandboxReply::ok(QJsonObject{{"directProfit", direct}, {"indirectProfit", indirect}, {"teamProfit", team},
                                            {"levelDiffProfit", diff}, {"peerProfit", peer}, {"directProfitPercent", pct(direct)},
                                            {"indirectProfitPercent", pct(indirect)}, {"teamProfitPercent", pct(team)},
                                            {"levelDiffProfitPercent", pct(diff)}, {"peerProfitPercent", pct(peer)}});
    });

    // Each leader's trends follow the size of the team: the demo's are large, a small team's small.
    const auto trend = [srv](const Team& t, const SandboxRequest& r, bool cumulative, const char* listKey, const char* currentKey,
                             const char* endKey) {
        const qint64 now = srv->nowMs();
        // The end is read first because the default start lies 30 days before it.
        const qint64 to = r.queryInt("endTime", now), from = r.queryInt("startTime", to - 30 * kDayMs);
        // Gives teams of different sizes different curves: 320 % 97 is 29, so the demo team uses
        // salt 50, and a team of six uses 27.
        const int salt = 21 + int(t.members.size() % 97);
        // The floor of 0.05 matters only below five members; six give 0.06 and the demo team 3.2.
        const double scale = std::max(0.05, t.members.size() / 100.0);
        QJsonArray list;
        double running = 0;
        // Starts at the beginning of the first day and includes the day of the end, so the default
        // window has 31 points. The cap of 400 bounds the reply for a very wide window.
        for (qint64 d = from - from % kDayMs; d <= to && list.size() < 400; d += kDayMs) {
            const double v = money(dayProfit(d, salt) * scale);
            running += v;
            // Only the output is rounded down; running keeps its fractions, so the losses do not
            // add up over the days.
            list.append(QJsonObject{{"date", d}, {"amount", cumulative ? std::floor(running) : v}});
        }
        // The scale applies to the daily branch alone, since running is already scaled. The
        // cumulative figure is the sum over the listed days, not a lifetime total.
        return SandboxReply::ok(QJsonObject{{currentKey, qint64(std::floor(cumulative ? running : dayProfit(to - to % kDayMs, salt) * scale))},
                                            {endKey, to}, {listKey, list}});
    };
    get(QStringLiteral("/v1/invite/public/team/profit/daily-trend"), [trend](Team& t, const SandboxRequest& r) {
        return trend(t, r, false, "dailyProfitTrend", "currentDailyProfit", "dailyEndDate");
    });
    get(QStringLiteral("/v1/invite/public/team/profit/total-trend"), [trend](Team& t, const SandboxRequest& r) {
        return trend(t, r, true, "totalProfitTrend", "currentTotalProfit", "endDate");
    });

    // One member's figures.
    memberGet(QStringLiteral("/v1/invite/team/person/performance"), [](Team&, const Member& m, const SandboxRequest&) {
        // The fixed part below is the total less this one, not a separate 60 percent, so the two
        // still add up after rounding.
        const double total = figuresOf(m).self, demand = money(total * 0.4);
        return SandboxReply::ok(QJsonObject{{"totalPerformance", total}, {"demandFund", demand},
                                            {"yesTodayPerformance", money(total / 50)}, {"yesTotalPerformance", money(total / 40)},
                                            {"userId", m.uid}, {"fixFund", money(total - demand)}});
    });
    // The team's performance, split into its AI Daily and fixed-term parts.
    const auto teamDemand = [](const Member& m) { return money(figuresOf(m).team * 0.35); };
    memberGet(QStringLiteral("/v1/invite/public/user-team/profit/yes/profit"), [teamDemand](Team&, const Member& m, const SandboxRequest&) {
        // The team total is the teamPerformance of the member list, so the two parts add back to
        // the figure in that row.
        return SandboxReply::ok(QJsonObject{{"yesterdayTeamProfitUSD", money(unit(m.uid, 21) * 90)},
                                            {"yesterdayTeamDemandUSD", money(unit(m.uid, 22) * 3000)},
                                            {"comparedToyYesterdayProfitUSD", money((unit(m.uid, 23) - 0.5) * 20)},
                                            {"yesterdayTeamFixUSD", money(unit(m.uid, 24) * 6000)},
                                            {"teamDemandUSD", teamDemand(m)}, {"teamFixUSD", money(figuresOf(m).team - teamDemand(m))}});
    });
    memberGet(QStringLiteral("/v1/invite/team/yes/contribute/info"), [](Team&, const Member& m, const SandboxRequest&) {
        // Yesterday's earnings of the member list: the referral parts are the member's own, the rest the team's.
        const MemberFigures f = figuresOf(m);
        const double person = money(f.direct + f.indirect), team = money(f.peer + f.extreme);
        return SandboxReply::ok(QJsonObject{{"yesContributeTotalProfit", f.contribution()}, {"yesContributePersonProfit", person},
                                            {"yesContributeTeamProfit", team}, {"beforeYesterdayProfit", money(unit(m.uid, 29) * 40)}});
    });
    // Registered directly because the uid comes from the path, where memberGet would look for a
    // userId query. It must therefore make the session and team checks itself.
    srv->addRoute("GET", QStringLiteral("/v1/invite/vip/get/*"), [teamOf, guest, notInTeam](const SandboxRequest& r) {
        Team* t = teamOf(r);
        if (!t)
            return guest();
        bool ok = false;
        const Member* m = t->member(r.pathArgs.value(0).toLongLong(&ok));
        // Text that is no number converts to 0, which is no member's uid, so the lookup above is
        // harmless before ok is tested.
        if (!ok || !m)
            return notInTeam();
        // The part levels follow from the member's level: VIP5 gives type1 4 and type23 1, while
        // VIP0 gives 0 for both and marks type23 as not valid.
        return SandboxReply::ok(QJsonObject{{"userId", m->uid}, {"nickName", t->remarks.value(m->uid)}, {"currentVipLevel", m->level},
                                            {"lastVipLevel", m->previousLevel}, {"type0VipLevel", m->level},
                                            {"type1VipLevel", std::max(0, m->level - 1)}, {"type23VipLevel", m->level >= 2 ? 1 : 0},
                                            {"type23IsValid", m->level >= 2}, {"isNotify", false}});
    });
    memberGet(QStringLiteral("/v1/invite/public/team/getDemandOrderListByUserIdV2"), [srv](Team& t, const Member& m, const SandboxRequest& r) {
        const QString currency = r.query.queryItemValue(QStringLiteral("currency"));
        QJsonArray list;
        for (const Order& o : t.orders) {
            // Keeps the flexible product only; the fixed-term route below takes the rest, so no
            // order appears in both.
            if (o.uid != m.uid || o.product->type != 0)
                continue;
            if (!currency.isEmpty() && o.currency.compare(currency, Qt::CaseInsensitive) != 0)
                continue;
            // The quantity is cut to a whole number, 600.25 to 600, and the currency keeps its
            // upper case.
            list.append(QJsonObject{{"currency", o.currency}, {"overPeriod", o.overPeriod}, {"recentDate", srv->nowMs() - kDayMs},
                                    {"recentDateOrderCount", 1}, {"totalQuantity", qint64(o.quantity)}, {"createDate", o.createTime}});
        }
        return SandboxReply::ok(QJsonObject{{"orderCount", list.size()}, {"orderInfoList", list}});
    });
    memberGet(QStringLiteral("/v1/invite/public/team/getFixedOrderListByUserId"), [](Team& t, const Member& m, const SandboxRequest& r) {
        const QString product = r.query.queryItemValue(QStringLiteral("productId"));
        const int size = int(std::clamp<qint64>(r.queryInt("pageSize", 50), 1, 100));
        QJsonArray list;
        for (const Order& o : t.orders) {
            // Once the list is full, the remaining orders are skipped. The orderCount below is
            // thus the number returned, not the number the member has.
            if (o.uid != m.uid || o.product->type == 0 || list.size() >= size)
                continue;
            if (!product.isEmpty() && QString::number(o.product->id) != product)
                continue;
            // An AI 30D order with overPeriod 2 has 28 left. The expiry is in milliseconds here,
            // whereas the team order pages send a day string.
            list.append(QJsonObject{{"productId", o.product->id}, {"productName", QString::fromLatin1(o.product->name)},
                                    {"currency", o.currency}, {"currencyQuantity", o.quantity},
                                    {"remainingPeriod", std::max(0, o.product->period - o.overPeriod)},
                                    {"expirationDate", o.createTime + o.product->period * kDayMs}, {"createTime", o.createTime}});
        }
        return SandboxReply::ok(QJsonObject{{"orderCount", list.size()}, {"orderInfoList", list}});
    });
    memberGet(QStringLiteral("/v1/invite/team/member/relation"), [](Team&, const Member& m, const SandboxRequest&) {
        return SandboxReply::ok(QJsonObject{{"referralType", m.referralType}, {"level", m.level}});
    });
    // The list is the same for everyone, but memberGet still requires a userId from the caller's
    // team.
    memberGet(QStringLiteral("/v1/invest/product/selectlist"), [](Team&, const Member&, const SandboxRequest&) {
        QJsonArray list;
        for (const Product& p : kProducts)
            list.append(QJsonObject{{"id", p.id}, {"productName", QString::fromLatin1(p.name)}, {"productType", p.type}});
        return SandboxReply::ok(list);
    });

    // Remarks are kept per leader, and show in the member list and orders.
    srv->addRoute("POST", QStringLiteral("/v1/invite/public/user-team/profit/remark"), [teamOf, guest, notInTeam](const SandboxRequest& r) {
        Team* t = teamOf(r);
        if (!t)
            return guest();
        // Missing or unreadable text becomes 0, which matches no member and is refused below.
        const qint64 uid = r.query.queryItemValue(QStringLiteral("targetUid")).toLongLong();
        if (!t->member(uid))
            return notInTeam();
        // Full decoding turns percent escapes that the default form may leave, such as %25, into
        // plain characters. The text is cut to 64 UTF-16 units and replaces the former remark; an
        // empty one reads the same as none.
        t->remarks.insert(uid, r.query.queryItemValue(QStringLiteral("remark"), QUrl::FullyDecoded).left(64));
        return SandboxReply::ok();
    });

    srv->addRoute("GET", QStringLiteral("/v1/invite/vip/get/config/*"), [teamOf, guest](const SandboxRequest& r) {
        if (!teamOf(r))
            return guest();
        // A path part that is not a number converts to 0 and gets the VIP0 settings.
        const int level = r.pathArgs.value(0).toInt();
        static const double rates[] = {0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0.5};
        // Level 3 gives id 4, rate 0.35, 9 direct users, a score of 30000 and assets of 1500. The
        // clamp covers only the rate lookup, so a level above 6 keeps the 0.5 rate while its other
        // conditions go on growing.
        return SandboxReply::ok(QJsonObject{{"id", level + 1}, {"level", level}, {"name", QStringLiteral("VIP%1").arg(level)},
                                            {"profitRate", rates[std::clamp(level, 0, 6)]}, {"cond1LevelVip", std::max(0, level - 1)},
                                            {"cond2DirectUser", 3 * level}, {"cond3TeamScore", 10000 * level}, {"cond4SelfAsset", 500 * level},
                                            {"svipTempCondition", QJsonArray()}});
    });
    get(QStringLiteral("/v1/invite/team/performance/info"), [](Team& t, const SandboxRequest&) {
        const double total = t.members.size() * 1523.25;
        // The amounts 18.4062 and 12846.1234 repeat yesterdayEarnings and totalEarnings of the
        // income summary; change them in both places.
        return SandboxReply::ok(QJsonObject{{"yesDemandFund", money(total / 90)}, {"totalPerformance", total}, {"demandFund", money(total * 0.35)},
                                            {"yesTodayPerformance", money(total / 60)}, {"yesTeamProfit", 18.4062}, {"yesFixFund", money(total / 70)},
                                            {"teamProfit", 12846.1234}, {"fixFund", money(total * 0.65)}});
    });
    // Adds the team level routes as well, so a caller needs just this one function to install both
    // groups.
    registerSandboxTeamLevel(server);
}
