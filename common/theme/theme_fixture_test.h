#pragma once
// A clean theme for each test: no brightness yet (as before initTheme), green up, a 375 × 812
// phone, no platform hooks; put back afterwards.
#include "common/theme/app_theme_data.h"
#include "common/theme/screen_util.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

class ThemeTest : public ::testing::Test
{
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }

    static void reset()
    {
        AppThemeData::setPlatformHooks({});
        AppThemeData::instance().resetForTest();
        ScreenUtil::instance().resetForTest();
    }
    static void pump()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
};
