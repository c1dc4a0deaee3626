#pragma once
// The red packet home ("/redPackage"): the first five sent packets, the claim-code field whose
// Confirm wakes for eight ASCII letters or digits, and the claim: detail lookup, then the expired
// sheet, the fully-claimed message or the opening sheet, whose Open claims the packet once.
#include "common/network/submit_guard.h"
#include "common/base/base_controller.h"
#include "common/widgets/pulltorefresh/refresh_controller.h"
#include "features/red_package/models/red_packet_models.h"
#include "platform/get/subscription.h"

#include <QCoro/QCoroTask>
#include <QVariantList>

class RedPackageController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QString codeText READ codeText WRITE setCodeText NOTIFY codeChanged)
    Q_PROPERTY(bool isCodeValid READ isCodeValid NOTIFY codeChanged)
    /// A claim, or the look-up of the user's claims after one of unknown outcome, is on its way:
    /// Confirm is off.
    Q_PROPERTY(bool claiming READ claiming NOTIFY claimingChanged)
    Q_PROPERTY(QVariantList sendRecords READ sendRecordsVariant NOTIFY sendRecordsChanged)
    Q_PROPERTY(RefreshController* refreshController READ refreshController CONSTANT)
    /// The header keeps to 380 wide on a folding device.
    Q_PROPERTY(bool foldable READ foldable CONSTANT)

public:
    explicit RedPackageController(QObject* parent = nullptr);
    ~RedPackageController() override;

    void onInit() override;
    void onClose() override;

    QString codeText() const { return _code; }
    void setCodeText(const QString& text);
    /// The typed code enables Confirm when it is eight ASCII letters or digits (trimmed).
    void _validatePassword();
    bool isCodeValid() const { return _codeValid; }
    const QList<RedPackageItem>& sendRecords() const { return _records; }
    QVariantList sendRecordsVariant() const;
    RefreshController* refreshController() { return &_refresh; }
    bool foldable() const;

    QCoro::Task<> loadSendRecords(bool isRefresh = false);
    QCoro::Task<std::optional<RedPacketDetailResponse>> getRedPacketDetail(QString code);
    /// An incoming code with the user's own invite code in front loses it, then fills the field.
    QCoro::Task<> _handleRedPackageCode(QString code);
    /// Confirm: the lookup and the sheet it leads to.
    QCoro::Task<> claim();
    /// Open on the opening sheet: the claim, then the outcome sheet. One of unknown outcome shows
    /// the success sheet only when the user's claims hold it.
    QCoro::Task<> open(QString code, RedPacketDetailResponse detail);

    Q_INVOKABLE void confirmTapped();
    bool claiming() const { return _claim.busy(); }
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void openRow(int index);
    Q_INVOKABLE void openHistory();
    Q_INVOKABLE void openCreate();

Q_SIGNALS:
    void codeChanged();
    void claimingChanged();
    void sendRecordsChanged();

private:
    /// The user's claim of the code among the newest claims, as a claim's answer; nothing when absent.
    QCoro::Task<std::optional<ReceiveRedPacketResponse>> claimedFromRecords(QString code);

    QString _code;
    bool _codeValid = false;
    QList<RedPackageItem> _records;
    RefreshController _refresh;
    Subscription _bus;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    SubmitGuard _claim{[this] { Q_EMIT claimingChanged(); }};
};

/// The full-screen sheet of one claim step.
class OpenRedPackageDialog
{
public:
    struct Options
    {
        std::optional<QString> senderName, blessing, errorMessage;
        std::optional<ReceiveRedPacketResponse> receiveResult;
    };
    /// The sheet's properties for QML (texts worked out here).
    static QVariantMap properties(const std::optional<RedPacketDetailResponse>& detail, RedPackageOpenStatus status,
                                  const Options& options);
    /// The fiat line of a claim, or "" when there is none.
    static QString fiatLine(const ReceiveRedPacketResponse& result);
    /// Opens it; completes with "open" when Open was released, else null.
    static QCoro::Task<QVariant> show(std::optional<RedPacketDetailResponse> detail, RedPackageOpenStatus status,
                                      Options options);
};
