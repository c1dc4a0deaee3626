#include "sandbox/src/withdraw/sandbox_withdraw.h"

#include "platform/decimal/decimal.h"
#include "sandbox/src/accounts/sandbox_accounts.h"
#include "sandbox/src/asset/sandbox_asset.h"
#include "sandbox/src/sandbox_server.h"
#include "sandbox/src/spot_trading/sandbox_spot_trading.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QUrlQuery>
#include <memory>

namespace {

constexpr int kWithdrawBiz = 101;
constexpr int kSaveAddressBiz = 102;
constexpr int kSaveInnerAddressBiz = 104;
constexpr int kDeleteAddressBiz = 105;

struct Fee
{
    const char* chain;
    QJsonValue fee;
    QJsonValue min;
};

/// Fee settings as the server sends them: texts, and for BTC numbers (read as written).
QList<Fee> feesOf(const QString& coin)
{
    if (coin == QLatin1String("USDT"))
        return {{"TRX", "1", "10"}, {"ETH", "5", "20"}, {"BSC", "0.5", "5"}};
    if (coin == QLatin1String("BTC"))
        return {{"BTC", 0.0005, 0.001}, {"Lightning", 1e-05, 1e-05}};
    if (coin == QLatin1String("ETH"))
        return {{"ETH", "0.002", "0.01"}, {"Arbitrum One", "0.0004", "0.002"}};
    if (coin == QLatin1String("XRP"))
        return {{"XRP", "0.25", "20"}};
    return {};
}

struct Entry
{
    qint64 id = 0;
    QJsonObject json;
};

struct Withdrawal
{
    qint64 userId = 0;
    qint64 billId = 0;
    QString session, coin;
    Decimal amount;
    qint64 bookedAt = 0;
    bool settled = false;
};

struct WithdrawState
{
    SecurityAccounts accounts;
    SandboxServer* server = nullptr;
    bool banned = false;
    QString riskRule;
    int bannedHours = 24;
    Decimal dailyLimit = Decimal(50000);
    QHash<qint64, QList<Entry>> book;
    qint64 nextEntryId = 7001;
    QList<Withdrawal> pending;
    std::unique_ptr<QTimer> clock;
};

QJsonArray networks(SandboxServer& srv, qint64 currencyId)
{
    const SandboxHandler h = srv.route("GET", QStringLiteral("/v1/spot/balance/public/currency/*"));
    if (!h)
        return {};
    SandboxRequest probe;
    probe.method = "GET";
    probe.pathArgs = {QString::number(currencyId)};
    const SandboxReply reply = h(probe);
    const QJsonObject envelope = QJsonDocument::fromJson(reply.serialise(0)).object();
    return envelope.value("data").toArray();
}

QString coinOf(SandboxServer& srv, qint64 currencyId)
{
    const QJsonArray list = networks(srv, currencyId);
    return list.isEmpty() ? QString() : list.first().toObject().value("currency").toString().toUpper();
}

QString depositAddressOf(SandboxServer& srv, const QString& token, qint64 networkId)
{
    const SandboxHandler h = srv.route("GET", QStringLiteral("/v1/spot/wallet/deposit/address"));
    if (!h)
        return {};
    SandboxRequest probe;
    probe.method = "GET";
    probe.headers.append({QByteArray("authorization"), ("Bearer " + token).toUtf8()});
    probe.query.addQueryItem(QStringLiteral("id"), QString::number(networkId));
    const QJsonObject envelope = QJsonDocument::fromJson(h(probe).serialise(0)).object();
    return envelope.value("data").toObject().value("address").toString();
}

/// The withdrawal's state by its age (the explicit ones, cancel and fail, stay as they are).
void advanceAll(WithdrawState& s)
{
    SandboxServer& srv = *s.server;
    for (Withdrawal& w : s.pending) {
        if (w.settled)
            continue;
        SandboxAsset::Book& book = SandboxAsset::of(srv).book(w.userId);
        int& state = book.withdrawState[w.billId];
        if (state == 4 || state == 5) {
            w.settled = true;
            continue;
        }
        const qint64 age = srv.nowMs() - w.bookedAt;
        if (state == 0 && age >= sandbox_withdraw::kReviewMs)
            state = 1;
        if (state == 1 && age >= sandbox_withdraw::kReviewMs + sandbox_withdraw::kProgressMs)
            state = 3;
        if (state == 3) {
            // Done: the frozen amount leaves the account.
            SandboxSpotTrading::Holding& h = SandboxSpotTrading::of(srv).account(w.session).coins[w.coin];
            h.frozen = std::max(Decimal(), h.frozen - w.amount);
            h.total = std::max(Decimal(), h.total - w.amount);
            w.settled = true;
        }
    }
}

std::optional<qint64> receiverOf(const WithdrawState& s, int accountType, const QString& address)
{
    if (accountType == 3) {
        bool ok = false;
        const qint64 id = address.toLongLong(&ok);
        if (ok && s.accounts.items && !s.accounts.items(id).isEmpty())
            return id;
        return std::nullopt;
    }
    return s.accounts.findUser ? s.accounts.findUser(address) : std::nullopt;
}

Decimal usedToday(WithdrawState& s, qint64 userId)
{
    SandboxServer& srv = *s.server;
    const qint64 dayStart = srv.nowMs() - srv.nowMs() % 86'400'000LL;
    Decimal used;
    for (const SandboxAsset::Bill& b : SandboxAsset::of(srv).book(userId).bills)
        if (b.type == QLatin1String("WITHDRAW") && b.timestamp >= dayStart
            && SandboxAsset::of(srv).book(userId).withdrawState[b.id] != 5)
            used += b.amount * SandboxAsset::of(srv).priceUsdt(b.currency);
    return used;
}

} // namespace

namespace sandbox_withdraw {

bool addressFits(const QString& chain, const QString& address)
{
    static const QHash<QString, QRegularExpression> shapes = {
        {"TRX", QRegularExpression("^T[1-9A-HJ-NP-Za-km-z]{33}$")},
        {"ETH", QRegularExpression("^0x[0-9a-fA-F]{40}$")},
        {"BSC", QRegularExpression("^0x[0-9a-fA-F]{40}$")},
        {"Arbitrum One", QRegularExpression("^0x[0-9a-fA-F]{40}$")},
        {"BTC", QRegularExpression("^(bc1[0-9a-z]{25,59}|[13][1-9A-HJ-NP-Za-km-z]{25,34})$")},
        {"Lightning", QRegularExpression("^ln[0-9a-z]{20,}$")},
        {"XRP", QRegularExpression("^r[1-9A-HJ-NP-Za-km-z]{24,34}$")},
        {"LTC", QRegularExpression("^(ltc1[0-9a-z]{25,59}|[LM][1-9A-HJ-NP-Za-km-z]{26,33})$")},
        {"TON", QRegularExpression("^(UQ|EQ)[A-Za-z0-9_-]{46}$")},
    };
    const auto it = shapes.constFind(chain);
    if (it == shapes.constEnd())
        return address.size() >= 10 && QRegularExpression("^[A-Za-z0-9]+$").match(address).hasMatch();
    return it->match(address).hasMatch();
}

} // namespace sandbox_withdraw

void installWithdrawRoutes(SandboxServer& server, SecurityAccounts accounts)
{
    auto s = std::make_shared<WithdrawState>();
    s->accounts = std::move(accounts);
    s->server = &server;
    s->clock = std::make_unique<QTimer>();
    s->clock->setInterval(500);
    QObject::connect(s->clock.get(), &QTimer::timeout, [st = s.get()]() { advanceAll(*st); });
    s->clock->start();
    SandboxServer* srv = &server;
    const auto user = [srv](const SandboxRequest& r) { return sandboxSessionUserId(*srv, r); };

    // ---- controls --------------------------------------------------------------------------
    server.addRoute("POST", QStringLiteral("/sandbox/withdraw/risk"), [s](const SandboxRequest& r) {
        const QJsonObject o = r.json().toObject();
        s->banned = o.value("banned").toBool();
        s->riskRule = o.value("riskRule").toString();
        s->bannedHours = o.value("bannedHours").toInt(24);
        return SandboxReply::ok();
    });
    server.addRoute("POST", QStringLiteral("/sandbox/withdraw/limit"), [s](const SandboxRequest& r) {
        s->dailyLimit = Decimal::fromString(r.json().toObject().value("totalAmount").toString(), Decimal(50000));
        return SandboxReply::ok();
    });
    server.addRoute("POST", QStringLiteral("/sandbox/withdraw/advance"), [s, srv](const SandboxRequest& r) {
        const QJsonObject o = r.json().toObject();
        const qint64 id = o.value("id").toString().toLongLong();
        const QString to = o.value("to").toString();
        for (Withdrawal& w : s->pending) {
            if (w.billId != id || w.settled)
                continue;
            int& state = SandboxAsset::of(*srv).book(w.userId).withdrawState[w.billId];
            if (to == QLatin1String("failed")) {
                SandboxSpotTrading::Holding& h = SandboxSpotTrading::of(*srv).account(w.session).coins[w.coin];
                h.frozen = std::max(Decimal(), h.frozen - w.amount);
                state = 4;
                w.settled = true;
            } else {
                w.bookedAt = srv->nowMs() - (to == QLatin1String("done") ? sandbox_withdraw::kReviewMs + sandbox_withdraw::kProgressMs
                                                                          : sandbox_withdraw::kReviewMs);
                advanceAll(*s);
            }
            return SandboxReply::ok(QJsonObject{{"status", state}});
        }
        return SandboxReply::fail(400, QStringLiteral("no such withdrawal"));
    });

    // ---- the risk lock and the tier bounds of the check items ---------------------------------
    server.addRoute("GET", QStringLiteral("/v1/risk/private/withdraw/riskReason"), [s](const SandboxRequest&) {
        return SandboxReply::ok(QJsonObject{{"banned", s->banned},
                                            {"bannedHours", s->bannedHours},
                                            {"riskRule", s->riskRule.isEmpty() ? QJsonValue() : QJsonValue(s->riskRule)}});
    });
    const SandboxHandler checkItems = server.route("GET", QStringLiteral("/v1/user/fa/getFaCheckItem"));
    if (checkItems) {
        server.addRoute("GET", QStringLiteral("/v1/user/fa/getFaCheckItem"), [checkItems](const SandboxRequest& r) {
            SandboxReply reply = checkItems(r);
            if (r.query.queryItemValue(QStringLiteral("faBizType")).toInt() != kWithdrawBiz)
                return reply;
            QJsonObject envelope = QJsonDocument::fromJson(reply.serialise(0)).object();
            if (envelope.value("code").toInt(-1) != 0)
                return reply;
            QJsonObject data = envelope.value("data").toObject();
            QJsonObject params = data.value("params").toObject();
            params.insert("withdrawPrimaryAmount", "2000");
            params.insert("withdrawAdvancedAmount", "10000");
            data.insert("params", params);
            return SandboxReply::ok(data);
        });
    }

    // ---- settings and checks -----------------------------------------------------------------
    server.addRoute("GET", QStringLiteral("/v1/spot/wallet/currency/rate"), [](const SandboxRequest&) {
        QJsonArray out;
        for (const char* coin : {"USDT", "BTC", "ETH", "XRP"}) {
            QJsonArray chains;
            for (const Fee& f : feesOf(QString::fromLatin1(coin)))
                chains.append(QJsonObject{{"chain", f.chain}, {"withdrawEnabled", true}, {"depositEnabled", true},
                                          {"withdrawFeeAmount", f.fee}, {"withdrawMinAmount", f.min},
                                          {"depositFeeRate", "0"}, {"depositMinAmount", f.min}});
            out.append(QJsonObject{{"currency", coin}, {"dailyWithdrawAmount", 50000}, {"maxWithdrawAmount", 100000},
                                   {"chains", chains}});
        }
        return SandboxReply::ok(out);
    });

    server.addRoute("GET", QStringLiteral("/v1/spot/wallet/withdraw/limit/*"), [s, user](const SandboxRequest& r) {
        const auto id = user(r);
        if (!id)
            return SandboxReply::logInAgain();
        const Decimal remain = std::max(Decimal(), s->dailyLimit - usedToday(*s, *id));
        return SandboxReply::ok(QJsonObject{{"totalAmount", s->dailyLimit.toPlainString(true)},
                                            {"remainAmount", remain.floor(2).toPlainString(true)}});
    });

    server.addRoute("POST", QStringLiteral("/v1/spot/wallet/withdraw/address/match"), [srv, user](const SandboxRequest& r) {
        if (!user(r))
            return SandboxReply::logInAgain();
        const QUrlQuery form(QString::fromUtf8(r.body));
        const qint64 currencyId = form.queryItemValue(QStringLiteral("currencyId")).toLongLong();
        const QString address = form.queryItemValue(QStringLiteral("address"), QUrl::FullyDecoded);
        QJsonArray out;
        for (const QJsonValue& v : networks(*srv, currencyId)) {
            const QJsonObject n = v.toObject();
            out.append(QJsonObject{{"chainId", n.value("chainId")}, {"address", address},
                                   {"isMatch", sandbox_withdraw::addressFits(n.value("chain").toString(), address)},
                                   {"weight", n.value("weight")}});
        }
        return SandboxReply::ok(out);
    });

    server.addRoute("POST", QStringLiteral("/v1/spot/wallet/withdraw/address/check-type"), [srv, user](const SandboxRequest& r) {
        if (!user(r))
            return SandboxReply::logInAgain();
        const QJsonObject o = r.json().toObject();
        const qint64 network = o.value("id").toInteger();
        const QString address = o.value("address").toString();
        // Addresses of the sandbox's own deposit accounts belong to the platform.
        QStringList tokens = SandboxSpotTrading::of(*srv).knownUsers();
        tokens << SandboxSpotTrading::userOf(r);
        for (const QString& token : tokens)
            if (!address.isEmpty() && depositAddressOf(*srv, token, network) == address)
                return SandboxReply::ok(QJsonObject{{"addrType", 1}});
        return SandboxReply::ok(QJsonObject{{"addrType", 0}});
    });

    // ---- the withdrawal ----------------------------------------------------------------------
    // A refusal carries its text as the message key with no arguments, as the service's localised
    // refusals do, so the app shows it as the reason on the result page.
    const QJsonValue kSayAsIs = QJsonArray();
    server.addRoute("POST", QStringLiteral("/v1/spot/wallet/withdraw"), [s, srv, user, kSayAsIs](const SandboxRequest& r) {
        const auto id = user(r);
        const QString session = SandboxSpotTrading::userOf(r);
        if (!id || session.isEmpty())
            return SandboxReply::logInAgain();
        const QJsonObject o = r.json().toObject();
        const auto granted = s->accounts.takeResultFor(o.value("faResultId").toString(), kWithdrawBiz);
        if (!granted || *granted != *id)
            return SandboxReply::verificationExpired();
        if (s->banned)
            return SandboxReply::fail(3101, QStringLiteral("Withdrawals are locked for this account for now."), kSayAsIs);
        const qint64 currencyId = o.value("currencyId").toInteger();
        const QString coin = coinOf(*srv, currencyId);
        const std::optional<Decimal> amount = Decimal::parse(o.value("amount").toString());
        if (coin.isEmpty() || !amount || !amount->isPositive())
            return SandboxReply::fail(3102, QStringLiteral("Please enter a valid amount."), kSayAsIs);
        const int type = o.value("type").toInt(-1);
        const QString address = o.value("address").toString();
        QJsonObject info{{"type", type}, {"address", address}, {"currencyId", currencyId}};
        Decimal fee;
        if (type == 0) {
            QJsonObject network;
            for (const QJsonValue& v : networks(*srv, currencyId))
                if (v.toObject().value("id").toInteger() == o.value("id").toInteger(-1))
                    network = v.toObject();
            if (network.isEmpty() || network.value("withdrawStatus").toInt() != 1 || network.value("relationWithdrawStatus").toInt() != 1)
                return SandboxReply::fail(3103, QStringLiteral("This network is not available for withdrawals."), kSayAsIs);
            const QString chain = network.value("chain").toString();
            if (!sandbox_withdraw::addressFits(chain, address))
                return SandboxReply::fail(3104, QStringLiteral("The address does not fit the network."), kSayAsIs);
            if (network.value("isNeedMemo").toInt() == 1 && o.value("memo").toString().trimmed().isEmpty())
                return SandboxReply::fail(3105, QStringLiteral("Please enter the Tag of the address."), kSayAsIs);
            if (amount->strippedScale() > network.value("withdrawPrecision").toInt(8))
                return SandboxReply::fail(3106, QStringLiteral("The amount has more decimals than the network takes."), kSayAsIs);
            Decimal min = Decimal::fromString(network.value("withdrawMinAmount").toString());
            for (const Fee& f : feesOf(coin))
                if (chain == QLatin1String(f.chain)) {
                    const auto text = [](const QJsonValue& v) {
                        return v.isString() ? v.toString() : QString::number(v.toDouble(), 'f', 10);
                    };
                    fee = Decimal::fromString(text(f.fee));
                    min = std::max(min, Decimal::fromString(text(f.min)));
                }
            if (*amount < std::max(min, fee))
                return SandboxReply::fail(3107, QStringLiteral("Less than minimum withdrawal qty."), kSayAsIs);
            info.insert("chain", chain);
            info.insert("chainId", network.value("chainId"));
            info.insert("memo", o.value("memo").toString());
            info.insert("fee", fee.toPlainString(true));
            info.insert("realAmount", (*amount - fee).toPlainString(true));
        } else if (type == 1) {
            const int accountType = o.value("countryCode").isString() ? 2 : address.contains('@') ? 1 : 3;
            const auto receiver = receiverOf(*s, accountType, address);
            if (!receiver)
                return SandboxReply::fail(3108, QStringLiteral("The receiving account does not exist."), kSayAsIs);
            if (*receiver == *id)
                return SandboxReply::fail(3109, QStringLiteral("You cannot transfer to your own account."), kSayAsIs);
            info.insert("accountType", accountType);
            info.insert("toUserId", *receiver);
            info.insert("chain", "");
            info.insert("fee", "0");
            info.insert("realAmount", amount->toPlainString(true));
            if (o.value("countryCode").isString())
                info.insert("countryCode", o.value("countryCode").toString());
        } else {
            return SandboxReply::fail(3110, QStringLiteral("Unknown withdrawal type."), kSayAsIs);
        }
        const Decimal usdt = *amount * SandboxAsset::of(*srv).priceUsdt(coin.toLower());
        if (usedToday(*s, *id) + usdt > s->dailyLimit)
            return SandboxReply::fail(3111, QStringLiteral("Insufficient withdrawal limit"), kSayAsIs);
        SandboxSpotTrading::Holding& h = SandboxSpotTrading::of(*srv).account(session).coins[coin.toLower()];
        if (h.total - h.frozen < *amount)
            return SandboxReply::fail(3112, QStringLiteral("Insufficient Available Balance"), kSayAsIs);

        SandboxAsset::Bill bill;
        bill.currency = coin.toLower();
        bill.type = QStringLiteral("WITHDRAW");
        bill.side = QStringLiteral("SUB");
        bill.amount = *amount;
        SandboxAsset& ledger = SandboxAsset::of(*srv);
        ledger.addBill(*id, bill);
        const qint64 billId = ledger.book(*id).bills.first().id;
        ledger.book(*id).withdrawInfo[billId] = info;
        if (type == 1) {
            // An internal transfer arrives at once.
            h.total -= *amount;
            ledger.book(*id).withdrawState[billId] = 3;
            const qint64 to = info.value("toUserId").toInteger();
            SandboxSpotTrading::of(*srv).creditUser(to, coin, *amount);
            SandboxAsset::Bill in;
            in.currency = coin.toLower();
            in.type = QStringLiteral("DEPOSIT");
            in.side = QStringLiteral("ADD");
            in.amount = *amount;
            in.remark = QStringLiteral("internal transfer");
            ledger.addBill(to, in);
        } else {
            h.frozen += *amount;
            ledger.book(*id).withdrawState[billId] = 0;
            s->pending.append(Withdrawal{*id, billId, session, coin.toLower(), *amount, srv->nowMs(), false});
        }
        return SandboxReply::ok(QJsonObject{{"withdrawOrderId", QString::number(billId)}});
    });

    // ---- the address book --------------------------------------------------------------------
    server.addRoute("GET", QStringLiteral("/v1/spot/wallet/withdraw/addresses"), [s, user](const SandboxRequest& r) {
        const auto id = user(r);
        if (!id)
            return SandboxReply::logInAgain();
        const int type = r.query.queryItemValue(QStringLiteral("withdrawType")).toInt();
        const QString currency = r.query.queryItemValue(QStringLiteral("currency")).toUpper();
        const QString address = r.query.queryItemValue(QStringLiteral("address"), QUrl::FullyDecoded);
        const int size = std::clamp(r.query.queryItemValue(QStringLiteral("size")).toInt(), 1, 100);
        const int page = std::max(1, r.query.queryItemValue(QStringLiteral("page")).toInt());
        QList<QJsonObject> all;
        for (const Entry& e : s->book.value(*id)) {
            if (e.json.value("withdrawType").toInt() != type)
                continue;
            if (!currency.isEmpty() && type == 0 && e.json.value("currency").toString() != currency)
                continue;
            if (!address.isEmpty() && e.json.value("address").toString() != address)
                continue;
            all.append(e.json);
        }
        QJsonArray items;
        for (int i = (page - 1) * size; i < all.size() && items.size() < size; ++i)
            items.append(all.at(i));
        const qint64 total = all.size();
        return SandboxReply::ok(QJsonObject{{"items", items}, {"totalCount", total}, {"pageCount", (total + size - 1) / size}});
    });

    const auto addEntry = [s](qint64 userId, QJsonObject json) {
        json.insert("id", QString::number(s->nextEntryId));
        s->book[userId].prepend(Entry{s->nextEntryId++, json});
    };

    // Saving an address needs the signed-in user and a check of that business granted to them.
    const auto saving = [s, user](int biz, std::function<SandboxReply(qint64 id, const QJsonObject& body)> handler) {
        return [s, user, biz, handler](const SandboxRequest& r) {
            const auto id = user(r);
            if (!id)
                return SandboxReply::logInAgain();
            const QJsonObject o = r.json().toObject();
            const auto granted = s->accounts.takeResultFor(o.value("faResultId").toString(), biz);
            if (!granted || *granted != *id)
                return SandboxReply::verificationExpired();
            return handler(*id, o);
        };
    };

    server.addRoute("POST", QStringLiteral("/v1/spot/wallet/withdraw/address"), saving(kSaveAddressBiz, [srv, addEntry](qint64 id, const QJsonObject& o) {
        const qint64 networkId = o.value("id").toInteger();
        const qint64 currencyId = networkId / 100;
        QJsonObject network;
        for (const QJsonValue& v : networks(*srv, currencyId))
            if (v.toObject().value("id").toInteger() == networkId)
                network = v.toObject();
        if (network.isEmpty())
            return SandboxReply::fail(3103, QStringLiteral("This network is not available for withdrawals."));
        if (o.value("name").toString().isEmpty() || o.value("address").toString().isEmpty())
            return SandboxReply::fail(3113, QStringLiteral("Please fill in the address and its remark."));
        addEntry(id, QJsonObject{{"name", o.value("name")}, {"address", o.value("address")},
                                 {"memo", o.value("memo").toString()}, {"currencyId", currencyId},
                                 {"chainId", network.value("chainId")}, {"currency", network.value("currency").toString().toUpper()},
                                 {"fullName", network.value("currency").toString().toUpper()}, {"chain", network.value("chain")},
                                 {"createdTimes", srv->nowMs()}, {"withdrawType", 0}, {"isWhiteList", 0},
                                 {"withdrawStatus", network.value("withdrawStatus")}, {"isDisplay", 1}});
        return SandboxReply::ok(QJsonObject{{"saved", true}});
    }));

    server.addRoute("POST", QStringLiteral("/v1/spot/wallet/withdraw/inner-transfer/address"), saving(kSaveInnerAddressBiz, [srv, addEntry](qint64 id, const QJsonObject& o) {
        if (o.value("name").toString().isEmpty() || o.value("address").toString().isEmpty())
            return SandboxReply::fail(3113, QStringLiteral("Please fill in the address and its remark."));
        QJsonObject entry{{"name", o.value("name")}, {"address", o.value("address")}, {"accountType", o.value("accountType")},
                          {"createdTimes", srv->nowMs()}, {"withdrawType", 1}, {"isWhiteList", 0}, {"isDisplay", 1}};
        if (o.value("countryCode").isString())
            entry.insert("countryCode", o.value("countryCode"));
        addEntry(id, entry);
        return SandboxReply::ok(QJsonObject{{"saved", true}});
    }));

    server.addRoute("PUT", QStringLiteral("/v1/spot/wallet/withdraw/address/*"), [s, user](const SandboxRequest& r) {
        const auto id = user(r);
        if (!id)
            return SandboxReply::logInAgain();
        const QString name = r.json().toObject().value("name").toString();
        for (Entry& e : s->book[*id])
            if (QString::number(e.id) == r.pathArgs.value(0)) {
                e.json.insert("name", name);
                return SandboxReply::ok(QJsonObject{{"id", QString::number(e.id)}});
            }
        return SandboxReply::fail(3114, QStringLiteral("The address is not in the address book."));
    });

    server.addRoute("DELETE", QStringLiteral("/v1/spot/wallet/withdraw/address/*"), [s, user](const SandboxRequest& r) {
        const auto id = user(r);
        if (!id)
            return SandboxReply::logInAgain();
        const auto granted = s->accounts.takeResultFor(r.query.queryItemValue(QStringLiteral("faResultId")), kDeleteAddressBiz);
        if (!granted || *granted != *id)
            return SandboxReply::verificationExpired();
        QList<Entry>& entries = s->book[*id];
        for (int i = 0; i < entries.size(); ++i)
            if (QString::number(entries.at(i).id) == r.pathArgs.value(0)) {
                entries.removeAt(i);
                return SandboxReply::ok(QJsonObject{{"deleted", true}});
            }
        return SandboxReply::fail(3114, QStringLiteral("The address is not in the address book."));
    });

    // The demo account starts with a few entries, more than one page of on-chain ones.
    server.addRoute("POST", QStringLiteral("/sandbox/withdraw/seed-book"), [s, user, addEntry](const SandboxRequest& r) {
        const auto id = user(r);
        if (!id)
            return SandboxReply::logInAgain();
        const int count = r.json().toObject().value("count").toInt(3);
        for (int i = 0; i < count; ++i)
            addEntry(*id, QJsonObject{{"name", QStringLiteral("Wallet %1").arg(i + 1)},
                                      {"address", QStringLiteral("TRavuSandboxWaLLetAddressXYZ12345") + QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZ").at(i % 24)},
                                      {"memo", ""}, {"currencyId", 3}, {"chainId", 6}, {"currency", "USDT"},
                                      {"fullName", "Tether"}, {"chain", "TRX"}, {"withdrawType", 0}, {"isWhiteList", 0},
                                      {"withdrawStatus", 1}, {"isDisplay", 1}});
        return SandboxReply::ok();
    });
}
