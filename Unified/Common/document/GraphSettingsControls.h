// GraphSettingsControls: the eighteen controls of a graph settings panel, handed to MGraphSettings::BindControls.
#pragma once

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QPushButton;
class QSpinBox;

// The owner's form keeps the controls; the settings only point at them. A null control is left out.
struct GraphSettingsControls
{
    QDoubleSpinBox* physicalWidth = nullptr;
    QDoubleSpinBox* physicalHeight = nullptr;
    // Index 0 inches, 1 centimetres.
    QComboBox* physicalUnits = nullptr;
    QAbstractButton* bigger = nullptr;
    QAbstractButton* smaller = nullptr;
    QAbstractButton* resetPhysicalSize = nullptr;
    QSpinBox* xMin = nullptr;
    QSpinBox* xMax = nullptr;
    // Index = unit code - 1: "Decimal", "Degrees", "Radians".
    QComboBox* xUnits = nullptr;
    QSpinBox* yMin = nullptr;
    QSpinBox* yMax = nullptr;
    QComboBox* yUnits = nullptr;
    QPushButton* logicalSizePresets = nullptr;
    QCheckBox* labelAxes = nullptr;
    QCheckBox* labelScale = nullptr;
    QCheckBox* drawGrid = nullptr;
    // Checked means noFractionalGridlines is 0.
    QCheckBox* fractionalGridlines = nullptr;
    QCheckBox* squareAspectRatio = nullptr;
};
