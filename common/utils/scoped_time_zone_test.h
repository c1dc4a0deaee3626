#pragma once
// Runs a test in a given time zone (an IANA name, read by Qt's local-time functions through TZ).
#include <QByteArray>
#include <ctime>

class ScopedTimeZone
{
public:
    explicit ScopedTimeZone(const char* zone) : _had(qEnvironmentVariableIsSet("TZ")), _previous(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~ScopedTimeZone()
    {
        if (_had)
            qputenv("TZ", _previous);
        else
            qunsetenv("TZ");
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    bool _had;
    QByteArray _previous;
};
