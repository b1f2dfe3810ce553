// MUpdateCheckTaskBase: the update check as the main window sees it.
#include "MUpdateCheckTaskBase.h"

MUpdateCheckTaskBase::MUpdateCheckTaskBase(QObject* parent)
    : MOnlineTask(parent)
{
}

MUpdateCheckTaskBase::~MUpdateCheckTaskBase() = default;
