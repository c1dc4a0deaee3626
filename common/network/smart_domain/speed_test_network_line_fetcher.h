#pragma once
// The line list and the current line: restored from storage at construction, the list refreshed
// from the remote line-list document once per start.
#include "common/network/smart_domain/network_line.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QUrl>
#include <optional>

class SpeedTestNetworkLineFetcher
{
public:
    static inline const QString lineListKey = QStringLiteral("local.speedtest.network.line.list");
    static inline const QString currentLineKey = QStringLiteral("local.speedtest.network.line.current");
    static constexpr qint64 fetchTimeoutMs = 2000;

    /// Reads the stored list (else the built-in one) and the stored current line (else the first
    /// built-in line).
    SpeedTestNetworkLineFetcher();

    /// The lines the speed test measures and the network-status page shows.
    QList<NetworkLine> lineList;
    NetworkLine currentLine;
    /// The last list taken over from a fetch in this process.
    QList<NetworkLine> fetchedLineList;

    /// Settles lineList: the QA lines in the QA network environment; otherwise the remote document
    /// (primary, then secondary location). When both fail, the list already in use stays (the
    /// stored one, or the one fetched earlier in this process); the built-in lines are taken only
    /// when nothing was stored. The current line never changes here.
    QCoro::Task<> fetcherNetworkLineList();
    /// Makes line current and stores it, unless it has the same endpoints as the current one.
    void updateCurrentLine(const NetworkLine& line);

    /// Whether lineList came from storage at construction.

    /// The QA lines in the QA network environment, else a fresh copy of the production lines.
    static QList<NetworkLine> _getDefaultLineList();
    /// One remote document: its "lineswitch" lines, or nothing when it cannot be used.
    static QCoro::Task<std::optional<QList<NetworkLine>>> _getProdNetworkLineList(QUrl url);

private:
    void _updateLineList(const QList<NetworkLine>& list);

    bool _hasStoredList = false;
};
