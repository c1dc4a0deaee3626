#pragma once
// The avatar picker's state: the tab shown, the default picture tapped last and the last cropped
// picture. Each tab keeps its choice across switches; Confirm sends only the choice of the tab shown.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class EditProfileController;

class SelectProfileViewState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int tabIndex READ tabIndex WRITE setTabIndex NOTIFY changed)
    Q_PROPERTY(QString selectedDefaultAvatar READ selectedDefaultAvatar WRITE setSelectedDefaultAvatar NOTIFY changed)
    Q_PROPERTY(QString uploadedImagePath READ uploadedImagePath WRITE setUploadedImagePath NOTIFY changed)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY changed)
    Q_PROPERTY(QStringList defaultAvatars READ defaultAvatars CONSTANT)

public:
    /// Finds the edit-profile controller that receives the choice; it may be missing.
    explicit SelectProfileViewState(QObject* parent = nullptr);

    int tabIndex() const { return _tabIndex; }
    void setTabIndex(int index);
    QString selectedDefaultAvatar() const { return _selectedDefaultAvatar; }
    void setSelectedDefaultAvatar(const QString& url);
    QString uploadedImagePath() const { return _uploadedImagePath; }
    void setUploadedImagePath(const QString& path);
    bool canConfirm() const;
    static QStringList defaultAvatars();

    /// With a choice on the tab shown: closes the sheet and hands the choice to the edit-profile
    /// controller (a URL for a default picture, a local path for an own one). Otherwise nothing.
    /// True when something was handed on.
    Q_INVOKABLE bool confirm();

Q_SIGNALS:
    void changed();

private:
    QPointer<EditProfileController> _editProfileController;
    int _tabIndex = 0;
    QString _selectedDefaultAvatar;
    QString _uploadedImagePath;
};
