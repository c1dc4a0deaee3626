#pragma once
// What the home tab knows of the signed-in user and the user centre shows: the VIP standing and the
// unread badges. The app fills it before the start-up (installCommonServices, app/app_wiring.cpp);
// while it is empty the standing reads as level 0 with no rate and nothing is asked.
#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <functional>

struct HomeStandingServices
{
    std::function<int()> level;
    std::function<QString()> rateText;
    /// Asks the back end again for the VIP notice and the activity switch.
    std::function<QCoro::Task<>()> refresh;
    /// Calls changed on each change of the level or rate, for as long as receiver lives.
    std::function<void(QObject* receiver, std::function<void()> changed)> follow;
    /// Reloads the home tab's unread badges (after the message centre was open).
    std::function<void()> reloadUnread;
};

class HomeStanding
{
public:
    static void setServices(HomeStandingServices services);
    static const HomeStandingServices& services();
    static int level();
    /// "--" while unknown.
    static QString rateText();
    static QCoro::Task<> refresh();
    static void follow(QObject* receiver, std::function<void()> changed);
    /// "VIP0" … "VIP6", then "SVIP1", "SVIP2", ….
    static QString nameOf(int level);
    static void reloadUnread();
};
