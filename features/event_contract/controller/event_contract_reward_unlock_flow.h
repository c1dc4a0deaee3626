#pragma once
// One lottery flow on the event-contract page: the 3-2-1 achievement countdown, the gift panel with
// its face-down tiles, the draw behind a tap, the flip, and the win dialog. The page's overlay
// (EventContractRewardOverlay.qml) draws whatever phase this object is in; the flow itself runs here
// on the app clock, so it behaves the same with or without a window.
//
// A draw flow cannot be dismissed while draws can still succeed, but the user is never trapped: after
// a failed draw a close control appears, after two failed draws the record is dropped and the panel
// closes, and a draw-result push for the shown record (drawn elsewhere) closes it too.
#include "features/event_contract/models/event_contract_reward_models.h"
#include "features/event_contract/utils/event_contract_reward_win.h"
#include "platform/core/clock.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>

class EventContractRewardUnlockFlow : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString phase READ phase NOTIFY changed)
    Q_PROPERTY(int countdownSeconds READ countdownSeconds NOTIFY changed)
    Q_PROPERTY(QString achievementTitle READ achievementTitle NOTIFY changed)
    Q_PROPERTY(QString sectionTitle READ sectionTitle NOTIFY changed)
    Q_PROPERTY(bool community READ community NOTIFY changed)
    Q_PROPERTY(bool hasDraw READ hasDraw NOTIFY changed)
    Q_PROPERTY(bool tilesEnabled READ tilesEnabled NOTIFY changed)
    Q_PROPERTY(int tileCount READ tileCount NOTIFY changed)
    Q_PROPERTY(int drawingIndex READ drawingIndex NOTIFY changed)
    Q_PROPERTY(int revealedIndex READ revealedIndex NOTIFY changed)
    Q_PROPERTY(QString revealedLabel READ revealedLabel NOTIFY changed)
    Q_PROPERTY(QString revealedImage READ revealedImage NOTIFY changed)
    Q_PROPERTY(bool canClose READ canClose NOTIFY changed)
    Q_PROPERTY(int failedDraws READ failedDraws NOTIFY changed)
    Q_PROPERTY(EventContractRewardWinDialogParams winParams READ winDialogParams NOTIFY winParamsChanged)
    Q_PROPERTY(QVariantList prizeRows READ prizeRows NOTIFY changed)
    Q_PROPERTY(bool fireworksReady READ fireworksReady NOTIFY fireworksReadyChanged)

public:
    static constexpr int flipMs = 300;
    static constexpr int maxFailedDraws = 2;

    using Draw = std::function<QCoro::Task<std::optional<EventContractLotteryDrawResult>>()>;
    /// Called once when the flow ends; dropped is true when the user left without a prize.
    using SessionEnded = std::function<void(bool dropped)>;

    static EventContractRewardUnlockFlow& instance();
    /// Test hook: ends any flow and forgets it.
    static void resetForTest();

    /// The countdown, then the gift panel; completes when the panel has closed.
    static QCoro::Task<> showFullLotteryFlow(QList<EventContractLotteryPrizeConfigItem> prizeConfigs,
                                             EventContractRewardAchievementKind kind, bool allowDismiss = false,
                                             Draw lotteryDraw = {}, SessionEnded onSessionEnded = {}, qint64 recordId = 0);
    /// The community grand reward's rules: the same panel without a draw, dismissible, a sample prize.
    static QCoro::Task<> showCommunityGrandRewardRules();
    /// Starts the one load of the fireworks animation in this process; later calls share it.
    static void preloadFireworksLottie();
    /// The win dialog with these figures over the open flow; completes when it closes.
    static QCoro::Task<> showRewardWinDialog(EventContractRewardWinDialogParams params);
    /// Dialogs of the countdown now open (the screenshot share offer waits for 0).
    static int achievementCountdownOpenCount();
    /// At least one achievement countdown is on screen (the screenshot offer waits for it).
    static bool isAchievementCountdownDialogVisible() { return achievementCountdownOpenCount() > 0; }
    /// Tells the screenshot share offer to stay away while a countdown is open.
    static void installScreenshotRule();

    QString phase() const { return _phase; }
    int countdownSeconds() const { return _seconds; }
    QString achievementTitle() const;
    QString sectionTitle() const;
    bool community() const { return _kind == EventContractRewardAchievementKind::communityGrandReward; }
    bool hasDraw() const { return bool(_draw); }
    bool tilesEnabled() const { return !_drawInFlight && !_drawConsumed; }
    int tileCount() const { return community() ? 6 : 12; }
    int drawingIndex() const { return _drawingIndex; }
    int revealedIndex() const { return _revealedIndex; }
    QString revealedLabel() const { return _revealedLabel; }
    QString revealedImage() const { return _revealedImage; }
    bool canClose() const { return _allowDismiss || _failedDraws > 0; }
    int failedDraws() const { return _failedDraws; }
    const EventContractRewardWinDialogParams& winDialogParams() const { return _winParams; }
    QVariantList prizeRows() const;
    /// The fireworks animation has loaded; until then, or when it failed, the win dialog has none.
    bool fireworksReady() const { return _fireworksReady; }
    qint64 recordId() const { return _recordId; }
    bool isOpen() const { return !_phase.isEmpty(); }

    /// The countdown's and the win panel's fill, corner to corner: a cyan tint down to the dialog
    /// background. Stops as {position, color}.
    Q_INVOKABLE static QVariantList rewardFeedBackDialogBackgroundGradient(bool isDark);

    Q_INVOKABLE void tapTile(int index);
    /// The win dialog's close control or its dim layer: the panel closes and the session ends.
    Q_INVOKABLE void closeWin();
    /// The panel's close control (rules preview, or after a failed draw).
    Q_INVOKABLE void close();
    /// The shown record was drawn (a draw-result push, or a draw of unknown outcome the server no
    /// longer holds pending): closes the panel unless a draw of this panel is done; with one running,
    /// the panel closes once it is back without a prize. True when it closed now.
    bool closeForDrawnRecord(qint64 recordId);

Q_SIGNALS:
    void changed();
    void winParamsChanged();
    void fireworksReadyChanged();
    void finished();

private:
    explicit EventContractRewardUnlockFlow(QObject* parent = nullptr);
    QCoro::Task<> runDraw(int index);
    void onCountdownTick();
    void flipDone();
    void end(bool dropped);
    void setPhase(const QString& phase);
    void followPrizeTable();

    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    QString _phase;
    EventContractRewardAchievementKind _kind = EventContractRewardAchievementKind::consecutiveSuccess;
    bool _allowDismiss = false;
    Draw _draw;
    SessionEnded _onSessionEnded;
    qint64 _recordId = 0;
    QList<EventContractLotteryPrizeConfigItem> _prizeConfigs;
    int _seconds = EventContractRewardTiming::countdownSeconds;
    qint64 _endAt = 0;
    Timer _countdownTimer;
    Timer _flipTimer;
    bool _drawInFlight = false;
    bool _drawConsumed = false;
    /// The record was drawn while a draw of this panel was out.
    bool _drawnElsewhere = false;
    int _failedDraws = 0;
    int _drawingIndex = -1;
    int _revealedIndex = -1;
    QString _revealedLabel;
    QString _revealedImage;
    std::optional<EventContractLotteryDrawResult> _result;
    EventContractRewardWinDialogParams _winParams;
    QMetaObject::Connection _prizeTableConnection;
    QMetaObject::Connection _appStateConnection;
    bool _fireworksLoadStarted = false;
    bool _fireworksReady = false;
};

/// Reads the fireworks animation from the app's assets; false when it is missing or unreadable.
QCoro::Task<bool> loadEventContractFireworksComposition();
