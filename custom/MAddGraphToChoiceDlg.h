// MAddGraphToChoiceDlg: the dialog that sets up the graph of a custom question's answer or one choice.
#pragma once

#include "MUserChoiceGraph.h"

#include <QtWidgets/QDialog>

#include <memory>

namespace Ui {
class MAddGraphToChoiceDlg;
}

// The plane is bound to the panel, the position follows the clicks on the two radio buttons; the list
// stays in its editor until graph() collects it. Only the length unit outlives the dialog.
class MAddGraphToChoiceDlg : public QDialog
{
    Q_OBJECT

public:
    explicit MAddGraphToChoiceDlg(QWidget* parent = nullptr);
    // Stores the length unit shown, accepted or not.
    ~MAddGraphToChoiceDlg() override;

    Ui::MAddGraphToChoiceDlg* form() const { return ui.get(); }
    void setGraph(const MUserChoiceGraph& graph);
    // The record with the list as the editor shows it, empty rows included.
    MUserChoiceGraph graph();

public slots:
    void redrawPreview();
    void updateControls();

private slots:
    void on_above_clicked(bool checked);
    void on_below_clicked(bool checked);
    void on_buttonBox_helpRequested();

private:
    std::unique_ptr<Ui::MAddGraphToChoiceDlg> ui;
    MUserChoiceGraph userGraph;
};
