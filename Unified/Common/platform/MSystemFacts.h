// MSystemFacts: the computer's desktop, screens and default printer, through one installable instance.
#pragma once

#include <QtCore/QSize>
#include <QtCore/QString>

// The facts a feedback message may carry about the computer. The default instance asks the toolkit;
// tests install one with fixed facts.
class MSystemFacts
{
public:
    virtual ~MSystemFacts() = default;

    // The installed instance, or the toolkit's one when none is installed.
    static MSystemFacts* Current();
    // Null goes back to the toolkit's instance. The caller keeps ownership.
    static void SetCurrent(MSystemFacts* facts);

    // The whole desktop, all screens together, in pixels; empty without screens.
    virtual QSize DesktopSize() = 0;
    virtual int ScreenCount() = 0;
    // The default printer's make and model; empty when there is no default printer.
    virtual QString DefaultPrinterMakeAndModel() = 0;
};

// The primary screen's virtual desktop, QGuiApplication::screens and QPrinterInfo::defaultPrinter.
class MQtSystemFacts : public MSystemFacts
{
public:
    QSize DesktopSize() override;
    int ScreenCount() override;
    QString DefaultPrinterMakeAndModel() override;
};
