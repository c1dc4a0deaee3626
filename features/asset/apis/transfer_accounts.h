#pragma once
// The accounts of other features that the transfer screens move money between: AI, earn and the
// two kinds of card. Each owner sets its provider at start-up; a kind without one answers as a
// failed call, so its balances read as nothing and it offers no card.
#include "platform/decimal/decimal.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <optional>

enum class TransferAccountKind { ai, finance, physicalCard, virtualCard };

/// A card USDT can move to or from.
struct TransferCard
{
    std::optional<QString> cardId;
    std::optional<QString> maskCardNumber;
    bool physical = false;
    /// It can take and give funds now.
    bool usable = false;

    bool isPhysical() const { return physical; }
    bool isUsable() const { return usable; }
    friend bool operator==(const TransferCard&, const TransferCard&) = default;
};

/// What an account (one card, for the card accounts) may move of a coin now.
struct TransferBalance
{
    std::optional<QString> cardId;
    QString currency;
    Decimal available;
};

class TransferAccountProvider
{
public:
    virtual ~TransferAccountProvider() = default;

    virtual TransferAccountKind kind() const = 0;
    /// Every coin of the account (of each card); nothing when the call failed.
    virtual QCoro::Task<std::optional<QList<TransferBalance>>> balances() = 0;
    /// The cards money can move to or from; nothing for an account without cards.
    virtual QCoro::Task<std::optional<QList<TransferCard>>> transferTargets();
    /// The cards as the card check lists them, asked beside transferTargets (either fills the page).
    virtual QCoro::Task<std::optional<QList<TransferCard>>> checkedTransferTargets();
    /// The fee rate of a move into the account; nothing when it has none or it is not known.
    virtual QCoro::Task<std::optional<Decimal>> transferInFeeRate();

    /// The provider set for kind, or nullptr.
    static TransferAccountProvider* of(TransferAccountKind kind);
    /// Sets (nullptr removes) the provider of kind, owned from here on; kept in Get, so a reset of
    /// the service locator clears it.
    static void setProvider(TransferAccountKind kind, TransferAccountProvider* provider);
};
