#pragma once
// The team pages in the app's navigator against the sandbox, in both themes, signed in as the demo
// account.
#include "features/account/signed_in_navigator_fixture_test.h"

class MyTeamPageTest : public SignedInNavigatorTest, public ::testing::WithParamInterface<PageTheme>
{
protected:
    Brightness brightness() const override { return GetParam() == PageTheme::Dark ? Brightness::dark : Brightness::light; }
    QString shot(const QString& name) const
    {
        return name + (GetParam() == PageTheme::Dark ? QStringLiteral("_dark.png") : QStringLiteral("_light.png"));
    }
};
