#pragma once
// The sheets and dialogs of the subscription page: the placing-order progress, the success dialog,
// the invitation-code binding, the order guidance, the coin, account, coupon, add-balance and
// rules sheets, and the voucher dialog of the new-user activity.
#include "common/base/base_controller.h"
#include "common/network/submit_guard.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QSizeF>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>
#include <functional>
#include <optional>

namespace ai_subscription {

inline const QString base = QStringLiteral("qrc:/App/features/ai/widgets/");
inline const QString placingUrl = base + QStringLiteral("AiPlacingOrderDialog.qml");
inline const QString successUrl = base + QStringLiteral("SubmitSuccessDialog.qml");
inline const QString bindInviteUrl = base + QStringLiteral("BindInvitationCodeDialog.qml");
inline const QString orderGuidanceUrl = base + QStringLiteral("OrderGuidanceDialog.qml");
inline const QString coinSheetUrl = base + QStringLiteral("SwitchPaymentCoinDialog.qml");
inline const QString accountSheetUrl = base + QStringLiteral("SwitchPaymentAccountDialog.qml");
inline const QString rulesSheetUrl = base + QStringLiteral("ProfitRulesSheet.qml");
inline const QString addBalanceUrl = base + QStringLiteral("AddBalanceDialog.qml");

/// Opens the modal progress dialog over the controller's "placingStatus"; neither the scrim nor
/// back closes it.
void openPlacingDialog(QObject* controller);
/// Closes the progress dialog when it is still the open dialog.
void closePlacingDialog();
bool isPlacingDialogOpen();
/// The custody success dialog with its fields (productName, amountText, estimatedEarnings, orderId,
/// productId, isFixedTerm); "Details" opens the order, "Share" its poster.
QCoro::Task<> showSubmitSuccess(QVariantMap fields);
/// The new-user voucher dialog; "View Now" opens the activity centre.
QCoro::Task<> showVoucherDialog(QString message);

} // namespace ai_subscription

/// The payment account sheet: its rows start as the page's accounts ("id" 0 the spot account) when the
/// locator starts it; each tap toggles one; Confirm needs one chosen and hands the rows and the account
/// type to onConfirm.
class SwitchPaymentAccountController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QVariantList accountList READ accountList NOTIFY entriesChanged)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY entriesChanged)

public:
    using OnConfirm = std::function<void(const QVariantList& entries, int accountType)>;
    /// A tick lands on the opener's own entry at once; only "Confirm" changes its choice.
    using OnToggle = std::function<void(int index, bool selected)>;
    SwitchPaymentAccountController(QVariantList accounts, OnConfirm onConfirm, OnToggle onToggle = {},
                                   QObject* parent = nullptr);
    void onInit() override;
    /// The page's entries as given.
    QVariantList accounts() const { return _accounts; }
    QVariantList accountList() const { return _entries; }
    bool canConfirm() const { return accountType(_entries).has_value(); }
    Q_INVOKABLE void toggle(int index);
    /// Runs onConfirm and says the sheet may close; false (nothing run) while no account is chosen.
    Q_INVOKABLE bool confirm();
    /// -1 both accounts, 0 the spot account only, 1 the AI account only; nothing when none is chosen.
    static std::optional<int> accountType(const QVariantList& entries);

Q_SIGNALS:
    void entriesChanged();

private:
    QVariantList _accounts;
    QVariantList _entries;
    std::function<void(const QVariantList&, int)> _onConfirm; // the OnConfirm the opener gave
    OnToggle _onToggle;
};

/// The earnings rules sheet's controller: it holds nothing; the sheet reads its texts from its values.
class ProfitRulesSheetController : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
};

/// The binding dialog: "Setup" binds the code; success runs onBound and closes, a refusal says so.
class BindInvitationCodeDialogController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QString mode READ mode CONSTANT)
    Q_PROPERTY(QString source READ source CONSTANT)
    Q_PROPERTY(QString linkText READ linkText CONSTANT)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    BindInvitationCodeDialogController(std::function<void()> onBound, std::function<void()> onSkip, QString mode,
                                       QObject* parent = nullptr);
    QString mode() const { return _mode; }
    /// The same opener's text ("create" or "bind") under the dialog's own name for it.
    QString source() const { return _mode; }
    QString linkText() const;
    bool busy() const { return _submit.busy(); }
    Q_INVOKABLE void setup(const QString& code);
    QCoro::Task<bool> changeUserParentFather(QString code);

    std::function<void()> onBound;
    std::function<void()> onSkip;

Q_SIGNALS:
    void busyChanged();

private:
    QString _mode;
    SubmitGuard _submit{[this] { Q_EMIT busyChanged(); }};
};

/// The guidance video's player: what the sheet's media player should do, and what it reports back
/// (ready with the clip's size, failed, playing or not). Where this process cannot play video the
/// sheet reports a failure at once, and the view stays empty at a square ratio.
class OrderGuidanceVideoPlayer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl source READ source CONSTANT)
    Q_PROPERTY(bool initialized READ isInitialized NOTIFY initializedChanged)
    Q_PROPERTY(bool looping READ isLooping NOTIFY loopingChanged)
    Q_PROPERTY(double volume READ volume NOTIFY volumeChanged)
    Q_PROPERTY(bool playing READ isPlaying NOTIFY playingChanged)
    Q_PROPERTY(double aspectRatio READ aspectRatio NOTIFY aspectRatioChanged)

public:
    explicit OrderGuidanceVideoPlayer(QUrl source, QObject* parent = nullptr);
    QUrl source() const { return _source; }
    bool isInitialized() const { return _initialized; }
    bool isLooping() const { return _looping; }
    double volume() const { return _volume; }
    bool isPlaying() const { return _playing; }
    /// Width over height of the clip; 1 until it is ready, or when a side is 0.
    double aspectRatio() const;
    /// Starts (again) from not ready: the media player loads the clip and reports.
    void initialize();
    void setLooping(bool v);
    void setVolume(double v);
    void play();
    void pause();
    Q_INVOKABLE static bool videoAvailable();
    /// The media player's reports.
    Q_INVOKABLE void reportInitialized(QSizeF videoSize);
    Q_INVOKABLE void reportFailed();
    Q_INVOKABLE void reportPlaying(bool playing);

Q_SIGNALS:
    void initializedChanged();
    void loopingChanged();
    void volumeChanged();
    void playingChanged();
    void aspectRatioChanged();
    /// Initialisation ended, ready or failed.
    void settled();
    void playRequested();
    void pauseRequested();

private:
    /// Sets the ready state and the clip's size, announcing what moved.
    void setClip(bool initialized, QSizeF size);

    QUrl _source;
    bool _initialized = false;
    bool _looping = true;
    double _volume = 1.0;
    bool _playing = false;
    QSizeF _size;
};

/// The guidance sheet's steps: five with an inviter, six without, the last binding a code. The step
/// count and the clip's player are made when the locator starts the controller (onInit); the player
/// goes when it closes.
class OrderGuidanceController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(int totalSteps READ totalSteps NOTIFY totalStepsChanged)
    Q_PROPERTY(int currentStep READ currentStep WRITE setCurrentStep NOTIFY currentStepChanged)
    Q_PROPERTY(bool hasInviter READ hasInviter CONSTANT)
    Q_PROPERTY(bool skipInvite READ skipInvite WRITE setSkipInvite NOTIFY stateChanged)
    Q_PROPERTY(QString inviteCode READ inviteCode WRITE setInviteCode NOTIFY stateChanged)
    Q_PROPERTY(bool canComplete READ canComplete NOTIFY stateChanged)
    Q_PROPERTY(bool isPlaying READ isPlaying WRITE setPlaying NOTIFY stateChanged)
    Q_PROPERTY(double volume READ volume WRITE setVolume NOTIFY stateChanged)
    Q_PROPERTY(QString videoUrl READ videoUrl CONSTANT)
    Q_PROPERTY(OrderGuidanceVideoPlayer* mVideoPlayerController READ videoPlayer NOTIFY videoPlayerChanged)
    Q_PROPERTY(bool videoReady READ videoReady NOTIFY videoReadyChanged)
    Q_PROPERTY(QVariantList steps READ steps CONSTANT)

public:
    OrderGuidanceController(bool hasInviter, std::function<void()> onBound, QObject* parent = nullptr);
    void onInit() override;
    void onClose() override;
    /// 0 until started, then 5 with an inviter, else 6.
    int totalSteps() const { return _totalSteps; }
    int currentStep() const { return _currentStep; }
    void setCurrentStep(int step);
    bool hasInviter() const { return _hasInviter; }
    bool skipInvite() const { return _skipInvite; }
    void setSkipInvite(bool v);
    QString inviteCode() const { return _inviteCode; }
    void setInviteCode(const QString& code);
    bool canComplete() const { return _canComplete; }
    /// A bind is pending.
    bool busy() const { return _submit.busy(); }
    bool isPlaying() const { return _isPlaying; }
    void setPlaying(bool v);
    double volume() const { return _volume; }
    void setVolume(double v);
    QString videoUrl() const;
    OrderGuidanceVideoPlayer* videoPlayer() const { return _player; }
    /// The player has been set up (looping off, muted), or could not be.
    bool videoReady() const { return _videoReady; }
    /// A tap on the video: pauses what plays, else plays (again).
    Q_INVOKABLE void tapVideo();
    /// The sound switch: 0 and 0.5 only.
    Q_INVOKABLE void tapSound();
    /// Title key, picture and bullet keys of each explanation step.
    QVariantList steps() const;
    /// "Next Step": the next index, or closing the sheet after the video when an inviter is bound.
    Q_INVOKABLE void next();
    Q_INVOKABLE void previous();
    /// "Complete": binds the code (empty when skipped).
    Q_INVOKABLE void complete();
    QCoro::Task<bool> changeUserParentFather();
    /// "Complete" is enabled with the skip box ticked or a code typed.
    Q_INVOKABLE void setClickState();

Q_SIGNALS:
    void startedChanged();
    void totalStepsChanged();
    void videoPlayerChanged();
    void currentStepChanged();
    void stateChanged();
    void videoReadyChanged();

private:
    bool _hasInviter;
    std::function<void()> _onBound;
    int _totalSteps = 0;
    int _currentStep = 0;
    bool _skipInvite = false;
    QString _inviteCode;
    bool _canComplete = false;
    bool _isPlaying = true;
    double _volume = 0;
    QPointer<OrderGuidanceVideoPlayer> _player; // a child, from onInit to onClose
    bool _videoReady = false;
    SubmitGuard _submit;
};
