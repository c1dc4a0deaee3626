#pragma once
// The full-screen promotion pop-up: a carousel of cards, each with one button. show() keeps only
// the cards that the per-card daily limits allow (counters in the platform preferences, cleared on
// the first show of each calendar day), opens at most one pop-up at a time and completes with the
// link of the card whose button was tapped.
#include "common/models/open_screen_list_item.h"
#include "platform/core/clock.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

class PromotionDialog
{
public:
    static inline const QString lastClearDateKey = QStringLiteral("promotion_dialog_last_clear_date");
    static inline const QString lastShowTimePrefix = QStringLiteral("promotion_dialog_last_show_time_");
    static inline const QString impressionCountPrefix = QStringLiteral("promotion_dialog_impression_count_");

    /// The tapped card's link ("" when it has none), or nothing when closed or not shown.
    static QCoro::Task<std::optional<QString>> show(QList<OpenScreenListItem> cards, QString adCode,
                                                    bool applyFrequencyLimits = true, std::function<void()> onClose = {});
    static bool isShowing() { return _isShowing; }

    /// The cards that may be shown now (limits read from the preferences when applied).
    static QList<OpenScreenListItem> _filterCards(const QList<OpenScreenListItem>& cards, bool applyFrequencyLimits);
    static void _checkAndClearDailyCache();
    static void _recordImpression(const OpenScreenListItem& card);
    static QString _getLastShowTimeKey(int id) { return lastShowTimePrefix + QString::number(id); }
    static QString _getImpressionCountKey(int id) { return impressionCountPrefix + QString::number(id); }

    static void resetForTest() { _isShowing = false; }

private:
    friend class PromotionDialogState;
    static bool _isShowing;
};

/// The open pop-up, as PromotionDialog.qml shows it.
class PromotionDialogState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by PromotionDialog::show")
    /// {url, buttonText} per card.
    Q_PROPERTY(QVariantList cards READ cardsVariant CONSTANT)
    Q_PROPERTY(int count READ count CONSTANT)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentIndexChanged)
    /// Two cards or more loop and play by themselves.
    Q_PROPERTY(bool autoPlay READ autoPlay CONSTANT)

public:
    static constexpr qint64 autoPlayMs = 4000;

    PromotionDialogState(QList<OpenScreenListItem> cards, QString adCode, bool applyFrequencyLimits,
                         std::function<void()> onClose, QObject* parent = nullptr);

    QVariantList cardsVariant() const;
    int count() const { return int(_cards.size()); }
    int currentIndex() const { return _current; }
    bool autoPlay() const { return _cards.size() >= 2; }

    /// After the first frame: the first card was seen.
    Q_INVOKABLE void shown();
    /// The carousel came to rest on another card (a swipe or auto-play).
    Q_INVOKABLE void pageChanged(int index);
    /// The user touched or swiped the carousel: auto-play waits a full period again.
    Q_INVOKABLE void userInteracted();
    /// The user holds the carousel: no card moves on by itself until it is let go.
    Q_INVOKABLE void pauseAutoPlay();
    Q_INVOKABLE void tapClose();
    Q_INVOKABLE void tapCard(int index);

Q_SIGNALS:
    void currentIndexChanged();
    /// Time for auto-play to move to the next card.
    void advance();

private:
    void seen(int index);
    void logCard(const QString& event, int index);
    void startAutoPlay();

    QList<OpenScreenListItem> _cards;
    QString _adCode;
    bool _limits;
    std::function<void()> _onClose;
    int _current = 0;
    QSet<int> _recorded;
    Timer _autoPlay;
};
