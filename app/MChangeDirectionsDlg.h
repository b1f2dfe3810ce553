// MChangeDirectionsDlg: edits a question set's directions with a preview of how they print.
#pragma once

#include "CString.h"

#include <QtWidgets/QDialog>

namespace Ui {
class MChangeDirectionsDlg;
}
class MMathListWidget;

// The stored directions change only when the dialog is accepted (or through setDirections).
class MChangeDirectionsDlg : public QDialog
{
    Q_OBJECT

public:
    explicit MChangeDirectionsDlg(QWidget* parent = nullptr);
    ~MChangeDirectionsDlg() override;

    CString directions() const { return m_directions; }
    MMathListWidget* preview() const;

public slots:
    void setDirections(CString str);

private slots:
    void on_plainTextEdit_textChanged();
    void on_MChangeDirectionsDlg_accepted();

private:
    void UpdatePreview();

    CString m_directions;
    Ui::MChangeDirectionsDlg* m_ui;
};
