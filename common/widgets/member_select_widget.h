#pragma once
// The member filter sheet of the team pages (my_team's and the AI team's): a user-type grid and a
// user-level grid with Reset and Confirm. Taps change only the sheet's working copies; Reset also
// marks "All" in the caller's lists; Confirm answers the two chosen positions.
#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <utility>

/// A filter choice: the text shown, the value sent, whether it is chosen.
struct TeamFilterEntry
{
    QString label;
    QString value;
    bool selected = false;
};

class MemberSelectWidget : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by MemberSelectWidget::show")
    Q_PROPERTY(QStringList typeLabels READ typeLabels CONSTANT)
    Q_PROPERTY(QStringList levelLabels READ levelLabels CONSTANT)
    Q_PROPERTY(int typeIndex READ typeIndex NOTIFY changed)
    Q_PROPERTY(int levelIndex READ levelIndex NOTIFY changed)

public:
    /// Works on copies of the lists; Reset writes back to them, so they must outlive the sheet.
    MemberSelectWidget(QList<TeamFilterEntry>* typeList, QList<TeamFilterEntry>* levelList, QObject* parent = nullptr);

    QStringList typeLabels() const;
    QStringList levelLabels() const;
    int typeIndex() const { return typeIndex_; }
    int levelIndex() const { return levelIndex_; }

    Q_INVOKABLE void tapType(int index);
    Q_INVOKABLE void tapLevel(int index);
    Q_INVOKABLE void reset();
    /// Closes the sheet with the two positions.
    Q_INVOKABLE void confirm();

    /// Opens the sheet; the chosen (type, level) positions on Confirm, nothing otherwise. Without a
    /// title it is the 450-high sheet; with one it is the titled framed sheet as tall as its grids.
    static QCoro::Task<std::optional<std::pair<int, int>>> show(QList<TeamFilterEntry>& typeList, QList<TeamFilterEntry>& levelList,
                                                                QString title = {});

Q_SIGNALS:
    void changed();

private:
    QList<TeamFilterEntry>* _typeList;
    QList<TeamFilterEntry>* _levelList;
    QList<TeamFilterEntry> pageTypeList;
    QList<TeamFilterEntry> pageLevelList;
    int typeIndex_ = 0;
    int levelIndex_ = 0;
};
