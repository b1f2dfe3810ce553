// DocumentHelpers: the small helpers several of the document's sources share.
#pragma once

#include "CObList.h"
#include "MGenerator.h"
#include "MReadOnlyGenerator.h"
#include "MainWindowHook.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QApplication>

// The question set at pos of the document's list of sets.
inline MGenerator* SetAt(const CObList& sets, POSITION pos)
{
    return static_cast<MGenerator*>(sets.GetAt(pos));
}

inline bool IsReadOnly(const MGenerator* set)
{
    return dynamic_cast<const MReadOnlyGenerator*>(set) != nullptr;
}

// The main window when there are widgets at all: boxes are modal to it.
inline QWidget* DialogParent()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) ? MainWindowForDialogs() : nullptr;
}
