#pragma once
// The market kind and the condition kind of a price alert, with what the screens show of them.
#include "common/models/token_model.h"

#include <QList>
#include <QString>

QString priceWarningBizTypeKey(PriceWarningBizType type);
/// "FUTURE" gives future; anything else (empty text included) spot.
PriceWarningBizType priceWarningBizTypeFromKey(const QString& key);

/// The picker order.
const QList<PriceWarningType>& priceWarningTypes();
int priceWarningTypeCode(PriceWarningType type);
/// 1..5; anything else priceTo.
PriceWarningType priceWarningTypeFromCode(qint64 code);
QString priceWarningTypeName(PriceWarningType type);
QString priceWarningTypePlaceholder(PriceWarningType type);
/// The quote currency upper-cased for the price kinds, "%" for the 24-hour kinds.
QString priceWarningTypeSuffix(PriceWarningType type, const QString& quoteCurrency);
QString priceWarningTypeIcon(PriceWarningType type);
bool priceWarningTypeIsPercent(PriceWarningType type);
