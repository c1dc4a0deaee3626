/*
 * Keeps the latest orientations and bar mode for the whole process and appends each request as
 * text to a list. The fields give the current answer; the list gives the history, repeats
 * included, until resetForTest() clears it.
 */
#include "platform/core/system_chrome.h"


SystemChrome& SystemChrome::instance()
{
    static SystemChrome chrome;
    return chrome;
}

void SystemChrome::setPreferredOrientations(const QList<Orientation>& orientations)
{
    // Indexed by the enum's value, so the order must match Orientation.
    static const char* const keys[] = {"portraitUp", "portraitDown", "landscapeLeft", "landscapeRight"};
    QStringList names;
    for (Orientation o : orientations)
        names << QString::fromLatin1(keys[int(o)]);
    _requests << QStringLiteral("orientations:") + names.join(QLatin1Char(','));
    _orientations = orientations;
}

void SystemChrome::setEnabledSystemUIMode(UiMode mode)
{
    _requests << (mode == UiMode::immersiveSticky ? QStringLiteral("mode:immersiveSticky") : QStringLiteral("mode:edgeToEdge"));
    _mode = mode;
}

bool SystemChrome::isLandscapeOnly() const
{
    // Without this check the loop would accept an empty list as landscape only.
    if (_orientations.isEmpty())
        return false;
    for (Orientation o : _orientations)
        if (o != Orientation::landscapeLeft && o != Orientation::landscapeRight)
            return false;
    return true;
}

void SystemChrome::resetForTest()
{
    _orientations = {Orientation::portraitUp, Orientation::portraitDown, Orientation::landscapeLeft, Orientation::landscapeRight};
    _mode = UiMode::edgeToEdge;
    _requests.clear();
}
