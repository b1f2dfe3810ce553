// LogIndent: indents the log lines of a nested object; the indent goes again when an exception passes.
#pragma once

#include "CString.h"
#include "MLogFile.h"

class LogIndent
{
public:
    LogIndent() { MLogFile::Current()->m_linePrefix += "   "; }
    ~LogIndent() { MLogFile::Current()->removeFromPrefix(CString("   ")); }
    LogIndent(const LogIndent&) = delete;
    LogIndent& operator=(const LogIndent&) = delete;
};
