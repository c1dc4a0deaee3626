/*
 * Runs red packets in memory: a user pays a total from the spot balance, the total is dealt into
 * random shares up front, and each claim hands the next share to one user. The routes work on two
 * lists, packets and claims, which grow oldest first and are paged newest first. Expiry has no
 * timer, so the packet routes call settle() before they look at a packet, and it marks the overdue
 * ones and refunds them. Demo packets must be seeded before a new packet is appended, or the order
 * of the list would no longer follow creation time.
 */
#include "sandbox/src/red_packet/sandbox_red_packet.h"

#include "sandbox/src/accounts/sandbox_accounts.h"
#include "sandbox/src/asset/sandbox_asset.h"
#include "sandbox/src/sandbox_list_extension.h"
#include "sandbox/src/sandbox_server.h"
#include "sandbox/src/sandbox_text.h"
#include "sandbox/src/spot_trading/sandbox_spot_trading.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrl>
#include <nlohmann/json.hpp>

namespace {
using json = nlohmann::ordered_json;
const QString kPacketBase = QStringLiteral("/v1/redpacket/digital-bonus");
// A packet lives 86,400,000 ms from its createTime; made and seeded packets both derive expireTime
// from this.
constexpr qint64 kLifeMs = 24LL * 3600 * 1000;

using sandbox_text::str;

// The page a packet's link opens, with its code as an encoded query value.
std::string receiveUrl(const QString& code)
{
    // The code is percent-encoded first and then set in strict mode, which keeps the escapes as
    // they are. A code "A+B" gives "/redpackage?code=A%2BB", where a bare plus could be read as a
    // space.
    QUrl url(QStringLiteral("/redpackage"));
    url.setQuery(QStringLiteral("code=") + QString::fromLatin1(QUrl::toPercentEncoding(code)), QUrl::StrictMode);
    return str(url.toString(QUrl::FullyEncoded));
}

// Limits for one coin: min and max bound the whole packet, not a share, and maxCount bounds the
// number of shares. The amounts are text so that they become Decimal without passing through a
// binary float, which can't hold 0.1 exactly.
struct PacketLimit
{
    const char* currency;
    const char* min;
    const char* max;
    int maxCount;
};
const PacketLimit kPacketLimits[] = {{"MVT", "1", "100000", 100}, {"USDT", "0.1", "50000", 100}};

// Ignores case, so "usdt" finds the USDT row. The result points into the static table and stays
// valid; null means the coin isn't supported.
const PacketLimit* limitOf(const QString& currency)
{
    for (const PacketLimit& l : kPacketLimits)
        if (currency.toUpper() == QLatin1String(l.currency))
            return &l;
    return nullptr;
}

/// Serves the earlier route's list with one more coin; the version changes with it.
void extendCurrencies(SandboxServer& server)
{
    const QString path = QStringLiteral("/v1/spot/balance/public/currencies");
    sandboxExtendList(server, path, "+redpacket", "currencies",
                      json::array({sandboxCurrencyEntry(903, "MVT", "MVT", "Morventa Token", 5, 2)}));
}

// Amounts go out as text, which keeps their decimal digits. After an expiry remainingAmount still
// shows the unclaimed rest, and refundAmount repeats it.
json packetJson(const SandboxRedPacket::Packet& p)
{
    json o = json::object();
    o["id"] = p.id;
    o["totalAmount"] = str(p.total);
    o["remainingAmount"] = str(p.remaining);
    o["remainingCount"] = p.shares.size();
    // The shares list holds the unclaimed ones alone, so the claimed count is derived: 5 shares
    // made and 3 left gives 2 received.
    o["receivedCount"] = p.totalCount - p.shares.size();
    o["packetType"] = "RANDOM";
    o["expireTime"] = p.expireTime;
    o["code"] = str(p.code);
    o["status"] = str(p.status);
    o["receiveUrl"] = receiveUrl(p.code);
    o["currency"] = str(p.currency);
    o["senderName"] = str(p.senderName);
    o["blessing"] = str(p.blessing);
    o["refundAmount"] = str(p.refund);
    o["refundStatus"] = p.refunded ? 1 : 0;
    return o;
}

// A missing, non-numeric, zero or negative value falls back, so packetPage never divides by a zero
// page size.
int positiveQueryInt(const SandboxRequest& r, const char* key, int fallback)
{
    bool ok = false;
    const int v = r.query.queryItemValue(QLatin1String(key)).toInt(&ok);
    return ok && v > 0 ? v : fallback;
}

template<class T, class F>
json packetPage(const QList<T>& newestFirst, const SandboxRequest& r, F toJson)
{
    const int index = positiveQueryInt(r, "pageIndex", 1);
    const int size = positiveQueryInt(r, "pageSize", 20);
    json items = json::array();
    // Pages count from 1: page 2 of size 20 covers indexes 20 to 39. A page past the end has no
    // items but still reports the totals.
    for (int i = (index - 1) * size; i < newestFirst.size() && i < index * size; ++i)
        items.push_back(toJson(newestFirst[i]));
    json out = json::object();
    out["items"] = items;
    out["totalCount"] = newestFirst.size();
    // Rounds up, so 23 records at 20 a page make (23 + 19) / 20 = 2 pages, and no records make 0.
    out["pageCount"] = (newestFirst.size() + size - 1) / size;
    return out;
}
// The records of one user, newest first: the lists keep the order the records were made in.
template <class Record, class Owner>
QList<Record> newestOf(const QList<Record>& all, qint64 userId, Owner owner)
{
    QList<Record> mine;
    // Walking backwards turns the append order into newest first without a sort, which is why
    // records must be appended in order of time.
    for (auto it = all.crbegin(); it != all.crend(); ++it)
        if (owner(*it) == userId)
            mine << *it;
    return mine;
}

} // namespace

// The server is the QObject parent, so this object is destroyed along with it.
SandboxRedPacket::SandboxRedPacket(SandboxServer& server) : QObject(&server), _server(server)
{
    setObjectName(kPartName);
}

// Forgetting the seeded users and sessions lets the demo data be made again on the next request.
// With the seed back at its start, the same order of calls draws the same random numbers again.
void SandboxRedPacket::reset()
{
    _packets.clear();
    _claims.clear();
    _seeded.clear();
    _mvtSessions.clear();
    _lateClaimMs = 0;
    _seed = 7;
}

QList<Decimal> SandboxRedPacket::split(const Decimal& total, int count, quint32 seed)
{
    // In hundredths: every share gets one, the rest is dealt at random.
    const Decimal cents = total.movePointRight(2).truncate(0);
    // Each share needs one hundredth, so 0.05 over 6 shares gives an empty list, as does a count
    // of zero or less.
    if (count <= 0 || cents < Decimal(count))
        return {};
    const qint64 all = cents.toString().toLongLong();
    // The guaranteed hundredth of each share is set aside first. A total of 5 over 5 shares is 500
    // hundredths, which leaves 495 to deal out.
    qint64 rest = all - count;
    QRandomGenerator random(seed);
    QList<qint64> parts(count, 1);
    for (int i = 0; i < count - 1 && rest > 0; ++i) {
        // At most twice the fair part of what is left, as the usual random split does.
        const qint64 fair = rest / (count - i);
        // With 495 left for 5 shares the fair part is 99, so the first share draws 0 to 198 extra.
        // When less than one hundredth per share is left, fair is 0 and the rest falls to the last
        // share.
        const qint64 take = fair > 0 ? qint64(random.bounded(quint64(2 * fair + 1))) : 0;
        const qint64 given = std::min(take, rest);
        parts[i] += given;
        rest -= given;
    }
    // The last share takes whatever wasn't dealt, so the parts add up to the total exactly.
    parts[count - 1] += rest;
    QList<Decimal> out;
    for (qint64 p : parts)
        out << Decimal::fromUnscaled(p, 2);
    // The total's digits past the hundredths stay with the last share.
    out.last() += total - cents.movePointLeft(2);
    return out;
}

// Accepts a code or the decimal text of an id, so links and record lists can share one lookup. The
// pointer goes into _packets: appending a packet may move the storage, so don't hold it across
// seedDemo() or a create.
SandboxRedPacket::Packet* SandboxRedPacket::find(const QString& codeOrId)
{
    for (Packet& p : _packets)
        if (p.code == codeOrId || QString::number(p.id) == codeOrId)
            return &p;
    return nullptr;
}

const SandboxRedPacket::Packet* SandboxRedPacket::packet(const QString& codeOrId) const
{
    // The cast only reuses the search; find() changes no packet, and the result is handed out as
    // const.
    return const_cast<SandboxRedPacket*>(this)->find(codeOrId);
}

// A negative amount debits, which is how a create takes its total out of the balance.
void SandboxRedPacket::creditSpot(qint64 userId, const QString& coin, const Decimal& amount)
{
    SandboxSpotTrading::of(_server).creditUser(userId, coin, amount);
}

void SandboxRedPacket::settle()
{
    const qint64 now = _server.nowMs();
    for (Packet& p : _packets) {
        // The refunded flag makes this safe to repeat: a packet passes here once, so its rest is
        // credited once. A packet is still alive in the very millisecond of its expireTime.
        if (p.refunded || now <= p.expireTime)
            continue;
        p.status = QStringLiteral("EXPIRED");
        p.refunded = true;
        p.refund = p.remaining;
        // The demo's packets from a friend have sender id 0, so nobody is credited for them. A
        // fully claimed packet has nothing left to pay back.
        if (p.senderId > 0 && p.remaining.isPositive())
            creditSpot(p.senderId, p.currency, p.remaining);
    }
}

bool SandboxRedPacket::expire(const QString& code, std::optional<qint64> expireAtMs)
{
    Packet* p = find(code);
    if (!p)
        return false;
    // settle() wants a time strictly in the past, so the expiry is capped at one millisecond ago;
    // a future expireAtMs is pulled back to that too.
    p->expireTime = std::min(expireAtMs.value_or(_server.nowMs() - 1), _server.nowMs() - 1);
    settle();
    return true;
}

// Draws 8 characters from an alphabet without I, O, 0 and 1, which are easy to mix up. Each call
// advances _seed, the counter that also seeds the split of a created packet, so calling this once
// more changes later codes and splits.
QString SandboxRedPacket::newCode()
{
    static const QString alphabet = QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZ23456789");
    QRandomGenerator random(++_seed * 2654435761u);
    for (;;) {
        QString code;
        for (int i = 0; i < 8; ++i)
            code += alphabet.at(int(random.bounded(quint32(alphabet.size()))));
        // find() compares ids as well, so a new code can't equal the id of an existing packet.
        if (!find(code))
            return code;
    }
}

void SandboxRedPacket::seedDemo(qint64 userId)
{
    if (_seeded.contains(userId) || !sandboxIsDemoUser(_server, userId))
        return;
    // Marked before the packets are made, so each demo user gets one set until reset().
    _seeded.insert(userId);
    const qint64 now = _server.nowMs();
    const QString name = sandboxUserNickName(_server, userId);
    // A friend's packets the demo claimed, then the demo's own, older than anything made later.
    for (int i = 22; i >= 1; --i) {
        Packet p;
        p.id = _nextId++;
        p.code = newCode();
        p.currency = i % 2 ? QStringLiteral("USDT") : QStringLiteral("MVT");
        p.senderName = QStringLiteral("Ravu Friend");
        p.blessing = QStringLiteral("Happy trading!");
        p.createTime = now - qint64(i) * 3600 * 1000 - 1800 * 1000;
        p.expireTime = p.createTime + kLifeMs;
        p.total = Decimal(10);
        p.totalCount = 2;
        p.shares = split(p.total, 2, quint32(i));
        // The demo user holds the first of two shares and the other stays claimable. Only the
        // records are written here; no balance is credited and no bill is added.
        const Decimal mine = p.shares.takeFirst();
        p.remaining = p.total - mine;
        p.claimers.insert(userId);
        _packets << p;
        _claims << Claim{_nextClaimId++, p.id, userId, p.createTime + 60000, mine};
    }
    // These fall on the full hour, half an hour after the friend's packet of the same i. With 23
    // here and 22 above, both record lists run over the default page of 20.
    for (int i = 23; i >= 1; --i) {
        Packet p;
        p.id = _nextId++;
        p.code = newCode();
        p.currency = i % 2 ? QStringLiteral("MVT") : QStringLiteral("USDT");
        p.senderId = userId;
        p.senderName = name;
        p.blessing = QStringLiteral("Best Wishes! #%1").arg(i);
        p.createTime = now - qint64(i) * 3600 * 1000;
        p.expireTime = p.createTime + kLifeMs;
        p.total = Decimal(5);
        p.totalCount = 5;
        p.shares = split(p.total, 5, quint32(100 + i));
        p.remaining = p.total;
        if (p.expireTime < now) {
            // Seeded long ago: already refunded (nothing is credited again).
            p.status = QStringLiteral("EXPIRED");
            p.refunded = true;
            p.refund = p.remaining;
        }
        _packets << p;
    }
}

void SandboxRedPacket::installRoutes()
{
    SandboxServer& srv = _server;
    const auto user = [this](const SandboxRequest& r) { return sandboxSessionUserId(_server, r); };

    // The demo account's spot book holds MVT from its first look at its balances.
    const auto seedMvt = [this](const SandboxRequest& r) {
        const QString token = SandboxSpotTrading::userOf(r);
        const auto id = sandboxSessionUserId(_server, r);
        if (token.isEmpty() || !id || _mvtSessions.contains(token) || !sandboxIsDemoUser(_server, *id))
            return;
        _mvtSessions.insert(token);
        SandboxSpotTrading::of(_server).account(token).coins[QStringLiteral("mvt")].total += Decimal(5000);
    };
    // Wraps the handler already registered for the balances, so the spot routes have to be
    // installed before these. Seeding runs first, and the first answer already shows the MVT.
    if (const SandboxHandler balances = srv.route("GET", QStringLiteral("/v1/spot/balance/balances"))) {
        srv.addRoute("GET", QStringLiteral("/v1/spot/balance/balances"), [balances, seedMvt](const SandboxRequest& r) {
            seedMvt(r);
            return balances(r);
        });
    }
    extendCurrencies(srv);

    srv.addRoute("GET", kPacketBase + QStringLiteral("/biz/switch"), [](const SandboxRequest&) {
        return SandboxReply::okJson(true);
    });
    srv.addRoute("GET", kPacketBase + QStringLiteral("/currency/list"), [](const SandboxRequest&) {
        json list = json::array();
        // Reads the same table that create checks against, so the limits shown and the limits
        // enforced can't drift apart.
        for (const PacketLimit& l : kPacketLimits)
            list.push_back(json{{"currency", l.currency}, {"maxAmount", l.max}, {"maxRepacketCount", l.maxCount},
                                {"minAmount", l.min}, {"precision", 2}});
        return SandboxReply::okJson(list);
    });

    srv.addRoute("POST", kPacketBase + QStringLiteral("/create"), [this, user, seedMvt](const SandboxRequest& r) {
        const auto userId = user(r);
        if (!userId)
            return SandboxReply::unauthorized();
        // Repeated here because a demo session may create a packet before it ever asks for its
        // balances.
        seedMvt(r);
        seedDemo(*userId);
        settle();
        const QJsonObject body = r.json().toObject();
        const QString currency = body.value(QStringLiteral("currency")).toString();
        const PacketLimit* limit = limitOf(currency);
        if (!limit)
            return SandboxReply::fail(1300015, QStringLiteral("Currency Not Supported"));
        const QJsonValue countValue = body.value(QStringLiteral("totalCount"));
        // toInt() gives 0 for a number that isn't whole, so 2.5 is refused below just like a
        // missing count or one sent as text.
        const int count = countValue.isDouble() ? countValue.toInt() : 0;
        if (count < 1 || count > limit->maxCount)
            return SandboxReply::fail(1300016, QStringLiteral("Red Packet Quantity Exceeds Maximum Limit"));
        // Lets through digits with an optional fraction, so "-5", "1e3" and ".5" are refused
        // before they reach Decimal.
        static const QRegularExpression plain(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
        const QJsonValue amountValue = body.value(QStringLiteral("totalAmount"));
        if (!amountValue.isString() || !plain.match(amountValue.toString()).hasMatch())
            return SandboxReply::fail(1300019, QStringLiteral("totalAmount must be a plain decimal text"));
        const Decimal total = Decimal::fromString(amountValue.toString());
        // Both minimums count: 0.5 USDT is above the coin's 0.1, but 100 shares need 1.00. The
        // second test also guarantees that split() returns a full list further down.
        if (total < Decimal::fromString(limit->min) || total < Decimal::fromString(kMinShare) * Decimal(count))
            return SandboxReply::fail(1300017, QStringLiteral("Red Packet Amount Below Minimum Limit"));
        if (total > Decimal::fromString(limit->max))
            return SandboxReply::fail(1300018, QStringLiteral("Red Packet Amount Exceeds Maximum Limit"));
        // The two-factor result must belong to the user of this session. It is taken after the
        // field checks, so a malformed request is refused before it gets here.
        if (sandboxTakeFaResult(_server, body.value(QStringLiteral("faResult")).toString(), kBizType) != userId)
            return SandboxReply::fail(1300014, QStringLiteral("Invalid 2FA, Please Re-enter"));
        auto& holding = SandboxSpotTrading::of(_server).account(SandboxSpotTrading::userOf(r)).coins[currency.toLower()];
        // Frozen funds can't be spent: with 5000 held and 4990 frozen, a packet of 20 is refused.
        // This has to come before the debit, since nothing after it can refuse.
        if (holding.total - holding.frozen < total)
            return SandboxReply::fail(1300007, QStringLiteral("Insufficient Account Balance"));
        creditSpot(*userId, currency, -total);
        Packet p;
        p.id = _nextId++;
        p.code = newCode();
        p.currency = currency.toUpper();
        p.blessing = body.value(QStringLiteral("blessing")).toString();
        p.senderId = *userId;
        p.senderName = sandboxUserNickName(_server, *userId);
        p.createTime = _server.nowMs();
        p.expireTime = p.createTime + kLifeMs;
        p.total = p.remaining = total;
        p.totalCount = count;
        // All shares are fixed now, so a claim just takes the next one and needs no random draw.
        p.shares = split(total, count, ++_seed);
        _packets << p;
        SandboxAsset::Bill bill;
        // Bills use the lower-case coin name while packets store the upper-case one. The amount
        // stays positive and side carries the direction.
        bill.currency = currency.toLower();
        bill.type = QStringLiteral("RED_PACKET_TRANSFER_CREATE");
        bill.side = QStringLiteral("SUB");
        bill.amount = total;
        SandboxAsset::of(_server).addBill(*userId, bill);
        return SandboxReply::okJson(json{{"id", p.id},
                                         {"code", str(p.code)},
                                         {"packetType", "RANDOM"},
                                         {"receiveUrl", receiveUrl(p.code)}});
    });

    srv.addRoute("GET", kPacketBase + QStringLiteral("/send/records"), [this, user](const SandboxRequest& r) {
        const auto userId = user(r);
        if (!userId)
            return SandboxReply::unauthorized();
        seedDemo(*userId);
        settle();
        const QList<Packet> mine = newestOf(_packets, *userId, [](const Packet& p) { return p.senderId; });
        return SandboxReply::okJson(packetPage(mine, r, [](const Packet& p) {
            json o = json::object();
            o["id"] = p.id;
            o["redpacketid"] = p.id;
            o["currency"] = str(p.currency);
            o["blessing"] = str(p.blessing);
            o["status"] = str(p.status);
            // Turns 1 with the first claim, not when the packet is used up.
            o["receivedStatus"] = p.shares.size() < p.totalCount ? 1 : 0;
            o["receivedAmount"] = str(p.total - p.remaining);
            o["totalAmount"] = str(p.total);
            o["createTime"] = p.createTime;
            o["code"] = str(p.code);
            return o;
        }));
    });

    srv.addRoute("GET", kPacketBase + QStringLiteral("/receive/records"), [this, user](const SandboxRequest& r) {
        const auto userId = user(r);
        if (!userId)
            return SandboxReply::unauthorized();
        seedDemo(*userId);
        settle();
        const QList<Claim> mine = newestOf(_claims, *userId, [](const Claim& c) { return c.userId; });
        return SandboxReply::okJson(packetPage(mine, r, [this](const Claim& c) {
            // The claim stores only the packet's id, so the coin, sender and greeting are looked
            // up for each row, with empty values if there is no such packet.
            const Packet* p = packet(QString::number(c.packetId));
            json o = json::object();
            o["id"] = c.id;
            o["redpacketid"] = c.packetId;
            o["blessing"] = p ? str(p->blessing) : "";
            o["senderId"] = p ? p->senderId : 0;
            o["senderName"] = p ? str(p->senderName) : "";
            o["receivedStatus"] = 1;
            o["currency"] = p ? str(p->currency) : "";
            o["receivedAmount"] = str(c.amount);
            o["receiveTime"] = c.time;
            o["code"] = p ? str(p->code) : "";
            return o;
        }));
    });

    srv.addRoute("GET", kPacketBase + QStringLiteral("/detail/*"), [this](const SandboxRequest& r) {
        // Settling first means an overdue packet is shown as expired, with its refund.
        settle();
        const Packet* p = find(r.pathArgs.value(0));
        if (!p)
            return SandboxReply::fail(1300001, QStringLiteral("Red Packet Does Not Exist"));
        return SandboxReply::okJson(packetJson(*p));
    });

    // A GET that changes state: it takes a share, credits it and records the claim. The order of
    // the refusals decides the answer, so a user who already has a share hears that even when the
    // packet is empty.
    srv.addRoute("GET", kPacketBase + QStringLiteral("/receive/*"), [this, user](const SandboxRequest& r) {
        const auto userId = user(r);
        if (!userId)
            return SandboxReply::unauthorized();
        settle();
        Packet* p = find(r.pathArgs.value(0));
        if (!p)
            return SandboxReply::fail(1300001, QStringLiteral("Red Packet Does Not Exist"));
        // An expired packet keeps its unclaimed shares in the list, so without this test a
        // refunded share could be paid out a second time.
        if (p->refunded || p->status == QLatin1String("EXPIRED"))
            return SandboxReply::fail(1300004, QStringLiteral("Sorry, You're Late. Red Packet Has Expired"));
        if (p->claimers.contains(*userId))
            return SandboxReply::fail(1300011, QStringLiteral("You Have Already Claimed This Red Packet"));
        if (p->shares.isEmpty())
            return SandboxReply::fail(1300003, QStringLiteral("Sorry, You're Late. Red Packet Fully Claimed"));
        // shares and remaining must change together, because the refund pays out remaining and not
        // the sum of the list.
        const Decimal share = p->shares.takeFirst();
        p->remaining -= share;
        p->claimers.insert(*userId);
        if (p->shares.isEmpty())
            p->status = QStringLiteral("FINISHED");
        creditSpot(*userId, p->currency, share);
        _claims << Claim{_nextClaimId++, p->id, *userId, _server.nowMs(), share};
        SandboxAsset::Bill bill;
        bill.currency = p->currency.toLower();
        bill.type = QStringLiteral("RED_PACKET_TRANSFER_RECEIVE");
        bill.side = QStringLiteral("ADD");
        bill.amount = share;
        SandboxAsset::of(_server).addBill(*userId, bill);
        SandboxReply reply = SandboxReply::okJson(json{{"id", p->id},
                                                       {"senderId", p->senderId},
                                                       {"senderName", str(p->senderName)},
                                                       {"amount", str(share)},
                                                       {"currency", str(p->currency)},
                                                       {"luckFlag", 0}});
        // Only the answer waits. The claim is already booked, so a client that gives up and asks
        // again is told it has already claimed.
        reply.delayMs = _lateClaimMs;
        return reply;
    });

    srv.addRoute("POST", QStringLiteral("/sandbox/redpacket/expire"), [this](const SandboxRequest& r) {
        return expire(r.json().toObject().value(QStringLiteral("code")).toString())
                   ? SandboxReply::ok()
                   : SandboxReply::fail(1300001, QStringLiteral("Red Packet Does Not Exist"));
    });
    srv.addRoute("POST", QStringLiteral("/sandbox/redpacket/late-claims"), [this](const SandboxRequest& r) {
        // A negative delay becomes 0, and a missing one reads as 0, which turns the late answers
        // off.
        setLateClaims(std::max(0, r.json().toObject().value(QStringLiteral("delayMs")).toInt()));
        return SandboxReply::ok();
    });
}

// Clears the state before the routes go in. Call it after the spot routes are registered, or the
// balances route won't be there to wrap.
void registerSandboxRedPacket(SandboxServer& server)
{
    SandboxRedPacket& p = SandboxRedPacket::of(server);
    p.reset();
    p.installRoutes();
}
