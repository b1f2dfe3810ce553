// MPrintableWidgetGroup: a shown object with a page chooser and a button that prints the chosen print test.
#include "MPrintableWidgetGroup.h"

#include "MPrintDialogs.h"
#include "MPrintTestPages.h"
#include "MPrintableWidget.h"
#include "PainterUtilities.h"

#include <QtGui/QPainter>
#include <memory>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

// Builds a printable widget above a page chooser and a print button, and prints what the chooser's
// current index stands for. The index is the only link between the chooser and the printing, so
// the order of the items matters. A click gets a printer, runs the print dialog and then draws
// either the shown object or the chosen test pages.
MPrintableWidgetGroup::MPrintableWidgetGroup(QWidget* parent)
    : QWidget(parent)
    , m_printable(new MPrintableWidget(this))
    , m_pageChooser(new QComboBox(this))
    , m_toolButton(new QToolButton(this))
{
    m_printable->setObjectName(QStringLiteral("printableWidget"));
    m_pageChooser->setObjectName(QStringLiteral("pageChooser"));
    // connectSlotsByName finds on_toolButton_clicked through this name, so the name must be set
    // before that call and match the slot.
    m_toolButton->setObjectName(QStringLiteral("toolButton"));
    m_toolButton->setText(tr("Print"));

    // The item order is the index the printing reads.
    m_pageChooser->addItem(tr("Shown object"));
    for (int page = PrintTestIndex::FirstPage; page <= PrintTestIndex::LastPage; ++page)
        m_pageChooser->addItem(tr("%1: %2").arg(page).arg(PrintTestPageTitle(page).section(QStringLiteral(" - "), 1)));
    // Fills index 25, so that the next two items land on AllPages (26) and StyleStrategies (27).
    m_pageChooser->addItem(tr("(no page)"));
    m_pageChooser->addItem(tr("All print-test pages"));
    m_pageChooser->addItem(tr("Font style strategies"));

    auto* controls = new QHBoxLayout;
    controls->addWidget(m_pageChooser, 1);
    controls->addWidget(m_toolButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_printable, 1);
    layout->addLayout(controls);

    QMetaObject::connectSlotsByName(this);
}

void MPrintableWidgetGroup::on_toolButton_clicked()
{
    std::unique_ptr<QPrinter> printer = MPrintDialogs::Current()->MakePrinter();
    int fromPage = 0;
    int toPage = 0;
    if (!MPrintDialogs::Current()->RunPrintDialog(nullptr, printer.get(), MPrintRangeOffer(), &fromPage, &toPage))
        return;
    QPainter painter;
    if (!painter.begin(printer.get()))
        return;
    const int index = m_pageChooser->currentIndex();
    if (index == 0) {
        // printOnPainter prepares the painter itself with the widget's zoom; false leaves out the
        // pan, so the object prints centred.
        m_printable->printOnPainter(&painter, false);
    } else {
        PreparePainter(&painter, 0, 1.0);
        DrawPrintTestSelection(printer.get(), &painter, index);
    }
    // Ends the print job while the printer still exists.
    painter.end();
}
