// MNotificationsDlg: shows one notification's picture with a Close button; a click opens its address.
#pragma once

#include "MFixedSizeDialog.h"

#include <QtCore/QUrl>

class QPixmap;

namespace Ui {
class MNotificationsDlg;
}

// Only an http or https address is opened, in the browser, as often as the picture is clicked; the dialog
// stays open.
class MNotificationsDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    MNotificationsDlg(const QPixmap& picture, const QUrl& clickUrl, QWidget* parent = nullptr);
    ~MNotificationsDlg() override;

    Ui::MNotificationsDlg* form() const { return m_ui; }

private slots:
    void imageLabel_clicked();

private:
    Ui::MNotificationsDlg* m_ui;
    QUrl m_clickUrl;
};
