/*
 * Serves the earn-team screens with figures computed from member and order numbers, so nothing but
 * the remarks is stored between requests. A handler first calls the shared team lambda, which
 * resolves the session and rebuilds members and orders from the server's clock; the avatar route
 * skips this step. Handlers then filter and sum those lists, and memberJson and orderJson turn the
 * rows into replies. Because the same index gives the same uid and amounts each time, totals on
 * one screen agree with rows on another, and a remark saved under a uid finds its member again.
 */
#include "sandbox/src/finance/sandbox_finance_team.h"

#include "platform/decimal/decimal.h"
#include "sandbox/src/accounts/sandbox_accounts.h"
#include "sandbox/src/accounts/sandbox_referrals.h"
#include "sandbox/src/finance/sandbox_finance.h"
#include "sandbox/src/sandbox_image.h"
#include "sandbox/src/sandbox_server.h"
#include "sandbox/src/sandbox_text.h"

#include <QDateTime>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QRegularExpression>

#include <iterator>

namespace {

using R = Decimal::Rounding;

// Picked by member index modulo the list length, so adding, removing or reordering names renames
// existing members.
const char* const kMemberNames[] = {"Aria",  "Bruno", "Chen",  "Dara",  "Emil",  "Fatima", "Goran", "Hana",  "Ivo",
                                    "Jules", "Kenji", "Lina",  "Mateo", "Nadia", "Omar",   "Priya", "Quinn", "Rosa",
                                    "Sami",  "Tariq", "Uma",   "Vera",  "Wen",   "Xavi",   "Yara",  "Zane",  "Alba",
                                    "Boris", "Cleo",  "Dmitri", "Elif", "Farid", "Greta",  "Hugo",  "Ines",  "Jonas",
                                    "Kira",  "Leo",   "Mira",  "Noor",  "Otto",  "Pia",    "Rami",  "Sora"};
// The demo team the invite and team books count too: its direct, indirect and other members.
constexpr int kMembers = sandbox_referrals::kDemoTeamSize;
// Taken from the array itself, so the wrap in member() follows the list when names are added.
constexpr int kNames = int(std::size(kMemberNames));

// One generated team member. It lives for a single request and is rebuilt for the next one.
struct EarnMember
{
    // Also the member's position in Team::members. orderJson relies on the two being equal.
    int index = 0;
    // 1 direct, 2 indirect, 3 other. The handlers use it directly as a slot in their four-element
    // count arrays, so it has to stay within 0 to 3.
    int type = 1;
    // The key for lookups and remarks. It differs from the userId sent in replies, which is
    // 8'800'000 plus the index.
    qint64 uid = 0;
    QString nickname;
    int level = 0;
    Decimal earning, stakingAmount, teamStakingAmount;
    int teamUserCount = 0;
    qint64 registerTime = 0;
    /// 0 current staker, 1 staked before, 2 never staked.
    int stakingState = 2;
};

// Shifts the zero-based kind by one to match the type numbers that requests send, which leaves 0
// free to mean no type.
int typeOf(int i) { return int(sandbox_referrals::kindOf(i)) + 1; }

// Builds member i by arithmetic alone, with now as the single outside input, so two calls with the
// same arguments agree. The moduli differ from field to field so that the combinations vary along
// the list.
EarnMember member(int i, qint64 now)
{
    EarnMember m;
    m.index = i;
    m.type = typeOf(i);
    // Steps of 37 keep uids distinct and not consecutive: member 0 is 3100101, member 2 is
    // 3100175.
    m.uid = 3'100'101 + i * 37;
    // The number suffix appears once the index passes the name list, and each fourth member gets a
    // surname. With 44 names, index 44 would become "Aria 2 Lee".
    m.nickname = QString::fromLatin1(kMemberNames[i % kNames]) + (i >= kNames ? QStringLiteral(" %1").arg(i / kNames + 1) : QString())
                 + (i % 4 == 0 ? QStringLiteral(" Lee") : QString());
    m.level = (i * 7) % 6;
    // Current, former and never-staked members alternate, and the amounts below depend on it, so
    // it must be set before them.
    m.stakingState = i % 3;
    // Never-staked members earn zero, current stakers get whole amounts and former ones get cents.
    // Member 0 earns 1250, member 1 earns 21.63 and member 2 earns 0.
    m.earning = m.stakingState == 2 ? Decimal() : Decimal::fromUnscaled(qint64(1250 + i * 913), i % 3 == 1 ? 2 : 0);
    // Zero unless the member stakes now, so summing this over the team gives the current stake
    // without checking the state.
    m.stakingAmount = m.stakingState == 0 ? Decimal::fromUnscaled(qint64(52'000 + i * 12'345), 2) : Decimal();
    m.teamStakingAmount = Decimal::fromUnscaled(qint64(1'000'000 + i * 271'828), 2);
    m.teamUserCount = (i * 5) % 23;
    // A higher index registered later: member 0 joined 200 days ago, member 10 joined 170 days and
    // 10 hours ago. The day count reaches zero near index 67, so a much larger team would get
    // dates in the future.
    m.registerTime = now - kDayMs * (200 - i * 3) - 3'600'000LL * (i % 24);
    return m;
}

using sandbox_text::isoTime;

/// Amounts the way the back end mixes them: a whole JSON number, a fraction or a text, by turn.
QJsonValue mixed(const Decimal& d, int turn)
{
    // Turn 0 gives a whole number where the value has no fraction, turn 1 a double and turn 2 a
    // string. 1250 at turn 2 is sent as "1250", which makes the client's parser cope with each
    // form.
    switch (turn % 3) {
    case 0:
        return d.isInteger() ? QJsonValue(d.integerPart().toPlainString().toLongLong()) : QJsonValue(d.toPlainString().toDouble());
    case 1:
        return QJsonValue(d.toPlainString().toDouble());
    default:
        return QJsonValue(d.toPlainString());
    }
}

// One generated staking order. It refers to its member by index, so it has meaning only beside the
// member list of the same request.
struct EarnOrder
{
    QString id;
    // Position in Team::members, kept in range by the modulo in orders().
    int memberIndex = 0;
    int status = 1; // 1..5, index into kSandboxEarnStatusKeys
    QString coin;
    // stakingValue is derived from the two amounts and their prices. The other values are inputs.
    Decimal coinAmount, coinPrice, qvAmount, qvPrice, stakingValue, dailyRate, floatingRate;
    int stakeDays = 30;
    bool autoMake = false;
    int productType = 0;
    qint64 createTime = 0;
};

// Builds the 48 orders from k. Creation times fall by 24 or 31 hours per step, so the list is
// already newest first, and the handlers keep that order without sorting.
QList<EarnOrder> orders(qint64 now)
{
    QList<EarnOrder> out;
    static const char* coins[] = {"RAVU", "USDT", "BTC", "ETH"};
    for (int k = 0; k < 48; ++k) {
        EarnOrder o;
        o.id = QStringLiteral("TS%1").arg(770100 + k);
        // A step of 5 scatters neighbouring orders over the team. With 44 members the first 44
        // orders reach each member once, and the last four return to members 0, 5, 10 and 15.
        o.memberIndex = (k * 5) % kMembers;
        o.status = 1 + k % 5;
        o.coin = QString::fromLatin1(coins[k % 4]);
        // Each sixth order has no coin part, so its value comes from the qv part alone.
        o.coinAmount = k % 6 == 5 ? Decimal() : Decimal::fromUnscaled(qint64(1000 + k * 250), 2);
        o.coinPrice = o.coin == QLatin1String("BTC") ? Decimal(64'250) : o.coin == QLatin1String("ETH") ? Decimal(3'120)
                      : o.coin == QLatin1String("RAVU") ? Decimal::fromString("0.85") : Decimal(1);
        o.qvPrice = Decimal::fromString("0.85");
        o.qvAmount = Decimal::fromUnscaled(qint64(50'000 + k * 1'733), 2);
        // Both parts are summed at full precision and cut to two decimals once at the end. For k =
        // 1 that is 12.50 * 1 + 517.33 * 0.85 = 452.2305, stored as 452.23.
        o.stakingValue = (o.coinAmount * o.coinPrice + o.qvAmount * o.qvPrice).truncate(2);
        o.dailyRate = Decimal::fromString(k % 2 ? "0.3" : "0.125");
        o.floatingRate = k % 3 ? Decimal::fromString("0.05") : Decimal();
        o.stakeDays = k % 3 == 0 ? 30 : k % 3 == 1 ? 90 : 180;
        o.autoMake = k % 4 == 1;
        // Follows the same k % 4 as the coin, so the orders with type 1 are exactly the RAVU ones.
        o.productType = k % 4 == 0 ? 1 : 0;
        // Spread over two months, newest first, a few a day.
        o.createTime = now - k * (kDayMs * 5 / 4) - 3'600'000LL * (k % 7);
        out.append(o);
    }
    return out;
}

// Statuses 1 and 2 count as running and 3 to 5 as finished. The overview, the member's current
// orders and the order list's completeStatus filter share this split, so changing it moves all
// three together.
bool inProgress(int status) { return status <= 2; }

// Draws a head and shoulders on a coloured square. Two neighbouring indexes share a colour, and
// the lower ellipse runs past the bottom edge so that it is clipped into shoulders.
QByteArray avatarPng(int index)
{
    static const QRgb colours[] = {0xFF00ADCB, 0xFF7B61FF, 0xFFF5A623, 0xFFEF454A, 0xFF17C186, 0xFF1141FF};
    QImage image(76, 76, QImage::Format_ARGB32);
    image.fill(colours[(index / 2) % 6]);
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QRect(24, 12, 28, 28));
    p.drawEllipse(QRect(12, 44, 52, 44));
    // Painting has to finish before the image is encoded, since the painter is still active on it
    // until then.
    p.end();
    return sandboxPng(image);
}

SandboxReply notInTeam()
{
    return SandboxReply::fail(SandboxFinanceTeam::kNotInTeam, QStringLiteral("This user is not in your team."));
}

} // namespace

// The server is the QObject parent and deletes this part with itself, so the reference held here
// and the pointer captured by the routes match the server's lifetime.
SandboxFinanceTeam::SandboxFinanceTeam(SandboxServer& server) : QObject(&server), _server(server)
{
    setObjectName(kPartName);
}

// Defines the helper lambdas first and copies them into the handlers that need them. srv is a
// reference, so capturing it by reference refers to the server itself and stays valid after this
// method returns.
void SandboxFinanceTeam::installRoutes()
{
    SandboxServer& srv = _server;
    // The caller's team: the demo account's, or nobody.
    struct Team
    {
        qint64 caller = 0;
        QList<EarnMember> members;
        QList<EarnOrder> orders;
        // Returns a pointer into members, valid while this Team lives, or null when the uid is not
        // in the team.
        const EarnMember* byUid(qint64 uid) const
        {
            for (const EarnMember& m : members)
                if (m.uid == uid)
                    return &m;
            return nullptr;
        }
    };
    // Has three outcomes: nullopt without a session, which handlers answer with logInAgain; an
    // empty team for an account other than the demo one; and the full team for the demo account.
    const auto team = [this, &srv](const SandboxRequest& r) -> std::optional<Team> {
        const auto id = sandboxSessionUserId(srv, r);
        if (!id)
            return std::nullopt;
        Team t;
        t.caller = *id;
        if (!sandboxIsDemoUser(srv, *id))
            return t;
        // Read once, so members and orders are dated from the same instant.
        const qint64 now = srv.nowMs();
        for (int i = 0; i < kMembers; ++i) {
            EarnMember m = member(i, now);
            // Applied while the team is built, so replies and the search see the remark in place
            // of the generated name. An empty remark leaves the generated name standing, and
            // value() adds no entries for members without one.
            const QString remark = _remarks.value(*id).value(m.uid);
            if (!remark.isEmpty())
                m.nickname = remark;
            t.members.append(m);
        }
        t.orders = orders(now);
        return t;
    };
    const auto avatarUrl = [&srv](const EarnMember& m) -> QJsonValue {
        if (m.index % 9 == 8)
            return QJsonValue(QJsonValue::Null); // no picture: the default head
        const QString base = srv.baseUrl().toString() + QStringLiteral("/sandbox/finance/team/avatar/");
        // One broken address, so the default head stands in on failure too.
        return m.index == 13 ? base + QStringLiteral("missing.png") : base + QStringLiteral("%1.png").arg(m.index);
    };
    // The turn shifts from field to field so that one row carries several number forms.
    // stakingValue and stakingAmount hold the same amount in different forms: for member 0 the
    // first is text and the second a whole number.
    const auto memberJson = [avatarUrl](const EarnMember& m, int turn) {
        QJsonObject o{{"avatar", avatarUrl(m)},
                      {"nickname", m.nickname},
                      {"uid", m.uid},
                      {"userId", 8'800'000 + m.index},
                      {"levelInt", m.level},
                      {"level", QStringLiteral("V%1").arg(m.level)},
                      {"stakingEarning", mixed(m.earning, turn)},
                      {"stakingEarningVal", mixed((m.earning * Decimal::fromString("0.42")).truncate(2), turn + 1)},
                      {"stakingValue", mixed(m.stakingAmount, turn + 2)},
                      {"teamUserCount", m.teamUserCount},
                      {"stakingAmount", mixed(m.stakingAmount, turn)},
                      {"teamStakingAmount", mixed(m.teamStakingAmount, turn + 1)},
                      {"registerTime", isoTime(m.registerTime)}};
        // Members who never staked get no earnOpenTime key at all, rather than a null.
        if (m.stakingState != 2)
            o.insert(QStringLiteral("earnOpenTime"), isoTime(m.registerTime + kDayMs * 2));
        return o;
    };
    // Needs a filled team, because at() requires a valid index. That holds because orders are
    // generated together with the members. Here uid and userId are sent as text, while memberJson
    // sends them as numbers.
    const auto orderJson = [](const Team& t, const EarnOrder& o) {
        const EarnMember& m = t.members.at(o.memberIndex);
        QJsonObject j{{"nickname", m.nickname},
                      {"userLevel", QStringLiteral("V%1").arg(m.level)},
                      {"coin", o.coin},
                      {"baseCoin", "RAVU"},
                      {"userId", QString::number(8'800'000 + m.index)},
                      {"uid", QString::number(m.uid)},
                      {"id", o.id},
                      {"stakingValue", mixed(o.stakingValue, o.memberIndex)},
                      {"status", kSandboxEarnStatusKeys[o.status]},
                      {"dailyRate", o.dailyRate.toPlainString().toDouble()},
                      {"floatingRate", o.floatingRate.toPlainString().toDouble()},
                      {"coinAmount", o.coinAmount.toPlainString().toDouble()},
                      {"coinPrice", o.coinPrice.toPlainString().toDouble()},
                      {"qvAmount", mixed(o.qvAmount, o.memberIndex + 1)},
                      {"qvPrice", o.qvPrice.toPlainString().toDouble()},
                      {"stakeDays", o.stakeDays},
                      {"isAutoMake", o.autoMake},
                      {"createTime", isoTime(o.createTime)},
                      {"parentId", 0},
                      {"childId", 0},
                      {"buySellFee", "0.1"},
                      {"sellCoinAmount", 0},
                      {"levelInt", m.level},
                      {"productType", o.productType}};
        // Creation time plus the whole term. The key chosen below depends on the member index:
        // with 44 members, orders k = 36 to 43 belong to members 4, 9 and so on up to 39, and
        // those eight use settlementTime.
        const QString settle = isoTime(o.createTime + kDayMs * o.stakeDays);
        // Older orders carry only the second settlement time.
        j.insert(o.memberIndex % 5 == 4 ? QStringLiteral("settlementTime") : QStringLiteral("settleTime"), settle);
        return j;
    };

    srv.addRoute("GET", QStringLiteral("/sandbox/finance/team/avatar/*"), [](const SandboxRequest& r) {
        // Takes one or two digits, so "missing.png" ends in the 404 that the broken avatar address
        // relies on. The number is not checked against the team size, and no session is needed.
        static const QRegularExpression name(QStringLiteral("^(\\d{1,2})\\.png$"));
        const auto m = name.match(r.pathArgs.value(0));
        if (!m.hasMatch())
            return SandboxReply::raw(404, "not found");
        return SandboxReply::raw(200, avatarPng(m.captured(1).toInt()), "image/png");
    });

    srv.addRoute("GET", QStringLiteral("/v1/earn/team/overview"), [team](const SandboxRequest& r) {
        const auto t = team(r);
        if (!t)
            return SandboxReply::logInAgain();
        // Indexed by member type. Slot 0 stays empty.
        qint64 counts[4] = {0, 0, 0, 0};
        qint64 earn = 0, staking = 0, process = 0;
        Decimal value, processValue;
        for (const EarnMember& m : t->members) {
            ++counts[m.type];
            // Adds the comparison as 0 or 1. Earners include former stakers, so with 44 members
            // this reaches 30 while the current stakers reach 15.
            earn += m.stakingState != 2;
            staking += m.stakingState == 0;
            value += m.stakingAmount;
        }
        for (const EarnOrder& o : t->orders)
            if (inProgress(o.status)) {
                ++process;
                processValue += o.stakingValue;
            }
        return SandboxReply::ok(QJsonObject{{"userCount", qint64(t->members.size())},
                                            {"directUserCount", counts[1]},
                                            {"indirectUserCount", counts[2]},
                                            {"otherUserCount", counts[3]},
                                            {"earnUserCount", earn},
                                            {"stakingUserCount", staking},
                                            {"teamStakingValue", value.toPlainString()},
                                            {"processOrderCount", process},
                                            {"processOrderValue", processValue.toPlainString().toDouble()}});
    });

    srv.addRoute("GET", QStringLiteral("/v1/earn/team/level"), [team](const SandboxRequest& r) {
        const auto t = team(r);
        if (!t)
            return SandboxReply::logInAgain();
        // A filled team stands for the demo account, since other accounts get an empty one. Apart
        // from the summed stake, the reply consists of fixed figures.
        const bool demo = !t->members.isEmpty();
        Decimal value;
        for (const EarnMember& m : t->members)
            value += m.stakingAmount;
        return SandboxReply::ok(QJsonObject{{"nickname", demo ? "Demo" : "Trader"},
                                            {"avatar", QJsonValue(QJsonValue::Null)},
                                            {"level", demo ? 2 : 0},
                                            {"levelCode", demo ? "V2" : "V0"},
                                            {"nextLevelCode", demo ? "V3" : "V1"},
                                            {"subCount", demo ? 3 : 0},
                                            {"subRequireCount", demo ? 5 : 3},
                                            {"teamStakingValue", value.toPlainString().toDouble()},
                                            {"teamRequireStakingValue", demo ? 500000 : 3000},
                                            {"iconDividendRate", 1.5},
                                            {"iconMaxDividendRate", "3"},
                                            {"iconDirectMaxCount", 4},
                                            {"enjoyedDay", demo ? 10 : 0},
                                            {"leftDay", demo ? 20 : 0},
                                            {"reckonLevel", demo ? 1 : 0},
                                            {"reckonLevelCode", demo ? "V1" : "V0"},
                                            {"showTips", demo}});
    });

    srv.addRoute("GET", QStringLiteral("/v1/earn/team/statistics/yesterday"), [team](const SandboxRequest& r) {
        const auto t = team(r);
        if (!t)
            return SandboxReply::logInAgain();
        // An empty team gets two zero counts and no rates or values, so a client has to cope with
        // the missing keys.
        if (t->members.isEmpty())
            return SandboxReply::ok(QJsonObject{{"userCount", 0}, {"stakingOrderCount", 0}});
        return SandboxReply::ok(QJsonObject{{"userCount", 3},           {"userChangeRate", 0.5},
                                            {"earnUserCount", 2},       {"earnUserChangeRate", "0.25"},
                                            {"stakingUserCount", 1},    {"stakingUserChangeRate", 0},
                                            {"stakingOrderCount", 4},   {"stakingOrderChangeRete", 0.33},
                                            {"stakingValue", 5230.5},   {"stakingValueChangeRate", 0.12},
                                            {"reinvestValue", "1200"},  {"reinvestValueChangeRate", 0.1},
                                            {"reinvestOrderCount", 2},  {"expiredOrderCount", 1},
                                            {"expiredOrderValue", 800}, {"autoMakeOrderCount", 1},
                                            {"directEarning", 12.5},    {"directEarningVal", 5.25},
                                            {"indirectEarning", 3},     {"indirectEarningVal", 1.26}});
    });

    srv.addRoute("GET", QStringLiteral("/v1/earn/team/referral/search"), [team, memberJson](const SandboxRequest& r) {
        const auto t = team(r);
        if (!t)
            return SandboxReply::logInAgain();
        // A missing or non-numeric type becomes 0, which matches no member: the page is empty
        // while the counts are still filled.
        const int type = r.query.queryItemValue(QStringLiteral("type")).toInt();
        const int page = std::max(1, r.query.queryItemValue(QStringLiteral("page")).toInt());
        // A missing pageSize parses as 0 and is raised to 1, so it gives one row per page.
        const int size = std::clamp(r.query.queryItemValue(QStringLiteral("pageSize")).toInt(), 1, 50);
        const QString condition = r.query.queryItemValue(QStringLiteral("condition"), QUrl::FullyDecoded);
        qint64 counts[4] = {0, 0, 0, 0};
        Decimal earning;
        QJsonArray all;
        for (const EarnMember& m : t->members) {
            // Matches part of the shown nickname, ignoring case, or part of the uid's digits.
            if (!condition.isEmpty() && !m.nickname.contains(condition, Qt::CaseInsensitive)
                && !QString::number(m.uid).contains(condition))
                continue;
            // Counted before the type check, so the three counts cover all matches of the
            // condition whichever type is listed. The earnings below cover the chosen type alone,
            // across all its pages.
            ++counts[m.type];
            if (m.type != type)
                continue;
            earning += m.earning;
            all.append(memberJson(m, m.index));
        }
        QJsonObject o = sandboxEarnPage(all, page, size);
        o.insert(QStringLiteral("directUserCount"), counts[1]);
        o.insert(QStringLiteral("indirectUserCount"), counts[2]);
        o.insert(QStringLiteral("otherUserCount"), counts[3]);
        o.insert(QStringLiteral("userCount"), counts[1] + counts[2] + counts[3]);
        o.insert(QStringLiteral("stakingEarning"), mixed(earning, type));
        // Converts the total and then truncates, so it can exceed the sum of the truncated rows.
        // Members 1 and 4 show 9.08 and 20.58, together 29.66, while their total of 70.65 gives
        // 29.67.
        o.insert(QStringLiteral("stakingEarningVal"), (earning * Decimal::fromString("0.42")).truncate(2).toPlainString());
        return SandboxReply::ok(o);
    });

    srv.addRoute("GET", QStringLiteral("/v1/earn/team/staking/info/team"), [team, memberJson](const SandboxRequest& r) {
        const auto t = team(r);
        if (!t)
            return SandboxReply::logInAgain();
        const EarnMember* owner = t->byUid(r.query.queryItemValue(QStringLiteral("uid")).toLongLong());
        if (!owner)
            return notInTeam();
        const int type = r.query.queryItemValue(QStringLiteral("type")).toInt();
        const int page = std::max(1, r.query.queryItemValue(QStringLiteral("page")).toInt());
        qint64 current = 0, history = 0, none = 0;
        QJsonArray all;
        for (const EarnMember& m : t->members) {
            // Stands in for a real sub-team: the other members whose index has the same parity as
            // the owner's. For owner 0 these are 2, 4, 6 and so on.
            if (m.index == owner->index || (m.index + owner->index) % 2 != 0)
                continue;
            current += m.stakingState == 0;
            // History includes current stakers, so history plus none makes the whole sub-team.
            // Owner 0 among 44 members gets current 7, history 14 and none 7.
            history += m.stakingState != 2;
            none += m.stakingState == 2;
            // A type other than 1 or 2, including a missing one, lists those who never staked.
            const bool take = type == 1 ? m.stakingState == 0 : type == 2 ? m.stakingState != 2 : m.stakingState == 2;
            if (take)
                all.append(memberJson(m, m.index));
        }
        QJsonObject o = sandboxEarnPage(all, page, 5);
        o.insert(QStringLiteral("currentStakingUserCount"), current);
        o.insert(QStringLiteral("historyStakingUserCount"), history);
        o.insert(QStringLiteral("unstakedUserCount"), none);
        return SandboxReply::ok(o);
    });

    srv.addRoute("GET", QStringLiteral("/v1/earn/team/staking/info/user/*"), [team, orderJson](const SandboxRequest& r) {
        const auto t = team(r);
        if (!t)
            return SandboxReply::logInAgain();
        const EarnMember* m = t->byUid(r.pathArgs.value(0).toLongLong());
        if (!m)
            return notInTeam();
        QJsonArray current, history;
        Decimal currentValue, historyValue;
        for (const EarnOrder& o : t->orders) {
            if (o.memberIndex != m->index)
                continue;
            // History takes all of the member's orders, and running ones are listed a second time
            // under current. With 44 members, member 0 has orders k = 0 in status 1 and k = 44 in
            // status 5, so history holds two and current one.
            history.append(orderJson(*t, o));
            historyValue += o.stakingValue;
            if (inProgress(o.status)) {
                current.append(orderJson(*t, o));
                currentValue += o.stakingValue;
            }
        }
        return SandboxReply::ok(QJsonObject{{"nickname", m->nickname},
                                            {"level", QStringLiteral("V%1").arg(m->level)},
                                            {"userId", 8'800'000 + m->index},
                                            {"currentStakingValue", currentValue.toPlainString().toDouble()},
                                            {"currentOrders", current},
                                            {"historyStakingValue", historyValue.toPlainString().toDouble()},
                                            {"historyOrders", history}});
    });

    srv.addRoute("GET", QStringLiteral("/v1/earn/team/staking/order"), [team, orderJson](const SandboxRequest& r) {
        const auto t = team(r);
        if (!t)
            return SandboxReply::logInAgain();
        const auto q = [&r](const char* key) { return r.query.queryItemValue(QLatin1String(key), QUrl::FullyDecoded); };
        const int group = q("completeStatus").toInt();
        const int status = q("status").toInt();
        const QString coin = q("coin");
        const int productType = q("productType").toInt();
        const QDate start = QDate::fromString(q("startTime"), QStringLiteral("yyyy-MM-dd"));
        const QDate end = QDate::fromString(q("endTime"), QStringLiteral("yyyy-MM-dd"));
        QJsonArray all;
        for (const EarnOrder& o : t->orders) {
            // completeStatus 1 selects running orders, and anything else, including a missing
            // value, selects finished ones. The status filter applies on top, so completeStatus 1
            // with status 4 finds nothing.
            if ((group == 1) != inProgress(o.status))
                continue;
            if (status >= 1 && status <= 5 && o.status != status)
                continue;
            if (!coin.isEmpty() && o.coin.compare(coin, Qt::CaseInsensitive) != 0)
                continue;
            // Narrows the list for product type 1 alone. Other values leave both types in.
            if (productType == 1 && o.productType != 1)
                continue;
            // The day is taken in the machine's local time zone. Both bounds are inclusive, and a
            // missing or malformed date leaves its side open.
            const QDate made = QDateTime::fromMSecsSinceEpoch(o.createTime).date();
            if ((start.isValid() && made < start) || (end.isValid() && made > end))
                continue;
            all.append(orderJson(*t, o));
        }
        return SandboxReply::ok(sandboxEarnPage(all, q("page").toInt(), 10));
    });

    srv.addRoute("POST", QStringLiteral("/v1/earn/team/remark"), [this, team](const SandboxRequest& r) {
        const auto t = team(r);
        if (!t)
            return SandboxReply::logInAgain();
        const QJsonObject body = r.json().toObject();
        // The body's userId is compared with the member's uid, so member 0 is addressed as 3100101
        // and not as 8800000.
        const EarnMember* m = t->byUid(body.value(QStringLiteral("userId")).toInteger());
        if (!m)
            return notInTeam();
        const QString name = body.value(QStringLiteral("nickname")).toString();
        // Counts UTF-16 units, so 20 pass and 21 are refused, and a character outside the basic
        // plane uses two. A refused remark leaves the earlier one in place.
        if (name.size() > 20)
            return SandboxReply::fail(kRemarkTooLong, QStringLiteral("A remark holds at most 20 characters."));
        // Shows from the next request on, since this request's team is already built. Saving an
        // empty name brings the generated nickname back.
        _remarks[t->caller][m->uid] = name;
        return SandboxReply::ok(QJsonValue(true));
    });
}

// The handlers point at the part that of() returns, so remarks saved through the routes are the
// ones its remark() reports.
void registerSandboxFinanceTeam(SandboxServer& server)
{
    SandboxFinanceTeam::of(server).installRoutes();
}
