#pragma once
// Choosing the security item to reset. Only the authenticator can be reset in the app, and only
// when it is bound and switched on; the other two rows are shown as unavailable.
#include "common/base/base_controller.h"
#include "features/account/models/fa_models.h"

#include <QCoro/QCoroTask>
#include <QVariant>
#include <memory>
#include <optional>

enum class ResetSecurityMethod { phone, email, google };

class ResetSecurityItemController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(bool isGoogleResettable READ isGoogleResettable NOTIFY changed)
    Q_PROPERTY(int selectedMethod READ selectedMethodIndex NOTIFY changed)
    Q_PROPERTY(bool confirmEnabled READ confirmEnabled NOTIFY changed)

public:
    explicit ResetSecurityItemController(QObject* parent = nullptr);
    ~ResetSecurityItemController() override;

    void onInit() override;

    /// Reads "mobile" (else "plainMobile"), "email" (else "plainEmail") and "faCheckId", trimmed.
    void readArguments(const QVariant& arguments);
    QCoro::Task<std::optional<QList<FaUserItem>>> fetchFaUserItems();
    QCoro::Task<> refreshFaUserItems();
    void selectMethod(ResetSecurityMethod method);
    /// From the page: 0 phone, 1 email, 2 google; rows that cannot be chosen are ignored.
    Q_INVOKABLE void tapMethod(int method);
    /// Opens the verification of the authenticator reset when the authenticator is chosen.
    Q_INVOKABLE void confirm();
    /// The screen is shown: load the items.
    Q_INVOKABLE void onReady();

    QString mobile() const { return _mobile; }
    QString email() const { return _email; }
    QString faCheckId() const { return _faCheckId; }
    const QList<FaUserItem>& faUserItems() const { return _faUserItems; }
    bool isGoogleResettable() const { return _isGoogleResettable; }
    ResetSecurityMethod selectedMethod() const { return _selectedMethod; }
    int selectedMethodIndex() const { return static_cast<int>(_selectedMethod); }
    bool confirmEnabled() const { return _isGoogleResettable && _selectedMethod == ResetSecurityMethod::google; }

Q_SIGNALS:
    void changed();

private:
    /// The value trimmed when it is a text, else empty.
    static QString _stringFromArgs(const QVariantMap& args, const QString& key);

    QString _mobile;
    QString _email;
    QString _faCheckId;
    QList<FaUserItem> _faUserItems;
    bool _isGoogleResettable = false;
    ResetSecurityMethod _selectedMethod = ResetSecurityMethod::phone;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
