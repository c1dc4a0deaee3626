/*
 * Answers the card routes from in-memory books, one per user. withUser turns the request's token
 * into a user id, fetches or first seeds that user's book and hands both to the handler. A card
 * moves by status: create-order charges the ledger and adds it at 1, opencard or openvcard puts it
 * at 2, and the review hook ends at 5 with a number or at 3 without one. The handlers share one
 * State, whose counters run across users. The record and fund routes, installed last, reach the
 * same books through callbacks, so a card's balance is stored in one place only.
 */
#include "sandbox/src/ravu_card/sandbox_ravu_card.h"
#include "sandbox/src/ravu_card/sandbox_ravu_card_records.h"

#include "sandbox/src/ravu_card/sandbox_ravu_card_funds.h"

#include "platform/decimal/decimal.h"
#include "sandbox/src/asset/sandbox_asset.h"
#include "sandbox/src/sandbox_server.h"
#include "sandbox/src/sandbox_types.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <memory>

namespace {

using namespace sandbox_ravu_card;

// One card, from its order onwards. cardNumber, cvv and expiry stay empty until a review approves
// the card, so get-cvv reads an empty number as not issued. amount is decimal text that the fund
// routes parse and write back, so it must always hold a valid number.
struct Card
{
    qint64 id = 0;
    qint64 userId = 0;
    int cardType = 2;   // 1 physical, 2 virtual
    int cardStatus = 1; // 1 unverified ... 5 issued, 6 frozen
    QString cardNumber, amount = QStringLiteral("0"), coin, merOrderNo, orderNo;
    QString cvv, expiry, createTime, completeTime, settleAmount, fullAddress, firstName, lastName;
};

// One user's card data. The seeded flag tells a book that is already set up from one the hash has
// just created; an empty card list could not, since an ordinary user starts with no cards.
struct Book
{
    QList<Card> cards;
    QJsonObject kycRecord; // the last physical opening, as sent
    // Compared with kPhysicalPledge when a physical card is ordered; at or above it the opening
    // fee is waived.
    Decimal stake;
    bool seeded = false;
};

// The data behind one installation of the routes. The counters serve all users together, so a card
// id or order number is given out once per State.
struct State
{
    // A reference to a Book holds only until another user's entry is inserted, because the hash
    // may then move its entries.
    QHash<qint64, Book> books;
    qint64 nextCard = 301;
    // Starts above the demo orders QV6999 and QV7000, so the first new order is QV7001 and cannot
    // collide with them.
    qint64 nextOrder = 7001;
    qint64 nextNumber = 1;
};

// Formats in UTC, so the text does not depend on the machine's time zone. Milliseconds are
// dropped: 1999 gives "1970-01-01 00:00:01".
QString cardTimeText(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// A 16-digit number with a valid Luhn check digit.
QString issueNumber(qint64 serial)
{
    // Six prefix digits and the serial padded to nine make 15, which leaves one place for the
    // check digit. Padding does not cut, so a serial above 999999999 would give a longer number.
    const QString body = QStringLiteral("400088") + QString::number(serial).rightJustified(9, QLatin1Char('0'));
    int sum = 0;
    // k counts digits from the right end. The digit at k = 0 is doubled because the check digit
    // will be appended after it, which puts it second from the right.
    for (qsizetype i = body.size() - 1, k = 0; i >= 0; --i, ++k) {
        int d = body[i].unicode() - u'0';
        // A doubled digit above 9 counts as the sum of its two digits, which is the same as
        // subtracting 9: 8 becomes 16 and then 7.
        if (k % 2 == 0 && (d *= 2) > 9)
            d -= 9;
        sum += d;
    }
    // The outer remainder turns 10 into 0 when the sum already ends in 0. Serial 1 has the body
    // 400088000000001 and the sum 2 + 8 + 7 + 8 = 25, so the check digit is 5 and the number
    // 4000880000000015.
    return body + QString::number((10 - sum % 10) % 10);
}

// The record query-kyc returns for the demo user before any opencard call. Its order number and
// full address match the demo physical card built in bookOf, so the two must be changed together.
QJsonObject demoKycRecord(qint64 userId)
{
    return {{"cardArea", "HK"}, {"businessScene", "ONLINE_SHOPPING"}, {"userId", userId},
            {"birthday", "1990-07-15"}, {"appKey", "sandbox-app"}, {"nonce", "n-1"}, {"sign", "sandbox-sign"},
            {"timestamp", qint64(1766800000000)}, {"merOrderNo", "QV7000"}, {"notifyUrl", "https://notify.example-ravu.com/card"},
            {"firstName", "Demo"}, {"lastName", "User"}, {"countryCode", "65"}, {"phone", "81234567"},
            {"email", "demo@ravu.test"}, {"line1", "12 Marina Boulevard"}, {"line2", "Marina Bay"}, {"line3", "Downtown Core"},
            {"postalCode", "018982"}, {"city", "Singapore"}, {"addressCountry", "3"},
            {"deliveryLine1", "12 Marina Boulevard"}, {"deliveryLine2", "Marina Bay"}, {"deliveryLine3", "Downtown Core"},
            {"deliveryPostalCode", "018982"}, {"deliveryCity", "Singapore"}, {"deliveryCountry", "3"},
            {"fullAddress", "12 Marina Boulevard, Marina Bay, Downtown Core, Singapore 018982"}, {"certType", "1"}, {"country", "3"},
            {"idNumber", "P1234567"}, {"idIssuanceDate", "2020-01-10"}, {"idExpiryDate", "2030-01-09"},
            {"faceImage", ""}, {"backImage", ""}, {"passImage", "https://static.example-ravu.com/kyc/demo-passport.png"},
            {"faceImageUrl", ""}, {"backImageUrl", ""}, {"passImageUrl", "https://static.example-ravu.com/kyc/demo-passport.png"}};
}

// Returns the user's book, filling it on first use. Later calls return it as it stands, so changes
// made by the routes are kept. The demo cards take their ids from the shared counter at that
// moment: they are 301 and 302 only if no other card was created before.
Book& bookOf(State& s, qint64 userId, const RavuCardAccounts& a, qint64 nowMs)
{
    Book& b = s.books[userId];
    if (b.seeded)
        return b;
    b.seeded = true;
    // isDemo may be unset; every user then starts with an empty book and a zero stake.
    if (a.isDemo && a.isDemo(userId)) {
        b.stake = Decimal(1200);
        Card v;
        v.id = s.nextCard++;
        v.userId = userId;
        v.cardType = 2;
        v.cardStatus = 5;
        v.cardNumber = kDemoVirtualNumber;
        v.amount = QStringLiteral("1234.56");
        v.coin = QStringLiteral("USD");
        v.merOrderNo = QStringLiteral("QV6999");
        v.orderNo = QStringLiteral("ORD-6999");
        v.cvv = QStringLiteral("318");
        v.expiry = QStringLiteral("12/29");
        // The LL suffix matters: 30 days are 2592000000 ms, more than a 32-bit int can hold. The
        // times count back from the first access, not from the installation.
        v.createTime = cardTimeText(nowMs - 30LL * 86400000);
        v.completeTime = cardTimeText(nowMs - 29LL * 86400000);
        v.settleAmount = QStringLiteral("20.00");
        v.firstName = QStringLiteral("Demo");
        v.lastName = QStringLiteral("User");
        Card p;
        p.id = s.nextCard++;
        p.userId = userId;
        p.cardType = 1;
        // Status 2 without a number: the review hook can decide this card at once, and get-cvv
        // refuses it until then.
        p.cardStatus = 2;
        p.coin = QStringLiteral("HKD");
        p.merOrderNo = QStringLiteral("QV7000");
        p.orderNo = QStringLiteral("ORD-7000");
        p.createTime = cardTimeText(nowMs - 2LL * 86400000);
        p.firstName = QStringLiteral("Demo");
        p.lastName = QStringLiteral("User");
        p.fullAddress = QStringLiteral("12 Marina Boulevard, Marina Bay, Downtown Core, Singapore 018982");
        b.cards = {v, p};
        b.kycRecord = demoKycRecord(userId);
    }
    return b;
}

// The card as the list, detail and review replies show it. cvv is always null here, because the
// code is handed out only by get-cvv. Until the card has a completion time, updateTime repeats the
// creation time.
QJsonObject cardJson(const Card& c)
{
    return {{"id", c.id}, {"userId", c.userId}, {"cardNumber", c.cardNumber}, {"amount", c.amount}, {"coin", c.coin},
            {"createTime", c.createTime}, {"updateTime", c.completeTime.isEmpty() ? c.createTime : c.completeTime},
            {"expireTime", c.expiry}, {"cardType", c.cardType}, {"cardStatus", c.cardStatus}, {"merOrderNo", c.merOrderNo},
            {"cvv", QJsonValue()}, {"cardExpiryDate", c.expiry}};
}

QJsonObject applyJson(const Card& c)
{
    // Folds the card status into three application results: issued (5) or frozen (6) gives 2,
    // rejected (3) stays 3, and anything else, such as ordered or under review, gives 1. The
    // reason text below is sent only for a rejected card.
    const int status = c.cardStatus == 5 || c.cardStatus == 6 ? 2 : c.cardStatus == 3 ? 3 : 1;
    return {{"merOrderNo", c.merOrderNo}, {"cardNumber", c.cardNumber}, {"orderNo", c.orderNo},
            {"appliedCardNumber", c.cardNumber}, {"settleAmount", c.settleAmount}, {"currency", c.coin},
            {"status", status}, {"createTime", c.createTime}, {"completeTime", c.completeTime},
            {"failReason", c.cardStatus == 3 ? QJsonValue("Document unreadable") : QJsonValue()}, {"ext", QJsonValue()},
            {"cardType", c.cardType}, {"cardStatus", c.cardStatus}, {"firstName", c.firstName},
            {"lastName", c.lastName}, {"countryCode", "65"}, {"phone", "81234567"}, {"fullAddress", c.fullAddress}};
}

QJsonArray products()
{
    // The fee and pledge come from the constants create-order charges by, so the shown price and
    // the charged one agree. The two recharge rates add up to 0.015, the rate the fund routes
    // apply to a top-up; changing one side means changing the other.
    const QJsonObject physical{{"id", 1}, {"cardType", 1}, {"transactionFee", 0.015}, {"atmWithdrawalFeeRate", 2},
                               {"spendingLimit", 100000}, {"withdrawalLimit", 20000}, {"collateralValue", kPhysicalFee},
                               {"updatedTime", "2026-11-01 10:00:00"}, {"createdTime", "2026-01-01 10:00:00"},
                               {"firstAmount", QJsonValue()}, {"firstAmountByUsdt", QJsonValue()},
                               {"atmWithdrawalFeeVal", 15}, {"currency", "HKD"}, {"image", "physical"}, {"tag", QJsonValue()},
                               {"pledgeValue", kPhysicalPledge}, {"rechargeFeeRate", 0.01}, {"rechargeFeeRatePlatform", 0.005},
                               {"rechargeAmount", 0}, {"payeeFeeRate", 0.008}, {"payeeThirdFeeRate", 0.002},
                               {"exchangeRate", "7.78"}, {"digitCurrency", "USDT"}};
    // Null marks a term that this product does not have, such as cash withdrawal fees or a pledge,
    // as opposed to a charge of 0.
    const QJsonObject virtualCard{{"id", 2}, {"cardType", 2}, {"transactionFee", 0.012}, {"atmWithdrawalFeeRate", QJsonValue()},
                                  {"spendingLimit", 0}, {"withdrawalLimit", 0}, {"collateralValue", kVirtualFee.toInt()},
                                  {"updatedTime", "2026-11-01 10:00:00"}, {"createdTime", "2026-01-01 10:00:00"},
                                  {"firstAmount", 20}, {"firstAmountByUsdt", kVirtualFirstAmountUsdt.toDouble()},
                                  {"atmWithdrawalFeeVal", QJsonValue()}, {"currency", "USD"}, {"image", "virtual"},
                                  {"tag", "TOP_PICK"}, {"pledgeValue", QJsonValue()}, {"rechargeFeeRate", 0.01},
                                  {"rechargeFeeRatePlatform", 0.005}, {"rechargeAmount", 0}, {"payeeFeeRate", QJsonValue()},
                                  {"payeeThirdFeeRate", QJsonValue()}, {"exchangeRate", "1.0"}, {"digitCurrency", "USDT"}};
    return {virtualCard, physical};
}

SandboxReply notYours()
{
    return SandboxReply::fail(4030, QStringLiteral("The request names another user"));
}

// Finds a card among this user's cards only, so another user's order number gives null. The
// pointer leads into the list, which lets callers edit the card in place; it must not be used
// after cards are added or removed.
Card* cardByOrder(Book& b, const QString& merOrderNo)
{
    // An empty order number matches nothing, so a request without "merOrderNo" ends as not found.
    for (Card& c : b.cards)
        if (!merOrderNo.isEmpty() && c.merOrderNo == merOrderNo)
            return &c;
    return nullptr;
}

// A "userId" in the body may only name the token's user.
bool namesAnother(const QJsonObject& body, qint64 user)
{
    const QJsonValue v = body.value(QLatin1String("userId"));
    if (v.isNull() || v.isUndefined())
        return false;
    // The id may come as text or as a number. Text that is no number reads as 0 and so counts as
    // another user: for user 7, "7" passes while 8 and "abc" are refused.
    const qint64 named = v.isString() ? v.toString().toLongLong() : v.toInteger(qint64(v.toDouble()));
    return named != user;
}

} // namespace

// Builds fresh state and registers the routes on it. Calling it again starts over with empty books
// and counters at their first values. Each callback in accounts may be unset except where a route
// needs it to grant something: without userOf nobody is signed in, and without takeResultFor no
// card code is given out.
void installRavuCardRoutes(SandboxServer& server, RavuCardAccounts accounts)
{
    // Shared ownership keeps the state and callbacks alive as long as any handler holds them, well
    // past the end of this function.
    auto s = std::make_shared<State>();
    auto a = std::make_shared<RavuCardAccounts>(std::move(accounts));
    SandboxServer* srv = &server;
    using Handler = std::function<SandboxReply(qint64, Book&, const SandboxRequest&)>;
    // Wraps a handler so that it runs only for a signed-in user and receives that user's own book.
    // Routes registered without it, such as the product list, answer without a token.
    const auto withUser = [s, a, srv](Handler f) {
        return [s, a, srv, f](const SandboxRequest& r) {
            const std::optional<qint64> user = a->userOf ? a->userOf(r) : std::nullopt;
            if (!user)
                return SandboxReply::pleaseSignIn();
            return f(*user, bookOf(*s, *user, *a, srv->nowMs()), r);
        };
    };
    const QString base = QStringLiteral("/v1/spot/account/qv-card/");

    server.addRoute("GET", base + "card-center/list", [](const SandboxRequest&) { return SandboxReply::ok(products()); });
    server.addRoute("GET", QStringLiteral("/v1/spot/account/public/card-rate/transaction-fee/*"),
                    [](const SandboxRequest&) { return SandboxReply::ok(0.015); });
    server.addRoute("GET", base + "card-exchange/*", [](const SandboxRequest& r) {
        return SandboxReply::ok(r.pathArgs.value(0) == QLatin1String("1") ? QStringLiteral("7.78") : QStringLiteral("1"));
    });

    server.addRoute("GET", base + "card/list", withUser([](qint64, Book& b, const SandboxRequest&) {
        QJsonArray list;
        for (const Card& c : b.cards)
            list.append(cardJson(c));
        return SandboxReply::ok(list);
    }));
    server.addRoute("GET", base + "card/detail/*", withUser([](qint64, Book& b, const SandboxRequest& r) {
        // Text that is no number becomes 0, an id no card has, and so ends in the not-found reply.
        const qint64 id = r.pathArgs.value(0).toLongLong();
        for (const Card& c : b.cards)
            if (c.id == id)
                return SandboxReply::ok(cardJson(c));
        return SandboxReply::fail(4004, QStringLiteral("Card not found"));
    }));
    server.addRoute("GET", base + "pledage/*", withUser([](qint64 user, Book& b, const SandboxRequest& r) {
        if (r.pathArgs.value(0).toLongLong() != user)
            return notYours();
        return SandboxReply::ok(b.stake.toDouble());
    }));

    server.addRoute("POST", base + "create-order", withUser([s, srv](qint64 user, Book& b, const SandboxRequest& r) {
        const QJsonObject body = r.json().toObject();
        if (namesAnother(body, user))
            return notYours();
        // Only the number 1 orders a physical card; a missing or different type is taken as
        // virtual.
        const int type = body.value(QLatin1String("cardType")).toInt() == 1 ? 1 : 2;
        // A physical card costs 100 USDT, or nothing from a stake of 1000, so the demo user with
        // 1200 pays 0. A virtual card costs its fee plus the first top-up: 10 + 20.004 = 30.004.
        const Decimal fee = type == 1 ? (b.stake >= Decimal(kPhysicalPledge) ? Decimal() : Decimal(kPhysicalFee))
                                      : Decimal::fromString(kVirtualFee) + Decimal::fromString(kVirtualFirstAmountUsdt);
        SandboxAsset& ledger = SandboxAsset::of(*srv);
        const Decimal held = ledger.book(user).accountUsdt[QStringLiteral("ravu_CARD")];
        if (held < fee)
            return SandboxReply::fail(kInsufficientBalance, QStringLiteral("Insufficient USDT balance in the card account"));
        // The charge comes after all the checks, so a refused order leaves the ledger, the
        // counters and the card list unchanged. A balance equal to the fee is enough.
        ledger.setAccount(user, QStringLiteral("ravu_CARD"), held - fee);
        Card c;
        c.id = s->nextCard++;
        c.userId = user;
        c.cardType = type;
        c.coin = type == 1 ? QStringLiteral("HKD") : QStringLiteral("USD");
        // One number serves both texts, so an order's QV and ORD references always end in the same
        // digits.
        const qint64 order = s->nextOrder++;
        c.merOrderNo = QStringLiteral("QV%1").arg(order);
        c.orderNo = QStringLiteral("ORD-%1").arg(order);
        c.createTime = cardTimeText(srv->nowMs());
        b.cards.append(c);
        return SandboxReply::ok(QJsonObject{{"merOrderNo", c.merOrderNo}, {"h5url", QJsonValue()}, {"msg", QJsonValue()}, {"code", 0}});
    }));

    server.addRoute("POST", base + "v2/query-kyc", withUser([](qint64, Book& b, const SandboxRequest&) {
        return b.kycRecord.isEmpty() ? SandboxReply::ok() : SandboxReply::ok(b.kycRecord);
    }));
    server.addRoute("POST", base + "opencard", withUser([](qint64 user, Book& b, const SandboxRequest& r) {
        const QJsonObject body = r.json().toObject();
        if (namesAnother(body, user))
            return notYours();
        Card* c = cardByOrder(b, body.value(QLatin1String("merOrderNo")).toString());
        // A physical card can be opened when it is newly ordered or after a rejection, which
        // allows a second try on the same order without a new fee. One already under review or
        // issued is refused.
        if (!c || c->cardType != 1 || (c->cardStatus != 1 && c->cardStatus != 3))
            return SandboxReply::fail(4002, QStringLiteral("No open physical card order"));
        // toString gives an empty text for a JSON number, so these fields must be sent as strings;
        // a numeric certType counts as missing.
        for (const char* key : {"firstName", "lastName", "idNumber", "deliveryLine1", "deliveryCity", "certType", "country"})
            if (body.value(QLatin1String(key)).toString().isEmpty())
                return SandboxReply::fail(4001, QStringLiteral("Incomplete card holder information"));
        // Certificate type "1" is checked by its passport picture, every other type by the front
        // picture.
        const bool passport = body.value(QLatin1String("certType")).toString() == QLatin1String("1");
        if ((passport ? body.value("passImage") : body.value("faceImage")).toString().isEmpty())
            return SandboxReply::fail(4001, QStringLiteral("The document pictures are missing"));
        // From here on nothing can fail, so a refused request never leaves a card half filled in.
        c->cardStatus = 2;
        c->firstName = body.value("firstName").toString();
        c->lastName = body.value("lastName").toString();
        QStringList address;
        // Empty parts are left out, so a missing second or third line does not leave a double
        // comma in the address.
        for (const char* key : {"deliveryLine1", "deliveryLine2", "deliveryLine3", "deliveryCity", "deliveryPostalCode"})
            if (const QString part = body.value(QLatin1String(key)).toString(); !part.isEmpty())
                address << part;
        c->fullAddress = address.join(QStringLiteral(", "));
        QJsonObject record = body;
        // Overwrites whatever the body said, so the stored record carries the token's user and the
        // address built here.
        record.insert("userId", user);
        record.insert("fullAddress", c->fullAddress);
        b.kycRecord = record;
        return SandboxReply::ok(QJsonObject{{"merOrderNo", c->merOrderNo}, {"status", "PROCESSING"}});
    }));
    server.addRoute("POST", base + "openvcard", withUser([a](qint64 user, Book& b, const SandboxRequest& r) {
        const QJsonObject body = r.json().toObject();
        // The identity level is tested before the fields, so an unverified user gets this reply
        // even for an incomplete form. An unset callback skips the test.
        if (a->basicKycStatus && a->basicKycStatus(user) != 2)
            return SandboxReply::fail(4005, QStringLiteral("Identity verification is required"));
        for (const char* key : {"merOrderNo", "businessScene", "cardArea", "firstName", "lastName", "email", "birthday"})
            if (body.value(QLatin1String(key)).toString().isEmpty())
                return SandboxReply::fail(4001, QStringLiteral("Incomplete card holder information"));
        Card* c = cardByOrder(b, body.value(QLatin1String("merOrderNo")).toString());
        // Unlike the physical opening, this takes only a card at status 1, not one that was
        // rejected.
        if (!c || c->cardType != 2 || c->cardStatus != 1)
            return SandboxReply::fail(4002, QStringLiteral("No open virtual card order"));
        c->cardStatus = 2;
        c->firstName = body.value("firstName").toString();
        c->lastName = body.value("lastName").toString();
        return SandboxReply::ok(QJsonObject{{"merOrderNo", c->merOrderNo}, {"status", "PROCESSING"}});
    }));
    server.addRoute("POST", base + "getKHead", withUser([](qint64, Book&, const SandboxRequest&) {
        // The issuer's own order, not alphabetical: the client keeps it.
        nlohmann::ordered_json tree = nlohmann::ordered_json::object();
        // ordered_json keeps keys as inserted, while a QJsonObject would sort them and put
        // ADVERTISING first.
        tree["TRAVEL"]["SG"] = nlohmann::ordered_json::array({"H3"});
        tree["ONLINE_SHOPPING"]["SG"] = nlohmann::ordered_json::array({"H1"});
        tree["ONLINE_SHOPPING"]["HK"] = nlohmann::ordered_json::array({"H2"});
        // This branch has its list directly under the scene, with no area level between, so a
        // reader of the tree must handle both depths.
        tree["ADVERTISING"] = nlohmann::ordered_json::array({"H4"});
        return SandboxReply::okJson(tree);
    }));
    server.addRoute("POST", base + "apply-query", withUser([](qint64, Book& b, const SandboxRequest& r) {
        const Card* c = cardByOrder(b, r.json().toObject().value(QLatin1String("merOrderNo")).toString());
        if (!c)
            return SandboxReply::fail(4004, QStringLiteral("Application not found"));
        return SandboxReply::ok(applyJson(*c));
    }));
    server.addRoute("GET", base + "get-cvv/*", withUser([a](qint64 user, Book& b, const SandboxRequest& r) {
        // The verification result is taken before the card is looked up, so it is used up even if
        // the card turns out not to be issued. An unset callback counts as no result.
        const std::optional<qint64> granted =
            a->takeResultFor ? a->takeResultFor(r.query.queryItemValue(QStringLiteral("faResultId")), kSecretsBiz) : std::nullopt;
        if (!granted || *granted != user)
            return SandboxReply::fail(4010, QStringLiteral("Security verification required"));
        const Card* c = cardByOrder(b, r.pathArgs.value(0));
        if (!c || c->cardNumber.isEmpty())
            return SandboxReply::fail(4004, QStringLiteral("Card not issued"));
        return SandboxReply::ok(QJsonObject{{"cardNo", c->cardNumber}, {"expiry", c->expiry}, {"cvv", c->cvv}});
    }));

    // ---- test hooks ----------------------------------------------------------------------------
    server.addRoute("POST", QStringLiteral("/sandbox/ravuCard/review"), withUser([s, srv](qint64, Book& b, const SandboxRequest& r) {
        const QJsonObject o = r.json().toObject();
        Card* c = cardByOrder(b, o.value(QLatin1String("merOrderNo")).toString());
        // Only a card at status 2 can be decided, so one decision cannot be followed by another
        // for the same opening.
        if (!c || c->cardStatus != 2)
            return SandboxReply::fail(400, QStringLiteral("no card under review with that order"));
        c->completeTime = cardTimeText(srv->nowMs());
        // A missing or non-boolean "approve" reads as false and rejects the card.
        if (o.value(QLatin1String("approve")).toBool()) {
            c->cardStatus = 5;
            c->cardNumber = issueNumber(s->nextNumber++);
            // Always three digits, from 100 to 999. Card id 301 gives 11137, the remainder 337 and
            // so 437.
            c->cvv = QString::number(100 + (c->id * 37) % 900);
            c->expiry = QStringLiteral("12/30");
            c->settleAmount = c->cardType == 2 ? QStringLiteral("20.00") : QStringLiteral("0.00");
            // A virtual card starts with the first top-up its order paid for, a physical one with
            // nothing.
            c->amount = c->cardType == 2 ? QStringLiteral("20") : QStringLiteral("0");
        } else {
            c->cardStatus = 3;
        }
        return SandboxReply::ok(cardJson(*c));
    }));
    server.addRoute("POST", QStringLiteral("/sandbox/ravuCard/stake"), withUser([](qint64, Book& b, const SandboxRequest& r) {
        // Formatting with eight decimals before parsing keeps the binary tail of a double out of
        // the stake, which matters at the pledge limit. A missing amount sets it to 0.
        b.stake = Decimal::fromString(QString::number(r.json().toObject().value(QLatin1String("amount")).toDouble(), 'f', 8));
        return SandboxReply::ok(b.stake.toDouble());
    }));

    // ---- fund flows and transactions (sandbox_ravu_card_records.cpp) ----------------------------
    installRavuCardRecordRoutes(
        server, [a](const SandboxRequest& r) { return a->userOf ? a->userOf(r) : std::nullopt; },
        [a](qint64 user) { return a->isDemo && a->isDemo(user); },
        [s, a, srv](qint64 user) {
            // Copies the cards at each call, so the record routes see the current status and
            // balance. Going through bookOf also seeds the book if this is the user's first
            // request.
            QList<RavuCardRecordCard> out;
            for (const Card& c : bookOf(*s, user, *a, srv->nowMs()).cards)
                out.append({c.id, c.cardType, c.cardStatus, c.cardNumber, c.amount, c.coin});
            return out;
        });

    // ---- money moves: top-up, payees and remittance ----
    RavuCardFundsAccess funds;
    funds.userOf = a->userOf;
    funds.isDemo = a->isDemo;
    funds.cards = [s, a, srv](qint64 user) {
        QList<RavuCardFundCard> out;
        for (const Card& c : bookOf(*s, user, *a, srv->nowMs()).cards)
            out.append({c.id, c.cardType, c.cardStatus, c.coin, Decimal::fromString(c.amount)});
        return out;
    };
    funds.setCardAmount = [s, a, srv](qint64 user, qint64 cardId, const Decimal& amount) {
        // The fund routes hold only copies of the cards, so a new balance has to be written back
        // here. An id the user does not have changes nothing.
        for (Card& c : bookOf(*s, user, *a, srv->nowMs()).cards)
            if (c.id == cardId)
                c.amount = amount.toPlainString(true);
    };
    // The callbacks must be filled in before this call, since the structure is moved away here.
    installRavuCardFundRoutes(server, std::move(funds));
}
