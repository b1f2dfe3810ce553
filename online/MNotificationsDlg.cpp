// MNotificationsDlg: shows one notification's picture with a Close button; a click opens its address.
#include "MNotificationsDlg.h"

#include "ui_MNotificationsDlg.h"

#include "MBrowser.h"
#include "OnlineHosts.h"

MNotificationsDlg::MNotificationsDlg(const QPixmap& picture, const QUrl& clickUrl, QWidget* parent)
    : MFixedSizeDialog(parent)
    , m_ui(new Ui::MNotificationsDlg)
    , m_clickUrl(clickUrl)
{
    m_ui->setupUi(this);
    m_ui->imageLabel->setPixmap(picture);
    if (IsWebAddress(m_clickUrl))
        m_ui->imageLabel->setCursor(Qt::PointingHandCursor);
    connect(m_ui->imageLabel, &MClickableLabel::clicked, this, &MNotificationsDlg::imageLabel_clicked);
}

MNotificationsDlg::~MNotificationsDlg()
{
    delete m_ui;
}

void MNotificationsDlg::imageLabel_clicked()
{
    // Any other scheme could start a program or open a local file.
    if (IsWebAddress(m_clickUrl))
        OpenInBrowser(m_clickUrl, this);
}
