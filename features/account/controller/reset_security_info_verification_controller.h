#pragma once
// The authenticator-reset questionnaire: the answers of both steps, held in memory only (nothing
// is stored on the device), sent once for manual review. Registered under tag(); the two step
// screens, the pickers and the dialogs share it. Also: the way back to where the flow began and
// the state of the coin / pair multi-select sheets.
#include "common/base/base_controller.h"
#include "common/network/submit_guard.h"
#include "features/account/models/country_info.h"
#include "features/account/models/fa_reset_google_req.h"
#include "features/account/models/spot_public_options.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

enum class InfoLoginDevice { mobile, computer };
QString infoLoginDeviceWire(InfoLoginDevice device);

enum class InfoDepositHistoryChoice { deposited, notDeposited };

class ResetSecurityInfoVerificationController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QString applyReason READ applyReason WRITE setApplyReason NOTIFY applyReasonChanged)
    Q_PROPERTY(QVariantMap lastLoginLocation READ lastLoginLocationVariant NOTIFY lastLoginLocationChanged)
    Q_PROPERTY(int lastLoginDevice READ lastLoginDeviceIndex NOTIFY lastLoginDeviceChanged)
    Q_PROPERTY(QStringList ownedCoinCodes READ ownedCoinCodes NOTIFY ownedCoinCodesChanged)
    Q_PROPERTY(QStringList favoritePairSymbols READ favoritePairSymbols NOTIFY favoritePairSymbolsChanged)
    Q_PROPERTY(QStringList favoritePairLabels READ favoritePairLabels NOTIFY favoritePairLabelsChanged)
    Q_PROPERTY(bool tradeSpot READ tradeSpot WRITE setTradeSpot NOTIFY tradeSpotChanged)
    Q_PROPERTY(bool tradeVEVoz READ tradeVEVoz WRITE setTradeVEVoz NOTIFY tradeVEVozChanged)
    Q_PROPERTY(bool tradeContract READ tradeContract WRITE setTradeContract NOTIFY tradeContractChanged)
    Q_PROPERTY(bool deposited READ deposited NOTIFY depositedChanged)
    Q_PROPERTY(QString hashValue1 READ hashValue1 WRITE setHashValue1 NOTIFY hashValue1Changed)
    Q_PROPERTY(QString hashValue2 READ hashValue2 WRITE setHashValue2 NOTIFY hashValue2Changed)
    Q_PROPERTY(QString hashValue3 READ hashValue3 WRITE setHashValue3 NOTIFY hashValue3Changed)
    Q_PROPERTY(QString kycName READ kycName WRITE setKycName NOTIFY kycNameChanged)
    Q_PROPERTY(QString kycIdNumber READ kycIdNumber WRITE setKycIdNumber NOTIFY kycIdNumberChanged)
    Q_PROPERTY(bool isStep1Valid READ isStep1Valid NOTIFY isStep1ValidChanged)
    Q_PROPERTY(bool isStep2Valid READ isStep2Valid NOTIFY isStep2ValidChanged)

public:
    static QString tag() { return QStringLiteral("resetSecurityInfoVerification"); }

    explicit ResetSecurityInfoVerificationController(QObject* parent = nullptr);
    ~ResetSecurityInfoVerificationController() override;

    void setFaResultId(const QString& id) { assign(_faResultId, std::optional<QString>(id)); }
    std::optional<QString> faResultId() const { return _faResultId; }
    void setLastLoginLocation(const std::optional<CountryInfo>& country) { assign(_lastLoginLocation, country); }
    const std::optional<CountryInfo>& lastLoginLocation() const { return _lastLoginLocation; }
    void setLastLoginDevice(std::optional<InfoLoginDevice> device) { assign(_lastLoginDevice, device); }
    std::optional<InfoLoginDevice> lastLoginDevice() const { return _lastLoginDevice; }
    /// Keeps the first 10.
    Q_INVOKABLE void setOwnedCoinCodes(const QStringList& codes);
    Q_INVOKABLE void setFavoritePairSymbols(const QStringList& symbols);
    void setTradeSpot(bool on) { assign(_tradeSpot, on); }
    void setTradeVEVoz(bool on) { assign(_tradeVEVoz, on); }
    void setTradeContract(bool on) { assign(_tradeContract, on); }
    void setDepositChoice(InfoDepositHistoryChoice choice) { assign(_depositChoice, choice); }
    Q_INVOKABLE void setDeposited(bool deposited);

    QString applyReason() const { return _applyReason; }
    void setApplyReason(const QString& text);
    QString hashValue1() const { return _hash[0]; }
    QString hashValue2() const { return _hash[1]; }
    QString hashValue3() const { return _hash[2]; }
    void setHashValue1(const QString& t) { setText(_hash[0], t); }
    void setHashValue2(const QString& t) { setText(_hash[1], t); }
    void setHashValue3(const QString& t) { setText(_hash[2], t); }
    QString kycName() const { return _kycName; }
    void setKycName(const QString& t) { setText(_kycName, t); }
    QString kycIdNumber() const { return _kycIdNumber; }
    void setKycIdNumber(const QString& t) { setText(_kycIdNumber, t); }

    QVariantMap lastLoginLocationVariant() const;
    int lastLoginDeviceIndex() const { return _lastLoginDevice ? static_cast<int>(*_lastLoginDevice) : -1; }
    QStringList ownedCoinCodes() const { return _ownedCoinCodes; }
    QStringList favoritePairSymbols() const { return _favoritePairSymbols; }
    QStringList favoritePairLabels() const;
    bool tradeSpot() const { return _tradeSpot; }
    bool tradeVEVoz() const { return _tradeVEVoz; }
    bool tradeContract() const { return _tradeContract; }
    bool deposited() const { return _depositChoice == InfoDepositHistoryChoice::deposited; }

    bool isStep1Valid() const;
    bool isStep2Valid() const;
    /// The request the answers make (faBizType from the sign-in state).
    FaResetGoogleReq buildRequest() const;
    /// True when the back end accepted the answers; never throws.
    QCoro::Task<bool> submitResetGoogle();

    // Page actions.
    Q_INVOKABLE void pickCountry();
    Q_INVOKABLE void pickDevice();
    Q_INVOKABLE void pickCoins();
    Q_INVOKABLE void pickPairs();
    /// Step 1's button: step 2 when the reason is given.
    Q_INVOKABLE void nextStep();
    /// Step 2's button: the confirm dialog when the answers are complete.
    Q_INVOKABLE void confirmStep2();
    /// The confirm dialog's "Confirm submission": submit, then the success dialog or the way back.
    Q_INVOKABLE void confirmSubmission();
    QCoro::Task<> submitAnswers();
    /// The configured logo of a coin, or "".
    Q_INVOKABLE QString coinLogo(const QString& code) const;

Q_SIGNALS:
    void updated();
    void applyReasonChanged();
    void lastLoginLocationChanged();
    void lastLoginDeviceChanged();
    void ownedCoinCodesChanged();
    void favoritePairSymbolsChanged();
    void favoritePairLabelsChanged();
    void tradeSpotChanged();
    void tradeVEVozChanged();
    void tradeContractChanged();
    void depositedChanged();
    void hashValue1Changed();
    void hashValue2Changed();
    void hashValue3Changed();
    void kycNameChanged();
    void kycIdNumberChanged();
    void isStep1ValidChanged();
    void isStep2ValidChanged();

private:
    void setText(QString& field, const QString& text);
    /// An answer set from code: the pages are told even when it did not change.
    template <class T>
    void assign(T& field, T value)
    {
        field = std::move(value);
        _announcedUpdated = {};
        publishUpdated();
    }
    /// The coin (kind 0) or pair (kind 1) multi-select sheet from current; its choice goes to set.
    void pickMany(int kind, QStringList current, void (ResetSecurityInfoVerificationController::*set)(const QStringList&));
    QString _applyReason;
    std::optional<CountryInfo> _lastLoginLocation;
    std::optional<InfoLoginDevice> _lastLoginDevice;
    QStringList _ownedCoinCodes;
    QStringList _favoritePairSymbols;
    bool _tradeSpot = false;
    bool _tradeVEVoz = false;
    bool _tradeContract = false;
    InfoDepositHistoryChoice _depositChoice = InfoDepositHistoryChoice::deposited;
    QString _hash[3];
    QString _kycName;
    QString _kycIdNumber;
    std::optional<QString> _faResultId;
    SubmitGuard _submit;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

    /// Announces each shown value that moved on its own signal, then updated().
    void publishUpdated();
    /// The values as QML last saw them (none before the first announcement).
    struct AnnouncedUpdated
    {
        std::optional<QString> applyReason;
        std::optional<QVariantMap> lastLoginLocation;
        std::optional<int> lastLoginDevice;
        std::optional<QStringList> ownedCoinCodes;
        std::optional<QStringList> favoritePairSymbols;
        std::optional<QStringList> favoritePairLabels;
        std::optional<bool> tradeSpot;
        std::optional<bool> tradeVEVoz;
        std::optional<bool> tradeContract;
        std::optional<bool> deposited;
        std::optional<QString> hashValue1;
        std::optional<QString> hashValue2;
        std::optional<QString> hashValue3;
        std::optional<QString> kycName;
        std::optional<QString> kycIdNumber;
        std::optional<bool> isStep1Valid;
        std::optional<bool> isStep2Valid;
    } _announcedUpdated;
};

namespace InfoVerificationForgotSecurityNav {
/// The screens a lost-item flow starts from, in no particular order.
const QStringList& entryRoutes();
/// Leaves the flow: closes an open dialog with result, then back to the topmost entry screen, else
/// the reset-item or verify-item screen, else a fresh verify-item screen on the first route.
void backToForgotSecurityItemEntry(bool result);
} // namespace InfoVerificationForgotSecurityNav

/// The way back for QML (the success dialog's "OK").
class InfoVerificationNav : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit InfoVerificationNav(QObject* parent = nullptr) : QObject(parent) {}
    Q_INVOKABLE void backToForgotSecurityItemEntry(bool result)
    {
        InfoVerificationForgotSecurityNav::backToForgotSecurityItemEntry(result);
    }
};

/// The body of the coin (kind 0) or pair (kind 1) multi-select sheet: the option list, the search
/// and the working selection (at most 10, in the order added).
class InfoVerificationSheetState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int kind READ kind WRITE setKind NOTIFY kindChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(QStringList selected READ selected NOTIFY selectedChanged)

public:
    explicit InfoVerificationSheetState(QObject* parent = nullptr);
    ~InfoVerificationSheetState() override;

    int kind() const { return _kind; }
    void setKind(int kind);
    QString query() const { return _query; }
    void setQuery(const QString& query);
    QStringList selected() const { return _selected; }
    /// {code, label, selected, letter, logo} per filtered option.
    QVariantList rows() const;

    /// Copies the caller's selection and loads the options once.
    Q_INVOKABLE void start(const QStringList& selected);
    QCoro::Task<> _load();
    void setOptions(const QList<SpotCurrencyOption>& coins, const QList<SpotSymbolOption>& pairs);
    /// The codes of the options the query keeps, in server order.
    QStringList _filtered() const;
    Q_INVOKABLE void _toggle(const QString& code);
    /// Closes the sheet with a copy of the selection.
    Q_INVOKABLE void confirm();
    /// The input filter of the search box: the characters the kind accepts, at most 32.
    Q_INVOKABLE QString filterInput(const QString& text) const;

Q_SIGNALS:
    void kindChanged();
    void rowsChanged();
    void queryChanged();
    void selectedChanged();

private:
    int _kind = 0;
    QString _query;
    QStringList _selected;
    QList<SpotCurrencyOption> _coins;
    QList<SpotSymbolOption> _pairs;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

    /// Announces each shown value that moved on its own signal, then rowsChanged().
    void publishRows();
    /// The values as QML last saw them (none before the first announcement).
    struct AnnouncedRows
    {
        std::optional<QString> query;
        std::optional<QStringList> selected;
    } _announcedRows;
};

/// The coin mark's logo: the configured one, trimmed, or "".
QString infoVerificationCoinLogo(const QString& code);
