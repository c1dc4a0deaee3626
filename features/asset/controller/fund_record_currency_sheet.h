#pragma once
// The currency sheet of the record tabs and the purchase orders.
#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

/// The shared currency sheet: the currency service's coins with "All Assets" first.
class SelectCurrencyController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString currency READ currency WRITE setCurrency NOTIFY rowsChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY rowsChanged)
    /// [{currency, name, all, selected}].
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    /// Whether the search box has the keyboard focus: it narrows the box and shows Cancel.
    Q_PROPERTY(bool isFocused READ isFocused WRITE setFocused NOTIFY isFocusedChanged)

public:
    static inline const QUrl url{QStringLiteral("qrc:/App/features/asset/pages/fund_record/SelectCurrencyBottomDialog.qml")};
    explicit SelectCurrencyController(QObject* parent = nullptr);

    QString currency() const { return _currency; }
    void setCurrency(const QString& c);
    QString searchText() const { return _search; }
    /// The input trimmed at once, then the input as typed 300 ms after the last change.
    void setSearchText(const QString& text);
    /// The clear button: drops the pending search and shows every row.
    Q_INVOKABLE void clearSearch();
    static constexpr const char* searchDebounceTag = "search_select_currency";
    static constexpr qint64 searchDebounceMs = 300;
    QVariantList rows() const;
    bool isFocused() const { return _focused; }
    void setFocused(bool focused)
    {
        if (focused == _focused)
            return;
        _focused = focused;
        Q_EMIT isFocusedChanged();
    }
    /// Closes the sheet with the row's currency ("" for All Assets).
    Q_INVOKABLE void pick(const QString& currency);

    /// The chosen currency code ("" for All Assets), or nothing when dismissed.
    static QCoro::Task<std::optional<QString>> show(QString currency);

Q_SIGNALS:
    void rowsChanged();
    void isFocusedChanged();

private:
    void applySearch(const QString& text);
    QString _currency, _search;
    bool _focused = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
