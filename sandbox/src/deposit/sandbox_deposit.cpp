/*
 * Answers the deposit and coin-purchase requests mostly from fixed tables and hashes, so the same
 * question gets the same answer without stored addresses or orders. A coin id picks its rows in
 * networksOf, and each row's network id carries the coin id back, which is how the address route
 * finds its row again. What can change is the purchase flags and the card balances held by
 * SandboxDeposit; credited money goes to the spot book and the asset records instead. Registration
 * resets that state, then adds the routes, the transfer routes last.
 */
#include "sandbox/src/deposit/sandbox_deposit.h"

#include "sandbox/src/accounts/sandbox_accounts.h"
#include "sandbox/src/asset/sandbox_asset.h"
#include "sandbox/src/coin_logos/sandbox_coin_logos.h"
#include "sandbox/src/sandbox_server.h"
#include "sandbox/src/spot_trading/sandbox_spot_trading.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonArray>
#include <QUrlQuery>
#include <nlohmann/json.hpp>

// Defined in sandbox_transfer.cpp and declared here because no header carries it, so both
// signatures must be changed together.
void installSandboxTransfer(SandboxServer& server);

namespace {
using json = nlohmann::ordered_json;

json currency(const char* name, const char* description)
{
    return json{{"name", name},
                {"description", description},
                {"icon", std::string("https://static.ravu.test/coin/") + name + ".png"}};
}

// Builds the lists of coins and currencies for the purchase page. A signed-out caller gets
// buyStatus 0 whatever the flag says, while kycStatus is passed on unchanged.
json supportCoin(const SandboxServer& server, bool signedIn, int buyStatus, int kycStatus)
{
    json crypto = json::array({currency("USDT", "Tether"), currency("BTC", "Bitcoin"), currency("ETH", "Ethereum"),
                               currency("SOL", "Solana"), currency("USDC", "USD Coin")});
    // Fiat currencies draw the pictures the preferences' currency list draws, not coin logos.
    const auto fiatCurrency = [&](const char* name, const char* description) {
        json c = currency(name, description);
        // Overwrites the coin-logo address that currency() has just filled in, so this must come
        // after that call.
        c["icon"] = sandboxFiatPictureUrl(server, QString::fromLatin1(name)).toStdString();
        return c;
    };
    json fiat = json::array({fiatCurrency("USD", "US Dollar"), fiatCurrency("EUR", "Euro"), fiatCurrency("GBP", "British Pound"),
                             fiatCurrency("AUD", "Australian Dollar"), fiatCurrency("JPY", "Japanese Yen"),
                             fiatCurrency("TRY", "Turkish Lira")});
    return json{{"cryptoCurrencies", crypto},
                {"currencies", fiat},
                {"kycStatus", kycStatus},
                {"buyStatus", signedIn ? buyStatus : 0}};
}

// One deposit network of a coin. The rows below are filled by position, so a new field belongs at
// the end with a default, as noAddress has; in the middle it would shift the values of every row.
struct Net
{
    // Coin id times 100 plus a number within the coin: 302 is the second number of coin 3. The
    // address route divides by 100 to get the coin back, so a coin can have at most 99 networks.
    qint64 id;
    const char* chain;
    const char* protocol;
    int confirmations;
    const char* min;
    int depositStatus, relationStatus, needMemo;
    const char* contract;
    // Set for networks that answer without a usable deposit address. Together with needMemo it
    // means that only the memo is absent.
    bool noAddress = false;
};

/// The networks of a coin by its catalogue id, in the server's order (not by usability).
QList<Net> networksOf(qint64 id)
{
    switch (id) {
    case 1: return {{101, "BTC", "", 2, "0.0001", 1, 1, 0, ""}, {102, "Lightning", "", 1, "0.00001", 0, 1, 0, ""}};
    case 2: return {{201, "ETH", "ERC20", 12, "0.005", 1, 1, 0, ""},
                    {202, "Arbitrum One", "", 20, "0.002", 1, 1, 0, ""}};
    case 3: return {{303, "BSC", "BEP20", 15, "1", 1, 0, 0, "0x55d398326f99059ff775485246999027b3197955"},
                    {301, "TRX", "TRC20", 20, "1", 1, 1, 0, "TR7NHqjeKQxGTCi8q8ZY4pL8otSzgjLj6t"},
                    {302, "ETH", "ERC20", 12, "10", 1, 1, 0, "0xdac17f958d2ee523a2206206994597c13d831ec7"}};
    case 6: return {{601, "XRP", "", 1, "20", 1, 1, 1, ""}};
    case 10: return {{1001, "LTC", "", 6, "0.01", 1, 1, 0, "", true}};
    case 12: return {{1201, "TON", "", 1, "0.5", 1, 1, 1, "", true}};
    // A coin without its own row gets one open network with an empty chain name; coin 5 gets
    // network 501. The currency route then shows the coin's code as the chain.
    default: return {{id * 100 + 1, "", "", 12, "0.01", 1, 1, 0, ""}};
    }
}

/// One id per chain, shared by every coin on it (withdrawal addresses are matched per chain).
qint64 chainIdOf(const QString& chain, qint64 coinId)
{
    // The position in this list plus one is the chain id, so ETH is 3 for both coin 2 and coin 3.
    // Add new chains at the end, since inserting one renumbers those after it.
    static const QStringList chains = {"BTC", "Lightning", "ETH", "Arbitrum One", "BSC", "TRX", "XRP", "LTC", "TON"};
    const int i = chains.indexOf(chain);
    // A chain not in the list, including the empty name of the default row, gets an id of its own
    // coin: coin 5 gives 1005. The offset keeps these clear of the small listed ids.
    return i >= 0 ? i + 1 : 1000 + coinId;
}

// Looks up a coin's code in the fixture, reading the file anew on each call. An unreadable file
// and an unknown id both give an empty string, which the currency route turns into an empty list.
QString codeOf(SandboxServer& s, qint64 id)
{
    QFile f(QDir(s.fixturesDir()).filePath(QStringLiteral("spot_currencies.json")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QJsonArray coins = QJsonDocument::fromJson(f.readAll()).object().value(QStringLiteral("currencies")).toArray();
    for (const QJsonValue& c : coins)
        if (c.toObject().value(QStringLiteral("id")).toInteger() == id)
            return c.toObject().value(QStringLiteral("currency")).toString();
    return {};
}

// Makes a text of the given length that depends on nothing but the seed, which keeps addresses
// stable across calls and restarts.
QString hashText(const QString& seed, int length)
{
    static const char alphabet[] = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz";
    const QByteArray h = QCryptographicHash::hash(seed.toUtf8(), QCryptographicHash::Sha256);
    QString out;
    // The hash has 32 bytes and the index wraps round, so in a text of 33 characters the last
    // repeats the first. The cast to quint8 matters because a plain char may be negative and would
    // index before the alphabet; the minus one leaves out its closing null.
    for (int i = 0; i < length; ++i)
        out += QLatin1Char(alphabet[quint8(h[i % h.size()]) % (sizeof(alphabet) - 1)]);
    return out;
}

// Makes the nth purchase order, varying its fields by the remainders of n so that a list shows
// different mixes. Order 6 is 250.00 EUR by Apple Pay for BTC; order 4 is 100.00 EUR for USDT and
// has a null transferToAccount. Only statuses 2 and 4 carry a transaction id.
json order(int n, const char* detail, int status, qint64 created)
{
    const std::string num = std::to_string(n);
    return json{{"id", "otc-" + num},
                {"orderId", "TK" + std::to_string(1000000 + n)},
                {"feeAmount", "3.49"},
                {"userId", 10000000001LL},
                {"currency", n % 3 == 0 ? "BTC" : "USDT"},
                {"currencyCoin", n % 2 == 0 ? "EUR" : "USD"},
                {"paymentChanel", n % 2 == 0 ? "Apple Pay" : "Visa"},
                {"paymentAmount", n % 3 == 0 ? "250.00" : "100.00"},
                {"price", n % 3 == 0 ? "97000.12" : "1.0012"},
                {"chain", "TRC20"},
                {"transferToAccount", n % 4 == 0 ? json(nullptr) : json("Spot")},
                {"address", "TQ7sandboxDepositAddress0000000001"},
                {"blockLink", "https://tronscan.org/#/transaction/"},
                {"completeBlockLink", "https://tronscan.org/#/transaction/ab12" + num},
                {"transactionId", status == 2 || status == 4 ? "ab12cd34ef56" + num : ""},
                {"tradeLink", ""},
                {"completeTradeLink", ""},
                {"memo", ""},
                {"status", status},
                {"detailStatus", detail},
                {"amount", n % 3 == 0 ? "0.00254" : "96.51"},
                {"confirmations", 20},
                {"maxConfirmations", 20},
                {"createdTimes", created},
                {"confirmTimes", created + 60000},
                {"updatedTimes", created + 120000}};
}
} // namespace

// The server is the QObject parent and so deletes this part, which lets _server be a plain
// reference.
SandboxDeposit::SandboxDeposit(SandboxServer& server) : QObject(&server), _server(server)
{
    setObjectName(kPartName);
}

// The first call for a user creates the cards with the default amounts of the struct. The
// reference points into the hash, so don't keep it across a call for another user or a reset:
// growing or clearing the hash leaves it dangling.
SandboxDeposit::Cards& SandboxDeposit::cards(qint64 userId)
{
    return _cards[userId];
}

// Repeats the initial values given in the header, so a changed default must be changed in both
// places. Emptying the hash is enough for the cards, as cards() makes them afresh.
void SandboxDeposit::reset()
{
    buyStatus = 1;
    kycStatus = 0;
    depositAccount = QStringLiteral("SPOT");
    _cards.clear();
}

// Moves the balance first and then writes the matching DEPOSIT record. The amount is not checked
// here; the credit route refuses zero and negative amounts before calling, and other callers must
// do the same.
void SandboxDeposit::credit(qint64 userId, const QString& coin, const Decimal& amount)
{
    SandboxSpotTrading::of(_server).creditUser(userId, coin, amount);
    SandboxAsset::Bill bill;
    bill.currency = coin.toLower();
    bill.type = QStringLiteral("DEPOSIT");
    bill.side = QStringLiteral("ADD");
    bill.amount = amount;
    SandboxAsset::of(_server).addBill(userId, bill);
}

void SandboxDeposit::installRoutes()
{
    SandboxServer& srv = _server;
    // Captured by value in the handlers below, since they run long after this function has
    // returned.
    const auto user = [this](const SandboxRequest& r) { return sandboxSessionUserId(_server, r); };

    srv.addRoute("GET", QStringLiteral("/v1/spot/wallet/third-deposit/support-coin"), [this, user](const SandboxRequest& r) {
        // The flags are read at each request, so a change through the status route shows in the
        // next answer.
        return SandboxReply::okJson(supportCoin(_server, !SandboxSpotTrading::userOf(r).isEmpty(), buyStatus, kycStatus));
    });

    srv.addRoute("GET", QStringLiteral("/v1/spot/balance/public/currency/*"), [this](const SandboxRequest& r) {
        const qint64 id = r.pathArgs.value(0).toLongLong();
        const QString code = codeOf(_server, id);
        if (code.isEmpty())
            return SandboxReply::ok(QJsonArray());
        QJsonArray out;
        // Counts down along the list, so the order of rows in networksOf decides the weight: for
        // coin 3, network 303 gets 10, 301 gets 9 and 302 gets 8.
        int weight = 10;
        for (const Net& n : networksOf(id)) {
            // Only the displayed name falls back to the coin's code. The chain id below is worked
            // out from the raw, possibly empty name, which is what leads to the 1000-based id.
            const QString chain = QString::fromLatin1(n.chain).isEmpty() ? code : QString::fromLatin1(n.chain);
            QJsonObject o{{"id", n.id},
                          {"currencyId", id},
                          {"currency", code},
                          {"chainId", chainIdOf(QString::fromLatin1(n.chain), id)},
                          {"chain", chain},
                          {"protocol", QString::fromLatin1(n.protocol)},
                          {"weight", weight--},
                          {"isNeedMemo", n.needMemo},
                          {"confirmations", n.confirmations},
                          {"depositMinAmount", QString::fromLatin1(n.min)},
                          {"withdrawMinAmount", QString::fromLatin1(n.min)},
                          {"withdrawPrecision", 6},
                          {"depositStatus", n.depositStatus},
                          {"withdrawStatus", 1},
                          {"relationDepositStatus", n.relationStatus},
                          {"relationWithdrawStatus", 1},
                          {"supportDepositSpeed", 0},
                          {"tradeLink", "https://explorer.ravu.test/tx/"},
                          {"blockLink", "https://explorer.ravu.test/block/"},
                          {"withdrawNeedMemo", n.needMemo}};
            // Tests the first character, so a native coin's empty contract leaves the key out of
            // the answer altogether.
            if (*n.contract)
                o.insert("contract", QString::fromLatin1(n.contract));
            out.append(o);
        }
        return SandboxReply::ok(out);
    });

    // Gives the signed-in user's address on one network, named by the network id from the currency
    // route. An id that matches no row leaves both flags false and goes on to the prefix choice
    // below.
    srv.addRoute("GET", QStringLiteral("/v1/spot/wallet/deposit/address"), sandboxSignedIn(_server, [](const SandboxRequest& r, qint64 id) {
        const qint64 network = r.query.queryItemValue(QStringLiteral("id")).toLongLong();
        const qint64 coin = network / 100;
        bool noAddress = false, memo = false;
        for (const Net& n : networksOf(coin))
            if (n.id == network) {
                noAddress = n.noAddress;
                memo = n.needMemo;
            }
        // User and network together, such as "7:301", so two users differ on one network and one
        // user differs between networks.
        const QString seed = QString::number(id) + QLatin1Char(':') + QString::number(network);
        // This case and the next must return before an address is made: network 1001 ends here
        // with both texts empty, and 1201 ends in the next one with an address but no memo.
        if (noAddress && !memo)
            return SandboxReply::ok(QJsonObject{{"address", ""}, {"memo", ""}});
        if (noAddress && memo) // the address exists but its memo has not been made yet
            return SandboxReply::ok(QJsonObject{{"address", "UQ" + hashText(seed, 46)}, {"memo", ""}});
        QString address;
        // The prefix follows the coin, except for coin 3, where only network 301 takes the T form;
        // 302 and 303 fall through to the last branch. That branch writes the 20 bytes of SHA-1 as
        // 40 hex digits after 0x.
        if (network / 100 == 3 && network % 100 == 1)
            address = QStringLiteral("T") + hashText(seed, 33);
        else if (network / 100 == 1)
            address = QStringLiteral("bc1q") + hashText(seed, 38).toLower();
        else if (network / 100 == 6)
            address = QStringLiteral("r") + hashText(seed, 33);
        else
            address = QStringLiteral("0x") + QString::fromLatin1(QCryptographicHash::hash(seed.toUtf8(), QCryptographicHash::Sha1).toHex());
        QJsonObject data{{"address", address}};
        // The remainder plus the offset lies between 100000000 and 999999999, so a memo has
        // exactly nine digits. Networks without a memo send an empty string, not a missing key.
        data.insert("memo", memo ? QString::number(100000000 + (qHash(seed) % 900000000)) : QString());
        return SandboxReply::ok(data);
    }));

    srv.addRoute("GET", QStringLiteral("/v1/spot/wallet/deposit/config"), [this, user](const SandboxRequest& r) {
        if (!user(r))
            return SandboxReply::logInAgain();
        return SandboxReply::ok(QJsonObject{{"transferToAccount", depositAccount}});
    });

    srv.addRoute("POST", QStringLiteral("/sandbox/deposit/credit"), [this, user](const SandboxRequest& r) {
        const QJsonObject o = r.json().toObject();
        // The account is chosen in three steps: a userId in the body wins over the session, and
        // the demo account is searched for only when neither gives one. userId is read as a JSON
        // number.
        std::optional<qint64> id = user(r);
        if (o.contains("userId"))
            id = o.value("userId").toInteger();
        if (!id) {
            // The loop runs to the end, so with several matching tokens the last one decides.
            for (const QString& token : SandboxSpotTrading::of(_server).knownUsers()) {
                const auto u = sandboxTokenUserId(_server, token);
                if (u && sandboxIsDemoUser(_server, *u))
                    id = u;
            }
        }
        // The amount is read as a JSON string, and the default applies to a missing value and to
        // any other type: "250" credits 250, but a bare 250 credits 100.
        const auto amount = Decimal::parse(o.value("amount").toString(QStringLiteral("100")));
        if (!id || !amount || !(*amount > Decimal()))
            return SandboxReply::fail(400, QStringLiteral("no such user or amount"));
        // Called for its effect and not its result, and before credit(), which goes round the
        // user's spot sessions.
        if (!SandboxSpotTrading::userOf(r).isEmpty())
            SandboxSpotTrading::of(_server).account(SandboxSpotTrading::userOf(r)); // the asking session's book
        credit(*id, o.value("currency").toString(QStringLiteral("usdt")), *amount);
        return SandboxReply::ok(QJsonObject{{"userId", QString::number(*id)}});
    });

    srv.addRoute("POST", QStringLiteral("/sandbox/otc/status"), [this](const SandboxRequest& r) {
        const QJsonObject o = r.json().toObject();
        // The current value is the default, so a body with only kycStatus leaves buyStatus as it
        // was.
        buyStatus = o.value("buyStatus").toInt(buyStatus);
        kycStatus = o.value("kycStatus").toInt(kycStatus);
        return SandboxReply::ok();
    });

    srv.addRoute("GET", QStringLiteral("/v1/spot/wallet/third-deposit/third-deposit-address"), [this, user](const SandboxRequest& r) {
        if (!user(r))
            return SandboxReply::logInAgain();
        const QString crypto = r.query.queryItemValue(QStringLiteral("cryptoCoin"));
        // The key is spelled this way in the request; correcting it here alone would make every
        // purchase fail with 3001.
        const QString fiat = r.query.queryItemValue(QStringLiteral("faitCoin"));
        if (crypto.isEmpty() || fiat.isEmpty())
            return SandboxReply::fail(3001, QStringLiteral("Please choose a coin and a currency"));
        // The provider's page is on the provider's own https site (the app opens no other scheme);
        // the sandbox serves plain http only, so no local address would open.
        QUrl page(QStringLiteral("https://buy.example-ravu.com/checkout"));
        page.setQuery(QUrlQuery{{QStringLiteral("crypto"), crypto}, {QStringLiteral("fiat"), fiat}});
        QUrl web = page;
        QUrlQuery webQuery(page);
        // The two addresses differ only in this item: the app's ends in crypto=USDT&fiat=EUR, the
        // web one adds web=1.
        webQuery.addQueryItem(QStringLiteral("web"), QStringLiteral("1"));
        web.setQuery(webQuery);
        return SandboxReply::ok(QJsonObject{{"url_app", page.toString()}, {"url", web.toString()}});
    });

    srv.addRoute("GET", QStringLiteral("/v1/spot/wallet/third-deposit/buy-coin-history"), [this, user](const SandboxRequest& r) {
        if (!user(r))
            return SandboxReply::logInAgain();
        // Pairs each detail status with its broad status. The 45 orders go round these 12 pairs,
        // so order 13 is pending_payment again.
        static const std::vector<std::pair<const char*, int>> kinds{
            {"pending_payment", 1}, {"completed", 2},        {"crypto_transferred", 4}, {"declined", 3},
            {"refunded", 5},        {"pending", 1},          {"expired", 3},            {"completed", 2},
            {"payment_pending_transfer", 1}, {"cancelled", 3}, {"pending_deposit", 1},  {"mystery", 0}};
        const QString status = r.query.queryItemValue(QStringLiteral("status"));
        const QString coin = r.query.queryItemValue(QStringLiteral("currency")).toUpper();
        const qint64 start = r.query.queryItemValue(QStringLiteral("startTime")).toLongLong();
        const qint64 endQ = r.query.queryItemValue(QStringLiteral("endTime")).toLongLong();
        // A missing or zero endTime means up to now.
        const qint64 end = endQ ? endQ : _server.nowMs() + 1;
        // Orders are placed back from the asked end, so every range of a few weeks shows some.
        const qint64 now = qMin(end, _server.nowMs());
        json all = json::array();
        for (int n = 1; n <= 45; ++n) {
            const auto& [detail, st] = kinds[size_t(n - 1) % kinds.size()];
            // Orders lie 13 hours apart: the first is 13 hours old and the 45th 585 hours, a
            // little over 24 days. A startTime 26 hours back therefore keeps orders 1 and 2.
            json o = order(n, detail, st, now - qint64(n) * 3'600'000 * 13);
            if (!status.isEmpty() && QString::number(st) != status)
                continue;
            // Compares the coin bought, which is BTC or USDT, and not the currency paid with.
            if (!coin.isEmpty() && QString::fromStdString(o["currency"].get<std::string>()) != coin)
                continue;
            const qint64 created = o["createdTimes"].get<qint64>();
            if ((start && created < start) || created > end)
                continue;
            all.push_back(o);
        }
        // Missing or unreadable values become 1, so a request without pageSize gets a single order
        // per page.
        const int page = qMax(1, r.query.queryItemValue(QStringLiteral("pageNum")).toInt());
        const int size = qMax(1, r.query.queryItemValue(QStringLiteral("pageSize")).toInt());
        json items = json::array();
        // Paging comes after filtering, and total counts all the matches: the BTC filter leaves 15
        // orders, so page 2 of size 10 holds the last 5 while total stays 15.
        for (size_t i = size_t((page - 1) * size); i < all.size() && i < size_t(page * size); ++i)
            items.push_back(all[i]);
        return SandboxReply::okJson(json{{"total", all.size()}, {"items", items}});
    });

    installSandboxTransfer(srv);
}

void registerSandboxDeposit(SandboxServer& server)
{
    SandboxDeposit& d = SandboxDeposit::of(server);
    // Done before the routes are added, so that the first request meets the default state.
    d.reset();
    d.installRoutes();
}
