#pragma once
// The positions tab: the shown positions of the market kind (size above 0, only the current
// contract's while "Hide Other Symbols" is on) with each card's figures, market close of one
// position and close-all. It keeps no positions of its own; the futures state is read on each change.
#include "common/network/submit_guard.h"
#include "features/trade/futures/global_state/futures_state.h"
#include "features/trade/futures/pages/home/futures_position_card_model.h"
#include "platform/get/subscription.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <memory>
#include <vector>

namespace FuturesPositionPageWidget {
/// Positions of size above 0, in the server's order; under "Hide Other Symbols" only the current contract's.
QList<FuturesPositionModel> shownPositions(const FuturesState& state);
/// The fixed words of a card, read from the catalogue once per language.
struct Labels
{
    QString pnl, size, margin, entry, mark, liq, tagLong, tagShort;
    static Labels read();
};
/// Every figure of a card at the price kind of unrealised profits.
FuturesPositionCard card(KlineMarketType market, const FuturesState& state, const FuturesPositionModel& p,
                         CoinSelectedPrice priceType);
FuturesPositionCard card(KlineMarketType market, const FuturesState& state, const FuturesPositionModel& p,
                         CoinSelectedPrice priceType, const Labels& labels);
/// The mark and latest prices of every listed position's contract: all that a tick can move on a card.
QStringList heldPrices(const FuturesState& state);
/// The ADL queue place of the position's side; 0 without a record for its symbol.
int adlRank(const FuturesState& state, const FuturesPositionModel& p);
} // namespace FuturesPositionPageWidget

class FuturesPositionPageWidgetState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int marketType READ marketType WRITE setMarketType NOTIFY marketTypeChanged)
    /// The cards, one role per figure: a tick tells only the figures it moved.
    Q_PROPERTY(FuturesPositionCardModel* cardModel READ cardModel CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(bool hideOthers READ hideOthers WRITE setHideOthers NOTIFY hideOthersChanged)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY signedInChanged)
    Q_PROPERTY(int priceKind READ priceKind NOTIFY priceKindChanged)

public:
    explicit FuturesPositionPageWidgetState(QObject* parent = nullptr);
    ~FuturesPositionPageWidgetState() override;

    int marketType() const { return int(_market); }
    void setMarketType(int v);
    FuturesPositionCardModel* cardModel() { return &_model; }
    int count() const { return _model.count(); }
    /// Every card's figures as of now.
    const std::vector<FuturesPositionCard>& cardList() const { return _model.cards(); }
    const QList<FuturesPositionModel>& shown() const { return _shown; }
    /// How many cards have been worked out so far (a change works out the cards in view; one out of
    /// view is worked out when read or back in view).
    int cardsWorkedOut() const { return _cardsWorkedOut; }
    bool hideOthers() const;
    void setHideOthers(bool v);
    bool signedIn() const;
    int priceKind() const;

    /// Rebuilds the cards from the state now; tells the view only when a card, the sign-in or the
    /// price kind changed.
    Q_INVOKABLE void rebuild();
    /// Chooser rows: 0 "Latest", 1 "Mark"; the kind is stored under "kCoinSelectedPrice".
    Q_INVOKABLE void choosePriceKind(int row);
    /// The chooser row of a price kind: Latest 0, Mark (and anything else) 1.
    static int priceKindRow(CoinSelectedPrice kind);
    /// The price-kind chooser of unrealised profits, the stored kind marked.
    Q_INVOKABLE void showCoinSelectedPrice();
    QCoro::Task<> _showCoinSelectedPrice();
    /// Closes every position (the current contract's only while others are hidden) after the
    /// confirmation; success only for an answer of true.
    Q_INVOKABLE void closeAll();
    QCoro::Task<bool> closeAllPositions();
    /// Market close of the whole position at the card's index.
    Q_INVOKABLE void marketClose(int index);
    QCoro::Task<bool> closeAtMarket(FuturesPositionModel position);
    /// Resets the position TP/SL slots before the dialog opens.
    Q_INVOKABLE void prepareStopPL();
    Q_INVOKABLE QVariantMap positionAt(int index) const;
    /// The close sheet and the margin sheet of the card at index, as bottom sheets.
    Q_INVOKABLE void openCloseSheet(int index);
    Q_INVOKABLE void openMarginSheet(int index);
    /// The leverage sheet for the card's own position and side.
    Q_INVOKABLE void openLeverSheet(int index);
    /// Resets the position TP/SL slots and opens the position TP/SL sheet.
    Q_INVOKABLE void openStopPLSheet(int index);
    /// What the auto-deleveraging bars of a card mean.
    Q_INVOKABLE void showAdlTips();
    /// What the margin ratio of a card means.
    Q_INVOKABLE void showMarginRateTips();

Q_SIGNALS:
    /// Some card changed (one out of view: may have, and is worked out when read), the sign-in or
    /// the price kind.
    void cardsChanged();
    void marketTypeChanged();
    void countChanged();
    void signedInChanged();
    void priceKindChanged();
    void hideOthersChanged();

private:
    void follow();
    void rebuildCards(bool tell);
    /// Works the shown cards out again and tells what moved.
    void tellCards(bool tell);
    /// A price tick: the cards are worked out again only when a listed contract's price moved.
    void onPrices();

    KlineMarketType _market = KlineMarketType::uType;
    bool _signedInShown = false;
    int _priceKindShown = -1;
    QList<FuturesPositionModel> _shown;
    FuturesPositionCardModel _model;
    FuturesPositionPageWidget::Labels _labels = FuturesPositionPageWidget::Labels::read();
    QStringList _pricesShown;
    int _cardsWorkedOut = 0;
    std::vector<Subscription> _subs;
    Subscription _locale;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    SubmitGuard _submit;
};

/// The sheets opened from a position card. Each stays under a tap beside it and refuses the back
/// gesture: it holds typed amounts, so only its close icon or its action ends it.
void showCloseBottomSheet(KlineMarketType market, const FuturesPositionModel& position);
void showAdjustMarginBottomSheet(KlineMarketType market, const FuturesPositionModel& position,
                                 const FuturesSymbolModel& symbolModel);
void showPositionStopPLSettingDialog(KlineMarketType market, const FuturesPositionModel& position);
