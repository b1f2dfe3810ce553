// MPreferences::CreateDefaultHeading: the heading of new worksheets, made here because the heading lives in this layer.
#include "MHeading.h"
#include "MPreferences.h"

MHeading MPreferences::CreateDefaultHeading() const
{
    MHeading heading;
    heading.m_subtitle = m_subtitle;
    heading.m_title = m_title;
    heading.m_nameLabel = m_nameLineLabel;
    heading.m_dateLabel = m_dateLineLabel;
    heading.m_periodLabel = m_periodLineLabel;
    heading.m_additionalLabel = m_additionalLineLabel;
    heading.m_version = 1;
    heading.m_includeName = m_nameLine != 0;
    heading.m_includeDate = m_dateLine != 0;
    heading.m_includePeriod = m_periodLine != 0;
    heading.m_includeAdditional = m_additionalLine != 0;
    heading.m_includeVersion = m_versionLine != 0;
    return heading;
}
