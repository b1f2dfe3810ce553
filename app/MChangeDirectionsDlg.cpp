// MChangeDirectionsDlg: edits a question set's directions with a preview of how they print.
#include "MChangeDirectionsDlg.h"

#include "ui_MChangeDirectionsDlg.h"

#include "MDocument.h"
#include "MMathList.h"
#include "MMathListWidget.h"
#include "NumberHelpers.h"

MChangeDirectionsDlg::MChangeDirectionsDlg(QWidget* parent)
    : QDialog(parent, Qt::WindowFlags())
    , m_ui(new Ui::MChangeDirectionsDlg)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_ui->setupUi(this);
}

MChangeDirectionsDlg::~MChangeDirectionsDlg()
{
    delete m_ui;
}

MMathListWidget* MChangeDirectionsDlg::preview() const
{
    return m_ui->preview;
}

void MChangeDirectionsDlg::setDirections(CString str)
{
    if (str == m_directions)
        return;
    m_directions = str;
    // The editor's signal brings the preview up to date.
    const QSignalBlocker blocker(m_ui->plainTextEdit);
    m_ui->plainTextEdit->setPlainText(QString::fromUtf8(str.GetString()));
    UpdatePreview();
}

void MChangeDirectionsDlg::on_plainTextEdit_textChanged()
{
    UpdatePreview();
}

void MChangeDirectionsDlg::on_MChangeDirectionsDlg_accepted()
{
    m_directions = CString(m_ui->plainTextEdit->toPlainText().toUtf8().constData());
}

void MChangeDirectionsDlg::UpdatePreview()
{
    // Directions print bold across seven eighths of the usable width.
    const int width = MulDivRounded(MDocument::Current()->GetUsableSize().x, 35, 40);
    MMathList list;
    list.SetMarkup(CString(m_ui->plainTextEdit->toPlainText().toUtf8().constData()), width);
    list.SetFontWeight(700);
    m_ui->preview->setList(list);
}
