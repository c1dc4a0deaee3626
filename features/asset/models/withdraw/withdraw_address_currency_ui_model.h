#pragma once
// One row of the address-book currency picker: the hot chips or one token, filed under its letter.
#include "common/models/token_model.h"

#include <QList>
#include <QString>
#include <QVariantMap>

enum class WithdrawAddressCurrencyUiItemType { hot = 0, currency = 1 };

struct WithdrawAddressCurrencyUiModel
{
    /// The indexed list's inline-header flag; the picker files rows by letter only, so it stays false.
    bool isShowSuspension = false;
    WithdrawAddressCurrencyUiItemType type = WithdrawAddressCurrencyUiItemType::currency;
    TokenModel token;
    QList<TokenModel> hotList;
    QString tagIndex;

    static WithdrawAddressCurrencyUiModel hotRow(const QList<TokenModel>& hot);
    static WithdrawAddressCurrencyUiModel currencyRow(const TokenModel& token);
    /// What a list row draws: the kind, the letter, the upper-cased names and the logo.
    QVariantMap toVariant() const;
};
