/*
 * Runs the symbol picker: show() opens the QML sheet, whose state object turns the controller's
 * symbols and keyword into model rows, and choose() closes the sheet with a row's value, which
 * show() returns. A change of property, keyword or symbol list ends in rebuild(), which refills
 * the whole model. The controller is found by type in the Get locator, so onInit() and onClose()
 * bracket its use, and a closed state does not start again.
 */
#include "features/common/pages/select_symbol_bottom_dialog.h"

#include "common/widgets/dialog/bottom_sheets.h"
#include "common/widgets/tag_debouncer.h"
#include "common/utils/select_symbol_controller.h"
#include "l10n/lt.h"
#include "platform/core/property_update.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

SelectSymbolListModel::SelectSymbolListModel(QObject* parent) : QAbstractListModel(parent) {}

void SelectSymbolListModel::setRows(const QList<SpotSymbol>& rows, const QString& selectedSymbol, const QString& allPairsLabel)
{
    // Compared before the rows are replaced, but announced after the reset, so a listener that
    // reads count gets the new number.
    const bool countChange = rows.size() != _rows.size();
    beginResetModel();
    _rows = rows;
    // The selection and label change inside the reset too, because data() builds roles from them.
    _selected = selectedSymbol;
    _allPairsLabel = allPairsLabel;
    endResetModel();
    if (countChange)
        Q_EMIT countChanged();
}

int SelectSymbolListModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(_rows.size());
}

QVariant SelectSymbolListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const SpotSymbol& s = _rows.at(index.row());
    switch (role) {
    case ValueRole: return valueOf(s);
    case LabelRole: return s.isEmpty() ? _allPairsLabel : s.displayPair();
    // The All Pairs row has an empty value, so it shows as selected when the current choice is
    // empty.
    case SelectedRole: return valueOf(s) == _selected;
    case IsAllPairsRole: return s.isEmpty();
    default: return {};
    }
}

QHash<int, QByteArray> SelectSymbolListModel::roleNames() const
{
    return {{ValueRole, "value"}, {LabelRole, "label"}, {SelectedRole, "selected"}, {IsAllPairsRole, "isAllPairs"}};
}

SelectSymbolSheetState::SelectSymbolSheetState(QObject* parent) : QObject(parent) {}

SelectSymbolSheetState::~SelectSymbolSheetState()
{
    // Covers a state destroyed without onClose() having been called; after an earlier call this
    // does nothing.
    onClose();
}

void SelectSymbolSheetState::setSelectedSymbol(const QString& s)
{
    // An unchanged value skips the rebuild, which would reset the model for nothing.
    if (!updateProperty(this, _selected, s, &SelectSymbolSheetState::configChanged))
        return;
    rebuild();
}

void SelectSymbolSheetState::setQuoteCurrency(const QString& q)
{
    if (!updateProperty(this, _quote, q, &SelectSymbolSheetState::configChanged))
        return;
    rebuild();
}

void SelectSymbolSheetState::setShowAll(bool v)
{
    if (!updateProperty(this, _showAll, v, &SelectSymbolSheetState::configChanged))
        return;
    rebuild();
}

QList<SpotSymbol> SelectSymbolSheetState::filter(const QList<SpotSymbol>& symbols, const QString& keyword, const QString& quoteCurrency)
{
    const QString k = keyword.toUpper();
    QList<SpotSymbol> out;
    for (const auto& s : symbols) {
        if (!quoteCurrency.isEmpty()) {
            // With a quote currency set, a symbol that has none is dropped rather than let
            // through.
            if (s.quoteCurrency.isEmpty() || s.quoteCurrency.compare(quoteCurrency, Qt::CaseInsensitive) != 0)
                continue;
        }
        // The keyword was upper-cased above and is looked for anywhere in the pair, across the
        // join of both currencies: "btcu" finds BTC/USDT.
        if (!k.isEmpty() && !s.pair().contains(k))
            continue;
        out.append(s);
    }
    return out;
}

void SelectSymbolSheetState::onInit()
{
    // Runs at most once: a second call would connect the signals twice, and after onClose() it
    // would register a controller nobody removes.
    if (_controller || _closed)
        return;
    _controller = Get::putIfAbsent<SelectSymbolController>(new SelectSymbolController);
    connect(_controller->searchKeyword.hub(), &RxHub::changed, this, &SelectSymbolSheetState::rebuild);
    connect(_controller, &SelectSymbolController::symbolListChanged, this, &SelectSymbolSheetState::rebuild);
    // The controller may already hold symbols, for which no change signal would come.
    rebuild();
}

void SelectSymbolSheetState::onClose()
{
    if (_closed)
        return;
    _closed = true;
    if (_controller) {
        // The keyword's hub is a separate sender, so disconnecting the controller alone would
        // leave rebuild() connected to it.
        disconnect(_controller, nullptr, this, nullptr);
        disconnect(_controller->searchKeyword.hub(), nullptr, this, nullptr);
        // Removes the registration only while it still refers to this controller, so a different
        // one registered since is left in place.
        if (Get::tryFind<SelectSymbolController>() == _controller)
            Get::remove<SelectSymbolController>();
    }
    _controller = nullptr;
}

void SelectSymbolSheetState::searchChanged(const QString& text)
{
    // Another call within 300 ms replaces the waiting one under the same tag. The lambda captures
    // the text and not this, since the state may be gone when it runs.
    TagDebouncer::instance().debounce(debounceTag, debounceMs, [text]() {
        // A sheet closed meanwhile has no controller registered: nothing changes.
        if (auto* c = Get::tryFind<SelectSymbolController>())
            c->searchKeyword.set(text);
    });
}

void SelectSymbolSheetState::searchCleared()
{
    // Cancel first: text still waiting would otherwise overwrite the empty keyword moments later.
    TagDebouncer::instance().cancel(debounceTag);
    if (_controller)
        _controller->searchKeyword.set(QString());
}

void SelectSymbolSheetState::choose(int row)
{
    // The row counts the model's rows, so with All Pairs shown row 0 is that entry and row 1 the
    // first symbol.
    if (row < 0 || row >= _model.count())
        return;
    Router::instance().closeBottomSheet(SelectSymbolListModel::valueOf(_model.rows().at(row)));
}

void SelectSymbolSheetState::rebuild()
{
    // Property setters can run before onInit(), when there is no controller yet; the list is then
    // simply empty.
    const QString keyword = _controller ? _controller->searchKeyword() : QString();
    QList<SpotSymbol> rows = filter(_controller ? QList<SpotSymbol>(_controller->symbolList()) : QList<SpotSymbol>(), keyword, _quote);
    // All Pairs is not added to an empty list, so isEmpty() stays true while there are no symbols.
    if (!rows.isEmpty() && _showAll && keyword.isEmpty())
        rows.prepend(SpotSymbol{});
    _model.setRows(rows, _selected, Lt::of(this).asset_all_symbol());
    Q_EMIT rowsChanged();
}

// Parameters are taken by value because the coroutine outlives the caller's statement.
QCoro::Task<std::optional<QString>> SelectSymbolBottomDialog::show(QString selectedSymbol, QString quoteCurrency, bool showAll)
{
    RoutePage content{url,
                      {{QStringLiteral("selectedSymbol"), selectedSymbol},
                       {QStringLiteral("quoteCurrency"), quoteCurrency},
                       {QStringLiteral("showAll"), showAll}}};
    BottomDialogOptions options;
    options.fixedHeightFraction = 0.85;
    options.isScrollControlled = true;
    options.enableDrag = false;
    const QVariant result = co_await showBottomDialog(content, Lt::of().select_symbol(), options);
    // Tests the type and not the text: All Pairs returns an empty string, which is a choice, while
    // a dismissal brings no string.
    if (result.metaType() != QMetaType::fromType<QString>())
        co_return std::nullopt;
    co_return result.toString();
}
