#pragma once
// The period and level sheets of the rebate records (and of any list that filters by them):
// SelectDateDialog answers a period (a preset code, or a custom range in whole local-day seconds),
// SelectLevelDialog a level (nothing for "All" and for a sheet closed without a choice).
#include "common/utils/date_util.h"
#include "features/invite/controller/invite_rebate_detail_controller.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QObject>
#include <optional>

/// State of the period sheet: the chosen option (0 all, 1 yesterday, 2 7 days, 3 30 days, 4 custom)
/// and the custom range, both taken from the sheet's starting period.
class SelectDateDialogState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int selectedType READ selectedType WRITE setSelectedType NOTIFY changed)
    Q_PROPERTY(QString startText READ startText NOTIFY changed)
    Q_PROPERTY(QString endText READ endText NOTIFY changed)
    Q_PROPERTY(QVariant initial READ initial WRITE setInitial NOTIFY changed)

public:
    explicit SelectDateDialogState(QObject* parent = nullptr);

    QDateTime now;
    std::optional<DateRange> customRange;

    int selectedType() const { return _type; }
    void setSelectedType(int type);
    QVariant initial() const { return _initial; }
    void setInitial(const QVariant& period);
    /// The option a starting period selects.
    void _initSelectedType(const std::optional<RebatePeriod>& period);
    DateRange _getDateRangeForType(int type) const;
    RebatePeriod _getResult() const;
    QString startText() const;
    QString endText() const;

    Q_INVOKABLE void reset();
    Q_INVOKABLE QVariant result() const { return _getResult().toVariant(); }
    /// The range picker's answer for the date fields.
    Q_INVOKABLE void pickRange(bool startFirst);
    void setCustomRange(const DateRange& range);

Q_SIGNALS:
    void changed();

private:
    DateRange shownRange() const;
    int _type = 0;
    QVariant _initial;
};

class SelectDateDialog
{
public:
    static QCoro::Task<std::optional<RebatePeriod>> show(std::optional<RebatePeriod> initial);
};

class SelectLevelDialog
{
public:
    static QCoro::Task<std::optional<int>> show(std::optional<int> current);
};
