#pragma once
// The signed-in user's passkeys (list, add for this device, delete), and the passkey offer shown
// right after an account was entered.
#include "common/base/base_controller.h"
#include "features/account/service/passkey_service.h"

#include <QCoro/QCoroTask>
#include <QTimeZone>
#include <QVariantList>
#include <memory>

class PasskeyManagementController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QVariantList passkeys READ passkeyRows NOTIFY passkeysChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY passkeysChanged)

public:
    explicit PasskeyManagementController(QObject* parent = nullptr);
    ~PasskeyManagementController() override;

    void onInit() override;

    const QList<PasskeyModel>& passkeys() const { return _passkeys; }
    bool loading() const { return _loading; }
    /// {id (-1 when none), title, date ("" when no creation time)} per passkey.
    QVariantList passkeyRows() const;
    /// The creation date in the device's time zone, "yyyy-MM-dd".
    static QString addedDate(qint64 createTimeMs, const QTimeZone& zone = QTimeZone::systemTimeZone());

    QCoro::Task<> fetchPasskeys();
    QCoro::Task<bool> addPasskey();
    QCoro::Task<bool> deletePasskey(qint64 id);

    // Page actions.
    Q_INVOKABLE void add();
    /// The delete icon: the confirmation sheet (nothing for a record without id).
    Q_INVOKABLE void askDelete(qint64 id);
    /// The sheet's "Confirm": closes it, then deletes.
    Q_INVOKABLE void confirmDelete(qint64 id);

Q_SIGNALS:
    void passkeysChanged();

private:
    QList<PasskeyModel> _passkeys;
    bool _loading = true;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

/// The offer: Bind registers a passkey for the account just entered; Skip goes where the sign-in
/// was headed.
class PasskeyBindingController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QString userName READ userName NOTIFY userNameChanged)

public:
    explicit PasskeyBindingController(QObject* parent = nullptr);
    ~PasskeyBindingController() override;

    QString userName() const { return _userName; }
    /// Reads "userName" ("" when missing).
    Q_INVOKABLE void setArguments(const QVariant& arguments);
    QCoro::Task<bool> _handleAddPasskey();
    Q_INVOKABLE void bind();
    Q_INVOKABLE void _handleSkip();

Q_SIGNALS:
    void userNameChanged();

private:
    QString _userName;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
