// MHeading: taking the heading over from a worksheet record of the older formats.
#include "MHeading.h"

#include "MMFCDocument.h"

// Copies the title lines, labels, version number and line switches of a worksheet record into this
// heading, overwriting what it held.
void MHeading::CopyFromLegacyDocument(const MMFCDocument& record)
{
    m_subtitle = record.m_subtitle;
    m_title = record.m_title;
    m_nameLabel = record.m_nameLabel;
    m_dateLabel = record.m_dateLabel;
    m_periodLabel = record.m_periodLabel;
    m_additionalLabel = record.m_additionalLabel;
    m_version = record.m_documentVersion;
    // The record keeps its switches as integers, and any nonzero value counts as on: 2 gives true
    // just as 1 does.
    m_includeName = record.m_includeNameLine != 0;
    m_includeDate = record.m_includeDateLine != 0;
    m_includePeriod = record.m_includePeriodLine != 0;
    m_includeAdditional = record.m_includeAdditionalField != 0;
    m_includeVersion = record.m_includeVersion != 0;
}
