#pragma once
// The AI custody records the market tab shows: a product of the product list, one of the user's
// orders from the order summary, and the AI account. Fields are read type-guarded: a value of an
// unexpected type leaves its field absent, and figures keep their decimal text.
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

struct ProductListItems
{
    std::optional<qint64> id;
    std::optional<QString> productName;
    std::optional<QString> description;
    bool isRecommended = false;
    std::optional<int> productType;
    std::optional<QString> dailyReturnRate;
    std::optional<int> hostingPeriod;
    /// Absent when the record had no list.
    std::optional<QList<double>> lineChartVOList;
    std::optional<QString> historicalProfit;
    std::optional<QString> last24HoursOrderCount;
    std::optional<QString> hostedNumber;
    std::optional<QString> volatilityRate;

    static ProductListItems fromJson(const QJsonObject& json);
    /// The flexible product is type 0; any other value is a fixed-term product.
    bool isFlexible() const { return productType.value_or(-1) == 0; }
    /// The daily rate × 365 (flexible) or × the term, to 2 decimals with halves away from zero;
    /// nothing when a figure is missing or not a number.
    std::optional<QString> estimatedYieldText() const;
    /// The chart's points: one value is drawn as a flat line of two.
    QList<double> chartPoints() const;
};

struct AIOrderSummaryModel
{
    std::optional<qint64> orderId;
    std::optional<qint64> productId;
    std::optional<QString> productName;
    std::optional<QString> icon;
    std::optional<int> productType;
    std::optional<QString> quantity;
    std::optional<QString> currencyQuantity;
    std::optional<QString> currency;
    std::optional<QString> yearReturnRate;
    std::optional<QString> paidProfit;
    std::optional<int> overPeriod;
    std::optional<int> hostingPeriod;

    static AIOrderSummaryModel fromJson(const QJsonObject& json);
    /// Type 1 is counted in USDQ, other types in the order's own currency.
    QString amountText() const;
    /// "USDT" for type 0, "USDQ" otherwise.
    QString earningsUnit() const;
    /// "+1.50", "0.00", "-0.20".
    QString paidProfitText() const;
    /// "12.35%"; "--" without a rate.
    QString yearReturnRateText() const;
};

struct AiAccountInfo
{
    std::optional<QString> accountId;
    static AiAccountInfo fromJson(const QJsonObject& json);
};

namespace ai_models {
/// Products of a product-list payload: the "list" (or "records") array, or the payload itself
/// when it is an array; entries that are not objects are skipped.
QList<ProductListItems> productsFromPayload(const QJsonValue& data);
/// Orders of an order-summary payload: groups with a "productType" and their "orders" (or
/// "list"); each order takes its group's type.
QList<AIOrderSummaryModel> ordersFromSummary(const QJsonValue& data);
/// A decimal text with exactly 2 decimals, halves away from zero; nothing when not a number.
std::optional<QString> twoDecimals(const std::optional<QString>& text);
} // namespace ai_models
