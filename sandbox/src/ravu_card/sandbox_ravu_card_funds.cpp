/*
 * Moves money on the cards and keeps the payee book. Moves and payees live in FundsState, a child
 * object of the server that each installation replaces. Card balances are not stored here:
 * handlers read copies through access.cards and write back through setCardAmount. A money route
 * makes all its checks first, then debits, then records the event twice, as a CardMove and as a
 * history record joined by historyId. A transfer stays at status 1 until the remittance hook
 * completes it or refuses it and refunds the card.
 */
#include "sandbox/src/ravu_card/sandbox_ravu_card_funds.h"

#include "sandbox/src/asset/sandbox_asset.h"
#include "sandbox/src/ravu_card/sandbox_ravu_card.h"
#include "sandbox/src/ravu_card/sandbox_ravu_card_records.h"
#include "sandbox/src/sandbox_server.h"
#include "sandbox/src/sandbox_types.h"

#include <QHash>
#include <QJsonArray>
#include <QObject>
#include <QRegularExpression>
#include <memory>

namespace {

using R = Decimal::Rounding;

// A saved recipient. The fields are kept as JSON in the form the client sends and receives; the id
// stays outside them, so replacing the fields cannot change it.
struct Payee
{
    qint64 id = 0;
    QJsonObject fields;
};

// One user's moves and payees. seeded stops the demo payee from coming back after the user has
// deleted it.
struct UserFunds
{
    QList<RavuCardSandbox::CardMove> moves; // newest first
    QList<Payee> payees;
    bool seeded = false;
};

// Holds the state as a child of the server, so that cardMoves can find it with nothing but the
// server, and so that it is deleted together with the server.
class FundsState : public QObject
{
public:
    // The class has no meta-object of its own, so stateOf tells it apart by this name alone. No
    // other direct child of the server may use the name.
    explicit FundsState(SandboxServer& server) : QObject(&server) { setObjectName(QStringLiteral("ravuCardFunds")); }
    QHash<qint64, UserFunds> users;
    qint64 nextMove = 880001;
    qint64 nextPayee = 501;
    int ratePolls = 0;
    // The rate last quoted by the card-exchange route. Top-ups use this value, so a client pays at
    // the rate the latest poll returned.
    Decimal physicalRate = Decimal::fromString("7.78");
};

// Null until the fund routes have been installed.
FundsState* stateOf(SandboxServer& server)
{
    return server.findChild<FundsState*>(QStringLiteral("ravuCardFunds"), Qt::FindDirectChildrenOnly);
}

const QString kUsdtAccount = QStringLiteral("ravu_CARD");
// The products' top-up fee rates together (see the card centre's products).
const Decimal kTopUpFeeRate = Decimal::fromString("0.015");

// Units of the card's coin for one USDT: a card amount is divided by it to get the cost. Only the
// physical card has a moving rate.
Decimal rateOf(const FundsState& s, int cardType)
{
    return cardType == 1 ? s.physicalRate : Decimal(1);
}

// rate converts the card's coin into CNY for the recipient, and feeRate is charged on top in the
// card's coin. Both are text, so they become exact decimals.
struct PayeeRate
{
    int cardType;
    const char* rate;
    const char* feeRate;
};
// card-payee picks a row by position, so the physical card has to stay first.
const PayeeRate kPayeeRates[] = {{1, "0.92", "0.01"}, {2, "7.1", "0.015"}};

struct Limit
{
    qint64 id;
    const char* type;
    const char* amount;
    const char* currency;
};
// minimumOf reads the first two rows by position: 100 HKD for a physical card and 10 USD for a
// virtual one. New rows belong after them.
const Limit kLimits[] = {
    {1, "VISAH_SINGLE", "100", "HKD"},      {2, "VISAK_SINGLE", "10", "USD"},
    {3, "VISAH_PAY_SINGLE", "50000", "CNY"}, {4, "VISAK_PAY_SINGLE", "50000", "CNY"},
    {5, "DAY_LIMIT", "100000", "CNY"},       {6, "YEAR_LIMIT", "500000", "CNY"},
};

Decimal minimumOf(int cardType)
{
    return Decimal::fromString(cardType == 1 ? kLimits[0].amount : kLimits[1].amount);
}

// The body's "transferAmount" as the digits sent: a double would change a long amount.
std::optional<Decimal> rawAmount(const QByteArray& body)
{
    // Matches an unquoted number only, so an amount sent as text gives no value and the transfer
    // is refused as invalid.
    static const QRegularExpression re(QStringLiteral("\"transferAmount\"\\s*:\\s*(-?[0-9][0-9.eE+-]*)"));
    const QRegularExpressionMatch m = re.match(QString::fromUtf8(body));
    if (!m.hasMatch())
        return std::nullopt;
    // The pattern is loose and lets through texts such as "1.2.3"; whether the text is a number is
    // left to this parse.
    return Decimal::parse(m.captured(1));
}

// Adds what the stored fields lack: the id, sent as text, and an isDefault that is always a
// boolean.
QJsonObject payeeJson(const Payee& p)
{
    QJsonObject o = p.fields;
    o.insert("id", QString::number(p.id));
    o.insert("isDefault", p.fields.value("isDefault").toBool());
    return o;
}

// Returns the user's entry, adding the demo payee on first use. The reference holds until another
// user's entry is inserted into the hash.
UserFunds& fundsOf(FundsState& s, qint64 user, const RavuCardFundsAccess& a)
{
    UserFunds& u = s.users[user];
    if (u.seeded)
        return u;
    u.seeded = true;
    if (a.isDemo && a.isDemo(user)) {
        Payee p;
        p.id = s.nextPayee++;
        p.fields = {{"idNumber", "110101199003071234"}, {"idType", "ID_CARD"}, {"mobile", "13800138000"},
                    {"bankName", "Bank of Zhongzhou, Shanghai Branch"}, {"address", "88 Century Avenue, Shanghai"},
                    {"faceImage", "https://static.example-ravu.com/payee/demo-front.png"}, {"passImage", ""},
                    {"backImage", "https://static.example-ravu.com/payee/demo-back.png"}, {"firstName", "Wei Li"},
                    {"isDefault", false}, {"name", "Li Wei"}, {"cardNumber", "6222020200112233445"},
                    {"signatureImage", "https://static.example-ravu.com/payee/demo-sign.png"}};
        u.payees.append(p);
    }
    return u;
}

// The fields save refuses to do without. idType, firstName and passImage are stored too but may be
// empty.
const char* const kRequiredPayeeFields[] = {"name", "idNumber", "mobile", "bankName", "cardNumber", "address",
                                            "faceImage", "backImage", "signatureImage"};

} // namespace

namespace RavuCardSandbox {

// Returns a copy, newest first, and an empty list for an unknown user or before installation.
// value() adds no entry for the user, so reading leaves the state unchanged.
QList<CardMove> cardMoves(SandboxServer& server, qint64 userId)
{
    FundsState* s = stateOf(server);
    return s ? s->users.value(userId).moves : QList<CardMove>{};
}

// The order matters: the remittance hook uses a key's position here to pick the matching entry of
// its recordKeys table.
QStringList remittanceReasonKeys()
{
    return {QStringLiteral("qvRemittanceNameNotMatch"), QStringLiteral("qvRemittancePictureMissing"),
            QStringLiteral("qvRemittanceUnsupportedCard"), QStringLiteral("qvRemittanceWeekendTransferClosed"),
            QStringLiteral("qvRemittanceInvalidPhoneNumber"), QStringLiteral("qvRemittanceOther")};
}

} // namespace RavuCardSandbox

// Replaces the state and registers the routes on it. setCardAmount must be set, since top-up and
// transfer call it without a test; an unset userOf, isDemo or cards callback simply means no user,
// no demo data or no cards.
void installRavuCardFundRoutes(SandboxServer& server, RavuCardFundsAccess access)
{
    // The old state goes first, because two children with the same name would leave stateOf
    // finding the older one. Handlers from an earlier installation hold a plain pointer to it and
    // must not run after this.
    delete stateOf(server);
    FundsState* s = new FundsState(server);
    auto a = std::make_shared<RavuCardFundsAccess>(std::move(access));
    SandboxServer* srv = &server;
    using Handler = std::function<SandboxReply(qint64, UserFunds&, const SandboxRequest&)>;
    // Runs the handler for a signed-in user only and passes that user's entry along, seeded if it
    // is new.
    const auto withUser = [s, a](Handler f) {
        return [s, a, f](const SandboxRequest& r) {
            const std::optional<qint64> user = a->userOf ? a->userOf(r) : std::nullopt;
            if (!user)
                return SandboxReply::pleaseSignIn();
            return f(*user, fundsOf(*s, *user, *a), r);
        };
    };
    // Gives a copy of one of the user's own cards as it stands now. The copy does not follow later
    // changes, so a new balance is worked out from it once and then written back.
    const auto cardOf = [a](qint64 user, qint64 id) -> std::optional<RavuCardFundCard> {
        for (const RavuCardFundCard& c : a->cards ? a->cards(user) : QList<RavuCardFundCard>{})
            if (c.id == id)
                return c;
        return std::nullopt;
    };
    const QString base = QStringLiteral("/v1/spot/account/qv-card/");

    // The physical card's rate steps by a hundredth around its base at each poll.
    server.addRoute("GET", base + "card-exchange/*", [s](const SandboxRequest& r) {
        if (r.pathArgs.value(0) != QLatin1String("1"))
            return SandboxReply::ok(QStringLiteral("1"));
        static const char* const offsets[] = {"0", "0.01", "0", "-0.01"};
        // The polls of all users advance one counter, giving 7.78, 7.79, 7.78, 7.77 and then 7.78
        // again. The sum starts from the base each time, so the rate cannot drift.
        s->physicalRate = Decimal::fromString("7.78") + Decimal::fromString(offsets[s->ratePolls++ % 4]);
        return SandboxReply::ok(s->physicalRate.toPlainString(true));
    });

    server.addRoute("GET", base + "balance/balances", withUser([a, srv](qint64 user, UserFunds&, const SandboxRequest&) {
        const Decimal usdt = SandboxAsset::of(*srv).book(user).accountUsdt[kUsdtAccount];
        QJsonArray fiat;
        for (const RavuCardFundCard& c : a->cards ? a->cards(user) : QList<RavuCardFundCard>{})
            if (c.cardStatus == 5)
                fiat.append(QJsonObject{{"currency", c.coin}, {"amount", c.amount.toPlainString(true)}});
        const QJsonObject asset{{"currency", "USDT"}, {"availableAmount", usdt.toPlainString(true)},
                                {"frozenAmount", "0"}, {"totalAmount", usdt.toPlainString(true)},
                                {"convertUsdtAmount", usdt.toPlainString(true)}};
        return SandboxReply::ok(QJsonObject{{"totalUsdtAmount", usdt.toPlainString(true)}, {"totalBtcAmount", "0"},
                                            {"assets", QJsonArray{asset}}, {"fiatAssets", fiat}});
    }));

    server.addRoute("POST", base + "top-up", withUser([s, a, srv, cardOf](qint64 user, UserFunds& u, const SandboxRequest& r) {
        const QJsonObject body = r.json().toObject();
        // The id must be a JSON number: text reads as 0, which matches no card.
        const std::optional<RavuCardFundCard> card = cardOf(user, qint64(body.value("id").toDouble()));
        if (!card || card->cardStatus != 5 || card->cardType != body.value("type").toInt())
            return SandboxReply::fail(4004, QStringLiteral("Card not found"));
        const std::optional<Decimal> amount = Decimal::parse(body.value("amount").toString());
        // The amount comes as text and may have at most two decimals, so 10.50 passes while
        // 10.505, 0 and negative amounts are refused.
        if (!amount || !amount->isPositive() || amount->scale() > 2)
            return SandboxReply::fail(4001, QStringLiteral("Invalid amount"));
        // Rounded up to cents, so a small top-up still pays a fee: 0.76 gives 0.0114 and is
        // charged 0.02.
        const Decimal fee = (*amount * kTopUpFeeRate).setScale(2, R::Up);
        const Decimal rate = rateOf(*s, card->cardType);
        // The client's cost rule: exact when the quotient ends within 3 decimals, else cut; then up to cents.
        const Decimal exact = (*amount + fee).divide(rate, 40, R::Down);
        // Cutting to three decimals before rounding up can save a cent. An amount of 0.76 with fee
        // 0.02 at 7.78 is 0.10025..., cut to 0.100 and so 0.10, where rounding up directly would
        // give 0.11. For 100 with fee 1.50 it is 13.046 and so 13.05.
        const Decimal cost = (exact * rate == *amount + fee ? exact : (*amount + fee).divide(rate, 3, R::Down)).setScale(2, R::Up);
        SandboxAsset& ledger = SandboxAsset::of(*srv);
        const Decimal held = ledger.book(user).accountUsdt[kUsdtAccount];
        if (cost > held)
            return SandboxReply::fail(sandbox_ravu_card::kInsufficientBalance, QStringLiteral("Insufficient Available Balance"));
        ledger.setAccount(user, kUsdtAccount, held - cost);
        // The card gets the amount without the fee, which was already part of the USDT cost.
        a->setCardAmount(user, card->id, card->amount + *amount);
        RavuCardSandbox::CardMove m;
        m.id = s->nextMove++;
        m.kind = QStringLiteral("RECHARGE");
        m.cardId = card->id;
        m.cardType = card->cardType;
        m.amount = *amount;
        m.fee = fee;
        m.currency = card->coin;
        m.usdtCost = cost;
        m.status = 2;
        m.timeMs = srv->nowMs();
        // The same move shows in the card's fund and transaction records.
        RavuCardMove record;
        record.kind = 1;
        record.cardId = card->id;
        record.amount = *amount;
        record.fee = fee;
        record.currency = card->coin;
        record.status = 2;
        record.time = m.timeMs;
        record.sum = cost;
        record.fromCurrency = QStringLiteral("USDT");
        record.toCurrency = card->coin;
        record.rate = rate;
        // The history is written before the move is stored, because the move has to carry the
        // record's id.
        m.historyId = SandboxRavuCardHistory::of(*srv).append(user, record);
        // Put in front to keep the list newest first; the remittance hook relies on this to find
        // the latest transfer.
        u.moves.prepend(m);
        return SandboxReply::ok(true);
    }));

    server.addRoute("GET", base + "payeeLimit/list", [](const SandboxRequest&) {
        QJsonArray list;
        for (const Limit& l : kLimits)
            list.append(QJsonObject{{"id", l.id}, {"payeeLimit", l.amount}, {"currency", l.currency}, {"type", l.type}});
        return SandboxReply::ok(list);
    });
    server.addRoute("GET", base + "payee/card-exchange", [](const SandboxRequest&) {
        QJsonArray list;
        for (const PayeeRate& p : kPayeeRates)
            list.append(QJsonObject{{"rate", QString::fromLatin1(p.rate).toDouble()},
                                    {"feeRate", QString::fromLatin1(p.feeRate).toDouble()}, {"cardType", p.cardType}});
        return SandboxReply::ok(list);
    });

    server.addRoute("POST", base + "card-payee", withUser([s, a, srv](qint64 user, UserFunds& u, const SandboxRequest& r) {
        const QJsonObject body = r.json().toObject();
        const int type = body.value("cardType").toInt();
        std::optional<RavuCardFundCard> card;
        // The request names a card type, not a card, so the first issued card of that type pays.
        for (const RavuCardFundCard& c : a->cards ? a->cards(user) : QList<RavuCardFundCard>{})
            if (c.cardType == type && c.cardStatus == 5 && !card)
                card = c;
        if (!card)
            return SandboxReply::fail(4004, QStringLiteral("No issued card of that type"));
        // Points into the payee list, which must not change before the payee's details have been
        // copied into the move and the record.
        const Payee* payee = nullptr;
        for (const Payee& p : u.payees)
            if (p.id == qint64(body.value("payeeId").toDouble()))
                payee = &p;
        if (!payee)
            return SandboxReply::fail(4004, QStringLiteral("Recipient not found"));
        const std::optional<Decimal> amount = rawAmount(r.body);
        if (!amount || !amount->isPositive())
            return SandboxReply::fail(4001, QStringLiteral("Invalid amount"));
        // The minimum applies to the amount itself, before the fee.
        if (*amount < minimumOf(type))
            return SandboxReply::fail(4001, QStringLiteral("Below the minimum of one transfer"));
        const PayeeRate& pr = kPayeeRates[type == 1 ? 0 : 1];
        // The fee comes on top in the card's coin, rounded up to cents. Sending 100 HKD costs 1.00
        // more, so the card needs 101.
        const Decimal fee = (*amount * Decimal::fromString(pr.feeRate)).setScale(2, R::Up);
        if (*amount + fee > card->amount)
            return SandboxReply::fail(sandbox_ravu_card::kInsufficientBalance, QStringLiteral("Insufficient Available Balance"));
        // The card is debited at once, while the transfer is still in progress; a refusal later
        // pays the same sum back.
        a->setCardAmount(user, card->id, card->amount - *amount - fee);
        RavuCardSandbox::CardMove m;
        m.id = s->nextMove++;
        m.kind = QStringLiteral("REMITTANCE");
        m.cardId = card->id;
        m.cardType = type;
        m.amount = *amount;
        m.fee = fee;
        m.currency = card->coin;
        // What the recipient gets, in CNY and cut to cents rather than rounded: 10.01 USD at 7.1
        // is 71.071 and gives 71.07.
        m.receipt = (*amount * Decimal::fromString(pr.rate)).truncate(2);
        m.status = 1;
        m.timeMs = srv->nowMs();
        // A copy of the payee as it is now, so editing or deleting the payee later does not change
        // past transfers.
        m.payee = payeeJson(*payee);
        m.payee.insert("remark", body.value("remark").toString());
        RavuCardMove record;
        record.kind = 2;
        record.cardId = card->id;
        // The record counts in the recipient's currency, unlike the move, whose amount is in the
        // card's coin. The sum taken from the card, fee included, goes into record.sum below.
        record.amount = m.receipt;
        record.currency = QStringLiteral("CNY");
        record.fee = fee;
        record.status = 1;
        record.time = m.timeMs;
        record.sum = *amount + fee;
        record.fromCurrency = card->coin;
        record.toCurrency = QStringLiteral("CNY");
        record.rate = Decimal::fromString(pr.rate);
        record.payeeName = payee->fields.value("name").toString();
        record.payeeCard = payee->fields.value("cardNumber").toString().toLongLong();
        m.historyId = SandboxRavuCardHistory::of(*srv).append(user, record);
        u.moves.prepend(m);
        return SandboxReply::ok(true);
    }));

    // ---- the payee book ----
    const QString payees = QStringLiteral("/v1/user/payee/");
    server.addRoute("GET", payees + "list", withUser([](qint64, UserFunds& u, const SandboxRequest&) {
        QJsonArray list;
        for (const Payee& p : u.payees)
            list.append(payeeJson(p));
        return SandboxReply::ok(list);
    }));
    // Shared by create and update: existing is null for a new payee. The checks come before the
    // first change, so a refused save leaves the book as it was.
    const auto save = [s](UserFunds& u, const QJsonObject& body, Payee* existing) {
        for (const char* key : kRequiredPayeeFields)
            if (body.value(QLatin1String(key)).toString().trimmed().isEmpty())
                return SandboxReply::fail(4001, QStringLiteral("Incomplete recipient information"));
        QJsonObject fields;
        // Copies only the known fields as text, so extra keys in the body are dropped. An update
        // replaces the whole set: an optional field that is left out becomes empty rather than
        // keeping its old value.
        for (const char* key : {"idNumber", "idType", "mobile", "bankName", "address", "faceImage", "passImage",
                                "backImage", "firstName", "name", "cardNumber", "signatureImage"})
            fields.insert(key, body.value(QLatin1String(key)).toString());
        const QJsonValue d = body.value("isDefault");
        // Accepts true, "true" and 1; anything else, including a missing value, means false.
        fields.insert("isDefault", d.isBool() ? d.toBool() : d.toString() == QLatin1String("true") || d.toInt() == 1);
        // Clears the mark on all payees before the new fields are stored, so at most one payee is
        // the default.
        if (fields.value("isDefault").toBool())
            for (Payee& p : u.payees)
                p.fields.insert("isDefault", false);
        if (existing) {
            // existing points into the payee list, so this branch must not add or remove entries.
            existing->fields = fields;
        } else {
            Payee p;
            p.id = s->nextPayee++;
            p.fields = fields;
            u.payees.append(p);
        }
        return SandboxReply::ok();
    };
    server.addRoute("POST", payees + "create", withUser([save](qint64, UserFunds& u, const SandboxRequest& r) {
        return save(u, r.json().toObject(), nullptr);
    }));
    server.addRoute("PUT", payees + "update", withUser([save](qint64, UserFunds& u, const SandboxRequest& r) {
        const QJsonObject body = r.json().toObject();
        // The list sends ids as text, so the update takes them back in that form as well as in
        // numeric form.
        const qint64 id = body.value("id").isString() ? body.value("id").toString().toLongLong() : qint64(body.value("id").toDouble());
        for (Payee& p : u.payees)
            if (p.id == id)
                return save(u, body, &p);
        return SandboxReply::fail(4004, QStringLiteral("Recipient not found"));
    }));
    server.addRoute("DELETE", payees + "delete", withUser([](qint64, UserFunds& u, const SandboxRequest& r) {
        const qint64 id = r.query.queryItemValue(QStringLiteral("id")).toLongLong();
        for (qsizetype i = 0; i < u.payees.size(); ++i)
            if (u.payees[i].id == id) {
                // Removing shifts the later entries, which is harmless here because the loop ends
                // at once.
                u.payees.removeAt(i);
                return SandboxReply::ok();
            }
        return SandboxReply::fail(4004, QStringLiteral("Recipient not found"));
    }));

    // ---- test hook ----
    server.addRoute("POST", QStringLiteral("/sandbox/ravuCard/remittance"),
                    withUser([a, cardOf, srv](qint64 user, UserFunds& u, const SandboxRequest& r) {
        const QJsonObject o = r.json().toObject();
        // A missing id reads as 0, which means the newest transfer still in progress.
        const qint64 id = qint64(o.value("id").toDouble());
        for (RavuCardSandbox::CardMove& m : u.moves) {
            // Only a transfer at status 1 can be settled, so the same one is never refunded twice.
            if (m.kind != QLatin1String("REMITTANCE") || m.status != 1 || (id != 0 && m.id != id))
                continue;
            // May be null; the move is then settled on its own and the history stays as it is.
            RavuCardMove* record = SandboxRavuCardHistory::of(*srv).find(user, m.historyId);
            if (o.value("complete").toBool()) {
                m.status = 2;
                if (record) {
                    record->status = 2;
                    record->completionTime = srv->nowMs();
                }
            } else {
                const QString reason = o.value("reason").toString();
                // Checked before anything changes, so an unknown key leaves the transfer in
                // progress and the card without a refund.
                if (!RavuCardSandbox::remittanceReasonKeys().contains(reason))
                    return SandboxReply::fail(400, QStringLiteral("unknown reason key"));
                m.status = 3;
                m.reasonKey = reason;
                if (record) {
                    // The records carry the back end's own form of the reason.
                    static const char* const recordKeys[] = {"ravu_PAYEE_NAME_NOT_MATCH", "ravu_PAYEE_PICTURE_MISSING",
                                                             "ravu_PAYEE_UNSUPPORTED_CARD", "ravu_PAYEE_WEEKEND_TRANSFER_CLOSED",
                                                             "ravu_PAYEE_INVALID_PHONE_NUMBER", "ravu_PAYEE_OTHER"};
                    record->status = 3;
                    // Both lists run in the same order, so a new reason must be added at the same
                    // place in each. The index is always valid, as the key was checked above.
                    record->reasonKey = QLatin1String(recordKeys[RavuCardSandbox::remittanceReasonKeys().indexOf(reason)]);
                }
                // Reads the card again, because its balance may have changed since the transfer.
                // Amount and fee both go back: 101 HKD for a transfer of 100 with a fee of 1.
                if (const auto card = cardOf(user, m.cardId))
                    a->setCardAmount(user, card->id, card->amount + m.amount + m.fee);
            }
            return SandboxReply::ok(QJsonObject{{"id", m.id}, {"status", m.status}});
        }
        return SandboxReply::fail(400, QStringLiteral("no remittance in progress with that id"));
    }));
}
