// ScriptedPrinterDescriber: describes chosen paint devices as printers of prepared kinds.
#include "ScriptedPrinterDescriber.h"

// A hash keyed by device pointer holds individual descriptions, and one shared description serves
// all other devices once DescribeEveryDevice has been called. The pointers are compared but never
// followed, and every question is counted, including those answered with false.
ScriptedPrinterDescriber::ScriptedPrinterDescriber()
    : m_previous(MPrinterDescriber::Current())
{
    MPrinterDescriber::SetCurrent(this);
}

ScriptedPrinterDescriber::~ScriptedPrinterDescriber()
{
    MPrinterDescriber::SetCurrent(m_previous);
}

void ScriptedPrinterDescriber::SetDescription(QPaintDevice* device, const MPrinterDescription& description)
{
    m_devices.insert(device, description);
}

void ScriptedPrinterDescriber::DescribeEveryDevice(const MPrinterDescription& description)
{
    m_everyDevice = true;
    m_every = description;
}

bool ScriptedPrinterDescriber::Describe(QPaintDevice* device, MPrinterDescription* description)
{
    ++m_questions;
    const auto found = m_devices.constFind(device);
    if (found == m_devices.constEnd() && !m_everyDevice)
        return false;
    // A device's own entry wins over the shared description, whichever was set first; a null
    // description still gets the yes or no.
    if (description)
        *description = found != m_devices.constEnd() ? *found : m_every;
    return true;
}

MPrinterDescription ScriptedPrinterDescriber::OrdinaryPrinter(const QString& name)
{
    MPrinterDescription d;
    d.name = name;
    d.minimumMarginsInches = QMarginsF(0.25, 0.25, 0.25, 0.25);
    return d;
}
