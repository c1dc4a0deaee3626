// Transfers between a user's own accounts as one checked move on the ledger: spot (the spot
// book), futures, AI (the AI ledger's balances, which its own routes answer), earn and the two
// cards, with the cards' frozen amounts and the physical card's transfer-in fee. Also the account
// reads the transfer page needs.
#include "sandbox/src/accounts/sandbox_accounts.h"
#include "sandbox/src/ai_market/sandbox_ai_ledger.h"
#include "sandbox/src/asset/sandbox_asset.h"
#include "sandbox/src/deposit/sandbox_deposit.h"
#include "sandbox/src/sandbox_server.h"
#include "sandbox/src/sandbox_text.h"
#include "sandbox/src/spot_trading/sandbox_spot_trading.h"

#include <QJsonArray>
#include <QLocale>
#include <QSet>

namespace {

using sandbox_text::number;
using sandbox_text::text;

// These ids tie the routes together: the card list and balances send them out, and a transfer
// brings one back in ext to say which card it means.
const QString kVirtualCard = QStringLiteral("VC-7001");
const QString kPhysicalCard = QStringLiteral("PC-7002");

} // namespace

// Adds the card, earn and transfer routes. They keep no balances of their own but work on the
// books of the spot, asset, AI and deposit parts, so a transfer shows at once in the balance
// routes. The handlers hold a reference to the server, which must outlive them.
void installSandboxTransfer(SandboxServer& srv)
{
    const auto user = [&srv](const SandboxRequest& r) { return sandboxSessionUserId(srv, r); };
    const auto demo = [&srv](qint64 id) { return sandboxIsDemoUser(srv, id); };

    // Only the demo user has cards in this list. The status texts are for display: the transfer
    // route looks at the card id alone, so it takes the first two cards and refuses VC-7003 with
    // 1004.
    srv.addRoute("GET", QStringLiteral("/v1/spot/account/visa/cards"), sandboxSignedIn(srv, [demo](const SandboxRequest&, qint64 id) {
        if (!demo(id))
            return SandboxReply::ok(QJsonArray());
        return SandboxReply::ok(QJsonArray{
            QJsonObject{{"id", 7001}, {"cardId", kVirtualCard}, {"maskCardNumber", "5312 **** **** 4821"},
                        {"status", "ACTIVE"}, {"cardType", "VIRTUAL"}},
            QJsonObject{{"id", 7002}, {"cardId", kPhysicalCard}, {"maskCardNumber", "5312 **** **** 9033"},
                        {"status", "FROZEN"}, {"cardType", "PHYSICAL"}},
            QJsonObject{{"id", 7003}, {"cardId", "VC-7003"}, {"maskCardNumber", "5312 **** **** 1100"},
                        {"status", "CANCELLED"}, {"cardType", "VIRTUAL"}}});
    }));

    // Makes the handler for either card. The two balances live in different places: the virtual
    // card is the VISA account of the asset book, the physical card is in SandboxDeposit. Frozen
    // amounts of both come from SandboxDeposit.
    const auto cardBalances = [&srv](bool physical) {
        return sandboxSignedIn(srv, [&srv, physical](const SandboxRequest&, qint64 id) {
            SandboxAsset::Book& b = SandboxAsset::of(srv).book(id);
            SandboxDeposit::Cards& c = SandboxDeposit::of(srv).cards(id);
            const Decimal amount = physical ? c.physical : b.accountUsdt["VISA"];
            const Decimal frozen = physical ? c.physicalFrozen : c.virtualFrozen;
            // Card balances travel as JSON numbers.
            return SandboxReply::ok(QJsonObject{{"accountBalances", QJsonArray{QJsonObject{
                {"id", physical ? 2 : 1}, {"userId", QString::number(id)}, {"currencyId", 3}, {"currency", "USDT"},
                {"cardId", physical ? kPhysicalCard : kVirtualCard}, {"amount", number(amount)},
                {"frozen", number(frozen)}, {"balance", number(amount - frozen)}}}}});
        });
    };
    srv.addRoute("GET", QStringLiteral("/v1/spot/account/visa/virtual/balances"), cardBalances(false));
    srv.addRoute("GET", QStringLiteral("/v1/spot/account/visa/physical/balances"), cardBalances(true));
    srv.addRoute("GET", QStringLiteral("/v1/spot/account/visa/open/params"), [user](const SandboxRequest& r) {
        if (!user(r))
            return SandboxReply::logInAgain();
        // Sends the same feeRate the transfer below deducts, so the fee a page works out agrees
        // with the amount credited.
        return SandboxReply::ok(QJsonObject{{"cardType", r.query.queryItemValue(QStringLiteral("cardType"))}, {"kyc", true},
                                            {"transferInFeeRate", SandboxDeposit::feeRate.toDouble()}});
    });

    srv.addRoute("POST", QStringLiteral("/v1/earn/account/v2/balanceList"), sandboxSignedIn(srv, [&srv](const SandboxRequest&, qint64 id) {
        // The earn account is stored under FINANCE. It has no frozen part, so both fields carry
        // the same value.
        const QString v = text(SandboxAsset::of(srv).book(id).accountUsdt["FINANCE"]);
        return SandboxReply::ok(QJsonArray{QJsonObject{{"coin", "USDT"}, {"values", v}, {"amount", v}}});
    }));

    // Remembers the transfers already made. The shared pointer is copied into the handler and
    // keeps the set alive after this function returns; SandboxDeposit::reset() does not empty it.
    auto seen = std::make_shared<QSet<QString>>();
    // Checks everything first and changes balances only after the last check, so a refused
    // transfer leaves the balances as they were.
    srv.addRoute("POST", QStringLiteral("/v1/spot/fund/balance/transfer"), sandboxSignedIn(srv, [&srv, seen](const SandboxRequest& r, qint64 id) {
        const QJsonObject o = r.json().toObject();
        const QString bizId = o.value("bizId").toString();
        const QString from = o.value("from").toString(), to = o.value("to").toString();
        const QString coin = o.value("currency").toString().toLower();
        const auto amount = Decimal::parse(o.value("amount").toString());
        const QString card = o.value("ext").toString();
        static const QStringList accounts{"SPOT", "FUTURES_U", "INVEST", "FINANCE", "VISA"};
        // The test for a positive amount also guards the direction: a negative one would pass the
        // balance check and pull money out of the receiving account.
        if (bizId.isEmpty() || !accounts.contains(from) || !accounts.contains(to) || !amount || !(*amount > Decimal()))
            return SandboxReply::fail(1001, QStringLiteral("Invalid transfer request"));
        if (from == to)
            return SandboxReply::fail(1002, QStringLiteral("The two accounts must differ"));
        const bool usdtOnly = from == "FUTURES_U" || to == "FUTURES_U" || from == "VISA" || to == "VISA";
        if (usdtOnly && coin != QLatin1String("usdt"))
            return SandboxReply::fail(1003, QStringLiteral("Only USDT can be transferred to this account"));
        // The card in ext matters only when VISA is one of the sides; otherwise it is ignored.
        if ((from == "VISA" || to == "VISA") && card != kVirtualCard && card != kPhysicalCard)
            return SandboxReply::fail(1004, QStringLiteral("Card not found"));
        // The user id is part of the key, so two users may send the same bizId without blocking
        // each other.
        const QString once = QString::number(id) + QLatin1Char(':') + bizId;
        if (seen->contains(once))
            return SandboxReply::fail(1005, QStringLiteral("Duplicate transfer"));

        SandboxAsset::Book& b = SandboxAsset::of(srv).book(id);
        SandboxDeposit::Cards& cards = SandboxDeposit::of(srv).cards(id);
        SandboxAiLedger::Book* ai = SandboxAiLedger::of(srv).bookOf(r);
        // Must stay ahead of available() and move(), which use ai without a null test when INVEST
        // is a side.
        if ((from == "INVEST" || to == "INVEST") && (!ai || !ai->opened))
            return SandboxReply::fail(800000, QStringLiteral("AI Account Not Opened"));
        // Held by reference so that move() writes into the book of the asking session; a copy
        // would lose the change.
        SandboxSpotTrading::Holding& spot =
            SandboxSpotTrading::of(srv).account(SandboxSpotTrading::userOf(r)).coins[coin];
        // What may leave an account: the total less its frozen part for spot and the cards. An
        // earn account asked for a coin other than USDT has zero, so such a transfer ends with
        // 1006.
        const auto available = [&](const QString& key) -> Decimal {
            if (key == "SPOT")
                return spot.total - spot.frozen;
            if (key == "FUTURES_U")
                return SandboxAsset::of(srv).futures(id).available;
            if (key == "VISA")
                return card == kPhysicalCard ? cards.physical - cards.physicalFrozen
                                             : b.accountUsdt["VISA"] - cards.virtualFrozen;
            if (key == "INVEST")
                return ai->balances[coin];
            return coin == QLatin1String("usdt") ? b.accountUsdt[key] : Decimal();
        };
        // An amount equal to what is available passes, so a fresh physical card can send exactly
        // 77.
        if (*amount > available(from))
            return SandboxReply::fail(1006, QStringLiteral("Insufficient available balance"));
        // Adds a signed amount to one account. Its choice of account must match that in
        // available(), or the check would look at one balance and the move change another. The
        // last branch serves both earn and the virtual card.
        const auto move = [&](const QString& key, const Decimal& delta) {
            if (key == "SPOT")
                spot.total += delta;
            else if (key == "FUTURES_U")
                SandboxAsset::of(srv).moveFutures(id, delta);
            else if (key == "INVEST")
                ai->balances[coin] += delta;
            else if (key == "VISA" && card == kPhysicalCard)
                cards.physical += delta;
            else
                b.accountUsdt[key] += delta;
        };
        Decimal credited = *amount;
        // Only money going into the physical card pays the fee: of 50 sent, the sender loses 50
        // and the card gains 49.5. The 0.5 is credited to no account.
        if (to == "VISA" && card == kPhysicalCard)
            credited = *amount - *amount * Decimal::fromString(SandboxDeposit::feeRate);
        move(from, -*amount);
        move(to, credited);
        // Recorded only once the move is done, so a transfer refused for lack of funds can be sent
        // again with the same bizId.
        seen->insert(once);
        SandboxAsset::Bill bill;
        bill.currency = coin;
        // The record takes the view of the spot account: leaving SPOT is an outgoing entry, and
        // every other transfer, even FUTURES_U to VISA, is an incoming one.
        bill.type = from == "SPOT" ? QStringLiteral("TRANSFER_OUT") : QStringLiteral("TRANSFER_IN");
        bill.side = from == "SPOT" ? QStringLiteral("SUB") : QStringLiteral("ADD");
        bill.from = from;
        bill.to = to;
        // The amount sent, before the fee: 50 in the example above, not 49.5.
        bill.amount = *amount;
        bill.bizId = bizId;
        SandboxAsset::of(srv).addBill(id, bill);
        return SandboxReply::ok(QJsonValue(true));
    }));
}
