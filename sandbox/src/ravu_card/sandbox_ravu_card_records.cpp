/*
 * Turns one stored list of moves per user into JSON at each request. The history object hangs off
 * the server and is shared by the four route handlers, which filter moves, look up their card and
 * hand both to the JSON builders. Reading a user's list for the first time may fill it with demo
 * moves, which needs both callbacks set, so the install resets the history and sets them before it
 * adds a route. Lists are stored oldest first and walked backwards for paging. Ids rise in steps
 * of two, so an odd id can name the USDT side of a top-up.
 */
#include "sandbox/src/ravu_card/sandbox_ravu_card_records.h"

#include "sandbox/src/sandbox_server.h"
#include "sandbox/src/sandbox_text.h"
#include "sandbox/src/sandbox_types.h"

#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>
#include <memory>

namespace {

// The position in this array is the move's kind number, so the order must match
// RavuCardMove::kind, and kindOfKey's loop bound must match the length.
const char* const kKindKeys[] = {"CARD_ISSUE", "RECHARGE", "REMITTANCE", "TRADE", "TRANSFER"};
// The demo seeding walks these in rotation with % 6; a key added here needs that divisor raised
// too.
const char* const kReasons[] = {"ravu_PAYEE_NAME_NOT_MATCH", "ravu_PAYEE_PICTURE_MISSING", "ravu_PAYEE_UNSUPPORTED_CARD",
                                "ravu_PAYEE_WEEKEND_TRANSFER_CLOSED", "ravu_PAYEE_INVALID_PHONE_NUMBER", "ravu_PAYEE_OTHER"};

// An unknown key gives -1, a kind no seeded move has, so the flow list comes out empty and the
// detail route answers "Record not found".
int kindOfKey(const QString& key)
{
    for (int i = 0; i < 5; ++i)
        if (key == QLatin1String(kKindKeys[i]))
            return i;
    return -1;
}

// A side set on the move wins over its kind. Otherwise a top-up and a refund (trade kind 10) come
// in as 1, and the rest go out as 2.
int signOf(const RavuCardMove& m)
{
    if (m.side)
        return m.side;
    if (m.kind == 1 || (m.kind == 3 && m.tradeKind == 10))
        return 1;
    return 2;
}

// A zero sum counts as not given. The fallback adds amount and fee, which only makes sense when
// both are in one currency; a move that converts money has to set sum itself.
Decimal sumOf(const RavuCardMove& m)
{
    return m.sum.isZero() ? m.amount + m.fee : m.sum;
}

double asNumber(const Decimal& d)
{
    return d.toDouble();
}

// Records carry the card number masked, as the issuer sends it: the first and last four digits.
QString maskedNumber(const RavuCardRecordCard* card)
{
    if (!card || card->cardNumber.size() < 8)
        return card ? card->cardNumber : QString();
    return card->cardNumber.left(4) + QStringLiteral("****") + card->cardNumber.right(4);
}

// The result points into the caller's list, so that list must outlive it; the handlers keep it in
// a local for this reason. Null when no card has the id, as with cardId 0, and the JSON builders
// accept that.
const RavuCardRecordCard* cardOf(const QList<RavuCardRecordCard>& cards, qint64 id)
{
    for (const RavuCardRecordCard& c : cards)
        if (c.id == id)
            return &c;
    return nullptr;
}

// Seeded top-ups, remittances and card transactions leave currency empty and so take the card's
// coin; USD is used only when the card is not found.
QString currencyOf(const RavuCardMove& m, const RavuCardRecordCard* card)
{
    if (!m.currency.isEmpty())
        return m.currency;
    return card ? card->coin : QStringLiteral("USD");
}

// The crypto flows: issuances, transfers and the USDT side of top-ups (a twin of id + 1).
bool isCrypto(const RavuCardMove& m)
{
    return m.kind == 0 || m.kind == 4;
}

// One row of the flow list. It borrows the move from the history's list, so it must be turned into
// JSON before that list changes.
struct Flow
{
    const RavuCardMove* move;
    bool cryptoTwin;
};

QJsonObject flowJson(const Flow& f, const RavuCardRecordCard* card)
{
    const RavuCardMove& m = *f.move;
    const bool crypto = f.cryptoTwin || isCrypto(m);
    // The twin and a remittance show the total taken, an issuance its fee (its seeded amount is
    // zero), the others the amount. A virtual card's top-up of 150 USDT with a 4.5 fee gives a
    // twin of 150 USDT going out and a fiat row of 145.5 USD coming in.
    const QString amount = f.cryptoTwin || m.kind == 2 ? sumOf(m).toString() : m.kind == 0 ? m.fee.toString() : m.amount.toString();
    // The twin has its own id but shares the order number of its top-up, as that is built from
    // m.id. The completion time stays 0 until the status is 2, then falls back to the move's time
    // if none was set.
    return {{"id", f.cryptoTwin ? m.id + 1 : m.id},
            {"cardType", card ? (card->cardType == 1 ? "VISA_H" : "VISA_K") : ""},
            {"transactionCardNumber", maskedNumber(card)},
            {"orderNumber", QStringLiteral("QVT%1").arg(m.id)},
            {"transactionType", m.kind},
            {"createdTime", m.time},
            {"completionTime", m.status == 2 ? (m.completionTime ? m.completionTime : m.time) : 0},
            {"transactionTypeId", m.kind},
            {"updatedTime", m.time},
            {"currencyType", crypto ? 1 : 2},
            {"currency", f.cryptoTwin ? QStringLiteral("USDT") : currencyOf(m, card)},
            {"amount", amount},
            {"status", m.status},
            {"side", f.cryptoTwin ? 2 : signOf(m)},
            {"remark", m.remark}};
}

// A top-up appears here once, with what arrived on the card. The expenditure is filled only for
// moves going out, while amount is given either way.
QJsonObject transactionJson(const RavuCardMove& m, const RavuCardRecordCard* card)
{
    const double amount = asNumber(m.kind == 0 ? m.fee : m.kind == 2 ? sumOf(m) : m.amount);
    return {{"cardNumber", maskedNumber(card)},
            {"cardType", card ? card->cardType : 2},
            {"id", m.id},
            {"expenditure", signOf(m) == 2 ? amount : 0.0},
            {"transactionType", m.kind},
            {"amount", amount},
            {"currency", currencyOf(m, card)},
            {"status", m.status},
            {"time", m.time},
            {"side", signOf(m)}};
}

// The twin differs from its top-up only in currency and side; sum, amount, fee and rate are the
// same in both details.
QJsonObject detailJson(const RavuCardMove& m, bool cryptoTwin, const RavuCardRecordCard* card)
{
    const QString currency = cryptoTwin ? QStringLiteral("USDT") : currencyOf(m, card);
    // The card transaction extras are worked out from the id, so a record reads the same at each
    // request. Id 880002 gives crossBoardType 1, online and inCountry; 880004 gives 0 and neither
    // online, pos nor inCountry. Ids are even, hence the halving before % 2, which would otherwise
    // give 0 throughout. The failure reason is JSON null unless the move failed.
    QJsonObject d{{"transactionCardNumber", maskedNumber(card)},
                  {"cardType", card ? card->cardType : 2},
                  {"orderNumber", QStringLiteral("QVT%1").arg(m.id)},
                  {"orderNo", QStringLiteral("PL%1").arg(m.id)},
                  {"transactionType", m.kind},
                  {"createdTime", m.time},
                  {"completionTime", m.status == 2 ? (m.completionTime ? m.completionTime : m.time) : 0},
                  {"sum", asNumber(sumOf(m))},
                  {"side", cryptoTwin ? 2 : signOf(m)},
                  {"amount", asNumber(m.kind == 0 ? m.fee : m.amount)},
                  {"fromCurrency", m.fromCurrency},
                  {"toCurrency", m.toCurrency},
                  {"fee", asNumber(m.fee)},
                  {"rate", asNumber(m.rate)},
                  {"payeeName", m.payeeName},
                  {"payeeCard", m.payeeCard},
                  {"transactionSource", m.kind == 3 && m.tradeKind == 7 ? "3" : "1"},
                  {"platformTransactionType", m.kind == 3 ? m.tradeKind : 0},
                  {"platformTransactionStatus", m.status == 3 ? "DECLINED" : "APPROVED"},
                  {"status", m.status},
                  {"openCardAmount", m.kind == 0 ? asNumber(m.fee) : 0.0},
                  {"firstRecharge", m.kind == 0 && card && card->cardType == 2 ? 20.0 : 0.0},
                  {"remark", m.remark},
                  {"crossBoardType", m.kind == 3 ? int(m.id / 2 % 2) : 0},
                  {"localCurrency", m.kind == 3 ? "EUR" : ""},
                  {"currency", currency},
                  {"localCurrencyAmt", m.kind == 3 ? (m.amount * Decimal::fromString("0.92")).toString() : QString()},
                  {"transStatus", m.status == 2 ? "SUCCESS" : m.status == 3 ? "FAIL" : "PROCESSING"},
                  {"platformRemarks", m.kind == 3 ? m.remark : QString()},
                  {"online", m.kind == 3 && m.id % 3 == 0},
                  {"pos", m.kind == 3 && m.id % 3 == 1},
                  {"inCountry", m.kind == 3 && m.id % 4 != 0},
                  {"failureReason", m.status == 3 ? QJsonValue(m.reasonKey) : QJsonValue()}};
    return d;
}

// Both ends are inclusive, and a bound of zero or less leaves that end open, so a request without
// times matches every move.
bool inSpan(qint64 time, qint64 start, qint64 end)
{
    return (start <= 0 || time >= start) && (end <= 0 || time <= end);
}

// Pages count from 1. With 45 rows, page 3 of size 20 holds indexes 40 to 44; a page past the end
// has no items but still reports the total of 45.
QJsonObject cardPage(const QJsonArray& all, qint64 pageNum, qint64 pageSize)
{
    // Clamped before the index is computed: page 0 would otherwise start at a negative index.
    pageNum = std::max<qint64>(1, pageNum);
    pageSize = std::clamp<qint64>(pageSize, 1, 100);
    QJsonArray items;
    for (qint64 i = (pageNum - 1) * pageSize; i < all.size() && i < pageNum * pageSize; ++i)
        items.append(all.at(i));
    return {{"page", pageNum}, {"pageSize", pageSize}, {"total", all.size()}, {"items", items}};
}

} // namespace

SandboxRavuCardHistory::SandboxRavuCardHistory(SandboxServer& server) : QObject(&server), _server(server)
{
    // The lookup in of() goes by this name; if the two differ, each call would create another,
    // empty history.
    setObjectName(QStringLiteral("sandboxRavuCardHistory"));
}

// One history per server, created on first use and owned by the server as its QObject parent. The
// class has no Q_OBJECT macro, so the child is searched as a plain QObject and then cast with
// dynamic_cast.
SandboxRavuCardHistory& SandboxRavuCardHistory::of(SandboxServer& server)
{
    if (auto* h = dynamic_cast<SandboxRavuCardHistory*>(
            server.findChild<QObject*>(QStringLiteral("sandboxRavuCardHistory"), Qt::FindDirectChildrenOnly)))
        return *h;
    return *new SandboxRavuCardHistory(server);
}

// Ids start over, so the next move gets 880002. The callbacks stay as they are, while references
// and pointers from movesOf and find become invalid.
void SandboxRavuCardHistory::reset()
{
    _moves.clear();
    _nextId = 880000;
}

QList<RavuCardMove>& SandboxRavuCardHistory::movesOf(qint64 userId)
{
    auto it = _moves.find(userId);
    if (it != _moves.end())
        return it->second;
    // The entry exists before seeding, so a list that stays empty is not seeded again, and demo
    // cards added later get no invented past. References to other users' lists survive the
    // insertion, as std::map does not move its elements.
    QList<RavuCardMove>& moves = _moves[userId];
    if (isDemo && isDemo(userId))
        seedDemo(userId, moves);
    return moves;
}

qint64 SandboxRavuCardHistory::append(qint64 userId, RavuCardMove move)
{
    // Fetched first, so a demo user's past is seeded, and its ids drawn, before the new move is
    // added.
    QList<RavuCardMove>& moves = movesOf(userId);
    // Replaces any id the caller set. The step of two keeps the odd id after it free for a
    // top-up's twin.
    move.id = (_nextId += 2);
    if (move.time == 0)
        move.time = _server.nowMs();
    moves.append(move);
    // Kept oldest first: a move dated in the past goes to its place.
    std::stable_sort(moves.begin(), moves.end(), [](const RavuCardMove& a, const RavuCardMove& b) { return a.time < b.time; });
    // Taken from the local copy, because after the sort the stored move need not be the last one.
    return move.id;
}

// Gives the stored move itself, so changes through the pointer show in later answers. Don't keep
// the pointer across an append or reset, which may move or drop the element. A twin's odd id is
// not found here; the detail route maps it first.
RavuCardMove* SandboxRavuCardHistory::find(qint64 userId, qint64 id)
{
    for (RavuCardMove& m : movesOf(userId))
        if (m.id == id)
            return &m;
    return nullptr;
}

void SandboxRavuCardHistory::seedDemo(qint64 userId, QList<RavuCardMove>& moves)
{
    const qint64 now = _server.nowMs();
    const QList<RavuCardRecordCard> cards = cardsOf ? cardsOf(userId) : QList<RavuCardRecordCard>();
    const auto add = [&](RavuCardMove m) {
        m.id = (_nextId += 2);
        moves.append(m);
    };
    // These counters run on across cards, so the next card continues the rotation of statuses,
    // reasons and trade kinds where the last one stopped.
    int reason = 0, remittance = 0, trade = 0;
    for (const RavuCardRecordCard& card : cards) {
        const bool physical = card.cardType == 1;
        const QString coin = card.coin.isEmpty() ? (physical ? QStringLiteral("HKD") : QStringLiteral("USD")) : card.coin;
        const Decimal rate = Decimal::fromString(physical ? "7.78" : "1");
        RavuCardMove issue;
        issue.kind = 0;
        issue.cardId = card.id;
        issue.fee = Decimal(physical ? 100 : 10);
        issue.currency = QStringLiteral("USDT");
        // Earlier than the card's other moves: for card id 1 this is 80 days and 1 hour back,
        // while the oldest move below is 76 days, 1 hour and 1 minute back.
        issue.time = now - 80 * kDayMs - card.id * kHourMs;
        add(issue);
        // About forty moves over the last four weeks, oldest first, and a few older ones.
        for (int i = 44; i >= 0; --i) {
            RavuCardMove m;
            m.cardId = card.id;
            // Below 40 the moves lie 15 hours apart plus a shift of 1 to 11 hours, too small to
            // swap neighbours: i = 0 is 1 hour back, i = 1 is 21. From 40 up they lie 40, 49, 58,
            // 67 and 76 days back. The card id adds minutes, which keeps cards from sharing the
            // same times.
            m.time = now - (i >= 40 ? (40 + (i - 40) * 9) * kDayMs : i * 15 * kHourMs) - (i * 5 % 11 + 1) * kHourMs - card.id * 60000;
            // The 45 moves make five rounds of nine slots, so each card gets 10 top-ups, 10
            // remittances, 5 transfers and 20 card transactions.
            const int slot = i % 9;
            m.status = 2;
            if (slot == 0 || slot == 5) {
                m.kind = 1;
                m.sum = Decimal(100 + i * 10);
                m.fee = Decimal::fromString("1.5") * Decimal(1 + i % 3);
                // The fee is in USDT and comes off before conversion: for a physical card at i =
                // 0, (100 - 1.5) * 7.78 = 766.33 HKD.
                m.amount = (m.sum - m.fee) * rate;
                m.rate = rate;
                m.fromCurrency = QStringLiteral("USDT");
                m.toCurrency = coin;
            } else if (slot == 2 || slot == 7) {
                m.kind = 2;
                m.amount = Decimal(500 + i * 37);
                m.fee = Decimal::fromString("8.8");
                // The amount is in CNY and the fee in the card's currency, so the total must be
                // set here. For a physical card at i = 2: 574 * 1.08 + 8.8 = 628.72 HKD.
                m.sum = m.amount * Decimal::fromString(physical ? "1.08" : "0.14") + m.fee;
                m.rate = Decimal::fromString(physical ? "0.926" : "7.12");
                m.fromCurrency = coin;
                m.toCurrency = QStringLiteral("CNY");
                m.payeeName = i % 2 ? QStringLiteral("ZHANG WEI") : QStringLiteral("LI NA");
                m.payeeCard = 6222020200112233LL + i;
                // Failed, done and in progress take turns, and only a failed one gets a reason.
                // The first card has four failures, so it takes a second card to show all six
                // reasons.
                const int round = remittance++ % 3;
                m.status = round == 0 ? 3 : round == 1 ? 2 : 1;
                if (m.status == 3)
                    m.reasonKey = QLatin1String(kReasons[reason++ % 6]);
            } else if (slot == 4) {
                m.kind = 4;
                m.amount = Decimal(50 + i);
                m.currency = QStringLiteral("USDT");
                m.remark = i % 4 ? QStringLiteral("SPOT-VISA") : QStringLiteral("VISA-FUTURES_U");
                // Set by hand, since signOf would count every transfer as going out. Here i = 4
                // and 40 go out, while 13, 22 and 31 come in.
                m.side = i % 4 ? 1 : 2;
            } else {
                m.kind = 3;
                static const int trades[] = {9, 9, 10, 11, 8, 9, 7, 12, 1};
                m.tradeKind = trades[trade++ % 9];
                // Formatted to two places first, so Decimal reads plain text such as 15.75 for i =
                // 1 and not a double's long tail.
                m.amount = Decimal::fromString(QString::number(12.5 + i * 3.25, 'f', 2));
                m.remark = QStringLiteral("Merchant %1").arg(i % 5 + 1);
                // Among the slots that reach this branch, i = 33 and 44 fail and i = 26 and 39
                // stay in progress.
                m.status = i % 11 == 0 ? 3 : i % 13 == 0 ? 1 : 2;
            }
            add(m);
        }
    }
    // Moves were added card by card, so they are merged here into the one time order that the
    // backward walks rely on.
    std::stable_sort(moves.begin(), moves.end(), [](const RavuCardMove& a, const RavuCardMove& b) { return a.time < b.time; });
}

void installRavuCardRecordRoutes(SandboxServer& server, std::function<std::optional<qint64>(const SandboxRequest&)> userOf,
                                 std::function<bool(qint64)> isDemo,
                                 std::function<QList<RavuCardRecordCard>(qint64 userId)> cardsOf)
{
    SandboxRavuCardHistory& history = SandboxRavuCardHistory::of(server);
    // Installing again drops the moves held so far, so demo users are seeded anew from the
    // callbacks set next.
    history.reset();
    history.isDemo = std::move(isDemo);
    history.cardsOf = cardsOf;
    SandboxRavuCardHistory* h = &history;
    // Shared by the four handlers, so they use one copy of the function. The history is captured
    // as a plain pointer because the server owns it.
    auto user = std::make_shared<std::function<std::optional<qint64>(const SandboxRequest&)>>(std::move(userOf));
    const QString base = QStringLiteral("/v1/spot/account/qv-card/");

    server.addRoute("GET", base + "card-transaction-flow-page", [h, user](const SandboxRequest& r) {
        const std::optional<qint64> uid = (*user)(r);
        if (!uid)
            return SandboxReply::pleaseSignIn();
        const QList<RavuCardRecordCard> cards = h->cardsOf ? h->cardsOf(*uid) : QList<RavuCardRecordCard>();
        const bool crypto = r.query.queryItemValue(QStringLiteral("currencyTypeEnum")) == QLatin1String("CRYPTO_CURRENCY");
        const QString kindKey = r.query.queryItemValue(QStringLiteral("transactionTypeEnum"));
        // The filter below tests the key and not this number, so an unknown key matches nothing
        // instead of switching the filter off.
        const int kind = kindKey.isEmpty() ? -1 : kindOfKey(kindKey);
        const QString typeKey = r.query.queryItemValue(QStringLiteral("cardTypeEnums"));
        const int cardType = typeKey == QLatin1String("VISA_H") ? 1 : typeKey == QLatin1String("VISA_K") ? 2 : 0;
        const qint64 start = r.queryInt("startTime"), end = r.queryInt("endTime");
        QJsonArray all;
        const QList<RavuCardMove>& moves = h->movesOf(*uid);
        for (auto it = moves.crbegin(); it != moves.crend(); ++it) {
            const RavuCardMove& m = *it;
            if (!inSpan(m.time, start, end) || (!kindKey.isEmpty() && m.kind != kind))
                continue;
            const RavuCardRecordCard* card = cardOf(cards, m.cardId);
            const bool twin = crypto && m.kind == 1;
            // On the crypto tab this keeps issuances, transfers and top-ups as twins; on the fiat
            // tab twin is false, so it keeps whatever isn't crypto, top-ups included.
            if (crypto != (isCrypto(m) || twin))
                continue;
            // The card type filters only the fiat tab. While it is set, a move whose card is no
            // longer listed is left out.
            if (!crypto && cardType && (!card || card->cardType != cardType))
                continue;
            all.append(flowJson({&m, twin}, card));
        }
        return SandboxReply::ok(cardPage(all, r.queryInt("pageNum", 1), r.queryInt("pageSize", 20)));
    });

    server.addRoute("GET", base + "card-transaction-flow-detail/*/*", [h, user](const SandboxRequest& r) {
        const std::optional<qint64> uid = (*user)(r);
        if (!uid)
            return SandboxReply::pleaseSignIn();
        const int kind = kindOfKey(r.pathArgs.value(0));
        const qint64 id = r.pathArgs.value(1).toLongLong();
        const QList<RavuCardRecordCard> cards = h->cardsOf ? h->cardsOf(*uid) : QList<RavuCardRecordCard>();
        // Stored ids are even, so 880003 means the twin of top-up 880002.
        const bool twin = id % 2 == 1;
        const RavuCardMove* m = h->find(*uid, twin ? id - 1 : id);
        // The kind in the path must match the stored one, and an odd id counts only for a top-up,
        // the one kind with a twin.
        if (!m || m->kind != kind || (twin && m->kind != 1))
            return SandboxReply::fail(4004, QStringLiteral("Record not found"));
        return SandboxReply::ok(detailJson(*m, twin, cardOf(cards, m->cardId)));
    });

    server.addRoute("GET", base + "card-overview", [h, user](const SandboxRequest& r) {
        const std::optional<qint64> uid = (*user)(r);
        if (!uid)
            return SandboxReply::pleaseSignIn();
        const QList<RavuCardRecordCard> cards = h->cardsOf ? h->cardsOf(*uid) : QList<RavuCardRecordCard>();
        const qint64 id = r.queryInt("id");
        const int type = r.query.queryItemValue(QStringLiteral("cardTypeEnums")) == QLatin1String("VISA_H") ? 1 : 2;
        const RavuCardRecordCard* card = nullptr;
        // A positive id decides alone; without one the first card of the asked type is taken,
        // virtual unless VISA_H is named.
        for (const RavuCardRecordCard& c : cards)
            if ((id > 0 && c.id == id) || (id <= 0 && c.cardType == type)) {
                card = &c;
                break;
            }
        if (!card)
            return SandboxReply::ok(QJsonObject{{"income", 0}, {"expenditure", 0}, {"balance", 0}, {"currency", ""}});
        const qint64 start = r.queryInt("startTime"), end = r.queryInt("endTime");
        Decimal income, expenditure;
        for (const RavuCardMove& m : h->movesOf(*uid)) {
            // Failed moves don't count but those in progress do. Crypto moves are left out because
            // the totals are in the card's coin. A remittance counts with its fee, a top-up with
            // what arrived.
            if (m.cardId != card->id || m.status == 3 || isCrypto(m) || !inSpan(m.time, start, end))
                continue;
            (signOf(m) == 1 ? income : expenditure) += m.kind == 2 ? sumOf(m) : m.amount;
        }
        // Totals are summed as Decimal and become doubles only here. The balance is the card's
        // present amount, whatever the range.
        return SandboxReply::ok(QJsonObject{{"income", asNumber(income)},
                                            {"expenditure", asNumber(expenditure)},
                                            {"balance", asNumber(Decimal::fromString(card->amount))},
                                            {"currency", card->coin}});
    });

    server.addRoute("GET", base + "card-transaction-page", [h, user](const SandboxRequest& r) {
        const std::optional<qint64> uid = (*user)(r);
        if (!uid)
            return SandboxReply::pleaseSignIn();
        const QList<RavuCardRecordCard> cards = h->cardsOf ? h->cardsOf(*uid) : QList<RavuCardRecordCard>();
        const qint64 id = r.queryInt("id");
        const qint64 start = r.queryInt("startTime"), end = r.queryInt("endTime");
        QJsonArray all;
        const QList<RavuCardMove>& moves = h->movesOf(*uid);
        for (auto it = moves.crbegin(); it != moves.crend(); ++it) {
            // Without a positive id the moves of all cards are listed, but one with cardId 0 never
            // is. Unlike the card's figures, this list keeps failed and crypto moves.
            if ((id > 0 && it->cardId != id) || it->cardId == 0 || !inSpan(it->time, start, end))
                continue;
            all.append(transactionJson(*it, cardOf(cards, it->cardId)));
        }
        return SandboxReply::ok(cardPage(all, r.queryInt("pageNum", 1), r.queryInt("pageSize", 20)));
    });
}
