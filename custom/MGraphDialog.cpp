// MGraphDialog: construction, the length unit, the preview and the window's keys.
#include "MGraphDialog.h"

#include "MPrintableWidget.h"
#include "MUserGraphElementListWidget.h"
#include "MUserGraphElementWidget.h"
#include "OpenHelpPage.h"
#include "UserGraphColors.h"

#include "MGeometryGraph.h"

#include "MMathList.h"

#include "ui_MGraphDialog.h"

#include <QtCore/QSettings>
#include <QtGui/QIcon>
#include <QtGui/QKeyEvent>

namespace MGraphDialogWindow {

const char* const UnitKey = "Defaults/MarginUnits";
constexpr double StandardSizeInches = 4.0;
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

    // The icon has pictures for both of these; other ratios would blur it.
    const qreal ratio = devicePixelRatioF();
    const QIcon resize(QStringLiteral(":/res/Toolbar/office-resize.ico"));
    if (ratio <= 1.0) {
        ui->sizeLabel->setPixmap(resize.pixmap(QSize(16, 16)));
        ui->sizeLabel->setFixedSize(16, 16);
    } else if (ratio == 2.0) {
        ui->sizeLabel->setPixmap(resize.pixmap(QSize(15, 15)));
        ui->sizeLabel->setFixedSize(15, 15);
    } else {
        ui->sizeLabel->setPixmap(QPixmap());
    }

    // Before the controls are bound: choosing the unit converts nothing yet.
    const int unit = QSettings().value(QLatin1String(UnitKey), 0).toInt();
    ui->physicalUnits->setCurrentIndex(unit == 1 ? 1 : 0);

    graphSettings.SetStandardSize(StandardSizeInches, StandardSizeInches);
    bindGraphSettings();
    graphSettings.SetPhysicalSize(Size, Size);
    graphSettings.SetRanges(-Range, Range, -Range, Range);

    MUserGraphElementListWidget* elements = graphElements();
    elements->defaultColor = UserGraphPalette::Red;
    elements->addElementWidget();
    const QList<MUserGraphElementWidget*> rows = elements->elementWidgets();
    const int32_t colours[] = { UserGraphPalette::DarkBlue, UserGraphPalette::Green, UserGraphPalette::Purple };
    for (int i = 0; i < 3 && i < rows.size(); ++i)
        rows[i]->setColor(ColorFromElement(colours[i]));

    connect(&graphSettings, &MGraphSettings::changedByUser, this, &MGraphDialog::redrawPreview);
    connect(elements, &MUserGraphElementListWidget::changedByUser, this, &MGraphDialog::redrawPreview);

    graphSettings.ShowInControls();
    redrawPreview();
}

MGraphDialog::~MGraphDialog()
{
    QSettings().setValue(QLatin1String(MGraphDialogWindow::UnitKey), ui->physicalUnits->currentIndex());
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
    GraphSettingsControls c;
    c.physicalWidth = ui->physicalWidth;
    c.physicalHeight = ui->physicalHeight;
    c.physicalUnits = ui->physicalUnits;
    c.bigger = ui->bigger;
    c.smaller = ui->smaller;
    c.resetPhysicalSize = ui->resetPhysicalSize;
    c.xMin = ui->xMin;
    c.xMax = ui->xMax;
    c.xUnits = ui->xUnits;
    c.yMin = ui->yMin;
    c.yMax = ui->yMax;
    c.yUnits = ui->yUnits;
    c.logicalSizePresets = ui->logicalSizePresets;
    c.labelAxes = ui->labelAxes;
    c.labelScale = ui->labelScale;
    c.drawGrid = ui->drawGrid;
    c.fractionalGridlines = ui->fractionalGridlines;
    c.squareAspectRatio = ui->squareAspectRatio;
    graphSettings.BindControls(c);
}

MMathList MGraphDialog::DrawnGraph()
{
    MGeometryGraph* graph = graphSettings.CreateGraph();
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
    OpenHelpPage(4);
}
