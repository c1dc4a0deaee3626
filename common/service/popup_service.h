#pragma once
// Announcements the back end attaches to screens: when the signed-in user arrives on a screen that
// has one, it is shown once as a dialog and reported read. Lives only while someone is signed in
// (registered after each sign-in, removed at sign-out), so the home pop-up shows once per sign-in.
// Nothing about pop-ups is stored on the device: the back end leaves read ones out of its list.
#include "platform/core/clock.h"
#include "platform/get/get.h"
#include "platform/get/subscription.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <functional>
#include <memory>

class PopupService : public QObject, public GetLifeCycle
{
    Q_OBJECT

public:
    static inline const QString getPath = QStringLiteral("/v1/message/public/popup/get");
    static inline const QString readPath = QStringLiteral("/v1/message/public/popup/read");
    static constexpr qint64 kRouteDelayMs = 600;

    explicit PopupService(QObject* parent = nullptr);
    ~PopupService() override;

    /// Fetches the pop-ups (showing the home one when the user is on "/"), then follows the routes.
    QCoro::Task<PopupService*> init();
    QCoro::Task<> fetchPopupData(bool isInit = false);
    QCoro::Task<> showHomePopup();

    const QMap<QString, QJsonObject>& popupData() const { return _popupData; }
    bool homePopupShown() const { return _homePopupShown; }

    /// Where a confirmed pop-up's link goes; set by the app's URL router.
    static void setLinkHandler(std::function<void(const QString& url)> handler);

    /// The route reduced to its path: the text before the first "?".
    static QString routePath(const std::optional<QString>& route);

    void onClose() override;

private:
    void _setupRouteListener();
    void _onRoute(const std::optional<QString>& route);
    void _showPopupForRoute(const QString& path);
    QCoro::Task<> _markPopupAsRead(qint64 id);

    QMap<QString, QJsonObject> _popupData;
    bool _homePopupShown = false;
    Subscription _routes;
    std::vector<Timer> _delays;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
