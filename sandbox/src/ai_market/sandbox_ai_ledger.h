#pragma once
// The sandbox's AI custody ledger: per user an AI account (a fresh sign-up has none until it is
// opened), AI balances per coin, the custody orders with their daily yields and contract days, and
// the bills that every move writes. Orders are created, ended, reinvested, upgraded (only to a
// product of a higher id) and switched to auto-renew here, each moving balances.
//
// Products: 1 "AI Daily" (flexible, USDT), 2 "AI 30D" and 5 "AI 360D" (fixed-term, minted into
// USDQ). The demo account, and a bearer token the sandbox does not know, hold the AI Daily order
// "900101" and the 30-day order "900102", each with 30 days of history.
#include "platform/decimal/decimal.h"
#include "sandbox/src/sandbox_types.h"
#include "sandbox/src/sandbox_part.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QSet>
#include <map>
#include <optional>

class SandboxServer;

// What every AI route file writes the same way.
namespace sandbox_ai {
/// A decimal as the AI services send it.
inline QString dec(const Decimal& d)
{
    return d.toPlainString(true);
}
/// The refusal of a user without an AI account.
inline SandboxReply notOpened()
{
    return SandboxReply::fail(800000, QStringLiteral("AI Account Not Opened"));
}
} // namespace sandbox_ai

class SandboxAiLedger : public QObject
{
    Q_OBJECT

public:
    struct Product
    {
        int id = 0;
        QString name;
        int type = 0; ///< 0 flexible, 1 fixed-term
        int hostingPeriod = 0;
        Decimal dailyRate; ///< percent a day
        Decimal minQuantity;
    };
    struct Order
    {
        QString id;
        int productId = 0;
        Decimal quantity;          ///< USDQ (fixed-term) or USDT (flexible)
        Decimal currencyQuantity;  ///< in the paid coin
        QString currency = QStringLiteral("usdt");
        qint64 createTime = 0;
        int status = 1; ///< 1 in custody, 0 ended
        bool autoRenewal = false;
        bool unfrozenBalance = false;
        QString sourceType;
        QString sourceId;
        Decimal realizedProfit;
        Decimal inFundPool, outFundPool;
        std::map<qint64, Decimal> dailyYields; ///< day (UTC midnight, ms) → yield in percent
    };
    struct Bill
    {
        qint64 id = 0;
        int type = 0;
        QString currency;
        Decimal amount;
        QString relationId;
        QString productName;
        qint64 time = 0;
    };
    struct Pledge
    {
        QString id;
        QString orderId;
        Decimal amount, repaid;
        qint64 time = 0;
    };
    struct Book
    {
        bool opened = false;
        QList<Pledge> pledges;
        QList<QJsonObject> pledgeFlows; ///< newest first
        /// The risk notice's signature is registered; a first pledge without it is refused.
        bool pledgeSignature = false;
        /// A pledge was ever created (the has-been-pledged answer).
        bool everPledged = false;
        std::map<QString, Decimal> balances; ///< coin → available
        QList<Order> orders;
        QList<Bill> bills; ///< newest first
        QSet<QString> withdrawBizIds;
        /// The subscription coupons (trial cash and funding) with a "used" flag, made on first ask.
        QList<QJsonObject> coupons;
        bool couponsMade = false;
        /// The earnings pools (USDQ): ordinary earnings and the trial fund's.
        Decimal earningsPool, trialPool;
        /// Exchanges and mintings, newest first (times in milliseconds).
        QList<QJsonObject> converts;
        /// Whether the AI account's own team has members (the demo's has).
        bool hasTeam = false;
        /// Days of income history up to today (the demo's: 240; a fresh sign-up: none).
        int incomeDays = 0;
    };

    explicit SandboxAiLedger(SandboxServer& server);
    static inline const QString kPartName = QStringLiteral("sandboxAiLedger");
    static SandboxAiLedger& of(SandboxServer& server) { return sandboxPartOf<SandboxAiLedger>(server); }

    const QList<Product>& products() const { return _products; }
    const Product* product(int id) const;
    /// The book of the request's user: the session's, a shared seeded book for a bearer token the
    /// sandbox does not know, nothing for a guest.
    Book* bookOf(const SandboxRequest& r);
    Book& book(qint64 userId);
    /// Every book opened so far (tests add orders of other kinds to them).
    QList<Book*> books();
    /// Adds an order in custody of the product to the book, with days of history.
    Order& addOrder(Book& book, int productId, const Decimal& quantity, const QString& sourceType = {}, int days = 0);
    /// Turns the renewal switch into a refusal (tests of the client's answer to it).
    void setRefuseRenewal(bool refuse) { _refuseRenewal = refuse; }
    /// The withdrawal pre-check's conditions: identity verified, a real fixed-term order held
    /// (both met unless a test says otherwise).
    void setWithdrawConditions(bool kyc, bool fixedOrder) { _withdrawKyc = kyc; _withdrawFixedOrder = fixedOrder; }
    /// The day's team report: finished (the default), not finished, or nothing to force, when it is
    /// being made until 05:00 UTC (13:00 UTC+8) of each day.
    void setTeamReportFinished(std::optional<bool> finished) { _teamReportFinished = finished; }
    /// Whether the day's team report is finished now.
    bool teamReportFinished() const;
    /// One MVT in USDT.
    static Decimal mvtPrice();
    /// What one unit of an AI balance's coin is worth in USDT: USDQ at par, MVT at its price, the
    /// rest at the market's last price.
    Decimal valueUsdt(const QString& coin) const;
    /// The AI account in USDT: its balances valued by coin and the orders in custody. The AI tab's
    /// total and the asset overview's "INVEST" entry alike.
    Decimal accountUsdt(const Book& b) const;
    /// Yesterday's earnings of the orders in custody by custody term in days (0: the flexible
    /// product); the balances and the income statistics both tell these.
    std::map<int, Decimal> yesterdayByTerm(const Book& b) const;
    static Decimal teamYesterday(const Book& b) { return b.hasTeam ? Decimal::fromString("12.5") : Decimal(); }
    static Decimal poolYesterday(const Book& b) { return b.hasTeam ? Decimal::fromString("0.1728") : Decimal(); }
    /// The withdrawal fee rate for a fixed-term principal.
    static Decimal withdrawFeeRate(const Decimal& principal);
    /// Answers of the income statistics over more than `days` days come `delayMs` late (0: at once).
    void setSlowRange(int days, int delayMs) { _slowRangeDays = days; _slowRangeDelayMs = delayMs; }
    /// Makes the has-been-pledged question and the file upload fail (tests of the notice flow).
    void setPledgeSwitches(bool hasBeenPledgedFails, bool uploadFails);
    /// A pledge history: two current pledges, 22 ended ones (two pages) and flow records of all
    /// five types in the name and the numeric form, with their extra figures and hourly fees.
    void seedPledgeHistory(Book& book);
    /// What the user's pledges still owe (the pledge account's used asset).
    Decimal pledgeOutstanding(qint64 userId);
    void reset();
    void installRoutes();
    /// The subscription page's routes: coupons, signals, evaluation, texts and the inviter.
    void installSubscriptionRoutes();
    /// The coupons of the book, made on first use: per product a trial coupon and two funding ones.
    QList<QJsonObject>& couponsOf(Book& book);
    /// USDT per coin for the coins the sandbox prices (1 for usdt and usdq).
    static std::optional<Decimal> usdtRate(const QString& coin);

    QJsonObject productJson(const Product& p) const;
    QJsonObject orderInfo(const Order& o) const;
    /// One order of the team's daily lists (new or expired), made again from its day and position.
    QJsonObject teamOrderRecord(bool added, qint64 dayStart, int i) const;
    /// The order information of a team member's order from the daily lists, by its id.
    std::optional<QJsonObject> teamOrderInfo(const QString& id) const;
    static constexpr qint64 kNewTeamOrderBase = 7'300'000'000'000LL;
    static constexpr qint64 kExpiredTeamOrderBase = 7'400'000'000'000LL;

private:
    void seedDemo(Book& b);
    Order makeOrder(const Product& p, const Decimal& quantity, const QString& currency, qint64 createTime,
                    const QString& sourceType = {});
    void addBill(Book& b, int type, const QString& currency, const Decimal& amount, const Order& o);
    QJsonObject orderListItem(const Order& o) const;
    /// The earnings tier of an order: a flexible one climbs a tier every 7 days (up to 4), any other is 1.
    int gradeOf(const Order& o) const;
    QJsonArray contractDays(const Order& o, qint64 since, int pageSize) const;
    void installPledgeRoutes();
    void installProfitRoutes();
    void installTeamRoutes();
    void installPoolRoutes();
    /// The AI tab's figures: asset summary, pools, exchange and minting, the withdrawal with its
    /// pre-check and fee tiers, flags and the AI account's own team.
    void installAssetRoutes();
    Decimal fixedPrincipal(const Book& b) const;
    Decimal profitOf(const Order& o) const;

    SandboxServer& _server;
    QList<Product> _products;
    QHash<qint64, Book> _books;
    std::optional<Book> _tokenBook;
    qint64 _nextOrder = 900201;
    qint64 _nextBill = 7700000001;
    qint64 _nextPledge = 6600000001;
    bool _hasBeenPledgedFails = false;
    bool _uploadFails = false;
    QJsonObject pledgeFlow(Book& b, const QString& type, const Decimal& amount, const QString& remark, qint64 time,
                           QJsonObject extInfo, const QString& status = QStringLiteral("SUCCESS"));
    bool _refuseRenewal = false;
    bool _withdrawKyc = true;
    bool _withdrawFixedOrder = true;
    std::optional<bool> _teamReportFinished = true;
    int _slowRangeDays = 0;
    int _slowRangeDelayMs = 0;
};
