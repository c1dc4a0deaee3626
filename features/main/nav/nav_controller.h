#pragma once
// The app-wide navigation controller: a tab index the route guard reads, tab switches by index,
// the reactions to sign-in changes (leave the assets tab and forget "isBuyAi" on sign-out, open the
// user's AI account on sign-in), the card-flow flag, and the start-up log steps (an app-information
// line, and the log upload when the server asks for this user's logs).
#include "common/base/base_controller.h"
#include "common/service/message_event.h"

#include "platform/core/ordered_json.h"

#include <QJsonObject>
#include <QtQml/qqmlregistration.h>

class NavController : public BaseController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Registered at start")
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(bool physicalCardFlow READ physicalCardFlow NOTIFY physicalCardFlowChanged)

public:
    using BaseController::BaseController;
    static NavController* find();

    int currentIndex() const { return _currentIndex; }
    bool physicalCardFlow() const { return _physicalCardFlow; }

    /// Selects a tab of the shell by position (0 home … 4 assets).
    Q_INVOKABLE void switchTab(int index);
    /// Bus codes 231 / 232: the card application concerns a virtual / physical card.
    void onMessageEvent(int code);
    /// One event of the app-wide message bus (chat-group actions 201–217, the card flow 218–232).
    void onMessageEvent(const MessageEvent& event);
    /// Starts listening to the app-wide message bus (once).
    void msgListen();
    /// Code 211: lets the user pick, crop and upload a new picture for a chat group.
    QCoro::Task<> selImGroupFace(QVariantMap groupInfo);
    /// Code 218: the card identity check.
    QCoro::Task<> getKYCCheck();

    void onInit() override;
    void onClose() override;

    /// The app-information record written to the local log at start, keys in their written order.
    static OrderedJson appInfoRecord(const QString& appVersion = {});
    QCoro::Task<> appInfoLog();
    QCoro::Task<> checkLogUploadWhite();
    QCoro::Task<> onLoginState(bool isLogin);

Q_SIGNALS:
    void currentIndexChanged();
    void physicalCardFlowChanged();

private:
    int _currentIndex = 0;
    bool _physicalCardFlow = true;
    QCoro::Task<> confirmGroupAction(int code, QString groupId);
    QCoro::Task<> confirmMessageAction(int code, QVariantMap payload);
    QCoro::Task<> openMessageListLater();

    Subscription _login;
    Subscription _messageEventSubscription;
};
