#pragma once
// The AI screens in the app's navigator as the demo account.
#include "features/account/signed_in_navigator_fixture_test.h"

class AiNavigatorTest : public SignedInNavigatorTest
{
protected:
    /// Taps the item once it shows (a sheet may still be coming) and lets a frame run; false when it
    /// never shows.
    bool tapped(const QString& name)
    {
        if (!page->waitFor([&] { return page->shown(name) != nullptr; }) || !page->tapShown(name))
            return false;
        clock().runFrame();
        return true;
    }
};
