#pragma once
// The phone merge page after a provider sign-in, the passkey user-name page and the account-switch
// sheet.
#include "common/base/base_controller.h"
#include "platform/core/clock.h"

#include <QJsonObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <utility>

class PhoneMergeController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QStringList showMobiles READ showMobiles NOTIFY changed)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY changed)
public:
    using BaseController::BaseController;
    QStringList showMobiles() const { return _showMobiles; }
    int selectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(int index);

    Q_INVOKABLE void setArguments(const QVariantMap& arguments);
    /// Country code and number of "<code>-<number>"; anything else: no code, the whole entry.
    static std::pair<QString, QString> _parsePhoneAndCountryCode(const QString& entry);
    /// The "/login" arguments of the chosen number; empty when nothing can be merged.
    QVariantMap mergeArguments() const;
    Q_INVOKABLE void handleMerge();
    Q_INVOKABLE void handleNoMerge();

Q_SIGNALS:
    void changed();

private:
    QStringList _showMobiles;
    QString _decodedMobiles;
    bool _hasMobiles = false;
    QString _decodedEmail;
    QVariant _oauthType;
    int _selectedIndex = 0;
};

class PasskeyUsernameController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QStringList names READ names CONSTANT)
public:
    using BaseController::BaseController;
    QStringList names() const;
    /// Signs in with the name; an account without a passkey, or no account, is sent on after 1.2 s.
    Q_INVOKABLE void submit(const QString& name);

private:
    Timer _next;
};

class SwitchAccountController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QVariantMap currentAccount READ currentAccount NOTIFY changed)
    Q_PROPERTY(QVariantList otherAccounts READ otherAccounts NOTIFY changed)
    Q_PROPERTY(bool editMode READ editMode WRITE setEditMode NOTIFY changed)
public:
    using BaseController::BaseController;
    void onInit() override;

    QVariantMap currentAccount() const { return _current; }
    QVariantList otherAccounts() const { return _others; }
    bool editMode() const { return _editMode; }
    void setEditMode(bool on);

    Q_INVOKABLE void _loadSavedAccounts();
    Q_INVOKABLE void switchTo(int index);
    /// Forgets the account on this device (after the page's confirmation).
    Q_INVOKABLE void deleteAccount(int index);
    Q_INVOKABLE void addAccount();
    Q_INVOKABLE void close();
    Q_INVOKABLE static QString avatarText(const QString& userName);

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<> _switchAccount(QJsonObject token);

    QVariantMap _current;
    QVariantList _others;
    QList<QJsonObject> _otherTokens;
    bool _editMode = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
