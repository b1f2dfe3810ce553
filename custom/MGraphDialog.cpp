// MGraphDialog: construction, the length unit, the preview and the window's keys.
#include "MGraphDialog.h"

#include "GraphDialogParts.h"

#include "MPrintableWidget.h"
#include "MUserGraphElementListWidget.h"
#include "MUserGraphElementWidget.h"
#include "OpenHelpPage.h"
#include "UserGraphColors.h"

#include "MGeometryGraph.h"

#include "MMathList.h"

#include "ui_MGraphDialog.h"

#include <QtGui/QKeyEvent>

namespace MGraphDialogWindow {

// Ties the settings panel, the rows of commands and the preview together. The constructor fills
// the form, shows the stored length unit, binds the controls, sets the default plane and only then
// connects the change signals. A user's change in the panel or the rows leads to redrawPreview,
// which has DrawnGraph run every row on a new graph and then refreshes the rows. The destructor
// stores the length unit again.
constexpr double StandardSizeInches = 4.0;
// In twips, at 1440 to the inch: 5760 / 1440 = 4, the same length as StandardSizeInches.
constexpr double Size = 5760;
constexpr int32_t Range = 10;

} // namespace MGraphDialogWindow

MGraphDialog::MGraphDialog(QWidget* parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::MGraphDialog>())
{
    using namespace MGraphDialogWindow;
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->setupUi(this);

    ShowSizePicture(ui->sizeLabel, this);
    // Before the controls are bound: choosing the unit converts nothing yet.
    ShowStoredLengthUnit(ui->physicalUnits);

    graphSettings.SetStandardSize(StandardSizeInches, StandardSizeInches);
    bindGraphSettings();
    graphSettings.SetPhysicalSize(Size, Size);
    graphSettings.SetRanges(-Range, Range, -Range, Range);

    MUserGraphElementListWidget* elements = graphElements();
    elements->defaultColor = UserGraphPalette::Red;
    elements->addElementWidget();
    const QList<MUserGraphElementWidget*> rows = elements->elementWidgets();
    const int32_t colours[] = { UserGraphPalette::DarkBlue, UserGraphPalette::Green, UserGraphPalette::Purple };
    // The second bound covers a list with fewer than three rows; rows after the third are not
    // recoloured here.
    for (int i = 0; i < 3 && i < rows.size(); ++i)
        rows[i]->setColor(ColorFromElement(colours[i]));

    connect(&graphSettings, &MGraphSettings::changedByUser, this, &MGraphDialog::redrawPreview);
    connect(elements, &MUserGraphElementListWidget::changedByUser, this, &MGraphDialog::redrawPreview);

    graphSettings.ShowInControls();
    redrawPreview();
}

MGraphDialog::~MGraphDialog()
{
    // Members are destroyed after this body has run, so the form can still be read here.
    StoreLengthUnit(ui->physicalUnits);
}

MUserGraphElementListWidget* MGraphDialog::graphElements() const
{
    return ui->graphElements;
}

MPrintableWidget* MGraphDialog::graphPreview() const
{
    return ui->graphPreview;
}

void MGraphDialog::bindGraphSettings()
{
    graphSettings.BindControls(GraphSettingsControlsOf(*ui));
}

MMathList MGraphDialog::DrawnGraph()
{
    MGeometryGraph* graph = graphSettings.CreateGraph();
    // The rows draw before the graph is added, so the list receives a graph that already holds
    // their shapes.
    graphElements()->elementList.DrawAll(*graph);
    MMathList list;
    list.AddShape(graph);
    return list;
}

void MGraphDialog::redrawPreview()
{
    graphPreview()->setMathList(DrawnGraph());
    // The rows whose command failed show their dot, with the reason.
    graphElements()->updateControls();
}

void MGraphDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
}

void MGraphDialog::on_actionHelp_triggered()
{
    OpenHelpPage(4, this);
}
