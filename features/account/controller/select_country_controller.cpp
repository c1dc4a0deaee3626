/*
 * Builds the country rows shown by a picker page or sheet and hands the chosen country back to the
 * screen that opened it. getArgumentsCountryList() takes the caller's marks and possibly a ready
 * list, then starts a fetch; both sources go through constructCountryList(), which sorts, groups
 * and finds the located country. The full list stays untouched while doFilterCountry() derives the
 * shown rows from it, and row indexes refer to those shown rows. Changes of shown state end in
 * publish(), which compares them with the values last announced.
 */
#include "features/account/controller/select_country_controller.h"

#include "common/utils/navigation.h"
#include "features/account/apis/user_repository.h"
#include "features/account/controller/account_flow.h"
#include "platform/core/property_update.h"
#include "platform/router/router.h"

#include <algorithm>

// ---- country picker -------------------------------------------------------------------------------

void SelectCountryController::onInit()
{
    BaseController::onInit();
}

QVariantList SelectCountryController::filterCountryVariant() const
{
    QVariantList out;
    QString previous;
    bool first = true;
    for (const CountryInfo& c : _filterCountryList) {
        QVariantMap row = c.toVariant();
        // Heads are worked out from the shown rows, not from isShowSuspension, so a group whose
        // first country was filtered out still gets one.
        row.insert(QStringLiteral("isHead"), first || c.tagIndex != previous);
        // An id decides alone when there is one, so of two countries sharing code 1 just one is
        // ticked. Without an id the codes are compared, and an empty code ticks nothing.
        row.insert(QStringLiteral("isSelected"), _currentCountryId ? c.countryId == _currentCountryId
                                                                   : !_currentCountryCode.isEmpty() && c.code == _currentCountryCode);
        out.append(row);
        previous = c.tagIndex;
        first = false;
    }
    return out;
}

void SelectCountryController::getArgumentsCountryList(const QVariantMap& arguments)
{
    _showCountryCode = arguments.value(QStringLiteral("showCountryCode")) == QVariant(true);
    QString code = arguments.value(QStringLiteral("currentCountryCode")).toString();
    code.remove(QLatin1Char('+'));
    // "+86" becomes "86" here.
    _currentCountryCode = code.trimmed();
    bool idRead = false;
    const qint64 id = arguments.value(QStringLiteral("currentCountryId")).toLongLong(&idRead);
    // Missing, unreadable, zero or negative ids all count as no id, which leaves the marking to
    // the code.
    _currentCountryId = idRead && id > 0 ? std::optional<qint64>(id) : std::nullopt;
    const QVariant passed = arguments.value(QStringLiteral("registerCountryResp"));
    // Only this exact type is accepted. A list passed this way fills the picker before the fetch
    // answers.
    if (passed.metaType() == QMetaType::fromType<RegisterCountryResp>())
        constructCountryList(passed.value<RegisterCountryResp>());
    publish();
    account_flow::start(_getCountryList());
}

QCoro::Task<> SelectCountryController::_getCountryList()
{
    const std::shared_ptr<bool> alive = _alive;
    const std::optional<RegisterCountryResp> resp = co_await UserRepository::listCountries(_countryList.isEmpty());
    if (*alive)
        constructCountryList(resp);
}

void SelectCountryController::constructCountryList(const std::optional<RegisterCountryResp>& response)
{
    // No answer keeps the rows already held, whereas an answer without a list empties them.
    if (!response)
        return;
    QList<CountryInfo> list = response->countryList.value_or(QList<CountryInfo>());
    // Grouping needs equal tags side by side; the stable sort also keeps the given order inside a
    // letter.
    std::stable_sort(list.begin(), list.end(),
                     [](const CountryInfo& a, const CountryInfo& b) { return a.tagIndex < b.tagIndex; });
    QString previous;
    for (int i = 0; i < list.size(); ++i) {
        list[i].isShowSuspension = i == 0 || list[i].tagIndex != previous;
        previous = list[i].tagIndex;
    }
    _countryList = list;
    _filterCountryList = list;
    _locationCountry = CountryInfo();
    for (const CountryInfo& c : list) {
        // Absent ids and codes are skipped first, because two empty optionals compare as equal.
        if ((c.countryId && c.countryId == response->ipCountryId) || (c.code && c.code == response->ipCountryCode)
            || (c.countryId && c.countryId == response->defaultCountryId)) {
            _locationCountry = CountryInfo::fromJson(c.toJsonObject());
            break;
        }
    }
    // The new list has just overwritten the filtered rows, so a keyword already typed is applied
    // again.
    if (!_keyword.trimmed().isEmpty())
        doFilterCountry(_keyword);
    publish();
}

void SelectCountryController::doFilterCountry(const QString& text)
{
    _keyword = text;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        _filterCountryList = _countryList;
    } else {
        const QString lower = trimmed.toLower();
        _filterCountryList.clear();
        for (const CountryInfo& c : _countryList) {
            // The English name and the code ignore case, so "CH" finds "China"; the other name
            // must contain the text as typed.
            if (c.nameEn.value_or(QString()).toLower().contains(lower) || c.name.value_or(QString()).contains(trimmed)
                || c.code.value_or(QString()).toLower().contains(lower))
                _filterCountryList.append(c);
        }
    }
    publish();
}

void SelectCountryController::closeWith(const CountryInfo& country)
{
    const bool sheet = _inSheet;
    // The country and the sheet flag are captured by value, so later changes to the list or the
    // flag do not alter the result.
    _close = Timer::singleShot(120, [country, sheet] {
        if (sheet)
            Router::instance().closeBottomSheet(QVariant::fromValue(country));
        else
            Router::instance().back(QVariant::fromValue(country));
    }, this);
}

void SelectCountryController::choose(int index)
{
    if (index < 0 || index >= _filterCountryList.size())
        return;
    const CountryInfo country = _filterCountryList.at(index);
    if (!_inSheet) {
        _currentCountryCode = country.code.value_or(QString()).remove(QLatin1Char('+')).trimmed();
        publish();
    }
    closeWith(country);
}

int SelectCountryController::indexOfTag(const QString& tag) const
{
    // A letter whose countries are all filtered out gives -1.
    for (int i = 0; i < _filterCountryList.size(); ++i) {
        if (_filterCountryList.at(i).tagIndex == tag)
            return i;
    }
    return -1;
}

void SelectCountryController::chooseLocation()
{
    // Without a match constructCountryList() leaves an empty country here, not an empty optional,
    // hence the test of the id.
    if (!_locationCountry || !_locationCountry->countryId)
        return;
    closeWith(*_locationCountry);
}

void SelectCountryController::cancel()
{
    doFilterCountry(QString());
    Router::instance().back();
}

void SelectCountryController::publish()
{
    // Rows include their ticks, so a moved tick alone changes this value.
    updateProperty(this, _announced.filterCountryList, filterCountryVariant(), &SelectCountryController::filterCountryListChanged);
    updateProperty(this, _announced.locationCountry, locationCountryMap(), &SelectCountryController::locationCountryChanged);
    updateProperty(this, _announced.keyword, keyword(), &SelectCountryController::keywordChanged);
    updateProperty(this, _announced.showCountryCode, showCountryCode(), &SelectCountryController::showCountryCodeChanged);
    updateProperty(this, _announced.currentCountryCode, currentCountryCode(), &SelectCountryController::currentCountryCodeChanged);
    Q_EMIT changed();
}
