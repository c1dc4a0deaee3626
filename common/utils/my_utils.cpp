/*
 * Turns team data into what a screen shows: picture paths, signs, colours, numbers, dates, labels,
 * tags and highlighted name pieces. The functions keep no state of their own. Where a result
 * depends on theme, locale or time, one overload takes it as an argument and a shorter one reads
 * the current value and calls the first. Labels take two steps, from a kind string to a catalogue
 * key and from the key to its text, and an empty key or empty map stands for a value with nothing
 * to show.
 */
#include "common/utils/my_utils.h"

#include "platform/decimal/decimal.h"

#include "common/constant/h5_path.h"
#include "platform/vendors/clipboard/clipboard.h"
#include "common/theme/app_theme_data.h"
#include "l10n/localization_host.h"
#include "l10n/lt_runtime.h"
#include "platform/core/clock.h"
#include "platform/core/time_units.h"
#include "platform/decimal/decimal.h"

#include <QDateTime>
#include <cmath>

namespace {
const QString kFolder = QStringLiteral("assets/images/my_team/");

QString text(const QString& key)
{
    // An empty key is how difVipKey and cateKey report an unknown value, so it becomes an empty
    // label without a catalogue lookup.
    return key.isEmpty() ? QString() : LtRuntime::textByKey(key);
}

// The text is looked up when the tag is built, so a tag kept across a language change still holds
// the old words. Colours are ARGB and fromRgba keeps the alpha, which the faint 0x1A backgrounds
// need; fromRgb would make them opaque.
QVariantMap tag(const QString& key, QRgb color, QRgb background)
{
    return {{"key", key},
            {"text", text(key)},
            {"color", QColor::fromRgba(color)},
            {"background", QColor::fromRgba(background)}};
}
} // namespace

QString MyUtils::urlSpit(const QString& name)
{
    return kFolder + name + QStringLiteral(".svg");
}

QString MyUtils::urlSplitPng(const QString& name)
{
    return kFolder + name + QStringLiteral(".png");
}

QString MyUtils::vipLogoImgPathPng(const QString& levelName)
{
    // The size is tested first, so levelName[3] is always in range. One digit is accepted: "VIP3"
    // passes, "VIP10" fails on size and "VIP7" on the range.
    if (levelName.size() != 4 || !levelName.startsWith(QLatin1String("VIP")) || levelName[3] < QLatin1Char('0') ||
        levelName[3] > QLatin1Char('6'))
        return QString();
    return kFolder + QStringLiteral("my_team_user_level%1_img.png").arg(levelName[3]);
}

QString MyUtils::vipLogoImgPathPngNew(qint64 level)
{
    return kFolder + QStringLiteral("vip") + QString::number(level) + QStringLiteral(".png");
}

QString MyUtils::themeImage(const QString& name, bool dark)
{
    // This root is "assets/image/", not the "assets/images/" of kFolder; the two trees are
    // separate.
    return QStringLiteral("assets/image/") + (dark ? QStringLiteral("dark") : QStringLiteral("light")) + QLatin1Char('/') + name +
           QStringLiteral(".png");
}

QString MyUtils::themeImage(const QString& name)
{
    // Reads the theme once, so the path has to be asked for again after a theme change.
    return themeImage(name, isDarkMode());
}

QString MyUtils::isUp(qint64 current, qint64 previous)
{
    if (current > previous)
        return kFolder + QStringLiteral("my_team_up_img.svg");
    if (current < previous)
        return kFolder + QStringLiteral("my_team_down_img.svg");
    return QString();
}

QStringList MyUtils::languageBannerList(const QString& languageTag, bool dark)
{
    static const QStringList named{QStringLiteral("zh-CN"), QStringLiteral("zh-TW"), QStringLiteral("en"), QStringLiteral("ko"),
                                   QStringLiteral("ja"),    QStringLiteral("vi"),    QStringLiteral("ru"), QStringLiteral("kk"),
                                   QStringLiteral("ms"),    QStringLiteral("id")};
    // Matching is done on what pathLan returns, not on the raw tag, so the list above has to use
    // the same spelling as pathLan.
    const QString lang = H5Path::pathLan(languageTag);
    // Stays in force for a language that is not listed: "es-ES" and an empty tag both get the cn
    // banners.
    QString suffix = QStringLiteral("cn");
    // The underscore form is not in the list, so it needs its own branch or it would fall back to
    // cn. It gives cn_tw, while the hyphenated "zh-TW" gives tw.
    if (lang == QLatin1String("zh_TW"))
        suffix = QStringLiteral("cn_tw");
    else if (named.contains(lang))
        suffix = lang == QLatin1String("zh-CN") ? QStringLiteral("cn") : lang == QLatin1String("zh-TW") ? QStringLiteral("tw") : lang;
    return {themeImage(QStringLiteral("my_team_banner1_") + suffix, dark), themeImage(QStringLiteral("my_team_banner2_") + suffix, dark)};
}

QStringList MyUtils::languageBannerList()
{
    return languageBannerList(currentLanguageTag(), isDarkMode());
}

QString MyUtils::currentLanguageTag()
{
    LocalizationHost* host = LocalizationHost::instance();
    // With no host the tag is empty, which languageBannerList turns into the cn banners.
    if (!host)
        return QString();
    const AppLocale& l = host->locale();
    QString tag = l.languageCode();
    if (!l.scriptCode().isEmpty())
        tag += QLatin1Char('-') + l.scriptCode();
    // The country may be absent or present but empty; both are skipped so the tag does not end in
    // a hyphen. Language zh, script Hans and country CN give "zh-Hans-CN".
    if (l.countryCode() && !l.countryCode()->isEmpty())
        tag += QLatin1Char('-') + *l.countryCode();
    return tag;
}

QString MyUtils::getTxtSign(double value)
{
    return value > 0 ? QStringLiteral("+") : QString();
}

QColor MyUtils::getTxtColor(double value)
{
    // NaN fails both comparisons and so gets the same grey as zero.
    if (value > 0)
        return QColor::fromRgba(0xFF00BDDE);
    if (value < 0)
        return QColor::fromRgba(0xFFFC495C);
    return QColor::fromRgba(0xFF808080);
}

bool MyUtils::isInteger(double value)
{
    // The finite test matters for infinity, which equals its own rounded value and would otherwise
    // count as an integer.
    return std::isfinite(value) && value == std::round(value);
}

QString MyUtils::formatNumberWithCommas(double value, bool compact, const QLocale& locale)
{
    // Compares the magnitude, so -1234 is shortened too. Below 1000 the compact flag has no
    // effect: 999.5 goes on to the grouped form and gives "999.50".
    if (compact && std::abs(value) >= 1000) {
        const double a = std::abs(value);
        int shift = 3;
        QString suffix = QStringLiteral("K");
        // The largest unit is tested first, since a billion would also pass the test for a
        // million.
        if (a >= 1'000'000'000) {
            shift = 9;
            suffix = QStringLiteral("B");
        } else if (a >= 1'000'000) {
            shift = 6;
            suffix = QStringLiteral("M");
        }
        // Cut on the number's own decimal digits: 1150 / 1000 * 100 in floating point is 114.99…,
        // which would show 1.14K.
        const Decimal digits = Decimal::fromString(QString::number(a, 'g', QLocale::FloatingPointShortest));
        // Moves the decimal point and then drops digits without rounding: 1159 becomes 1.159 and
        // then "1.15". Cutting also keeps 999,999 at "999.99K", where rounding would give
        // "1000.00K".
        const QString cut = digits.movePointLeft(shift).setScale(2, Decimal::Rounding::Down).toPlainString();
        // The digits came from the absolute value, so the minus sign is put back here.
        return (value < 0 ? QStringLiteral("-") : QString()) + cut + suffix;
    }
    QLocale l = locale;
    // A locale can be set to leave out group separators, as Qt's C locale is by default. Clearing
    // the option on a copy makes 1234567 come out grouped whatever the caller passed.
    l.setNumberOptions(l.numberOptions() & ~QLocale::OmitGroupSeparator);
    if (isInteger(value))
        return l.toString(value, 'f', 0);
    // Unlike the compact form, this rounds: 1.999 gives "2.00" in an English locale.
    return l.toString(value, 'f', 2);
}

QString MyUtils::formatNumberWithCommas(double value, bool compact)
{
    return formatNumberWithCommas(value, compact, QLocale());
}

double MyUtils::getRecommendPercentDouble(double value)
{
    if (value == 0)
        return 0;
    // Rounds to two decimals by way of text: 12.3456 becomes "12.35" and then 12.35. Both
    // conversions use a decimal point whatever the locale, so the text can be read back.
    return QString::number(value, 'f', 2).toDouble();
}

QString MyUtils::getDateTimeStr(qint64 ms)
{
    // The case of the pattern letters counts: MM is the month and mm the minutes.
    return QDateTime::fromMSecsSinceEpoch(ms).toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString MyUtils::getDateTimeStrWithoutDay(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms).toLocalTime().toString(QStringLiteral("yyyy-MM-dd"));
}

QString MyUtils::timestampToMonthDay(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms).toLocalTime().toString(QStringLiteral("MM/dd"));
}

qint64 MyUtils::getBeforeXDayTimeInt(int days, qint64 nowMs)
{
    // Today counts as day one, so 1 returns nowMs and 31 goes back 30 days. The time of day is
    // kept, not set to midnight. The cast makes the product 64-bit, as 30 days in milliseconds
    // already exceed a 32-bit int.
    return nowMs - qint64(days - 1) * kDayMs;
}

qint64 MyUtils::getBeforeXDayTimeInt(int days)
{
    return getBeforeXDayTimeInt(days, Clock::instance().nowMs());
}

QString MyUtils::referralTypeKey(const QString& referralType)
{
    if (referralType == QLatin1String("DIRECT"))
        return QStringLiteral("finance_promotion_earnings_type_direct");
    if (referralType == QLatin1String("INDIRECT"))
        return QStringLiteral("finance_promotion_earnings_type_indirect");
    // Anything else, even an empty string, is labelled as other. referralTypeWidget is stricter
    // and gives a tag for the exact "OTHER".
    return QStringLiteral("finance_bill_filter_other_type_title");
}

QString MyUtils::referralTypeStr(const QString& referralType)
{
    return text(referralTypeKey(referralType));
}

QString MyUtils::difVipKey(const QString& vipDiff)
{
    if (vipDiff == QLatin1String("EXTREME_GAP"))
        return QStringLiteral("my_team_level_profit");
    if (vipDiff == QLatin1String("RATING"))
        return QStringLiteral("my_team_text_10");
    if (vipDiff == QLatin1String("BURN_OUT"))
        return QStringLiteral("my_team_surpass");
    return QString();
}

QString MyUtils::difVipWidgetStr(const QString& vipDiff)
{
    return text(difVipKey(vipDiff));
}

QString MyUtils::cateKey(const QString& commissionType)
{
    if (commissionType == QLatin1String("DIRECT_COMMISSION"))
        return QStringLiteral("my_team_direct_push_difference");
    if (commissionType == QLatin1String("INDIRECT_COMMISSION"))
        return QStringLiteral("my_team_indirect_push_difference");
    if (commissionType == QLatin1String("LEVEL_DIFF_COMMISSION"))
        return QStringLiteral("my_team_level_difference");
    if (commissionType == QLatin1String("PEER_COMMISSION"))
        return QStringLiteral("my_team_equal_level_difference");
    // "BURN_OUT" is also a level-difference value, where difVipKey gives it a different key, so
    // the two mappings cannot be merged.
    if (commissionType == QLatin1String("BURN_OUT"))
        return QStringLiteral("my_team_burn");
    return QString();
}

QString MyUtils::getCateStr2(const QString& commissionType)
{
    return text(cateKey(commissionType));
}

QVariantMap MyUtils::referralTypeWidget(const QString& referralType)
{
    if (referralType == QLatin1String("DIRECT"))
        return tag(QStringLiteral("finance_direct"), 0xFF00BDDE, 0x1A00BDDE);
    if (referralType == QLatin1String("INDIRECT"))
        return tag(QStringLiteral("my_team_text_24"), 0xFFA5E100, 0x1AA5E100);
    if (referralType == QLatin1String("OTHER"))
        return tag(QStringLiteral("finance_bill_filter_other_type_title"), 0xFF808080, 0x1A999B9D);
    return {};
}

QVariantMap MyUtils::difVipWidget(const QString& vipDiff)
{
    // The keys repeat those in difVipKey, so a key changed in one place must be changed in the
    // other for tag and label to agree.
    if (vipDiff == QLatin1String("EXTREME_GAP"))
        return tag(QStringLiteral("my_team_level_profit"), 0xFFFECA39, 0x1AFECA39);
    if (vipDiff == QLatin1String("RATING"))
        return tag(QStringLiteral("my_team_text_10"), 0xFF02D549, 0x1A02D549);
    if (vipDiff == QLatin1String("BURN_OUT"))
        return tag(QStringLiteral("my_team_surpass"), 0xFFFFA4F4, 0x1AFFA4F4);
    return {};
}

void MyUtils::copyToClipboard(const QString& text)
{
    Clipboard::instance().setText(text);
}

QList<QPair<QString, bool>> MyUtils::highlightPieces(const QString& name, const QString& search)
{
    QList<QPair<QString, bool>> out;
    // An empty search matches at every position with length zero, so the loop below would never
    // advance.
    if (search.isEmpty()) {
        out.append({name, false});
        return out;
    }
    // Matching runs on lower-case copies, but the pieces are cut from name itself and keep its
    // capitals.
    const QString lowerName = name.toLower();
    const QString lowerSearch = search.toLower();
    qsizetype from = 0;
    while (true) {
        const qsizetype at = lowerName.indexOf(lowerSearch, from);
        // Lower-casing can change a string's length, as with the dotted capital I. Positions in
        // the copy would then not fit name, so the whole name comes back as one plain piece.
        if (at < 0 || lowerName.size() != name.size()) {
            // Adds what follows the last hit, and nothing if the hit ends the name. The isEmpty
            // test gives an empty name one empty piece, so the result always has at least one.
            if (from < name.size() || out.isEmpty())
                out.append({name.mid(from), false});
            break;
        }
        if (at > from)
            out.append({name.mid(from, at - from), false});
        out.append({name.mid(at, search.size()), true});
        // Continues after the whole hit, so "aa" in "aaa" is found once and leaves a plain "a".
        from = at + search.size();
    }
    return out;
}

QVariantList MyTeamUtils::highlight(const QString& name, const QString& search) const
{
    QVariantList out;
    // Repacks the pairs as maps, whose fields QML can read by name.
    for (const auto& [text, hit] : MyUtils::highlightPieces(name, search))
        out.append(QVariantMap{{"text", text}, {"hit", hit}});
    return out;
}

QVariantList MyUtils::getTypeUI(const QString& referralType, const QString& vipDiff)
{
    QVariantList row;
    // The order of this list is the order in the row, and an empty map from either call is left
    // out.
    for (const QVariantMap& tag : {referralTypeWidget(referralType), difVipWidget(vipDiff)})
        if (!tag.isEmpty())
            row.append(tag);
    return row;
}
