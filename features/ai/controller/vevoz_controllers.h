#pragma once
// The AI-bot ("VeVoz") pieces of the market tab: the product and order lists as list models, the
// market page's VeVoz tab controller and the favourites tab's VeVoz sub-tab controller. A product
// tap checks the AI account first and offers to open one when there is none.
#include "common/base/base_controller.h"
#include "platform/get/subscription.h"
#include "features/ai/controller/ai_help.h"
#include "features/ai/models/ai_product_models.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

/// What the VeVoz lists share: a row per item, a count for QML and a whole-list replace.
class VevozListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    using QAbstractListModel::QAbstractListModel;
    virtual int count() const = 0;
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : count(); }

Q_SIGNALS:
    void countChanged();

protected:
    template <class T>
    void replaceItems(QList<T>& items, QList<T> next)
    {
        const bool countChange = next.size() != items.size();
        beginResetModel();
        items = std::move(next);
        endResetModel();
        if (countChange)
            emit countChanged();
    }
};

class AiProductListModel : public VevozListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a VeVoz controller")

public:
    /// productId; productName ("--" when absent); descriptionText (with " | BTC/USDT" and, for the
    /// flexible product, the withdrawal note's key in isFlexible); isRecommended; isFlexible;
    /// yieldText "109.50" ("--" when it cannot be computed); chartPoints [numbers];
    /// historicalProfitText "12.30%"; ordersCountText; hostedNumberText; volatilityText; card, the
    /// figures of the market tab's card (the AI home card's, AiHomePageController::cardOf).
    enum Role {
        ProductIdRole = Qt::UserRole + 1,
        ProductNameRole,
        DescriptionRole,
        IsRecommendedRole,
        IsFlexibleRole,
        YieldTextRole,
        ChartPointsRole,
        HistoricalProfitTextRole,
        OrdersCountTextRole,
        HostedNumberTextRole,
        VolatilityTextRole,
        CardRole,
    };
    Q_ENUM(Role)

    explicit AiProductListModel(QObject* parent = nullptr);
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const override { return int(_items.size()); }
    const QList<ProductListItems>& items() const { return _items; }
    void setItems(QList<ProductListItems> items) { replaceItems(_items, std::move(items)); }

private:
    QList<ProductListItems> _items;
};

class AiOrderListModel : public VevozListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a VeVoz controller")

public:
    /// orderId, productId, productName (upper case), icon (URL), isUsdq (type 1), overPeriod and
    /// hostingPeriod texts, amountText "1,000.00 USDQ", yearRateText "12.00%", paidProfitText
    /// "+1.50", profitPositive, earningsUnit.
    enum Role {
        OrderIdRole = Qt::UserRole + 1,
        ProductIdRole,
        ProductNameRole,
        IconRole,
        IsUsdqRole,
        OverPeriodRole,
        HostingPeriodRole,
        AmountTextRole,
        YearRateTextRole,
        PaidProfitTextRole,
        ProfitPositiveRole,
        EarningsUnitRole,
    };
    Q_ENUM(Role)

    explicit AiOrderListModel(QObject* parent = nullptr);
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const override { return int(_items.size()); }
    const QList<AIOrderSummaryModel>& items() const { return _items; }
    void setItems(QList<AIOrderSummaryModel> items) { replaceItems(_items, std::move(items)); }

private:
    QList<AIOrderSummaryModel> _items;
};

namespace vevoz {
/// Opens the subscription page for the product when the user has an AI account (marking the
/// next page's entry source); otherwise the reminder that offers to open one.
QCoro::Task<> pushVevozCreateOrder(ProductListItems product, QString entrySource);
/// Opens the user's AI account; a success message when the server did.
QCoro::Task<> openAiAccount();
/// The reminder that the user has no AI account yet, its "open now" button running onOpen; the
/// alert's answer.
QCoro::Task<std::optional<QString>> askToOpenAiAccount(std::function<void()> onOpen);
/// The explanation of a card's label (the home market's cards too), with the "I know" button.
inline void showInfo(const QString& title, const QString& text) { ai_help::explain(title, text); }
} // namespace vevoz

/// The VeVoz tab of the market page (registered by the tab under "market_page_future_plate").
class VevozMarketPlateController : public BaseController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("registered by the VeVoz tab")
    Q_PROPERTY(AiProductListModel* aiProducts READ aiProducts CONSTANT)

public:
    static inline const QString tag = QStringLiteral("market_page_future_plate");
    static inline const QString entrySource = QStringLiteral("market_vevoz_plate_entry");

    explicit VevozMarketPlateController(QObject* parent = nullptr);
    void onInit() override;

    AiProductListModel* aiProducts() { return &_products; }
    QCoro::Task<> loadProducts();

    Q_INVOKABLE void pushVevozCreateOrder(int row);
    Q_INVOKABLE void openAiAccount();
    Q_INVOKABLE void showInfo(const QString& title, const QString& text) { vevoz::showInfo(title, text); }
    /// The flash-sale banner's tap.
    Q_INVOKABLE void openSeckill(const QString& activityId, const QString& sessionId);

private:
    AiProductListModel _products;
};

/// The VeVoz sub-tab of the favourites: the user's AI orders and the products.
class StarVevozSubTabController : public BaseController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("registered by the VeVoz sub-tab")
    Q_PROPERTY(AiOrderListModel* aiOrders READ aiOrders CONSTANT)
    Q_PROPERTY(AiProductListModel* aiProducts READ aiProducts CONSTANT)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)

public:
    static inline const QString entrySource = QStringLiteral("market_star_vevoz_entry");
    /// Fewer orders than this leave room for the products below them.
    static constexpr int kOrdersBeforeProducts = 4;

    explicit StarVevozSubTabController(QObject* parent = nullptr);
    void onInit() override;
    void onClose() override;

    AiOrderListModel* aiOrders() { return &_orders; }
    AiProductListModel* aiProducts() { return &_products; }

    bool visible() const { return _visible; }
    /// Becoming visible reloads the products and the orders.
    void setVisible(bool visible);
    void onWidgetVisible();

    QCoro::Task<> getOrderSummary();
    QCoro::Task<> getAiProductListNew();

    /// A tap on a product card.
    Q_INVOKABLE void pushVevozCreateOrder(int row);
    /// The card's "Deposit" button: logs the click, then as a card tap.
    Q_INVOKABLE void deposit(int row);
    /// A tap on an order card: the order's commission details.
    Q_INVOKABLE void openOrder(int row);
    Q_INVOKABLE void showInfo(const QString& title, const QString& text) { vevoz::showInfo(title, text); }

Q_SIGNALS:
    void visibleChanged();

private:
    AiOrderListModel _orders;
    AiProductListModel _products;
    bool _visible = false;
    std::optional<bool> _starsEmpty;
    QList<QMetaObject::Connection> _connections;
    Subscription _messages;
};
