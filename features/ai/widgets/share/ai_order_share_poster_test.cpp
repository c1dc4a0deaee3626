// The order and income posters as drawn, in both themes: where each stands, how wide it may grow,
// and the secondary colour of its small print.
#include "features/ai/pages/ai_page_fixture_test.h"
#include "features/ai/widgets/ai_share_posters.h"
#include "features/ai/widgets/end_hosting_dialogs.h"
#include "tests/support/page_harness.h"

#include <QColor>
#include <QQuickItem>

namespace {

using AiOrderSharePosterTest = AiPageTest;

} // namespace

// Loads the same sheet twice, first with the order state and then with the income state, and
// checks each poster's place, size and small print. It runs once per theme, and the grey is the
// same fixed colour in each.
TEST_P(AiOrderSharePosterTest, PostersStandWhereTheyShouldWithGreySmallPrint)
{
    const QString sheet = widgets + "share/AiOrderSharePosterSheet.qml";
    AiOrderShareSheetState order(true, QString(), QString());
    ASSERT_TRUE(page().load(sheet, {{"sheetState", QVariant::fromValue<QObject*>(&order)}}));
    page().settle();
    QQuickItem* root = page().item("aiOrderSharePosterSheet");
    QQuickItem* poster = page().item("aiOrderPoster");
    // Stops the test here, since the lines below dereference both items.
    ASSERT_TRUE(root && poster);
    // The order poster's top follows the sheet, at 12% of its height: 96 for a height of 800. The
    // income poster instead stands at a fixed 100.
    EXPECT_NEAR(poster->y(), root->height() * 0.12, 0.5);
    EXPECT_LE(poster->width(), 292);
    EXPECT_EQ(page().item("posterIntro")->property("color").value<QColor>(), QColor(0x80, 0x80, 0x80));

    AiOrderShareSheetState income(false, QString(), end_hosting::shareHeadline("12.34"));
    ASSERT_TRUE(page().load(sheet, {{"sheetState", QVariant::fromValue<QObject*>(&income)}}));
    page().settle();
    poster = page().item("aiIncomePoster");
    ASSERT_TRUE(poster);
    EXPECT_EQ(poster->y(), 100);
    // Checks the shape, not the size: a width of 218 goes with a height of 362.
    EXPECT_NEAR(poster->height() / poster->width(), 362.0 / 218.0, 1e-6);
    EXPECT_EQ(page().text("posterHeadline"), "VeVoz helped me achieve $12.34 steady earnings");
    EXPECT_EQ(page().item("posterIntro")->property("color").value<QColor>(), QColor(0x80, 0x80, 0x80));
}

INSTANTIATE_PAGE_THEMES(AiOrderSharePosterTest);
