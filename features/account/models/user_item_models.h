#pragma once
// Rows of the profile tab lists: the plain title and subtitle, the personal information row with
// its icon, verification state and subtitle style, and the security settings row.
#include <QColor>
#include <QMetaType>
#include <QString>

struct BaseUserItemModel
{
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString subTitle MEMBER subTitle)

public:
    /// The row title: its catalogue key in the personal rows, the shown text in the security rows
    /// (where a tap is dispatched by it).
    QString title;
    QString subTitle;
};

struct InfoItemModel : BaseUserItemModel
{
    Q_GADGET
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(int kycStatus MEMBER kycStatus)
    Q_PROPERTY(QString subTitleStyle MEMBER subTitleStyle)

public:
    /// Asset path of the icon at the right end.
    QString icon;
    /// A UserKycAuthStatus, or -1: when set, the subtitle is the status text.
    int kycStatus = -1;
    /// "vip", "kyc" or "" for the default style.
    QString subTitleStyle;
};

struct SecurityItemModel : BaseUserItemModel
{
    Q_GADGET
    Q_PROPERTY(QString describe MEMBER describe)
    Q_PROPERTY(bool showArrow MEMBER showArrow)
    Q_PROPERTY(double bottom MEMBER bottom)
    Q_PROPERTY(QColor titleColor MEMBER titleColor)
    Q_PROPERTY(QColor subTitleColor MEMBER subTitleColor)

public:
    /// The secondary line under the row.
    QString describe;
    bool showArrow = false;
    /// The space below the level card.
    double bottom = 8;
    QColor titleColor = Qt::black;
    QColor subTitleColor = Qt::black;
};

Q_DECLARE_METATYPE(InfoItemModel)
Q_DECLARE_METATYPE(SecurityItemModel)
