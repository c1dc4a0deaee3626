/*
 * Keeps the chosen chart intervals, their sort orders and the chart states as text in the platform
 * preferences. The getters share small helpers that treat two cases apart: an absent key yields a
 * default and leaves the preferences alone, while a key of the wrong type is logged and
 * overwritten with that default. read() gathers the six values into one struct, and getAwaitSP()
 * offers the same as a task. Without a preferences instance the getters yield defaults and the
 * setters do nothing.
 */
#include "features/trade/common/kline_settings/k_line_data_prefs.h"

#include "common/log/logger.h"
#include "platform/preferences/preferences.h"

namespace {

KlineInterval readInterval(const QString& key)
{
    Preferences* p = Preferences::instance();
    if (!p || !p->containsKey(key))
        return KlineInterval::minute15;
    if (auto v = p->getString(key))
        return KlineIntervals::fromString(*v);
    logger.e(QStringLiteral("kline: stored \"%1\" is not a text; 15m is used").arg(key));
    p->setString(key, KlineIntervals::value(KlineInterval::minute15));
    return KlineInterval::minute15;
}

// An empty optional tells the caller to use its own default, both for an absent key and after a
// wrong-typed one was replaced. A stored empty list is a real value and comes back as such, so it
// does not trigger the default.
std::optional<QStringList> readList(const QString& key, const QStringList& fallback)
{
    Preferences* p = Preferences::instance();
    if (!p || !p->containsKey(key))
        return std::nullopt;
    if (auto v = p->getStringList(key))
        return v;
    logger.e(QStringLiteral("kline: stored \"%1\" is not a list; its default is used").arg(key));
    p->setStringList(key, fallback);
    return std::nullopt;
}

QList<KlineInterval> readIntervals(const QString& key, const QList<KlineInterval>& fallback)
{
    // The fallback is turned into text up front because readList may have to store it in place of
    // a wrong-typed entry.
    QStringList texts;
    for (KlineInterval i : fallback)
        texts << KlineIntervals::value(i);
    const std::optional<QStringList> stored = readList(key, texts);
    if (!stored)
        return fallback;
    QList<KlineInterval> out;
    for (const QString& t : *stored)
        out << KlineIntervals::fromString(t);
    return out;
}

/// The stored chart states under key, each text read by fromKey; unknown ones are left out.
template<class State, class FromKey>
QList<State> readStates(const QString& key, FromKey fromKey)
{
    // The fallback passed below is empty, so a wrong-typed entry is replaced by an empty list.
    // Stored order and repeated entries are kept.
    QList<State> out;
    for (const QString& t : readList(key, {}).value_or(QStringList()))
        if (auto s = fromKey(t))
            out << *s;
    return out;
}

} // namespace

KlineInterval KlineDataPrefs::getSpotSelectedInterval() { return readInterval(QStringLiteral("spotSelectedInterval")); }
KlineInterval KlineDataPrefs::getFuturesSelectedInterval() { return readInterval(QStringLiteral("futuresSelectedInterval")); }
QList<KlineInterval> KlineDataPrefs::getSpotSortIntervals()
{
    return readIntervals(QStringLiteral("spotSortIntervals"), KlineIntervals::spotDefaultSortedCases());
}
QList<KlineInterval> KlineDataPrefs::getFuturesSortIntervals()
{
    return readIntervals(QStringLiteral("futuresSortIntervals"), KlineIntervals::futuresDefaultSortedCases());
}

QList<MainState> KlineDataPrefs::getMainStates()
{
    return readStates<MainState>(QStringLiteral("mainStates"), mainStateFromKey);
}

QList<SecondaryState> KlineDataPrefs::getSecondaryStates()
{
    return readStates<SecondaryState>(QStringLiteral("secondaryStates"), secondaryStateFromKey);
}

KlineDataParams KlineDataPrefs::read()
{
    // The values are matched by position. Neighbours share a type (spot and futures intervals,
    // then their sort orders), so swapping two of them would still compile.
    return {getSpotSelectedInterval(), getFuturesSelectedInterval(), getSpotSortIntervals(), getFuturesSortIntervals(),
            getMainStates(),           getSecondaryStates()};
}

// Nothing is awaited here; the preferences are read in one go when the body runs.
QCoro::Task<KlineDataParams> KlineDataPrefs::getAwaitSP()
{
    co_return read();
}

void KlineDataPrefs::setSpotSelectedInterval(KlineInterval i)
{
    if (Preferences* p = Preferences::instance())
        p->setString(QStringLiteral("spotSelectedInterval"), KlineIntervals::value(i));
}

void KlineDataPrefs::setFuturesSelectedInterval(KlineInterval i)
{
    if (Preferences* p = Preferences::instance())
        p->setString(QStringLiteral("futuresSelectedInterval"), KlineIntervals::value(i));
}

void KlineDataPrefs::setMainStates(const QList<MainState>& states)
{
    // States are stored by their text keys, the form that getMainStates() hands to
    // mainStateFromKey.
    QStringList texts;
    for (MainState s : states)
        texts << mainStateKey(s);
    if (Preferences* p = Preferences::instance())
        p->setStringList(QStringLiteral("mainStates"), texts);
}

void KlineDataPrefs::setSecondaryStates(const QList<SecondaryState>& states)
{
    QStringList texts;
    for (SecondaryState s : states)
        texts << secondaryStateKey(s);
    if (Preferences* p = Preferences::instance())
        p->setStringList(QStringLiteral("secondaryStates"), texts);
}
