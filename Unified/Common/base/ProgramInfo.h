// ProgramInfo: the product description: names, running version, document extension, file filters, update places.
#pragma once

#include "CString.h"
#include "MVersion.h"

#include <QtCore/QString>

#include <cstdint>

// Filled once at start-up by Initialise, which also names the settings store and data location.
class ProgramInfo
{
public:
    ProgramInfo();

    // The application's description; an empty stand-in while none is registered.
    static ProgramInfo* Current();
    // The application globals register their record here; null unregisters it.
    static void SetCurrent(ProgramInfo* info);

    void Initialise();

    static QString tr(const char* text, const char* disambiguation = nullptr, int n = -1);

    int32_t m_productNumber;
    CString m_productName;
    QString m_productNameTr;
    CString m_subject;
    QString m_subjectTr;
    MVersion m_version;
    QString m_openFilter;
    QString m_saveFilter;
    QString m_documentExtension;
    QString m_updateFilePath;
    QString m_updatePage;
};
