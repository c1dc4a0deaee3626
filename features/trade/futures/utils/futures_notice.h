#pragma once
// A futures notice: a title, a text and the one "I know" button; nothing waits for its answer.
#include "common/base/error_zone.h"
#include "common/widgets/alert.h"
#include "l10n/lt_text.h"

#include <QString>

inline void showFuturesNotice(const QString& title, const QString& content)
{
    AlertOptions o;
    o.title = title;
    o.content = content;
    AppErrorZone::run(showBasicDialog(lt("i_know"), o));
}
