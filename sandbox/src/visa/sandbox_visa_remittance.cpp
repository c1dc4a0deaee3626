// The card's remittance service: parameters, payers and payee accounts per user, quotes at the
// sandbox's own rates (single use, 5 minutes), orders that need a fresh single-use two-factor
// result of business 139 and debit the card's available USDT, and the recent orders by cursor.
//
// Rates: one USDT is 1.0002 USD and 7.2954 CNY (the app rate table's values). A quote for a
// receive amount R states what the user pays in USD: R at the USD value of the receive currency,
// plus the platform fee (1 USD + 1 %) and a surcharge of 0.5 USD. The card is debited that pay
// amount in USDT (divided by 1.0002, cut at 8 decimals), which is what the client shows.
//
// An order is PROCESSING for 30 s of the sandbox clock, then SUCCESS; the hook
// POST "/sandbox/visa/remittance/settle" {"orderId", "status": "SUCCESS" | "FAILED"} settles one at
// once (a failure refunds the card and writes the refund bills). Demo account: one payer, two
// favourite payees (Alipay and PayPal) and 25 recent orders in every status.
#include "sandbox/src/visa/sandbox_visa.h"

#include "sandbox/src/accounts/sandbox_accounts.h"
#include "sandbox/src/asset/sandbox_asset.h"
#include "sandbox/src/deposit/sandbox_deposit.h"
#include "sandbox/src/sandbox_server.h"
#include "sandbox/src/sandbox_text.h"

#include <QDateTime>
#include <QJsonArray>
#include <memory>

namespace {

const QString kRemit = QStringLiteral("/v1/spot/account/visa/remittance");
constexpr int kOutboundBiz = 139;
constexpr qint64 kQuoteLifeMs = 5 * 60 * 1000;
constexpr qint64 kSettleMs = 30 * 1000;

const Decimal kUsdPerUsdt = Decimal::fromString("1.0002");
const Decimal kUsdPerCny = Decimal::fromString("0.1371");
const Decimal kMinFeeUsd = Decimal::fromString("1");
const Decimal kRemitFeeRate = Decimal::fromString("0.01");
const Decimal kSurchargeUsd = Decimal::fromString("0.5");

QString plain(const Decimal& d, int scale = 8)
{
    return d.setScale(scale, Decimal::Rounding::Down).toPlainString(true);
}

QJsonObject amount(const QString& currency, const Decimal& value)
{
    return QJsonObject{{"currency", currency}, {"amount", plain(value).toDouble()}};
}

using sandbox_text::timeText;

struct Payer
{
    QString payerId;
    QJsonObject json;
};
struct RemittancePayee
{
    qint64 id = 0;
    QString accountId;
    QJsonObject json;
    bool oftenUse = false;
};
struct Quote
{
    QString quoteId;
    qint64 userId = 0;
    QString payeeAccountId, receiveCurrency, paymentMethod;
    Decimal receive, payUsd, feeUsd;
    qint64 expireAtMs = 0;
    bool used = false;
};
struct RemittanceOrder
{
    qint64 id = 0;
    QString orderId, cardId, status, paymentMethod, errorMessage;
    QJsonObject payee;
    QString payeeAccountId;
    Decimal payUsdt, feeUsdt, receive;
    QString receiveCurrency;
    qint64 createdMs = 0, finishedMs = 0;
    /// Placed in this run: settles on the clock (seeded orders keep their status).
    bool onClock = false;
};
struct RemitBook
{
    QList<Payer> payers;
    QList<RemittancePayee> payees;
    QList<RemittanceOrder> orders; // newest first
    bool seeded = false;
};
struct RemittanceState
{
    std::map<qint64, RemitBook> books;
    QMap<QString, Quote> quotes;
    qint64 nextId = 1;
};

bool isPayPal(const QString& method)
{
    return method.toUpper().contains(QLatin1String("PAYPAL"));
}

QJsonObject remittanceOrderJson(const RemittanceOrder& o)
{
    QJsonObject j{{"id", o.id},
                  {"orderId", o.orderId},
                  {"cardId", o.cardId},
                  {"status", o.status},
                  {"paymentMethod", o.paymentMethod},
                  {"payeeAccountId", o.payeeAccountId},
                  {"payeeAccount", o.payee},
                  {"amountUsdt", plain(o.payUsdt)},
                  {"payAmount", amount(QStringLiteral("USDT"), o.payUsdt)},
                  {"receiveAmount", amount(o.receiveCurrency, o.receive)},
                  {"fiatAmount", plain(o.receive, 2)},
                  {"fiatCurrency", o.receiveCurrency},
                  {"createTime", timeText(o.createdMs)}};
    if (o.finishedMs)
        j.insert("gsFinishTime", timeText(o.finishedMs));
    if (!o.errorMessage.isEmpty())
        j.insert("errorMessage", o.errorMessage);
    return j;
}

} // namespace

void SandboxVisa::installRemittance()
{
    SandboxServer& srv = _server;
    auto state = std::make_shared<RemittanceState>();
    const auto user = [&srv](const SandboxRequest& r) { return sandboxSessionUserId(srv, r); };

    // The card's available USDT, changed where it is kept.
    const auto adjust = [this](qint64 userId, Card& c, const Decimal& delta) {
        if (c.cardId == QLatin1String("VC-7001")) {
            Decimal& v = SandboxAsset::of(_server).book(userId).accountUsdt["VISA"];
            v = v + delta;
        } else if (c.cardId == QLatin1String("PC-7002")) {
            Decimal& v = SandboxDeposit::of(_server).cards(userId).physical;
            v = v + delta;
        } else {
            c.balance = c.balance + delta;
        }
    };

    const auto settle = [this, adjust](qint64 userId, RemittanceOrder& o, const QString& to) {
        if (o.status != QLatin1String("PROCESSING"))
            return;
        o.finishedMs = _server.nowMs();
        if (to == QLatin1String("FAILED")) {
            o.status = QStringLiteral("FAILED");
            o.errorMessage = QStringLiteral("The payee account could not receive the payment.");
            if (Card* c = card(userId, o.cardId))
                adjust(userId, *c, o.payUsdt);
            addBill(userId, o.cardId, QStringLiteral("GS_REMITTANCE_PAY_REFUND"), plain(o.payUsdt - o.feeUsdt).toDouble());
            addBill(userId, o.cardId, QStringLiteral("GS_REMITTANCE_PLATFORM_FEE_REFUND"), plain(o.feeUsdt).toDouble());
        } else {
            o.status = QStringLiteral("SUCCESS");
        }
    };
    const auto advance = [this, state, settle](qint64 userId) {
        const qint64 now = _server.nowMs();
        for (RemittanceOrder& o : state->books[userId].orders)
            if (o.onClock && o.status == QLatin1String("PROCESSING") && now - o.createdMs >= kSettleMs)
                settle(userId, o, QStringLiteral("SUCCESS"));
    };

    // The demo account's payer, favourites and recent orders, made on first use.
    const auto bookOf = [this, state](qint64 userId) -> RemitBook& {
        RemitBook& b = state->books[userId];
        if (b.seeded)
            return b;
        b.seeded = true;
        if (!sandboxIsDemoUser(_server, userId))
            return b;
        b.payers.append({QStringLiteral("PY-3001"),
                         QJsonObject{{"payerId", "PY-3001"}, {"firstName", "Mira"}, {"lastName", "Holloway"},
                                     {"certType", "PASSPORT"}, {"certNumber", "K4419022"},
                                     {"mobile", QJsonObject{{"nationCode", "65"}, {"mobile", "81234567"}}}}});
        const auto payee = [&](qint64 id, const char* accountId, const char* first, const char* last, const char* no,
                               const char* method, const char* country, const char* currency) {
            RemittancePayee p;
            p.id = id;
            p.accountId = QString::fromLatin1(accountId);
            p.oftenUse = true;
            p.json = QJsonObject{{"id", id}, {"userId", userId}, {"payeeId", QStringLiteral("PE-%1").arg(id)},
                                 {"accountId", p.accountId}, {"subjectType", "INDIVIDUAL"}, {"accountType", "EWALLET"},
                                 {"firstName", first}, {"lastName", last}, {"country", country}, {"accountNo", no},
                                 {"paymentMethod", method}, {"currency", currency},
                                 {"createTime", timeText(_server.nowMs() - 20 * 86400000LL)},
                                 {"updateTime", timeText(_server.nowMs() - 2 * 86400000LL)}};
            return p;
        };
        b.payees = {payee(41, "AC-4101", "Wei", "Zhang", "13800138000", "ALIPAY", "CN", "CNY"),
                    payee(42, "AC-4102", "Jonah", "Pierce", "jonah.pierce@mailbox.test", "PAYPAL", "US", "USD")};
        static const char* statuses[] = {"SUCCESS", "PROCESSING", "FAILED", "COMPLETED", "CANCELLED", "PENDING", "REJECTED"};
        const qint64 now = _server.nowMs();
        for (int i = 0; i < 25; ++i) {
            const RemittancePayee& p = b.payees[i % 2];
            RemittanceOrder o;
            o.id = 900 - i;
            o.orderId = QStringLiteral("RM%1").arg(20260000 + 900 - i);
            o.cardId = QStringLiteral("VC-7001");
            o.status = QString::fromLatin1(statuses[i % 7]);
            o.paymentMethod = p.json.value("paymentMethod").toString();
            o.payee = p.json;
            o.payeeAccountId = p.accountId;
            o.receiveCurrency = p.json.value("currency").toString();
            o.receive = Decimal::fromString(QString::number(100 + 37 * i));
            o.payUsdt = Decimal::fromString(QString::number(15 + 5 * i));
            o.errorMessage = o.status == QLatin1String("FAILED") || o.status == QLatin1String("REJECTED")
                                 ? QStringLiteral("The payee's account name does not match.")
                                 : QString();
            o.createdMs = now - qint64(i + 1) * 7 * 3600 * 1000;
            const bool open = o.status == QLatin1String("PROCESSING") || o.status == QLatin1String("PENDING");
            o.finishedMs = open ? 0 : o.createdMs + 600000;
            b.orders.append(o);
        }
        return b;
    };

    srv.addRoute("GET", kRemit + QStringLiteral("/params"), [user](const SandboxRequest& r) {
        if (!user(r))
            return SandboxReply::logInAgain();
        return SandboxReply::ok(QJsonObject{{"paymentMethods", QJsonArray{"ALIPAY", "PAYPAL"}},
                                            {"gsTransferMinFee", plain(kMinFeeUsd)},
                                            {"gsTransferFeeRate", plain(kRemitFeeRate)},
                                            {"gsTransferMinAmount", "20"},
                                            {"gsTransferFee", plain(kMinFeeUsd)}});
    });

    srv.addRoute("GET", kRemit + QStringLiteral("/payers"), sandboxSignedIn(_server, [bookOf](const SandboxRequest&, qint64 id) {
        QJsonArray list;
        for (const Payer& p : bookOf(id).payers)
            list.append(p.json);
        return SandboxReply::ok(list);
    }));
    srv.addRoute("POST", kRemit + QStringLiteral("/payers"), sandboxSignedIn(_server, [bookOf, state](const SandboxRequest& r, qint64 id) {
        QJsonObject body = r.json().toObject();
        for (const char* key : {"firstName", "lastName", "certType", "certNumber"})
            if (body.value(QLatin1String(key)).toString().trimmed().isEmpty())
                return SandboxReply::fail(1001, QStringLiteral("Please complete the payer information"));
        const QString payerId = QStringLiteral("PY-%1").arg(5000 + state->nextId++);
        body.insert("payerId", payerId);
        bookOf(id).payers.append({payerId, body});
        return SandboxReply::ok(QJsonObject{{"payerId", payerId}});
    }));

    srv.addRoute("GET", kRemit + QStringLiteral("/payee-accounts"), sandboxSignedIn(_server, [bookOf](const SandboxRequest& r, qint64 id) {
        const bool onlyFavourites = r.query.queryItemValue(QStringLiteral("oftenUse")) == QLatin1String("true");
        QJsonArray list;
        for (const RemittancePayee& p : bookOf(id).payees)
            if (!onlyFavourites || p.oftenUse)
                list.append(p.json);
        return SandboxReply::ok(list);
    }));
    srv.addRoute("POST", kRemit + QStringLiteral("/payee-accounts"), sandboxSignedIn(_server, [this, bookOf, state](const SandboxRequest& r, qint64 id) {
        const QJsonObject body = r.json().toObject();
        const QString method = body.value("paymentMethod").toString();
        const QString account = body.value("accountNo").toString().trimmed();
        if (body.value("firstName").toString().trimmed().isEmpty() || body.value("lastName").toString().trimmed().isEmpty()
            || account.isEmpty())
            return SandboxReply::fail(1001, QStringLiteral("Please complete the payee information"));
        if (isPayPal(method) ? !account.contains(QLatin1Char('@')) : account.size() < 5)
            return SandboxReply::fail(1002, QStringLiteral("The account number is not valid for this receipt method"));
        RemitBook& b = bookOf(id);
        const bool often = body.value("oftenUse").toBool();
        // The same account registered again is the same account (a favourite stays one).
        for (RemittancePayee& p : b.payees)
            if (p.json.value("accountNo").toString() == account && p.json.value("firstName") == body.value("firstName")
                && p.json.value("lastName") == body.value("lastName") && p.json.value("paymentMethod") == method) {
                p.oftenUse = p.oftenUse || often;
                return SandboxReply::ok(QJsonObject{{"accountId", p.accountId}});
            }
        RemittancePayee p;
        p.id = 6000 + state->nextId++;
        p.accountId = QStringLiteral("AC-%1").arg(p.id);
        p.oftenUse = often;
        p.json = QJsonObject{{"id", p.id}, {"userId", id}, {"payeeId", QStringLiteral("PE-%1").arg(p.id)},
                             {"accountId", p.accountId}, {"subjectType", "INDIVIDUAL"}, {"accountType", "EWALLET"},
                             {"firstName", body.value("firstName")}, {"lastName", body.value("lastName")},
                             {"country", body.value("country")}, {"accountNo", account}, {"paymentMethod", method},
                             {"currency", isPayPal(method) ? "USD" : "CNY"},
                             {"createTime", timeText(_server.nowMs())}, {"updateTime", timeText(_server.nowMs())}};
        b.payees.append(p);
        return SandboxReply::ok(QJsonObject{{"accountId", p.accountId}});
    }));
    srv.addRoute("DELETE", kRemit + QStringLiteral("/payee-accounts/*"), sandboxSignedIn(_server, [bookOf](const SandboxRequest& r, qint64 id) {
        RemitBook& b = bookOf(id);
        for (RemittancePayee& p : b.payees)
            if (p.accountId == r.pathArgs.value(0) && p.oftenUse) {
                p.oftenUse = false;
                return SandboxReply::ok();
            }
        return SandboxReply::fail(1004, QStringLiteral("Payee account not found"));
    }));

    srv.addRoute("POST", kRemit + QStringLiteral("/quotes"), sandboxSignedIn(_server, [this, bookOf, state](const SandboxRequest& r, qint64 id) {
        const QJsonObject body = r.json().toObject();
        RemitBook& b = bookOf(id);
        bool payer = false;
        for (const Payer& p : b.payers)
            payer = payer || p.payerId == body.value("payerId").toString();
        const RemittancePayee* payee = nullptr;
        for (const RemittancePayee& p : b.payees)
            if (p.accountId == body.value("payeeAccountId").toString())
                payee = &p;
        if (!payer || !payee)
            return SandboxReply::fail(1004, QStringLiteral("Payer or payee account not found"));
        const QString receiveCurrency = body.value("receiveCurrency").toString();
        if (receiveCurrency != (isPayPal(payee->json.value("paymentMethod").toString()) ? "USD" : "CNY"))
            return SandboxReply::fail(1001, QStringLiteral("The receive currency does not match the account"));
        const QJsonValue amountValue = body.value("amount");
        if (!amountValue.isDouble() || amountValue.toDouble() <= 0)
            return SandboxReply::fail(1001, QStringLiteral("Invalid amount"));
        Quote q;
        q.quoteId = QStringLiteral("QT-%1").arg(7000 + state->nextId++);
        q.userId = id;
        q.payeeAccountId = payee->accountId;
        q.receiveCurrency = receiveCurrency;
        q.paymentMethod = payee->json.value("paymentMethod").toString();
        q.receive = Decimal::fromDouble(amountValue.toDouble(), 2, Decimal::Rounding::Down);
        const Decimal principalUsd = receiveCurrency == QLatin1String("USD") ? q.receive : q.receive * kUsdPerCny;
        q.feeUsd = kMinFeeUsd + principalUsd * kRemitFeeRate + kSurchargeUsd;
        q.payUsd = (principalUsd + q.feeUsd).setScale(2, Decimal::Rounding::Up);
        q.expireAtMs = _server.nowMs() + kQuoteLifeMs;
        state->quotes.insert(q.quoteId, q);
        const Decimal rate = receiveCurrency == QLatin1String("USD") ? Decimal(1)
                                                                     : Decimal(1).divide(kUsdPerCny, 4, Decimal::Rounding::Down);
        return SandboxReply::ok(QJsonObject{{"quoteId", q.quoteId},
                                            {"paymentMethod", q.paymentMethod},
                                            {"payAmount", amount(QStringLiteral("USD"), q.payUsd)},
                                            {"receiveAmount", amount(receiveCurrency, q.receive)},
                                            {"surcharge", amount(QStringLiteral("USD"), kSurchargeUsd)},
                                            {"exchangeRate", plain(rate).toDouble()},
                                            {"expireAt", timeText(q.expireAtMs)}});
    }));

    srv.addRoute("POST", kRemit + QStringLiteral("/orders"), sandboxSignedIn(_server, [this, bookOf, state, adjust, &srv](const SandboxRequest& r, qint64 id) {
        const QJsonObject body = r.json().toObject();
        const auto granted = sandboxTakeFaResult(srv, body.value("faResultId").toString(), kOutboundBiz);
        if (!granted || *granted != id)
            return SandboxReply::fail(2001, QStringLiteral("Security verification required"));
        auto q = state->quotes.find(body.value("quoteId").toString());
        if (q == state->quotes.end() || q->userId != id)
            return SandboxReply::fail(1004, QStringLiteral("Quote not found"));
        if (q->used || _server.nowMs() > q->expireAtMs)
            return SandboxReply::fail(1007, QStringLiteral("The quote has expired, please get a new one"));
        Card* c = card(id, body.value("cardId").toString());
        if (!c || c->status != QLatin1String("ACTIVE"))
            return SandboxReply::fail(1004, QStringLiteral("Card not found"));
        const Decimal payUsdt = q->payUsd.divide(kUsdPerUsdt, 8, Decimal::Rounding::Down);
        const auto [balance, held] = account(id, *c);
        if (payUsdt > balance - held)
            return SandboxReply::fail(1008, QStringLiteral("Insufficient card balance"));
        q->used = true;
        RemitBook& b = bookOf(id);
        const RemittancePayee* payee = nullptr;
        for (const RemittancePayee& p : b.payees)
            if (p.accountId == q->payeeAccountId)
                payee = &p;
        RemittanceOrder o;
        o.id = 1000 + state->nextId++;
        o.orderId = QStringLiteral("RM%1").arg(30000000 + o.id);
        o.cardId = c->cardId;
        o.status = QStringLiteral("PROCESSING");
        o.paymentMethod = q->paymentMethod;
        o.payee = payee ? payee->json : QJsonObject();
        o.payeeAccountId = q->payeeAccountId;
        o.payUsdt = payUsdt;
        o.feeUsdt = q->feeUsd.divide(kUsdPerUsdt, 8, Decimal::Rounding::Down);
        o.receive = q->receive;
        o.receiveCurrency = q->receiveCurrency;
        o.createdMs = _server.nowMs();
        o.onClock = true;
        adjust(id, *c, -payUsdt);
        addBill(id, c->cardId, QStringLiteral("GS_REMITTANCE_PAY"), -plain(payUsdt - o.feeUsdt).toDouble());
        addBill(id, c->cardId, QStringLiteral("GS_REMITTANCE_PLATFORM_FEE"), -plain(o.feeUsdt).toDouble());
        b.orders.prepend(o);
        return SandboxReply::ok(remittanceOrderJson(o));
    }));

    srv.addRoute("GET", kRemit + QStringLiteral("/orders"), sandboxSignedIn(_server, [bookOf, advance](const SandboxRequest& r, qint64 id) {
        RemitBook& b = bookOf(id);
        advance(id);
        bool okLimit = false, okFrom = false;
        int limit = r.query.queryItemValue(QStringLiteral("limit")).toInt(&okLimit);
        if (!okLimit || limit <= 0 || limit > 100)
            limit = 20;
        const qint64 from = r.query.queryItemValue(QStringLiteral("fromId")).toLongLong(&okFrom);
        QJsonArray list;
        for (const RemittanceOrder& o : b.orders) {
            if (okFrom && o.id >= from)
                continue;
            if (list.size() >= limit)
                break;
            list.append(remittanceOrderJson(o));
        }
        return SandboxReply::ok(list);
    }));
    srv.addRoute("DELETE", kRemit + QStringLiteral("/orders/*"), sandboxSignedIn(_server, [bookOf](const SandboxRequest& r, qint64 id) {
        RemitBook& b = bookOf(id);
        for (qsizetype i = 0; i < b.orders.size(); ++i)
            if (b.orders.at(i).orderId == r.pathArgs.value(0)) {
                b.orders.removeAt(i);
                return SandboxReply::ok();
            }
        return SandboxReply::fail(1004, QStringLiteral("Order not found"));
    }));

    srv.addRoute("POST", QStringLiteral("/sandbox/visa/remittance/settle"), sandboxSignedIn(_server, [bookOf, settle](const SandboxRequest& r, qint64 id) {
        const QJsonObject body = r.json().toObject();
        for (RemittanceOrder& o : bookOf(id).orders)
            if (o.orderId == body.value("orderId").toString()) {
                settle(id, o, body.value("status").toString());
                return SandboxReply::ok(QJsonObject{{"status", o.status}});
            }
        return SandboxReply::fail(1004, QStringLiteral("Order not found"));
    }));
}
