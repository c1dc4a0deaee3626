#pragma once
// The page states of the team record screens:
//  - "/myTeam/main/incomeAnalysis" (MyTeamIncomeAnalysisState): three loads one after another;
//    an answer its reader rejects stops the chain there. It also serves the report sheet: the
//    report text, the per-user rating flag and the review.
//  - "/myTeam/main/rewardDetail" (MyTeamRewardDetailState): one capital-flow entry and its
//    partitioned reward records.
//  - "/myTeam/main/releaseRecord" (MyTeamReleaseRecordState): sample releases, a type choice and a
//    stored date range.
//  - TeamDateRangeState: the date panel's working copy; it opens on the owner's range.
#include "common/base/base_controller.h"
#include "features/ai/models/ai_records.h"
#include "features/my_team/models/team_level_records.h"
#include "common/widgets/date_range_state.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

/// The income analysis as the page shows it: yesterday's profit and its change, the assessment,
/// the four kinds' legend rows, the added and reduced holdings and the level movement.
struct MyTeamIncomeAnalysisView
{
    Q_GADGET
    QML_VALUE_TYPE(myTeamIncomeAnalysisView)
    Q_PROPERTY(QString profit MEMBER profit)
    Q_PROPERTY(QString profitUsd MEMBER profitUsd)
    Q_PROPERTY(QString diff MEMBER diff)
    Q_PROPERTY(QString diffColor MEMBER diffColor)
    Q_PROPERTY(QString percent MEMBER percent)
    Q_PROPERTY(QString percentColor MEMBER percentColor)
    Q_PROPERTY(bool hasAssessment MEMBER hasAssessment)
    Q_PROPERTY(QString assessment MEMBER assessment)
    Q_PROPERTY(QVariantList legend MEMBER legend)
    Q_PROPERTY(QString addFixed MEMBER addFixed)
    Q_PROPERTY(QString addFixedNum MEMBER addFixedNum)
    Q_PROPERTY(QString addDemand MEMBER addDemand)
    Q_PROPERTY(QString addDemandNum MEMBER addDemandNum)
    Q_PROPERTY(QString reduceFixed MEMBER reduceFixed)
    Q_PROPERTY(QString reduceFixedNum MEMBER reduceFixedNum)
    Q_PROPERTY(QString reduceDemand MEMBER reduceDemand)
    Q_PROPERTY(QString reduceDemandNum MEMBER reduceDemandNum)
    Q_PROPERTY(QString personalLevel MEMBER personalLevel)
    /// The arrow picture of the level movement; empty for none.
    Q_PROPERTY(QString personalArrow MEMBER personalArrow)
    Q_PROPERTY(QString upPeople MEMBER upPeople)
    Q_PROPERTY(QString downPeople MEMBER downPeople)

public:
    QString profit, profitUsd, diff, diffColor, percent, percentColor;
    bool hasAssessment = false;
    QString assessment;
    QVariantList legend;
    QString addFixed, addFixedNum, addDemand, addDemandNum, reduceFixed, reduceFixedNum, reduceDemand, reduceDemandNum;
    QString personalLevel, personalArrow, upPeople, downPeople;
    bool operator==(const MyTeamIncomeAnalysisView&) const = default;
};

/// The reward entry's header: the signed asset, its type and account, the amount and its time.
struct MyTeamRewardHeader
{
    Q_GADGET
    QML_VALUE_TYPE(myTeamRewardHeader)
    Q_PROPERTY(QString asset MEMBER asset)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(QString account MEMBER account)
    Q_PROPERTY(QString amount MEMBER amount)
    Q_PROPERTY(QString amountUsdt MEMBER amountUsdt)
    Q_PROPERTY(QString time MEMBER time)

public:
    QString asset, type, account, amount, amountUsdt, time;
    bool operator==(const MyTeamRewardHeader&) const = default;
};

class MyTeamIncomeAnalysisState : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(MyTeamIncomeAnalysisView view READ view NOTIFY viewChanged)
    Q_PROPERTY(QVariantList pieSections READ pieSections NOTIFY pieSectionsChanged)
    Q_PROPERTY(int highlightedSection READ highlightedSection WRITE setHighlightedSection NOTIFY highlightedSectionChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)

public:
    explicit MyTeamIncomeAnalysisState(QObject* parent = nullptr);
    void onInit() override;
    void onClose() override;
    QCoro::Task<> getData();

    MyTeamIncomeAnalysisView view() const;
    QVariantList pieSections() const;
    int highlightedSection() const { return _highlighted; }
    void setHighlightedSection(int index);
    bool loaded() const { return _loaded; }
    const std::optional<team_level::MyTeamIncomeAnalysisData>& analysis() const { return _analysis; }
    const std::optional<team_level::InvestSummaryByAllUserData>& summary() const { return _summary; }
    const std::optional<team_level::LevelStatisticsData>& statistics() const { return _statistics; }

    /// The explanation dialog of a section: "header", "newCustody", "endHosting", "levels".
    Q_INVOKABLE void showExplanation(const QString& which);
    Q_INVOKABLE void openReport();
    // The report sheet.
    Q_INVOKABLE QString reportText() const;
    /// The signed-in user's stored rating flag.
    Q_INVOKABLE bool hasRated() const;
    /// A rating button: ignored once rated; thumbs-up closes the sheet, thanks and sends the review.
    Q_INVOKABLE void rate(bool thumbsUp, bool hasRatedAtStart);
    QCoro::Task<> sendComment(QVariantMap map);

Q_SIGNALS:
    void changed();
    void viewChanged();
    void pieSectionsChanged();
    void highlightedSectionChanged();
    void loadedChanged();

private:
    std::optional<team_level::MyTeamIncomeAnalysisData> _analysis;
    std::optional<team_level::InvestSummaryByAllUserData> _summary;
    std::optional<team_level::LevelStatisticsData> _statistics;
    QVariantList _sections;
    int _highlighted = -1;
    bool _loaded = false;
    bool _closed = false;

    /// Announces each shown value that moved on its own signal, then changed().
    void publish();
    /// The values as QML last saw them (none before the first announcement).
    struct Announced
    {
        std::optional<MyTeamIncomeAnalysisView> view;
        std::optional<QVariantList> pieSections;
        std::optional<int> highlightedSection;
        std::optional<bool> loaded;
    } _announced;
};

class MyTeamRewardDetailState : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(MyTeamRewardHeader header READ header NOTIFY headerChanged)
    Q_PROPERTY(QVariantList records READ records NOTIFY recordsChanged)

public:
    explicit MyTeamRewardDetailState(QObject* parent = nullptr);
    void onInit() override;
    void onClose() override;
    /// The route's two parameters; an entry that is not JSON stays empty.
    void setRouteParameters(const QString& userRewardDetail, const QString& userCommissionTypes);
    QCoro::Task<> getData();

    MyTeamRewardHeader header() const;
    QVariantList records() const;
    const AiBillsItems& bill() const { return _bill; }
    const QString& commissionTypes() const { return _commissionTypes; }

    /// The entry's account (account types 1 to 5), else empty.
    Q_INVOKABLE QString accountTypeStr() const;
    Q_INVOKABLE void copyOrderId(int index);
    /// "amount" or "time".
    Q_INVOKABLE void showExplanation(const QString& which);

Q_SIGNALS:
    void changed();
    void headerChanged();
    void recordsChanged();

private:
    AiBillsItems _bill;
    QString _commissionTypes;
    std::optional<QList<team_level::PartitionData>> _records;
    bool _closed = false;

    /// Announces each shown value that moved on its own signal, then changed().
    void publish();
    /// The values as QML last saw them (none before the first announcement).
    struct Announced
    {
        std::optional<MyTeamRewardHeader> header;
        std::optional<QVariantList> records;
    } _announced;
};

class MyTeamReleaseRecordState : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QVariantList items READ items CONSTANT)
    Q_PROPERTY(QVariantList typeOptions READ typeOptions NOTIFY typeOptionsChanged)
    Q_PROPERTY(QDateTime startTime READ startTime NOTIFY startTimeChanged)
    Q_PROPERTY(QDateTime endTime READ endTime NOTIFY endTimeChanged)

public:
    explicit MyTeamReleaseRecordState(QObject* parent = nullptr);

    QVariantList items() const;
    QVariantList typeOptions() const;
    QDateTime startTime() const { return _start; }
    QDateTime endTime() const { return _end; }
    const QList<team_level::DialogReleaseBean>& options() const { return _options; }

    Q_INVOKABLE void selectType(int index);
    /// Opens the date sheet on the stored range; its Confirm comes back through confirmRange.
    Q_INVOKABLE void getTimeWidget();
    /// A confirmed range; the quick-range flags are not kept.
    Q_INVOKABLE void confirmRange(const QDateTime& start, const QDateTime& end);
    /// releasedDays ÷ totalDays of a release, 0 when either is not a number or the total is 0.
    static double getProgress(const QString& releasedDays, const QString& totalDays);

Q_SIGNALS:
    void changed();
    void typeOptionsChanged();
    void startTimeChanged();
    void endTimeChanged();

private:
    QList<team_level::DialogReleaseBean> _options;
    QDateTime _start, _end;

    /// Announces each shown value that moved on its own signal, then changed().
    void publish();
    /// The values as QML last saw them (none before the first announcement).
    struct Announced
    {
        std::optional<QVariantList> typeOptions;
        std::optional<QDateTime> startTime;
        std::optional<QDateTime> endTime;
    } _announced;
};

class TeamDateRangeState : public DateRangeState
{
    Q_OBJECT

public:
    explicit TeamDateRangeState(QObject* parent = nullptr);

    /// The owner's range in force; the panel opens on it.
    Q_INVOKABLE void setInitialRange(const QDateTime& start, const QDateTime& end);
    Q_INVOKABLE void reset() { selectLastDays(30); }
    /// The day pickers of the two date boxes: the start never after the end's day, the end never
    /// before the start's.
    Q_INVOKABLE void pickStartDay();
    Q_INVOKABLE void pickEndDay();
    /// The working copy as the owner receives it: {startTime, endTime, isLast7, isLast30, isLast90}.
    Q_INVOKABLE QVariantMap result() const;
};
