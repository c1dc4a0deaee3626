#pragma once
// The purchase page's two pickers: the crypto coins in the server's order, and the fiat currencies
// sorted by letter with a search. Each hands the chosen item to its onSelected and closes the sheet.
#include "features/otc/models/otc_models.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QVariantList>
#include <functional>
#include <memory>

/// The fiat picker; made for one opening of its sheet, so each opening loads afresh with no search.
class OtcSelectCoinController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList showList READ showListVariant NOTIFY showListChanged)
    Q_PROPERTY(QString searchText READ searchText NOTIFY showListChanged)
public:
    explicit OtcSelectCoinController(QObject* parent = nullptr);
    ~OtcSelectCoinController() override;

    std::function<void(const OtcSupportCoinCurrencyUI&)> onSelected;

    void onInit();
    QCoro::Task<> getSupportCoin();
    void setCurrencies(const OtcSupportCoinData& data);
    Q_INVOKABLE void onSearchChanged(const QString& text);
    Q_INVOKABLE void choose(int index);
    static QList<OtcSupportCoinCurrencyUI> _handleList(QList<OtcSupportCoinCurrencyUI> list);

    const QList<OtcSupportCoinCurrencyUI>& showList() const { return _showList; }
    const QList<OtcSupportCoinCurrencyUI>& allList() const { return _allList; }
    QVariantList showListVariant() const;
    QString searchText() const { return _searchText; }

Q_SIGNALS:
    void showListChanged();

private:
    QList<OtcSupportCoinCurrencyUI> _showList, _allList;
    QString _searchText;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

/// The crypto picker; lives with its page and loads once, so later openings show the first load.
class OtcSimpleSelectCoinController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList showList READ showListVariant NOTIFY showListChanged)
public:
    explicit OtcSimpleSelectCoinController(QObject* parent = nullptr);
    ~OtcSimpleSelectCoinController() override;

    std::function<void(const OtcSupportCoinCurrencyUI&)> onSelected;

    void onInit();
    QCoro::Task<> getSupportCoin();
    void setCurrencies(const OtcSupportCoinData& data);
    Q_INVOKABLE void choose(int index);

    const QList<OtcSupportCoinCurrencyUI>& showList() const { return _showList; }
    QVariantList showListVariant() const;

Q_SIGNALS:
    void showListChanged();

private:
    QList<OtcSupportCoinCurrencyUI> _showList, _allList;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
