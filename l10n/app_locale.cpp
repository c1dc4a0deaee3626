/*
 * Builds locales from codes, from a QLocale or from a name, and turns them back into text. Both
 * factories end in the main constructor, which is where deprecated codes are replaced, so no route
 * can bypass that step.
 */
#include "l10n/app_locale.h"

#include <QHash>

namespace {

// Deprecated language subtags and their preferred values (IANA language subtag registry).
const QHash<QString, QString>& deprecatedLanguages()
{
    // Built once, on the first call, and shared by reference afterwards.
    static const QHash<QString, QString> map = [] {
        const char* pairs[][2] = {
            {"in", "id"},   {"iw", "he"},   {"ji", "yi"},   {"jw", "jv"},   {"mo", "ro"},   {"aam", "aas"},
            {"adp", "dz"},  {"aue", "ktz"}, {"ayx", "nun"}, {"bgm", "bcg"}, {"bjd", "drl"}, {"ccq", "rki"},
            {"cjr", "mom"}, {"cka", "cmr"}, {"cmk", "xch"}, {"coy", "pij"}, {"cqu", "quh"}, {"drh", "khk"},
            {"drw", "prs"}, {"gav", "dev"}, {"gfx", "vaj"}, {"ggn", "gvr"}, {"gti", "nyc"}, {"guv", "duz"},
            {"hrr", "jal"}, {"ibi", "opa"}, {"ilw", "gal"}, {"jeg", "oyb"}, {"kgc", "tdf"}, {"kgh", "kml"},
            {"koj", "kwv"}, {"krm", "bmf"}, {"ktr", "dtp"}, {"kvs", "gdj"}, {"kwq", "yam"}, {"kxe", "tvd"},
            {"kzj", "dtp"}, {"kzt", "dtp"}, {"lii", "raq"}, {"lmm", "rmx"}, {"meg", "cir"}, {"mst", "mry"},
            {"mwj", "vaj"}, {"myt", "mry"}, {"nad", "xny"}, {"ncp", "kdz"}, {"nnx", "ngv"}, {"nts", "pij"},
            {"oun", "vaj"}, {"pcr", "adx"}, {"pmc", "huw"}, {"pmu", "phr"}, {"ppa", "bfy"}, {"ppr", "lcq"},
            {"pry", "prt"}, {"puz", "pub"}, {"sca", "hle"}, {"skk", "oyb"}, {"tdu", "dtp"}, {"thc", "tpo"},
            {"thx", "oyb"}, {"tie", "ras"}, {"tkk", "twm"}, {"tlw", "weo"}, {"tmp", "tyj"}, {"tne", "kak"},
            {"tnf", "prs"}, {"tsf", "taj"}, {"uok", "ema"}, {"xba", "cax"}, {"xia", "acn"}, {"xkh", "waw"},
            {"xsj", "suj"}, {"ybd", "rki"}, {"yma", "lrr"}, {"ymt", "mtm"}, {"yos", "zom"}, {"yuu", "yug"},
        };
        QHash<QString, QString> m;
        for (const auto& p : pairs)
            m.insert(QString::fromLatin1(p[0]), QString::fromLatin1(p[1]));
        return m;
    }();
    return map;
}

const QHash<QString, QString>& deprecatedRegions()
{
    static const QHash<QString, QString> map = {
        {QStringLiteral("BU"), QStringLiteral("MM")}, {QStringLiteral("DD"), QStringLiteral("DE")},
        {QStringLiteral("FX"), QStringLiteral("FR")}, {QStringLiteral("TP"), QStringLiteral("TL")},
        {QStringLiteral("YD"), QStringLiteral("YE")}, {QStringLiteral("ZR"), QStringLiteral("CD")},
    };
    return map;
}

} // namespace

// The code itself is the fallback, so an unlisted one passes through unchanged. The match is
// case-sensitive: "iw" becomes "he", but "IW" stays.
AppLocale::AppLocale(const QString& languageCode, std::optional<QString> countryCode, const QString& scriptCode)
    : _language(deprecatedLanguages().value(languageCode, languageCode)), _script(scriptCode)
{
    // An absent country stays absent. An empty one is not in the table and is stored as present
    // but empty.
    if (countryCode)
        _country = deprecatedRegions().value(*countryCode, *countryCode);
}

AppLocale AppLocale::fromQLocale(const QLocale& locale)
{
    // The script of the QLocale is not carried over; only language and territory are.
    const QString language = QLocale::languageToCode(locale.language());
    std::optional<QString> country;
    if (locale.territory() != QLocale::AnyTerritory)
        country = QLocale::territoryToCode(locale.territory());
    return AppLocale(language, country);
}

AppLocale AppLocale::fromName(const QString& name)
{
    // Hyphens count as underscores, so "pt-BR" and "pt_BR" give the same parts.
    const QStringList parts = QString(name).replace(u'-', u'_').split(u'_');
    const QString language = parts.value(0);
    if (parts.size() == 1)
        return AppLocale(language);
    // The length alone tells a script from a country: "zh_Hant" has four characters after the
    // separator and sets the script, "pt_BR" has two and sets the country.
    if (parts.size() == 2)
        return parts[1].size() == 4 ? AppLocale(language, std::nullopt, parts[1]) : AppLocale(language, parts[1]);
    // Reached with three or more parts; those after the third are ignored.
    return AppLocale(language, parts[2], parts[1]);
}

QString AppLocale::toString() const
{
    QString s = _language;
    if (!_script.isEmpty())
        s += u'_' + _script;
    // An empty country adds no trailing underscore, so it prints like an absent one, just as
    // operator== treats them alike.
    if (_country && !_country->isEmpty())
        s += u'_' + *_country;
    return s;
}
