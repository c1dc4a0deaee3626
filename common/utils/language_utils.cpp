/*
 * Answers language questions from two fixed tables, one of display names and one of captcha codes.
 * The same exact lookup in the first table names a locale and decides whether a server code is
 * known. A code that is not found ends in English when a locale or captcha code is wanted, but in
 * no value when a name is.
 */
#include "common/utils/language_utils.h"

#include <QHash>

const QList<QPair<QString, QString>>& LanguageUtils::languageMap()
{
    static const QList<QPair<QString, QString>> map = {
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("zh_CN"), QStringLiteral("简体中文（Simplified Chinese）")},
        {QStringLiteral("zh_TW"), QStringLiteral("繁體中文（Traditional Chinese）")},
        {QStringLiteral("id"), QStringLiteral("Bahasa Indonesia（Indonesian）")},
        {QStringLiteral("ja"), QStringLiteral("日本語（Japanese）")},
        {QStringLiteral("ko"), QStringLiteral("한국어（Korean）")},
        {QStringLiteral("th"), QStringLiteral("ภาษาไทย（Thai）")},
        {QStringLiteral("ru"), QStringLiteral("русский（Russian）")},
        {QStringLiteral("vi"), QStringLiteral("Tiếng Việt（Vietnamese）")},
        {QStringLiteral("ms"), QStringLiteral("Bahasa Melayu（Malay）")},
        {QStringLiteral("es"), QStringLiteral("Español（Spanish）")},
        {QStringLiteral("kk"), QStringLiteral("Қазақ тілі（Kazakh）")},
        {QStringLiteral("az"), QStringLiteral("Azərbaycan dili（Azerbaijani）")},
        {QStringLiteral("pt_PT"), QStringLiteral("Portuguese (Portugal)")},
        {QStringLiteral("pt_BR"), QStringLiteral("Portuguese (Brazil)")},
        {QStringLiteral("mn"), QStringLiteral("Монгол хэл（Mongolian）")},
    };
    return map;
}

namespace {

// Compares keys exactly, case included, and walks the list from the start, which is cheap for so
// few entries.
std::optional<QString> nameOf(const QString& code)
{
    for (const auto& [key, name] : LanguageUtils::languageMap()) {
        if (key == code)
            return name;
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> LanguageUtils::getDisplayNameByCode(const AppLocale& locale)
{
    // The bare language code goes first: "ja" is found at once, while "zh" is not listed alone and
    // needs its country to become "zh_CN".
    if (auto name = nameOf(locale.languageCode()))
        return name;
    // Without a country the text ends in an underscore, such as "zh_", which matches no entry, so
    // the result is empty.
    return nameOf(locale.languageCode() + QLatin1Char('_') + locale.countryCode().value_or(QString()));
}

AppLocale LanguageUtils::convertLocale(const QString& code)
{
    const QString c = code.toLower();
    // These short codes need branches of their own because the list has no bare "zh", "cn", "hk"
    // or "pt" to find.
    if (c == QLatin1String("zh") || c == QLatin1String("cn"))
        return AppLocale(QStringLiteral("zh"), QStringLiteral("CN"));
    if (c == QLatin1String("hk"))
        return AppLocale(QStringLiteral("zh"), QStringLiteral("HK"));
    if (c == QLatin1String("pt") || c == QLatin1String("pt_pt"))
        return AppLocale(QStringLiteral("pt"), QStringLiteral("PT"));
    if (c == QLatin1String("pt_br"))
        return AppLocale(QStringLiteral("pt"), QStringLiteral("BR"));
    if (nameOf(c))
        return AppLocale(c);
    return AppLocale(QStringLiteral("en"));
}

QString LanguageUtils::getGt4LanguageCode(const QString& code)
{
    static const QHash<QString, QString> gt4LanguageMap = {
        {QStringLiteral("en"), QStringLiteral("en")},    {QStringLiteral("zh_CN"), QStringLiteral("zh-cn")},
        {QStringLiteral("zh_TW"), QStringLiteral("zh-tw")}, {QStringLiteral("zh_HK"), QStringLiteral("zh-tw")},
        {QStringLiteral("ja"), QStringLiteral("ja")},    {QStringLiteral("ko"), QStringLiteral("ko")},
        {QStringLiteral("vi"), QStringLiteral("vi")},    {QStringLiteral("th"), QStringLiteral("th")},
        {QStringLiteral("id"), QStringLiteral("id")},    {QStringLiteral("ru"), QStringLiteral("ru")},
        {QStringLiteral("es"), QStringLiteral("es")},    {QStringLiteral("pt_PT"), QStringLiteral("pt")},
        {QStringLiteral("pt_BR"), QStringLiteral("pt")}, {QStringLiteral("ms"), QStringLiteral("ms")},
        {QStringLiteral("kk"), QStringLiteral("kk")},    {QStringLiteral("mn"), QStringLiteral("mn")},
    };
    // An unknown key gives an empty string, which becomes "en" below; "az", for one, has a display
    // name but no entry here.
    const QString answer = gt4LanguageMap.value(code);
    return answer.isEmpty() ? QStringLiteral("en") : answer;
}
