#include "features/ai/widgets/ai_dialogs.h"

#include "features/ai/controller/ai_help.h"

void AiDialogs::explain(const QString& title, const QString& content)
{
    ai_help::explain(title, content);
}
