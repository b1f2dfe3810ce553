// MMFCDocument: the record of a worksheet in one of the two older file formats, which are read and never written.
#pragma once

#include "CObList.h"
#include "CObject.h"
#include "CPoint.h"
#include "CRect.h"
#include "CRuntimeClass.h"
#include "CString.h"

#include <cstdint>

class CArchive;
class MSerializeHelper;

// Mirrors the page setup and heading fields of that generation; owns its sets until the document
// takes them. Defaults come from the preferences, so that keys a file lacks keep them.
class MMFCDocument : public CObject
{
    DECLARE_SERIAL(MMFCDocument)

public:
    MMFCDocument();
    ~MMFCDocument() override;
    MMFCDocument(const MMFCDocument&) = delete;
    MMFCDocument& operator=(const MMFCDocument&) = delete;

    // Reads version 1 or 2 from the archive's device; true on success. quiet drops the message
    // boxes, noNotice the read-only notice. A failure leaves no set behind.
    bool Load(CArchive& ar, bool quiet, bool noNotice);

    CObList m_sets;
    int32_t m_answersRevealed;
    int32_t m_startNumber;
    CPoint m_physicalPageSize;
    CPoint m_pageSize;
    int16_t m_paperSizeCode;
    int16_t m_orientation; // 1 portrait, 2 landscape
    CRect m_desiredMargins;
    CRect m_minMargins;
    CString m_subtitle;
    CString m_title;
    CString m_nameLabel;
    CString m_dateLabel;
    CString m_periodLabel;
    CString m_additionalLabel;
    int32_t m_documentVersion;
    int32_t m_includeNameLine;
    int32_t m_includeDateLine;
    int32_t m_includePeriodLine;
    int32_t m_includeAdditionalField;
    int32_t m_includeVersion;

private:
    void DeleteSets();
    void ReadVersion1(CArchive& ar);
    // False after a logged refusal (unknown serial version, damaged list).
    bool ReadVersion2(CArchive& ar, const char* source, int32_t level, bool quiet);
    void ReadKeys(MSerializeHelper& helper);
    // Turns read-only wrappers of this program back into their sets; true when one stays read-only.
    bool ConvertWrappers();
};
