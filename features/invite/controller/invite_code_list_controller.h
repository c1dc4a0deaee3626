#pragma once
// The invite-code list ("/home/inviteSettingPage"): the user's codes page by page, the profile for
// the add sheet's rebate rate, and the three changes (add, remark, default). After every attempt
// the list reloads from page 1, so a card always shows what the server holds.
#include "common/network/submit_guard.h"
#include "common/widgets/pulltorefresh/page_number_paging.h"
#include "features/invite/models/invite_models.h"

#include <QCoro/QCoroTask>
#include <QVariantMap>

struct InviteCodeListState : pulltorefresh::PagingState<InviteCodeItem>
{
};

class InviteCodeListController : public pulltorefresh::PagingController<InviteCodeItem, InviteCodeListState>
{
    Q_OBJECT
    Q_PROPERTY(bool enableToCreate READ enableToCreate NOTIFY codesChanged)
    Q_PROPERTY(int highRate READ highRate NOTIFY profileChanged)

public:
    static constexpr int kMaxCodes = 20;
    explicit InviteCodeListController(QObject* parent = nullptr);

    static InviteCodeListController* find();

    void onInit() override;
    QCoro::Task<std::optional<pulltorefresh::PagingData<InviteCodeItem>>> loadData(pulltorefresh::PagingParams params) override;

    /// Fewer than 20 codes loaded (the server's total does not count).
    bool enableToCreate() const { return itemCount() < kMaxCodes; }
    const InviteProfileInfo& profile() const { return _profile; }
    int highRate() const { return _profile.getHighRate(); }

    /// ownPercent: the user's own share, 0..100 (80 sends 0.8).
    QCoro::Task<> addInviteCode(bool isDefault, QString remark, int ownPercent);
    QCoro::Task<> editAlias(InviteCodeItem code);
    QCoro::Task<> setAsDefault(InviteCodeItem code);

    Q_INVOKABLE void requestSetAsDefault(int index);
    Q_INVOKABLE void requestEditRemark(int index, const QString& remark);
    Q_INVOKABLE void requestAdd(bool isDefault, const QString& remark, int ownPercent);
    Q_INVOKABLE void copyLink(int index);
    /// The add sheet with the codes loaded now and the rebate rate.
    Q_INVOKABLE void openAddSheet();
    Q_INVOKABLE void openEditRemark(int index);

    /// How a card shows one code.
    static QVariantMap cardOf(const InviteCodeItem& code);

    QCoro::Task<> _getInviteProfileInfo();

Q_SIGNALS:
    void profileChanged();
    void codesChanged();

protected:
    QVariant toQml(const InviteCodeItem& item) const override { return cardOf(item); }

private:
    InviteProfileInfo _profile;
    SubmitGuard _add, _remark, _default;
};
