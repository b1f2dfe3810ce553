// MSuppliedDialogs: the editors and windows of the layers above the shell, which those layers hand in.
#include "MSuppliedDialogs.h"

MSuppliedDialogs& MSuppliedDialogs::Current()
{
    static MSuppliedDialogs hooks;
    return hooks;
}

bool CanEditAsCustomQuestion(const MQuestion* question)
{
    const MSuppliedDialogs& hooks = MSuppliedDialogs::Current();
    return question && hooks.canEditAsCustomQuestion && hooks.editAsCustomQuestion
           && hooks.canEditAsCustomQuestion(question);
}

bool EditAsCustomQuestion(MQuestion* question, QWidget* parent)
{
    const MSuppliedDialogs& hooks = MSuppliedDialogs::Current();
    return question && hooks.editAsCustomQuestion && hooks.editAsCustomQuestion(question, parent);
}
