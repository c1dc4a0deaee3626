#pragma once
// The deposit currency list: recent picks (per user, newest first, at most 6), the hot coins the
// back end names (kept for the next opening), and every coin under its letter, filtered by the
// search text. The list shown is an item model grouped by tag for the indexed view.
#include "common/models/token_model.h"

#include <QAbstractListModel>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <memory>

enum class DepositCurrencyUiItemType { history, hot, currency };

struct DepositCurrencyUiModel
{
    bool isShowSuspension = false;
    DepositCurrencyUiItemType itemType = DepositCurrencyUiItemType::currency;
    TokenModel token;
    QList<TokenModel> historyList;
    QList<TokenModel> hotList;
    QString tagIndex;

    static DepositCurrencyUiModel currency(const TokenModel& token);
    /// "A".."Z" from the first character of the display name, "#" otherwise.
    static QString tagOf(const TokenModel& token);
};

/// The rows of DepositCurrencyListView.
class DepositCurrencyListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the currency list")
public:
    /// kind ("history", "hot", "currency"), tag, header (first of its tag and not a section),
    /// name, fullName, logo, suspended, id, coins (chips and hot rows: [{id, name, fullName, logo, suspended}]).
    enum Role { KindRole = Qt::UserRole + 1, TagRole, HeaderRole, NameRole, FullNameRole, LogoRole, SuspendedRole, IdRole, CoinsRole };
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    void setItems(QList<DepositCurrencyUiModel> items);
    const QList<DepositCurrencyUiModel>& items() const { return _items; }
    /// The first row with that tag, -1 when none.
    Q_INVOKABLE int indexOfTag(const QString& tag) const;

private:
    QList<DepositCurrencyUiModel> _items;
};

class SelectDepositCurrencyController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* model READ model CONSTANT)
    Q_PROPERTY(QString searchText READ searchText NOTIFY searchTextChanged)
    Q_PROPERTY(bool isSearchList READ isSearchList NOTIFY filterChanged)
    Q_PROPERTY(bool showNotFound READ showNotFound NOTIFY filterChanged)
    Q_PROPERTY(QString inputText READ inputText WRITE setInputText NOTIFY inputTextChanged)

public:
    static inline const QString historyKeySuffix = QStringLiteral("local.deposit_search_history");
    static inline const QString hotKey = QStringLiteral("RavuSelectCoinHotRegion");
    static constexpr int searchDebounceMs = 500;

    explicit SelectDepositCurrencyController(QObject* parent = nullptr);
    ~SelectDepositCurrencyController() override;

    /// Route input: the "fromDepositPage" parameter and the arguments ({fromVisa}). Registers the
    /// controller (under the parameter as tag) and starts the lists.
    Q_INVOKABLE void attach(const QVariantMap& parameters, const QVariant& arguments);
    Q_INVOKABLE void close();

    QCoro::Task<> initUiList();
    QCoro::Task<> _initHotCoin();
    void addHistory(const QString& name);
    Q_INVOKABLE void clearHistory();
    Q_INVOKABLE void resetSearchText2Clear();
    /// The search box's text; sets searchText once it has rested for 500 ms.
    void setInputText(const QString& text);
    void setSearchText(const QString& text);
    /// A tap on a coin (row, hot row or chip).
    Q_INVOKABLE void pick(qint64 id);

    QObject* model() { return &_model; }
    const QList<DepositCurrencyUiModel>& uiList() const { return _uiList; }
    const QList<DepositCurrencyUiModel>& filterList() const { return _model.items(); }
    QStringList searchHistory() const { return _history; }
    QStringList hotCoinList() const { return _hot; }
    QString searchText() const { return _searchText; }
    QString inputText() const { return _inputText; }
    bool isSearchList() const;
    bool showNotFound() const { return !_searchText.isEmpty() && _model.rowCount() == 0; }
    bool fromVisa() const { return _fromVisa; }
    bool fromDepositPage() const { return _fromDepositPage; }

Q_SIGNALS:
    void searchTextChanged();
    void inputTextChanged();
    void filterChanged();
    /// A coin was picked on a page opened from the deposit page: it closes with the id.
    void closeWith(qint64 id);

private:
    QString historyKey() const;
    void setHistory(const QStringList& names);
    void runFilter();

    QList<DepositCurrencyUiModel> _uiList;
    DepositCurrencyListModel _model;
    QStringList _history, _hot;
    QString _searchText, _inputText;
    QString _debounceTag;
    bool _fromVisa = false;
    bool _fromDepositPage = false;
    QString _tag;
    bool _registered = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
