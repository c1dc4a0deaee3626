/*
 * Answers the home page's requests with made-up content: shortcuts, banners, market picks, balance
 * history, notices, flash news and the pictures they point to. The lists are built from constant
 * tables, and many carry picture URLs on this same server, whose id the picture routes later turn
 * back into artwork or a colour. News items are computed from their index and the current hour, so
 * the list and the detail agree with nothing stored. Registration order matters, because some
 * routes are added only when absent and the template route falls back to the handler registered
 * before it.
 */
#include "sandbox/src/home/sandbox_home.h"

#include "sandbox/src/sandbox_image.h"
#include "sandbox/src/sandbox_server.h"
#include "sandbox/src/spot_trading/sandbox_spot_trading.h"

#include <QDate>
#include <QDateTime>
#include <algorithm>
#include <QFile>
#include <QJsonDocument>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <cmath>
#include <optional>
#include <utility>

#ifndef RAVU_SANDBOX_PICTURES
// Has to be a string literal, since it is joined with other literals at compile time below. The
// default is a relative path, so it is resolved against the process's working directory.
#define RAVU_SANDBOX_PICTURES "third_party/pictures"
#endif

namespace {

// Bounds both the list and the detail route, which keeps the valid ids at 50000 to 50299 in both.
constexpr int kNewsTotal = 300;

// One flash-news item: a headline about one coin, the coins it names (now and then one that is not
// listed) and the server's own change text.
QJsonObject newsItem(int i, qint64 hour)
{
    // The result depends on the index and hour alone. Index 7 gives id 50007 about SOL (7 % 5 = 2)
    // with the second headline (7 / 5 = 1), a change of +0.59% (259 - 200 = 59) and a time 280
    // minutes before the hour.
    static const char* const coins[] = {"BTC", "ETH", "SOL", "XRP", "DOGE"};
    static const char* const headlines[] = {
        "%1 spot volume rises as buyers return after the weekend",
        "Large %1 transfer to an exchange wallet spotted on chain",
        "%1 funding rates turn positive across major venues",
        "Developers publish the next %1 network upgrade timetable",
        "Analysts see %1 range trading ahead of the rate decision",
        "%1 options open interest climbs to a monthly high",
    };
    const QString coin = QString::fromLatin1(coins[i % 5]);
    // Gives a spread of -200 to 299 in hundredths of a percent, so the text runs from -2.00% to
    // +2.99%. The plus sign is added by hand because the number formatting writes only the minus.
    const int move = (i * 37) % 500 - 200;
    const QString change = (move >= 0 ? QStringLiteral("+") : QString()) + QString::number(move / 100.0, 'f', 2) + QLatin1Char('%');
    QJsonArray currencies{coin};
    // Every third item names a second coin, the next one in the table.
    if (i % 3 == 0)
        currencies.append(QString::fromLatin1(coins[(i + 1) % 5]));
    // The unlisted coin is followed by a listed one, so a reader that stops at the unknown name
    // also loses a valid coin. Index 0 meets both conditions and names BTC, ETH, ZZNOTLISTED and
    // SOL.
    if (i % 7 == 0) {
        currencies.append(QStringLiteral("ZZNOTLISTED"));
        currencies.append(QString::fromLatin1(coins[(i + 2) % 5]));
    }
    // The headline changes after each run of five coins, so a pair of coin and headline comes back
    // after 30 items.
    return QJsonObject{{"id", QString::number(50000 + i)},
                       {"title", QString::fromLatin1(headlines[(i / 5) % 6]).arg(coin)},
                       {"content", QStringLiteral("Sandbox flash news item %1 about %2.").arg(i + 1).arg(coin)},
                       {"timestamp", hour - qint64(i) * 40 * 60000},
                       {"coinSymbol", coin},
                       {"coinChangePercent", change},
                       {"coinChangeValue", QString::number(move)},
                       {"currencies", currencies}};
}

// One row of the shortcut table. The id ties it to assetIcon() and to the icon route, so it must
// be unique.
struct Shortcut
{
    int id;
    const char* en;
    // Holds UTF-8 text, which is why shortcut() converts it with fromUtf8.
    const char* cn;
    const char* link;
    const char* newLabel;
    // Goes with newLabel: in the table 1 is paired with HOT, 2 with NEW and 0 with an empty text.
    int label;
    bool needLogin;
    // Not sent in the list; the icon route uses it as the ground of the picture it draws.
    QRgb colour;
};

// The shortcuts of the grid, in the order the back end publishes them.
const Shortcut kShortcuts[] = {
    {1, "Deposit", "充值", "ravuex://app.com/deposit/selectCurrency", "", 0, true, 0xFF00ADCB},
    {2, "VeVoz AI", "AI 策略", "ravuex://app.com/ravu/ai/home", "HOT", 1, false, 0xFF7B61FF},
    {3, "Invite", "邀请", "ravuex://app.com/home/invitePage", "", 0, true, 0xFFF5A623},
    {4, "Activities", "活动中心", "ravuex://app.com/ravu/activity/center/page", "NEW", 2, false, 0xFFEF454A},
    {5, "Earn", "理财", "ravuex://app.com/finance/pledge/order2", "", 0, false, 0xFF17C186},
    {6, "Futures", "合约", "ravuex://app.com/home/root?tab=contract", "", 0, false, 0xFF1141FF},
    {7, "Help Center", "帮助中心", "ravu.zendesk.example", "", 0, false, 0xFF5B6B7C},
    {10, "More", "更多", "ravuex://app.com/homeFunction", "", 0, false, 0xFF2B3139},
    {8, "Terms", "服务条款", "/service.html", "", 0, false, 0xFF9AA5B1},
    {9, "Equity token", "权益代币", "ravuex://app.com/token/mvq", "", 0, false, 0xFFFECA39},
    {11, "Earn Orders", "理财订单", "ravuex://app.com/finance/orderMain", "", 0, true, 0xFF17C186},
    {12, "Staking Bonuses", "质押体验金", "ravuex://app.com/finance/bonus", "", 0, true, 0xFFFFA216},
    {13, "My Team", "我的团队", "ravuex://app.com/finance/myTeam", "", 0, true, 0xFF7B61FF},
    {14, "AI Team", "AI团队", "ravuex://app.com/myTeam/main", "", 0, true, 0xFF00BDDE},
    {21, "Team notices", "团队通知", "ravuex://app.com/myTeam/main/notify", "", 0, true, 0xFF00BDDE},
    {22, "Release records", "释放记录", "ravuex://app.com/myTeam/main/releaseRecord", "", 0, true, 0xFF00BDDE},
    {23, "Level rules", "等级规则", "ravuex://app.com/myTeam/main/levelRule", "", 0, true, 0xFF00BDDE},
    {15, "QV card", "QV卡", "ravuex://app.com/ravuCard/landing", "NEW", 2, true, 0xFF00ADCB},
    {16, "Card top-up", "QV卡充值", "ravuex://app.com/daRara/deposit", "", 0, true, 0xFF00ADCB},
    {17, "Card remittance", "QV卡汇款", "ravuex://app.com/ravuCard/transfer", "", 0, true, 0xFF407FF9},
    {20, "Card records", "卡资金记录", "ravuex://app.com/daRara/fundRecord", "", 0, true, 0xFF00ADCB},
    {24, "Options", "期权", "ravuex://app.com/trade/options/trade", "", 0, true, 0xFF17C186},
    // The earlier invitation hub and its code list, which no other screen links.
    {25, "Invite codes", "邀请码", "ravuex://app.com/home/invitePageOld", "", 0, true, 0xFFF5A623},
};

// The app's own icon of a shortcut, by id; a shortcut without one gets a picture URL.
const char* assetIcon(int id)
{
    // These are names without folder or extension; shortcut() builds the light and dark asset
    // paths from them.
    static const std::pair<int, const char*> icons[] = {
        {1, "home_deposit"}, {2, "home_ai"},       {3, "home_invite"},      {4, "home_activities"},   {5, "home_earn"},
        {6, "home_futures"}, {7, "home_help"},     {8, "home_terms"},       {9, "home_equity"},       {10, "home_more"},
        {11, "home_earn_orders"}, {12, "home_bonus"}, {13, "home_team"},    {14, "home_ai_team"},     {15, "home_card"},
        {16, "home_card_top_up"}, {17, "home_card_remit"}, {20, "home_card_records"}, {21, "home_team_notices"},
        {22, "home_release_records"}, {23, "home_level_rules"}, {24, "home_options"}, {25, "home_invite_codes"}};
    for (const auto& [key, name] : icons)
        if (key == id)
            return name;
    // Tells shortcut() to keep the URL of the drawn picture.
    return nullptr;
}

QJsonObject shortcut(const SandboxServer& server, const Shortcut& s)
{
    // Starts with the drawn picture's URL on this server and replaces both variants when the app
    // has its own icon. Id 1 becomes assets/image/light/home_deposit.svg and its dark twin, while
    // an id without an icon keeps /sandbox/home/icon/<id>.png.
    QString day = server.baseUrl().toString() + QStringLiteral("/sandbox/home/icon/%1.png").arg(s.id);
    QString night = day + QStringLiteral("?night=1");
    if (const char* name = assetIcon(s.id)) {
        day = QStringLiteral("assets/image/light/%1.svg").arg(QLatin1String(name));
        night = QStringLiteral("assets/image/dark/%1.svg").arg(QLatin1String(name));
    }
    return QJsonObject{{"id", s.id},
                       {"dayIcon", day},
                       {"nightIcon", night},
                       {"link", s.link},
                       {"isNeedLogin", s.needLogin},
                       {"label", s.label},
                       {"newLabel", s.newLabel},
                       {"isDefaulted", 1},
                       {"nameAll", QJsonObject{{"en", s.en}, {"cn", QString::fromUtf8(s.cn)}}}};
}

// Fills in the fields that all templates share; callers overwrite the ones that differ. The id
// also names the picture, so it needs at most three digits and, for an illustration, a row in
// kArtworks. The weight falls as the id rises within a hundred: 301 gets 99 and 302 gets 98.
QJsonObject templateItem(const SandboxServer& server, int id, const QString& code, const QString& title,
                         const QString& desc, const QString& url)
{
    const QString pic = server.baseUrl().toString() + QStringLiteral("/sandbox/home/banner/%1.png").arg(id);
    return QJsonObject{{"id", id},
                       {"templateCode", code},
                       {"weight", 100 - id % 100},
                       {"lang", "en"},
                       {"pic", pic},
                       {"blackPic", pic + QStringLiteral("?night=1")},
                       {"title", title},
                       {"desc", desc},
                       {"button", "View"},
                       {"url", url},
                       {"whiteUrl", pic},
                       {"blackUrl", pic + QStringLiteral("?night=1")},
                       {"domesticUrl", QJsonValue()},
                       {"visibilityScope", "ALL"},
                       {"timeInterval", 9999},
                       {"maxImpressions", 9999},
                       {"closeButton", 1},
                       {"isNeedLogin", 0}};
}

// Returns the entries for one template code, compared exactly and with case. An unknown code gives
// an empty array, which the listNew route takes as the sign to ask the earlier handler.
QJsonArray templates(const SandboxServer& server, const QString& code)
{
    QJsonArray out;
    if (code == QLatin1String("HOME_BANNER_NEW")) {
        out.append(templateItem(server, 301, code, "Trade BTC with zero fees", "Spot promotion", "ravuex://app.com/trade/spot?symbol=btc_usdt"));
        out.append(templateItem(server, 302, code, "VeVoz AI strategies", "Let the grid work for you", "ravuex://app.com/ravu/ai/home"));
        out.append(templateItem(server, 303, code, "Invite friends, earn together", "Up to 40% commission", "ravuex://app.com/home/inviteCommissionPage"));
    } else if (code == QLatin1String("HOME_HELP")) {
        out.append(templateItem(server, 401, code, "Beginner's guide", "How to buy your first crypto in three steps", "https://help.example/en/beginner"));
        out.append(templateItem(server, 402, code, "Security centre", "Protect your account with two-factor authentication", "https://help.example/en/security"));
        out.append(templateItem(server, 403, code, "Fees and limits", "Trading fees, deposit and withdrawal limits explained", ""));
    } else if (code == QLatin1String("home_topad")) {
        QJsonObject ad = templateItem(server, 501, code, "New listing: SOL", "", "ravuex://app.com/trade/spot?symbol=sol_usdt");
        const QString video = server.baseUrl().toString() + QStringLiteral("/sandbox/home/top_ad.mp4");
        // insert() replaces the picture URLs set by templateItem, so these two fields carry the
        // clip while pic and blackPic still hold the still image.
        ad.insert("whiteUrl", video);
        ad.insert("blackUrl", video);
        ad.insert("timeInterval", 24);
        ad.insert("maxImpressions", 3);
        out.append(ad);
    } else if (code == QLatin1String("ASSET_OVERVIEW_GUIDE")) {
        out.append(templateItem(server, 601, code, "Make your first deposit", "", "ravuex://app.com/deposit/selectCurrency"));
    } else if (code == QLatin1String("withdraw_success")) {
        out.append(templateItem(server, 901, code, "Withdrawal sent", "Put your next deposit to work with VeVoz AI", "ravuex://app.com/ravu/ai/home"));
    } else if (code == QLatin1String("app_poppup_new") && qEnvironmentVariable("RAVU_SANDBOX_HOME_POPUP") == QLatin1String("1")) {
        // The home pop-up of a walk through the app (scripts/run): at most three times a day apart.
        // Tests leave it out, so no dialog covers the home pages they drive.
        QJsonObject popup = templateItem(server, 811, code, "Welcome bonus", "Complete your first trade and collect a trading coupon",
                                         "ravuex://app.com/ravu/activity/center/page");
        // Replaces the shared defaults. The environment variable is looked up whenever this code
        // is requested, and any value other than 1 leads to the empty list, as for an unknown
        // code.
        popup.insert("button", "Claim");
        popup.insert("timeInterval", 24);
        popup.insert("maxImpressions", 3);
        out.append(popup);
    } else if (code == QLatin1String("app_aibotlist_banner")) {
        out.append(templateItem(server, 701, code, "VeVoz Flex", "", "ravuex://app.com/ravu/ai/home"));
    }
    return out;
}

// A deterministic daily total: slow growth with a wave, per user.
double dailyTotal(const QString& user, int dayIndex)
{
    // A number from 0 to 999 taken from the user, so two users usually differ both in level and in
    // where their wave stands.
    const double seed = double(qHash(user) % 1000);
    // The wave swings by 420 and repeats after about 57 days (2π × 9). For a day index of zero or
    // more the result stays above 8500, which lets the history route divide by it.
    return 9000.0 + seed + 12.5 * dayIndex + 420.0 * std::sin((dayIndex + seed) / 9.0);
}

// Draws the plain picture used where there is no illustration: a gradient card with a pale disc
// and a zigzag line. The text in mark is not drawn; it only switches the line on.
QImage picture(int width, int height, QRgb colour, bool night, const QString& mark)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared first; the area outside the rounded
    // corners stays transparent.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, width, height);
    const QColor c = QColor::fromRgba(colour);
    g.setColorAt(0, night ? c.darker(160) : c.lighter(120));
    g.setColorAt(1, night ? c.darker(240) : c);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0, 0, width, height), height / 8.0, height / 8.0);
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawEllipse(QPointF(width * 0.82, height * 0.3), height * 0.45, height * 0.45);
    // The line grows with the picture, 5.5 wide at a height of 88 and 13.75 at 220. The floor of 2
    // takes effect below a height of 32.
    p.setPen(QPen(Qt::white, std::max(2.0, height / 16.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (!mark.isEmpty()) {
        QPainterPath path;
        path.moveTo(width * 0.2, height * 0.65);
        path.lineTo(width * 0.4, height * 0.45);
        path.lineTo(width * 0.55, height * 0.58);
        path.lineTo(width * 0.8, height * 0.3);
        // Without this the disc's translucent brush would also fill the area under the open line.
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    return image;
}

// The illustration of each banner, pop-up and advert picture, and the shape it is served in.
enum class Shape { banner, tile, card, square };
// Plain pointers and enums keep this usable in a constexpr table; a QString member would not.
struct Artwork
{
    int id;
    // The stem of the file name, to which illustrated() adds -light or -dark.
    const char* illustration;
    Shape shape;
};
// Several ids may share an illustration. An id that is not listed still gets a picture, the drawn
// one of the banner route.
constexpr Artwork kArtworks[] = {
    {301, "chart", Shape::banner},    {302, "feature", Shape::banner},          {303, "identity", Shape::banner},
    {401, "template", Shape::tile},   {402, "access-denied", Shape::tile},      {403, "detail", Shape::tile},     {411, "folder", Shape::tile},             {412, "chart", Shape::tile},
    {413, "template", Shape::tile},
    {501, "chart", Shape::square},    {601, "folder", Shape::banner},           {701, "project", Shape::banner},
    {801, "history", Shape::banner},  {802, "database", Shape::banner},         {811, "success-operation", Shape::card},
    {901, "success-operation", Shape::card}};

// Empty for an id with no artwork, which sends the banner route to picture().
std::optional<Artwork> artworkOf(int id)
{
    for (const Artwork& a : kArtworks)
        if (a.id == id)
            return a;
    return std::nullopt;
}

// The tile and banner sizes are repeated in the banner route for its drawn pictures. Change them
// together, or a picture's size will depend on whether the illustrations are installed.
QSize sizeOf(Shape shape)
{
    switch (shape) {
    case Shape::tile: return {80, 80};
    case Shape::card: return {620, 900};
    case Shape::square: return {720, 720};
    // The banner leaves the switch and takes the return below, so the function has a result on
    // every path.
    case Shape::banner: break;
    }
    return {686, 220};
}

/// The installed illustration on a ground of the banner's colour; a null image when it is not installed.
QImage illustrated(const Artwork& art, QRgb colour, bool night)
{
    // The file is read again for each call, so an illustration installed while the server runs is
    // used from the next request on.
    const QString file = QStringLiteral(RAVU_SANDBOX_PICTURES "/%1-%2.svg")
                             .arg(QLatin1String(art.illustration), night ? QStringLiteral("dark") : QStringLiteral("light"));
    QSvgRenderer svg(file);
    // A missing or unreadable file ends here; the null image makes the caller draw the plain
    // picture.
    if (!svg.isValid())
        return QImage();
    const QSize size = sizeOf(art.shape);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, size.width(), size.height());
    const QColor c = QColor::fromRgba(colour);
    // The percentages are stronger than in picture(), giving a paler ground by day and a deeper
    // one at night for the same colour.
    g.setColorAt(0, night ? c.darker(260) : c.lighter(185));
    g.setColorAt(1, night ? c.darker(380) : c.lighter(150));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    // The advert fills the page's width edge to edge: square corners; the others are cards.
    const qreal corner = art.shape == Shape::square ? 0.0 : std::min(size.width(), size.height()) / 10.0;
    // The corner is a tenth of the shorter side: 8 for a tile, 22 for a banner and 62 for a card.
    p.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), corner, corner);
    // Every shape gives the illustration a square area, so a square drawing is not stretched.
    QRectF place;
    switch (art.shape) {
    case Shape::banner: {
        // At 686 by 220 the side is 211.2 and the left edge 448.4, so the illustration sits at the
        // right with a margin of 26.4 and the left part stays free.
        const qreal side = size.height() * 0.96;
        place = QRectF(size.width() - side - size.height() * 0.12, (size.height() - side) / 2, side, side);
        break;
    }
    case Shape::tile: place = QRectF(6, 6, size.width() - 12, size.height() - 12); break;
    // Uses the width for both sides: 540 by 540 starting at y = 90, which leaves the lower 270 of
    // the 900 rows to the plain ground.
    case Shape::card: place = QRectF(40, 90, size.width() - 80, size.width() - 80); break;
    case Shape::square: place = QRectF(100, 100, size.width() - 200, size.height() - 200); break;
    }
    svg.render(&p, place);
    return image;
}

} // namespace

// Call this after the modules whose handlers should be kept: the template, letter-notice and
// official-info routes look for an existing handler at the moment this runs.
void registerSandboxHome(SandboxServer& server)
{
    // The handlers copy this pointer and run long after this function has returned, so the server
    // must outlive them.
    SandboxServer* s = &server;

    server.addRoute("GET", QStringLiteral("/v1/app/public/vajra-district/list"), [s](const SandboxRequest&) {
        // Sends the table in its own order, which is not the order of ids: 10 comes before 8 and
        // 9. The whole grid is the sonList of a single district.
        QJsonArray sons;
        for (const Shortcut& sc : kShortcuts)
            sons.append(shortcut(*s, sc));
        return SandboxReply::ok(QJsonArray{QJsonObject{{"id", 1}, {"name", "kingkong"}, {"sonList", sons}}});
    });

    server.addRoute("GET", QStringLiteral("/v1/app/public/banner/listByApp"), [s](const SandboxRequest&) {
        const QString base = s->baseUrl().toString() + QStringLiteral("/sandbox/home/banner/");
        QJsonArray list;
        for (int i = 0; i < 2; ++i) {
            // 801 and 802 are also rows in kArtworks, so the banner route can find their
            // illustrations.
            const QString pic = base + QString::number(801 + i) + QStringLiteral(".png");
            list.append(QJsonObject{{"id", QString::number(801 + i)}, {"templateCode", "APP_BANNER"},
                                    {"title", i == 0 ? "Futures trading week" : "Earn up to 12% APY"},
                                    {"dayBanner", pic}, {"dayBannerWid", pic}, {"dayBannerWebP", QJsonValue()},
                                    {"nightBanner", pic + "?night=1"}, {"nightBannerWide", pic + "?night=1"},
                                    {"nightBannerWebP", QJsonValue()}, {"link", "ravuex://app.com/ravu/ai/home"},
                                    {"isNeedLogin", 0}, {"actType", 7}});
        }
        // This entry has actType 6 where the two above have 7, and carries no picture or link, so
        // a reader of the list cannot count on those keys being there.
        list.append(QJsonObject{{"id", "803"}, {"title", "Hidden pop-up"}, {"actType", 6}});
        return SandboxReply::ok(QJsonArray(list));
    });

    // Templates the home page has none of stay with a module installed before it (the AI guide).
    const SandboxHandler earlierBanners = server.route("GET", QStringLiteral("/v1/app/public/banner/listNew"));
    // The earlier handler is fetched before this route is added under the same path and is copied
    // into the lambda; fetched afterwards, it could be this handler calling itself. With no
    // earlier handler, an empty list is the answer.
    server.addRoute("GET", QStringLiteral("/v1/app/public/banner/listNew"), [s, earlierBanners](const SandboxRequest& r) {
        const QJsonArray list = templates(*s, r.query.queryItemValue(QStringLiteral("templateCode")));
        if (list.isEmpty() && earlierBanners)
            return earlierBanners(r);
        return SandboxReply::ok(list);
    });

    server.addRoute("GET", QStringLiteral("/v1/activity/public/act/switch"), [](const SandboxRequest&) {
        return SandboxReply::ok(QJsonObject{{"enable", true}, {"path", "/activitycenter"}});
    });

    server.addRoute("GET", QStringLiteral("/v1/spot/market/public/top/market-top-symbol"), [](const SandboxRequest& r) {
        // Any other value, or none at all, selects the hot list.
        const bool newest = r.query.queryItemValue(QStringLiteral("marketTopType")) == QLatin1String("NEWEST");
        const QStringList hot{"btc_usdt", "eth_usdt", "sol_usdt", "xrp_usdt", "btc_eth"};
        const QStringList fresh{"sol_usdt", "xrp_usdt"};
        QJsonArray list;
        // Braced initialisers run from left to right, so id, symbolId and sort share one value
        // while startTime already sees the next: the first entry has 1 in all three and starts two
        // days after the constant. symbolId is just the place in this list, so sol_usdt is 3 among
        // the hot symbols and 1 among the new ones.
        int sort = 1;
        for (const QString& symbol : newest ? fresh : hot)
            list.append(QJsonObject{{"id", sort}, {"marketTopId", newest ? 2 : 1}, {"symbolId", sort}, {"symbol", symbol},
                                    {"sort", sort++}, {"startTime", 1704067200000LL + sort * 86400000LL},
                                    {"endTime", QJsonValue()}});
        return SandboxReply::ok(list);
    });

    // Gives the routes that need a user the same log-in reply. It captures nothing and is copied
    // into each handler, since this local is gone by the time they run.
    const auto unauthorised = [] {
        return SandboxReply::logInAgain();
    };

    server.addRoute("GET", QStringLiteral("/v1/spot/balance/fund/balance/total/history"), [s, unauthorised](const SandboxRequest& r) {
        const QString user = SandboxSpotTrading::userOf(r);
        if (user.isEmpty())
            return unauthorised();
        // The history ends a little below the user's current total, so the home change reads plausibly.
        double current = 0;
        // Looked up for each request, not at registration, so a total route added later is found
        // too. The same request is passed on, so it answers for the same user. Without the route,
        // or with an amount that is not a number, current stays 0.
        if (const SandboxHandler total = s->route("GET", QStringLiteral("/v1/spot/balance/balance/total"))) {
            const QJsonObject body = QJsonDocument::fromJson(total(r).serialise(0)).object();
            current = body.value("data").toObject().value("totalUsdtAmount").toString().toDouble();
        }
        // A missing or non-numeric value reads as 0 and becomes 1 day; the upper limit is 366.
        const int days = std::clamp(r.query.queryItemValue(QStringLiteral("days")).toInt(), 1, 366);
        const QDate today = QDate::currentDate();
        QJsonArray list;
        // Scales the whole curve so that its last point is 98.5% of the current total: with 10000
        // the history ends at 9850. With no total known the curve is used as it is.
        const double scale = current > 0 ? current * 0.985 / dailyTotal(user, days - 1) : 1.0;
        for (int i = 0; i < days; ++i) {
            // The last entry is yesterday, not today: for 7 days the offsets run from -7 to -1,
            // oldest first.
            const QDate day = today.addDays(i - days);
            list.append(QJsonObject{{"id", 10000 + i}, {"statsDate", day.toString(Qt::ISODate)}, {"userId", 1},
                                    {"usdtAmount", std::round(dailyTotal(user, i) * scale * 100) / 100},
                                    {"createTime", day.toString(Qt::ISODate) + " 00:05:00"},
                                    {"updateTime", day.toString(Qt::ISODate) + " 00:05:00"}});
        }
        return SandboxReply::ok(list);
    });

    server.addRoute("GET", QStringLiteral("/v1/spot/balance/fund/first/deposit/exist"), [unauthorised](const SandboxRequest& r) {
        // The answer is the same for every signed-in user; being signed in is the only thing
        // checked.
        if (SandboxSpotTrading::userOf(r).isEmpty())
            return unauthorised();
        return SandboxReply::ok(true);
    });

    server.addRoute("GET", QStringLiteral("/v1/invite/vip/configList"), [](const SandboxRequest&) {
        QJsonArray list;
        // One rate per level, so the array and the loop bound of 10 have to change together.
        const double rates[] = {0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0.5, 0.55, 0.6, 0.65};
        // Levels 0 to 6 are named VIP0 to VIP6; from 7 on the count starts again, so 7 to 9 are
        // SVIP1 to SVIP3.
        for (int level = 0; level < 10; ++level)
            list.append(QJsonObject{{"level", level}, {"profitRate", rates[level]}, {"name", level > 6 ? QString("SVIP%1").arg(level - 6) : QString("VIP%1").arg(level)}});
        return SandboxReply::ok(list);
    });

    server.addRoute("GET", QStringLiteral("/v1/invite/team/level/notice"), [unauthorised](const SandboxRequest& r) {
        if (SandboxSpotTrading::userOf(r).isEmpty())
            return unauthorised();
        // The same figures for each signed-in user. The amount is sent as text and the two levels
        // as numbers.
        return SandboxReply::ok(QJsonObject{{"addAmount", "1250.5"}, {"currentLevel", 8}, {"futureLevel", 9},
                                            {"isLevelUp", false}, {"upgradeTime", QJsonValue()}, {"upgraded", false}});
    });

    // Messages and chat own these once their screens land; until then the home page's are served here.
    if (!server.route("GET", QStringLiteral("/v1/message/public/letter-notice/group")))
        server.addRoute("GET", QStringLiteral("/v1/message/public/letter-notice/group"), [](const SandboxRequest& r) {
            // A signed-out caller is not turned away here: the same messages come back with
            // nothing unread.
            const bool signedIn = !SandboxSpotTrading::userOf(r).isEmpty();
            // Message times are counted back from now, one hour and two hours, so the messages
            // look recent whenever the server runs.
            const qint64 now = QDateTime::currentMSecsSinceEpoch();
            QJsonArray list;
            list.append(QJsonObject{{"name", "System"}, {"type", 1}, {"unreadNum", signedIn ? 3 : 0},
                                    {"latest", QJsonObject{{"id", 9001}, {"title", "Scheduled maintenance of the futures engine"}, {"createTime", now - 3600000}, {"type", 1}}}});
            list.append(QJsonObject{{"name", "Activities"}, {"type", 2}, {"unreadNum", signedIn ? 2 : 0},
                                    {"latest", QJsonObject{{"id", 9002}, {"title", "Your trading coupon is waiting"}, {"createTime", now - 7200000}, {"type", 2}}}});
            return SandboxReply::ok(QJsonObject{{"list", list}});
        });
    if (!server.route("GET", QStringLiteral("/v1/public/im/common/official_info")))
        server.addRoute("GET", QStringLiteral("/v1/public/im/common/official_info"), [](const SandboxRequest&) {
            return SandboxReply::ok(QJsonObject{{"accountList", QJsonArray{"ravu_official", "ravu_support"}},
                                                {"groupIdList", QJsonArray{"ravu_announcements"}}});
        });

    // The top advert's clip: the one made from an installed illustration, else a short loop of our own.
    server.addRoute("GET", QStringLiteral("/sandbox/home/top_ad.mp4"), [s](const SandboxRequest&) {
        // Opened on each request, so a clip put in place while the server runs is served without a
        // restart.
        QFile made(QStringLiteral(RAVU_SANDBOX_PICTURES "/top_ad.mp4"));
        if (made.open(QIODevice::ReadOnly))
            return SandboxReply::raw(200, made.readAll(), "video/mp4");
        QFile file(s->fixturesDir() + QStringLiteral("/home/top_ad.mp4"));
        // Reached when the made clip could not be opened; with neither file readable the answer is
        // 404.
        if (!file.open(QIODevice::ReadOnly))
            return SandboxReply::raw(404, "not found");
        return SandboxReply::raw(200, file.readAll(), "video/mp4");
    });

    // Pictures: shortcut icons and banners, light or dark (?night=1).
    server.addRoute("GET", QStringLiteral("/sandbox/home/icon/*"), [](const SandboxRequest& r) {
        // One to three digits and nothing else before .png, so the conversion to int below cannot
        // fail or overflow. A missing path part reads as an empty string and does not match.
        static const QRegularExpression name(QStringLiteral("^(\\d{1,3})\\.png$"));
        const auto m = name.match(r.pathArgs.value(0));
        if (!m.hasMatch())
            return SandboxReply::raw(404, "not found");
        const int id = m.captured(1).toInt();
        // An id outside the table still gets a picture, in this colour, and not a 404.
        QRgb colour = 0xFF00ADCB;
        for (const Shortcut& sc : kShortcuts)
            if (sc.id == id)
                colour = sc.colour;
        // Only the presence of night counts, so ?night=0 is dark as well.
        return SandboxReply::raw(200, sandboxPng(picture(88, 88, colour, r.query.hasQueryItem("night"), "mark")), "image/png");
    });
    server.addRoute("GET", QStringLiteral("/sandbox/home/banner/*"), [](const SandboxRequest& r) {
        static const QRegularExpression name(QStringLiteral("^(\\d{1,3})\\.png$"));
        const auto m = name.match(r.pathArgs.value(0));
        if (!m.hasMatch())
            return SandboxReply::raw(404, "not found");
        // Picked by id % 4, so neighbouring ids differ: 301, 302 and 303 take the second, third
        // and fourth colour.
        static const QRgb colours[] = {0xFF00ADCB, 0xFF7B61FF, 0xFFF5A623, 0xFF1141FF};
        const int id = m.captured(1).toInt();
        const bool night = r.query.hasQueryItem("night");
        // Two cases fall through to the drawn picture: an id with no artwork, and artwork whose
        // file is not installed.
        if (const auto art = artworkOf(id)) {
            const QImage image = illustrated(*art, colours[id % 4], night);
            if (!image.isNull())
                return SandboxReply::raw(200, sandboxPng(image), "image/png");
        }
        // The ids from 400 to 499 are the help tiles, 80 by 80; all others are drawn at the banner
        // size.
        const bool square = id >= 400 && id < 500;
        return SandboxReply::raw(200, sandboxPng(picture(square ? 80 : 686, square ? 80 : 220, colours[id % 4], night, "mark")),
                                 "image/png");
    });

    // Whether the user ever pledged for an AI bot is the AI ledger's (its pledge routes).

    // Flash news: the switch is on; 300 items, newest first, one every 40 minutes back from the
    // start of the current hour (eight days), in pages of the size asked (at most 50). Each item
    // opens in its language's detail; item 50004 was deleted and answers 1200006.
    server.addRoute("GET", QStringLiteral("/v1/news/api/insight/biz/switch"), [](const SandboxRequest&) {
        return SandboxReply::ok(true);
    });
    server.addRoute("POST", QStringLiteral("/v1/news/api/insight/list"), [](const SandboxRequest& r) {
        // A body that is not a JSON object becomes an empty one, so the defaults apply: page 1
        // with 30 items. A page number sent as text also counts as absent.
        const QJsonObject body = r.json().toObject();
        const int page = std::max(1, body.value("pageIndex").toInt(1));
        const int size = std::clamp(body.value("pageSize").toInt(30), 1, 50);
        // Integer division cuts the time down to the full hour, so pages fetched within one hour
        // fit together. When the hour turns, the times move on by an hour while ids and titles
        // stay.
        const qint64 hour = QDateTime::currentMSecsSinceEpoch() / 3600000 * 3600000;
        QJsonArray items;
        // Pages count from 1. Page 6 at size 50 covers indexes 250 to 299 and reports hasMore as
        // false; page 7 comes back as an empty list.
        for (int i = (page - 1) * size; i < std::min(kNewsTotal, page * size); ++i)
            items.append(newsItem(i, hour));
        return SandboxReply::ok(QJsonObject{{"list", items}, {"total", kNewsTotal}, {"hasMore", page * size < kNewsTotal}});
    });
    server.addRoute("GET", QStringLiteral("/v1/news/api/insight/*/*"), [](const SandboxRequest& r) {
        bool ok = false;
        // The second path part is the id. A failed conversion gives 0, which the ok flag in the
        // next check rejects.
        const int i = r.pathArgs.value(1).toInt(&ok) - 50000;
        if (!ok || i < 0 || i >= kNewsTotal)
            return SandboxReply::fail(1200005, QStringLiteral("News not found"));
        // The list still contains this item, so the reply can be reached by opening the fifth
        // entry.
        if (i == 4)
            return SandboxReply::fail(1200006, QStringLiteral("Content deleted"));
        // Rounded as in the list, so publishTime equals the timestamp listed during the same hour.
        const qint64 hour = QDateTime::currentMSecsSinceEpoch() / 3600000 * 3600000;
        const QJsonObject item = newsItem(i, hour);
        QString content = item.value("content").toString();
        content += QStringLiteral("\n\nMarket desks noted that order books stayed deep on both sides through the move, and that "
                                  "funding stayed close to neutral. Traders will watch the next session's open for follow-through.");
        // The first path part is taken as it comes and returned as the second category name; it
        // does not change the text.
        return SandboxReply::ok(QJsonObject{{"id", item.value("id")},
                                            {"title", item.value("title")},
                                            {"publishTime", item.value("timestamp")},
                                            {"content", content},
                                            {"url", QStringLiteral("https://news.example/insight/%1").arg(50000 + i)},
                                            {"thumb", QJsonValue()},
                                            {"categoryNames", QJsonArray{"FLASHNEWS", r.pathArgs.value(0)}}});
    });
}
