// MFeedbackDlg: the user writes a message to the makers and posts it, with basic facts about the computer.
#pragma once

#include "MFixedSizeDialog.h"

class CString;
class CStringArray;

namespace Ui {
class MFeedbackDlg;
}

// Closes with 1 once the message has been delivered; a failed post is reported and leaves the dialog open
// with its text, for another try.
class MFeedbackDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    explicit MFeedbackDlg(QWidget* parent = nullptr);
    ~MFeedbackDlg() override;

    Ui::MFeedbackDlg* form() const { return m_ui; }

    // The lines that describe the program and the computer, joined by line feeds.
    static QString systemInformation();
    // The operating system's name and kernel version.
    static QString operatingSystemText();
    // The field "b" of the post: the message, after the system information when that is included.
    QString messageBody() const;

    // The post's address on the web host, before useHttps.
    static QString FeedbackUrl();

private slots:
    void on_message_textChanged();
    void on_sendButton_clicked();

private:
    // Posts the body; empty when it was delivered, else why not, for the user.
    QString Post(const QString& body);

    Ui::MFeedbackDlg* m_ui;
};
