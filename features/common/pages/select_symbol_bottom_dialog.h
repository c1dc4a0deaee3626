#pragma once
// The "Select Trading Pair" sheet: the spot pairs, filtered by a debounced keyword (and by quote
// currency), with an optional "All Pairs" row first. The sheet registers its SelectSymbolController
// while it is shown.
#include <QAbstractListModel>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include "common/market/spot_symbol.h"

class SelectSymbolController;

/// The rows of the sheet.
class SelectSymbolListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the sheet's state")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    /// value: what choosing the row returns ("" for All Pairs); label: the text shown;
    /// selected: the row's value is the current choice; isAllPairs.
    enum Role { ValueRole = Qt::UserRole + 1, LabelRole, SelectedRole, IsAllPairsRole };

    explicit SelectSymbolListModel(QObject* parent = nullptr);
    void setRows(const QList<SpotSymbol>& rows, const QString& selectedSymbol, const QString& allPairsLabel);
    int count() const { return int(_rows.size()); }
    const QList<SpotSymbol>& rows() const { return _rows; }
    static QString valueOf(const SpotSymbol& s) { return s.isEmpty() ? QString() : s.symbol; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    QList<SpotSymbol> _rows;
    QString _selected;
    QString _allPairsLabel;
};

class SelectSymbolSheetState : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString selectedSymbol READ selectedSymbol WRITE setSelectedSymbol NOTIFY configChanged)
    Q_PROPERTY(QString quoteCurrency READ quoteCurrency WRITE setQuoteCurrency NOTIFY configChanged)
    Q_PROPERTY(bool showAll READ showAll WRITE setShowAll NOTIFY configChanged)
    Q_PROPERTY(SelectSymbolListModel* model READ model CONSTANT)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY rowsChanged)

public:
    static inline const QString debounceTag = QStringLiteral("search_select_symbol");
    static constexpr qint64 debounceMs = 300;

    explicit SelectSymbolSheetState(QObject* parent = nullptr);
    ~SelectSymbolSheetState() override;

    QString selectedSymbol() const { return _selected; }
    void setSelectedSymbol(const QString& s);
    QString quoteCurrency() const { return _quote; }
    void setQuoteCurrency(const QString& q);
    bool showAll() const { return _showAll; }
    void setShowAll(bool v);
    SelectSymbolListModel* model() { return &_model; }
    bool isEmpty() const { return _model.count() == 0; }

    /// The symbols that pass the keyword and quote-currency filter, in list order.
    static QList<SpotSymbol> filter(const QList<SpotSymbol>& symbols, const QString& keyword, const QString& quoteCurrency);

    /// Mount: registers the controller (unless one is registered) and starts listening.
    Q_INVOKABLE void onInit();
    /// Unmount: deletes the controller from the locator.
    Q_INVOKABLE void onClose();
    /// A typed change: the keyword follows 300 ms after the last one.
    Q_INVOKABLE void searchChanged(const QString& text);
    /// The clear button: the keyword empties at once.
    Q_INVOKABLE void searchCleared();
    /// Closes the sheet with the row's value.
    Q_INVOKABLE void choose(int row);

    void classBegin() override {}
    void componentComplete() override { onInit(); }

Q_SIGNALS:
    void configChanged();
    void rowsChanged();

private:
    void rebuild();

    QString _selected;
    QString _quote;
    bool _showAll = true;
    bool _closed = false;
    SelectSymbolListModel _model;
    QPointer<SelectSymbolController> _controller;
};

class SelectSymbolBottomDialog
{
public:
    static inline const QUrl url{QStringLiteral("qrc:/App/features/common/pages/SelectSymbolBottomDialog.qml")};
    /// The chosen symbol ("" for All Pairs), or nothing when dismissed.
    static QCoro::Task<std::optional<QString>> show(QString selectedSymbol, QString quoteCurrency = {}, bool showAll = true);
};
