#pragma once
// Team figures, times, referral kinds, commission kinds and level names as texts, colours, tags and
// picture paths. Functions of their arguments; the overloads without a locale or theme read the
// app's current ones.
#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class MyUtils
{
public:
    MyUtils() = delete;

    // Pictures.
    static QString urlSpit(const QString& name);
    static QString urlSplitPng(const QString& name);
    /// "VIP0" … "VIP6" give their level logo; every other name (lower case, SVIP) gives "".
    static QString vipLogoImgPathPng(const QString& levelName);
    static QString vipLogoImgPathPngNew(qint64 level);
    static QString themeImage(const QString& name, bool dark);
    static QString themeImage(const QString& name);
    /// The arrow of a change; "" when nothing changed.
    static QString isUp(qint64 current, qint64 previous);
    /// The two banners of a language tag ("en", "zh-TW", …), in the theme's folder.
    static QStringList languageBannerList(const QString& languageTag, bool dark);
    static QStringList languageBannerList();
    /// The app's current locale as a tag: language, then script and country when present.
    static QString currentLanguageTag();

    // Signs, colours and numbers.
    static QString getTxtSign(double value);
    static QColor getTxtColor(double value);
    static bool isInteger(double value);
    static QString formatNumberWithCommas(double value, bool compact, const QLocale& locale);
    static QString formatNumberWithCommas(double value, bool compact = false);
    static double getRecommendPercentDouble(double value);

    // Times (local time).
    static QString getDateTimeStr(qint64 ms);
    static QString getDateTimeStrWithoutDay(qint64 ms);
    static QString timestampToMonthDay(qint64 ms);
    static qint64 getBeforeXDayTimeInt(int days, qint64 nowMs);
    static qint64 getBeforeXDayTimeInt(int days);

    // Labels: the catalogue key, and its text.
    static QString referralTypeKey(const QString& referralType);
    static QString referralTypeStr(const QString& referralType);
    static QString difVipKey(const QString& vipDiff);
    static QString difVipWidgetStr(const QString& vipDiff);
    static QString cateKey(const QString& commissionType);
    static QString getCateStr2(const QString& commissionType);

    /// A tag: {"key", "text", "color", "background"}; an empty map when the value has no tag.
    static QVariantMap referralTypeWidget(const QString& referralType);
    static QVariantMap difVipWidget(const QString& vipDiff);
    /// The row of a member's tags: the referral-type tag, then the level-difference tag (those that exist).
    static QVariantList getTypeUI(const QString& referralType, const QString& vipDiff);

    // Clipboard.
    /// Puts the text on the clipboard as plain text; the caller shows its own notice.
    static void copyToClipboard(const QString& text);

    /// The name in pieces: (text, whether it is an occurrence of search, ignoring case).
    static QList<QPair<QString, bool>> highlightPieces(const QString& name, const QString& search);
};

/// MyUtils for QML (registered as the singleton MyTeamUtils).
class MyTeamUtils : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    /// [{text, hit}]: the name cut at each case-insensitive occurrence of search, without overlaps.
    Q_INVOKABLE QVariantList highlight(const QString& name, const QString& search) const;
};
