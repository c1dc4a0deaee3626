#pragma once
// The country picker's controller: the list of "/register/selectCountry" and of the country sheet,
// grouped by letter, with the located country and the search filter.
#include "common/base/base_controller.h"
#include "features/account/models/country_info.h"
#include "platform/core/clock.h"

#include <QCoro/QCoroTask>
#include <QVariantList>
#include <QVariantMap>
#include <memory>
#include <optional>

class SelectCountryController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QVariantList filterCountryList READ filterCountryVariant NOTIFY filterCountryListChanged)
    Q_PROPERTY(QVariantMap locationCountry READ locationCountryMap NOTIFY locationCountryChanged)
    Q_PROPERTY(QString keyword READ keyword NOTIFY keywordChanged)
    Q_PROPERTY(bool showCountryCode READ showCountryCode NOTIFY showCountryCodeChanged)
    Q_PROPERTY(QString currentCountryCode READ currentCountryCode NOTIFY currentCountryCodeChanged)
public:
    using BaseController::BaseController;
    void onInit() override;

    QVariantList filterCountryVariant() const;
    QVariantMap locationCountryMap() const { return _locationCountry ? _locationCountry->toVariant() : QVariantMap(); }
    QString keyword() const { return _keyword; }
    bool showCountryCode() const { return _showCountryCode; }
    QString currentCountryCode() const { return _currentCountryCode; }
    const QList<CountryInfo>& countryList() const { return _countryList; }
    const QList<CountryInfo>& filterCountryList() const { return _filterCountryList; }

    Q_INVOKABLE void getArgumentsCountryList(const QVariantMap& arguments);
    void constructCountryList(const std::optional<RegisterCountryResp>& response);
    Q_INVOKABLE void doFilterCountry(const QString& text);
    /// Ticks the row, then closes the page with its country 120 ms later.
    Q_INVOKABLE void choose(int index);
    Q_INVOKABLE void chooseLocation();
    /// The first shown row of a letter group, or -1.
    Q_INVOKABLE int indexOfTag(const QString& tag) const;
    /// The list as the body of a bottom sheet: the tick stays and the sheet closes with the country.
    Q_INVOKABLE void setInSheet(bool inSheet) { _inSheet = inSheet; }
    Q_INVOKABLE void cancel();
    QCoro::Task<> _getCountryList();

Q_SIGNALS:
    void changed();
    void filterCountryListChanged();
    void locationCountryChanged();
    void keywordChanged();
    void showCountryCodeChanged();
    void currentCountryCodeChanged();

private:
    void closeWith(const CountryInfo& country);

    QList<CountryInfo> _countryList;
    QList<CountryInfo> _filterCountryList;
    std::optional<CountryInfo> _locationCountry;
    QString _keyword;
    bool _showCountryCode = false;
    QString _currentCountryCode;
    // Marks by id when the caller gives one: several countries share a dialling code.
    std::optional<qint64> _currentCountryId;
    bool _inSheet = false;
    Timer _close;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

    /// Announces each shown value that moved on its own signal, then changed().
    void publish();
    /// The values as QML last saw them (none before the first announcement).
    struct Announced
    {
        std::optional<QVariantList> filterCountryList;
        std::optional<QVariantMap> locationCountry;
        std::optional<QString> keyword;
        std::optional<bool> showCountryCode;
        std::optional<QString> currentCountryCode;
    } _announced;
};
