// MPrompts: every message box, input box and modal dialog run goes through one installable instance.
#pragma once

#include <QtCore/QString>
#include <QtWidgets/QMessageBox>

class QDialog;
class QWidget;

// The default instance shows the toolkit's boxes; tests install a scripted one that answers from a queue.
class MPrompts
{
public:
    enum class Kind { Information, Warning, Critical, Question };

    virtual ~MPrompts() = default;

    // The installed instance, or the toolkit's one when none is installed.
    static MPrompts* Current();
    // Null goes back to the toolkit's instance. The caller keeps ownership.
    static void SetCurrent(MPrompts* prompts);

    virtual QMessageBox::StandardButton MessageBox(Kind kind, QWidget* parent, const QString& title,
                                                   const QString& text, QMessageBox::StandardButtons buttons,
                                                   QMessageBox::StandardButton defaultButton) = 0;
    // Runs the dialog modally and returns its result code.
    virtual int ExecDialog(QDialog* dialog) = 0;
    // ok (when given) tells OK from Cancel; Cancel returns the text or value passed in.
    virtual QString GetText(QWidget* parent, const QString& title, const QString& label, const QString& text,
                            bool* ok) = 0;
    virtual int GetInt(QWidget* parent, const QString& title, const QString& label, int value, int minimum,
                       int maximum, int step, bool* ok) = 0;

    // Short forms of MessageBox.
    QMessageBox::StandardButton Information(QWidget* parent, const QString& title, const QString& text,
                                            QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    QMessageBox::StandardButton Warning(QWidget* parent, const QString& title, const QString& text,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    QMessageBox::StandardButton Critical(QWidget* parent, const QString& title, const QString& text,
                                         QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                         QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    QMessageBox::StandardButton Question(QWidget* parent, const QString& title, const QString& text,
                                         QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
                                         QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
};

// The toolkit's QMessageBox, QInputDialog and QDialog::exec.
class MQtPrompts : public MPrompts
{
public:
    QMessageBox::StandardButton MessageBox(Kind kind, QWidget* parent, const QString& title, const QString& text,
                                           QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton) override;
    int ExecDialog(QDialog* dialog) override;
    QString GetText(QWidget* parent, const QString& title, const QString& label, const QString& text,
                    bool* ok) override;
    int GetInt(QWidget* parent, const QString& title, const QString& label, int value, int minimum, int maximum,
               int step, bool* ok) override;
};
