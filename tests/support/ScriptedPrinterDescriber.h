// ScriptedPrinterDescriber: describes chosen paint devices as printers of prepared kinds.
#pragma once

#include "MPrinterDescriber.h"

#include <QtCore/QHash>

// Installs itself as MPrinterDescriber::Current for its lifetime and puts the previous instance back
// afterwards. A device it was not told about is not a printer, unless every device is described.
class ScriptedPrinterDescriber : public MPrinterDescriber
{
public:
    ScriptedPrinterDescriber();
    ~ScriptedPrinterDescriber() override;

    ScriptedPrinterDescriber(const ScriptedPrinterDescriber&) = delete;
    ScriptedPrinterDescriber& operator=(const ScriptedPrinterDescriber&) = delete;

    void SetDescription(QPaintDevice* device, const MPrinterDescription& description);
    void DescribeEveryDevice(const MPrinterDescription& description);

    bool Describe(QPaintDevice* device, MPrinterDescription* description) override;
    int Questions() const { return m_questions; }

    // A paper printer with 0.25-inch minimum margins and no output file.
    static MPrinterDescription OrdinaryPrinter(const QString& name);

private:
    MPrinterDescriber* m_previous;
    QHash<QPaintDevice*, MPrinterDescription> m_devices;
    bool m_everyDevice = false;
    MPrinterDescription m_every;
    int m_questions = 0;
};
