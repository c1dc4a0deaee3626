#pragma once
// The cardholder form (plain and physical-card pages): the record being edited, the nationality and
// billing country (preselected from the network address), the birth date, the submit checks in
// their order and the save. Closing, after a save or a plain back, posts bus event 218 so the
// identity sheet comes back with fresh data.
#include "common/base/base_controller.h"
#include "features/account/models/country_info.h"
#include "features/visa/models/visa_account_card_holder_entity.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QVariantMap>
#include <memory>
#include <optional>

class VisaCardholderInfoController : public BaseController
{
    Q_OBJECT
    // The nationality and the billing country as the page shows them ("" before one is chosen).
    Q_PROPERTY(QString selectCountryName READ selectCountryName NOTIFY selectCountryNameChanged)
    Q_PROPERTY(QString selectCountryFlag READ selectCountryFlag NOTIFY selectCountryFlagChanged)
    Q_PROPERTY(QString selectCountryRegionName READ selectCountryRegionName NOTIFY selectCountryRegionNameChanged)
    Q_PROPERTY(QString selectCountryRegionFlag READ selectCountryRegionFlag NOTIFY selectCountryRegionFlagChanged)
    Q_PROPERTY(QString birthText READ birthText NOTIFY birthTextChanged)

public:
    explicit VisaCardholderInfoController(const QVariant& arguments, QObject* parent = nullptr);
    ~VisaCardholderInfoController() override;
    void onInit() override;
    void onClose() override;

    const VisaAccountCardHolderData& cardHolderData() const { return _cardHolderData; }
    const std::optional<CountryInfo>& selectCountry() const { return _selectCountry; }
    const std::optional<CountryInfo>& selectCountryRegion() const { return _selectCountryRegion; }
    QString selectCountryName() const { return shownName(_selectCountry); }
    QString selectCountryFlag() const { return shownFlag(_selectCountry); }
    QString selectCountryRegionName() const { return shownName(_selectCountryRegion); }
    QString selectCountryRegionFlag() const { return shownFlag(_selectCountryRegion); }
    QString birthText() const { return _birthText; }
    bool loadSaved() const { return _loadSaved; }

    /// The listeners of the inputs: "firstName", "lastName", "province", "city", "address",
    /// "postcode", "email", "mobile".
    Q_INVOKABLE void setInput(const QString& field, const QString& text);
    /// The chosen nationality sets only "region": the mobile number keeps the profile's dialling code.
    void setSelectCountry(const std::optional<CountryInfo>& country);
    void setSelectCountryRegion(const std::optional<CountryInfo>& country);
    Q_INVOKABLE void onSelectNationality();
    Q_INVOKABLE void onSelectCountry();
    /// The date picker's limits and start: [earliest, latest, initial or invalid].
    Q_INVOKABLE QDate latestBirthDate() const;
    Q_INVOKABLE QDate initialBirthDate() const;
    Q_INVOKABLE void setBirth(const QDateTime& picked);
    /// The wheel picker from 1900-01-01 to 18 years back from today.
    Q_INVOKABLE void pickBirth();
    /// The submit checks over what the inputs hold; the first failure as an error toast, else the save.
    Q_INVOKABLE void submit(const QVariantMap& inputs);
    QCoro::Task<bool> onSubmit();
    bool isValid() const;
    QCoro::Task<> _initData();

Q_SIGNALS:
    /// Either choice moved (after its own signals).
    void countriesChanged();
    void selectCountryNameChanged();
    void selectCountryFlagChanged();
    void selectCountryRegionNameChanged();
    void selectCountryRegionFlagChanged();
    void birthTextChanged();
    /// The saved record arrived: the page puts these texts into its inputs.
    void inputsLoaded(const QVariantMap& inputs);

private:
    static QString shownName(const std::optional<CountryInfo>& country)
    {
        return country ? country->name.value_or(country->nameEn.value_or(QString())) : QString();
    }
    static QString shownFlag(const std::optional<CountryInfo>& country)
    {
        return country ? country->nationalFlagIcon.value_or(QString()) : QString();
    }
    /// Announces the nationality's and (or) the billing country's texts, then countriesChanged().
    void announceCountries(bool nationality, bool billing);
    QCoro::Task<> _getCountryInfo();
    QCoro::Task<> getCardHolders();
    QCoro::Task<bool> getVisaBalances();
    QCoro::Task<> pickCountry(bool nationality);

    VisaAccountCardHolderData _cardHolderData;
    std::optional<CountryInfo> _selectCountry, _selectCountryRegion;
    std::optional<RegisterCountryResp> _countryResp;
    QString _birthText;
    bool _loadSaved = false;
    QString _profileCountryCode;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
