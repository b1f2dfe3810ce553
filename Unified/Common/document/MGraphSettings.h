// MGraphSettings: the coordinate plane of a user graph (size on the page, window, units, axis names and
// drawing options), its record, the graph it makes, and the settings panel bound to it.
#pragma once

#include "GraphSettingsControls.h"

#include "CString.h"

#include <QtCore/QObject>

#include <cstdint>

class CArchive;
class MGeometryGraph;
class QAction;

// Sizes in twips, the window in whole axis units. The bound panel and the standard size belong to the
// object, not to its value: copies neither take nor change them. Unit codes: 1 plain numbers,
// 2 degrees, 3 radians in multiples of pi.
class MGraphSettings : public QObject
{
    Q_OBJECT

public:
    static constexpr double TwipsPerInch = 1440.0;
    static constexpr double TwipsPerCentimetre = 1440.0 / 2.54;
    // The largest size and window end any panel offers.
    static constexpr double MaxPhysicalSize = 90 * TwipsPerInch;
    static constexpr int32_t MaxWindowEnd = 1000000;

    MGraphSettings();
    MGraphSettings(const MGraphSettings& other);
    MGraphSettings& operator=(const MGraphSettings& other);
    ~MGraphSettings() override;

    // Schema 1 and the sixteen values in member order; a later schema raises the future-version error.
    // Values no panel offers are repaired after reading, with a warning in the log.
    virtual void Serialize(CArchive& ar);

    // A new plane named graphName with the window, page size, axis names, axes, grid and scale; the
    // caller owns it. Values no panel offers are drawn as repaired, so any record gives a bounded graph.
    MGeometryGraph* CreateGraph() const;

    void SetPhysicalSize(double width, double height);
    void SetRanges(int32_t xmin, int32_t xmax, int32_t ymin, int32_t ymax);
    void SetAxisOptions(int32_t labelAxesFlag, int32_t drawGridFlag, int32_t squareAspectRatioFlag,
                        int32_t labelScaleFlag, int32_t noFractionalGridlinesFlag);
    void SetUnits(int32_t xUnitCode, int32_t yUnitCode);
    // Inches; what the panel's "Reset" restores.
    void SetStandardSize(double width, double height);

    // A size that is not a positive finite number (the default size instead) or above MaxPhysicalSize,
    // a window end on the wrong side of 0 or beyond MaxWindowEnd, a unit code outside 1-3 (plain
    // numbers instead), a flag outside 0-1 (1 instead of any other non-zero value). Returns what was
    // changed, "member old -> new" each, or an empty text.
    CString RepairUnofferedValues();
    // A flag outside 0-1 becomes 1, noted in changes as above; shared with the graph records.
    static void RepairFlag(CString& changes, const char* member, int32_t& flag);

    // ---- The panel (MGraphSettingsPanel.cpp)
    // Stores the controls, connects them and gives the preset button its menu; once, before ShowInControls.
    void BindControls(const GraphSettingsControls& controls);
    const GraphSettingsControls& BoundControls() const { return m_controls; }
    // The members in the controls, no signal reaching a slot; the length unit shown stays.
    void ShowInControls();
    // The window ends and, where a unit is chosen, the unit codes from the controls.
    void ReadRangeControls();

    double physicalWidth = 2880;
    double physicalHeight = 2880;
    int32_t xMin = -8;
    int32_t xMax = 8;
    int32_t yMin = -8;
    int32_t yMax = 8;
    int32_t xUnits = 1;
    int32_t yUnits = 1;
    CString xAxisName = "x";
    CString yAxisName = "y";
    CString graphName;
    int32_t labelAxes = 1;
    int32_t drawGrid = 1;
    int32_t squareAspectRatio = 0;
    int32_t labelScale = 1;
    // 1: no gridlines between whole units; the panel's "Fractional gridlines" box shows the opposite.
    int32_t noFractionalGridlines = 0;

signals:
    void changedByUser();

protected slots:
    void physicalWidth_valueChanged(double value);
    void physicalHeight_valueChanged(double value);
    void physicalUnits_currentIndexChanged(int index);
    void bigger_clicked();
    void smaller_clicked();
    void resetPhysicalSize_clicked();
    void xMin_valueChanged(int value);
    void xMax_valueChanged(int value);
    void xUnits_currentIndexChanged(int index);
    void yMin_valueChanged(int value);
    void yMax_valueChanged(int value);
    void yUnits_currentIndexChanged(int index);
    void LogicalPresetSize_clicked(QAction* action);
    void labelAxes_clicked(bool checked);
    void labelScale_clicked(bool checked);
    void drawGrid_clicked(bool checked);
    void fractionalGridlines_clicked(bool checked);
    void squareAspectRatio_clicked(bool checked);

private:
    void CopyValues(const MGraphSettings& other);
    // The panel's length unit; inches without a bound unit box.
    bool ShowsCentimetres() const;
    // Twips per shown unit of that length unit.
    double Factor() const;
    // Both size boxes set to the values (shown units, no signal), then both sizes stored from what they show.
    void StoreShownSize(double width, double height);

    GraphSettingsControls m_controls;
    double standardWidth = 0;
    double standardHeight = 0;
};
