// MGraphDialog: the graphing and graph paper utility: a plane set up in the settings panel, commands
// drawn on it, a preview, printing one graph or a page of copies, and example graphs.
#pragma once

#include "MGraphSettings.h"

#include <QtCore/QPoint>
#include <QtCore/QRectF>
#include <QtCore/QVector>
#include <QtWidgets/QMainWindow>

#include <memory>

class MMathList;
class MPrintExtent;
class MUserGraphElementListWidget;
class MPrintableWidget;

namespace Ui {
class MGraphDialog;
}

// A free-standing window; several may be open at once, each with its own plane and rows. Only the
// length unit outlives it ("Defaults/MarginUnits"). Page lengths in twips.
class MGraphDialog : public QMainWindow
{
    Q_OBJECT

public:
    explicit MGraphDialog(QWidget* parent = nullptr);
    // Stores the length unit shown.
    ~MGraphDialog() override;

    Ui::MGraphDialog* form() const { return ui.get(); }
    MUserGraphElementListWidget* graphElements() const;
    MPrintableWidget* graphPreview() const;

    // One graph centred on the page, or as many copies as fit, through the print dialog; one page.
    void printGraphs(bool asManyAsPossible);
    // The plane back to 4 x 4 inches, -10 to 10, plain numbers, the default options; every row emptied,
    // at thickness 1 and its colour by position. No row is removed.
    void resetGraph();

    // ---- Printing arithmetic (MGraphDialogPrint.cpp)
    // A printable rectangle (inches) is usable at 3 x 3 inches or more: the second when usable, else
    // the first, else 0.25, 0.25, 8 x 10; each fallback logs its warning.
    static QRectF ChoosePrintableRect(const QRectF& first, const QRectF& second);
    // The baseline origins of the copies of a graph of that extent on a printable area of P x Q twips
    // (y up from its top-left corner), centred, or in cells of as many as fit 200 twips apart.
    static QVector<QPoint> CopyOrigins(int P, int Q, const MPrintExtent& extent, bool asManyAsPossible);

    // ---- Examples (MGraphDialogExamples.cpp)
    // A new run of examples: none shown before (the memories are shared by every window of a run).
    static void ForgetExamples();

    MGraphSettings graphSettings;

protected:
    // Escape closes the window; other keys do nothing and go no further.
    void keyPressEvent(QKeyEvent* event) override;

protected slots:
    void redrawPreview();

private slots:
    void on_actionPrint_one_graph_triggered();
    void on_actionPrint_as_many_as_possible_triggered();
    void on_actionSimple_example_triggered();
    void on_actionAdvanced_example_triggered();
    void on_actionHelp_triggered();

private:
    void bindGraphSettings();
    // The plane drawn with the rows' commands, in a new row of its own.
    MMathList DrawnGraph();
    // Row i (rows are added up to it) with the command, its colour (0x00BBGGRR) and thickness.
    void SetRow(int i, const char* command, int32_t colour, double thickness);
    void SetRow(int i, const char* command, double thickness = 1.0);
    // After an example: the settings and rows shown, the preview redrawn.
    void ShowExample();
    void LoadSimpleExample(int n);
    void LoadAdvancedExample(int n);

    std::unique_ptr<Ui::MGraphDialog> ui;
};
