// MConfigureProxy: the dialog in which the user chooses no proxy, the system's proxy or one entered by hand.
#pragma once

#include <QtCore/QSettings>
#include <QtNetwork/QNetworkProxy>
#include <QtWidgets/QDialog>

namespace Ui {
class MConfigureProxy;
}

// OK stores the choice in the settings group "Proxy" (the password in the secret store) and applies it at
// once to the program's access manager; Cancel changes nothing.
class MConfigureProxy : public QDialog
{
    Q_OBJECT

public:
    explicit MConfigureProxy(QWidget* parent = nullptr);
    ~MConfigureProxy() override;

    Ui::MConfigureProxy* form() const { return m_ui; }

    void loadSettings();

    // The "Port" a typed text stores: its decimal number when that is a port, else 0.
    static int PortToStore(const QString& text);

private slots:
    void on_buttonBox_accepted();
    void on_usrHost_textEdited(const QString& text);
    void on_usrUserName_textEdited(const QString& text);
    void on_usrPort_textEdited(const QString& text);
    void on_usrPassword_textEdited(const QString& text);
    void on_usrType_activated(int index);

private:
    Ui::MConfigureProxy* m_ui;
    QSettings m_settings;
    QNetworkProxy m_systemProxy;
    QNetworkProxy m_customProxy;
};
