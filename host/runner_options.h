#pragma once
// Command line of the Runner.
#include <QString>
#include <QStringList>
#include <optional>

struct RunnerOptions
{
    /// Quit on its own a moment after the window has been drawn (scripts and CI check a start this way).
    bool smoke = false;
    /// With smoke: where to save a PNG of the window just before quitting.
    QString screenshot;
    /// Print "first-frame" on stdout when the window has drawn its first frame, then quit (start-up bench).
    bool firstFrameExit = false;
    /// Count the frames drawn over this many seconds once the start has settled, print them with
    /// the process's CPU time, then quit (idle bench). 0: off.
    int idleFramesSeconds = 0;
    /// Take journey commands on stdin and answer on stdout (journey tests; see host/journey_driver.h).
    bool drive = false;
};

/// Parses the arguments (the program name first). On a bad command line returns nothing and sets error.
std::optional<RunnerOptions> parseRunnerOptions(const QStringList& arguments, QString* error);
