// MConfigureProxy: the dialog in which the user chooses no proxy, the system's proxy or one entered by hand.
#include "MConfigureProxy.h"

#include "ui_MConfigureProxy.h"

#include "MApplicationGlobals.h"
#include "MLogFile.h"
#include "MPrompts.h"
#include "ProxySettings.h"

#include <limits>

// Fills the form from the stored proxy choice when the dialog is built, and writes it back when
// the button box is accepted. The constructor opens the settings group before loading, because
// loading and saving use keys relative to it. Editing a custom field selects the custom choice, so
// what was typed is what gets stored. Accepting ends by syncing the settings and then having the
// application apply them.
MConfigureProxy::MConfigureProxy(QWidget* parent)
    : QDialog(parent)
    , m_ui(new Ui::MConfigureProxy)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_ui->setupUi(this);
    m_settings.beginGroup("Proxy");
    loadSettings();
}

MConfigureProxy::~MConfigureProxy()
{
    delete m_ui;
}

void MConfigureProxy::loadSettings()
{
    const QVariant stored = m_settings.value("ProxyChoice");
    // A missing value means 1, the system proxy. Any number other than 0 and 1 selects the custom
    // proxy, so a stored 7 acts like 2.
    const int choice = stored.isValid() ? stored.toInt() : 1;
    (choice == 0 ? m_ui->noProxy : choice == 1 ? m_ui->useSystem : m_ui->useCustom)->setChecked(true);

    m_systemProxy = SystemProxy();
    if (m_systemProxy.type() == QNetworkProxy::NoProxy && m_systemProxy.hostName().isEmpty() &&
        m_systemProxy.port() == 0 && m_systemProxy.user().isEmpty() && m_systemProxy.password().isEmpty()) {
        m_ui->useSystem->setText(QStringLiteral("Use system proxy (None detected)"));
        for (QWidget* w : {static_cast<QWidget*>(m_ui->sysHostLabel), static_cast<QWidget*>(m_ui->sysHost),
                           static_cast<QWidget*>(m_ui->sysPortLabel), static_cast<QWidget*>(m_ui->sysPort),
                           static_cast<QWidget*>(m_ui->sysTypeLabel), static_cast<QWidget*>(m_ui->sysType)})
            w->hide();
        // Only the layout is destroyed: the hidden labels and fields are children of the dialog,
        // so the setText calls below still have valid targets.
        m_ui->verticalLayout->removeItem(m_ui->gridLayout);
        delete m_ui->gridLayout;
        m_ui->gridLayout = nullptr;
        m_ui->verticalLayout->activate();
        resize(sizeHint());
    }
    // It may grow only in width.
    setMaximumHeight(sizeHint().height());
    m_ui->sysHost->setText(m_systemProxy.hostName());
    m_ui->sysPort->setText(QString::number(m_systemProxy.port()));
    m_ui->sysType->setText(m_systemProxy.type() == QNetworkProxy::Socks5Proxy ? QStringLiteral("Socks5")
                                                                               : QStringLiteral("HTTP"));

    m_customProxy = CustomProxyFromSettings();
    m_ui->usrHost->setText(m_customProxy.hostName());
    m_ui->usrPort->setText(QString::number(m_customProxy.port()));
    m_ui->usrUserName->setText(m_customProxy.user());
    m_ui->usrPassword->setText(m_customProxy.password());
    // Long host names show from their start.
    for (QLineEdit* edit : {m_ui->sysHost, m_ui->usrHost, m_ui->usrUserName})
        edit->setCursorPosition(0);
    // Index 0 is Socks5 and 1 covers the other types; accepting stores this same index as "Type".
    m_ui->usrType->setCurrentIndex(m_customProxy.type() == QNetworkProxy::Socks5Proxy ? 0 : 1);
}

int MConfigureProxy::PortToStore(const QString& text)
{
    bool ok = false;
    // Surrounding spaces are dropped, so " 8080 " gives 8080. "70000" is above 65535 and "abc"
    // does not parse, so both give 0.
    const uint port = text.trimmed().toUInt(&ok, 10);
    return ok && port <= std::numeric_limits<quint16>::max() ? int(port) : 0;
}

void MConfigureProxy::on_buttonBox_accepted()
{
    // The first two choices write only ProxyChoice, so custom values stored earlier stay in the
    // settings.
    if (m_ui->noProxy->isChecked()) {
        m_settings.setValue("ProxyChoice", 0);
    } else if (m_ui->useSystem->isChecked()) {
        m_settings.setValue("ProxyChoice", 1);
    } else {
        m_settings.setValue("ProxyChoice", 2);
        m_settings.setValue("HostName", m_ui->usrHost->text());
        m_settings.setValue("Port", PortToStore(m_ui->usrPort->text()));
        m_settings.setValue("Type", m_ui->usrType->currentIndex());
        m_settings.setValue("UserName", m_ui->usrUserName->text());
        // The password goes to the secret store only, never to the settings.
        if (!StoreProxyPassword(m_ui->usrPassword->text())) {
            // There is no early return: the other values are already set, and the sync and apply
            // steps below still run.
            MLogFile::Current()->log(1, "The proxy password could not be stored in the secret store");
            MPrompts::Current()->Warning(
                this, tr("Proxy Password Not Stored"),
                tr("The proxy password could not be stored safely, so it was not saved.  The other proxy settings "
                   "were saved."));
        }
    }
    m_settings.sync();
    theApp.ApplyProxySettings();
}

void MConfigureProxy::on_usrHost_textEdited(const QString&)
{
    // textEdited comes from typing, not from setText, so filling the fields in loadSettings does
    // not override the loaded choice.
    m_ui->useCustom->setChecked(true);
}

void MConfigureProxy::on_usrUserName_textEdited(const QString&)
{
    m_ui->useCustom->setChecked(true);
}

void MConfigureProxy::on_usrPort_textEdited(const QString&)
{
    m_ui->useCustom->setChecked(true);
}

void MConfigureProxy::on_usrPassword_textEdited(const QString&)
{
    m_ui->useCustom->setChecked(true);
}

void MConfigureProxy::on_usrType_activated(int)
{
    // activated likewise fires for a pick by the user, not for setCurrentIndex.
    m_ui->useCustom->setChecked(true);
}
