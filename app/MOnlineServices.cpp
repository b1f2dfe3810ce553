// MOnlineServices: what the shell asks of the online services: their tasks, the update dialog and wizard.
#include "MOnlineServices.h"

namespace {

MOnlineServices* g_currentServices = nullptr;

} // namespace

MOnlineServices* MOnlineServices::Current()
{
    return g_currentServices;
}

void MOnlineServices::SetCurrent(MOnlineServices* services)
{
    g_currentServices = services;
}
