#pragma once
// The withdrawal address book: two tabs (on-chain, internal), a currency filter, picking, renaming,
// adding and deleting behind two-factor checks. The list is read page by page up to its total.
// Save and Delete send once per tap: each write is held by its controller from the tap until the
// request and the navigation after it end.
#include "common/utils/reload_guard.h"
#include "common/network/submit_guard.h"
#include "common/base/base_controller.h"
#include "common/models/token_model.h"
#include "features/account/controller/security_verification_controller.h"
#include "features/asset/apis/withdraw_repository.h"
#include "features/asset/controller/withdraw/withdraw_form_controller.h"
#include "features/asset/models/withdraw/withdraw_address_currency_ui_model.h"

#include <QCoro/QCoroTask>
#include <QVariantList>
#include <QVariantMap>
#include <memory>
#include <optional>

class WithdrawAddressBookController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(int tab READ tab NOTIFY tabChanged)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    Q_PROPERTY(QString filterName READ filterName NOTIFY filterNameChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    explicit WithdrawAddressBookController(QObject* parent = nullptr);
    ~WithdrawAddressBookController() override;

    /// The route arguments: "type" (key) and "currency" (a token map).
    void initData(const QVariant& arguments);
    int tab() const { return _type == WithdrawType::chain ? 0 : 1; }
    WithdrawType withdrawType() const { return _type; }
    QVariantList rows() const;
    bool loaded() const { return _lists.has_value(); }
    QString filterName() const;
    bool busy() const { return _busy; }
    const std::optional<WithdrawAddressLists>& addressLists() const { return _lists; }
    /// The on-chain tab's currency filter; none means all currencies.
    const std::optional<TokenModel>& currentToken() const { return _token; }
    /// The entry last tapped; cleared when the currency changes.
    const std::optional<WithdrawAddress>& selectedAddress() const { return _selectedAddress; }

    Q_INVOKABLE void selectTab(int index);
    /// Every page up to the total, the first with the overlay.
    QCoro::Task<> loadAddressList();
    Q_INVOKABLE void reload();
    void changeToken(const std::optional<TokenModel>& token);
    Q_INVOKABLE void openCurrencyFilter();
    /// A tap on an entry: closes the book with it (suspended entries do nothing).
    Q_INVOKABLE void pick(int index);
    Q_INVOKABLE void openMore(int index);
    Q_INVOKABLE void openAddAddress();
    Q_INVOKABLE void openRecords();
    QCoro::Task<bool> editAddress(WithdrawAddress entry, QString name);
    QCoro::Task<bool> deleteAddress(WithdrawAddress entry, QString faResultId);
    std::optional<WithdrawAddress> entryAt(int index) const;
    /// The rename sheet's rows and input of an entry.
    static QVariantList editRows(const WithdrawAddress& entry);

Q_SIGNALS:
    void changed();
    void tabChanged();
    void rowsChanged();
    void loadedChanged();
    void filterNameChanged();
    void busyChanged();

private:
    QCoro::Task<> confirmDelete(WithdrawAddress entry);
    QList<WithdrawAddress> shownItems() const;

    WithdrawType _type = WithdrawType::chain;
    std::optional<TokenModel> _token;
    std::optional<WithdrawAddressLists> _lists;
    std::optional<WithdrawAddress> _selectedAddress;
    ReloadGuard _loads;
    bool _busy = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

    /// Announces each shown value that moved on its own signal, then changed().
    void publish();
    /// The values as QML last saw them (none before the first announcement).
    struct Announced
    {
        std::optional<int> tab;
        std::optional<QVariantList> rows;
        std::optional<bool> loaded;
        std::optional<QString> filterName;
        std::optional<bool> busy;
    } _announced;
};

/// An address book entry's remark takes at most 20 characters; what goes beyond is dropped.
namespace address_remark {
constexpr int limit = 20;
/// The first 20 characters (a pair of surrogates is one, never split).
QString cut(const QString& text);
/// What a remark field keeps after an edit turned `accepted` into `edited` (`cursor`: the field's cursor
/// after the edit, which ends the inserted run; -1 when unknown): the edit as it is while it fits, else
/// `accepted` with only the inserted run's first characters that fit, and the cursor after them.
struct Kept
{
    QString text;
    int cursor = -1; ///< -1: the edit fits and the field's own cursor stays
};
Kept keep(const QString& accepted, const QString& edited, int cursor = -1);
} // namespace address_remark

/// The rename sheet of one entry.

class EditWithdrawAddressController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList rows READ rows CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(bool saveEnabled READ saveEnabled NOTIFY changed)
public:
    EditWithdrawAddressController(const QVariant& entry, QObject* parent = nullptr);
    QVariantList rows() const { return WithdrawAddressBookController::editRows(_entry); }
    QString name() const { return _entry.name.value_or(QString()); }
    bool saveEnabled() const { return !_submit.busy() && _enabled; }
    Q_INVOKABLE void edit(const QString& text);
    Q_INVOKABLE void save(const QString& text);
    /// What the remark field keeps of an edit: {text, cursor} (address_remark::keep).
    Q_INVOKABLE static QVariantMap keepRemark(const QString& accepted, const QString& edited, int cursor);

Q_SIGNALS:
    void changed();

private:
    WithdrawAddress _entry;
    bool _enabled = false;
    SubmitGuard _submit{[this] { Q_EMIT changed(); }};
};

class AddWithdrawAddressController : public BaseController, public ChainWithdrawNetworkMixin
{
    Q_OBJECT
    Q_PROPERTY(bool chain READ isChain CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString currencyName READ currencyName NOTIFY currencyNameChanged)
    Q_PROPERTY(QString chainAddress READ chainAddress NOTIFY chainAddressChanged)
    Q_PROPERTY(bool addressMismatch READ addressMismatch NOTIFY addressMismatchChanged)
    Q_PROPERTY(bool hasNetwork READ hasNetwork NOTIFY hasNetworkChanged)
    Q_PROPERTY(QString networkName READ networkName NOTIFY networkNameChanged)
    Q_PROPERTY(bool memoNeeded READ memoNeeded NOTIFY memoNeededChanged)
    Q_PROPERTY(int internalAccountType READ internalAccountTypeIndex NOTIFY internalAccountTypeChanged)
    Q_PROPERTY(QString internalAccountTypeName READ internalAccountTypeName NOTIFY internalAccountTypeNameChanged)
    Q_PROPERTY(QString countryCodeText READ countryCodeText NOTIFY countryCodeTextChanged)
    Q_PROPERTY(bool emailError READ emailError NOTIFY emailErrorChanged)
    Q_PROPERTY(bool addEnabled READ addEnabled NOTIFY addEnabledChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
public:
    explicit AddWithdrawAddressController(QObject* parent = nullptr);
    ~AddWithdrawAddressController() override;
    void onClose() override;

    QCoro::Task<> setInitData(QVariantMap arguments);
    bool isChain() const { return _type == WithdrawType::chain; }
    QString title() const;
    QString currencyName() const { return _token ? _token->displayName.value_or(QString()) : QString(); }
    QString chainAddress() const { return _chainAddress; }
    bool addressMismatch() const;
    bool hasNetwork() const { return _chainNetwork.has_value(); }
    QString networkName() const;
    bool memoNeeded() const { return _chainNetwork && _chainNetwork->network.isNeedMemo == 1; }
    int internalAccountTypeIndex() const { return static_cast<int>(_accountType); }
    QString internalAccountTypeName() const { return internal_account_type::displayName(_accountType); }
    QString countryCodeText() const { return _countryCode ? QStringLiteral("+") + *_countryCode : QStringLiteral("--"); }
    bool emailError() const;
    bool addEnabled() const;
    bool saving() const { return _submit.busy(); }
    QString memo() const { return _memo; }
    QString note() const { return _note; }
    QString internalAccount() const { return _internalAccount; }

    const std::optional<QList<WithdrawNetwork>>& relationNetworkList() const override { return _networks; }
    const std::optional<QList<WithdrawAddressMatch>>& addressMatchNetworkList() const override { return _matches; }
    const std::optional<WithdrawNetwork>& chainNetwork() const override { return _chainNetwork; }
    void pickNetwork(const WithdrawNetwork& network) override;
    QString networkCurrencyCode() const override { return _token ? _token->currency.value_or(QString()) : QString(); }

    void changeToken(const TokenModel& token);
    Q_INVOKABLE void editChainAddress(const QString& text);
    Q_INVOKABLE void editMemo(const QString& text);
    Q_INVOKABLE void editNote(const QString& text);
    /// What the remark field keeps of an edit: {text, cursor} (address_remark::keep).
    Q_INVOKABLE static QVariantMap keepRemark(const QString& accepted, const QString& edited, int cursor);
    /// The scan icons: a code read after the camera permission fills "address" or "memo" at once.
    Q_INVOKABLE void scanInto(const QString& field);
    /// UID, e-mail and phone inputs: applied 1 s after the last change.
    Q_INVOKABLE void editInternalAccount(const QString& text);
    Q_INVOKABLE void chooseInternalAccountType(int index, const QString& inputText);
    Q_INVOKABLE void openCurrencyPicker();
    Q_INVOKABLE void openNetworkPicker();
    Q_INVOKABLE void openCountryPicker();
    Q_INVOKABLE void openAccountTypeSheet();
    Q_INVOKABLE QString inputTextOf(int index) const { return index >= 0 && index < 3 ? _inputTexts[index] : QString(); }
    Q_INVOKABLE void showMemoTip();
    /// Flushes the pending edits, waits for the match of the address, freezes the entry and opens
    /// the verification page of the entry kind.
    Q_INVOKABLE void save();
    void flushPendingInputs();
    /// Sends the entry frozen at Save; refuses (with a warning) when the live form no longer equals it.
    QCoro::Task<bool> addAddress(QString faResultId);
    bool matchRunning() const { return _matchInFlight.has_value(); }
    AddChainWithdrawAddressRequest chainRequest(const QString& faResultId) const;
    AddInternalWithdrawAddressRequest internalRequest(const QString& faResultId) const;

Q_SIGNALS:
    void changed();
    void currencyNameChanged();
    void chainAddressChanged();
    void addressMismatchChanged();
    void hasNetworkChanged();
    void networkNameChanged();
    void memoNeededChanged();
    void internalAccountTypeChanged();
    void internalAccountTypeNameChanged();
    void countryCodeTextChanged();
    void emailErrorChanged();
    void addEnabledChanged();
    void savingChanged();
    void inputFilled(const QString& field, const QString& text);
    /// The match of the typed address answered, or none is running any more.
    void matchSettled();

private:
    QCoro::Task<> loadNetworks(TokenModel token);
    QCoro::Task<> saveTask(SubmitGuard::Hold hold);
    QCoro::Task<> match(qint64 tokenId, QString address);
    void setChainAddress(const QString& text);
    void setChainNetwork(const std::optional<WithdrawNetwork>& network);
    void applyMatchRule();

    WithdrawType _type = WithdrawType::chain;
    std::optional<TokenModel> _token;
    QString _chainAddress, _memo, _note, _internalAccount;
    QString _inputTexts[3];
    std::optional<QList<WithdrawNetwork>> _networks;
    std::optional<QList<WithdrawAddressMatch>> _matches;
    std::optional<QList<CurrencyNetworkFeeRate>> _feeRates;
    std::optional<WithdrawNetwork> _chainNetwork;
    InternalWithdrawAccountType _accountType = InternalWithdrawAccountType::uid;
    std::optional<QString> _countryCode;
    std::shared_ptr<CancelToken> _matchToken;
    std::optional<QString> _matchInFlight;
    /// The entry as it stood when Save was tapped; the add request is built from it alone.
    std::optional<AddChainWithdrawAddressRequest> _frozenChain;
    std::optional<AddInternalWithdrawAddressRequest> _frozenInner;
    QHash<QString, QString> _pending;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    SubmitGuard _submit{[this] { publish(); }};

    /// Announces each shown value that moved on its own signal, then changed().
    void publish();
    /// The values as QML last saw them (none before the first announcement).
    struct Announced
    {
        std::optional<QString> currencyName;
        std::optional<QString> chainAddress;
        std::optional<bool> addressMismatch;
        std::optional<bool> hasNetwork;
        std::optional<QString> networkName;
        std::optional<bool> memoNeeded;
        std::optional<int> internalAccountType;
        std::optional<QString> internalAccountTypeName;
        std::optional<QString> countryCodeText;
        std::optional<bool> emailError;
        std::optional<bool> addEnabled;
        std::optional<bool> saving;
    } _announced;
};

/// The currency picker of a new address: hot coins, then every coin by name, with a search.
class SelectWithdrawAddressCurrencyController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(QString searchText READ searchText NOTIFY searchTextChanged)
    Q_PROPERTY(bool hideIndexBar READ hideIndexBar NOTIFY hideIndexBarChanged)
public:
    explicit SelectWithdrawAddressCurrencyController(QObject* parent = nullptr);
    ~SelectWithdrawAddressCurrencyController() override;
    void onInit() override;
    QVariantList rows() const;
    QString searchText() const { return _search; }
    bool hideIndexBar() const;
    Q_INVOKABLE void editSearch(const QString& text);
    void setSearchText(const QString& text);
    /// Closes the page with the token of a row (hot: index into the hot chips).
    Q_INVOKABLE void choose(int row, int hotIndex = -1);
    /// The index letter of a name: its first letter upper-cased, "#" for anything else.
    static QString tagIndex(const QString& displayName);
    void setTokens(const QList<TokenModel>& tokens);
    /// Symbols offered as hot currencies, in this order.
    const QStringList hotCurrencies{QStringLiteral("RAVU"), QStringLiteral("USDT"), QStringLiteral("BTC"), QStringLiteral("ETH")};
    const QList<WithdrawAddressCurrencyUiModel>& uiList() const { return _uiList; }
    const QList<WithdrawAddressCurrencyUiModel>& filterList() const { return _filterList; }

Q_SIGNALS:
    void changed();
    void rowsChanged();
    void searchTextChanged();
    void hideIndexBarChanged();

private:
    QList<WithdrawAddressCurrencyUiModel> _uiList, _filterList;
    QString _search;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

    /// Announces each shown value that moved on its own signal, then changed().
    void publish();
    /// The values as QML last saw them (none before the first announcement).
    struct Announced
    {
        std::optional<QVariantList> rows;
        std::optional<QString> searchText;
        std::optional<bool> hideIndexBar;
    } _announced;
};

/// "/withdraw/addAddressVerification", "/withdraw/addInnerAddressVerification" and
/// "/withdraw/deleteAddressVerification": the codes become a proof, then the write.
class WithdrawAddressVerificationController : public SecurityVerificationController
{
    Q_OBJECT
public:
    enum class Kind { addChain, addInner, remove };
    WithdrawAddressVerificationController(Kind kind, QObject* parent = nullptr);
    std::optional<FaBizType> faBizType() const override;
    std::optional<MsgType> msgType() const override;
    void setArguments(const QVariantMap& arguments) override { _arguments = arguments; }
    QCoro::Task<bool> handleSubmit(QString emailCode, QString mobileCode, QString googleCode,
                                   std::optional<FaBizType> faBizType, QString faCheckId) override;

private:
    const Kind _kind;
    QVariantMap _arguments;
    SubmitGuard _submit;
};

class AddWithdrawAddressSecurityVerificationController : public WithdrawAddressVerificationController
{
    Q_OBJECT
public:
    explicit AddWithdrawAddressSecurityVerificationController(QObject* parent = nullptr)
        : WithdrawAddressVerificationController(Kind::addChain, parent) {}
};

class AddWithdrawInnerAddressSecurityVerificationController : public WithdrawAddressVerificationController
{
    Q_OBJECT
public:
    explicit AddWithdrawInnerAddressSecurityVerificationController(QObject* parent = nullptr)
        : WithdrawAddressVerificationController(Kind::addInner, parent) {}
};

class DeleteWithdrawAddressSecurityVerificationController : public WithdrawAddressVerificationController
{
    Q_OBJECT
public:
    explicit DeleteWithdrawAddressSecurityVerificationController(QObject* parent = nullptr)
        : WithdrawAddressVerificationController(Kind::remove, parent) {}
};
