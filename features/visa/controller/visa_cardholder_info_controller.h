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
    Q_PROPERTY(QVariantMap selectCountry READ selectCountryRow NOTIFY countriesChanged)
    Q_PROPERTY(QVariantMap selectCountryRegion READ selectCountryRegionRow NOTIFY countriesChanged)
    Q_PROPERTY(QString birthText READ birthText NOTIFY birthTextChanged)

public:
    explicit VisaCardholderInfoController(const QVariant& arguments, QObject* parent = nullptr);
    ~VisaCardholderInfoController() override;
    void onInit() override;
    void onClose() override;

    const VisaAccountCardHolderData& cardHolderData() const { return _cardHolderData; }
    const std::optional<CountryInfo>& selectCountry() const { return _selectCountry; }
    const std::optional<CountryInfo>& selectCountryRegion() const { return _selectCountryRegion; }
    QVariantMap selectCountryRow() const { return _selectCountry ? _selectCountry->toVariant() : QVariantMap(); }
    QVariantMap selectCountryRegionRow() const
    {
        return _selectCountryRegion ? _selectCountryRegion->toVariant() : QVariantMap();
    }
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
    QCoro::Task<> initData();

Q_SIGNALS:
    void countriesChanged();
    void birthTextChanged();
    /// The saved record arrived: the page puts these texts into its inputs.
    void inputsLoaded(const QVariantMap& inputs);

private:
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
