/*
 * Runs the member filter sheet from opening to answer. The static show creates the state object,
 * hands it to the QML sheet and suspends until the sheet closes. Taps move the selection in
 * private copies, and confirm closes the sheet with the two positions, which show unpacks for its
 * caller.
 */
#include "common/widgets/member_select_widget.h"

#include "common/widgets/dialog/bottom_sheets.h"
#include "platform/router/router.h"

#include <QPointer>
#include <QVariantList>

namespace {
// The copies leave value empty, because the sheet needs only labels and selection. With several
// entries selected, index ends at the last one: flags false, true, true give 2. With none selected
// it is 0, although no entry is marked.
QList<TeamFilterEntry> workingCopy(const QList<TeamFilterEntry>& list, int& index)
{
    QList<TeamFilterEntry> out;
    index = 0;
    for (int i = 0; i < list.size(); ++i) {
        out.append({list[i].label, QString(), list[i].selected});
        if (list[i].selected)
            index = i;
    }
    return out;
}
QStringList labels(const QList<TeamFilterEntry>& list)
{
    QStringList out;
    for (const TeamFilterEntry& e : list)
        out.append(e.label);
    return out;
}
void selectOnly(QList<TeamFilterEntry>& list, int index)
{
    for (int i = 0; i < list.size(); ++i)
        list[i].selected = i == index;
}
} // namespace

MemberSelectWidget::MemberSelectWidget(QList<TeamFilterEntry>* typeList, QList<TeamFilterEntry>* levelList, QObject* parent)
    : QObject(parent), _typeList(typeList), _levelList(levelList)
{
    pageTypeList = workingCopy(*typeList, typeIndex_);
    pageLevelList = workingCopy(*levelList, levelIndex_);
}

QStringList MemberSelectWidget::typeLabels() const
{
    return labels(pageTypeList);
}

QStringList MemberSelectWidget::levelLabels() const
{
    return labels(pageLevelList);
}

void MemberSelectWidget::tapType(int index)
{
    // Tapping the chosen entry changes nothing and emits nothing; there is no deselecting by tap.
    if (index < 0 || index >= pageTypeList.size() || pageTypeList[index].selected)
        return;
    selectOnly(pageTypeList, index);
    typeIndex_ = index;
    Q_EMIT changed();
}

void MemberSelectWidget::tapLevel(int index)
{
    if (index < 0 || index >= pageLevelList.size() || pageLevelList[index].selected)
        return;
    selectOnly(pageLevelList, index);
    levelIndex_ = index;
    Q_EMIT changed();
}

// Writes to the caller's lists at once, so the reset stands even if the sheet is then closed
// without confirm.
void MemberSelectWidget::reset()
{
    selectOnly(pageTypeList, 0);
    selectOnly(pageLevelList, 0);
    selectOnly(*_typeList, 0);
    selectOnly(*_levelList, 0);
    typeIndex_ = 0;
    levelIndex_ = 0;
    Q_EMIT changed();
}

// The caller's lists are not touched here; applying the positions is up to whoever awaits show.
void MemberSelectWidget::confirm()
{
    Router::instance().closeBottomSheet(QVariantList{typeIndex_, levelIndex_});
}

// Both lists are held by reference across the suspension, so they must live until the task
// finishes.
QCoro::Task<std::optional<std::pair<int, int>>> MemberSelectWidget::show(QList<TeamFilterEntry>& typeList, QList<TeamFilterEntry>& levelList,
                                                                         QString title)
{
    auto* state = new MemberSelectWidget(&typeList, &levelList);
    // The state has no parent, so show deletes it; the guard turns null if something else
    // destroyed it during the wait.
    QPointer<MemberSelectWidget> guard(state);
    BottomDialogOptions options;
    // A titled sheet may carry the longer level list (SVIP levels too): it takes its content's height.
    if (title.isEmpty())
        options.fixedHeight = 450;
    else
        options.isScrollControlled = true;
    RoutePage page;
    page.component = QUrl(QStringLiteral("qrc:/App/common/widgets/MemberSelectWidget.qml"));
    page.properties.insert(QStringLiteral("sheet"), QVariant::fromValue<QObject*>(state));
    const QVariant result = co_await showBottomDialog(page, title, options);
    if (guard)
        guard->deleteLater();
    const QVariantList pair = result.toList();
    // Only an exact list of two counts as an answer; any other result means no choice was made.
    if (result.metaType() != QMetaType::fromType<QVariantList>() || pair.size() != 2)
        co_return std::nullopt;
    co_return std::make_pair(pair[0].toInt(), pair[1].toInt());
}
