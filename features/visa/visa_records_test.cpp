// The card records: strict readers from their field tables, the card check's defaults, the derived
// card values, the bill texts and signs, the per-card outgoing balance and the card secrets.
#include "features/visa/models/visa_account_models.h"
#include "features/visa/visa_card_outgoing_balance_util.h"

#include <QJsonDocument>
#include <gtest/gtest.h>
#include "tests/support/test_text.h"

namespace {
using test_text::obj;


// Only a RecordParseError counts as a refusal. Any other exception passes through and fails the
// calling test, so a crash-like error can't be taken for strict reading.
bool fails(const char* json)
{
    try {
        (void)VisaAccountCardEntity::fromJson(obj(json));
        return false;
    } catch (const RecordParseError&) {
        return true;
    }
}

// A null type skips the assignment, so cardType keeps its default. The tests use this for a card
// that is neither virtual nor physical.
VisaAccountCardData cardOf(const char* id, const char* type)
{
    VisaAccountCardData c;
    c.cardId = QString::fromUtf8(id);
    if (type)
        c.cardType = QString::fromUtf8(type);
    return c;
}

// A RecordParseError from the reader reaches the caller; the check of an amount sent as text
// relies on that.
VisaAccountBalanceData balances(const char* json)
{
    return VisaAccountBalanceData::fromJson(obj(json));
}

} // namespace

TEST(VisaRecords, CardReaderTruncatesIntegersAndRefusesWrongKinds)
{
    const VisaAccountCardEntity e = VisaAccountCardEntity::fromJson(obj(
        R"({"data":[{"id":7,"cardId":"VC-1","availableBalance":12.9,"limitPerDay":-3.5,"status":"ACTIVE",
                     "mobile":{"nationCode":"65","mobile":"81234567"},"billAddress":null}],
            "msgInfo":{"template":"t","args":{"a":1},"code":"c"}})"));
    ASSERT_TRUE(e.data && e.data->size() == 1);
    const VisaAccountCardData& c = e.data->first();
    // Fractions are cut toward zero, neither rounded nor floored: 12.9 gives 12 and -3.5 gives -3,
    // where flooring would give -4.
    EXPECT_EQ(c.availableBalance, 12);
    EXPECT_EQ(c.limitPerDay, -3);
    EXPECT_EQ(c.mobile->nationCode, QString("65"));
    EXPECT_FALSE(c.billAddress);
    EXPECT_EQ(e.msgInfo->templateText, QString("t"));
    EXPECT_EQ(e.msgInfo->args->value("a").toInt(), 1);
    // The writer keeps every key; absent nested records are null.
    const QJsonObject written = c.toJson();
    // For a missing key value() gives Undefined, whose isNull() is false, so this separates a key
    // written as null from a key left out.
    EXPECT_TRUE(written.contains("billAddress") && written.value("billAddress").isNull());
    // Reading the written form back has to give an equal record, so a null key must read as absent
    // again.
    EXPECT_EQ(VisaAccountCardData::fromJson(written), c);

    // One wrong kind per text: a number for a status, a number for a card, text for a nested
    // record, text for an integer id and an object for the list.
    for (const char* bad : {R"({"data":[{"status":3}]})", R"({"data":[1]})", R"({"data":[{"mobile":"65"}]})",
                            R"({"data":[{"id":"7"}]})", R"({"data":{}})"})
        EXPECT_TRUE(fails(bad)) << bad;
}

TEST(VisaRecords, DerivedCardValues)
{
    struct Case
    {
        const char* type;
        const char* status;
        bool isVirtual, isPhysical, eligible, live;
    };
    // Kind and status are compared without regard to case, and the kind is trimmed: " entity "
    // counts as physical. Being live and being eligible for a transfer differ: FROZEN and PENDING
    // cards are live but can't send, while CANCELLING and CANCELLED are neither. A card without a
    // kind isn't eligible even when ACTIVE.
    const Case cases[] = {
        {"VIRTUAL", "active", true, false, true, true},   {" entity ", "ACTIVE", false, true, true, true},
        {"PHYSICAL", "FROZEN", false, true, false, true}, {nullptr, "ACTIVE", false, false, false, true},
        {"VIRTUAL", "CANCELLING", true, false, false, false}, {"VIRTUAL", "CANCELLED", true, false, false, false},
        {"VIRTUAL", "PENDING", true, false, false, true},
    };
    for (const Case& k : cases) {
        VisaAccountCardData c = cardOf("x", k.type);
        c.status = QString::fromUtf8(k.status);
        EXPECT_EQ(c.isVirtualVisaCard(), k.isVirtual) << k.status;
        EXPECT_EQ(c.isPhysicalVisaCard(), k.isPhysical) << k.status;
        EXPECT_EQ(c.isOutboundTransferEligible(), k.eligible) << k.status;
        EXPECT_EQ(c.isLive(), k.live) << k.status;
    }
}

TEST(VisaRecords, CardCheckDefaultsAndTextForm)
{
    // An empty object is a valid answer and yields the full set of defaults. The text form is
    // compared whole, so a changed default, label or field order shows up here.
    const VisaKycCheckEntity empty = VisaKycCheckEntity::fromJson({});
    EXPECT_EQ(empty.toString(), "VisaKycCheckEntity{canOpen: false, opened: false, physicalOpened: false, visaCards: 0, "
                                "physicalApplyStatus: UNALLOCATED, message: null}");
    const VisaKycCheckEntity nulls = VisaKycCheckEntity::fromJson(
        obj(R"({"canOpen":null,"visaCards":null,"physicalApplyStatus":null,"message":{"content":"Photo unclear"}})"));
    // An explicit null reads like a missing key: false, an empty list and UNALLOCATED.
    EXPECT_FALSE(nulls.canOpen);
    EXPECT_TRUE(nulls.visaCards.isEmpty());
    EXPECT_EQ(nulls.physicalApplyStatus, "UNALLOCATED");
    // The title is missing from the answer and prints as empty text, not as the word null.
    EXPECT_EQ(nulls.message->toString(), "VisaKycMessage{title: , content: Photo unclear}");
    // Leniency ends at null: text where a flag belongs is still refused.
    EXPECT_THROW(VisaKycCheckEntity::fromJson(obj(R"({"canOpen":"yes"})")), RecordParseError);
}

TEST(VisaRecords, BalancesConfigAndBillsKeepTheirValues)
{
    const VisaAccountBalanceData b = balances(R"({"availableAmount":"5","accountBalances":[{"cardId":"c","amount":10.239,
        "frozen":0.2}],"limits":[{"dateType":"DAY","amount":5000,"usedAmount":120.5,"available":4879.5},
        {"dateType":"MONTH","amount":20000}]})");
    // The available figure is the amount less the frozen part: 10.239 - 0.2 = 10.039. Comparing
    // the plain text would also expose a binary rounding tail.
    EXPECT_EQ(b.accountBalances->first().available().toPlainString(true), "10.039");
    // The size is asserted because at() must not be called with an index out of range.
    ASSERT_EQ(b.limits->size(), 2);
    EXPECT_EQ(b.limits->at(0).dateType, QString("DAY"));
    EXPECT_EQ(b.limits->at(0).available->toPlainString(true), "4879.5");
    EXPECT_FALSE(b.limits->at(1).available) << "an absent figure stays absent";
    // Entry amounts must be JSON numbers, although availableAmount in the same answer is text.
    EXPECT_THROW(balances(R"({"accountBalances":[{"amount":"10"}]})"), RecordParseError);

    const VisaAccountConfigData config = VisaAccountConfigData::fromJson(obj(
        R"({"kyc":true,"transferInFeeRate":0.01,"productMappings":[{"system":"IOS","productCode":"P-I"},
            {"system":"android","productCode":"P-A"}]})"));
    ASSERT_EQ(config.productMappings->size(), 2);
    // Mappings keep the order and the spelling they were sent with; IOS isn't lowered to match
    // android.
    EXPECT_EQ(config.productMappings->at(0).system, QString("IOS"));
    EXPECT_EQ(config.productMappings->at(0).productCode, QString("P-I"));
    EXPECT_EQ(config.productMappings->at(1).productCode, QString("P-A"));

    const VisaAccountCardBillData bill =
        VisaAccountCardBillData::fromJson(obj(R"({"type":"TRADE_AMOUNT","amount":12.5,"transactionAmount":12.5})"));
    // The check covers kind as well as value: the field holds the number 12.5.
    EXPECT_TRUE(bill.transactionAmount.isNumber(12.5));
    EXPECT_FALSE(bill.transactionCurrency);
}

TEST(VisaBillTexts, SignFollowsTheKindNotTheAmount)
{
    struct Case
    {
        const char* type;
        double amount;
        const char* text;
    };
    // The kind picks the sign and the amount supplies only its magnitude, so -1.25 on an
    // adjustment shows as +1.25 and -25.5 on TRANSFER_OUT gets a single minus. The two frozen
    // kinds carry no sign: -0.5 becomes 0.5. Whole numbers keep one decimal, as in 10.0, and tiny
    // ones use an exponent. Kinds are case-sensitive, so trade_amount gives empty text.
    const Case cases[] = {
        {"TRANSFER_IN", 25.5, "+25.5"},
        {"TRANSFER_OUT", -25.5, "-25.5"},
        {"CARD_OPEN_FEE", 10, "-10.0"},
        {"TRADE_FROZEN_AMOUNT", 3.2, "3.2"},
        {"TRADE_FROZEN_FEE", -0.5, "0.5"},
        {"TRADE_AUTH_FAILED_FEE", 0.3, "-0.3"},
        {"GS_SETTLE_ADJUSTMENT_AMOUNT", -1.25, "+1.25"},
        {"GS_REMITTANCE_PLATFORM_FEE", 2, "-2.0"},
        {"GS_REMITTANCE_PAY_REFUND", 2, "+2.0"},
        {"TRADE_REFUND_AMOUNT", 0.0000001, "+1e-7"},
        {"TRADE_AMOUNT", -0.0, "-0.0"},
        {"trade_amount", 5, ""},
    };
    for (const Case& k : cases) {
        VisaAccountCardBillData b;
        b.type = QString::fromUtf8(k.type);
        b.amount = k.amount;
        EXPECT_EQ(b.getAmountStr(), k.text) << k.type;
    }
    // With a known kind but no amount the text is a placeholder, unlike the empty text for an
    // unknown kind.
    VisaAccountCardBillData none;
    none.type = QStringLiteral("TRANSFER_IN");
    EXPECT_EQ(none.getAmountStr(), "--");

    // Every kind has a text; the four remittance kinds share one; unknown kinds have none.
    for (const QString& t : visa_bill::bizTypes()) {
        VisaAccountCardBillData b;
        b.type = t;
        EXPECT_FALSE(b.getBizTypeStr().isEmpty()) << t.toStdString();
    }
    // The fixed count keeps the loop above from passing on an empty list, and makes adding or
    // dropping a kind a visible change.
    EXPECT_EQ(visa_bill::bizTypes().size(), 26);
    VisaAccountCardBillData b;
    b.type = QStringLiteral("GS_REMITTANCE_PLATFORM_FEE");
    EXPECT_EQ(b.getBizTypeStr(), "Transfer Amount");
    b.type = QStringLiteral("TRANSFER_IN");
    EXPECT_EQ(b.getBizTypeStr(), "Transfer In");
    b.type = QStringLiteral("trade_amount");
    EXPECT_EQ(b.getBizTypeStr(), "");
    EXPECT_EQ(VisaAccountCardBillData::getStatusStr("VOID"), "Cancel Transaction");
    // An unrecognised status falls back to Success, whereas an unrecognised kind gives empty text.
    EXPECT_EQ(VisaAccountCardBillData::getStatusStr("anything"), "Success");
    // Only the separator changes; the hour stays as sent, with no time zone shift.
    EXPECT_EQ(visa_bill::formatDateTime("2024-03-01T08:05:09"), "2024-03-01 08:05:09");
}

TEST(VisaOutgoingBalance, EntryElseAggregateForTheOnlyCardOfItsKind)
{
    // The padded id and the third decimals are deliberate inputs: they show the trimming and the
    // cut to two digits below.
    const auto virtualBalances = balances(
        R"({"availableAmount":"77.456","accountBalances":[{"cardId":" v1 ","amount":10.239,"frozen":0.2}]})");
    const auto physicalBalances = balances(R"({"availableAmount":"5","accountBalances":[]})");

    // Two virtual cards: the one without an entry is left out; the entry's id matches trimmed.
    auto map = VisaCardOutgoingBalanceUtil::mapForCards({cardOf(" v1", "VIRTUAL"), cardOf("v2", "VIRTUAL"),
                                                         cardOf("p1", "PHYSICAL")},
                                                        physicalBalances, virtualBalances);
    // v1 has 10.239 - 0.2 = 10.039, cut to 10.03. p1 has no entry but is the only physical card,
    // so it takes the total, 5 shown as 5.00. With two virtual cards the total can't be assigned
    // to v2.
    EXPECT_EQ(map, (QMap<QString, QString>{{"v1", "10.03"}, {"p1", "5.00"}}));

    // One virtual card without entry takes the total; a card of another kind is valued as physical
    // but never takes the aggregate unless it is the only physical card.
    map = VisaCardOutgoingBalanceUtil::mapForCards({cardOf("v2", "VIRTUAL"), cardOf("o1", "OTHER")},
                                                   physicalBalances, virtualBalances);
    // The total 77.456 is cut to 77.45, not rounded to 77.46. o1 has no entry and gets no key at
    // all.
    EXPECT_EQ(map, (QMap<QString, QString>{{"v2", "77.45"}}));
    // A card without id is skipped but still counts as one of its kind.
    map = VisaCardOutgoingBalanceUtil::mapForCards({cardOf("v2", "VIRTUAL"), cardOf(" ", "VIRTUAL")},
                                                   physicalBalances, virtualBalances);
    // The blank id makes two virtual cards, so v2 loses its claim to the total.
    EXPECT_TRUE(map.isEmpty());
    // Both balances may be absent, which leaves the map empty.
    map = VisaCardOutgoingBalanceUtil::mapForCards({cardOf("o1", nullptr)}, std::nullopt, std::nullopt);
    EXPECT_TRUE(map.isEmpty());

    // The last argument allows the aggregate to stand in for a missing entry. A total that isn't a
    // number then reads as zero, not as absent.
    EXPECT_EQ(VisaCardOutgoingBalanceUtil::formattedAvailableUsdt(balances(R"({"availableAmount":"abc"})"), "x", true),
              QString("0.00"));
    // Cutting goes downward, not toward zero: 1 - 1.005 = -0.005 becomes -0.01.
    EXPECT_EQ(VisaCardOutgoingBalanceUtil::formattedAvailableUsdt(
                  balances(R"({"accountBalances":[{"cardId":"x","amount":1,"frozen":1.005}]})"), "x", false),
              QString("-0.01"));
    // Without an entry and without the right to the aggregate there is no value, which differs
    // from 0.00.
    EXPECT_FALSE(VisaCardOutgoingBalanceUtil::formattedAvailableUsdt(virtualBalances, "zz", false));
}

TEST(VisaCardSecrets, DecodeBase64JsonOrNothing)
{
    const QString good = QString::fromLatin1(
        QByteArray(R"({"pan":"5312600011114821","expire_year":"29","expire_month":"07","cvv":"318"})").toBase64());
    const auto detail = visa_card_detail::decode(good);
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->pan, QString("5312600011114821"));
    EXPECT_EQ(detail->expiryText(), "07/29");
    EXPECT_EQ(detail->expireYear, QString("29"));
    EXPECT_EQ(detail->expireMonth, QString("07"));
    // Written back in the answer's own key order, not sorted.
    EXPECT_EQ(detail->toOrderedJson().dump(), R"({"pan":"5312600011114821","expire_year":"29","expire_month":"07","cvv":"318"})");
    // toJson may order its keys differently, because the reader looks them up by name.
    EXPECT_EQ(VisaCardDetailData::fromJson(detail->toJson()), *detail);

    // Each input fails at a different step: the encoding, a JSON array instead of an object, text
    // that isn't JSON, a number for pan, and no text at all.
    for (const QString& bad : {QStringLiteral("%%not base64%%"), QString::fromLatin1(QByteArray("[1,2]").toBase64()),
                               QString::fromLatin1(QByteArray("plain").toBase64()),
                               QString::fromLatin1(QByteArray(R"({"pan":5312})").toBase64()), QString()}) {
        // A fresh string per input, so a reason left by an earlier one can't satisfy the check.
        QString why;
        EXPECT_FALSE(visa_card_detail::decode(bad, &why)) << bad.toStdString();
        EXPECT_FALSE(why.isEmpty());
    }
}
