/*
 * Loads the supported coins for a picker sheet and hands back the one chosen. onInit starts the
 * request, and the reply reaches the subclass through setCurrencies, which fills both the full and
 * the shown list. The fiat picker also groups and filters its rows; choose works on whatever list
 * is shown at that moment.
 */
#include "features/otc/controller/otc_coin_pickers.h"

#include "common/base/error_zone.h"
#include "features/otc/api/otc_repository.h"
#include "platform/router/router.h"

#include <algorithm>

namespace {
QList<OtcSupportCoinCurrencyUI> pickerItemsOf(const std::optional<QList<OtcSupportCoinCurrency>>& list)
{
    QList<OtcSupportCoinCurrencyUI> out;
    for (const auto& c : list.value_or(QList<OtcSupportCoinCurrency>()))
        out.append(OtcSupportCoinCurrencyUI::from(c));
    return out;
}
} // namespace

// ---- shared ----------------------------------------------------------------------------------

OtcCoinPickerBase::OtcCoinPickerBase(QObject* parent) : BaseController(parent) {}

// A request may still be waiting when the picker goes; it holds its own copy of this flag and
// reads false on return.
OtcCoinPickerBase::~OtcCoinPickerBase()
{
    *_alive = false;
}

void OtcCoinPickerBase::onInit()
{
    BaseController::onInit();
    AppErrorZone::run(getSupportCoin());
}

QCoro::Task<> OtcCoinPickerBase::getSupportCoin()
{
    // Copied before the await, because afterwards this may be gone and _alive with it.
    const std::shared_ptr<bool> alive = _alive;
    const std::optional<OtcSupportCoinData> data = co_await OtcRepository::getSupportCoin();
    if (*alive && data)
        setCurrencies(*data);
}

void OtcCoinPickerBase::choose(int index)
{
    if (index < 0 || index >= _showList.size())
        return;
    // A copy, so the item stays valid even if the handler changes the shown list.
    const OtcSupportCoinCurrencyUI item = _showList.at(index);
    if (onSelected)
        onSelected(item);
    Router::instance().closeBottomSheet();
}

QVariantList OtcCoinPickerBase::showListVariant() const
{
    QVariantList out;
    for (const auto& c : _showList)
        out.append(c.toVariant());
    return out;
}

// ---- fiat picker -----------------------------------------------------------------------------

void OtcSelectCoinController::setCurrencies(const OtcSupportCoinData& data)
{
    _allList = _handleList(pickerItemsOf(data.currencies));
    _showList = _allList;
    Q_EMIT showListChanged();
}

// Tags the rows, sorts them by tag and marks the first row of each group. Tags B, A, B become A,
// B, B with marks true, true, false. The marks must be set again after filtering, since a search
// can drop the row that carried one.
QList<OtcSupportCoinCurrencyUI> OtcSelectCoinController::_handleList(QList<OtcSupportCoinCurrencyUI> list)
{
    for (auto& c : list)
        c.tagIndex = OtcSupportCoinCurrencyUI::tagOf(c.name);
    // The stable sort keeps rows with the same tag in the order they came.
    std::stable_sort(list.begin(), list.end(),
                     [](const OtcSupportCoinCurrencyUI& a, const OtcSupportCoinCurrencyUI& b) { return a.tagIndex < b.tagIndex; });
    QString previous;
    for (int i = 0; i < list.size(); ++i) {
        list[i].isShowSuspension = i == 0 || list[i].tagIndex != previous;
        previous = list[i].tagIndex;
    }
    return list;
}

void OtcSelectCoinController::onSearchChanged(const QString& text)
{
    const bool textMoved = text != _searchText;
    _searchText = text;
    QList<OtcSupportCoinCurrencyUI> next;
    if (text.isEmpty()) {
        next = _allList;
    } else {
        // Filtering starts from the full list, not the shown one, so deleting a letter brings rows
        // back. Upper and lower case count the same, in the name or the description.
        const QString q = text.toLower();
        for (const auto& c : std::as_const(_allList))
            if (c.name.toLower().contains(q) || c.description.toLower().contains(q))
                next.append(c);
    }
    _showList = _handleList(next);
    if (textMoved)
        Q_EMIT searchTextChanged();
    Q_EMIT showListChanged();
}

// ---- crypto picker ---------------------------------------------------------------------------

void OtcSimpleSelectCoinController::setCurrencies(const OtcSupportCoinData& data)
{
    _allList = pickerItemsOf(data.cryptoCurrencies);
    _showList = _allList;
    Q_EMIT showListChanged();
}
