#pragma once
// Lists packaged with the app, used until (or when) the back end gives none.
#include "common/models/token_model.h"

#include <QList>

class HomeCache
{
public:
    static inline const QString tokenListAsset = QStringLiteral(":/assets/json/spot_token_list_1205.json");

    /// "data"."currencies" of the packaged coin list; empty when the file or the list is missing.
    static QList<TokenModel> getTokenList();
};
