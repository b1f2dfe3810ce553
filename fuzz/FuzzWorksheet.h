// FuzzWorksheet: what the worksheet fuzz targets share: a silent prompts instance and one open document.
#pragma once

#include "MDocument.h"
#include "MPreferences.h"
#include "MPrompts.h"
#include "ProgramInfo.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>

// Every box and dialog is answered at once, as if closed.
class SilentPrompts : public MPrompts
{
public:
    QMessageBox::StandardButton MessageBox(Kind, QWidget*, const QString&, const QString&,
                                           QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        return QMessageBox::NoButton;
    }
    int ExecDialog(QDialog*) override { return QDialog::Rejected; }
    QString GetText(QWidget*, const QString&, const QString&, const QString& text, bool* ok) override
    {
        if (ok)
            *ok = false;
        return text;
    }
    int GetInt(QWidget*, const QString&, const QString&, int value, int, int, int, bool* ok) override
    {
        if (ok)
            *ok = false;
        return value;
    }
};

// Built on the first input and kept for the run: the toolkit (the read-only notice is a dialog), the
// preferences, a product name and the document.
inline MDocument& FuzzDocument()
{
    static MDocument* document = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "fuzz";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
        static SilentPrompts prompts;
        MPrompts::SetCurrent(&prompts);
        MPreferences::Current()->SetDefaults();
        static ProgramInfo info;
        info.m_productName = "Fictional Sheets";
        ProgramInfo::SetCurrent(&info);
        auto* d = new MDocument;
        d->Reset();
        MDocument::SetCurrent(d);
        return d;
    }();
    return *document;
}
