// The contract tab's order form stands on the side the user chose for futures orders: right of the
// book by default, left when chosen, and it moves at once when the choice changes.
#include "common/service/init_service.h"
#include "features/trade/futures/pages/futures_screens_fixture_test.h"

#include <QQuickItem>
#include <cmath>
#include <gtest/gtest.h>

namespace {

class FuturesBodyLayoutScreen : public FuturesScreensTest
{
protected:
    void TearDown() override
    {
        InitService::resetForTest();
        FuturesScreensTest::TearDown();
    }
    // The form's and the book's left edges in the form area.
    std::pair<double, double> lefts()
    {
        QQuickItem* area = page().item(QStringLiteral("contractTabForm"));
        QQuickItem* form = page().item(QStringLiteral("futuresOrderForm"));
        QQuickItem* book = page().item(QStringLiteral("futuresOrderBookColumn"));
        if (!area || !form || !book)
            return {-1, -1};
        return {form->mapToItem(area, QPointF(0, 0)).x(), book->mapToItem(area, QPointF(0, 0)).x()};
    }
};

TEST_P(FuturesBodyLayoutScreen, TheFormStandsOnTheChosenSideOfTheBook)
{
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/futures/pages/ContractPage.qml")));
    ASSERT_TRUE(page().waitFor([&] { return page().exists(QStringLiteral("futuresOrderBookColumn")); }));
    // The shot shows the book filled, as the user sees it once the first depth has landed.
    ASSERT_TRUE(page().waitFor([&] {
        return page().text(QStringLiteral("futuresBookLast")) != QStringLiteral("0.0") &&
               page().text(QStringLiteral("futuresBid_0_price")) != QStringLiteral("--");
    }));
    page().settle();
    const struct
    {
        const char* what;
        std::optional<OrderLayoutType> layout;
        bool formLeft;
    } cases[] = {
        {"nothing chosen", std::nullopt, false},
        {"left chosen", OrderLayoutType::left, true},
        {"right chosen", OrderLayoutType::right, false},
    };
    for (const auto& c : cases) {
        if (c.layout)
            InitService::instance().setFutureOrderLayoutType(*c.layout);
        page().settle();
        const auto [form, book] = lefts();
        ASSERT_GE(form, 0) << c.what;
        EXPECT_EQ(form < book, c.formLeft) << c.what << ": form at " << form << ", book at " << book;
        // 16 | form W × 220/375 − 28 | 12 | book W × 155/375 − 16 | 16, whichever side the form is on.
        const double w = page().item(QStringLiteral("contractTabBody"))->width();
        QQuickItem* area = page().item(QStringLiteral("contractTabForm"));
        const double formWidth = page().item(QStringLiteral("futuresOrderForm"))->width();
        const double bookWidth = page().item(QStringLiteral("futuresOrderBookColumn"))->width();
        EXPECT_NEAR(area->mapToItem(page().item(QStringLiteral("contractTabBody")), QPointF(0, 0)).x(), 16, 0.5) << c.what;
        EXPECT_NEAR(formWidth, w * 220 / 375 - 28, 0.5) << c.what;
        EXPECT_NEAR(bookWidth, w * 155 / 375 - 16, 0.5) << c.what;
        EXPECT_NEAR(std::abs(book - form) - (c.formLeft ? formWidth : bookWidth), 12, 0.5) << c.what;
        // The row is top-aligned in its slot, which is as high as the form: no gap above or below.
        QQuickItem* slot = page().item(QStringLiteral("orderFormSlot"));
        EXPECT_NEAR(area->mapToItem(slot, QPointF(0, 0)).y(), 0, 0.5) << c.what;
        EXPECT_NEAR(slot->height(), page().item(QStringLiteral("futuresOrderForm"))->height(), 0.5) << c.what;
        if (c.layout == OrderLayoutType::left)
            page().screenshot(shot("futures_body_form_left"));
    }
}

INSTANTIATE_PAGE_THEMES(FuturesBodyLayoutScreen);

} // namespace
