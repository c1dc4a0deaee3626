#pragma once
// The security centre: the account's two-factor configuration turned into a level, the state of
// each item and where a tap on its row leads. The e-mail, mobile and authenticator home screens
// build on it. SecuritySettingController is the profile tab's compact variant, which also counts
// passkeys.
#include "common/base/base_controller.h"
#include "features/account/models/fa_models.h"

#include <QCoro/QCoroTask>
#include <QColor>
#include <memory>
#include <optional>

enum class DoubleAuthLevel { low, middle, high };
/// The level's text form, "DoubleAuthLevel." and the value's name.
inline QString doubleAuthLevelName(DoubleAuthLevel level)
{
    return QStringLiteral("DoubleAuthLevel.")
           + QLatin1String(level == DoubleAuthLevel::low ? "low" : level == DoubleAuthLevel::middle ? "middle" : "high");
}

/// The item models and counts of one configuration answer.
struct SecurityBindState
{
    std::optional<UserFaModel> email;
    std::optional<UserFaModel> mobile;
    std::optional<UserFaModel> ga;
    std::optional<UserFaModel> passkey;
    int boundCount = 0;
    int enabledCount = 0;
};

namespace security_items {
bool isBound(const std::optional<UserFaModel>& m);
bool isOn(const std::optional<UserFaModel>& m);
/// Applies the answer's items to the state's models (a type the answer lacks keeps its model) and
/// counts them afresh; "PASSKEY" items only when withPasskey.
void apply(SecurityBindState& state, const QList<UserFaModel>& items, bool withPasskey);
/// The mobile bind page in mode ("BIND", "UPDATE_BIND"), with the captcha its code request needs.
void openMobileBind(const QString& mode);
/// The page that does what the risk warning of key asks for first (bind or turn on another item);
/// nothing for an empty or unknown key.
void openRiskRemedy(const QString& key);
/// The risk warning of key over context, whose okKey button opens the remedy.
void warnRisk(QObject* context, const QString& key, const QString& okKey);
} // namespace security_items

class SecurityCenterHomeController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(int enabledCount READ enabledCount NOTIFY enabledCountChanged)
    Q_PROPERTY(int boundCount READ boundCount NOTIFY boundCountChanged)
    Q_PROPERTY(QString levelStr READ levelStr NOTIFY levelStrChanged)
    Q_PROPERTY(QString levelDesc READ levelDesc NOTIFY levelDescChanged)
    Q_PROPERTY(QColor levelColor READ levelColor NOTIFY levelColorChanged)
    Q_PROPERTY(QString gaStatus READ gaStatus NOTIFY gaStatusChanged)
    Q_PROPERTY(QString emailStatus READ emailStatus NOTIFY emailStatusChanged)
    Q_PROPERTY(QString mobileStatus READ mobileStatus NOTIFY mobileStatusChanged)
    Q_PROPERTY(bool gaOn READ gaOn NOTIFY gaOnChanged)
    Q_PROPERTY(bool emailOn READ emailOn NOTIFY emailOnChanged)
    Q_PROPERTY(bool mobileOn READ mobileOn NOTIFY mobileOnChanged)

public:
    explicit SecurityCenterHomeController(QObject* parent = nullptr);
    ~SecurityCenterHomeController() override;
    void onInit() override;
    void onClose() override;

    QCoro::Task<> getBindStatus(bool isShowLoading = true);

    std::optional<DoubleAuthLevel> doubleAuthLevel() const { return _doubleAuthLevel; }
    /// The last item of each type received (none before the first answer; a later answer without
    /// the type keeps it).
    const std::optional<UserFaModel>& emailBindModel() const { return _state.email; }
    const std::optional<UserFaModel>& mobileBindModel() const { return _state.mobile; }
    const std::optional<UserFaModel>& gaBindModel() const { return _state.ga; }
    int enabledCount() const { return _state.enabledCount; }
    int boundCount() const { return _state.boundCount; }

    static QString _getLeveStr(std::optional<DoubleAuthLevel> level);
    static QString _getLeveDesc(int enabledCount);
    /// The header's colour of the level word for an enabled count.
    static QColor levelColorOf(int enabledCount);
    QString levelStr() const { return _getLeveStr(_doubleAuthLevel); }
    QString levelDesc() const { return _getLeveDesc(_state.enabledCount); }
    QColor levelColor() const { return levelColorOf(_state.enabledCount); }
    QString gaStatus() const;
    QString emailStatus() const;
    QString mobileStatus() const;
    bool gaOn() const { return security_items::isOn(_state.ga); }
    bool emailOn() const { return security_items::isOn(_state.email); }
    bool mobileOn() const { return security_items::isOn(_state.mobile); }

    // Row taps: the route each opens (with its arguments), by the bound state.
    Q_INVOKABLE void tapGoogle();
    Q_INVOKABLE void tapEmail();
    Q_INVOKABLE void tapMobile();
    /// The risk dialog; its confirm opens the password change.
    Q_INVOKABLE void tapPassword();
    Q_INVOKABLE void tapDeleteAccount();

Q_SIGNALS:
    void bindStateChanged();
    void enabledCountChanged();
    void boundCountChanged();
    void levelStrChanged();
    void levelDescChanged();
    void levelColorChanged();
    void gaStatusChanged();
    void emailStatusChanged();
    void mobileStatusChanged();
    void gaOnChanged();
    void emailOnChanged();
    void mobileOnChanged();

protected:
    SecurityBindState _state;
    std::optional<DoubleAuthLevel> _doubleAuthLevel;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

private:
    /// Announces each shown value that moved on its own signal, then bindStateChanged().
    void publishBindState();
    /// The values as QML last saw them (none before the first announcement).
    struct AnnouncedBindState
    {
        std::optional<int> enabledCount;
        std::optional<int> boundCount;
        std::optional<QString> levelStr;
        std::optional<QString> levelDesc;
        std::optional<QColor> levelColor;
        std::optional<QString> gaStatus;
        std::optional<QString> emailStatus;
        std::optional<QString> mobileStatus;
        std::optional<bool> gaOn;
        std::optional<bool> emailOn;
        std::optional<bool> mobileOn;
    } _announcedBindState;
};

class SecuritySettingController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(int enabledCount READ enabledCount NOTIFY enabledCountChanged)
    Q_PROPERTY(QString levelStr READ levelStr NOTIFY levelStrChanged)
    Q_PROPERTY(QString levelDesc READ levelDesc NOTIFY levelDescChanged)
    Q_PROPERTY(QColor levelColor READ levelColor NOTIFY levelColorChanged)
    Q_PROPERTY(QString levelImage READ levelImage NOTIFY levelImageChanged)
    Q_PROPERTY(QString bindStatus READ bindStatus NOTIFY bindStatusChanged)
    Q_PROPERTY(QString mobileText READ mobileText NOTIFY mobileTextChanged)
    Q_PROPERTY(QString passkeyText READ passkeyText NOTIFY passkeyTextChanged)
    Q_PROPERTY(QString emailText READ emailText NOTIFY emailTextChanged)
    Q_PROPERTY(QVariantList dataSource READ dataSource NOTIFY dataSourceChanged)

public:
    explicit SecuritySettingController(QObject* parent = nullptr);
    ~SecuritySettingController() override;
    void onInit() override;
    void onClose() override;

    QCoro::Task<> getBindStatus();

    std::optional<DoubleAuthLevel> doubleAuthLevel() const { return _doubleAuthLevel; }
    /// The last item of each type received, passkeys included.
    const std::optional<UserFaModel>& emailBindModel() const { return _state.email; }
    const std::optional<UserFaModel>& mobileBindModel() const { return _state.mobile; }
    const std::optional<UserFaModel>& gaBindModel() const { return _state.ga; }
    const std::optional<UserFaModel>& passkeyBindModel() const { return _state.passkey; }
    int enabledCount() const { return _state.enabledCount; }
    int boundCount() const { return _state.boundCount; }
    QString levelStr() const { return SecurityCenterHomeController::_getLeveStr(_doubleAuthLevel); }
    QString levelDesc() const { return SecurityCenterHomeController::_getLeveDesc(_state.enabledCount); }
    QColor levelColor() const;
    QString levelImage() const;
    QString bindStatus() const;
    QString mobileText() const;
    QString passkeyText() const;
    QString emailText() const;
    /// The seven rows: {title, subTitle, describe, showArrow, bottom}.
    QVariantList dataSource() const;

    /// A tap on a row, dispatched by its title.
    Q_INVOKABLE void itemAction(const QString& title);
    Q_INVOKABLE void openTwoFaInstructions();

Q_SIGNALS:
    void bindStateChanged();
    void enabledCountChanged();
    void levelStrChanged();
    void levelDescChanged();
    void levelColorChanged();
    void levelImageChanged();
    void bindStatusChanged();
    void mobileTextChanged();
    void passkeyTextChanged();
    void emailTextChanged();
    void dataSourceChanged();

private:
    SecurityBindState _state;
    std::optional<DoubleAuthLevel> _doubleAuthLevel;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

    /// Announces each shown value that moved on its own signal, then bindStateChanged().
    void publishBindState();
    /// The values as QML last saw them (none before the first announcement).
    struct AnnouncedBindState
    {
        std::optional<int> enabledCount;
        std::optional<QString> levelStr;
        std::optional<QString> levelDesc;
        std::optional<QColor> levelColor;
        std::optional<QString> levelImage;
        std::optional<QString> bindStatus;
        std::optional<QString> mobileText;
        std::optional<QString> passkeyText;
        std::optional<QString> emailText;
        std::optional<QVariantList> dataSource;
    } _announcedBindState;
};
