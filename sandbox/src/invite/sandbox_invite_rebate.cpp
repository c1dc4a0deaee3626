/*
 * Answers the referral and rebate routes from books kept in memory, one per signed-in user and
 * built on first use. The demo account's book is generated by arithmetic on a running index, with
 * nothing random; any other account gets an empty book at level 0. Most routes pass through
 * withBook, which turns the session into a book, and the list routes then filter its records and
 * cut out one page. registerSandboxInviteRebate creates the state the handlers share;
 * setRebateLevel reaches it through a weak pointer, so it has an effect only after registration.
 */
#include "sandbox/src/invite/sandbox_invite_rebate.h"

#include "sandbox/src/invite/sandbox_invite.h"

#include "sandbox/src/accounts/sandbox_accounts.h"
#include "sandbox/src/sandbox_server.h"
#include "sandbox/src/sandbox_text.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>
#include <limits>
#include <memory>

using namespace sandbox_invite;

namespace {

struct Invitee
{
    qint64 userId = 0;
    bool direct = true;
    QString nickName; // empty: none sent
    // False makes the user list send headImg as null.
    bool avatar = true;
    QString contractReturn;
    QString hosting;
};

// One rebate earned from an invitee's trade. Amounts and rate are kept as the text that goes out,
// so the overview has to parse them back to add them up.
struct RebateRecord
{
    QString inviteeUserId;
    QString nickname;
    qint64 time = 0;
    int level = 1;
    QString amount;
    QString rate;
    QString tradeAmount;
    // True sends tradeDate as "yyyy-MM-dd" text, false as a number of milliseconds, so a client
    // meets both forms in one list.
    bool dateAsText = false;
};

struct InviteRecord
{
    QString inviteeUid;
    QString nickname;
    qint64 time = 0;
    int level = 1;
    QString tradeAmount;
    QString rebateAmount;
};

// The default values are the book of a fresh account: no invitees, no records, level 0. The demo
// flag also picks the fixed figures that several routes answer without looking at the lists.
struct RebateBook
{
    bool demo = false;
    // Row of kLevels, so it has to stay within 0 and kTopLevel; basicInfo indexes the table with
    // it unchecked.
    int level = 0;
    QList<Invitee> invitees;
    QList<RebateRecord> rebates; // newest first
    QList<InviteRecord> invites; // newest first
};

struct RebateState
{
    QHash<qint64, RebateBook> books;
};

// Finds a server's state for calls from outside the handlers. The pointers are weak because the
// handlers own the state: once they are gone, lock() gives null instead of keeping old books
// alive.
QHash<SandboxServer*, std::weak_ptr<RebateState>>& states()
{
    static QHash<SandboxServer*, std::weak_ptr<RebateState>> s;
    return s;
}

// One row of the VIP table, whose row number is the level. The figures are text since the table
// route sends them as strings; basicInfo converts the two rates to numbers.
struct VipLevel
{
    const char* name;
    const char* first;
    const char* second;
    const char* trade;
    const char* assets;
};
// Rates in percent, thresholds in USDT.
constexpr VipLevel kLevels[] = {{"VIP 0", "10", "2", "0", "0"},
                                {"VIP 1", "15", "3", "50000", "1000"},
                                {"VIP 2", "20", "4", "200000", "5000"},
                                {"VIP 3", "25", "5", "500000", "10000"},
                                {"VIP 4", "30", "6", "1000000", "30000"},
                                {"VIP 5", "35", "7", "3000000", "50000"},
                                {"VIP 6", "40", "8", "8000000", "100000"},
                                {"VIP 7", "45", "9", "20000000", "300000"},
                                {"VIP 8", "50", "10", "50000000", "500000"}};
// Index of the last row of kLevels, not the row count: nine rows, 0 to 8. A row added to the table
// needs this raised too.
constexpr int kTopLevel = 8;

using sandbox_text::fixed;

// Builds invitees first, since both record lists take their ids and nicknames from them and use
// the invitee count as a modulus, which must not be zero.
RebateBook demoRebateBook()
{
    RebateBook b;
    b.demo = true;
    b.level = 7;
    for (int i = 0; i < kDemoDirectInvitees + kDemoIndirectInvitees; ++i) {
        Invitee u;
        u.direct = i < kDemoDirectInvitees;
        // Restarts at 0 for the indirect invitees, so both groups show the same pattern of gaps: n
        // = 3 has no nickname, n = 2 no picture, and n = 17 lacks both.
        const int n = u.direct ? i : i - kDemoDirectInvitees;
        u.userId = (u.direct ? 71000100 : 72000100) + n * 7;
        u.nickName = n % 7 == 3 ? QString() : QStringLiteral("%1 %2").arg(u.direct ? "Trader" : "Friend").arg(n + 1);
        u.avatar = n % 5 != 2;
        u.contractReturn = fixed((n * 37 % 900) / 7.0, 2);
        u.hosting = fixed((n * 53 % 1200) / 3.0, 2);
        b.invitees.append(u);
    }
    // One rebate every 45 minutes back from today, alternating levels; every 9th sends its date as text.
    for (int i = 0; i < kDemoRebateRecords; ++i) {
        RebateRecord r;
        // Times fall as i grows, which gives the newest-first order by appending alone. Record 0
        // lies 30 minutes before kRebateToday and record 31 lies 1425, so records 0 to 31 fit in
        // the day before it and record 32, at 1470 minutes, does not.
        r.time = kRebateToday - kHourMs / 2 - i * (kHourMs * 3 / 4);
        // The level follows the record index and not whether the invitee is direct, so one invitee
        // can appear under either level.
        r.level = i % 2 + 1;
        const Invitee& u = b.invitees.at((i * 11) % b.invitees.size());
        r.inviteeUserId = QString::number(u.userId);
        r.nickname = u.nickName;
        // The rates match row 7 of kLevels, the level the demo book starts with. They are fixed
        // when the book is built; a later setRebateLevel leaves them as they are.
        r.rate = r.level == 1 ? QStringLiteral("45") : QStringLiteral("9");
        r.tradeAmount = fixed(1000 + (i * 7919 % 50000) / 3.0, 4);
        // Level 1 earns 0.0004 of the trade and level 2 a fifth of that, as 9 / 45 = 0.2. Record 0
        // trades 1000 at level 1, which gives 0.4.
        r.amount = fixed(r.tradeAmount.toDouble() * 0.0004 * r.rate.toDouble() / 45, 5);
        r.dateAsText = i % 9 == 4;
        b.rebates.append(r);
    }
    for (int i = 0; i < kDemoInviteRecords; ++i) {
        InviteRecord r;
        const Invitee& u = b.invitees.at(i % b.invitees.size());
        r.inviteeUid = QString::number(u.userId);
        r.nickname = u.nickName;
        // Here the level does follow the invitee, unlike in the rebates above.
        r.level = u.direct ? 1 : 2;
        // Three invites a day: the first three lie 2, 10 and 18 hours before kRebateToday, the
        // fourth 26 hours.
        r.time = kRebateToday - 2 * kHourMs - i * 8 * kHourMs;
        r.tradeAmount = fixed(20000 + (i * 3571 % 90000) * 1.25, 2);
        r.rebateAmount = fixed(r.tradeAmount.toDouble() * 0.00018, 6);
        b.invites.append(r);
    }
    return b;
}

// Gives the user's book, creating it on first use; the demo check is made only then. The reference
// points into the hash, and inserting another user's book may move it, so use it at once and don't
// store it.
RebateBook& rebateBookOf(SandboxServer& server, RebateState& state, qint64 userId)
{
    auto it = state.books.find(userId);
    if (it == state.books.end()) {
        RebateBook b = sandboxIsDemoUser(server, userId) ? demoRebateBook() : RebateBook();
        it = state.books.insert(userId, b);
    }
    return *it;
}

// A missing, empty or non-numeric parameter gives nullopt, so callers fall back to their default
// instead of refusing the request.
std::optional<qint64> queryNumber(const SandboxRequest& r, const char* key)
{
    const QString v = r.query.queryItemValue(QLatin1String(key));
    bool ok = false;
    const qint64 n = v.toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

// The window [from, to) in milliseconds a request asks for; nothing is "all".
struct Window
{
    qint64 from = std::numeric_limits<qint64>::min();
    qint64 to = std::numeric_limits<qint64>::max();
    bool contains(qint64 t) const { return t >= from && t < to; }
};

// startTime has two meanings. With endTime present and a value above 1000000000 it is a moment in
// seconds; otherwise it is a preset: 2 the day before kRebateToday, 3 seven days back, 4 thirty
// days back, anything else no limit. A large startTime without endTime therefore selects all
// records.
Window windowOf(const SandboxRequest& r)
{
    const auto start = queryNumber(r, "startTime");
    const auto end = queryNumber(r, "endTime");
    Window w;
    if (start && end && *start > 1000000000) {
        // Seconds become milliseconds: 1700000000 to 1700003599 gives the window 1700000000000 up
        // to, but not including, 1700003600000. An end before the start matches nothing.
        w.from = *start * 1000;
        w.to = (*end + 1) * 1000; // the last second counts whole
        return w;
    }
    switch (start.value_or(1)) {
    case 2:
        w.from = kRebateToday - kDayMs;
        w.to = kRebateToday;
        break;
    case 3:
        // Only the start is set, so records from kRebateToday onwards count as well, unlike in
        // preset 2.
        w.from = kRebateToday - 7 * kDayMs;
        break;
    case 4:
        w.from = kRebateToday - 30 * kDayMs;
        break;
    default:
        break;
    }
    return w;
}

// Cuts one page out of the already filtered records, so the counts describe the filtered list and
// not the whole book.
QJsonObject rebatePage(const QJsonArray& all, const SandboxRequest& r, bool totalUnderTotal)
{
    const int size = int(std::clamp<qint64>(queryNumber(r, "pageSize").value_or(20), 1, 100));
    const int index = int(std::max<qint64>(1, queryNumber(r, "pageIndex").value_or(1)));
    QJsonArray items;
    // With 45 records of 20 a page, page 3 runs from 40 to 44. Page 4 starts at 60, so the loop
    // doesn't run and the reply has empty items, not an error.
    for (int i = (index - 1) * size; i < std::min<int>(all.size(), index * size); ++i)
        items.append(all.at(i));
    // Rounds up: 45 records give (45 + 19) / 20 = 3 pages, and an empty list gives 0.
    QJsonObject o{{QStringLiteral("pageCount"), int((all.size() + size - 1) / size)},
                  {QStringLiteral("pageIndex"), index},
                  {QStringLiteral("items"), items}};
    // The rebate records come with "total", as that back end sends them.
    o.insert(totalUnderTotal ? QStringLiteral("total") : QStringLiteral("totalCount"), int(all.size()));
    return o;
}

QJsonObject basicInfo(const RebateBook& b, qint64 userId)
{
    const VipLevel& now = kLevels[b.level];
    // At the top level the next row is the row itself, so level 8 shows its own thresholds as the
    // next ones instead of reading past the table.
    const VipLevel& next = kLevels[std::min(b.level + 1, kTopLevel)];
    const bool demo = b.demo;
    return {{"vipLevel", b.level},
            {"vipLevelName", QLatin1String(now.name)},
            {"firstRebateRate", QString::fromLatin1(now.first).toDouble()},
            {"secondRebateRate", QString::fromLatin1(now.second).toDouble()},
            {"firstInviteTradeAmount", demo ? QStringLiteral("16850320.55") : QStringLiteral("0")},
            {"secondInviteTradeAmount", demo ? QStringLiteral("4312000.1") : QStringLiteral("0")},
            {"inviteTradeAmount", demo ? QStringLiteral("21162320.65") : QStringLiteral("0")},
            {"nextInviteTradeAmount", QLatin1String(next.trade)},
            {"assetsAmount", demo ? QStringLiteral("182500.5") : QStringLiteral("0")},
            {"nextAssetsAmount", QLatin1String(next.assets)},
            {"inviteCode", demo ? sandbox_invite::kDemoCode : sandbox_invite::freshCode(userId)},
            {"inviterUserId", demo ? QJsonValue(QStringLiteral("70000042")) : QJsonValue(QJsonValue::Null)}};
}

QString sum(double v)
{
    return QString::number(v, 'f', 4);
}

} // namespace

// Creates the book if the user has none yet and clamps the level to the table. Only basicInfo
// reads it; the userInvitation/vipLevel route and the stored rates don't change. Without a
// registered state the call does nothing.
void sandbox_invite::setRebateLevel(SandboxServer& server, qint64 userId, int level)
{
    if (auto state = states().value(&server).lock())
        rebateBookOf(server, *state, userId).level = std::clamp(level, 0, kTopLevel);
}

void registerSandboxInviteRebate(SandboxServer& server)
{
    // Each wrapped handler holds a copy of this pointer, and those copies keep the books alive
    // after this function returns.
    auto state = std::make_shared<RebateState>();
    states().insert(&server, state);
    SandboxServer* srv = &server;
    // Wraps a handler so that it runs only with a valid session and receives the caller's book and
    // user id. Without a session no book is created.
    const auto withBook = [srv, state](auto handler) {
        return [srv, state, handler](const SandboxRequest& r) -> SandboxReply {
            const auto user = sandboxSessionUserId(*srv, r);
            if (!user)
                return SandboxReply::logInAgain();
            return handler(r, rebateBookOf(*srv, *state, *user), *user);
        };
    };

    server.addRoute("GET", QStringLiteral("/v1/invite/userInvitation/invitedUsersList"),
                    withBook([srv](const SandboxRequest& r, RebateBook& b, qint64) {
                        // Only the exact text INDIRECT selects the second group; a missing or
                        // different value lists direct invitees.
                        const bool direct = r.query.queryItemValue(QStringLiteral("referralType")) != QStringLiteral("INDIRECT");
                        const QString uid = r.query.queryItemValue(QStringLiteral("uid"));
                        const int size = int(std::clamp<qint64>(queryNumber(r, "pageSize").value_or(20), 1, 100));
                        const int num = int(std::max<qint64>(1, queryNumber(r, "pageNum").value_or(1)));
                        // Pointers into the book's own list, valid because nothing changes that
                        // list while the request is answered.
                        QList<const Invitee*> found;
                        for (const Invitee& u : b.invitees)
                            if (u.direct == direct && (uid.isEmpty() || QString::number(u.userId).contains(uid)))
                                found.append(&u);
                        const QString avatars = srv->baseUrl().toString() + QStringLiteral("/sandbox/finance/team/avatar/");
                        QJsonArray users;
                        for (int i = (num - 1) * size; i < std::min<int>(found.size(), num * size); ++i) {
                            const Invitee& u = *found.at(i);
                            QJsonObject o{{"userId", double(u.userId)},
                                          {"userName", QStringLiteral("user%1@ravu.test").arg(u.userId)},
                                          {"totalContractReturn", u.contractReturn},
                                          {"veVozHosting", u.hosting}};
                            // An empty nickname leaves the key out here, while the two record
                            // routes send null for it.
                            if (!u.nickName.isEmpty())
                                o.insert("nickName", u.nickName);
                            // The picture number comes from the row's position in the filtered
                            // list, so row 12 uses picture 0 again.
                            o.insert("headImg", u.avatar ? QJsonValue(avatars + QStringLiteral("%1.png").arg(i % 12))
                                                         : QJsonValue(QJsonValue::Null));
                            users.append(o);
                        }
                        // A bare array without counts, so a client learns that the list has ended
                        // from a short or empty page.
                        return SandboxReply::ok(users);
                    }));

    server.addRoute("GET", QStringLiteral("/v1/invite/userInvitation/vipLevel"), withBook([](const SandboxRequest&, RebateBook& b, qint64) {
                        // Depends on the demo flag alone; this level is separate from the book's
                        // VIP level.
                        if (!b.demo)
                            return SandboxReply::ok(QJsonObject{{"level", 0}, {"name", "Lv.0"}, {"profitRate", 0}});
                        return SandboxReply::ok(QJsonObject{{"level", 2}, {"name", "Lv.2"}, {"profitRate", 0.3}});
                    }));
    server.addRoute("GET", QStringLiteral("/v1/invite/userInvitation/totalInvitedUser"),
                    withBook([](const SandboxRequest&, RebateBook& b, qint64 user) {
                        // totalCount takes direct and indirect invitees together.
                        return SandboxReply::ok(QJsonObject{{"todayNewCount", b.demo ? 3 : 0},
                                                            {"totalCount", int(b.invitees.size())},
                                                            {"userId", double(user)}});
                    }));
    server.addRoute("GET", QStringLiteral("/v1/invite/userInvitation/totalInvitationEarnings"),
                    withBook([](const SandboxRequest&, RebateBook& b, qint64 user) {
                        // Other accounts get only the userId, so a client has to cope with both
                        // revenue keys being absent.
                        if (!b.demo)
                            return SandboxReply::ok(QJsonObject{{"userId", double(user)}});
                        return SandboxReply::ok(QJsonObject{{"todayRevenue", "36.85"}, {"totalRevenue", "1.2K"}, {"userId", double(user)}});
                    }));

    server.addRoute("GET", QStringLiteral("/v1/incentive/invite/rebate/basicInfo"),
                    withBook([](const SandboxRequest&, RebateBook& b, qint64 user) { return SandboxReply::ok(basicInfo(b, user)); }));

    server.addRoute("GET", QStringLiteral("/v1/incentive/invite/rebate/overview"), withBook([](const SandboxRequest& r, RebateBook& b, qint64) {
                        const Window w = windowOf(r);
                        int first = 0, second = 0;
                        for (const InviteRecord& i : b.invites)
                            if (w.contains(i.time))
                                ++(i.level == 1 ? first : second);
                        // The total follows the requested window, while yesterday's sum keeps its
                        // own bounds whatever window is asked for.
                        double total = 0, yesterday = 0;
                        for (const RebateRecord& x : b.rebates) {
                            if (w.contains(x.time))
                                total += x.amount.toDouble();
                            if (x.time >= kRebateToday - kDayMs && x.time < kRebateToday)
                                yesterday += x.amount.toDouble();
                        }
                        return SandboxReply::ok(QJsonObject{{"firstInviteCount", first},
                                                            {"secondInviteCount", second},
                                                            {"kycCount", (first + second) * 2 / 3},
                                                            {"depositCount", (first + second) / 2},
                                                            {"totalRebateAmount", sum(total)},
                                                            {"yesterdayRebateAmount", sum(yesterday)}});
                    }));

    server.addRoute("GET", QStringLiteral("/v1/incentive/invite/rebate/record"), withBook([](const SandboxRequest& r, RebateBook& b, qint64) {
                        const Window w = windowOf(r);
                        const auto level = queryNumber(r, "inviteLevel");
                        QJsonArray all;
                        for (const RebateRecord& x : b.rebates) {
                            // Without a usable inviteLevel both levels pass; a level other than 1
                            // or 2 gives an empty list.
                            if (!w.contains(x.time) || (level && *level != x.level))
                                continue;
                            const QDateTime at = QDateTime::fromMSecsSinceEpoch(x.time, Qt::UTC);
                            all.append(QJsonObject{
                                {"inviterUserId", "70000042"},
                                {"inviteeNickname", x.nickname.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(x.nickname)},
                                {"inviteeUserId", x.inviteeUserId},
                                {"tradeDate", x.dateAsText ? QJsonValue(at.toString(QStringLiteral("yyyy-MM-dd")))
                                                           : QJsonValue(double(at.date().startOfDay(Qt::UTC).toMSecsSinceEpoch()))},
                                {"rebateTime", double(x.time)},
                                {"rebateRate", x.rate},
                                {"rebateAmount", x.amount},
                                {"inviteLevel", x.level},
                                {"tradeAmount", x.tradeAmount}});
                        }
                        return SandboxReply::ok(rebatePage(all, r, true));
                    }));

    server.addRoute("GET", QStringLiteral("/v1/incentive/invite/user/record"), withBook([](const SandboxRequest& r, RebateBook& b, qint64) {
                        const Window w = windowOf(r);
                        const auto level = queryNumber(r, "inviteLevel");
                        QJsonArray all;
                        for (const InviteRecord& x : b.invites) {
                            if (!w.contains(x.time) || (level && *level != x.level))
                                continue;
                            all.append(QJsonObject{
                                {"inviterUserId", "70000042"},
                                {"inviteeNickname", x.nickname.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(x.nickname)},
                                {"inviteeUid", x.inviteeUid},
                                {"inviteTime", double(x.time)},
                                {"fetureTradeAmount", x.tradeAmount},
                                {"fetureRebate", x.rebateAmount},
                                {"inviteLevel", x.level},
                                {"expireTime", double(x.time + 365 * kDayMs)}});
                        }
                        return SandboxReply::ok(rebatePage(all, r, false));
                    }));

    // The VIP table is public.
    server.addRoute("GET", QStringLiteral("/v1/incentive/invite/rebate/vip"), [](const SandboxRequest&) {
        QJsonArray items;
        // Starts at 1 to leave out VIP 0, which makes kTopLevel the number of items as well.
        for (int i = 1; i <= kTopLevel; ++i) {
            const VipLevel& l = kLevels[i];
            items.append(QJsonObject{{"id", 100 + i},
                                     {"name", QLatin1String(l.name)},
                                     {"level", i},
                                     {"firstLevelRate", QLatin1String(l.first)},
                                     {"secondLevelRate", QLatin1String(l.second)},
                                     {"firstLevelLimit", QStringLiteral("0")},
                                     {"secondLevelLimit", QStringLiteral("0")},
                                     {"tradeAmount", QLatin1String(l.trade)},
                                     {"assetsAmount", QLatin1String(l.assets)},
                                     {"validDays", 30},
                                     {"updateTime", double(kRebateToday - 40 * kDayMs)}});
        }
        return SandboxReply::ok(QJsonObject{{"totalCount", kTopLevel}, {"pageCount", 1}, {"items", items}});
    });
}
