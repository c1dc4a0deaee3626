#pragma once
// The date selection sheets of record screens, and the team filter sheets. Each show() opens a
// framed bottom sheet and completes with what the user chose, or nothing when dismissed.
//
// The team sheets edit a copy of the caller's entries; the caller's flags change only when the
// sheet closes with a choice (Confirm, or the daily-order sheet's Reset, which closes with one).
// On the AI sheet Reset selects the 30-day range as a change of its own, so Confirm returns the
// range the sheet shows.
#include "common/utils/date_util.h"
#include "common/models/bottom_sheet_entity.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

/// The state behind SelectDateBottomDialog.qml (kinds "plain", "ai", "aiExchange") and
/// SelectDateBottomTeamDialog.qml (kind "team").
class DateSheetState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY configChanged)
    Q_PROPERTY(QDateTime referenceTime READ referenceTime CONSTANT)
    /// The range given to show(), {startTime, endTime}.
    Q_PROPERTY(QVariantMap initialRange READ initialRangeMap WRITE setInitialRangeMap NOTIFY configChanged)
    Q_PROPERTY(bool show90DayLimitTip READ show90DayLimitTip WRITE setShow90DayLimitTip NOTIFY configChanged)
    Q_PROPERTY(bool closeOnReset READ closeOnReset WRITE setCloseOnReset NOTIFY configChanged)
    /// {startTime, endTime}, or an empty map for a range of zeros.
    Q_PROPERTY(QVariantMap resetResult READ resetResultMap WRITE setResetResultMap NOTIFY configChanged)
    /// Team sheet: the entries as the sheet shows them.
    Q_PROPERTY(QVariantList products READ productsVariant NOTIFY productsChanged)
    /// What the bar is given; changes on Reset only.
    Q_PROPERTY(QVariantMap shownRange READ shownRangeMap NOTIFY shownRangeChanged)

public:
    explicit DateSheetState(QObject* parent = nullptr);

    QString kind() const { return _kind; }
    void setKind(const QString& kind);
    QDateTime referenceTime() const { return _reference; }
    QVariantMap initialRangeMap() const;
    void setInitialRangeMap(const QVariantMap& map);
    void setInitialRange(const DateRange& range);
    bool show90DayLimitTip() const { return _show90; }
    void setShow90DayLimitTip(bool v);
    bool closeOnReset() const { return _closeOnReset; }
    void setCloseOnReset(bool v);
    QVariantMap resetResultMap() const;
    void setResetResultMap(const QVariantMap& map);
    void setResetResult(std::optional<DateRange> range);

    QList<BottomSheetEntity> products() const { return _products; }
    void setProducts(const QList<BottomSheetEntity>& products);
    QVariantList productsVariant() const;

    DateRange selection() const { return _selection; }
    QVariantMap shownRangeMap() const;
    bool changed() const { return _changed; }

    /// The bar's reports.
    Q_INVOKABLE void onDateRangeChanged(qint64 startTime, qint64 endTime);
    Q_INVOKABLE void onCustomRangePicked(const QVariantMap& range);
    Q_INVOKABLE void tapProduct(int index);
    Q_INVOKABLE void reset();
    Q_INVOKABLE void confirm();
    /// What Confirm closes with (a DateRange, or the team map).
    QVariant confirmResult() const;

Q_SIGNALS:
    void configChanged();
    void productsChanged();
    void shownRangeChanged();

private:
    void showRange(const DateRange& range);
    void close(const QVariant& result);

    QString _kind = QStringLiteral("plain");
    QDateTime _reference;
    DateRange _initial;
    DateRange _selection;
    bool _show90 = true;
    bool _closeOnReset = false;
    std::optional<DateRange> _resetResult;
    bool _openedEmpty = false;
    bool _changed = false;
    QList<BottomSheetEntity> _products;
};

/// The state behind SelectVevozTeamDailyOrderDialog.qml.
class TeamDailyOrderSheetState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList products READ productsVariant NOTIFY changed)
    Q_PROPERTY(QVariantList sorts READ sortsVariant NOTIFY changed)

public:
    explicit TeamDailyOrderSheetState(QObject* parent = nullptr);

    QList<BottomSheetEntity> poducList() const { return _products; }
    QList<BottomSheetEntity> sortList() const { return _sorts; }
    void setLists(const QList<BottomSheetEntity>& products, const QList<BottomSheetEntity>& sorts);
    QVariantList productsVariant() const;
    QVariantList sortsVariant() const;

    Q_INVOKABLE void tapProduct(int index);
    Q_INVOKABLE void tapSort(int index);
    /// {"poducList", "sortList", "isFilter"}.
    QVariantMap result(bool isFilter) const;
    bool isFilter() const;
    Q_INVOKABLE void confirm();
    /// First product and second sort entry, then closes with "isFilter" false.
    Q_INVOKABLE void reset();

Q_SIGNALS:
    void changed();

private:
    QList<BottomSheetEntity> _products;
    QList<BottomSheetEntity> _sorts;
};

class SelectDateBottomDialog
{
public:
    static QCoro::Task<std::optional<DateRange>> show(DateRange current, bool show90DayLimitTip = true);
};

class SelectDateBottomAiDialog
{
public:
    static QCoro::Task<std::optional<DateRange>> show(DateRange current, bool closeOnReset = false,
                                                      std::optional<DateRange> resetResult = std::nullopt);
};

class SelectDateBottomAiExchangeDialog
{
public:
    static QCoro::Task<std::optional<DateRange>> show(DateRange current);
};

class SelectDateBottomTeamDialog
{
public:
    /// {"dateRange": DateRange, "selectedProduct": BottomSheetEntity or null}; the caller's entries
    /// take the sheet's flags only then.
    static QCoro::Task<std::optional<QVariantMap>> show(DateRange current, QList<BottomSheetEntity>* poducList);
};

class SelectVevozTeamDailyOrderDialog
{
public:
    /// {"poducList", "sortList", "isFilter"}; the caller's entries take the sheet's flags only then.
    static QCoro::Task<std::optional<QVariantMap>> show(DateRange unused, QList<BottomSheetEntity>* poducList,
                                                        QList<BottomSheetEntity>* sortList);
};

/// The entries as QML lists them: {name, selected}.
QVariantList entitiesToVariant(const QList<BottomSheetEntity>& list);
