#pragma once
// The two history pages: "Trading history" (overall statistics and every settled position, twenty
// a page by the last id) and "Index historical data" (the recorded index prices of one symbol in
// one minute, chosen with a date-time sheet and a symbol sheet).
#include "common/base/base_controller.h"
#include "common/utils/reload_guard.h"
#include "common/widgets/pulltorefresh/refresh_controller.h"
#include "features/event_contract/controller/event_contract_position_model.h"
#include "features/event_contract/models/event_contract_models.h"
#include "features/event_contract/service/event_contract_service.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QVariantList>
#include <QVariantMap>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <QtQml/qqmlregistration.h>

/// The texts of the trading history's top block, and the sign of the total (-1, 0, 1) that picks
/// its colour.
struct EventContractSummaryTexts
{
    Q_GADGET
    QML_VALUE_TYPE(eventContractSummaryTexts)
    Q_PROPERTY(QString totalPnl MEMBER totalPnl)
    Q_PROPERTY(int pnlSign MEMBER pnlSign)
    Q_PROPERTY(QString totalOrders MEMBER totalOrders)
    Q_PROPERTY(QString winRate MEMBER winRate)
    Q_PROPERTY(QString contractAmount MEMBER contractAmount)
    Q_PROPERTY(QString totalProfit MEMBER totalProfit)
    Q_PROPERTY(QString totalLoss MEMBER totalLoss)

public:
    QString totalPnl;
    int pnlSign = 0;
    QString totalOrders, winRate, contractAmount, totalProfit, totalLoss;
    bool operator==(const EventContractSummaryTexts&) const = default;

    /// The colour follows the total itself: a gain below a cent still reads as a gain.
    static EventContractSummaryTexts of(const EventContractTransactionSummary& summary, const Lt& lt);
};

class EventContractTransactionHistoryController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(EventContractSummaryTexts summaryTexts READ summaryTexts NOTIFY summaryChanged)
    Q_PROPERTY(EventContractPositionModel* rows READ rowsModel CONSTANT)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY pagingChanged)
    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY pagingChanged)
    Q_PROPERTY(bool initialLoading READ initialLoading NOTIFY pagingChanged)
    Q_PROPERTY(RefreshController* refreshController READ refreshController CONSTANT)

public:
    static inline const QStringList statsRanges{QStringLiteral("today"), QStringLiteral("yesterday"),
                                                QStringLiteral("month"), QStringLiteral("all")};

    explicit EventContractTransactionHistoryController(QObject* parent = nullptr);
    ~EventContractTransactionHistoryController() override;
    void onInit() override;

    const EventContractTransactionSummary& summary() const { return _summary; }
    EventContractSummaryTexts summaryTexts() const;
    EventContractPositionModel* rowsModel() { return _rows; }
    const QList<EventContractPosition>& rows() const { return _rows->rows(); }
    const QList<EventContractSymbolListItem>& symbolList() const { return _symbolList; }
    std::optional<QString> nextFromId() const { return _nextFromId; }
    bool hasMore() const { return _hasMore; }
    bool loadingMore() const { return _reloadGuard.nextPagePending(); }
    bool initialLoading() const { return _initialLoading; }
    RefreshController* refreshController() { return &_refresh; }

    QCoro::Task<> _bootstrap();
    QCoro::Task<> refreshAll();
    QCoro::Task<> onViewMoreDetails();
    QCoro::Task<> _fetchClosedPositions(bool isRefresh = false);
    QCoro::Task<> _fetchStats();
    QCoro::Task<> _fetchSymbolList();

    /// Pull-down and pull-up of the list: the refresh controller's states follow the result.
    Q_INVOKABLE void pullDown();
    Q_INVOKABLE void pullUp();

Q_SIGNALS:
    void summaryChanged();
    void pagingChanged();
    void pullFinished();

private:
    QCoro::Task<> fetchAllTogether();

    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    int _statsRangeIndex = 3;
    EventContractTransactionSummary _summary;
    EventContractPositionModel* _rows;
    QList<EventContractSymbolListItem> _symbolList;
    EventContractService _service;
    std::optional<QString> _nextFromId;
    bool _hasMore = true;
    ReloadGuard _reloadGuard;
    bool _initialLoading = true;
    RefreshController _refresh;
};

/// The date-time sheet's state: a minute from 00:00 of the day before yesterday up to the present
/// minute, edited as a day and an hour:minute pair; choices in the future spring back to now.
class EventContractDateTimePickerPanelState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QDateTime temp READ temp NOTIFY tempChanged)
    Q_PROPERTY(int segment READ segment WRITE selectSegment NOTIFY segmentChanged)
    Q_PROPERTY(QString dateLabel READ dateLabel NOTIFY tempChanged)
    Q_PROPERTY(QString timeLabel READ timeLabel NOTIFY tempChanged)
    Q_PROPERTY(int hour READ hour NOTIFY tempChanged)
    Q_PROPERTY(int minute READ minute NOTIFY tempChanged)
    Q_PROPERTY(QDateTime minDate READ minDate CONSTANT)
    Q_PROPERTY(QDateTime maxDate READ maxDate CONSTANT)
    Q_PROPERTY(bool isSelectedDateToday READ isSelectedDateToday NOTIFY tempChanged)

public:
    /// now: local wall-clock time; the app clock when not given.
    explicit EventContractDateTimePickerPanelState(std::function<QDateTime()> now = {}, QObject* parent = nullptr);

    QDateTime _nowTruncated() const;
    QDateTime _minDate() const;
    static QDateTime _dateOnly(const QDateTime& t);
    QDateTime _clampInitial(const QDateTime& t) const;
    QDateTime _clampDateTimeNotAfterNow(const QDateTime& t) const;
    bool isSelectedDateToday() const;

    QDateTime temp() const { return _temp; }
    int segment() const { return _segment; }
    QString dateLabel() const { return _temp.toString(QStringLiteral("yyyy-MM-dd")); }
    QString timeLabel() const { return _temp.toString(QStringLiteral("HH:mm")); }
    int hour() const { return _temp.time().hour(); }
    int minute() const { return _temp.time().minute(); }
    QDateTime minDate() const { return _minDate(); }
    QDateTime maxDate() const { return _now(); }

    Q_INVOKABLE void selectSegment(int segment);
    Q_INVOKABLE void applyDate(const QDateTime& day);
    Q_INVOKABLE void applyHourMinute(int h, int m);
    /// Drawn dim: a wheel item later than the present minute while today is selected.
    Q_INVOKABLE bool hourAfterCap(int h) const;
    Q_INVOKABLE bool minuteAfterCap(int m) const;

Q_SIGNALS:
    void tempChanged();
    void segmentChanged();
    /// The wheels move straight to temp's hour and minute (after the next frame).
    void jumpTimeScroll(int hour, int minute);

private:
    void _jumpTimeScrollToTemp();
    QDateTime _now() const;

    std::function<QDateTime()> _nowFn;
    QDateTime _temp;
    int _segment = 0;
};

struct EventContractIndexHistorySymbolOption
{
    QString api;
    QString label;
    bool operator==(const EventContractIndexHistorySymbolOption&) const = default;
};

/// The chosen option's api key, or nothing when the sheet closes without a choice.
QCoro::Task<std::optional<QString>> showEventContractIndexHistorySymbolSheet(
    QList<EventContractIndexHistorySymbolOption> options, QString currentApiKey);
/// The chosen local minute (seconds 0), or nothing.
QCoro::Task<std::optional<QDateTime>> showEventContractDateTimePickerSheet();

class EventContractIndexHistoryController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QString apiSymbol READ apiSymbol NOTIFY changed)
    Q_PROPERTY(QString displaySymbol READ displaySymbol NOTIFY changed)
    Q_PROPERTY(QString selectedTimeText READ formatSelectedTime NOTIFY changed)
    Q_PROPERTY(QVariantList items READ itemsForView NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)

public:
    explicit EventContractIndexHistoryController(QObject* parent = nullptr);
    ~EventContractIndexHistoryController() override;
    void onInit() override;

    QString apiSymbol() const { return _apiSymbol; }
    QString displaySymbol() const { return _displaySymbol; }
    const QList<EventContractIndexHistoryItem>& items() const { return _items; }
    QVariantList itemsForView() const;
    bool loading() const { return _loading; }

    static QDateTime _previousMinuteStart(const QDateTime& time);
    static QString _normalize(const QString& text);
    /// XAU/USDT; the contract tab's display symbol when it knows the key.
    static QString _displayPair(const QString& apiKey);
    static std::pair<qint64, qint64> _minuteRangeMillis(const QDateTime& time);
    static QList<EventContractIndexHistorySymbolOption> _symbolPickerOptions();
    static QString _pickerLabelFromApiKey(const QString& key);
    static QString _pickerLabelForItem(const EventContractSymbolListItem& item);
    QString formatSelectedTime() const;
    static QString formatRowTime(qint64 millis);
    static QString formatPrice(double value);

    QCoro::Task<> _reload();
    /// The chip actions.
    Q_INVOKABLE void pickSymbol();
    Q_INVOKABLE void pickDateTime();
    QCoro::Task<> pickSymbolAsync();
    QCoro::Task<> pickDateTimeAsync();

Q_SIGNALS:
    void changed();

private:
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    EventContractService _service;
    QString _apiSymbol = QStringLiteral("xau_usdt");
    QString _displaySymbol = QStringLiteral("XAU/USDT");
    QDateTime _selectedMinute;
    QList<EventContractIndexHistoryItem> _items;
    bool _loading = false;
};
