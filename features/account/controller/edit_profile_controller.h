#pragma once
// The edit-profile page ("/user/editProfile"): the names it shows (the account name masked or in
// full), the personal information rows, the avatar change, and sign-out. The rows of the profile
// tab and the avatar picker work against it.
#include "common/base/base_controller.h"
#include "common/network/submit_guard.h"

#include <QColor>
#include <QVariantList>

class EditProfileController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(bool isUserNameHidden READ isUserNameHidden NOTIFY namesChanged)
    Q_PROPERTY(QString displayedUserName READ displayedUserName NOTIFY namesChanged)
    Q_PROPERTY(QString displayedNickName READ displayedNickName NOTIFY namesChanged)
    Q_PROPERTY(QString headImg READ headImg NOTIFY namesChanged)
    Q_PROPERTY(QVariantList personalRows READ personalRows NOTIFY namesChanged)
    Q_PROPERTY(QStringList defaultAvatars READ defaultAvatars CONSTANT)

public:
    explicit EditProfileController(QObject* parent = nullptr);
    ~EditProfileController() override;

    /// Computes the names, starts a refresh and puts the tabs' controllers in place.
    void onInit() override;
    /// Removes the tabs' controllers.
    void onClose() override;

    bool isUserNameHidden() const { return _isUserNameHidden; }
    QString displayedUserName() const { return _displayedUserName; }
    QString displayedNickName() const { return _displayedNickName; }
    QString headImg() const;
    /// The six rows of the profile tab: {titleKey, subTitle, icon, style, kycStatus}.
    QVariantList personalRows() const;
    /// The six default pictures' addresses, in picker order.
    static QStringList defaultAvatars();

    Q_INVOKABLE void toggleHideUserName();
    Q_INVOKABLE void itemAction(int index);
    /// The colour of a verification state's text (UserKycAuthStatus), the same in both themes.
    Q_INVOKABLE QColor kycTextColor(int status) const;
    /// The avatar change: the remaining-changes dialog, then the picker.
    Q_INVOKABLE void changeAvatar();
    /// The sign-out row: asks, signs out, then back to "/".
    Q_INVOKABLE void confirmLogout();
    /// From the picker: a local picture (uploaded first) or a default picture's address.
    Q_INVOKABLE void chooseAvatar(const QString& value, bool isDefault);

    QCoro::Task<> refreshLoginUserInfo();
    QCoro::Task<bool> logout();
    QCoro::Task<bool> updateHeadImage(QString value, bool isDefault);

    /// Sets "avatar" of the signed-in user's saved-account entries; nothing when none match.
    static void _updateSavedAccountsAvatar(const QString& url, qint64 userId);

Q_SIGNALS:
    void namesChanged();

private:
    void _refreshUserName();
    void _refreshNickName();
    QCoro::Task<> _openNickname(QString initial, int remaining);

    bool _isUserNameHidden = true;
    QString _displayedUserName;
    QString _displayedNickName;
    SubmitGuard _avatar;
};
