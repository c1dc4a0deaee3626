#pragma once
// The state of a date filter bar: three preset periods computed from the host's reference time,
// the selection, and the date boxes that open the date range picker. The three variants differ
// only in their presets and notice. The bar reports every change it makes; a range the host
// passes in is taken silently.
#include "common/utils/date_util.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QQmlParserStatus>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <array>
#include <optional>

class DateFilterBarState : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    /// "plain" (7/30/90 days), "ai" (30/180/360) or "aiExchange" (7/30/60).
    Q_PROPERTY(QString variant READ variantName WRITE setVariantName NOTIFY presetsChanged)
    Q_PROPERTY(QDateTime referenceTime READ referenceTime WRITE setReferenceTime NOTIFY presetsChanged)
    /// {startTime, endTime} in epoch milliseconds, compared by value.
    Q_PROPERTY(QVariantMap selectedDateRange READ selectedDateRangeMap WRITE setSelectedDateRangeMap NOTIFY selectionChanged)
    Q_PROPERTY(bool show90DayLimitTip READ show90DayLimitTip WRITE setShow90DayLimitTip NOTIFY presetsChanged)
    Q_PROPERTY(QStringList presetLabels READ presetLabels NOTIFY presetsChanged)
    Q_PROPERTY(QString notice READ notice NOTIFY presetsChanged)
    /// The chip equal to the selection, or -1.
    Q_PROPERTY(int selectedPreset READ selectedPreset NOTIFY selectionChanged)
    Q_PROPERTY(QString startText READ startText NOTIFY selectionChanged)
    Q_PROPERTY(QString endText READ endText NOTIFY selectionChanged)

public:
    enum class Variant { plain, ai, aiExchange };

    explicit DateFilterBarState(QObject* parent = nullptr);

    Variant variant() const { return _variant; }
    void setVariant(Variant v);
    QString variantName() const;
    void setVariantName(const QString& name);
    QDateTime referenceTime() const { return _reference; }
    void setReferenceTime(const QDateTime& t);
    DateRange selectedDateRange() const { return _selected; }
    /// The host's range: taken (with presets recomputed) only when it differs by value.
    void setSelectedDateRange(const DateRange& range);
    QVariantMap selectedDateRangeMap() const;
    void setSelectedDateRangeMap(const QVariantMap& map);
    bool show90DayLimitTip() const { return _show90; }
    void setShow90DayLimitTip(bool show);

    const std::array<DateRange, 3>& presets() const { return _presets; }
    QStringList presetLabels() const;
    /// Empty when the variant shows none.
    QString notice() const;
    int selectedPreset() const;
    QString startText() const;
    QString endText() const;

    /// A chip: an unselected one becomes the selection; the selected one does nothing.
    Q_INVOKABLE void tapPreset(int index);
    /// A date box: opens the date range picker on that bound.
    Q_INVOKABLE void tapDateBox(bool isStart);
    QCoro::Task<> pickCustomRange(bool isStart);

    void classBegin() override {}
    void componentComplete() override;

    static QVariantMap toMap(const DateRange& range);
    static std::optional<DateRange> fromMap(const QVariantMap& map);

Q_SIGNALS:
    void presetsChanged();
    void selectionChanged();
    /// A change the user made in the bar (a copy of the new selection).
    void dateRangeChanged(qint64 startTime, qint64 endTime);
    /// The picker closed: {startTime, endTime}, or an empty map when it was dismissed.
    void customRangePicked(const QVariantMap& range);

private:
    void computePresets();
    void change(const DateRange& range);

    Variant _variant = Variant::plain;
    QDateTime _reference;
    DateRange _selected;
    bool _show90 = true;
    bool _complete = false;
    std::array<DateRange, 3> _presets{};
};
