#pragma once
// My cards: the four menu entries, the user's cards as tiles and the reissue hint. A tile opens the
// identity page of an unfinished application, else the card's detail.
#include "common/base/base_controller.h"
#include "common/widgets/pulltorefresh/refresh_controller.h"
#include "features/ravu_card/models/ravu_card_models.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QVariantList>

class RavuCardMineLogic : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QVariantList menuEntries READ menuEntriesValue CONSTANT)
    Q_PROPERTY(QVariantList cards READ cardsValue NOTIFY cardsChanged)
    Q_PROPERTY(int cardCount READ cardCount NOTIFY cardsChanged)
    Q_PROPERTY(QString hint READ hint CONSTANT)
    Q_PROPERTY(QString serviceEmail READ serviceEmail CONSTANT)
    Q_PROPERTY(RefreshController* refreshController READ refreshController CONSTANT)

public:
    explicit RavuCardMineLogic(QObject* parent = nullptr);

    /// A list replaces the cards; nothing (failed, signed out) keeps them. refreshDone follows
    /// either way.
    QCoro::Task<> onRefresh();
    Q_INVOKABLE void refresh();

    Q_INVOKABLE void tapMenu(int index);
    Q_INVOKABLE void tapCard(int index);
    /// Back to the card centre when it is open beneath, else open it.
    Q_INVOKABLE void toCardCenter();

    const QList<RavuCardCardItem>& cards() const { return _cards; }
    QVariantList cardsValue() const;
    int cardCount() const { return int(_cards.size()); }
    QVariantList menuEntriesValue() const { return _menu; }
    QString hint() const;
    static QString serviceEmail();
    RefreshController* refreshController() const { return _refresh; }
    /// Cards as a reload would give them, without a server.
    void setCardsForBench(const QList<RavuCardCardItem>& cards)
    {
        _cards = cards;
        Q_EMIT cardsChanged();
    }

Q_SIGNALS:
    void cardsChanged();
    void refreshDone();

private:
    QVariantList _menu;
    QList<RavuCardCardItem> _cards;
    RefreshController* _refresh = new RefreshController(false, this);
};
