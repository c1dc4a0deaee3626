/*
 * Shows a list of texts in a bottom sheet and hands the tapped one back to a waiting coroutine.
 * The coroutine makes the model, passes it to the sheet's page and suspends; a tap calls choose,
 * which closes the sheet with a result map, and that map resumes the coroutine. Rows are
 * identified by their text, so positions refer to the full list even while a search is on.
 */
#include "features/trade/common/widgets/item_choose_dialog.h"

#include "common/utils/navigation.h"
#include "platform/router/router.h"

#include <QPointer>

ItemChooseState::ItemChooseState(QStringList items, ItemChooseOptions options, QObject* parent)
    : QAbstractListModel(parent), _items(std::move(items)), _o(std::move(options))
{
    // An index outside the list marks nothing.
    _selected = _o.selectedIndex >= 0 && _o.selectedIndex < _items.size() ? _items.at(_o.selectedIndex) : QString();
    _shown = _items;
}

int ItemChooseState::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(_shown.size());
}

QVariant ItemChooseState::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const QString& text = _shown.at(index.row());
    // Duplicates all resolve to the first match. value() gives an empty string when subList is
    // shorter than the list, so the label then ends in a space.
    const int full = int(_items.indexOf(text));
    switch (role) {
    case Qt::DisplayRole:
    case TextRole: return text;
    case LabelRole: return text + u' ' + _o.subList.value(full);
    // A null QString equals an empty one, so without the isNull check an empty item would be
    // marked when there is no choice.
    case SelectedRole: return !_selected.isNull() && text == _selected;
    case IndexRole: return full;
    default: return {};
    }
}

QHash<int, QByteArray> ItemChooseState::roleNames() const
{
    return {{TextRole, "text"}, {LabelRole, "label"}, {SelectedRole, "selected"}, {IndexRole, "fullIndex"}};
}

void ItemChooseState::setSearchText(const QString& text)
{
    if (text == _search)
        return;
    _search = text;
    const QString wanted = text.toUpper();
    // The reset must begin before _shown changes, or views would hold rows that no longer exist.
    // An empty search matches every item and so restores the list.
    beginResetModel();
    _shown.clear();
    for (const QString& item : std::as_const(_items))
        if (item.contains(wanted))
            _shown << item;
    endResetModel();
    emit searchTextChanged();
}

QVariantMap ItemChooseState::resultAt(int row) const
{
    if (row < 0 || row >= _shown.size())
        return {};
    const QString& text = _shown.at(row);
    return {{QStringLiteral("selectItem"), text}, {QStringLiteral("index"), int(_items.indexOf(text))}};
}

// A row out of range yields an empty map and leaves the sheet open.
void ItemChooseState::choose(int row)
{
    const QVariantMap result = resultAt(row);
    if (!result.isEmpty())
        Router::instance().closeBottomSheet(result);
}

QCoro::Task<std::optional<QVariantMap>> showItemChooseDialog(QStringList items, ItemChooseOptions options)
{
    if (items.isEmpty())
        co_return std::nullopt;
    // The state has no parent, so it is deleted after the wait; the QPointer turns null if it is
    // destroyed earlier.
    QPointer<ItemChooseState> state = new ItemChooseState(std::move(items), std::move(options));
    RoutePage page{QUrl(QStringLiteral("qrc:/App/features/trade/common/widgets/Items.qml")),
                   {{QStringLiteral("chooser"), QVariant::fromValue(static_cast<QObject*>(state.data()))}}};
    const QVariant result = co_await Navigation::await(QStringLiteral("ItemChooseDialog"), Router::instance().bottomSheet(page));
    if (state)
        state->deleteLater();
    if (result.typeId() != QMetaType::QVariantMap)
        co_return std::nullopt;
    co_return result.toMap();
}

QCoro::Task<std::optional<int>> chooseItemIndex(QStringList items, ItemChooseOptions options)
{
    const std::optional<QVariantMap> r = co_await showItemChooseDialog(std::move(items), std::move(options));
    // toInt() on a missing key would give 0, which is a valid choice.
    if (!r || !r->contains(QStringLiteral("index")))
        co_return std::nullopt;
    co_return r->value(QStringLiteral("index")).toInt();
}
