// ClassRegistry: the process-wide table from class name to run-time class record.
#include "ClassRegistry.h"

#include <QtCore/QHash>

namespace {

// Zero-initialised before any static constructor runs, so records may register in any order.
QHash<CString, CRuntimeClass*>* g_registry = nullptr;

} // namespace

void RegisterRuntimeClass(const CString& className, CRuntimeClass* record)
{
    if (!g_registry)
        g_registry = new QHash<CString, CRuntimeClass*>;
    g_registry->insert(className, record);
}

CRuntimeClass* ClassRegistry::FromName(const CString& className)
{
    return g_registry ? g_registry->value(className, nullptr) : nullptr;
}

void ClassRegistry::FreeRegistry()
{
    delete g_registry;
    g_registry = nullptr;
}
