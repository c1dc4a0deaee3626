/*
 * Holds the two locale lists and picks from a list the entry that best fits a wanted locale. The
 * order of the lists matters, because resolve() takes the first match at each step and falls back
 * to the first entry.
 */
#include "l10n/supported_locales.h"

namespace SupportedLocales {

const QList<AppLocale>& appLocales()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const QList<AppLocale> list = {
        AppLocale(QStringLiteral("en")),
        AppLocale(QStringLiteral("zh"), QStringLiteral("CN")),
        AppLocale(QStringLiteral("az")),
        AppLocale(QStringLiteral("br")),
        AppLocale(QStringLiteral("es")),
        AppLocale(QStringLiteral("es"), QStringLiteral("ES")),
        AppLocale(QStringLiteral("id")),
        AppLocale(QStringLiteral("ja")),
        AppLocale(QStringLiteral("ja"), QStringLiteral("JP")),
        AppLocale(QStringLiteral("kk")),
        AppLocale(QStringLiteral("ko")),
        AppLocale(QStringLiteral("ko"), QStringLiteral("KR")),
        AppLocale(QStringLiteral("mn"), QStringLiteral("MN")),
        AppLocale(QStringLiteral("ms")),
        AppLocale(QStringLiteral("pt")),
        AppLocale(QStringLiteral("pt"), QStringLiteral("BR")),
        AppLocale(QStringLiteral("pt"), QStringLiteral("PT")),
        AppLocale(QStringLiteral("ru")),
        AppLocale(QStringLiteral("th")),
        AppLocale(QStringLiteral("th"), QStringLiteral("TH")),
        AppLocale(QStringLiteral("tw")),
        AppLocale(QStringLiteral("vi")),
        AppLocale(QStringLiteral("vi"), QStringLiteral("VN")),
        AppLocale(QStringLiteral("zh"), QStringLiteral("TW")),
    };
    return list;
}

const QList<AppLocale>& uiLocales()
{
    static const QList<AppLocale> list = [] {
        QList<AppLocale> l = appLocales();
        // Some of these repeat entries already copied, such as "en". That does not change a
        // result, as the earlier one is found first.
        for (const char* lang : {"ar", "az", "en", "es", "id", "ja", "kk", "ko", "mn", "ms", "pt", "ru", "th", "vi", "zh"})
            l.append(AppLocale(QString::fromLatin1(lang)));
        l.append(AppLocale(QStringLiteral("zh"), std::nullopt, QStringLiteral("Hans")));
        l.append(AppLocale(QStringLiteral("zh"), std::nullopt, QStringLiteral("Hant")));
        return l;
    }();
    return list;
}

// Tries an exact match, then language and country, then language alone. With appLocales(), zh_HK
// has no entry of its own and gets the first "zh" entry, zh_CN, while "fr" matches nothing and
// gets "en".
AppLocale resolve(const AppLocale& wanted, const QList<AppLocale>& supported)
{
    for (const auto& l : supported) {
        if (l == wanted)
            return l;
    }
    const QString country = wanted.countryCode().value_or(QString());
    for (const auto& l : supported) {
        // Without a country this step is skipped, or two absent countries would count as equal.
        if (l.languageCode() == wanted.languageCode() && !country.isEmpty() && l.countryCode().value_or(QString()) == country)
            return l;
    }
    for (const auto& l : supported) {
        if (l.languageCode() == wanted.languageCode())
            return l;
    }
    // first() must not be called on an empty list, so the wanted locale is returned instead.
    return supported.isEmpty() ? wanted : supported.first();
}

} // namespace SupportedLocales
