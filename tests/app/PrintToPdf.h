// PrintToPdf: Print to PDF through the real options dialog, confirmed with the choices it offers.
#pragma once

#include "MDocument.h"
#include "MainWindow.h"
#include "ModalDialogDriver.h"
#include "PdfTools.h"
#include "ScriptedFileDialogs.h"

#include <QtTest/QtTest>
#include <QtWidgets/QComboBox>

// Prints the worksheet into pdf; the file must have the pages the worksheet counts for those choices.
inline void CheckPrintToPdfAsOffered(MainWindow* window, ModalDialogDriver& driver, const QString& pdf)
{
    ScriptedFileDialogs files;
    files.AnswerPath(pdf);
    int toPrint = -1;
    int ansFormat = -1;
    driver.Expect("MPrintOptionsDlg")
        .Inspect([&](QWidget* dialog) {
            toPrint = dialog->findChild<QComboBox*>("toPrint")->currentIndex();
            ansFormat = dialog->findChild<QComboBox*>("ansFormat")->currentIndex();
        })
        .Click(QDialogButtonBox::Ok);
    QVERIFY(QMetaObject::invokeMethod(window, "on_actionPrint_to_PDF_triggered"));
    QCOMPARE(driver.Pending(), 0);
    QCOMPARE(files.Unanswered(), 0);
    QVERIFY(toPrint >= 0 && ansFormat >= 0);
    QCOMPARE(PdfPages(pdf), MDocument::Current()->PrintPageCount(toPrint == 1 ? 3 : ansFormat, toPrint != 2));
}
