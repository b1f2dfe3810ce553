// ScriptedSystemFacts: a desktop, screen count and default printer that the test chooses.
#pragma once

#include "MSystemFacts.h"

// Installs itself as MSystemFacts::Current for its lifetime and puts the previous instance back afterwards.
class ScriptedSystemFacts : public MSystemFacts
{
public:
    explicit ScriptedSystemFacts(const QSize& desktop = QSize(1920, 1080), int screens = 1,
                                 const QString& printer = QString());
    ~ScriptedSystemFacts() override;

    ScriptedSystemFacts(const ScriptedSystemFacts&) = delete;
    ScriptedSystemFacts& operator=(const ScriptedSystemFacts&) = delete;

    QSize DesktopSize() override { return m_desktop; }
    int ScreenCount() override { return m_screens; }
    QString DefaultPrinterMakeAndModel() override { return m_printer; }

private:
    MSystemFacts* m_previous;
    QSize m_desktop;
    int m_screens;
    QString m_printer;
};
