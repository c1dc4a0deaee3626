/*
 * Reads a bonus record from server JSON, writes it back, and derives its used share and target
 * product. The strict reads of status and area can throw; the remaining fields go through a text
 * conversion, so numbers stay as text until dayPercent parses them.
 */
#include "features/finance/models/finance_bonus_model.h"

#include "common/utils/safe_convert.h"
#include "features/finance/models/finance_json.h"

#include <algorithm>

using namespace FinanceJson;

FinanceBonusModel FinanceBonusModel::fromJson(const QJsonObject& o)
{
    FinanceBonusModel m;
    // A missing or null status reads as 0, which is `all`; 4 passes the integer read but fails the
    // range check below.
    const auto status = FinanceBonusStatusEx::fromIndex(strictInt(o, "status", 0));
    if (!status)
        throw FinanceFormatError("bonus status out of range");
    m.status = *status;
    // The value is dropped; the call stays for its type check.
    strictInt(o, "area", 0);
    const auto t = [&](const char* key) { return toString(o.value(QLatin1String(key))); };
    m.orderId = t("orderId");
    m.productId = t("productId");
    // Anything but an object leaves product empty, and toJson then leaves the key out.
    if (o.value(QLatin1String("product")).isObject())
        m.product = FinanceProductItemModel::fromJson(o.value(QLatin1String("product")).toObject());
    m.id = t("id");
    m.price = t("price");
    m.code = t("code");
    m.name = t("name");
    m.coin = t("coin");
    m.validDays = t("validDays");
    m.useDays = t("useDays");
    return m;
}

QJsonObject FinanceBonusModel::toJson() const
{
    QJsonObject o{{"status", int(status)}, {"orderId", orderId}, {"productId", productId}, {"id", id},
                  {"price", price},        {"code", code},       {"name", name},           {"coin", coin},
                  {"validDays", validDays}, {"useDays", useDays}};
    if (product)
        o.insert(QLatin1String("product"), toQJsonValue(product->toJson()));
    return o;
}

double FinanceBonusModel::dayPercent() const
{
    // The usage bar shows 1 or more as full, so the share is not capped here; a zero or unreadable
    // validity has no share and counts as 0 rather than dividing by zero.
    bool validOk = false, usedOk = false;
    const double valid = validDays.toDouble(&validOk);
    const double used = useDays.toDouble(&usedOk);
    if (validDays == QLatin1String("0") || !validOk || !usedOk || valid == 0)
        return 0;
    // 3 used of 30 valid days gives 0.1; 45 of 30 gives 1.5.
    return used / valid;
}

QString FinanceBonusModel::resolvedProductId() const
{
    // An id can arrive as the word "null", which counts as no id here.
    if (!productId.isEmpty() && productId != QLatin1String("null"))
        return productId;
    if (product && product->hasId())
        return product->id;
    return {};
}
