#include "sandbox/src/app_services/app_services_routes.h"

#include "sandbox/src/accounts/sandbox_accounts.h"
#include "sandbox/src/asset/sandbox_asset.h"
#include "sandbox/src/coin_logos/sandbox_coin_logos.h"
#include "sandbox/src/sandbox_server.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QLocale>
#include <QTimeZone>
#include <QHash>
#include <QRegularExpression>

#include <QFile>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QUrl>
#include <algorithm>
#include <memory>

namespace {

struct PopupState
{
    QSet<qint64> read;
};

QJsonObject popupEntry(qint64 id, const QString& title, const QString& content, const QString& direct,
                       const QString& cancel, const QString& url)
{
    QJsonObject p{{"id", id}, {"title", title}, {"content", content}, {"directButton", direct}, {"cancelButton", cancel}};
    if (!url.isEmpty())
        p.insert("directUrl", QJsonObject{{"clickUrl", url}});
    return p;
}

/// Value of one unit in US dollars (coins the market trades follow its prices, see usdValue).
const QMap<QString, double>& usdValues()
{
    static const QMap<QString, double> values = {
        {"btc", 97250.42}, {"eth", 3612.18}, {"usdt", 1.0002}, {"usdc", 0.9999}, {"bnb", 712.35},  {"sol", 218.44},
        {"xrp", 2.41},     {"doge", 0.3921}, {"trx", 0.2712},  {"ada", 1.06},    {"ltc", 118.73},  {"ton", 6.28},
        {"usd", 1.0},      {"eur", 1.0548},  {"cny", 0.1371},  {"jpy", 0.00652}, {"krw", 0.000694}, {"vnd", 0.0000393},
        {"gbp", 1.2705},   {"rub", 0.00968}, {"brl", 0.1652},  {"idr", 0.0000627}, {"thb", 0.02932}, {"kzt", 0.00193},
        {"myr", 0.2231},   {"mnt", 0.000294}, {"azn", 0.5882},
        // The AI account's token, priced so that one MVT is 0.0128 USDT.
        {"mvt", 0.01280256},
    };
    return values;
}

QString rateText(double coinUsd, double unitUsd)
{
    const double rate = coinUsd / unitUsd;
    return QString::number(rate, 'f', rate >= 1 ? 4 : 10);
}

/// A unit's value in US dollars: a coin the market trades at its last price there (so a balance's
/// fiat value agrees with its USDT value), the rest from the table.
double usdValue(SandboxServer& server, const QString& unit)
{
    static const QSet<QString> pegged{QStringLiteral("usdt"), QStringLiteral("usdc")};
    if (!pegged.contains(unit)) {
        const Decimal price = SandboxAsset::of(server).priceUsdt(unit);
        if (price.isPositive())
            return price.toDouble() * usdValues().value(QStringLiteral("usdt"));
    }
    return usdValues().value(unit);
}

QJsonObject ratesFor(SandboxServer& server, const QStringList& coins, const QStringList& units)
{
    QJsonObject table;
    for (const QString& coin : coins) {
        const QString c = coin.trimmed().toLower();
        if (!usdValues().contains(c))
            continue;
        QJsonObject row;
        for (const QString& unit : units) {
            const QString u = unit.trimmed().toLower();
            if (usdValues().contains(u))
                row.insert(u, rateText(usdValue(server, c), usdValue(server, u)));
        }
        table.insert(c.toUpper(), row);
    }
    return table;
}

QJsonArray catalogue(const QString& fixturesDir)
{
    QFile f(QDir(fixturesDir).filePath(QStringLiteral("spot_currencies.json")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object().value("currencies").toArray();
}

QJsonObject openScreenEntry(qint64 id, const QString& lang, int slot, const QString& base)
{
    if (slot == 0)
        return QJsonObject{{"id", id},
                           {"type", 0},
                           {"lang", lang},
                           {"title", lang == "cn" ? QStringLiteral("新春理财季") : QStringLiteral("New Year Earn Season")},
                           {"content", lang == "cn" ? QStringLiteral("AI 策略限时加息，最高年化 12%。")
                                                    : QStringLiteral("AI strategies with boosted yield, up to 12% APR for a limited time.")},
                           {"link", base + QStringLiteral("/activity/earn-season")},
                           {"url", base + QStringLiteral("/static/splash/earn_season_") + lang + QStringLiteral(".png")},
                           {"templateCode", QStringLiteral("app_open_screen")}};
    return QJsonObject{{"id", id + 1000},
                       {"type", 1},
                       {"lang", lang},
                       {"title", QJsonValue::Null},
                       {"content", QJsonValue::Null},
                       {"link", base + QStringLiteral("/activity/invite-bonus")},
                       {"url", base + QStringLiteral("/static/popup/invite_bonus_") + lang + QStringLiteral(".png")},
                       {"templateCode", QStringLiteral("app_home_popup")}};
}

} // namespace

void installAppServicesRoutes(SandboxServer& server)
{
    SandboxServer* s = &server;
    auto popups = std::make_shared<PopupState>();

    server.addRoute("GET", QStringLiteral("/v1/message/public/popup/get"), [popups, s](const SandboxRequest&) {
        // The maintenance is always the coming one: tomorrow, as the server's clock reads it.
        const QString tomorrow = QLocale::c().toString(QDateTime::fromMSecsSinceEpoch(s->nowMs() + 86'400'000LL, QTimeZone::utc()),
                                                       QStringLiteral("MMM d"));
        const QString maintenance = QStringLiteral("Spot and futures trading will pause for 30 minutes on %1 at 02:00 UTC "
                                                   "for a system upgrade. Deposits and withdrawals are not affected.")
                                        .arg(tomorrow);
        const QList<std::pair<QString, QJsonObject>> all = {
            {"/", popupEntry(301, "Platform maintenance notice", maintenance,
                             "Learn more", "Got it", "https://www.example-ravu.com/support/announcement/301")},
            {"/ravu/ai/home", popupEntry(302, "AI strategy upgrade",
                                         "Strategy v3 is live: lower drawdown and faster rebalancing for all new subscriptions.",
                                         "View", "", "")},
            {"/asset/overview", popupEntry(303, "Proof of reserves updated",
                                           "Our reserve ratio for BTC, ETH and USDT is above 100% as of this week.", "OK", "Close",
                                           "https://www.example-ravu.com/proof-of-reserves")},
        };
        QJsonObject data;
        for (const auto& [route, popup] : all)
            if (!popups->read.contains(popup.value("id").toInteger()))
                data.insert(route, popup);
        return SandboxReply::ok(data);
    });
    server.addRoute("GET", QStringLiteral("/v1/message/public/popup/read"), [popups](const SandboxRequest& r) {
        bool ok = false;
        const qint64 id = r.query.queryItemValue("popupId").toLongLong(&ok);
        if (!ok)
            return SandboxReply::fail(400, QStringLiteral("popupId is required"));
        popups->read.insert(id);
        return SandboxReply::ok(true);
    });

    // The newest published build is the one a local build runs (its build number reads as 0), so no
    // update is offered at start; tests that want one answer with a newer build themselves.
    server.addRoute("GET", QStringLiteral("/v1/app/public/app-info/version"), [](const SandboxRequest&) {
        return SandboxReply::ok(QJsonObject{{"url", "https://apps.example-ravu.com/ravu/download"},
                                            {"description", "1. Faster markets page\n2. Fixes for the asset overview"},
                                            {"version", "1.0.0"},
                                            {"build", 0},
                                            {"alertType", 1}});
    });
    server.addRoute("GET", QStringLiteral("/v1/app/public/app/share/info"), [](const SandboxRequest&) {
        return SandboxReply::ok(QJsonObject{{"host", "https://www.example-ravu.com"}, {"path", "/register"}});
    });
    server.addRoute("GET", QStringLiteral("/v1/app/public/open-screen/list"), [s](const SandboxRequest&) {
        const QString base = s->baseUrl().toString();
        QJsonObject data;
        qint64 id = 501;
        for (const QString& lang : {QStringLiteral("en"), QStringLiteral("cn"), QStringLiteral("tw"), QStringLiteral("vi"),
                                    QStringLiteral("ko"), QStringLiteral("ja")}) {
            data.insert(lang + "_0", openScreenEntry(id, lang, 0, base));
            data.insert(lang + "_1", openScreenEntry(id, lang, 1, base));
            ++id;
        }
        return SandboxReply::ok(data);
    });
    server.addRoute("POST", QStringLiteral("/v1/track/public/app/config/sync"), [](const SandboxRequest& r) {
        const QJsonObject body = r.json().toObject();
        if (!body.value("userId").isDouble() || body.value("appType").toString().isEmpty())
            return SandboxReply::fail(400, QStringLiteral("userId and appType are required"));
        return SandboxReply::ok(true);
    });
    server.addRoute("POST", QStringLiteral("/v1/message/public/push/register"), [](const SandboxRequest& r) {
        const QJsonObject body = r.json().toObject();
        if (body.value("clientCode").toString().isEmpty() || body.value("platformId").toInt() != 4)
            return SandboxReply::fail(400, QStringLiteral("clientCode and platformId are required"));
        return SandboxReply::ok(true);
    });
    // An upload answers the list of its addresses, where the file is then served. Files are kept per
    // user (the bearer token's; a token the sandbox does not know shares one guest shelf), under a
    // name nobody can guess from another user's, and served with the type they were sent with.
    struct StoredUpload
    {
        qint64 userId = 0;
        qsizetype seq = 0;
        QByteArray bytes;
        QByteArray contentType;
    };
    auto uploads = std::make_shared<QHash<QString, StoredUpload>>();
    server.addRoute("POST", QStringLiteral("/v1/user/private/upload"), [s, uploads](const SandboxRequest& r) {
        const qint64 userId = sandboxSessionUserId(*s, r).value_or(0);
        const QString access = r.query.queryItemValue("accessType");
        // The file part: its headers, then the bytes up to the closing boundary line.
        const qsizetype field = r.body.indexOf("name=\"file\"");
        const qsizetype start = field < 0 ? -1 : r.body.indexOf("\r\n\r\n", field);
        const qsizetype end = r.body.lastIndexOf("\r\n--");
        if (start < 0 || end <= start)
            return SandboxReply::fail(400, QStringLiteral("file is required"));
        const QByteArray partHeaders = r.body.mid(field, start - field);
        const QByteArray bytes = r.body.mid(start + 4, end - start - 4);
        // Only a short alphanumeric extension of the sent file name reaches the stored name.
        static const QRegularExpression extRule(QStringLiteral("filename=\"[^\"]*\\.([A-Za-z0-9]{1,5})\""));
        const QRegularExpressionMatch ext = extRule.match(QString::fromUtf8(partHeaders));
        const QString suffix = ext.hasMatch() ? ext.captured(1).toLower() : QStringLiteral("bin");
        QByteArray type = "application/octet-stream";
        static const QRegularExpression typeRule(QStringLiteral("Content-Type:\\s*((image|video|audio)/[A-Za-z0-9.+-]+)"),
                                                 QRegularExpression::CaseInsensitiveOption);
        if (const QRegularExpressionMatch t = typeRule.match(QString::fromUtf8(partHeaders)); t.hasMatch())
            type = t.captured(1).toLatin1();
        else if (suffix == QLatin1String("png") || suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
            type = suffix == QLatin1String("png") ? "image/png" : "image/jpeg";
        else if (suffix == QLatin1String("mp4"))
            type = "video/mp4";
        const QByteArray seed = QByteArray::number(userId) + '/' + QByteArray::number(uploads->size()) + '/' +
                                QByteArray::number(s->nowMs()) + '/' + bytes;
        const QString key = QString::fromLatin1(QCryptographicHash::hash(seed, QCryptographicHash::Sha256).toHex().left(24));
        const QString name = (access == "1" ? QStringLiteral("private/") : QStringLiteral("public/")) + QLatin1Char('u') +
                             QString::number(userId) + QLatin1Char('-') + key + QLatin1Char('.') + suffix;
        uploads->insert(name, StoredUpload{userId, uploads->size(), bytes, type});
        return SandboxReply::ok(QJsonArray{s->baseUrl().toString() + QStringLiteral("/static/upload/") + name});
    });
    // The open-screen and pop-up pictures the configuration names (fixtures/static), in English for
    // a language drawn in none of its own.
    const auto pictures = [](QString kind) {
        return [kind](const SandboxRequest& r) {
            static const QRegularExpression name(QStringLiteral("^([a-z_]{1,40}_)([a-z]{2,8})\\.png$"));
            const QRegularExpressionMatch m = name.match(r.pathArgs.value(0));
            if (!m.hasMatch())
                return SandboxReply::raw(404, "not found");
            const QDir dir(QStringLiteral(RAVU_SANDBOX_FIXTURES "/static/") + kind);
            for (const QString& lang : {m.captured(2), QStringLiteral("en")}) {
                QFile f(dir.filePath(m.captured(1) + lang + QStringLiteral(".png")));
                if (f.open(QIODevice::ReadOnly))
                    return SandboxReply::raw(200, f.readAll(), "image/png");
            }
            return SandboxReply::raw(404, "not found");
        };
    };
    server.addRoute("GET", QStringLiteral("/static/splash/*"), pictures(QStringLiteral("splash")));
    server.addRoute("GET", QStringLiteral("/static/popup/*"), pictures(QStringLiteral("popup")));
    server.addRoute("GET", QStringLiteral("/static/upload/**"), [uploads](const SandboxRequest& r) {
        const QString name = r.path.section(QStringLiteral("/static/upload/"), 1);
        const auto it = uploads->constFind(name);
        if (it == uploads->constEnd())
            return SandboxReply::raw(404, "not found");
        return SandboxReply::raw(200, it->bytes, it->contentType);
    });
    // Test hook: the signed-in user's uploads, oldest first.
    server.addRoute("GET", QStringLiteral("/sandbox/uploads"), [s, uploads](const SandboxRequest& r) {
        const std::optional<qint64> userId = sandboxSessionUserId(*s, r);
        if (!userId)
            return SandboxReply::pleaseSignIn();
        QList<std::pair<qsizetype, QString>> mine;
        for (auto it = uploads->constBegin(); it != uploads->constEnd(); ++it)
            if (it->userId == *userId)
                mine.append({it->seq, it.key()});
        std::sort(mine.begin(), mine.end());
        QJsonArray list;
        for (const auto& [seq, name] : mine) {
            const StoredUpload& u = uploads->value(name);
            list.append(QJsonObject{{"url", s->baseUrl().toString() + QStringLiteral("/static/upload/") + name},
                                    {"size", u.bytes.size()},
                                    {"contentType", QString::fromLatin1(u.contentType)}});
        }
        return SandboxReply::ok(list);
    });
    server.addRoute("GET", QStringLiteral("/v1/app/public/captcha/apply"), [](const SandboxRequest&) {
        return SandboxReply::ok(QJsonObject{{"enabled", true}, {"code", "geetest"}, {"sdkKey", "5c1f0e7a9d3b48e2a6f4c8b01d7e9a35"}});
    });
    server.addRoute("GET", QStringLiteral("/v1/invite/public/invite/direct/father_v2"), [](const SandboxRequest& r) {
        // Even user ids were invited by someone.
        const qint64 userId = r.query.queryItemValue("userId").toLongLong();
        return SandboxReply::ok(QJsonObject{{"fatherInvCode", userId % 2 == 0 ? QStringLiteral("RV8K2Q") : QString()}});
    });

    // Identity verification is sandbox/src/kyc/ (per user, with the accounts); the card check knows no card.
    server.addRoute("GET", QStringLiteral("/v1/spot/account/visa/check"), [](const SandboxRequest&) {
        return SandboxReply::ok(QJsonObject{{"physicalApplyStatus", "UNALLOCATED"}});
    });

    // The public coin catalogue itself is served with the market's versioned configurations.
    server.addRoute("GET", QStringLiteral("/v1/spot/balance/public/price/currency/convert"), [s](const SandboxRequest& r) {
        QStringList coins;
        QStringList units;
        if (r.query.hasQueryItem("currencyNames")) {
            coins = r.query.queryItemValue("currencyNames").split(',', Qt::SkipEmptyParts);
            units = {"usd", "usdt", "btc"};
        } else {
            // "usd" too: a coin-margined contract is quoted in it.
            coins = {"btc", "eth", "usdt", "usdc", "bnb", "sol", "xrp", "doge", "trx", "ada", "ltc", "ton", "usd"};
            units = r.query.queryItemValue("converts").split(',', Qt::SkipEmptyParts);
        }
        return SandboxReply::ok(ratesFor(*s, coins, units));
    });
    server.addRoute("GET", QStringLiteral("/v1/spot/balance/public/price/currency/country-currency"), [s](const SandboxRequest&) {
        QJsonArray list;
        const QList<std::pair<QString, QString>> fiats = {{"USD", "$"}, {"EUR", "€"}, {"GBP", "£"}, {"CNY", "¥"},  {"JPY", "¥"},
                                                          {"KRW", "₩"}, {"VND", "₫"}, {"RUB", "₽"}, {"BRL", "R$"}, {"THB", "฿"}};
        for (const auto& [symbol, sign] : fiats)
            list.append(QJsonObject{{"symbol", symbol}, {"sign", sign}, {"logo", sandboxFiatPictureUrl(*s, symbol)}});
        return SandboxReply::ok(list);
    });
    // Each currency's coin with its sign, from fixtures/fiat/.
    server.addRoute("GET", QStringLiteral("/sandbox/fiat/*"), [s](const SandboxRequest& r) {
        static const QRegularExpression name(QStringLiteral("^[a-z]{3}\\.png$"));
        const QString file = r.pathArgs.value(0);
        if (!name.match(file).hasMatch())
            return SandboxReply::raw(404, "not found");
        QFile f(QDir(s->fixturesDir()).filePath(QStringLiteral("fiat/") + file));
        if (!f.open(QIODevice::ReadOnly))
            return SandboxReply::raw(404, "not found");
        return SandboxReply::raw(200, f.readAll(), "image/png");
    });
    server.addRoute("GET", QStringLiteral("/v1/spot/balance/public/hot/currencies"), [s](const SandboxRequest&) {
        QJsonArray hot;
        for (const QJsonValue& c : catalogue(s->fixturesDir()))
            if (QStringList{"BTC", "ETH", "SOL", "DOGE"}.contains(c.toObject().value("currency").toString()))
                hot.append(c);
        return SandboxReply::ok(QJsonObject{{"currencies", hot}});
    });
    server.addRoute("GET", QStringLiteral("/v1/spot/balance/public/specified-currencies"), [s](const SandboxRequest& r) {
        QSet<qint64> ids;
        for (const QString& id : r.query.allQueryItemValues("currencyIds"))
            ids.insert(id.toLongLong());
        QJsonArray chosen;
        for (const QJsonValue& c : catalogue(s->fixturesDir()))
            if (ids.contains(c.toObject().value("id").toInteger()))
                chosen.append(c);
        return SandboxReply::ok(QJsonObject{{"time", s->nowMs()}, {"version", "20251217"}, {"currencies", chosen}});
    });
    server.addRoute("GET", QStringLiteral("/v1/spot/balance/public/currency/*"), [s](const SandboxRequest& r) {
        const qint64 id = r.pathArgs.value(0).toLongLong();
        QString currency;
        for (const QJsonValue& c : catalogue(s->fixturesDir()))
            if (c.toObject().value("id").toInteger() == id)
                currency = c.toObject().value("currency").toString();
        if (currency.isEmpty())
            return SandboxReply::ok(QJsonArray());
        QJsonArray networks;
        const QStringList chains = currency == "USDT" || currency == "USDC" ? QStringList{"TRC20", "ERC20", "BEP20"}
                                                                            : QStringList{currency};
        int n = 1;
        for (const QString& chain : chains)
            networks.append(QJsonObject{{"id", id * 10 + n++}, {"currencyId", id}, {"currency", currency}, {"chain", chain},
                                        {"protocol", chain}, {"depositMinAmount", "0.0001"}, {"withdrawMinAmount", "0.001"},
                                        {"confirmations", chain == "TRC20" ? 20 : 12}, {"withdrawPrecision", 6},
                                        {"depositStatus", 1}, {"withdrawStatus", 1}, {"isNeedMemo", 0}});
        return SandboxReply::ok(networks);
    });
}
