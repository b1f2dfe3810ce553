// ClassRegistry: the process-wide table from class name to run-time class record.
#pragma once

#include "CString.h"

class CRuntimeClass;

// Maps a name to its record; a later registration under the same name replaces the earlier one.
void RegisterRuntimeClass(const CString& className, CRuntimeClass* record);

class ClassRegistry
{
public:
    // Null for an unknown name, before the first registration and after FreeRegistry.
    static CRuntimeClass* FromName(const CString& className);
    static void FreeRegistry();
};
