#pragma once
// The small screens around the withdrawal form: the generation router, the type choice behind the
// security-level check, the currency picker (search, per-user history, lock tip, delisted coins),
// the network picker (usable, mismatching, unavailable), the passkey step and the result page.
#include "common/base/base_controller.h"
#include "common/models/token_model.h"
#include "features/asset/apis/withdraw_repository.h"
#include "common/models/spot_bill.h"
#include "features/asset/models/transition_currency_model.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>

class ChainWithdrawNetworkMixin;
struct RouteInfo;

/// Opens the form of the user's generation: "/withdraw_v2" while passkey withdrawal is on, else
/// "/withdraw_v1" (also whenever the choice fails).
class WithdrawProxyPage
{
public:
    static QString route();
    static QVariantMap arguments(const TokenModel& token, WithdrawType type);
    static QCoro::Task<> toWithdrawPage(QVariantMap arguments);
    static QCoro::Task<> offNamedWithdrawPage(QVariantMap arguments);
    static QCoro::Task<> offNamedUntilWithdrawPage(std::function<bool(const RouteInfo&)> predicate, QVariantMap arguments);
};

/// The type page "/withdraw/selectType" and the type sheet of the asset screens.
class SelectWithdrawTypeController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
public:
    /// sheet: the sheet's rule (alert below 1, security centre); else the page's.
    SelectWithdrawTypeController(bool sheet, QVariant token, bool replaceUntil, QObject* parent = nullptr);
    ~SelectWithdrawTypeController() override;
    bool busy() const { return _busy; }

    /// A tap on a type row (0 on-chain, 1 internal).
    Q_INVOKABLE void choose(int index);
    Q_INVOKABLE void openHelp();
    Q_INVOKABLE void openRecords();
    QCoro::Task<> chooseTask(int index);
    /// Whether a level passes the entry's gate.
    bool levelPasses(const std::optional<qint64>& level) const;

Q_SIGNALS:
    void changed();

private:
    const bool _sheet;
    std::optional<TokenModel> _token;
    const bool _replaceUntil;
    bool _busy = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

/// Opens the type sheet over the asset screens.
QCoro::Task<> showSelectWithdrawTypeBottomSheet(bool replaceUntil, std::optional<TokenModel> token);

class SelectWithdrawCurrencyController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(QVariantList historyTokens READ historyTokensVariant NOTIFY changed)
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    Q_PROPERTY(QString searchText READ searchText NOTIFY changed)
    Q_PROPERTY(QString securityBanner READ securityBanner NOTIFY changed)
public:
    SelectWithdrawCurrencyController(QVariant type, QVariantMap parameters, QObject* parent = nullptr);
    ~SelectWithdrawCurrencyController() override;
    void onInit() override;

    QVariantList rows() const;
    QVariantList historyTokensVariant() const;
    bool loaded() const { return _assets.has_value(); }
    /// The holdings that can be shown; none until loaded.
    const std::optional<QList<SpotAssetModel>>& withdrawableAssets() const { return _assets; }
    QString searchText() const { return _searchText; }
    QString securityBanner() const;
    const QStringList& searchHistory() const { return _history; }

    Q_INVOKABLE void editSearch(const QString& text);
    void setSearchText(const QString& text);
    void addHistory(const QString& code);
    Q_INVOKABLE void clearHistory();
    /// A list row (index into rows) or a history chip (index into the chips).
    Q_INVOKABLE void chooseRow(int index);
    Q_INVOKABLE void chooseHistory(int index);
    Q_INVOKABLE void openHelp();
    Q_INVOKABLE void openRecords();

    /// The token list joined with the transition currencies.
    static QList<TokenModel> mergeTransition(const QList<TokenModel>& tokens, const QList<TransitionCurrencyModel>& transition);
    /// The holdings with a token, one per currency id and code.
    static QList<SpotAssetModel> intersect(const QList<TokenModel>& merged, const QList<SpotAsset>& balances);
    /// The rows shown: positive balances, searched and sorted.
    static QList<SpotAssetModel> shown(const QList<SpotAssetModel>& assets, const QString& search);
    QString historyKey() const;

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<> loadHistory();
    QCoro::Task<> loadList();
    QCoro::Task<> loadTip();
    void choose(const TokenModel& token, bool fromHistory);
    void setHistory(const QStringList& history);

    WithdrawType _type = WithdrawType::all;
    bool _fromWithdrawPage = false;
    QStringList _history;
    bool _historyReady = false;
    QList<TokenModel> _historyTokens;
    QString _searchText;
    std::optional<QList<SpotAssetModel>> _assets;
    QList<SpotAssetModel> _rows;
    bool _showSecurityTip = false;
    int _bannedHours = 24;
    std::optional<QString> _riskRule;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

/// The network picker of a form that owns the networks (found by its type name).
class WithdrawNetworkPickerController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
public:
    WithdrawNetworkPickerController(QString controllerType, bool allowUnavailable, QObject* parent = nullptr);
    QVariantList rows() const;
    /// Closes the picker with the row's network when it may be chosen.
    Q_INVOKABLE void choose(int index);
    Q_INVOKABLE void openHelp();
    Q_INVOKABLE void openRecords();
    ChainWithdrawNetworkMixin* owner() const;

Q_SIGNALS:
    void changed();

private:
    const QString _type;
    const bool _allowUnavailable;
};

/// The passkey step: starts the check once shown and on every tap; the first outcome closes it.
class WithdrawPasskeyController : public QObject
{
    Q_OBJECT
public:
    explicit WithdrawPasskeyController(QObject* parent = nullptr);
    ~WithdrawPasskeyController() override;
    Q_INVOKABLE void start();
    Q_INVOKABLE void useRegular();

private:
    QCoro::Task<> run();
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    bool _closed = false;
};

class WithdrawResultController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isSuccess READ isSuccess CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(QString amount READ amount CONSTANT)
    Q_PROPERTY(QString currencyName READ currencyName CONSTANT)
public:
    explicit WithdrawResultController(const QVariant& arguments, QObject* parent = nullptr);
    bool isSuccess() const { return _result.isSuccess; }
    QString message() const;
    QString amount() const { return _result.amount; }
    QString currencyName() const { return _result.currencyName; }
    /// Success: the withdrawal records in place of the result; failure: back to the form.
    Q_INVOKABLE void primary();
    Q_INVOKABLE void close();
    /// Whether the promotion pop-up of the slot is due (a successful on-chain withdrawal).
    Q_INVOKABLE bool wantsPromotion() const;
    /// After the page's first frame: the promotion pop-up when it is due, once per page.
    Q_INVOKABLE void offerPromotion(QObject* page);
    /// What offerPromotion shows: the home area's "withdraw_success" pop-up, which sits above the
    /// assets. While it is empty nothing is offered.
    static void setPromotionPresenter(std::function<QCoro::Task<>(QPointer<QObject> page)> presenter);

private:
    WithdrawResult _result;
    bool _promotionOffered = false;
    bool _opening = false;
};
