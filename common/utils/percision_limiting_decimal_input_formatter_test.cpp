#include "common/utils/percision_limiting_decimal_input_formatter.h"

#include "common/widgets/widgets_fixture_test.h"
#include "tests/support/page_harness.h"

#include <gtest/gtest.h>

TEST(PercisionLimitingDecimalInputFormatterTest, Table)
{
    struct Case
    {
        int places;
        const char* typed;
        const char* expected;
    };
    const Case cases[] = {
        {2, ".5", "0.5"},     {2, "1.2.3", "1.23"}, {2, "1.234", "1.23"}, {2, "a1b", "1"},
        {2, "", ""},          {2, "12.", "12."},    {2, "1..", "1."},     {2, "-3,000.456", "3000.45"},
        {2, "١٢", ""},        {1, "0.99", "0.9"},   {8, "1.123456789", "1.12345678"},
        {0, "1.5", "15"},     {0, "a.b", ""},       {-1, "2.5", "25"},
    };
    for (const Case& c : cases) {
        PercisionLimitingDecimalInputFormatter formatter(c.places);
        EXPECT_EQ(formatter.formatText(QString(), QString::fromUtf8(c.typed)), QString::fromUtf8(c.expected))
            << c.typed << " with " << c.places << " places";
    }
}

TEST(PercisionLimitingDecimalInputFormatterTest, Selection)
{
    PercisionLimitingDecimalInputFormatter formatter(2);
    // Rewritten text: the cursor goes to the end.
    EXPECT_EQ(formatter.formatEditUpdate({}, {"1.234", 2, 2}), TextEditingValue::atEnd("1.23"));

    // A text returned as filtered keeps its selection, moved left past removed characters.
    PercisionLimitingDecimalInputFormatter whole(0);
    EXPECT_EQ(whole.formatEditUpdate({}, {"1a2b3", 3, 5}), (TextEditingValue{"123", 2, 3}));
    EXPECT_EQ(whole.formatEditUpdate({}, {"12", -1, -1}), (TextEditingValue{"12", -1, -1}));
    EXPECT_EQ(whole.formatEditUpdate({}, {"12", 9, 9}), (TextEditingValue{"12", 2, 2}));
}

TEST(PercisionLimitingDecimalInputFormatterTest, LimitsWhatIsTypedIntoATextField)
{
    QmlFiles files;
    ASSERT_TRUE(files.isValid());
    const QUrl url = files.write(QStringLiteral("AmountField.qml"), R"(import QtQuick
import QtQuick.Controls
import App
Item {
    width: 300; height: 60
    property alias places: limiter.decimalPlaces
    TextField {
        objectName: "amountField"
        anchors.fill: parent
        validator: PercisionLimitingDecimalInputFormatter { id: limiter; decimalPlaces: 2 }
    }
})");

    PageHarness page;
    QObject* root = page.load(url, {}, PageLoadOptions{QSize(300, 60), false});
    ASSERT_NE(root, nullptr);
    page.typeText("amountField", ".5x67");
    EXPECT_EQ(page.text("amountField"), "0.56");

    page.setText("amountField", QString());
    root->setProperty("places", 0);
    page.typeText("amountField", "1.5");
    EXPECT_EQ(page.text("amountField"), "15");
}
