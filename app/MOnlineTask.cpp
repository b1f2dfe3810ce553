// MOnlineTask: a background task of the online services that the main window starts and keeps.
#include "MOnlineTask.h"

MOnlineTask::MOnlineTask(QObject* parent)
    : QObject(parent)
{
}

MOnlineTask::~MOnlineTask() = default;
