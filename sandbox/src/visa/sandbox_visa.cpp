/*
 * Serves the card part of the sandbox: listing, applying for, freezing and activating cards, their
 * balances, bills and PINs, and simulated card spending. State sits in one book per user id, made
 * on first use, with sample cards and bills for the demo user. The money of two fixed cards lives
 * in the asset and deposit parts instead, so reads go through account() and the spend route writes
 * to the same places. Sensitive routes take a security proof for their own business code before
 * they act. Spending and transfers also write bills, and the settled ones feed the spending
 * limits. The transfer route must be registered before this part, because install() wraps the
 * handler it finds.
 */
#include "sandbox/src/visa/sandbox_visa.h"

#include "sandbox/src/accounts/sandbox_accounts.h"
#include "sandbox/src/asset/sandbox_asset.h"
#include "sandbox/src/deposit/sandbox_deposit.h"
#include "sandbox/src/sandbox_server.h"
#include "sandbox/src/sandbox_text.h"
#include "sandbox/src/spot_trading/sandbox_spot_trading.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>

namespace {

const QString kVisaBase = QStringLiteral("/v1/spot/account/visa");
// Each code names the check a security proof was granted for. A route hands its own code to
// sandboxTakeFaResult along with the proof, so these values must agree with those used when the
// proof is granted.
constexpr int kFreezeBiz = 134;
constexpr int kUnfreezeBiz = 135;
constexpr int kDetailsBiz = 133;
constexpr int kActivateBiz = 136;
constexpr int kModifyPinBiz = 137;

using sandbox_text::number;
using sandbox_text::text;
using sandbox_text::timeText;

// Both spellings count as physical; cards created here use PHYSICAL.
bool isPhysical(const QString& type)
{
    return type == QLatin1String("PHYSICAL") || type == QLatin1String("ENTITY");
}

// Anything not cancelled or being cancelled is live, so PENDING, INACTIVE and FROZEN cards still
// count towards balances and towards the limit on virtual cards.
bool live(const SandboxVisa::Card& c)
{
    return c.status != QLatin1String("CANCELLING") && c.status != QLatin1String("CANCELLED");
}

// Works on text, so leading zeros count as digits: 001234 passes and 1234 does not. The pattern is
// static and is compiled once for all calls.
bool sixDigits(const QString& t)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{6}$"));
    return digits.match(t).hasMatch();
}

// The tests run in this order because the reply may carry no JSON at all; such a reply, or one
// without a code, counts as not successful.
bool okReply(const SandboxReply& r)
{
    return r.json && r.json->contains("code") && (*r.json)["code"] == 0;
}

} // namespace

// The server is the Qt parent and so owns this object. Construction alone puts the routes in
// place, and they capture this object, so they can be used only while it lives.
SandboxVisa::SandboxVisa(SandboxServer& server) : QObject(&server), _server(server)
{
    setObjectName(kPartName);
    install();
    installRemittance();
}

// Finds the user's book or makes it, so even a read such as listing cards creates one. Only the
// demo user gets sample data; the other books start without cards and with canOpen false.
SandboxVisa::Book& SandboxVisa::book(qint64 userId)
{
    auto it = _books.find(userId);
    if (it != _books.end())
        return it->second;
    Book b;
    // A fresh account may not open a card until the sandbox is told otherwise (book(id).canOpen).
    b.canOpen = false;
    if (sandboxIsDemoUser(_server, userId)) {
        b.canOpen = true;
        const qint64 now = _server.nowMs();
        // Ages are given in days before the server's present time, so the sample cards keep the
        // same age whatever the clock says.
        const auto card = [&](qint64 id, const char* cardId, const char* mask, const char* status, const char* type,
                              const char* balance, int ageDays) {
            Card c;
            c.id = id;
            c.cardId = QString::fromLatin1(cardId);
            c.mask = QString::fromLatin1(mask);
            c.status = QString::fromLatin1(status);
            c.type = QString::fromLatin1(type);
            c.balance = Decimal::fromString(balance);
            c.createTime = timeText(now - ageDays * kDayMs);
            return c;
        };
        // The order matters: the PIN and the activation code below are set by position, index 2
        // being PC-7002 and index 3 PC-7005. The ids VC-7001 and PC-7002 are also matched by name
        // where balances are read and changed.
        b.cards = {card(7001, "VC-7001", "5312 **** **** 4821", "ACTIVE", "VIRTUAL", "0", 40),
                   card(7004, "VC-7004", "5312 **** **** 6610", "FROZEN", "VIRTUAL", "42.75", 60),
                   card(7002, "PC-7002", "4093 **** **** 9033", "FROZEN", "PHYSICAL", "0", 90),
                   card(7005, "PC-7005", "4093 **** **** 2718", "INACTIVE", "PHYSICAL", "0", 50),
                   card(7003, "VC-7003", "5312 **** **** 1100", "CANCELLED", "VIRTUAL", "0", 300)};
        b.cards[2].pin = QStringLiteral("135790");
        // The activation route compares against this code, and PC-7005 is the one sample card that
        // is INACTIVE and can use it.
        b.cards[3].activationCode = QStringLiteral("48392017");
        // With this status a new physical application is refused, since only UNALLOCATED and
        // REJECT let one start.
        b.physicalApplyStatus = QStringLiteral("ALLOCATED");
        b.holder = QJsonObject{{"id", 501},
                               {"userId", userId},
                               {"cardHolderId", "CH-501"},
                               {"firstName", "Mira"},
                               {"lastName", "Holloway"},
                               {"birth", "1991-04-17"},
                               {"email", "demo@ravu.test"},
                               {"mobile", QJsonObject{{"nationCode", "65"}, {"mobile", "81234567"}}},
                               {"region", "SG"},
                               {"billAddress", QJsonObject{{"postcode", "238801"},
                                                           {"address", "12 Orchard Link, #08-03"},
                                                           {"city", "Singapore"},
                                                           {"state", "Central"},
                                                           {"country", "SG"}}},
                               {"status", "ACTIVE"},
                               {"createTime", timeText(now - 120 * kDayMs)},
                               {"updateTime", timeText(now - 30 * kDayMs)}};
        // The map stores a copy, so from here on changes must go through the stored book; bills
        // added to the local one would be lost.
        _books.emplace(userId, b);
        // One bill of every kind on the active card, a day apart, newest first; a few on the others.
        struct Seed
        {
            const char* type;
            double amount;
            const char* remark;
        };
        const Seed seeds[] = {
            {"TRADE_FROZEN_AMOUNT", 18.4, ""},        {"TRADE_FROZEN_FEE", 0.18, ""},
            {"TRADE_AUTH_FAILED_FEE", 0.5, ""},       {"TRADE_AMOUNT", -23.9, ""},
            {"TRADE_FEE", 0.24, ""},                  {"TRADE_UNFROZE_AMOUNT", 9.99, ""},
            {"TRADE_UNFROZE_FEE", 0.1, ""},           {"TRADE_REFUND_AMOUNT", 15, ""},
            {"TRADE_REFUND_FEE", 0.15, ""},           {"CARD_OPEN_FEE", 10, ""},
            {"TRANSFER_IN", 200, "SPOT-VISA"},        {"TRANSFER_OUT", -50, "VISA-SPOT"},
            {"GS_SERVICE_FEE", 1, ""},                {"TRANSFER_IN_FEE", 2, ""},
            {"GS_CHARGEBACK_AMOUNT", 12.5, ""},       {"GS_CHARGEBACK_FEE", 0.5, ""},
            {"GS_ATM_BALANCE_INQUIRE_FEE", 0.5, ""},  {"GS_ATM_WITHDRAW_AMOUNT", 60, ""},
            {"GS_ATM_WITHDRAW_FEE", 2.5, ""},         {"GS_TDS_FEE", 0.05, ""},
            {"GS_TRANSFER_IN_AMOUNT", 35, ""},        {"GS_SETTLE_ADJUSTMENT_AMOUNT", -1.25, ""},
            {"GS_REMITTANCE_PAY", 80, ""},            {"GS_REMITTANCE_PLATFORM_FEE", 1.6, ""},
            {"GS_REMITTANCE_PAY_REFUND", 80, ""},     {"GS_REMITTANCE_PLATFORM_FEE_REFUND", 1.6, ""},
        };
        Book& seeded = _books.at(userId);
        // The first bill is an hour old and each later one is 24 hours 17 minutes older. The
        // settled payment is fourth, at 3 days 1 hour 51 minutes, so it counts towards the month's
        // spending but not the day's.
        qint64 t = now - 3600 * 1000;
        for (const Seed& s : seeds) {
            Bill bill;
            bill.id = seeded.nextBillId++;
            bill.cardId = QStringLiteral("VC-7001");
            bill.type = QString::fromLatin1(s.type);
            bill.amount = s.amount;
            bill.remark = QString::fromLatin1(s.remark);
            bill.timeMs = t;
            const QString type = bill.type;
            // Only purchases, holds, releases and refunds carry an amount in the merchant's
            // currency: 18.4 becomes 24.84 SGD. It is made positive even where the bill is
            // negative; for the other types the fields stay unset and the bill list leaves them
            // out.
            if (type == "TRADE_AMOUNT" || type == "TRADE_FROZEN_AMOUNT" || type == "TRADE_UNFROZE_AMOUNT"
                || type == "TRADE_REFUND_AMOUNT") {
                bill.transactionAmount = std::abs(s.amount) * 1.35;
                bill.transactionCurrency = QStringLiteral("SGD");
            }
            seeded.bills.append(bill);
            t -= kDayMs + 17 * 60 * 1000;
        }
        for (const char* cardId : {"VC-7004", "PC-7002"}) {
            Bill bill;
            bill.id = seeded.nextBillId++;
            bill.cardId = QString::fromLatin1(cardId);
            bill.type = QStringLiteral("TRANSFER_IN");
            bill.amount = 50;
            bill.remark = QStringLiteral("SPOT-VISA");
            bill.timeMs = now - 2 * kDayMs;
            seeded.bills.append(bill);
        }
        return seeded;
    }
    return _books.emplace(userId, b).first->second;
}

// Finds a card by its id whatever its status, so callers that need a live one must check. The
// pointer leads into the book's list and must not be kept across the adding of a card, which can
// move the elements.
SandboxVisa::Card* SandboxVisa::card(qint64 userId, const QString& cardId)
{
    for (Card& c : book(userId).cards)
        if (c.cardId == cardId)
            return &c;
    return nullptr;
}

// Returns the card's total and the part of it that is held; the total includes the held part, so
// what can be spent is the first less the second. The two cards named here share their money with
// the asset and deposit parts, and the rest carry it themselves. The spend route makes the same
// choice of places, and the two must change together.
std::pair<Decimal, Decimal> SandboxVisa::account(qint64 userId, const Card& c)
{
    if (c.cardId == QLatin1String("VC-7001"))
        return {SandboxAsset::of(_server).book(userId).accountUsdt["VISA"], SandboxDeposit::of(_server).cards(userId).virtualFrozen};
    if (c.cardId == QLatin1String("PC-7002")) {
        const SandboxDeposit::Cards& d = SandboxDeposit::of(_server).cards(userId);
        return {d.physical, d.physicalFrozen};
    }
    return {c.balance, c.frozen};
}

// Sums the totals, held money included. Cancelled cards are skipped even if an amount is still
// recorded on them.
Decimal SandboxVisa::accountTotal(qint64 userId)
{
    Decimal total;
    for (const Card& c : book(userId).cards)
        if (live(c))
            total += account(userId, c).first;
    return total;
}

// Only records the bill and moves no money; the caller changes the balance. The new bill goes to
// the front, which keeps the latest one first in the list, and takes the book's next number.
void SandboxVisa::addBill(qint64 userId, const QString& cardId, const QString& type, double amount,
                          const QString& remark, QJsonValue transactionAmount, QJsonValue transactionCurrency)
{
    Book& b = book(userId);
    Bill bill;
    bill.id = b.nextBillId++;
    bill.cardId = cardId;
    bill.type = type;
    bill.amount = amount;
    bill.remark = remark;
    bill.timeMs = _server.nowMs();
    bill.transactionAmount = transactionAmount;
    bill.transactionCurrency = transactionCurrency;
    b.bills.prepend(bill);
}

// Registers the handlers. Most are wrapped by sandboxSignedIn, which passes them the user id; two
// routes and the transfer wrapper look the user up themselves. The transfer wrapper needs the
// route it wraps to exist already.
void SandboxVisa::install()
{
    SandboxServer& srv = _server;
    // Gives the session's user id, or nothing when there is none, for the handlers that must
    // decide for themselves what a missing session means.
    const auto user = [&srv](const SandboxRequest& r) { return sandboxSessionUserId(srv, r); };

    // Name and brand follow from the type, so an ENTITY card is shown like a PHYSICAL one. The
    // PIN, the activation code and the balance are left out.
    const auto cardJson = [](const Card& c, qint64 userId) {
        return QJsonObject{{"id", c.id},
                           {"userId", userId},
                           {"cardId", c.cardId},
                           {"cardName", isPhysical(c.type) ? "MVT Physical Card" : "MVT Virtual Card"},
                           {"maskCardNumber", c.mask},
                           {"cardCurrency", "USD"},
                           {"brandCode", isPhysical(c.type) ? "VISA" : "MASTERCARD"},
                           {"status", c.status},
                           {"cardType", c.type},
                           {"openSystem", "NEW"},
                           {"firstName", "Mira"},
                           {"lastName", "Holloway"},
                           {"limitPerDay", 5000},
                           {"limitPerMonth", 20000},
                           {"limitPerTransaction", 2000},
                           {"createTime", c.createTime}};
    };

    // A pending card is issued once the user has seen it listed.
    const auto activateListed = [this](qint64 userId) {
        for (Card& c : book(userId).cards)
            if (c.status == QLatin1String("PENDING"))
                c.status = QStringLiteral("ACTIVE");
    };
    srv.addRoute("GET", kVisaBase + QStringLiteral("/cards"), sandboxSignedIn(srv, [this, cardJson, activateListed](const SandboxRequest&, qint64 id) {
        QJsonArray list;
        for (const Card& c : book(id).cards)
            list.append(cardJson(c, id));
        // Runs after the list is built, so a new card shows as PENDING in this reply and as ACTIVE
        // in the next.
        activateListed(id);
        return SandboxReply::ok(list);
    }));

    srv.addRoute("GET", kVisaBase + QStringLiteral("/check"), sandboxSignedIn(srv, [this, cardJson, activateListed](const SandboxRequest&, qint64 id) {
        const Book& b = book(id);
        QJsonArray list;
        bool physical = false;
        for (const Card& c : b.cards) {
            list.append(cardJson(c, id));
            // Only a live physical card sets this flag, whereas "opened" below is true for any
            // card in the book, a cancelled one included.
            physical = physical || (isPhysical(c.type) && live(c));
        }
        QJsonObject o{{"canOpen", b.canOpen},
                      {"opened", !b.cards.isEmpty()},
                      {"physicalOpened", physical},
                      {"visaCards", list},
                      {"physicalApplyStatus", b.physicalApplyStatus}};
        // The message is there only for a rejected application, with a standard text when the
        // review gave no reason.
        if (b.physicalApplyStatus == QLatin1String("REJECT"))
            o.insert("message", QJsonObject{{"title", "Application rejected"},
                                            {"content", b.rejectReason.isEmpty() ? QStringLiteral("The address proof could not be read.")
                                                                                 : b.rejectReason}});
        activateListed(id);
        return SandboxReply::ok(o);
    }));

    // Balances of one kind (or all) with one account per live card and the spending limits.
    const auto balances = [this](std::optional<bool> physicalOnly) {
        // One handler serves three routes: no value takes all cards, true the physical ones and
        // false the virtual ones. The choice is copied into the handler, which runs long after
        // this call has returned.
        return sandboxSignedIn(_server, [this, physicalOnly](const SandboxRequest&, qint64 id) {
            Book& b = book(id);
            const qint64 now = _server.nowMs();
            Decimal amount, frozen, usedDay, usedMonth;
            QJsonArray accounts;
            QSet<QString> kinds;
            for (const Card& c : b.cards) {
                // The optional is tested before it is read. With false, a physical card gives true
                // != false and is skipped, while a virtual one gives false != false and stays.
                if (!live(c) || (physicalOnly && isPhysical(c.type) != *physicalOnly))
                    continue;
                // Remembers which cards were chosen, so the spending below is counted for the same
                // cards as the balances.
                kinds.insert(c.cardId);
                const auto [balance, held] = account(id, c);
                amount = amount + balance;
                frozen = frozen + held;
                accounts.append(QJsonObject{{"id", c.id}, {"userId", id}, {"accountId", 90000 + c.id},
                                            {"currencyId", 3}, {"currency", "USDT"}, {"cardId", c.cardId},
                                            {"amount", number(balance)}, {"frozen", number(held)},
                                            {"balance", text(balance - held)}, {"frozenBalance", text(held)},
                                            {"accountNo", QStringLiteral("VA%1").arg(90000 + c.id)}});
            }
            // Usage comes from settled payments alone: holds, refunds and fees do not touch the
            // limits. The bills are added up afresh on each request, so there is no counter to
            // reset.
            for (const Bill& bill : b.bills) {
                if (bill.type != QLatin1String("TRADE_AMOUNT") || !kinds.contains(bill.cardId))
                    continue;
                // Settled payments are stored as negative doubles. The sign is dropped and the
                // value goes through text with eight decimals, so -23.9 is added as exactly 23.9.
                const Decimal spent = Decimal::fromString(QString::number(std::abs(bill.amount), 'f', 8));
                // Both windows slide back from now and are not tied to calendar days or months. A
                // bill from two hours ago counts in both, one from three days ago only in the
                // month.
                if (now - bill.timeMs < kDayMs)
                    usedDay = usedDay + spent;
                if (now - bill.timeMs < 30 * kDayMs)
                    usedMonth = usedMonth + spent;
            }
            const auto limit = [](const char* period, const Decimal& total, const Decimal& used) {
                return QJsonObject{{"dateType", period}, {"currency", "USDT"}, {"amount", number(total)},
                                   {"usedAmount", number(used)}, {"available", number(total - used)}};
            };
            // The price may be zero, and the BTC value is then given as "0" to avoid a division by
            // zero. The USDT value needs no conversion, as the accounts are already in USDT.
            const Decimal btc = SandboxAsset::of(_server).priceUsdt(QStringLiteral("btc"));
            return SandboxReply::ok(QJsonObject{{"amount", text(amount)}, {"frozenAmount", text(frozen)},
                                                {"availableAmount", text(amount - frozen)}, {"totalAmount", text(amount)},
                                                {"convertUsdtAmount", text(amount)},
                                                {"convertBtcAmount", btc.isZero() ? QStringLiteral("0") : text(amount.divide(btc, 8, Decimal::Rounding::Down))},
                                                {"accountBalances", accounts},
                                                {"limits", QJsonArray{limit("DAY", dayLimit, usedDay),
                                                                      limit("MONTH", monthLimit, usedMonth)}}});
        });
    };
    srv.addRoute("GET", kVisaBase + QStringLiteral("/total/balances"), balances(std::nullopt));
    srv.addRoute("GET", kVisaBase + QStringLiteral("/virtual/balances"), balances(false));
    srv.addRoute("GET", kVisaBase + QStringLiteral("/physical/balances"), balances(true));

    srv.addRoute("GET", kVisaBase + QStringLiteral("/open/params"), [user](const SandboxRequest& r) {
        if (!user(r))
            return SandboxReply::logInAgain();
        // Anything but PHYSICAL, a missing card type included, is answered as a virtual card. The
        // virtual fee of 10 and threshold of 1000 are written again in the cardApplies route, so a
        // change here must be made there too.
        const bool physical = r.query.queryItemValue(QStringLiteral("cardType")) == QLatin1String("PHYSICAL");
        const double fee = physical ? 30 : 10;
        const double free = physical ? 3000 : 1000;
        // The codes offered for a virtual card are the ones the cardApplies route accepts; a new
        // code has to be added in both places.
        const auto product = [&](const char* system, const char* code) {
            return QJsonObject{{"system", system}, {"productCode", code}, {"currency", "USD"},
                               {"brandCode", physical ? "VISA" : "MASTERCARD"}, {"openFee", fee},
                               {"freeInvestPositionValue", free}};
        };
        return SandboxReply::ok(QJsonObject{
            {"kyc", true}, {"visaOpenFee", fee}, {"freeInvestPositionValue", free}, {"tradeMinFee", 0.5},
            {"tradeFeeRate", 0.01}, {"transferInFeeRate", SandboxDeposit::feeRate.toDouble() * (physical ? 1 : 0)},
            {"outboundTransferMinFeeUsd", 2}, {"outboundTransferFeeRate", 0.015},
            {"productMappings", QJsonArray{product("ios", physical ? "P-PHY-IOS" : "P-VIR-IOS"),
                                           product("android", physical ? "P-PHY-AND" : "P-VIR-AND")}}});
    });

    srv.addRoute("GET", kVisaBase + QStringLiteral("/cards/bills"), sandboxSignedIn(srv, [this](const SandboxRequest& r, qint64 id) {
        const QString cardId = r.query.queryItemValue(QStringLiteral("cardId"));
        const QString type = r.query.queryItemValue(QStringLiteral("type"));
        bool okStart = false, okEnd = false;
        // The ok flags tell a missing or unreadable time from a real zero, so a bad bound is
        // ignored and does not cut the list.
        const qint64 start = r.query.queryItemValue(QStringLiteral("startTime")).toLongLong(&okStart);
        const qint64 end = r.query.queryItemValue(QStringLiteral("endTime")).toLongLong(&okEnd);
        QJsonArray list;
        for (const Bill& b : book(id).bills) {
            // An empty filter lets everything through, and the given ones must all match. Both
            // time bounds are inclusive, so a bill stamped exactly at the start or end time is
            // listed.
            if ((!cardId.isEmpty() && b.cardId != cardId) || (!type.isEmpty() && b.type != type)
                || (okStart && b.timeMs < start) || (okEnd && b.timeMs > end))
                continue;
            // The side comes from the sign of the amount: a transfer out of -50 reads OUT, a
            // transfer in of 200 reads IN.
            QJsonObject o{{"id", b.id}, {"tenantId", 1}, {"relationId", QStringLiteral("R%1").arg(b.id)},
                          {"userId", id}, {"accountId", 90000}, {"currencyId", 3}, {"currency", "USDT"},
                          {"type", b.type}, {"fundType", "CARD"}, {"side", b.amount < 0 ? "OUT" : "IN"},
                          {"amount", b.amount}, {"fee", 0}, {"actualAmount", b.amount}, {"remark", b.remark},
                          {"createTime", timeText(b.timeMs)}, {"updateTime", timeText(b.timeMs)}};
            // The field is left out entirely when the bill has no merchant amount, so clients must
            // expect it to be absent.
            if (!b.transactionAmount.isUndefined() && !b.transactionAmount.isNull())
                o.insert("transactionAmount", b.transactionAmount);
            if (!b.transactionCurrency.isUndefined() && !b.transactionCurrency.isNull())
                o.insert("transactionCurrency", b.transactionCurrency);
            list.append(o);
        }
        return SandboxReply::ok(list);
    }));

    // Freeze and unfreeze need a fresh single-use proof of the freeze (or open) check for this user.
    srv.addRoute("PUT", kVisaBase + QStringLiteral("/cards/*/freeze/*"), sandboxSignedIn(srv, [this, &srv](const SandboxRequest& r, qint64 id) {
        const QString cardId = r.pathArgs.value(0);
        const QString state = r.pathArgs.value(1);
        // The proof may come in the body or in the query; the body wins when both are given.
        QString proof = r.json().toObject().value(QStringLiteral("faResultId")).toString();
        if (proof.isEmpty())
            proof = r.query.queryItemValue(QStringLiteral("faResultId"));
        // The direction decides which proof is asked for, so it is read before the state is
        // validated. Anything but "true" asks for the unfreeze proof here and is checked properly
        // further down.
        const bool freezing = r.pathArgs.value(1) == QLatin1String("true");
        // The proof is taken before the card is looked up, so a request naming an unknown card
        // still uses it up. It must also have been granted to this same user.
        const auto granted = sandboxTakeFaResult(srv, proof, freezing ? kFreezeBiz : kUnfreezeBiz);
        if (!granted || *granted != id)
            return SandboxReply::fail(2001, QStringLiteral("Security verification required"));
        Card* c = card(id, cardId);
        if (!c)
            return SandboxReply::fail(1004, QStringLiteral("Card not found"));
        const bool freeze = state == QLatin1String("true");
        if (state != QLatin1String("true") && state != QLatin1String("false"))
            return SandboxReply::fail(1001, QStringLiteral("Invalid freeze state"));
        // Freezing needs an ACTIVE card and unfreezing a FROZEN one. Repeating a freeze is
        // therefore refused, and a PENDING or INACTIVE card cannot become ACTIVE by way of
        // unfreezing.
        if (c->status != (freeze ? QLatin1String("ACTIVE") : QLatin1String("FROZEN")))
            return SandboxReply::fail(1006, QStringLiteral("The card cannot be changed in its present status"));
        c->status = freeze ? QStringLiteral("FROZEN") : QStringLiteral("ACTIVE");
        return SandboxReply::ok(true);
    }));

    srv.addRoute("GET", kVisaBase + QStringLiteral("/cards/*/secure"), sandboxSignedIn(srv, [this, &srv](const SandboxRequest& r, qint64 id) {
        const auto granted = sandboxTakeFaResult(srv, r.query.queryItemValue(QStringLiteral("faResultId")), kDetailsBiz);
        if (!granted || *granted != id)
            return SandboxReply::fail(2001, QStringLiteral("Security verification required"));
        const Card* c = card(id, r.pathArgs.value(0));
        // A cancelled card is answered as if it did not exist.
        if (!c || !live(*c))
            return SandboxReply::fail(1004, QStringLiteral("Card not found"));
        // Fills the masked middle with fixed digits, so the number keeps its length of 16 and its
        // ends match the mask: "5312 **** **** 4821" gives 5312600011114821.
        const QString pan = c->mask.left(4) + QStringLiteral("60001111") + c->mask.right(4);
        const QJsonObject secret{{"pan", pan}, {"expire_year", "29"}, {"expire_month", "07"}, {"cvv", "318"}};
        // The details travel as one Base64 string holding compact JSON, which the client must
        // decode before parsing.
        return SandboxReply::ok(QString::fromLatin1(QJsonDocument(secret).toJson(QJsonDocument::Compact).toBase64()));
    }));

    srv.addRoute("GET", kVisaBase + QStringLiteral("/cardHolders"), sandboxSignedIn(srv, [this](const SandboxRequest&, qint64 id) {
        const QJsonObject& h = book(id).holder;
        // A user without a cardholder gets null and not an empty object, so clients can tell the
        // two apart.
        return SandboxReply::ok(h.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(h));
    }));
    srv.addRoute("POST", kVisaBase + QStringLiteral("/cardHolders"), sandboxSignedIn(srv, [this](const SandboxRequest& r, qint64 id) {
        // The body becomes the whole record: what was stored before is replaced, and fields
        // missing from the body are gone.
        QJsonObject h = r.json().toObject();
        if (h.value("firstName").toString().isEmpty() || h.value("lastName").toString().isEmpty())
            return SandboxReply::fail(1001, QStringLiteral("Name required"));
        // A numeric id sent by the client is kept. Otherwise one is made from the user id: 1234567
        // gives 600 + 34567 = 35167.
        if (!h.value("id").isDouble())
            h.insert("id", 600 + qint64(id % 100000));
        // Set after the body is taken over, so a client cannot choose the owner, the holder's
        // number or the status.
        h.insert("userId", id);
        h.insert("cardHolderId", QStringLiteral("CH-%1").arg(id));
        h.insert("status", "ACTIVE");
        book(id).holder = h;
        return SandboxReply::ok(true);
    }));
    // A card issued on an application, numbered on after the book's cards.
    const auto applied = [this](Book& b, bool physical, const QString& status) -> Card& {
        // The number is a base plus the count of cards, which stays distinct within a kind as long
        // as cards are only added. With the demo's five cards the next virtual one is 7105, named
        // VC-7105 and masked "5312 **** **** 7105". The returned reference leads into the list and
        // holds until another card is added.
        Card c;
        c.id = (physical ? 7200 : 7100) + b.cards.size();
        c.cardId = QStringLiteral("%1-%2").arg(physical ? QStringLiteral("PC") : QStringLiteral("VC")).arg(c.id);
        c.mask = QStringLiteral("%1 **** **** %2")
                     .arg(physical ? QStringLiteral("4093") : QStringLiteral("5312"))
                     .arg(c.id % 10000, 4, 10, QLatin1Char('0'));
        c.status = status;
        c.type = physical ? QStringLiteral("PHYSICAL") : QStringLiteral("VIRTUAL");
        c.createTime = timeText(_server.nowMs());
        b.cards.append(c);
        return b.cards.last();
    };
    // The fee comes from spot USDT; the first virtual card is free while the fixed custody is above
    // the product's threshold. The card is PENDING until it has been listed once.
    srv.addRoute("POST", kVisaBase + QStringLiteral("/cardApplies"), sandboxSignedIn(srv, [this, &srv, applied](const SandboxRequest& r, qint64 id) {
        Book& b = book(id);
        // All refusals come before the first change, so a failed application costs nothing and
        // leaves no card behind.
        if (b.holder.isEmpty())
            return SandboxReply::fail(1008, QStringLiteral("Please add the cardholder first"));
        int virtualLive = 0;
        // Cancelled cards free their place. The demo user starts with two live virtual cards,
        // VC-7001 and VC-7004, and can add three more.
        for (const Card& c : b.cards)
            virtualLive += (!isPhysical(c.type) && live(c)) ? 1 : 0;
        if (virtualLive >= 5)
            return SandboxReply::fail(1007, QStringLiteral("Up to 5 virtual cards"));
        const QString product = r.query.queryItemValue(QStringLiteral("productCode"));
        // The product code is optional; only a code that is given and not known is refused.
        if (!product.isEmpty() && product != QLatin1String("P-VIR-IOS") && product != QLatin1String("P-VIR-AND"))
            return SandboxReply::fail(1001, QStringLiteral("Unknown card product"));
        const Decimal fee = Decimal(10), threshold = Decimal(1000);
        // The demo user's 1500 is also what the product summary route reports as its fixed amount,
        // so the two figures must be kept equal.
        const Decimal fixed = sandboxIsDemoUser(srv, id) ? Decimal(1500) : Decimal();
        // Having enough in custody is not sufficient: the demo user is above the threshold but
        // already holds live virtual cards, so it pays the fee of 10.
        const bool waived = virtualLive == 0 && fixed > threshold;
        if (!waived) {
            // The card book is kept by user id but the spot book by bearer token, so the fee is
            // charged to the session that sent the request. It must be a reference for the charge
            // to reach the book; a coin not held yet appears with nothing in it and is refused
            // below.
            SandboxSpotTrading::Holding& h =
                SandboxSpotTrading::of(srv).account(SandboxSpotTrading::userOf(r)).coins[QStringLiteral("usdt")];
            // Money frozen by open orders cannot pay the fee: a total of 100 with 95 frozen leaves
            // 5, which is less than 10.
            if (h.total - h.frozen < fee)
                return SandboxReply::fail(1009, QStringLiteral("Insufficient available balance"));
            h.total = h.total - fee;
        }
        const Card& c = applied(b, false, QStringLiteral("PENDING"));
        srv.note(QStringLiteral("visa: virtual card %1 applied, fee %2").arg(c.cardId, waived ? QStringLiteral("waived") : text(fee)));
        return SandboxReply::ok(true);
    }));
    srv.addRoute("POST", kVisaBase + QStringLiteral("/physical/cardApplies"), sandboxSignedIn(srv, [this](const SandboxRequest&, qint64 id) {
        Book& b = book(id);
        if (b.holder.isEmpty())
            return SandboxReply::fail(1008, QStringLiteral("Please add the cardholder first"));
        // A first application and one after a rejection may start; in any other status the earlier
        // application still stands. No card is made here, as that is left to the review.
        if (b.physicalApplyStatus != QLatin1String("UNALLOCATED") && b.physicalApplyStatus != QLatin1String("REJECT"))
            return SandboxReply::fail(1010, QStringLiteral("A physical card application is under way"));
        b.physicalApplyStatus = QStringLiteral("PENDING_REVIEW");
        // Clears the old reason, so it cannot turn up again if a later rejection gives none.
        b.rejectReason.clear();
        return SandboxReply::ok(true);
    }));
    // The review of the session's physical application; an approval issues the card, inactive.
    srv.addRoute("POST", QStringLiteral("/sandbox/visa/physical/review"), sandboxSignedIn(srv, [this, &srv, applied](const SandboxRequest& r, qint64 id) {
        const QJsonObject o = r.json().toObject();
        const QString status = o.value(QStringLiteral("status")).toString();
        if (status != QLatin1String("REJECT") && status != QLatin1String("APPROVE") && status != QLatin1String("ALLOCATED"))
            return SandboxReply::fail(1001, QStringLiteral("status is REJECT, APPROVE or ALLOCATED"));
        Book& b = book(id);
        // A review needs an application, but one already decided may be reviewed again, for
        // instance moved from APPROVE to ALLOCATED.
        if (b.physicalApplyStatus == QLatin1String("UNALLOCATED"))
            return SandboxReply::fail(1004, QStringLiteral("No physical application"));
        b.physicalApplyStatus = status;
        b.rejectReason = status == QLatin1String("REJECT") ? o.value(QStringLiteral("reason")).toString() : QString();
        bool issued = false;
        // Keeps a second approval from issuing a second card: ALLOCATED after APPROVE finds the
        // card from the first call, as long as it is still INACTIVE.
        for (const Card& c : b.cards)
            issued = issued || (isPhysical(c.type) && c.status == QLatin1String("INACTIVE"));
        if (status != QLatin1String("REJECT") && !issued) {
            Card& c = applied(b, true, QStringLiteral("INACTIVE"));
            // The remainder is below 10000000, so the code stays between 40000000 and 49999999 and
            // has eight digits. A sum ending in 1234567 gives 41234567.
            c.activationCode = QStringLiteral("%1").arg(40000000 + (_server.nowMs() + c.id) % 10000000, 8, 10, QLatin1Char('0'));
            // The card listing leaves the activation code out, so this note is where a tester can
            // read it.
            srv.note(QStringLiteral("visa: activation code %1 for card %2").arg(c.activationCode, c.cardId));
        }
        return SandboxReply::ok(true);
    }));
    // The physical card's PIN routes need the signed-in user, a check of their business granted to it and a
    // six-digit PIN under pinKey; handler then works on the user's cards.
    using PinHandler = std::function<SandboxReply(QList<Card>& cards, const QJsonObject& body, const QString& pin)>;
    // Wraps a handler with the checks that the PIN routes share. The handler is copied into the
    // route, but pinKey is kept as a bare pointer, so it must be a string literal or something
    // else that lives as long as the route.
    const auto pinRoute = [this, &srv](int biz, const char* pinKey, PinHandler handler) {
        return sandboxSignedIn(srv, [this, &srv, biz, pinKey, handler](const SandboxRequest& r, qint64 id) {
            const QJsonObject o = r.json().toObject();
            // The proof is taken before the PIN is looked at, so a PIN of the wrong form uses it
            // up and the next try needs a new one.
            const auto granted = sandboxTakeFaResult(srv, o.value(QStringLiteral("faResultId")).toString(), biz);
            if (!granted || *granted != id)
                return SandboxReply::fail(2001, QStringLiteral("Security verification required"));
            const QString pin = o.value(QLatin1String(pinKey)).toString();
            if (!sixDigits(pin))
                return SandboxReply::fail(1001, QStringLiteral("PIN code must be 6 digits"));
            return handler(book(id).cards, o, pin);
        });
    };
    srv.addRoute("POST", kVisaBase + QStringLiteral("/physical/active"),
                 pinRoute(kActivateBiz, "pin", [](QList<Card>& cards, const QJsonObject& o, const QString& pin) {
        const QString code = o.value("activationCode").toString();
        // The first INACTIVE physical card decides the outcome: a wrong code ends the request, and
        // further inactive cards are not tried.
        for (Card& c : cards)
            if (isPhysical(c.type) && c.status == QLatin1String("INACTIVE")) {
                // The test for an empty code matters for a card that has none stored, which an
                // empty input would otherwise match.
                if (code.isEmpty() || code != c.activationCode)
                    return SandboxReply::fail(1011, QStringLiteral("Invalid card activation code"));
                // Status and PIN are set together, so a card activated here can have its PIN
                // changed afterwards.
                c.status = QStringLiteral("ACTIVE");
                c.pin = pin;
                return SandboxReply::ok(QJsonValue(QJsonValue::Null));
            }
        return SandboxReply::fail(1004, QStringLiteral("No card to activate"));
    }));
    srv.addRoute("POST", kVisaBase + QStringLiteral("/physical/modify-pin"),
                 pinRoute(kModifyPinBiz, "newPin", [](QList<Card>& cards, const QJsonObject& o, const QString& newPin) {
        const QString oldPin = o.value("oldPin").toString();
        // Takes the first live physical card that has a PIN. A FROZEN card qualifies, so the
        // demo's PC-7002 can be changed while frozen, and PC-7005 is passed over until its
        // activation gives it a PIN.
        for (Card& c : cards)
            if (isPhysical(c.type) && live(c) && !c.pin.isEmpty()) {
                if (oldPin != c.pin)
                    return SandboxReply::fail(1012, QStringLiteral("The old PIN code is wrong"));
                c.pin = newPin;
                return SandboxReply::ok(QJsonValue(QJsonValue::Null));
            }
        return SandboxReply::fail(1004, QStringLiteral("No card with a PIN"));
    }));
    srv.addRoute("GET", QStringLiteral("/v1/invest/productorder/product-type/summary"), sandboxSignedIn(srv, [&srv](const SandboxRequest&, qint64 id) {
        const bool demo = sandboxIsDemoUser(srv, id);
        return SandboxReply::ok(QJsonObject{{"fixedAmount", demo ? 1500.0 : 0.0}, {"demandAmount", demo ? 320.5 : 0.0}});
    }));

    // Card spending, as the card network would report it.
    srv.addRoute("POST", QStringLiteral("/sandbox/visa/spend"), [this, user, &srv](const SandboxRequest& r) {
        const QJsonObject o = r.json().toObject();
        // The session's user comes first, then the userId in the body, so spending can be reported
        // without signing in. A missing userId reads as zero and leads to the search below.
        qint64 id = user(r).value_or(o.value("userId").toInteger());
        // With no user named, the demo user is meant. The search covers only books that exist, so
        // it finds nothing until the demo user's book has been made by some earlier request.
        if (!id)
            for (const auto& [uid, b] : _books)
                if (sandboxIsDemoUser(srv, uid))
                    id = uid;
        Card* c = id ? card(id, o.value("cardId").toString()) : nullptr;
        // Going through a variant lets the amount be a JSON number or a string; zero, negative and
        // unreadable amounts are refused below.
        const auto amount = Decimal::parse(o.value("amount").toVariant().toString());
        if (!c || !amount || !(*amount > Decimal()))
            return SandboxReply::fail(1001, QStringLiteral("Unknown card or amount"));
        const QString kind = o.value("kind").toString();
        Decimal dBalance, dFrozen;
        QString type;
        // A hold raises only the held part, and a settlement lowers both parts. From a balance of
        // 100, holding 20 leaves 80 to spend, and settling 20 brings the balance to 80 with
        // nothing held.
        if (kind == QLatin1String("hold")) {
            dFrozen = *amount;
            type = QStringLiteral("TRADE_FROZEN_AMOUNT");
        } else if (kind == QLatin1String("settle")) {
            dFrozen = Decimal() - *amount;
            dBalance = Decimal() - *amount;
            type = QStringLiteral("TRADE_AMOUNT");
        } else if (kind == QLatin1String("refund")) {
            dBalance = *amount;
            type = QStringLiteral("TRADE_REFUND_AMOUNT");
        } else if (kind == QLatin1String("authFailed")) {
            dBalance = Decimal() - *amount;
            type = QStringLiteral("TRADE_AUTH_FAILED_FEE");
        } else {
            return SandboxReply::fail(1001, QStringLiteral("Unknown kind"));
        }
        // Neither part may go below zero. A settlement without an earlier hold therefore lowers
        // the balance and leaves the held part at zero.
        const auto clamp = [](const Decimal& d) { return d > Decimal() ? d : Decimal(); };
        // Writes where account() reads for the same card, so the next balance request shows the
        // change. A card whose money lives elsewhere has to be added in both places.
        if (c->cardId == QLatin1String("VC-7001")) {
            Decimal& balance = SandboxAsset::of(_server).book(id).accountUsdt["VISA"];
            Decimal& frozen = SandboxDeposit::of(_server).cards(id).virtualFrozen;
            balance = clamp(balance + dBalance);
            frozen = clamp(frozen + dFrozen);
        } else if (c->cardId == QLatin1String("PC-7002")) {
            SandboxDeposit::Cards& d = SandboxDeposit::of(_server).cards(id);
            d.physical = clamp(d.physical + dBalance);
            d.physicalFrozen = clamp(d.physicalFrozen + dFrozen);
        } else {
            c->balance = clamp(c->balance + dBalance);
            c->frozen = clamp(c->frozen + dFrozen);
        }
        const double value = amount->toPlainString(true).toDouble();
        // A failed authorisation is a fee and not a purchase, so its bill carries no merchant
        // amount or currency.
        const bool merchant = type != QLatin1String("TRADE_AUTH_FAILED_FEE");
        // A settlement is recorded as a negative amount, which makes it read as OUT in the bill
        // list and count towards the limits. The other kinds are recorded as positive amounts.
        addBill(id, c->cardId, type, type == QLatin1String("TRADE_AMOUNT") ? -value : value, QString(),
                merchant ? QJsonValue(value) : QJsonValue(), merchant ? QJsonValue("USD") : QJsonValue());
        return SandboxReply::ok(true);
    });

    // A transfer into or out of a card writes the card's bills.
    const QString transferPath = QStringLiteral("/v1/spot/fund/balance/transfer");
    // Fetched before the new route is added, because the wrapper calls this handler to do the
    // actual transfer. If no such route exists yet, none is added and transfers write no card
    // bills.
    const SandboxHandler transfer = srv.route("POST", transferPath);
    if (transfer)
        srv.addRoute("POST", transferPath, [this, user, transfer](const SandboxRequest& r) {
            // The transfer runs first and its reply is returned unchanged. Bills follow only for a
            // signed-in user and a successful reply, so a refused transfer leaves none.
            SandboxReply reply = transfer(r);
            const auto id = user(r);
            if (!id || !okReply(reply))
                return reply;
            const QJsonObject o = r.json().toObject();
            const QString from = o.value("from").toString(), to = o.value("to").toString();
            // The card's id travels in the "ext" field and goes onto the bill as given.
            const QString cardId = o.value("ext").toString();
            const double amount = o.value("amount").toVariant().toString().toDouble();
            // Moving 200 from SPOT writes a TRANSFER_IN of 200 with the remark SPOT-VISA. The bill
            // shows the amount asked for, and for PC-7002 the fee follows as a second bill of the
            // amount times the deposit part's rate.
            if (to == QLatin1String("VISA")) {
                addBill(*id, cardId, QStringLiteral("TRANSFER_IN"), amount, from + QStringLiteral("-VISA"));
                if (cardId == QLatin1String("PC-7002"))
                    addBill(*id, cardId, QStringLiteral("TRANSFER_IN_FEE"), amount * SandboxDeposit::feeRate.toDouble());
            } else if (from == QLatin1String("VISA")) {
                // The amount is negated so that the bill reads as OUT; a transfer of 50 to SPOT
                // gives -50 with the remark VISA-SPOT.
                addBill(*id, cardId, QStringLiteral("TRANSFER_OUT"), -amount, QStringLiteral("VISA-") + to);
            }
            return reply;
        });
}

// The old instance is deleted before the new one is asked for, so the two do not exist side by
// side under the server. Creating the part is what installs the routes, which is why its result is
// dropped. Call this after the transfer route has been registered, since that route is looked up
// once, during construction.
void registerSandboxVisa(SandboxServer& server)
{
    // A reset of the server installs the routes again; the books start afresh with them.
    if (auto* old = server.findChild<SandboxVisa*>(QStringLiteral("sandboxVisa"), Qt::FindDirectChildrenOnly))
        delete old;
    (void)SandboxVisa::of(server);
}
