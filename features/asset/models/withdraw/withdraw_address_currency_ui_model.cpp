/*
 * Builds the rows of a currency picker and flattens them into variant maps for the view. A row is
 * either hot, where only hotList matters, or a currency, where only token matters, and toVariant
 * picks its keys by that kind.
 */
#include "features/asset/models/withdraw/withdraw_address_currency_ui_model.h"

#include "features/asset/controller/currency_index_tag.h"

#include <QVariantList>

WithdrawAddressCurrencyUiModel WithdrawAddressCurrencyUiModel::hotRow(const QList<TokenModel>& hot)
{
    WithdrawAddressCurrencyUiModel m;
    m.type = WithdrawAddressCurrencyUiItemType::hot;
    m.hotList = hot;
    // The token is still default-constructed here, so the tag does not depend on the hot list.
    m.tagIndex = currency_index::tagOf(m.token.displayName.value_or(QString()));
    return m;
}

WithdrawAddressCurrencyUiModel WithdrawAddressCurrencyUiModel::currencyRow(const TokenModel& token)
{
    // The type is left at its default, currency.
    WithdrawAddressCurrencyUiModel m;
    m.token = token;
    m.tagIndex = currency_index::tagOf(token.displayName.value_or(QString()));
    return m;
}

QVariantMap WithdrawAddressCurrencyUiModel::toVariant() const
{
    if (type == WithdrawAddressCurrencyUiItemType::hot) {
        QVariantList chips;
        for (const TokenModel& t : hotList)
            chips.append(t.displayName.value_or(QString()).toUpper());
        return {{"hot", true}, {"chips", chips}, {"tagIndex", tagIndex}};
    }
    // The two kinds share only "hot" and "tagIndex", so a reader must test "hot" before using
    // other keys.
    return {{"hot", false},
            {"displayName", token.displayName.value_or(QString()).toUpper()},
            {"fullName", token.fullName.value_or(QString())},
            {"logo", token.logo.value_or(QString())},
            {"tagIndex", tagIndex}};
}
