// MPrintableWidgetGroup: a shown object with a page chooser and a button that prints the chosen print test.
#pragma once

#include <QtWidgets/QWidget>

class MPrintableWidget;
class QComboBox;
class QToolButton;

// Index 0 of the page chooser prints what the printable widget shows; 1..27 the print-test pages
// (MPrintTestPages.h). No command of the program opens it: code that wants the diagnostic places it.
class MPrintableWidgetGroup : public QWidget
{
    Q_OBJECT

public:
    explicit MPrintableWidgetGroup(QWidget* parent = nullptr);

    MPrintableWidget* printableWidget() const { return m_printable; }
    QComboBox* pageChooser() const { return m_pageChooser; }

public slots:
    // Asks for a printer; prints nothing when the dialog is cancelled.
    void on_toolButton_clicked();

private:
    MPrintableWidget* m_printable;
    QComboBox* m_pageChooser;
    QToolButton* m_toolButton;
};
