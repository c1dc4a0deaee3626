#pragma once
// The three invite poster sheets. Each builds its poster from its share controller, registering one
// only when none of that type is registered, and removing it when it goes.
#include <QCoro/QCoroTask>
#include <QObject>

class ShareInviteBottomDialog
{
public:
    static QCoro::Task<> show();
};

class ContractShareInviteBottomDialog
{
public:
    /// Logs "invite_component_stay_duration" with the milliseconds the sheet was open.
    static QCoro::Task<> show();
};

class ShareNodeBottomDialog
{
public:
    static QCoro::Task<> show();
};

/// Opens the general poster sheet from QML (the invite lists' empty state).
class InvitePosterActions : public QObject
{
    Q_OBJECT
public:
    explicit InvitePosterActions(QObject* parent = nullptr) : QObject(parent) {}
    Q_INVOKABLE void openSharePoster();
};
