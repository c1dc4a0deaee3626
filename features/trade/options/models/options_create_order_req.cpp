/*
 * Writes the order body with ordered_json, since plain json would sort the keys; an amount typed
 * as "25." goes out as "25".
 */
#include "features/trade/options/models/options_create_order_req.h"

#include <nlohmann/json.hpp>

QByteArray OptionsCreateOrderReq::toJson() const
{
    using json = nlohmann::ordered_json;
    QString typed = amount;
    if (typed.endsWith(QLatin1Char('.')))
        typed.chop(1);
    json j = json::object();
    j["symbolId"] = symbolId ? json(*symbolId) : json(nullptr);
    j["orderType"] = up ? 1 : 0;
    j["configId"] = configId;
    j["amount"] = typed.toStdString();
    return QByteArray::fromStdString(j.dump());
}
