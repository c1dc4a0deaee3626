#pragma once
// Whether this process can play a clip: not under RAVU_NO_VIDEO, nor on a platform that draws nothing
// (offscreen, minimal), where a page shows its still picture or an empty frame instead.
#include <QGuiApplication>
#include <QString>

namespace video_playback {

inline bool available()
{
    if (qEnvironmentVariableIsSet("RAVU_NO_VIDEO"))
        return false;
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

} // namespace video_playback
