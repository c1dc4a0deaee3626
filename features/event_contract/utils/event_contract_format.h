#pragma once
// Event-contract figures: USDT amounts cut (never rounded, balances aside) to two decimals, prices cut to their
// symbol's precision, and symbol keys brought to the API form. Grouping is en_US whatever the
// app language, so a shown amount never exceeds the real one and reads the same everywhere.
#include "features/event_contract/models/event_contract_models.h"

#include <QList>
#include <QString>
#include <optional>

double eventContractTruncate2(double amount);
/// 1,234.56
QString eventContractFormatUsdtTrunc2(double amount);
/// 1234.56
QString eventContractFormatUsdtTrunc2Plain(double amount);
/// A balance shown to the cent, rounded (12.345 gives 12.35); 0.00 for a value that is not finite.
QString eventContractFormatUsdtRound2Plain(double amount);
/// 0..18; 4 when no entry matches.
int eventContractPricePrecisionForSymbol(const QList<EventContractSymbolListItem>& symbols,
                                         const std::optional<QString>& symbol,
                                         const std::optional<QString>& symbolId);
/// Grouped, with exactly `precision` decimals (limited to 0..18); "--" for a price that is not finite.
QString eventContractFormatPriceTruncate(int precision, double price);

/// Each run of underscores as one ("btc__usdt" gives "btc_usdt").
QString eventContractCollapseUnderscores(QString text);
/// Any form of a symbol to the API form: BTCUSDT, btc-usdt and " BTC__USDT " give btc_usdt.
QString normalizeApiSymbolKey(const QString& text);
/// BTC/USDT for btc_usdt, unless the list names a display symbol for it; "" without a list.
QString eventContractDisplayFromApi(const QList<EventContractSymbolListItem>& symbols, const QString& apiSymbol);
/// Digits grouped by three with commas ("1234567" gives "1,234,567"); a leading "-" is kept.
QString eventContractGroupThousands(const QString& digits);
