#pragma once
// The flash sale's invitation-code dialog: the user enters an inviter's code, or ticks "no code".
// Binding sends the trimmed code (nothing when skipping) as the new inviter. A refused code keeps
// the dialog open with an error; a bound code, or skipping, closes it and runs the completion. A
// request that fails keeps it open either way.
#include <QCoro/QCoroTask>
#include "common/base/base_controller.h"
#include "common/base/error_zone.h"
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>

// Lives in the service locator while its dialog is open.
class SeckillInviteCodeController : public BaseController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by SeckillInviteCodeDialog::show")
    /// The code field's text as typed.
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY codeChanged)
    Q_PROPERTY(bool skip READ skip NOTIFY skipChanged)
    Q_PROPERTY(bool buttonEnabled READ buttonEnabled NOTIFY buttonEnabledChanged)

public:
    /// Sends the code as the user's new inviter; whether the back end took it. Throws when the
    /// request failed (the HTTP client has shown why).
    using ChangeInviter = std::function<QCoro::Task<bool>(QString code)>;

    explicit SeckillInviteCodeController(std::function<void()> onComplete, QObject* parent = nullptr);

    QString code() const { return _code; }
    /// Every edit of the field.
    void setCode(const QString& code);
    bool skip() const { return _skip; }
    bool buttonEnabled() const { return _buttonEnabled; }

    /// Flips skip; turning it on empties the field.
    Q_INVOKABLE void toggleSkip();
    /// Enabled while skipping or while the field holds any text, spaces included.
    Q_INVOKABLE void updateButtonState();
    Q_INVOKABLE void bind() { AppErrorZone::run(bindInviteCode()); }
    QCoro::Task<> bindInviteCode();
    /// Closes the dialog without completing.
    Q_INVOKABLE void cancel();

    static void setChangeInviter(ChangeInviter change);

    /// Lets the code field's text go.
    void onClose() override;

Q_SIGNALS:
    void codeChanged();
    void skipChanged();
    void buttonEnabledChanged();

private:
    std::function<void()> _onComplete;
    QString _code;
    bool _skip = false;
    bool _buttonEnabled = false;
    bool _busy = false;
};

class SeckillInviteCodeDialog
{
public:
    /// Opens the dialog (not dismissed by a tap outside; the back gesture closes it).
    static void show(std::function<void()> onComplete);
};
