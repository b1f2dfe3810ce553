// GraphDialogParts: what the graphing utility and the two add-graph dialogs share.
#include "GraphDialogParts.h"

#include "MGeometryGraph.h"

#include "MMathList.h"
#include "MVerticalList.h"

#include "MMathObject.h"

#include <QtCore/QSettings>
#include <QtGui/QIcon>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>

namespace GraphDialogPartsUnits {

// Reading and storing share this key, so the unit left by one dialog is the one the next dialog
// shows.
const char* const UnitKey = "Defaults/MarginUnits";

} // namespace GraphDialogPartsUnits

void ShowSizePicture(QLabel* label, const QWidget* window)
{
    // The icon has pictures for both of these; other ratios would blur it.
    const qreal ratio = window->devicePixelRatioF();
    const QIcon resize(QStringLiteral(":/res/Toolbar/office-resize.ico"));
    if (ratio <= 1.0) {
        label->setPixmap(resize.pixmap(QSize(16, 16)));
        label->setFixedSize(16, 16);
    } else if (ratio == 2.0) {
        label->setPixmap(resize.pixmap(QSize(15, 15)));
        label->setFixedSize(15, 15);
    } else {
        // An empty pixmap clears the label, whose size stays as the form set it.
        label->setPixmap(QPixmap());
    }
}

void ShowStoredLengthUnit(QComboBox* units)
{
    // A missing entry reads as 0, and a stored value other than 1 also selects the first unit.
    const int unit = QSettings().value(QLatin1String(GraphDialogPartsUnits::UnitKey), 0).toInt();
    units->setCurrentIndex(unit == 1 ? 1 : 0);
}

void StoreLengthUnit(const QComboBox* units)
{
    // With nothing selected the index is -1, which is shown as the first unit next time.
    QSettings().setValue(QLatin1String(GraphDialogPartsUnits::UnitKey), units->currentIndex());
}

MMathList PreviewStack(const QString& text, MGeometryGraph* graph, bool textFirst)
{
    auto* stack = new MVerticalList;
    stack->EnsureRows(3);
    // The text takes row 0 or 2 and the graph takes 2 - textRow, the opposite end: text first
    // gives text 0, graph 2. Row 1 keeps the blank between them either way.
    const int textRow = textFirst ? 0 : 2;
    stack->GetRow(textRow, true)->Add(MMathObject(CString(text)));
    stack->GetRow(1, true)->Add(MMathObject(" "));
    stack->GetRow(2 - textRow, true)->AddShape(graph);
    MMathList list;
    list.AddOwned(new MMathObject(stack));
    return list;
}
