#pragma once
// "/finance/bonus": the user's staking bonuses with a status filter and counts, claim by code,
// and "Use" opening the coupon stake order (the list reloads when it closes).
#include "common/network/submit_guard.h"
#include "common/base/base_controller.h"
#include "common/widgets/pulltorefresh/refresh_controller.h"
#include "features/finance/models/finance_bonus_model.h"

#include <QHash>
#include <QVariantList>

namespace finance_bonus {
/// The title bar's count: the full list's length (all) or that status's number, in parentheses;
/// empty when it is zero.
QString countSuffix(FinanceBonusStatus selected, const QList<FinanceBonusModel>& full);
/// The filter rows' counts: all empty when there are none, every other status even at zero.
QString filterCount(FinanceBonusStatus status, const QList<FinanceBonusModel>& full);
/// A card's texts: face value, validity, progress, button title and colours.
QVariantMap card(const FinanceBonusModel& bonus);
/// The claim sheet's result when the claim may have been booked: the list is asked again.
inline const QString kClaimOutcomeUnknown = QStringLiteral("outcomeUnknown");
} // namespace finance_bonus

class FinanceBonusLogic : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QVariantList bonuses READ bonuses NOTIFY listChanged)
    Q_PROPERTY(QString filterTitle READ filterTitle NOTIFY listChanged)
    Q_PROPERTY(int selectedStatus READ selectedStatus NOTIFY listChanged)
    Q_PROPERTY(QObject* refreshController READ refreshController CONSTANT)
    /// The claim sheet is open, or after an unknown outcome the list is being asked again.
    Q_PROPERTY(bool claiming READ claiming NOTIFY claimingChanged)

public:
    explicit FinanceBonusLogic(QObject* parent = nullptr);

    QVariantList bonuses() const;
    const QList<FinanceBonusModel>& shown() const { return _shown; }
    const QList<FinanceBonusModel>& full() const { return _full; }
    QString filterTitle() const;
    int selectedStatus() const { return int(_selected); }
    FinanceBonusStatus selected() const { return _selected; }
    RefreshController* refreshController() { return &_refresh; }
    bool claiming() const { return _claim.busy(); }

    QCoro::Task<> onRefresh();
    QCoro::Task<> onTapUse(FinanceBonusModel bonus);
    QCoro::Task<> claim();
    QCoro::Task<> filter();
    void select(FinanceBonusStatus status);
    /// The filter rows: "status", "title" (name and count), "selected".

    Q_INVOKABLE void use(int index);
    Q_INVOKABLE void claimBonus();
    Q_INVOKABLE void showFilter();
    Q_INVOKABLE void showRules(int index);
    Q_INVOKABLE void openQA();
    /// A card's status and button colours in the given theme (the card passes the theme, so its
    /// bindings follow a switch).
    Q_INVOKABLE QColor statusColor(int status, bool dark) const;
    Q_INVOKABLE QColor buttonBgColor(int status, bool dark) const;

Q_SIGNALS:
    void listChanged();
    void claimingChanged();

private:
    QList<FinanceBonusModel> _shown, _full;
    FinanceBonusStatus _selected = FinanceBonusStatus::all;
    RefreshController _refresh;
    SubmitGuard _claim{[this] { Q_EMIT claimingChanged(); }};
};

/// The claim-by-code sheet: at most 20 characters; a refused code shows its earn text under the
/// field and the sheet stays.
class FinanceBonusGetLogic : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(bool enabled READ enabled NOTIFY changed)

public:
    static constexpr int maxLength = 20;
    using BaseController::BaseController;
    QString code() const { return _code; }
    /// Any edit (or cursor move) clears the error.
    Q_INVOKABLE void setCode(const QString& code);
    Q_INVOKABLE void edited();
    QString error() const { return _error; }
    /// A code is typed and no claim of it is on its way.
    bool enabled() const { return !_code.isEmpty() && !_submit.busy(); }
    QCoro::Task<> onGet();
    Q_INVOKABLE void get();

Q_SIGNALS:
    void changed();

private:
    QString _code, _error;
    SubmitGuard _submit{[this] { Q_EMIT changed(); }};
};

/// The status sheet of the bonus page, made with the page's status and full list.
class FinanceBonusFilterLogic : public BaseController
{
    Q_OBJECT
    /// Rows of "status", "title" (with its count) and "selected".
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)

public:
    FinanceBonusFilterLogic(FinanceBonusStatus status, QList<FinanceBonusModel> full, QObject* parent = nullptr)
        : BaseController(parent), _given(status), _selected(status), _full(std::move(full)) {}
    void onInit() override;
    QVariantList rows() const;
    FinanceBonusStatus selected() const { return _selected; }
    /// Chooses the status and closes the sheet with it.
    Q_INVOKABLE void onStatusSelected(int status);

Q_SIGNALS:
    void changed();

private:
    FinanceBonusStatus _given, _selected;
    QList<FinanceBonusModel> _full;
    QHash<FinanceBonusStatus, QString> _counts;
};

/// One rule of a bonus's terms, with its sub-items (empty for most rules).
struct FinanceBonusRule
{
    QString text;
    QStringList items;
    QVariantMap toMap() const { return {{QStringLiteral("text"), text}, {QStringLiteral("items"), items}}; }
};

/// The terms of one bonus and the questions page.
namespace finance_bonus {
QList<FinanceBonusRule> ruleList(const FinanceBonusModel& bonus);
/// Nine rules; the fourth with its three sub-items ("text", "items").
QVariantList rules(const FinanceBonusModel& bonus);
} // namespace finance_bonus

/// The terms sheet of the bonus it is made with.
class FinanceBonusRuleLogic : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QVariantList rules READ rules NOTIFY changed)

public:
    explicit FinanceBonusRuleLogic(FinanceBonusModel bonus, QObject* parent = nullptr)
        : BaseController(parent), _bonus(std::move(bonus)) {}
    void onInit() override;
    const FinanceBonusModel& bonus() const { return _bonus; }
    QVariantList rules() const;

Q_SIGNALS:
    void changed();

private:
    FinanceBonusModel _bonus;
    QList<FinanceBonusRule> _rules;
};

/// One question of the questions page and whether its answer is open.
struct FinanceBonusQA
{
    QString question, answer;
    bool expanded = false;
};

class FinanceBonusQALogic : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QVariantList questions READ questions NOTIFY changed)

public:
    using BaseController::BaseController;
    void onInit() override;
    QVariantList questions() const;
    Q_INVOKABLE void onTap(int index);

Q_SIGNALS:
    void changed();

private:
    QList<FinanceBonusQA> _questions;
};
