// MHeading: the worksheet heading: two title lines and the student-information lines.
#pragma once

#include "CObject.h"
#include "CRuntimeClass.h"
#include "CString.h"

#include <cstdint>

// Owned by value by the document; copied by value for editing and for the default heading.
class MHeading : public CObject
{
    DECLARE_SERIAL(MHeading)

public:
    MHeading() = default;

    CString m_subtitle;
    CString m_title;
    CString m_nameLabel;
    CString m_dateLabel;
    CString m_periodLabel;
    CString m_additionalLabel;
    int32_t m_version = 1;
    bool m_includeName = false;
    bool m_includeDate = false;
    bool m_includePeriod = false;
    bool m_includeAdditional = false;
    bool m_includeVersion = false;
};
