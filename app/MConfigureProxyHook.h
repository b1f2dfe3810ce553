// MConfigureProxyHook: how the shell opens the proxy dialog of the online services, a layer above it.
#pragma once

class QWidget;

// The online services supply the hook: it runs their proxy dialog modally with the given parent; that
// dialog stores and applies its own settings. Without a hook the shell offers no proxy link.
using ConfigureProxyHook = void (*)(QWidget* parent);

void SetConfigureProxyHook(ConfigureProxyHook hook);
ConfigureProxyHook ConfigureProxyDialog();
