#pragma once
// The standalone onboarding page's own five clips, made and readied when the page starts.
#include "features/main/splash/splash_video_player.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class OnboardingPlayers : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QObject*> players READ players CONSTANT)

public:
    explicit OnboardingPlayers(QObject* parent = nullptr);

    QList<QObject*> players() const;
    SplashVideoPlayer* player(int index) const { return _players.value(index); }
    /// Page index came into view: its clip plays; the ones left behind keep looping.
    Q_INVOKABLE void play(int index);

private:
    QList<SplashVideoPlayer*> _players;
};
