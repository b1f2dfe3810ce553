// MAddGraphToChoiceDlg: the dialog that sets up the graph of a custom question's answer or one choice.
#include "MAddGraphToChoiceDlg.h"

#include "GraphDialogParts.h"
#include "MPrintableWidget.h"
#include "MUserGraphElementListWidget.h"
#include "OpenHelpPage.h"

#include "MGeometryGraph.h"
#include "MUserGraphElement.h"

#include "MMathList.h"

#include "ui_MAddGraphToChoiceDlg.h"

namespace MAddGraphToChoiceDlgPreview {

// Used for both width and height, so the standard graph is square.
constexpr double StandardSizeInches = 1.3;

} // namespace MAddGraphToChoiceDlgPreview

MAddGraphToChoiceDlg::MAddGraphToChoiceDlg(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::MAddGraphToChoiceDlg>())
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->setupUi(this);

    ShowSizePicture(ui->sizeLabel, this);
    // Before the panel is bound: choosing the unit converts nothing yet.
    ShowStoredLengthUnit(ui->physicalUnits);
    userGraph.settings.SetStandardSize(MAddGraphToChoiceDlgPreview::StandardSizeInches,
                                       MAddGraphToChoiceDlgPreview::StandardSizeInches);
    // Binding comes before updateControls below, which shows the settings through the bound
    // controls.
    userGraph.settings.BindControls(GraphSettingsControlsOf(*ui));

    ui->graphElements->defaultColor = MUserGraphElement::DefaultColour;
    ui->graphElements->setAllColors(MUserGraphElement::DefaultColour);

    // Connected after the colours are set, so the setup above cannot start a redraw; the first one
    // is the explicit call below.
    connect(&userGraph.settings, &MGraphSettings::changedByUser, this, &MAddGraphToChoiceDlg::redrawPreview);
    connect(ui->graphElements, &MUserGraphElementListWidget::changedByUser, this,
            &MAddGraphToChoiceDlg::redrawPreview);

    updateControls();
    redrawPreview();
}

MAddGraphToChoiceDlg::~MAddGraphToChoiceDlg()
{
    // The form's widgets still exist here, since child widgets are deleted by the base class
    // destructor, after this body.
    StoreLengthUnit(ui->physicalUnits);
}

// The list goes into its editor before the redraw, because redrawPreview draws the editor's list
// and not the one in the record.
void MAddGraphToChoiceDlg::setGraph(const MUserChoiceGraph& graph)
{
    userGraph = graph;
    ui->graphElements->setElements(graph.elements);
    updateControls();
    redrawPreview();
}

// Edits in the list reach userGraph.elements only here; between calls the record may hold an older
// list.
MUserChoiceGraph MAddGraphToChoiceDlg::graph()
{
    userGraph.elements = ui->graphElements->elementList;
    return userGraph;
}

void MAddGraphToChoiceDlg::updateControls()
{
    userGraph.settings.ShowInControls();
    // Through clicked only: checking from here writes nothing back.
    (userGraph.belowText == 1 ? ui->below : ui->above)->setChecked(true);
}

// Each redraw builds a new graph and hands it over to the stack, so all drawing on it has to be
// done before PreviewStack is called. With belowText 1 the text goes to row 0 and the graph to row
// 2.
void MAddGraphToChoiceDlg::redrawPreview()
{
    MGeometryGraph* graph = userGraph.settings.CreateGraph();
    ui->graphElements->elementList.DrawAll(*graph);
    // The record's position, not the radio buttons'; a blank row between, unlike the worksheet's choice.
    ui->preview->setMathList(PreviewStack(tr("<Choice Text>"), graph, userGraph.belowText == 1));
    ui->graphElements->updateControls();
}

// setupUi connects this slot by its name, so renaming the button or the slot breaks the link
// without a compile error. The same holds for the other on_ slots.
void MAddGraphToChoiceDlg::on_above_clicked(bool checked)
{
    if (!checked)
        return;
    userGraph.belowText = 0;
    redrawPreview();
}

void MAddGraphToChoiceDlg::on_below_clicked(bool checked)
{
    if (!checked)
        return;
    userGraph.belowText = 1;
    redrawPreview();
}

// Also connected by name, to the help button of the button box.
void MAddGraphToChoiceDlg::on_buttonBox_helpRequested()
{
    OpenHelpPage(3, this);
}
