// MAddGraphToQuestionDlg: the dialog that sets up a custom question's graph: its mode, plane and commands.
#pragma once

#include "MUserQuestionGraph.h"

#include <QtWidgets/QDialog>

#include <memory>

class MMathList;

namespace Ui {
class MAddGraphToQuestionDlg;
}

// The plane is bound to the panel, the mode follows the radio buttons; the two lists stay in their
// editors until graph() collects them. Only the length unit outlives the dialog.
class MAddGraphToQuestionDlg : public QDialog
{
    Q_OBJECT

public:
    explicit MAddGraphToQuestionDlg(QWidget* parent = nullptr);
    // Stores the length unit shown, accepted or not.
    ~MAddGraphToQuestionDlg() override;

    Ui::MAddGraphToQuestionDlg* form() const { return ui.get(); }
    void setGraph(const MUserQuestionGraph& graph);
    // The record with the lists as the editors show them, empty rows included.
    MUserQuestionGraph graph();

public slots:
    void redrawQuestionPreview();
    void redrawAnswerPreview();
    void redrawBothPreviews();
    void updateControls();

private slots:
    void on_workShape_toggled(bool checked);
    void on_partOfQuestion_toggled(bool checked);
    void on_freeResponseOnly_toggled(bool checked);
    void on_always_toggled(bool checked);
    void on_above_toggled(bool checked);
    void on_below_toggled(bool checked);
    void on_buttonBox_helpRequested();

private:
    void SetAndRedraw(int32_t& field, int32_t value);

    std::unique_ptr<Ui::MAddGraphToQuestionDlg> ui;
    MUserQuestionGraph userGraph;
};
