#pragma once
// A bottom sheet to pick one text of a short list (an order type, a price kind, a unit): title,
// optional note, optional search, the current choice checked. A tap closes it with
// {"selectItem": text, "index": first position of that text}; any other close gives nothing.
#include <QAbstractListModel>
#include <QCoro/QCoroTask>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

struct ItemChooseOptions
{
    QString title{};
    QString contentText{};
    QStringList subList{};
    int selectedIndex = 0;
    int maxShowCount = -1; ///< kept for callers; the sheet shows every item
    bool enabledSearch = false;
};

/// The sheet's rows and search ("Items" with its state).
class ItemChooseState : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by showItemChooseDialog")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString contentText READ contentText CONSTANT)
    Q_PROPERTY(bool enabledSearch READ enabledSearch CONSTANT)
    Q_PROPERTY(bool hasSubList READ hasSubList CONSTANT)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(bool inputEmpty READ inputEmpty NOTIFY searchTextChanged)

public:
    /// text: the item; label: item, a space and its second text; selected: the current choice.
    enum Role { TextRole = Qt::UserRole + 1, LabelRole, SelectedRole, IndexRole };

    ItemChooseState(QStringList items, ItemChooseOptions options, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString title() const { return _o.title; }
    /// Blank notes are not shown.
    QString contentText() const { return _o.contentText.trimmed().isEmpty() ? QString() : _o.contentText; }
    bool enabledSearch() const { return _o.enabledSearch; }
    bool hasSubList() const { return !_o.subList.isEmpty(); }
    QString searchText() const { return _search; }
    /// Keeps the items holding the text in upper case (item texts compared as they are).
    void setSearchText(const QString& text);
    bool inputEmpty() const { return _search.isEmpty(); }

    /// The result of tapping shown row `row`.
    Q_INVOKABLE QVariantMap resultAt(int row) const;
    /// Closes the sheet with that result.
    Q_INVOKABLE void choose(int row);

Q_SIGNALS:
    void searchTextChanged();

private:
    QStringList _items;
    ItemChooseOptions _o;
    QString _selected;
    QString _search;
    QStringList _shown;
};

QCoro::Task<std::optional<QVariantMap>> showItemChooseDialog(QStringList items, ItemChooseOptions options = {});
/// The index of the item chosen; nothing when the chooser was dismissed or could not open.
QCoro::Task<std::optional<int>> chooseItemIndex(QStringList items, ItemChooseOptions options = {});
