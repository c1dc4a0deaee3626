#pragma once
// The earn screens in the app's navigator as the demo account, in one theme, with the earn service.
#include "features/account/account_fixture_test.h"
#include "features/finance/finance_service.h"

class FinanceNavigatorTest : public account_test::DemoNavigatorTest
{
protected:
    void putServices() override { Get::put(new FinanceService(), {}, true); }
    /// The screenshot's file name in this theme.
    QString shot(const QString& name) const { return name + "_" + pageThemeName(GetParam()) + ".png"; }
    void settle() { page->waitFor([] { return false; }, 150); }
};
