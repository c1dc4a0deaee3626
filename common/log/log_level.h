#pragma once
#include <QString>

enum class LogLevel { debug, info, warn, error };

/// The label written in log lines: the member's name in upper case.
struct LogLevelName
{
    static QString label(LogLevel level);
};
