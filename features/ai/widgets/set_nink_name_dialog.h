#pragma once
// The member remark dialog: a text field, Cancel and Confirm. Saving sends the remark for the member; a success
// shows "Operation successful", hands the new remark to onSaved and closes; a failure shows
// "Operation failed, please try again later" and keeps the dialog open.
#include "common/base/base_controller.h"
#include "common/network/submit_guard.h"

#include <QCoro/QCoroTask>
#include <functional>
#include <optional>

class SetNinkNameDialogController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)

public:
    SetNinkNameDialogController(std::function<void(QString)> onSaved, qint64 uid, QObject* parent = nullptr);

    QString text() const { return _text; }
    void setText(const QString& text);
    bool busy() const { return _submit.busy(); }
    qint64 uid() const { return _uid; }

    Q_INVOKABLE void save();
    Q_INVOKABLE void cancel();
    QCoro::Task<bool> saveRemark();

Q_SIGNALS:
    void changed();

private:
    std::function<void(QString)> _onSaved;
    qint64 _uid;
    QString _text;
    SubmitGuard _submit{[this] { Q_EMIT changed(); }};
};

class SetNinkNameDialog
{
public:
    static inline const QString url = QStringLiteral("qrc:/App/features/ai/widgets/SetNinkNameDialog.qml");
    /// Opens the dialog for the member; the saved remark, or nothing when it was closed unsaved.
    static QCoro::Task<std::optional<QString>> show(qint64 uid);
};
