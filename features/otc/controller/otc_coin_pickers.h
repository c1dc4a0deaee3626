#pragma once
// The purchase page's two pickers: the crypto coins in the server's order, and the fiat currencies
// sorted by letter with a search. Each hands the chosen item to its onSelected and closes the sheet.
#include "common/base/base_controller.h"
#include "features/otc/models/otc_models.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QVariantList>
#include <functional>
#include <memory>

/// What both pickers share: loading the supported coins, the shown list and choosing from it.
class OtcCoinPickerBase : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QVariantList showList READ showListVariant NOTIFY showListChanged)
public:
    explicit OtcCoinPickerBase(QObject* parent = nullptr);
    ~OtcCoinPickerBase() override;

    std::function<void(const OtcSupportCoinCurrencyUI&)> onSelected;

    void onInit() override;
    QCoro::Task<> getSupportCoin();
    virtual void setCurrencies(const OtcSupportCoinData& data) = 0;
    Q_INVOKABLE void choose(int index);

    const QList<OtcSupportCoinCurrencyUI>& showList() const { return _showList; }
    QVariantList showListVariant() const;

Q_SIGNALS:
    void showListChanged();

protected:
    QList<OtcSupportCoinCurrencyUI> _showList, _allList;

private:
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

/// The fiat picker; made for one opening of its sheet, so each opening loads afresh with no search.
class OtcSelectCoinController : public OtcCoinPickerBase
{
    Q_OBJECT
    Q_PROPERTY(QString searchText READ searchText NOTIFY searchTextChanged)
public:
    explicit OtcSelectCoinController(QObject* parent = nullptr) : OtcCoinPickerBase(parent) {}

    void setCurrencies(const OtcSupportCoinData& data) override;
    Q_INVOKABLE void onSearchChanged(const QString& text);
    static QList<OtcSupportCoinCurrencyUI> _handleList(QList<OtcSupportCoinCurrencyUI> list);

    const QList<OtcSupportCoinCurrencyUI>& allList() const { return _allList; }
    QString searchText() const { return _searchText; }

Q_SIGNALS:
    void searchTextChanged();

private:
    QString _searchText;
};

/// The crypto picker; lives with its page and loads once, so later openings show the first load.
class OtcSimpleSelectCoinController : public OtcCoinPickerBase
{
    Q_OBJECT
public:
    explicit OtcSimpleSelectCoinController(QObject* parent = nullptr) : OtcCoinPickerBase(parent) {}

    void setCurrencies(const OtcSupportCoinData& data) override;
};
