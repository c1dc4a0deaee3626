// Where a product or order-summary payload keeps its list, and what odd values in it give.
#include "features/ai/models/ai_product_models.h"

#include <QJsonDocument>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// QJsonDocument parses only an object or an array at the top level, so the text is wrapped in
// brackets and its value taken out again; this lets bare values such as null, 12.5 or "items"
// serve as payloads.
QJsonValue payloadOf(const char* text)
{
    return QJsonDocument::fromJson(QByteArray("[") + text + "]").array().at(0);
}

// Ids are compared as texts, so the number 1 in a payload is expected as "1".
QStringList productIds(const char* payload)
{
    QStringList ids;
    for (const ProductListItems& p : ai_models::productsFromPayload(payloadOf(payload)))
        ids << p.id.text();
    return ids;
}

// Each order as "name:type", the type "-" when the group has none that reads.
QStringList orders(const char* payload)
{
    QStringList out;
    for (const AIOrderSummaryModel& o : ai_models::ordersFromSummary(payloadOf(payload)))
        out << o.productName.value_or(QString()) + u':' + (o.productType ? QString::number(*o.productType) : QStringLiteral("-"));
    return out;
}

// Keys are tried in a fixed order and a value that is no array is passed over, but an empty array
// ends the search. It does not descend: "data" holding an object with "items" gives nothing.
// Inside the list, null, numbers, texts and nested arrays are dropped, which leaves only id 5 in
// that case.
TEST(AiPayloadLists, ProductsAreFoundUnderTheFirstKeyHoldingAList)
{
    const struct
    {
        const char* payload;
        QStringList ids;
    } cases[] = {
        {R"([{"id": 1}, {"id": 2}])", {"1", "2"}},
        {R"({"items": [{"id": 1}], "list": [{"id": 2}]})", {"1"}},
        {R"({"items": null, "list": [{"id": 2}]})", {"2"}},
        {R"({"items": {"id": 1}, "list": [{"id": 2}]})", {"2"}},
        {R"({"items": "x", "records": [{"id": 3}]})", {"3"}},
        {R"({"items": 5, "data": [{"id": 4}]})", {"4"}},
        {R"({"items": [], "list": [{"id": 2}]})", {}},
        {R"({"items": [null, 1, "x", [{"id": 9}], {"id": 5}]})", {"5"}},
        {R"({"rows": [{"id": 1}]})", {}},
        {R"({"data": {"items": [{"id": 1}]}})", {}},
        {"null", {}},
        {"12.5", {}},
        {R"("items")", {}},
        {"true", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(productIds(c.payload), c.ids) << c.payload;
}

// The same search runs twice, once for the groups and once for the orders inside each group. The
// type may be a number or a numeric text, so "2" reads as 2, but 1.5, true and 1e300 give "-"
// while their order stays in the list.
TEST(AiPayloadLists, SummaryGroupsAndTheirOrdersAreFoundUnderTheirKeys)
{
    const struct
    {
        const char* payload;
        QStringList orders;
    } cases[] = {
        {R"([{"productType": 1, "orderInfoList": [{"productName": "a"}]}])", {"a:1"}},
        {R"({"data": [{"productType": 0, "orders": [{"productName": "a"}]}], "list": [{"orders": [{"productName": "b"}]}]})",
         {"a:0"}},
        {R"({"data": {"x": 1}, "groups": [{"list": [{"productName": "c"}]}]})", {"c:-"}},
        {R"([{"orderInfoList": null, "orders": [{"productName": "a"}]}])", {"a:-"}},
        {R"([{"orderInfoList": {"productName": "x"}, "list": [{"productName": "a"}]}])", {"a:-"}},
        {R"([{"orderInfoList": [], "orders": [{"productName": "a"}]}])", {}},
        {R"([{"productType": "2", "orders": [{"productName": "a"}]}])", {"a:2"}},
        {R"([{"productType": 1.5, "orders": [{"productName": "a"}]}])", {"a:-"}},
        {R"([{"productType": true, "orders": [{"productName": "a"}]}])", {"a:-"}},
        {R"([{"productType": 1e300, "orders": [{"productName": "a"}]}])", {"a:-"}},
        {R"([null, 3, "x", [], {"orders": ["x", null, {"productName": "a"}]}])", {"a:-"}},
        {"null", {}},
        {R"({"data": "x"})", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(orders(c.payload), c.orders) << c.payload;
}

} // namespace
