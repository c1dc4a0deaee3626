#pragma once
// The controller behind the symbol-picker sheet: the search keyword the sheet writes and the spot
// symbols it filters. When registered it waits for the first non-empty spot symbol list of the
// market data source and takes it.
#include "common/base/base_controller.h"
#include "common/market/spot_symbol.h"
#include "platform/get/reactive.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <functional>

class SelectSymbolController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(RxHub* searchKeyword READ searchKeywordHub CONSTANT)
    Q_PROPERTY(int symbolCount READ symbolCount NOTIFY symbolListChanged)

public:
    /// Completes with the first non-empty spot symbol list (the market data source's).
    using SymbolSource = std::function<QCoro::Task<QList<SpotSymbol>>()>;

    /// source: where the symbols come from; the installed default when empty. Without either the
    /// list stays empty.
    explicit SelectSymbolController(SymbolSource source = {}, QObject* parent = nullptr);

    /// The source controllers use when none is given (the market data layer installs it).
    static void setDefaultSymbolSource(SymbolSource source);

    Rx<QString> searchKeyword{QString()};
    RxList<SpotSymbol> symbolList;

    void onInit() override;

    RxHub* searchKeywordHub() { return searchKeyword.hub(); }
    int symbolCount() const { return int(symbolList.size()); }
    Q_INVOKABLE void setSearchKeyword(const QString& keyword) { searchKeyword.set(keyword); }

Q_SIGNALS:
    void symbolListChanged();

private:
    QCoro::Task<> loadSymbols();

    SymbolSource _source;
};
