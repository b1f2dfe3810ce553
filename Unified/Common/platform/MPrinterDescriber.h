// MPrinterDescriber: what the page code may ask of a printer, through one installable instance.
#pragma once

#include <QtCore/QMarginsF>
#include <QtCore/QString>

class QPaintDevice;

// The facts of one printer that tell PDF-like output from paper.
struct MPrinterDescription
{
    QString name;
    QMarginsF minimumMarginsInches;
    bool pdfFormat = false;
    QString outputFileName;
};

// The default instance reads a QPrinter; tests install one that describes any device as any printer.
class MPrinterDescriber
{
public:
    virtual ~MPrinterDescriber() = default;

    // The installed instance, or the toolkit's one when none is installed.
    static MPrinterDescriber* Current();
    // Null goes back to the toolkit's instance. The caller keeps ownership.
    static void SetCurrent(MPrinterDescriber* describer);

    // False, leaving description alone, when the device is not a printer.
    virtual bool Describe(QPaintDevice* device, MPrinterDescription* description) = 0;
};

// A QPrinter's name, page-layout minimum margins, output format and output file.
class MQtPrinterDescriber : public MPrinterDescriber
{
public:
    bool Describe(QPaintDevice* device, MPrinterDescription* description) override;
};
