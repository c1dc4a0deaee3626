#include "host/runner_options.h"

#include <gtest/gtest.h>

TEST(RunnerOptions, ParsesTheSmokeRunAndRejectsWhatItWouldIgnore)
{
    struct Case
    {
        QStringList args;
        bool ok;
        bool smoke;
        QString screenshot;
    };
    const Case cases[] = {
        {{}, true, false, {}},
        {{"--smoke"}, true, true, {}},
        {{"--smoke", "--screenshot", "/tmp/a.png"}, true, true, "/tmp/a.png"},
        {{"--screenshot=shot.png", "--smoke"}, true, true, "shot.png"},
        {{"--screenshot", "a.png"}, false, false, {}},
        {{"--smoke", "--screenshot"}, false, false, {}},
        {{"--bogus"}, false, false, {}},
        {{"stray"}, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        QString error;
        const auto options = parseRunnerOptions(QStringList{"Runner"} + c.args, &error);
        ASSERT_EQ(options.has_value(), c.ok) << error.toStdString();
        if (!options) {
            EXPECT_FALSE(error.isEmpty());
            continue;
        }
        EXPECT_EQ(options->smoke, c.smoke);
        EXPECT_EQ(options->screenshot, c.screenshot);
    }
}

TEST(RunnerOptions, TheIdleFrameCountTakesSecondsWithinBounds)
{
    struct Case
    {
        QStringList args;
        bool ok;
        int seconds;
    } cases[] = {
        {{"--idle-frames", "4"}, true, 4},
        {{"--idle-frames=600"}, true, 600},
        {{"--idle-frames", "0"}, false, 0},
        {{"--idle-frames", "601"}, false, 0},
        {{"--idle-frames", "four"}, false, 0},
        {{"--idle-frames"}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        QString error;
        const auto options = parseRunnerOptions(QStringList{"Runner"} + c.args, &error);
        ASSERT_EQ(options.has_value(), c.ok) << error.toStdString();
        if (options)
            EXPECT_EQ(options->idleFramesSeconds, c.seconds);
        else
            EXPECT_FALSE(error.isEmpty());
    }
    EXPECT_EQ(parseRunnerOptions({"Runner"}, nullptr)->idleFramesSeconds, 0);
}
