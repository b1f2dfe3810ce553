// GraphDialogParts: what the graphing utility and the two add-graph dialogs share: the bound panel,
// its size picture and the length unit kept in the settings.
#pragma once

#include "GraphSettingsControls.h"

class MGeometryGraph;
class MMathList;
class QComboBox;
class QLabel;
class QString;
class QWidget;

// The eighteen panel controls of any form that holds the graph settings panel under their own names.
template <class Form>
GraphSettingsControls GraphSettingsControlsOf(const Form& ui)
{
    GraphSettingsControls c;
    c.physicalWidth = ui.physicalWidth;
    c.physicalHeight = ui.physicalHeight;
    c.physicalUnits = ui.physicalUnits;
    c.bigger = ui.bigger;
    c.smaller = ui.smaller;
    c.resetPhysicalSize = ui.resetPhysicalSize;
    c.xMin = ui.xMin;
    c.xMax = ui.xMax;
    c.xUnits = ui.xUnits;
    c.yMin = ui.yMin;
    c.yMax = ui.yMax;
    c.yUnits = ui.yUnits;
    c.logicalSizePresets = ui.logicalSizePresets;
    c.labelAxes = ui.labelAxes;
    c.labelScale = ui.labelScale;
    c.drawGrid = ui.drawGrid;
    c.fractionalGridlines = ui.fractionalGridlines;
    c.squareAspectRatio = ui.squareAspectRatio;
    return c;
}

// The size picture of the panel at the window's device pixel ratio: 16 x 16 at 1 or less, 15 x 15 at 2,
// none at any other ratio (the icon has no picture for it).
void ShowSizePicture(QLabel* label, const QWidget* window);
// The stored length unit ("Defaults/MarginUnits": 0 inches, 1 centimetres) into the unit box, before
// the panel is bound, so nothing is converted; and the unit shown back into the settings.
void ShowStoredLengthUnit(QComboBox* units);
void StoreLengthUnit(const QComboBox* units);

// A dialog's preview: one object holding a stack of three rows, the placeholder text, a blank and the
// graph (owned by the stack from here on), or the graph first.
MMathList PreviewStack(const QString& text, MGeometryGraph* graph, bool textFirst);
