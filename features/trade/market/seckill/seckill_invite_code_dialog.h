#pragma once
// The flash sale's invitation-code dialog: the user enters the code of an inviter, or skips.
// Binding sends the trimmed code (empty when skipping) as the new inviter; on success, or when
// skipping, the dialog closes and the completion runs; an invalid code keeps it open.
#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>

class SeckillInviteCodeController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by SeckillInviteCodeDialog::show")
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY changed)
    Q_PROPERTY(bool skip READ skip WRITE setSkip NOTIFY changed)
    Q_PROPERTY(bool buttonEnabled READ buttonEnabled NOTIFY changed)

public:
    /// Sends the code as the user's new inviter; whether the back end took it.
    using ChangeInviter = std::function<QCoro::Task<bool>(QString code)>;

    explicit SeckillInviteCodeController(std::function<void()> onComplete, QObject* parent = nullptr);

    QString code() const { return _code; }
    void setCode(const QString& code);
    bool skip() const { return _skip; }
    void setSkip(bool skip);
    bool buttonEnabled() const { return _skip || !_code.trimmed().isEmpty(); }

    Q_INVOKABLE void bind();
    QCoro::Task<> bindTask();

    static void setChangeInviter(ChangeInviter change);

Q_SIGNALS:
    void changed();

private:
    std::function<void()> _onComplete;
    QString _code;
    bool _skip = false;
    bool _busy = false;
};

class SeckillInviteCodeDialog
{
public:
    /// Opens the dialog (not dismissed by a tap outside).
    static void show(std::function<void()> onComplete);
};
