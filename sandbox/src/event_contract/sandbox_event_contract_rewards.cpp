// The event-contract reward layer of the sandbox: coupons, counters, lottery draws, the prize tables,
// the winners' marquee and the reward fund.
#include "sandbox/src/accounts/sandbox_accounts.h"
#include "sandbox/src/event_contract/sandbox_event_contract.h"
#include "sandbox/src/sandbox_server.h"
#include "sandbox/src/sandbox_text.h"

#include <QJsonObject>
#include <QUrlQuery>
#include <algorithm>
#include <cmath>

using json = nlohmann::ordered_json;

namespace {

const QString kRewardsPrefix = QStringLiteral("/v1/event-contract/event-contract/v2");

using sandbox_text::str;

using sandbox_text::cents;

// Matches by substring, so FREE_COUPON, DOUBLE_COUPON and DOUBLE_PROFIT all count. A new prize
// type that holds one of these words would be handed out as coupons by the draw.
bool isCoupon(const QString& type)
{
    return type.contains(QLatin1String("COUPON")) || type.contains(QLatin1String("FREE")) || type.contains(QLatin1String("DOUBLE"));
}

} // namespace

// Puts the shared state back to fixed starting values and rebuilds the marquee from the server
// clock. The fund balance must be set before the loop, because seeded fund prizes are worked out
// from it. User coupons and counters are only cleared here.
void SandboxEventContract::resetRewards()
{
    _coupons.clear();
    _counters.clear();
    _pending.clear();
    _marquee.clear();
    _nextCouponId = 5501;
    _nextLotteryId = 770001;
    _nextMarqueeId = 990001;
    _fundBalance = 128430.55;
    _drawsFail = false;
    _nextPrize.clear();
    _draws = 0;

    // Three days of community winners, newest first: more than two pages of the detail list.
    static const char* names[] = {"Ayu", "Budi", "Citra", "Dewi", "Eko", "Fajar", "Gita", "Hadi", "Indah", "Joko", ""};
    static const char* types[] = {"FREE_COUPON", "RANDOM_POINTS", "CASH_FEEDBACK", "DOUBLE_PROFIT", "FUND_PERCENT", "CASH_BIG"};
    const qint64 now = _server.nowMs();
    for (int i = 0; i < 130; ++i) {
        MarqueeEntry m;
        m.id = _nextMarqueeId++;
        // Row 0 lies 33 minutes back and row 129 lies 130 * 33 = 4290 minutes back, just under
        // three days. Appending in this order keeps the list newest first, which the marquee route
        // relies on when it stops at its limit.
        m.publishTime = now - qint64(i + 1) * 33 * 60'000;
        m.nickname = QString::fromLatin1(names[i % 11]);
        if (!m.nickname.isEmpty())
            m.nickname += QStringLiteral("***") + QString::number(10 + i % 89);
        m.prizeType = QString::fromLatin1(types[i % 6]);
        if (m.prizeType == QLatin1String("FREE_COUPON") || m.prizeType == QLatin1String("DOUBLE_PROFIT"))
            m.quantity = 1 + i % 3;
        else if (m.prizeType == QLatin1String("RANDOM_POINTS"))
            m.quantity = 20 + (i % 5) * 10;
        else if (m.prizeType == QLatin1String("FUND_PERCENT")) {
            m.displayRatio = i % 2 ? 0.05 : 0.15;
            m.prizeAmount = i % 4 == 0 ? 0 : cents(_fundBalance * m.displayRatio / 100);
            m.lvCode = i % 2 ? 2 : 1;
            m.highlight = true;
        } else
            m.prizeAmount = 5 + (i % 9) * 2.5;
        m.highlight = m.highlight || m.prizeType == QLatin1String("CASH_BIG");
        _marquee << m;
    }
}

// Coupons are appended without looking for earlier ones, so a second call for the same user would
// add another seven, while the counter is simply replaced.
void SandboxEventContract::seedRewards(qint64 userId)
{
    const qint64 now = _server.nowMs();
    // A bound or expiry of 0 means there is none, as applyCoupon reads it. Ids come from one
    // counter for all users, so they are unique across the sandbox and not just within one list.
    auto add = [&](const char* type, const char* name, const char* status, double min, double max, qint64 expire) {
        Coupon c;
        c.id = _nextCouponId++;
        c.type = QString::fromLatin1(type);
        c.typeName = QString::fromLatin1(name);
        c.status = QString::fromLatin1(status);
        c.minStake = min;
        c.maxStake = max;
        c.expireTime = expire;
        _coupons[userId] << c;
    };
    add("FREE_ORDER", "Free Order Coupon", "AVAILABLE", 5, 20, now + 3 * kDayMs);
    add("DOUBLE_PROFIT", "Double Coupon", "AVAILABLE", 10, 50, 0);
    add("FREE_ORDER", "Free Order Coupon", "AVAILABLE", 0, 0, 0);
    add("DOUBLE_PROFIT", "Double Coupon", "AVAILABLE", 20, 0, now + 30 * kDayMs);
    // The status stays AVAILABLE although the time has passed: the coupon list still shows it, and
    // applyCoupon turns it down with WELFARE_COUPON_EXPIRED.
    add("FREE_ORDER", "Free Order Coupon", "AVAILABLE", 0, 100, now - 2 * kDayMs); // already past
    add("FREE_ORDER", "Free Order Coupon", "USED", 5, 20, now + 10 * kDayMs);
    add("DOUBLE_PROFIT", "Double Coupon", "USED", 10, 50, 0);
    // The demo account is two orders short of a run of five and part of the way elsewhere.
    Counter c;
    if (sandboxIsDemoUser(_server, userId))
        c = Counter{1, 3, 120, 42};
    _counters.insert(userId, c);
}

// A refusal comes back as an error code and changes nothing. An empty optional means the coupon is
// now USED and its id and type are on the order, where couponPayout reads the type. Nothing here
// gives a spent coupon back, so the order should be otherwise ready to be accepted.
std::optional<QString> SandboxEventContract::applyCoupon(qint64 userId, qint64 couponId, double stake, Order& o)
{
    for (Coupon& c : _coupons[userId]) {
        if (c.id != couponId)
            continue;
        if (c.status != QLatin1String("AVAILABLE"))
            return QStringLiteral("WELFARE_COUPON_USED");
        if (c.expireTime > 0 && c.expireTime <= _server.nowMs())
            return QStringLiteral("WELFARE_COUPON_EXPIRED");
        // Both bounds are inclusive and a 0 bound is skipped. With 5 to 20, stakes of 5 and 20
        // pass and 4.99 is refused; with 20 and 0, any stake from 20 up passes.
        if ((c.minStake > 0 && stake < c.minStake) || (c.maxStake > 0 && stake > c.maxStake))
            return QStringLiteral("WELFARE_COUPON_STAKE_MISMATCH");
        c.status = QStringLiteral("USED");
        o.couponId = c.id;
        o.couponType = c.type;
        return std::nullopt;
    }
    return QStringLiteral("WELFARE_COUPON_NOT_FOUND");
}

// Sets pnl to the result and back to the amount returned. With stake 10 and rate 0.8, a plain win
// gives pnl 8 and back 18, a doubled one 16 and 26, and a free order 8 and 8, since a free stake
// is never returned. A draw is tested first and cancels any doubling.
void SandboxEventContract::couponPayout(const Order& o, bool won, bool draw, double& back, double& pnl) const
{
    const bool free = o.couponType == QLatin1String("FREE_ORDER");
    const bool twice = o.couponType == QLatin1String("DOUBLE_PROFIT");
    if (draw) {
        pnl = 0;
        back = free ? 0 : o.stake;
    } else if (won) {
        pnl = cents(o.stake * o.payoutRate * (twice ? 2 : 1));
        back = free ? pnl : o.stake + pnl;
    } else {
        pnl = free ? 0 : -o.stake;
        back = 0;
    }
}

// The four checks are independent, so one order can queue several draws at once. Anything passed
// as not won ends the winning run.
void SandboxEventContract::countSettlement(const Order& o, bool won)
{
    Counter& c = _counters[o.userId];
    c.consecutiveWins = won ? c.consecutiveWins + 1 : 0;
    ++c.completed;
    // The stake is cut to whole units and then divided as an integer: 57.9 becomes 57, then 5, for
    // 15 points in all.
    c.points += 10 + qint64(o.stake) / 10;
    ++c.bigFeedback;
    if (c.consecutiveWins >= consecutiveWinThreshold) {
        c.consecutiveWins = 0;
        addPending(o.userId, QStringLiteral("CONSECUTIVE_WIN"));
    }
    if (c.completed >= completedThreshold) {
        c.completed = 0;
        addPending(o.userId, QStringLiteral("FIVE_GAMES"));
    }
    // Points above the threshold carry over, unlike the other counters, which restart at 0. One
    // settlement takes off at most one threshold, so a large surplus is worked down over later
    // orders.
    if (c.points >= pointThreshold) {
        c.points -= pointThreshold;
        addPending(o.userId, QStringLiteral("POINTS"));
    }
    if (c.bigFeedback >= bigFeedbackThreshold) {
        c.bigFeedback = 0;
        addPending(o.userId, QStringLiteral("BIG_FEEDBACK"));
    }
}

// The entry has to be in the queue before pendingJson runs, because that looks up its position
// there.
void SandboxEventContract::addPending(qint64 userId, const QString& trigger)
{
    Pending p{_nextLotteryId++, _server.nowMs(), trigger};
    _pending[userId] << p;
    pushToUser(userId, QStringLiteral("LOTTERY_TRIGGER"), pendingJson(userId, p), QStringLiteral("LOTTERY_TRIGGER"));
}

// The position counts from 0 for the oldest waiting draw. A draw that is not in the queue gets the
// queue's length.
json SandboxEventContract::pendingJson(qint64 userId, const Pending& p) const
{
    const auto& list = _pending.value(userId);
    qint64 position = 0;
    for (const Pending& x : list) {
        if (x.id == p.id)
            break;
        ++position;
    }
    json j = json::object();
    j["lotteryRecordId"] = p.id;
    j["trigger"] = str(p.trigger);
    j["queuePosition"] = position;
    j["triggerTime"] = p.triggerTime;
    return j;
}

// The draw and the prize-config route both read their odds here, so a change reaches both.
// BIG_FEEDBACK has the table with tiers; every other trigger, known or not, gets the short one.
// Row order matters: the draw walks from the top and falls back on the first row for a preset type
// it cannot find.
QList<SandboxEventContract::Prize> SandboxEventContract::prizeTable(const QString& trigger) const
{
    // The tier doubles as the sort order, and a tier of 0 is left out of the draw reply. Quantity
    // 0 on a points row makes the draw work out the amount itself.
    auto prize = [](const char* type, const char* name, double probability, qint64 lv, qint64 quantity, double min = 0,
                    double max = 0, double fund = 0) {
        Prize p;
        p.type = QString::fromLatin1(type);
        p.name = QString::fromLatin1(name);
        p.probability = probability;
        p.lvCode = lv;
        p.quantity = quantity;
        p.amountMin = min;
        p.amountMax = max;
        p.fundPercent = fund;
        p.sortOrder = lv;
        return p;
    };
    if (trigger == QLatin1String("BIG_FEEDBACK"))
        return {prize("FUND_PERCENT", "Reward fund share", 0.01, 1, 0, 0, 0, 15),
                prize("FUND_PERCENT", "Reward fund share", 0.04, 2, 0, 0, 0, 5),
                prize("CASH_BIG", "Cash back", 0.15, 3, 0, 10, 50),
                prize("DOUBLE_COUPON", "Double Coupon", 0.2, 4, 2),
                prize("FREE_COUPON", "Free Order Coupon", 0.25, 5, 1),
                prize("RANDOM_POINTS", "Random points", 0.35, 6, 0)};
    return {prize("FREE_COUPON", "Free Order Coupon", 0.35, 0, 1), prize("DOUBLE_PROFIT", "Double Coupon", 0.25, 0, 1),
            prize("RANDOM_POINTS", "Random points", 0.25, 0, 30), prize("CASH_FEEDBACK", "Cash Rebate", 0.15, 0, 0, 1, 5)};
}

// Zero values of lvCode, quantity and displayRatio are left out, so a missing key means it does
// not apply; prizeAmount is sent even at 0.
json SandboxEventContract::marqueeJson(const MarqueeEntry& m) const
{
    json j = json::object();
    j["id"] = m.id;
    j["highlight"] = m.highlight;
    if (m.lvCode > 0)
        j["lvCode"] = m.lvCode;
    j["nickname"] = str(m.nickname);
    j["prizeAmount"] = m.prizeAmount;
    j["prizeName"] = str(m.prizeName);
    j["prizeType"] = str(m.prizeType);
    j["publishTime"] = m.publishTime;
    if (m.quantity > 0)
        j["quantity"] = m.quantity;
    if (m.displayRatio > 0)
        j["displayRatio"] = m.displayRatio;
    return j;
}

// The handlers keep this pointer, so the object has to live as long as the server can call them.
// Routes about one user answer unauthorized when none is found; the fund, prize-config, marquee
// and control routes ask for no user.
void SandboxEventContract::installRewardRoutes()
{
    SandboxServer& srv = _server;
    const auto user = [this](const SandboxRequest& r) { return seededUser(r); };

    srv.addRoute("GET", kRewardsPrefix + QStringLiteral("/fund/balance"), [this](const SandboxRequest&) {
        json d = json::object();
        d["balance"] = _fundBalance;
        d["ts"] = _server.nowMs();
        return SandboxReply::okJson(d);
    });
    srv.addRoute("GET", kRewardsPrefix + QStringLiteral("/coupon/list"), [this, user](const SandboxRequest& r) {
        const auto uid = user(r);
        if (!uid)
            return SandboxReply::unauthorized();
        const QString status = r.query.queryItemValue(QStringLiteral("status")).trimmed().toUpper();
        json list = json::array();
        for (const Coupon& c : _coupons.value(*uid)) {
            if (c.status != (status.isEmpty() ? QStringLiteral("AVAILABLE") : status))
                continue;
            json j = json::object();
            j["id"] = c.id;
            j["type"] = str(c.type);
            j["typeName"] = str(c.typeName);
            j["status"] = str(c.status);
            j["minStake"] = c.minStake;
            j["maxStake"] = c.maxStake;
            j["expireTime"] = c.expireTime;
            list.push_back(j);
        }
        return SandboxReply::okJson(list);
    });
    srv.addRoute("GET", kRewardsPrefix + QStringLiteral("/counter"), [this, user](const SandboxRequest& r) {
        const auto uid = user(r);
        if (!uid)
            return SandboxReply::unauthorized();
        const Counter c = _counters.value(*uid);
        json d = json::object();
        d["consecutiveWins"] = c.consecutiveWins;
        d["consecutiveWinThreshold"] = consecutiveWinThreshold;
        d["completedCounter"] = c.completed;
        d["completedThreshold"] = completedThreshold;
        d["points"] = c.points;
        d["pointThreshold"] = pointThreshold;
        d["bigFeedbackCounter"] = c.bigFeedback;
        d["bigFeedbackThreshold"] = bigFeedbackThreshold;
        const auto& pending = _pending.value(*uid);
        d["pendingLotteryRecordId"] = pending.isEmpty() ? json(nullptr) : json(pending.first().id);
        json triggers = json::array();
        for (const Pending& p : pending)
            triggers.push_back(str(p.trigger));
        d["pendingTriggers"] = triggers;
        return SandboxReply::okJson(d);
    });
    srv.addRoute("GET", kRewardsPrefix + QStringLiteral("/lottery/pending"), [this, user](const SandboxRequest& r) {
        const auto uid = user(r);
        if (!uid)
            return SandboxReply::unauthorized();
        const auto& pending = _pending.value(*uid);
        return SandboxReply::okJson(pending.isEmpty() ? json(nullptr) : pendingJson(*uid, pending.first()));
    });
    srv.addRoute("GET", kRewardsPrefix + QStringLiteral("/lottery/prize-config"), [this](const SandboxRequest& r) {
        const QString pool = r.query.queryItemValue(QStringLiteral("poolType")).trimmed().toUpper();
        json list = json::array();
        for (const Prize& p : prizeTable(pool.isEmpty() ? QStringLiteral("BIG_FEEDBACK") : pool)) {
            json j = json::object();
            j["amountMax"] = p.amountMax;
            j["amountMin"] = p.amountMin;
            j["displayProbability"] = str(QString::number(p.probability));
            j["fundPercent"] = p.fundPercent;
            j["lvCode"] = p.lvCode;
            j["prizeName"] = str(p.name);
            j["prizeType"] = str(p.type);
            j["quantity"] = p.quantity;
            j["sortOrder"] = p.sortOrder;
            list.push_back(j);
        }
        return SandboxReply::okJson(list);
    });
    srv.addRoute("POST", kRewardsPrefix + QStringLiteral("/lottery/draw"), [this, user](const SandboxRequest& r) {
        const auto uid = user(r);
        if (!uid)
            return SandboxReply::unauthorized();
        // This comes before the record is taken off the queue, so a draw that fails here stays
        // pending and can be tried again.
        if (_drawsFail)
            return SandboxReply::fail(7200001, QStringLiteral("LOTTERY_DRAW_UNAVAILABLE"));
        const qint64 id = r.json().toObject().value(QStringLiteral("lotteryRecordId")).toInteger();
        QList<Pending>& pending = _pending[*uid];
        const auto it = std::find_if(pending.begin(), pending.end(), [id](const Pending& p) { return p.id == id; });
        if (it == pending.end())
            return SandboxReply::fail(7200002, QStringLiteral("LOTTERY_RECORD_NOT_FOUND"));
        // Copied first because erase makes the iterator invalid. With the record gone, a repeat of
        // the same request gets LOTTERY_RECORD_NOT_FOUND.
        const Pending drawn = *it;
        pending.erase(it);

        // Pick by probability on a walk of the draw count (deterministic per run), unless told.
        const QList<Prize> table = prizeTable(drawn.trigger);
        Prize prize = table.first();
        bool forced = false;
        // A preset prize takes the first row of its type, so FUND_PERCENT gives tier 1. A type the
        // table lacks is put on the first row and keeps that row's name and quantity. One draw by
        // any user spends the preset, and _draws does not advance.
        if (!_nextPrize.isEmpty()) {
            for (const Prize& p : table)
                if (!forced && p.type == _nextPrize) {
                    prize = p;
                    forced = true;
                }
            if (!forced) {
                prize.type = _nextPrize;
                forced = true;
            }
            _nextPrize.clear();
        }
        if (!forced) {
            double total = 0;
            for (const Prize& p : table)
                total += p.probability;
            // First draw, record 770001: 770001 % 97 is 15, so 0.618 + 0.15 = 0.768. On the short
            // table, taking off 0.35 and 0.25 leaves 0.168, and the next 0.25 goes below zero:
            // RANDOM_POINTS. Scaling by the total means the odds need not add up to 1.
            double roll = std::fmod(double(++_draws) * 0.6180339887 + double(id % 97) * 0.01, 1.0) * total;
            for (const Prize& p : table) {
                // Set before the test, so the last row stands if rounding never brings the roll
                // below zero.
                prize = p;
                if ((roll -= p.probability) < 0)
                    break;
            }
        }

        json d = json::object();
        d["lotteryRecordId"] = drawn.id;
        if (prize.lvCode > 0)
            d["lvCode"] = prize.lvCode;
        d["prizeName"] = str(prize.name);
        d["prizeType"] = str(prize.type);
        MarqueeEntry m;
        m.prizeType = prize.type;
        m.prizeName = prize.name;
        m.lvCode = prize.lvCode;
        if (isCoupon(prize.type)) {
            const qint64 quantity = std::max<qint64>(1, prize.quantity);
            for (qint64 i = 0; i < quantity; ++i) {
                Coupon c;
                c.id = _nextCouponId++;
                // Reduces prize names to the two types couponPayout knows; a coupon stored as
                // DOUBLE_COUPON would settle like a plain order.
                c.type = prize.type.contains(QLatin1String("DOUBLE")) ? QStringLiteral("DOUBLE_PROFIT") : QStringLiteral("FREE_ORDER");
                c.typeName = c.type == QLatin1String("DOUBLE_PROFIT") ? QStringLiteral("Double Coupon")
                                                                       : QStringLiteral("Free Order Coupon");
                c.minStake = 10;
                c.maxStake = 50;
                c.expireTime = _server.nowMs() + 30 * kDayMs;
                _coupons[*uid].prepend(c);
            }
            d["prizeQuantity"] = quantity;
            m.quantity = quantity;
        } else if (prize.type.contains(QLatin1String("POINTS"))) {
            // A row without a quantity gives 10 to 50 points by the draw count, such as 20 on draw
            // 1. No threshold is checked here, so a draw these points earn is queued at the user's
            // next countSettlement.
            const qint64 quantity = prize.quantity > 0 ? prize.quantity : 10 + qint64(_draws % 5) * 10;
            _counters[*uid].points += quantity;
            d["prizeQuantity"] = quantity;
            m.quantity = quantity;
        } else {
            double amount = 0;
            // With the fund at 128430.55, tier 1 pays 128430.55 * 15 / 100 / 1000, about 19.26.
            // The cash branch moves between its bounds by draw count: 10 to 50 on draw 1 gives 10
            // + 40 * 0.37 = 24.8.
            if (prize.type == QLatin1String("FUND_PERCENT"))
                amount = cents(_fundBalance * prize.fundPercent / 100 / 1000); // a share of the day's pool
            else
                amount = cents(prize.amountMin + (prize.amountMax - prize.amountMin) * std::fmod(double(_draws) * 0.37, 1.0));
            // Keeps a money prize above zero even when both bounds are 0. The fund is lowered
            // after this step, so it drops by the amount paid.
            amount = std::max(amount, 0.01);
            if (prize.type == QLatin1String("FUND_PERCENT"))
                _fundBalance = cents(_fundBalance - amount);
            move(*uid, QString(), 4, amount);
            d["prizeAmount"] = amount;
            m.prizeAmount = amount;
            m.displayRatio = prize.fundPercent / 100;
            m.highlight = true;
        }
        const bool announced = m.highlight || isCoupon(prize.type);
        d["marqueeShown"] = announced;
        if (announced) {
            m.id = _nextMarqueeId++;
            m.publishTime = _server.nowMs();
            m.nickname = QStringLiteral("You");
            _marquee.prepend(m);
        }
        pushToUser(*uid, QStringLiteral("LOTTERY_DRAW_RESULT"), d, QStringLiteral("LOTTERY_DRAW_RESULT"));
        return SandboxReply::okJson(d);
    });
    const auto marquee = [this](const SandboxRequest& r, int defaultLimit) {
        // The clamp counts only when limit is present: 0 or text becomes 1 and 500 becomes 100,
        // while a request without it gets the route's default.
        const int limit = std::clamp(r.query.queryItemValue(QStringLiteral("limit")).toInt(), 1, 100);
        // Paging cursor: the publishTime of the last row received brings strictly older rows. With
        // 0 or unreadable text the list starts at the newest.
        const qint64 before = r.query.queryItemValue(QStringLiteral("beforePublishTime")).toLongLong();
        json list = json::array();
        for (const MarqueeEntry& m : _marquee) {
            if (before > 0 && m.publishTime >= before)
                continue;
            if (int(list.size()) >= (r.query.hasQueryItem(QStringLiteral("limit")) ? limit : defaultLimit))
                break;
            list.push_back(marqueeJson(m));
        }
        return SandboxReply::okJson(list);
    };
    srv.addRoute("GET", kRewardsPrefix + QStringLiteral("/marquee"), [marquee](const SandboxRequest& r) { return marquee(r, 8); });
    srv.addRoute("GET", kRewardsPrefix + QStringLiteral("/marquee/list"),
                 [marquee](const SandboxRequest& r) { return marquee(r, 50); });

    // Only the keys that are present change anything. They hold until resetRewards, except that
    // one draw spends nextPrize. Upper case is needed because the draw compares types exactly.
    srv.addRoute("POST", QStringLiteral("/sandbox/event-contract/lottery"), [this](const SandboxRequest& r) {
        const QJsonObject o = r.json().toObject();
        if (o.contains(QStringLiteral("drawsFail")))
            _drawsFail = o.value(QStringLiteral("drawsFail")).toBool();
        if (o.contains(QStringLiteral("nextPrize")))
            _nextPrize = o.value(QStringLiteral("nextPrize")).toString().trimmed().toUpper();
        return SandboxReply::ok();
    });
}
