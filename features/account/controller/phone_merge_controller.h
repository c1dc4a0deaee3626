#pragma once
// The phone merge page after a provider sign-in, the passkey user-name page and the account-switch
// sheet.
#include "common/base/base_controller.h"
#include "common/models/authorize_token.h"
#include "platform/core/clock.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <memory>
#include <utility>
#include <optional>

class PhoneMergeController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QStringList showMobiles READ showMobiles NOTIFY showMobilesChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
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
    Q_INVOKABLE void _handleMerge();
    Q_INVOKABLE void _handleNoMerge();

Q_SIGNALS:
    void changed();
    void showMobilesChanged();
    void selectedIndexChanged();

private:
    QStringList _showMobiles;
    QString _decodedMobiles;
    bool _hasMobiles = false;
    QString _decodedEmail;
    QVariant _oauthType;
    int _selectedIndex = 0;

    /// Announces each shown value that moved on its own signal, then changed().
    void publish();
    /// The values as QML last saw them (none before the first announcement).
    struct Announced
    {
        std::optional<QStringList> showMobiles;
        std::optional<int> selectedIndex;
    } _announced;
};

/// The passkey user-name page's state: the typed name, the saved names that match it, the error
/// under the field, and the way on (passkey sign-in, password sign-in or sign-up with the name).
class PasskeyUsernameController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(QStringList suggestions READ suggestions NOTIFY suggestionsChanged)
    Q_PROPERTY(bool suggestionsOpen READ suggestionsOpen NOTIFY suggestionsOpenChanged)
    Q_PROPERTY(bool nextEnabled READ nextEnabled NOTIFY nextEnabledChanged)
    Q_PROPERTY(bool hasText READ hasText NOTIFY hasTextChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)
public:
    using BaseController::BaseController;
    ~PasskeyUsernameController() override;
    /// Loads the saved names and puts the newest into the field.
    void onInit() override;

    QString text() const { return _text; }
    /// The saved passkey names, newest first, as loaded.
    QStringList names() const { return _names; }
    QStringList suggestions() const { return _suggestions; }
    bool suggestionsOpen() const { return _suggestionsOpen && !_suggestions.isEmpty(); }
    bool nextEnabled() const { return !_text.isEmpty(); }
    bool hasText() const { return !_text.isEmpty(); }
    QString errorText() const { return _errorText; }

    /// The field's text changed (typing, pasting, clearing).
    Q_INVOKABLE void setText(const QString& text);
    Q_INVOKABLE void setFocused(bool focused);
    Q_INVOKABLE void selectUsername(const QString& name);
    Q_INVOKABLE void clearInput();
    /// Whether the field may hold text (the password filter: ASCII letters, digits, listed signs).
    Q_INVOKABLE static bool isAllowedText(const QString& text);
    /// The error text for an entered name; empty when it may be sent.
    static QString _validateInput(const QString& text);
    /// Next: validates, checks the device and the name, then signs in or sends the user on.
    Q_INVOKABLE void next();

Q_SIGNALS:
    void changed();
    void textChanged();
    void suggestionsChanged();
    void suggestionsOpenChanged();
    void nextEnabledChanged();
    void hasTextChanged();
    void errorTextChanged();
    /// The controller put a text into the field (prefill, a picked suggestion, clearing).
    void textReplaced(const QString& text);

private:
    void _filterUsernames();
    QCoro::Task<> _verifyPasskeyWithUsername(QString name);

    QString _text;
    QStringList _names;
    QStringList _suggestions;
    bool _focused = false;
    bool _suggestionsOpen = false;
    QString _errorText;
    Timer _closeSuggestions;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

    /// Announces each shown value that moved on its own signal, then changed().
    void publish();
    /// The values as QML last saw them (none before the first announcement).
    struct Announced
    {
        std::optional<QString> text;
        std::optional<QStringList> suggestions;
        std::optional<bool> suggestionsOpen;
        std::optional<bool> nextEnabled;
        std::optional<bool> hasText;
        std::optional<QString> errorText;
    } _announced;
};

class SwitchAccountController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QVariantMap currentAccount READ currentAccount NOTIFY currentAccountChanged)
    Q_PROPERTY(QVariantList otherAccounts READ otherAccounts NOTIFY otherAccountsChanged)
    Q_PROPERTY(bool editMode READ editMode WRITE setEditMode NOTIFY editModeChanged)
public:
    using BaseController::BaseController;
    void onInit() override;

    QVariantMap currentAccount() const { return _current; }
    QVariantList otherAccounts() const { return _others; }
    bool editMode() const { return _editMode; }
    void setEditMode(bool on);

    Q_INVOKABLE void _loadSavedAccounts();
    Q_INVOKABLE void switchTo(int index);
    /// Asks in the shared dialog, then forgets the account of that row.
    Q_INVOKABLE void confirmDelete(int index);
    /// Forgets the account on this device (after the confirmation).
    Q_INVOKABLE void deleteAccount(int index);
    Q_INVOKABLE void addAccount();
    Q_INVOKABLE void close();
    Q_INVOKABLE static QString avatarText(const QString& userName);

Q_SIGNALS:
    void changed();
    void currentAccountChanged();
    void otherAccountsChanged();
    void editModeChanged();

private:
    QCoro::Task<> _switchAccount(AuthorizeToken token);

    QVariantMap _current;
    QVariantList _others;
    QList<AuthorizeToken> _otherTokens;
    bool _editMode = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

    /// Announces each shown value that moved on its own signal, then changed().
    void publish();
    /// The values as QML last saw them (none before the first announcement).
    struct Announced
    {
        std::optional<QVariantMap> currentAccount;
        std::optional<QVariantList> otherAccounts;
        std::optional<bool> editMode;
    } _announced;
};
