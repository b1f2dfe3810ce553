// MPreferencePageGeneral: page numbers, update and notification options, the merge method and line thickness.
#include "MPreferencePageGeneral.h"

#include "ui_MPreferencePageGeneral.h"

#include "MConfigureProxyHook.h"
#include "MExpression.h"
#include "MGeometryGraph.h"
#include "MPreferences.h"

#include <cmath>

namespace {

// Edits the general options in the working copy and shows the chosen line thickness on a sample
// graph. The thickness box works by row: this table turns a row into a thickness, and fillControls
// searches it for the way back. Whenever the thickness box changes or the controls are refilled,
// updatePreview builds a new graph and widens or narrows its lines by previewScale, which compares
// the working copy with the preferences in force.
const double kThicknesses[] = { 1.0, 1.4, 2.0 };

} // namespace

MPreferencePageGeneral::MPreferencePageGeneral(MPreferences* workingCopy, QWidget* parent)
    : MPreferencePage(workingCopy, parent)
    , m_ui(new Ui::MPreferencePageGeneral)
{
    m_ui->setupUi(this);
    m_ui->diagramPreview->setMargin(10);
    m_ui->diagramPreview->updateGeometry();
    // The box is hidden, yet fillControls still sets it and restoreDefaults still resets its
    // preference.
    m_ui->showNotifications->hide();
    // The proxy dialog belongs to the online services; without them there is nothing to configure.
    const bool canConfigureProxy = ConfigureProxyDialog() != nullptr;
    m_ui->networkSettingsLabel->setVisible(canConfigureProxy);
    m_ui->proxySettings->setVisible(canConfigureProxy);
    m_ui->line_3->setVisible(canConfigureProxy);
    fillControls();
}

MPreferencePageGeneral::~MPreferencePageGeneral()
{
    delete m_ui;
}

void MPreferencePageGeneral::fillControls()
{
    m_ui->printPageNumbers->setChecked(m_preferences->m_pageNum != 0);
    m_ui->checkForUpdates->setChecked(m_preferences->m_autoCheckForUpdates != 0);
    m_ui->showNotifications->setChecked(m_preferences->m_showNotifications != 0);
    for (int i = 0; i < 3; ++i) {
        // The comparison allows for rounding in the stored number. A thickness outside the table,
        // such as 1.7, matches no row, so the box keeps its row and the stored value is kept.
        if (std::fabs(m_preferences->m_lineThickness - kThicknesses[i]) < 1e-13)
            m_ui->lineBoldness->setCurrentIndex(i);
    }
    // A method outside 0 to 2 leaves both the box and the stored value untouched.
    if (m_preferences->m_mergeMethod >= 0 && m_preferences->m_mergeMethod <= 2)
        m_ui->mergeMethodCombo->setCurrentIndex(m_preferences->m_mergeMethod);
    // The explicit call is needed because setting a row that is already current emits no signal,
    // so the thickness slot would not redraw.
    updatePreview();
}

void MPreferencePageGeneral::restoreDefaults()
{
    MPreferences defaults;
    // The defaults reach only the working copy; the preferences in force, which previewScale
    // divides by, stay as they are.
    defaults.SetDefaults();
    m_preferences->m_pageNum = defaults.m_pageNum;
    m_preferences->m_autoCheckForUpdates = defaults.m_autoCheckForUpdates;
    m_preferences->m_showNotifications = defaults.m_showNotifications;
    m_preferences->m_lineThickness = defaults.m_lineThickness;
    m_preferences->m_mergeMethod = defaults.m_mergeMethod;
    fillControls();
}

double MPreferencePageGeneral::previewScale() const
{
    // Drawing multiplies pen widths by the application's thickness; a stored value of 0 or below
    // (only an edited settings store gives one) counts as 1, as it must not divide the preview.
    double applied = MPreferences::Current()->m_lineThickness;
    // Written as a negation so that a NaN also falls back to 1.
    if (!(applied > 0.0))
        applied = 1.0;
    double chosen = m_preferences->m_lineThickness;
    if (!(chosen > 0.0))
        chosen = 1.0;
    // Choosing 2.0 while 1.0 is in force gives 2. Choosing 1.0 while 2.0 is in force gives 0.5,
    // which cancels the doubling that drawing applies.
    return chosen / applied;
}

void MPreferencePageGeneral::updatePreview()
{
    // A new graph is built each time, so the scale acts on unscaled line widths and does not build
    // up over several changes.
    auto* graph = new MGeometryGraph(-8, 8, 0, 8, 5760.0, 2880.0, false, true, true, false, CString(), 1, 1, false);
    // The curve peaks at e^2, about 7.4, where x is 0 and falls towards 1 on both sides.
    CString text("e^(2/(1+xx))");
    MExpression function;
    function.ParseText(text);
    graph->GraphFunction(function, 0x00AA00, 0xFF0000, 1, 1, 1, 1, 0.01, nullptr);
    graph->AlignCorner(4);
    graph->ScaleLineWidths(previewScale());
    m_ui->diagramPreview->setGeometryElement(graph);
}

void MPreferencePageGeneral::on_printPageNumbers_clicked(bool checked)
{
    m_preferences->m_pageNum = checked ? 1 : 0;
}

void MPreferencePageGeneral::on_checkForUpdates_clicked(bool checked)
{
    m_preferences->m_autoCheckForUpdates = checked ? 1 : 0;
}

void MPreferencePageGeneral::on_showNotifications_clicked(bool checked)
{
    m_preferences->m_showNotifications = checked ? 1 : 0;
}

void MPreferencePageGeneral::on_mergeMethodCombo_currentIndexChanged(int index)
{
    // The row number is itself the stored method; -1, which Qt sends for no selection, is ignored.
    if (index >= 0 && index <= 2)
        m_preferences->m_mergeMethod = index;
}

void MPreferencePageGeneral::on_lineBoldness_currentIndexChanged(int index)
{
    // The check also keeps the index inside kThicknesses.
    if (index >= 0 && index <= 2)
        m_preferences->m_lineThickness = kThicknesses[index];
    updatePreview();
}

void MPreferencePageGeneral::on_proxySettings_linkActivated(const QString&)
{
    // The hook is fetched again at the click and tested, since it may have changed after the
    // constructor decided whether to show the link.
    if (ConfigureProxyHook configure = ConfigureProxyDialog())
        configure(this);
}
