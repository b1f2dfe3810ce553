// MConfigureProxyHook: how the shell opens the proxy dialog of the online services, a layer above it.
#include "MConfigureProxyHook.h"

namespace {

ConfigureProxyHook g_configureProxy = nullptr;

} // namespace

void SetConfigureProxyHook(ConfigureProxyHook hook)
{
    g_configureProxy = hook;
}

ConfigureProxyHook ConfigureProxyDialog()
{
    return g_configureProxy;
}
