// MGraphDialog: the reset and the simple and advanced example graphs.
#include "MGraphDialog.h"

#include "MUserGraphElementListWidget.h"
#include "MUserGraphElementWidget.h"
#include "UserGraphColors.h"

#include "RandomNumbers.h"

namespace MGraphDialogExamples {

// Picks an example at random, resets the plane and rows, applies the example's differences and
// shows the result. The menu slots pass NextExample's number to a loader, which calls resetGraph
// first, then SetRow and the settings, and ShowExample last. The memories of shown examples are
// shared by the windows, while the plane and rows belong to one window.
constexpr int SimpleCount = 11;
// Both counts have to match the loaders' case labels, 1 to 11 and 1 to 9. A larger count would let
// a number reach the default case, which shows just the reset graph.
constexpr int AdvancedCount = 9;
// Shows the most at once; not a first impression.
constexpr int NotFirstAdvanced = 6;

// What the run has shown, shared by every window: the last two of each kind.
int lastSimpleExample = 0;
// Zero means nothing shown yet; it can't block a draw, because draws start at 1.
int previousSimpleExample = 0;
int lastAdvancedExample = 0;
int previousAdvancedExample = 0;

// A number from 1 to count that is neither of the last two, and while nothing has been shown, not
// avoidFirst; the memories move on.
int NextExample(int count, int& last, int& previous, int avoidFirst)
{
    int n = 0;
    // Needs a count of at least 3: with two numbers both remembered, the loop would never end.
    // With last 4 and previous 9, a draw of 9 is repeated and a draw of 7 accepted, leaving last 7
    // and previous 4.
    do {
        n = RandomInt(1, count);
    } while (n == last || n == previous || (last == 0 && n == avoidFirst));
    // The old last has to move before it is overwritten, or both memories would hold the same
    // number.
    previous = last;
    last = n;
    return n;
}

int32_t ResetColour(int row)
{
    using namespace UserGraphPalette;
    const int32_t colours[] = { DarkBlue, Green, Purple, Red };
    // Row 3 gets Red; row 4 and beyond, like a negative row, get DarkGrey.
    return row >= 0 && row < 4 ? colours[row] : DarkGrey;
}

} // namespace MGraphDialogExamples

void MGraphDialog::ForgetExamples()
{
    using namespace MGraphDialogExamples;
    // With last at 0, the rule about the first advanced example applies again.
    lastSimpleExample = previousSimpleExample = lastAdvancedExample = previousAdvancedExample = 0;
}

// Changes the settings and rows without calling ShowInControls or redrawPreview; the loaders leave
// that to ShowExample.
void MGraphDialog::resetGraph()
{
    graphSettings.SetPhysicalSize(5760, 5760);
    graphSettings.SetRanges(-10, 10, -10, 10);
    graphSettings.SetUnits(1, 1);
    graphSettings.SetAxisOptions(1, 1, 0, 1, 0);
    const QList<MUserGraphElementWidget*> rows = graphElements()->elementWidgets();
    // Goes through all rows, not just the first four, so no command from an earlier graph is drawn
    // with the next one.
    for (int i = 0; i < rows.size(); ++i) {
        rows[i]->element.SetCommand(CString());
        rows[i]->element.SetThickness(1.0);
        rows[i]->setColor(ColorFromElement(MGraphDialogExamples::ResetColour(i)));
    }
}

void MGraphDialog::SetRow(int i, const char* command, int32_t colour, double thickness)
{
    MUserGraphElementListWidget* list = graphElements();
    // With two rows and i = 3 this adds two. A negative i adds none, and value() then returns
    // null, which ends the method below.
    while (list->elementWidgets().size() <= i)
        list->addElementWidget();
    MUserGraphElementWidget* row = list->elementWidgets().value(i);
    if (!row)
        return;
    row->element.SetCommand(command);
    row->element.SetThickness(thickness);
    row->setColor(ColorFromElement(colour));
}

void MGraphDialog::SetRow(int i, const char* command, double thickness)
{
    // Takes the colour resetGraph gives this row, so an example without colours keeps the usual
    // ones.
    SetRow(i, command, MGraphDialogExamples::ResetColour(i), thickness);
}

void MGraphDialog::ShowExample()
{
    graphSettings.ShowInControls();
    graphElements()->updateControls();
    redrawPreview();
}

void MGraphDialog::on_actionSimple_example_triggered()
{
    using namespace MGraphDialogExamples;
    // The 0 excludes nothing, since no draw gives 0: any simple example may come first.
    LoadSimpleExample(NextExample(SimpleCount, lastSimpleExample, previousSimpleExample, 0));
}

void MGraphDialog::on_actionAdvanced_example_triggered()
{
    using namespace MGraphDialogExamples;
    LoadAdvancedExample(NextExample(AdvancedCount, lastAdvancedExample, previousAdvancedExample, NotFirstAdvanced));
}

void MGraphDialog::LoadSimpleExample(int n)
{
    // Each case states only what differs from the reset plane, so the reset has to come before the
    // switch.
    resetGraph();
    switch (n) {
    case 1:
        SetRow(0, "xx - 2");
        break;
    case 2:
        SetRow(0, "x = (y+2)(y-1)(y-3)/2");
        break;
    case 3:
        SetRow(0, "y < -x/2 + 1");
        break;
    case 4:
        SetRow(0, "circle(2, 1, 3)", 1.5);
        break;
    case 5:
        SetRow(0, "triangle(4, 4, 5, -5, -3, 3)", 1.5);
        break;
    case 6:
        SetRow(0, "(1, 1)");
        SetRow(1, "(2, 1)");
        SetRow(2, "(3, 2)");
        SetRow(3, "(4, 2)");
        break;
    case 7:
        SetRow(0, "line(-5, -4, 7, 3)");
        break;
    case 8:
        SetRow(0, "rectangle(-1, -1, 3, 5)", 1.5);
        break;
    case 9:
        SetRow(0, "ellipse(2, 2, 4, 2)");
        break;
    case 10:
        SetRow(0, "system(y < x+1, y >= -2x)");
        break;
    case 11:
        SetRow(0, "arc(2, 2, 5, 180, 270)");
        break;
    default:
        // An unknown number leaves the reset graph, which is still shown below.
        break;
    }
    ShowExample();
}

void MGraphDialog::LoadAdvancedExample(int n)
{
    using namespace UserGraphPalette;
    resetGraph();
    MGraphSettings& s = graphSettings;
    switch (n) {
    case 1:
        SetRow(0, "e^-xx", DarkBlue, 1.0);
        // The last two arguments run from -3 to 0, 0 to 1 and 1 to 3, so the three shaded pieces
        // meet without a gap.
        SetRow(1, "shadebetween(e^-xx, 0, -3, 0)", BrightRed, 1.0);
        SetRow(2, "shadebetween(e^-xx, 0, 0, 1)", Yellow, 1.0);
        SetRow(3, "shadebetween(e^-xx, 0, 1, 3)", Green, 1.0);
        // Both axes get the same scale: 10368 / 6 = 3456 / 2 = 1728 twips per unit.
        s.SetPhysicalSize(10368, 3456);
        s.SetRanges(-3, 3, 0, 2);
        break;
    case 2:
        SetRow(0, "x(x+1)(x-2)", DarkBlue, 1.5);
        // The circle of curvature of the cubic at (-1, 0). There the slope is 3 and the second
        // derivative -8, so the radius is (1 + 9)^(3/2) / 8 and the centre (-1 + 30/8, -10/8) =
        // (11/4, -5/4). The next row is the tangent at that point.
        SetRow(1, "circle(11/4, -5/4, 10^(3/2)/8)", Green, 0.65);
        SetRow(2, "3(x+1)", BrightRed, 1.0);
        SetRow(3, "(-1, 0)", DarkBlue, 1.5);
        s.SetPhysicalSize(5760, 5760);
        s.SetRanges(-4, 8, -7, 6);
        s.squareAspectRatio = 1;
        s.noFractionalGridlines = 1;
        break;
    case 3:
        SetRow(0, "arc(0, 0, 8, 45, 135)", DarkBlue, 1.0);
        SetRow(1, "line(0, 0, 4sqrt(2), 4sqrt(2))", DarkBlue, 1.0);
        SetRow(2, "line(0, 0, -4sqrt(2), 4sqrt(2))", DarkBlue, 1.0);
        // The limits are where the circle of radius 8 meets y = |x|: at x = 4sqrt(2), sqrt(64 -
        // 32) = 4sqrt(2).
        SetRow(3, "shadebetween(sqrt(64-xx), abs(x), -4sqrt(2), 4sqrt(2))", Yellow, 1.0);
        s.squareAspectRatio = 1;
        s.noFractionalGridlines = 1;
        break;
    case 4:
        // The part of the ring between radii 6 and 8 that lies above both lines; the next row is
        // its mirror image below the x axis.
        SetRow(0, "system(y <= sqrt(64-xx), y >= sqrt(36 -xx), y > 7x/8, y > -7x/8)", DarkBlue, 1.0);
        SetRow(1, "system(y >= -sqrt(64-xx), y <= -sqrt(36 -xx), y < 7x/8, y < -7x/8)", DarkBlue, 1.0);
        break;
    case 5:
        SetRow(0, "sin(2x)/x");
        s.SetPhysicalSize(8640, 5760);
        s.SetRanges(-12, 12, -1, 3);
        s.xUnits = 3;
        break;
    case 6:
        SetRow(0, "ellipse(50, 60, 40, 50)", Green, 1.5);
        SetRow(1, "circle(35, 70, 7)", Green, 1.5);
        SetRow(2, "circle(65, 70, 7)", Green, 1.5);
        SetRow(3, "arc(50, 50, 20, 235, 330)", Green, 1.5);
        // Keeps the scales equal: 5760 / 100 = 6336 / 110 = 57.6 twips per unit.
        s.SetPhysicalSize(5760, 6336);
        s.SetRanges(0, 100, 0, 110);
        s.SetAxisOptions(0, 0, 0, 0, 1);
        break;
    case 7:
        SetRow(0, "1/(1+e^-1.9x)", BrightRed, 1.5);
        SetRow(1, "1/(1+e^-2.0x)", Rose, 1.5);
        SetRow(2, "1/(1+e^-2.1x)", Magenta, 1.5);
        SetRow(3, "1/(1+e^-2.2x)", Violet, 1.5);
        s.SetPhysicalSize(8640, 5760);
        s.SetRanges(-4, 4, 0, 1);
        break;
    case 8:
        SetRow(0, "sin(x)", Black, 1.5);
        // Taylor polynomials of sin(x) of degree 5, 7 and 9, with the divisors 3! = 6, 5! = 120,
        // 7! = 5040 and 9! = 362880.
        SetRow(1, "x - (x^3)/6 + (x^5)/120", DarkBlue, 1.0);
        SetRow(2, "x - (x^3)/6 + (x^5)/120 - (x^7)/5040", Green, 1.0);
        SetRow(3, "x - (x^3)/6 + (x^5)/120 - (x^7)/5040 + (x^9)/362880", Red, 1.0);
        s.SetPhysicalSize(8640, 5760);
        s.SetRanges(-8, 8, -3, 3);
        s.xUnits = 3;
        break;
    case 9:
        // Each triangle starts at the corner where the one before ends, 3 across and 2 up, so the
        // line of slope 2/3 in the last row passes through (1, 0), (4, 2), (7, 4) and (10, 6).
        SetRow(0, "triangle(1, 0, 1, 2,   4, 2)", Red, 1.5);
        SetRow(1, "triangle(4, 2, 4, 4,   7, 4)", Red, 1.5);
        SetRow(2, "triangle(7, 4, 7, 6, 10, 6)", Red, 1.5);
        SetRow(3, "(2/3)(x-1)", DarkBlue, 1.5);
        s.SetPhysicalSize(7200, 6192);
        s.SetRanges(-2, 12, -4, 8);
        s.squareAspectRatio = 1;
        s.noFractionalGridlines = 1;
        break;
    default:
        break;
    }
    ShowExample();
}
