// MAddGraphToQuestionDlg: the dialog that sets up a custom question's graph: its mode, plane and commands.
#include "MAddGraphToQuestionDlg.h"

#include "GraphDialogParts.h"
#include "MPrintableWidget.h"
#include "MUserGraphElementListWidget.h"
#include "OpenHelpPage.h"

#include "MGeometryGraph.h"

#include "MMathList.h"

#include "ui_MAddGraphToQuestionDlg.h"

namespace MAddGraphToQuestionDlgPreview {

// Width and height alike, so the standard graph is square here too.
constexpr double StandardSizeInches = 2.0;

} // namespace MAddGraphToQuestionDlgPreview

MAddGraphToQuestionDlg::MAddGraphToQuestionDlg(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::MAddGraphToQuestionDlg>())
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->setupUi(this);

    // toggled comes only when a button changes, so the enabled states in the form must already
    // suit the button that starts out checked. These links have to exist before updateControls
    // checks a button.
    connect(ui->workShape, &QRadioButton::toggled, ui->freeResponseOnly, &QWidget::setEnabled);
    connect(ui->workShape, &QRadioButton::toggled, ui->always, &QWidget::setEnabled);
    connect(ui->partOfQuestion, &QRadioButton::toggled, ui->above, &QWidget::setEnabled);
    connect(ui->partOfQuestion, &QRadioButton::toggled, ui->below, &QWidget::setEnabled);

    ShowSizePicture(ui->sizeLabel, this);
    // Before the panel is bound: choosing the unit converts nothing yet.
    ShowStoredLengthUnit(ui->physicalUnits);
    userGraph.settings.SetStandardSize(MAddGraphToQuestionDlgPreview::StandardSizeInches,
                                       MAddGraphToQuestionDlgPreview::StandardSizeInches);
    userGraph.settings.BindControls(GraphSettingsControlsOf(*ui));

    // Questions and answers get their own colours, which tells them apart when the answer preview
    // draws both lists on one plane.
    ui->questionElements->defaultColor = MUserQuestionGraph::QuestionColour;
    ui->questionElements->setAllColors(MUserQuestionGraph::QuestionColour);
    ui->answerElements->defaultColor = MUserQuestionGraph::AnswerColour;
    ui->answerElements->setAllColors(MUserQuestionGraph::AnswerColour);

    // The plane and the question commands appear in both previews, so a change to either redraws
    // both. The answer commands appear in the answer preview alone.
    connect(&userGraph.settings, &MGraphSettings::changedByUser, this, &MAddGraphToQuestionDlg::redrawBothPreviews);
    connect(ui->questionElements, &MUserGraphElementListWidget::changedByUser, this,
            &MAddGraphToQuestionDlg::redrawBothPreviews);
    connect(ui->answerElements, &MUserGraphElementListWidget::changedByUser, this,
            &MAddGraphToQuestionDlg::redrawAnswerPreview);
    connect(ui->workShape, &QRadioButton::toggled, ui->answerElements, &QWidget::setEnabled);
    connect(ui->workShape, &QRadioButton::toggled, ui->answerElementsLabel, &QWidget::setEnabled);

    // Checking a button may already redraw through the toggled slots, but not when the right
    // button was checked before; the two calls below draw the previews in that case.
    updateControls();
    redrawQuestionPreview();
    redrawAnswerPreview();
}

MAddGraphToQuestionDlg::~MAddGraphToQuestionDlg()
{
    StoreLengthUnit(ui->physicalUnits);
}

// Both editors are filled before updateControls, since a button that changes there redraws at once
// from the editors' lists and would otherwise draw the old ones.
void MAddGraphToQuestionDlg::setGraph(const MUserQuestionGraph& graph)
{
    userGraph = graph;
    ui->questionElements->setElements(graph.questionElements);
    ui->answerElements->setElements(graph.answerElements);
    updateControls();
    redrawQuestionPreview();
    redrawAnswerPreview();
}

// The two lists live in their editors while the dialog is used and are copied into the record only
// here; the modes and placement are already up to date in it.
MUserQuestionGraph MAddGraphToQuestionDlg::graph()
{
    userGraph.questionElements = ui->questionElements->elementList;
    userGraph.answerElements = ui->answerElements->elementList;
    return userGraph;
}

// For each field 1 selects one button and any other value selects its partner. If partOfQuestion
// holds 5, workShape is checked, and when that changes the button its slot stores 0. Settings are
// shown first, so redraws started by the buttons come after.
void MAddGraphToQuestionDlg::updateControls()
{
    userGraph.settings.ShowInControls();
    // Checking emits toggled: the enabling follows and the slots write back the value shown.
    (userGraph.partOfQuestion == 1 ? ui->partOfQuestion : ui->workShape)->setChecked(true);
    (userGraph.belowText == 1 ? ui->below : ui->above)->setChecked(true);
    (userGraph.alwaysShown == 1 ? ui->always : ui->freeResponseOnly)->setChecked(true);
}

void MAddGraphToQuestionDlg::redrawQuestionPreview()
{
    MGeometryGraph* graph = userGraph.settings.CreateGraph();
    ui->questionElements->elementList.DrawAll(*graph);
    // The answer-on-the-graph mode always shows the text first; the placement radios read as shown.
    const bool textFirst = ui->workShape->isChecked() || ui->below->isChecked();
    ui->questionPartPreview->setMathList(
        PreviewStack(tr("<Question Text>"), graph, textFirst));
    ui->questionElements->updateControls();
}

// The two modes share one preview widget, so the mode without an answer graph has to replace the
// picture as well.
void MAddGraphToQuestionDlg::redrawAnswerPreview()
{
    MMathList list;
    if (ui->workShape->isChecked()) {
        // As the answer key shows it: the answer commands over the question commands.
        MGeometryGraph* graph = userGraph.settings.CreateGraph();
        // The order matters: what is drawn later lies on top, so the answer commands come second.
        ui->questionElements->elementList.DrawAll(*graph);
        ui->answerElements->elementList.DrawAll(*graph);
        list.AddShape(graph);
        ui->answerPartPreview->setMathList(list);
        ui->answerElements->updateControls();
        return;
    }
    // A single blank clears a graph left from the other mode.
    list.SetText(" ");
    ui->answerPartPreview->setMathList(list);
}

void MAddGraphToQuestionDlg::redrawBothPreviews()
{
    redrawQuestionPreview();
    redrawAnswerPreview();
}

// The field is a reference into userGraph, and it is written before the redraw so that the record
// and the previews agree.
void MAddGraphToQuestionDlg::SetAndRedraw(int32_t& field, int32_t value)
{
    field = value;
    redrawBothPreviews();
}

// A switch between two radio buttons emits toggled twice, off for one and on for the other. Acting
// only on the checked one gives one write and one pair of redraws; the other toggled slots do the
// same.
void MAddGraphToQuestionDlg::on_workShape_toggled(bool checked)
{
    if (checked)
        SetAndRedraw(userGraph.partOfQuestion, 0);
}

void MAddGraphToQuestionDlg::on_partOfQuestion_toggled(bool checked)
{
    if (checked)
        SetAndRedraw(userGraph.partOfQuestion, 1);
}

void MAddGraphToQuestionDlg::on_freeResponseOnly_toggled(bool checked)
{
    if (checked)
        SetAndRedraw(userGraph.alwaysShown, 0);
}

// Neither preview reads alwaysShown, so this choice changes the record but not the pictures.
void MAddGraphToQuestionDlg::on_always_toggled(bool checked)
{
    if (checked)
        SetAndRedraw(userGraph.alwaysShown, 1);
}

// The placement is kept in the record even while workShape disables these buttons, so it is still
// there when the mode changes back.
void MAddGraphToQuestionDlg::on_above_toggled(bool checked)
{
    if (checked)
        SetAndRedraw(userGraph.belowText, 0);
}

void MAddGraphToQuestionDlg::on_below_toggled(bool checked)
{
    if (checked)
        SetAndRedraw(userGraph.belowText, 1);
}

void MAddGraphToQuestionDlg::on_buttonBox_helpRequested()
{
    OpenHelpPage(2, this);
}
