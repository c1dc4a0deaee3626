#pragma once
// The KYC reset application form: a reason and one supporting image; submit replaces the form by
// the under-review notice.
#include "common/base/base_controller.h"
#include "common/widgets/ex_text_editing_controller.h"

#include <QStringList>
#include <QVariantMap>

class KycResetApplyController : public BaseController
{
    Q_OBJECT
    /// The reason the user types; every edit recomputes canSubmit.
    Q_PROPERTY(ExTextEditingController* reasonController READ reasonController CONSTANT)
    Q_PROPERTY(QString reason READ reason WRITE setReason NOTIFY changed)
    Q_PROPERTY(QStringList uploadedMaterials READ uploadedMaterials NOTIFY changed)
    Q_PROPERTY(QString previousFailReason READ previousFailReason NOTIFY changed)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY changed)
    Q_PROPERTY(bool isUploading READ isUploading NOTIFY changed)
    Q_PROPERTY(bool isSubmitting READ isSubmitting NOTIFY changed)

public:
    explicit KycResetApplyController(QObject* parent = nullptr);

    Q_INVOKABLE void start(const QVariantMap& parameters);

    ExTextEditingController* reasonController() const { return _reasonController; }
    QString reason() const { return _reasonController->text(); }
    void setReason(const QString& reason);
    QStringList uploadedMaterials() const { return _materials; }
    QString previousFailReason() const { return _previousFailReason; }
    bool canSubmit() const { return _canSubmit; }
    bool isUploading() const { return _isUploading; }
    bool isSubmitting() const { return _isSubmitting; }

    Q_INVOKABLE void pickAndUploadMaterial();
    QCoro::Task<> pickAndUploadMaterialTask();
    Q_INVOKABLE void removeMaterialAt();
    Q_INVOKABLE void submit();
    QCoro::Task<> submitTask();

Q_SIGNALS:
    void changed();

private:
    void _syncCanSubmit();

    ExTextEditingController* _reasonController;
    QStringList _materials;
    QString _previousFailReason;
    bool _canSubmit = false;
    bool _isUploading = false;
    bool _isSubmitting = false;
};
