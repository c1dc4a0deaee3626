/*
 * Checks how futures order records are read, how an order row words them and how open lists change
 * when an order arrives. The reader cases turn JSON text into models, hold the one-pass reader
 * against the field-by-field one, and follow socket, REST and TP/SL events into the shared order
 * model. The text case changes one order step by step, so each expectation there depends on the
 * fields set above it. The list case applies single arrivals to a fixed list of two orders.
 */
#include "features/trade/futures/extensions/futures_order_ext.h"
#include "features/trade/common/models/market_records.h"

#include <QJsonDocument>
#include <string>
#include <variant>
#include <gtest/gtest.h>
#include "tests/support/test_text.h"

namespace {
using test_text::obj;

// Sets only the id and the state, which is what a limit or market list matches and judges an
// arrival by; every other field keeps its default.
FuturesOrderModel order(qint64 id, const char* state)
{
    FuturesOrderModel o;
    o.id = id;
    o.state = QString::fromLatin1(state);
    return o;
}

TEST(FuturesOrderModelTest, ReadsEveryFieldByItsRule)
{
    // An empty record is legal: missing keys give defaults instead of an error, and toMap still
    // writes all 62 keys. A field added to the map must raise this count.
    const FuturesOrderModel empty = FuturesOrderModel::fromMap({});
    EXPECT_EQ(empty.id, 0);
    EXPECT_DOUBLE_EQ(empty.profitDelegatePrice, 0);
    EXPECT_FALSE(empty.closePosition);
    EXPECT_EQ(empty.toMap().size(), 62);
    // The fee is held as text but may arrive as another JSON type. A number keeps its short form
    // (2 gives "2", not "2.0"), a boolean gives its word, and an array gives an empty text.
    EXPECT_EQ(FuturesOrderModel::fromMap(obj(R"({"fee":0.5})")).fee, QStringLiteral("0.5"));
    EXPECT_EQ(FuturesOrderModel::fromMap(obj(R"({"fee":2})")).fee, QStringLiteral("2"));
    EXPECT_EQ(FuturesOrderModel::fromMap(obj(R"({"fee":true})")).fee, QStringLiteral("true"));
    EXPECT_TRUE(FuturesOrderModel::fromMap(obj(R"({"fee":[1]})")).fee.isEmpty());
    EXPECT_EQ(FuturesOrderModel::fromMap(obj(R"({"positionType":1})")).positionType, QStringLiteral("1"));
    // The symbol is strict where the fee is lenient: a number throws instead of being turned into
    // text.
    EXPECT_THROW(FuturesOrderModel::fromMap(obj(R"({"symbol":1})")), RecordParseError);
    // An id sent as text must be written as a whole number. "123456" reads, while "12.0" falls to
    // 0 although its value is whole.
    EXPECT_EQ(FuturesOrderModel::fromMap(obj(R"({"orderId":"123456"})")).id, 123456);
    EXPECT_EQ(FuturesOrderModel::fromMap(obj(R"({"orderId":"12.0"})")).id, 0);
    const FuturesOrderModel full = FuturesOrderModel::fromMap(
        obj(R"({"orderId":7,"closeProfitForBonus":"1.5","profitDelegatePrice":"61000.5","trackId":"9","welfareAccount":true})"));
    EXPECT_DOUBLE_EQ(full.profitDelegatePrice, 61000.5);
    // Whatever form toMap writes a value in, fromMap must read it back to an equal record.
    EXPECT_EQ(FuturesOrderModel::fromMap(full.toMap()), full);
}

// What a reader made of a record: the record, or the error it threw.
std::variant<FuturesOrderModel, std::string> readWith(FuturesOrderModel (*reader)(const QJsonObject&), const char* json)
{
    // Only RecordParseError becomes a value; another exception escapes and fails the test. Keeping
    // the message lets a plain == compare two failures as well as two records.
    try {
        return reader(obj(json));
    } catch (const RecordParseError& e) {
        return std::string(e.what());
    }
}

TEST(FuturesOrderModelTest, TheOnePassReaderGivesWhatTheFieldByFieldReaderGives)
{
    for (const char* json : {
             R"({})",
             R"({"orderId":8000100,"symbol":"btc_usdt","state":"FILLED","orderSide":"BUY","positionSide":"LONG",
                 "positionType":"CROSSED","leverage":20,"orderType":"LIMIT","price":"65000.5","avgPrice":"65000.5",
                 "origQty":"12","executedQty":"12","closeProfit":"12.5","fee":"0.4681","createdTime":1767225600000})",
             // numbers sent as texts and texts as numbers where the rule takes a text form
             R"({"orderId":"9007199254740993","leverage":"20","createdTime":"1767225600000","fee":0.25,
                 "bonusFee":3,"couponFee":false,"positionType":2,"profitDelegatePrice":"61000.5","stopDelegatePrice":7})",
             // ids past 2^53, as numbers and as texts; fractions and junk where a whole number goes
             R"({"orderId":9007199254740993,"entrustOrderId":"-9007199254740995","updatedTime":12.0,
                 "marketOrderLevel":"x","leverage":" 7 "})",
             // nulls everywhere, an unknown state and keys no field takes
             R"({"symbol":null,"closePosition":null,"orderId":null,"fee":null,"positionType":null,
                 "profitDelegatePrice":null,"state":"NO_SUCH_STATE","unknown":"1","":2,"stateX":"FILLED"})",
             R"({"closePosition":true,"forceClose":false,"welfareAccount":true,"configActivation":true,"ordinary":false,
                 "trackId":"T1","desc":"a \"quoted\" ünïcode text","fee":[1],"bonusFee":{"a":1}})",
             // a text or flag of another type: both readers throw, naming the same field
             R"({"symbol":1})",
             R"({"state":5,"symbol":true,"closePosition":"true"})",
             R"({"closePosition":"yes","avgPrice":1})",
             R"({"zz":1,"openPrice":2.5,"profitId":["a"]})",
         }) {
        // The index tells a record from an error, so a mismatch there means that only one reader
        // threw. The full comparison then covers the fields or the message.
        const auto fast = readWith(&FuturesOrderModel::fromMap, json);
        const auto each = readWith(&FuturesOrderModel::readEachField, json);
        EXPECT_EQ(fast.index(), each.index()) << json;
        EXPECT_TRUE(fast == each) << json;
    }
    // 9007199254740993 is 2^53 + 1, which a double cannot hold: a reader going through one would
    // give 9007199254740992. Both the number and the text form must therefore be read as integers.
    EXPECT_EQ(FuturesOrderModel::fromMap(obj(R"({"orderId":9007199254740993})")).id, 9007199254740993LL);
    EXPECT_EQ(FuturesOrderModel::fromMap(obj(R"({"orderId":"9007199254740993"})")).id, 9007199254740993LL);
}

// An event carries its own fields only: a key the event record has no field for never reaches the model.
TEST(FuturesOrderModelTest, EventsBecomeModelsThroughTheirOwnFields)
{
    // One text carries both orderId 123456 and id 9, so it shows which key each form of the event
    // takes its id from. The trackId, entryPrice and closeType are there to be dropped.
    const char* order = R"({"orderId":"123456","id":"9","fee":"0.5","leverage":20,"closePosition":true,
        "profitDelegatePrice":"61000.5","stopDelegatePrice":"x","trackId":"T1","entryPrice":"100","closeType":"ALL"})";
    const FuturesOrderModel ws = FuturesOrderModel::fromOrder(FuturesOrder::fromWsJson(obj(order)));
    EXPECT_EQ(ws.id, 123456) << "the socket form's id is orderId";
    EXPECT_EQ(ws.fee, QStringLiteral("0.5"));
    EXPECT_EQ(ws.leverage, 20);
    EXPECT_TRUE(ws.closePosition);
    EXPECT_DOUBLE_EQ(ws.profitDelegatePrice, 61000.5);
    EXPECT_DOUBLE_EQ(ws.stopDelegatePrice, 0) << "no number";
    EXPECT_TRUE(ws.trackId.isEmpty() && ws.entryPrice.isEmpty() && ws.closeType.isEmpty()) << "not fields of an order event";
    EXPECT_EQ(FuturesOrderModel::fromOrder(FuturesOrder::fromJson(obj(order))).id, 9) << "the REST form's id is id";
    EXPECT_EQ(FuturesOrder::fromJson({}).toMap().size(), 46);
    // Event records are stricter than the model: a numeric orderId reads into the model above but
    // is refused here. The check spans reading and toMap together, so it does not fix which of the
    // two throws.
    for (const char* wrong : {R"({"leverage":"20"})", R"({"symbol":1})", R"({"closePosition":"true"})", R"({"orderId":5})"})
        EXPECT_THROW(FuturesOrder::fromWsJson(obj(wrong)).toMap(), RecordParseError) << wrong;

    const FuturesProfitOrder tpsl = FuturesProfitOrder::fromJson(obj(
        R"({"profitId":"P1","leverage":10,"profitDelegatePrice":"61000.5","stopDelegatePrice":"","isolatedMargin":"3",
            "closeType":"ALL","orderId":"8","type":"ORDER"})"));
    EXPECT_EQ(tpsl.toMap().size(), 28);
    const FuturesOrderModel m = FuturesOrderModel::fromProfitOrder(tpsl);
    EXPECT_EQ(m.profitId, QStringLiteral("P1"));
    EXPECT_EQ(m.leverage, 10);
    EXPECT_DOUBLE_EQ(m.profitDelegatePrice, 61000.5);
    EXPECT_DOUBLE_EQ(m.stopDelegatePrice, 0) << "an empty text is 0";
    EXPECT_EQ(m.closeType, QStringLiteral("ALL"));
    EXPECT_EQ(m.id, 0) << "no field of a TP/SL event";
    EXPECT_TRUE(m.type.isEmpty());
    EXPECT_DOUBLE_EQ(FuturesOrderModel::fromProfitOrder(FuturesProfitOrder::fromJson(obj(R"({"stopDelegatePrice":0.5})")))
                         .stopDelegatePrice, 0.5)
        << "a delegate price sent as a number still reads";
    EXPECT_THROW(FuturesProfitOrder::fromJson(obj(R"({"symbol":1})")).toMap(), RecordParseError);
}

TEST(FuturesOrderTextsTest, KindSideAndActivation)
{
    FuturesOrderModel o;
    // With no position side the pair names no action, so the text ends at the slash and the order
    // does not count as closing.
    o.orderSide = QStringLiteral("BUY");
    o.orderType = QStringLiteral("LIMIT");
    EXPECT_EQ(FuturesOrderModelEx::getTypeSideText(o), QStringLiteral("Limit/"));
    EXPECT_FALSE(FuturesOrderModelEx::isCloseSide(o));
    // Buying against a short reduces it, so BUY with SHORT is a closing pair.
    o.positionSide = QStringLiteral("SHORT");
    EXPECT_TRUE(FuturesOrderModelEx::isCloseSide(o));
    EXPECT_EQ(FuturesOrderModelEx::getTypeSideText2(o).at(1), QStringLiteral("Close Short"));
    // Both a forced close and a track id are set, and the track id decides the kind shown.
    o.forceClose = true;
    o.trackId = QStringLiteral("123");
    EXPECT_EQ(FuturesOrderModelEx::getTypeSideText2(o).at(0), QStringLiteral("Trailing Stop Order"));
    EXPECT_EQ(FuturesOrderModelEx::getSideColorRole(o), QStringLiteral("positive"));

    EXPECT_EQ(FuturesOrderModelExt::coinSelectedPrice(o), CoinSelectedPrice::NEW);
    EXPECT_EQ(FuturesOrderModelExt::activatePrice(o, 2), QStringLiteral("--"));
    // The sign comes from comparing the activation price with the order's current price: 65000.5
    // is above 65000, which gives ≥.
    o.configActivation = true;
    o.symbol = QStringLiteral("btc_usdt");
    o.currentPrice = QStringLiteral("65000");
    o.activationPrice = QStringLiteral("65000.5");
    // At the contract's price precision, not one decimal.
    EXPECT_EQ(FuturesOrderModelExt::activatePrice(o, 2), QStringLiteral("Mark≥65,000.50"));
    // An activation price equal to the current one takes ≤, so ≥ needs a strictly higher price.
    o.activationPrice = QStringLiteral("65000");
    EXPECT_EQ(FuturesOrderModelExt::activatePrice(o, 2), QStringLiteral("Mark≤65,000.00"));
    o.triggerPriceType = QStringLiteral("INDEX_PRICE");
    EXPECT_TRUE(FuturesOrderModelExt::typePrice(o, KlineMarketType::uType).isZero());
    // typePrice is handed no price source and looks one up outside its arguments; the reset keeps
    // that state from reaching later tests.
    resetFuturesStateForTest();
}

TEST(FuturesOrderTextsTest, OpenListsDropEveryEndedOrder)
{
    using namespace FuturesOrderModelEx;
    const QList<FuturesOrderModel> open{order(1, "NEW"), order(2, "NEW")};
    // sizeWithCopy is the size after order 1 arrives, which is already listed; sizeWithout is the
    // size after order 9, which is not. An open state gives 2 (replaced) and 3 (added), an ended
    // one 1 (removed) and 2 (ignored). HISTORY is neither: it does not remove the listed order and
    // does not let a new one in.
    const struct { const char* state; qsizetype sizeWithCopy; qsizetype sizeWithout; } cases[] = {
        {"PARTIALLY_FILLED", 2, 3}, {"TRIGGERED", 1, 2},          {"FILLED", 1, 2},
        {"PARTIALLY_CANCELED", 1, 2}, {"DELEGATION_FAILED", 1, 2}, {"USER_REVOCATION", 1, 2},
        {"HISTORY", 2, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(applyArrival(open, order(1, c.state), OpenListKind::limitMarket).size(), c.sizeWithCopy) << c.state;
        EXPECT_EQ(applyArrival(open, order(9, c.state), OpenListKind::limitMarket).size(), c.sizeWithout) << c.state;
    }
    const auto added = applyArrival(open, order(9, "NEW"), OpenListKind::limitMarket);
    EXPECT_EQ(added.first().id, 9) << "new orders go first";
    // Order 2 is still at index 1, so a replacement keeps its place instead of moving to the
    // front.
    const auto replaced = applyArrival(open, order(2, "PARTIALLY_FILLED"), OpenListKind::limitMarket);
    EXPECT_EQ(replaced.at(1).state, QStringLiteral("PARTIALLY_FILLED"));
}
} // namespace
