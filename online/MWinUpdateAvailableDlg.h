// MWinUpdateAvailableDlg: tells the user at start-up that a newer version is out and offers "Update Now".
#pragma once

#include "MFixedSizeDialog.h"

namespace Ui {
class MWinUpdateAvailableDlg;
}

// Whichever button closes it, "Stop automatically checking for updates" decides the automatic check from then
// on: ticked turns it off, unticked on.
class MWinUpdateAvailableDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    explicit MWinUpdateAvailableDlg(QWidget* parent = nullptr);
    ~MWinUpdateAvailableDlg() override;

    Ui::MWinUpdateAvailableDlg* form() const { return m_ui; }

    void setNewVersion(const QString& version);

private slots:
    void on_details_linkActivated(const QString& link);

private:
    Ui::MWinUpdateAvailableDlg* m_ui;
};
