#pragma once
// The member remark dialog: a text field, Cancel and Confirm. Saving sends the remark for the member; a success
// shows "Operation successful", hands the new remark to onSaved and closes; a failure shows
// "Operation failed, please try again later" and keeps the dialog open.
#include "common/base/base_controller.h"
#include "common/widgets/ex_text_editing_controller.h"

#include <QCoro/QCoroTask>
#include <functional>
#include <optional>

class SetNinkNameDialogController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(ExTextEditingController* remarkController READ remarkController CONSTANT)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)

public:
    SetNinkNameDialogController(std::function<void(QString)> onSaved, qint64 memberUid, QObject* parent = nullptr);

    /// Called with the remark as typed once the service has taken it.
    std::function<void(QString)> onSaved;

    ExTextEditingController* remarkController() const { return _remarkController; }
    QString text() const { return _remarkController->text(); }
    void setText(const QString& text) { _remarkController->setText(text); }
    qint64 memberUid() const { return _memberUid; }
    /// A remark is on its way (Confirm still sends another).
    bool busy() const { return _pending > 0; }

    /// Confirm: sends the remark as typed.
    Q_INVOKABLE void changeUserParentFather();
    Q_INVOKABLE void cancel();
    QCoro::Task<bool> saveRemark();

Q_SIGNALS:
    void changed();

private:
    qint64 _memberUid;
    ExTextEditingController* _remarkController;
    int _pending = 0;
};

class SetNinkNameDialog
{
public:
    static inline const QString url = QStringLiteral("qrc:/App/features/ai/widgets/SetNinkNameDialog.qml");
    /// Opens the dialog for the member; the saved remark, or nothing when it was closed unsaved.
    static QCoro::Task<std::optional<QString>> show(qint64 uid);
};
