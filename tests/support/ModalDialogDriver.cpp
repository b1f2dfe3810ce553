// ModalDialogDriver: answers the application's modal dialogs as a user would, finding everything by object name.
#include "ModalDialogDriver.h"

#include <QtCore/QPointer>
#include <QtCore/QThread>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace {

// The three values go into one arg() call, so a "%1" inside an object name or title is kept as
// text and not filled in. The widget must not be null.
QString Describe(const QWidget* widget)
{
    return QStringLiteral("\"%1\" (%2, \"%3\")")
        .arg(widget->objectName(), QString::fromLatin1(widget->metaObject()->className()), widget->windowTitle());
}

// Guards each lookup before input is sent: a null result or a widget the user could not reach
// fails the test and gives false, which ends the dialog's steps. A widget also counts as hidden or
// disabled when a parent of it is.
bool Usable(QWidget* widget, const QString& what, QWidget* dialog)
{
    if (!widget) {
        QTest::qFail(qPrintable(QStringLiteral("no %1 in dialog %2").arg(what, Describe(dialog))), __FILE__,
                     __LINE__);
        return false;
    }
    if (!widget->isVisible() || !widget->isEnabled()) {
        QTest::qFail(qPrintable(QStringLiteral("%1 of dialog %2 is hidden or disabled").arg(what, Describe(dialog))),
                     __FILE__, __LINE__);
        return false;
    }
    return true;
}

} // namespace

// The loop level at construction is the baseline Look compares with. Built in a test function with
// no loop running it is 0, and a dialog's exec() raises it to 1. The zero interval makes the timer
// fire on each pass of whichever loop runs, the dialog's own included.
ModalDialogDriver::ModalDialogDriver()
    : m_armedLevel(QThread::currentThread()->loopLevel())
{
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &ModalDialogDriver::Look);
    m_timer.start();
}

ModalDialogDriver::~ModalDialogDriver()
{
    m_timer.stop();
    // A test that has already failed gets no second message, since the missing dialog is often
    // just a result of the first failure.
    if (!m_expected.empty() && !QTest::currentTestFailed())
        Fail(QStringLiteral("dialog \"%1\" never came").arg(m_expected.front().name));
}

ModalDialogDriver& ModalDialogDriver::Expect(const QString& dialogName)
{
    m_expected.push_back(Expected{dialogName, {}});
    return *this;
}

// Steps go to the dialog named by the latest Expect, so the order of the chained calls decides
// which dialog gets them.
ModalDialogDriver& ModalDialogDriver::AddStep(Step step)
{
    if (m_expected.empty())
        Fail(QStringLiteral("a step is given before any dialog is expected"));
    else
        m_expected.back().steps.push_back(std::move(step));
    return *this;
}

ModalDialogDriver& ModalDialogDriver::Type(const QString& fieldName, const QString& text)
{
    return AddStep([fieldName, text](QWidget* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>(fieldName);
        if (!Usable(edit, "line edit \"" + fieldName + "\"", dialog))
            return false;
        edit->setFocus(Qt::OtherFocusReason);
        // With everything selected the first key replaces the old text: "abc" typed over with "x"
        // leaves "x".
        edit->selectAll();
        // keyClicks sends nothing for an empty text, so Backspace deletes the selection instead.
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(edit, text);
        return true;
    });
}

ModalDialogDriver& ModalDialogDriver::Tick(const QString& boxName, bool checked)
{
    return AddStep([boxName, checked](QWidget* dialog) {
        auto* box = dialog->findChild<QCheckBox*>(boxName);
        if (!Usable(box, "check box \"" + boxName + "\"", dialog))
            return false;
        // A click toggles, so a box already in the wanted state must be left alone. The state is
        // read again afterwards, as the box may not have followed the click.
        if (box->isChecked() != checked)
            QTest::mouseClick(box, Qt::LeftButton);
        return box->isChecked() == checked;
    });
}

ModalDialogDriver& ModalDialogDriver::Click(const QString& buttonName)
{
    return AddStep([buttonName](QWidget* dialog) {
        auto* button = dialog->findChild<QAbstractButton*>(buttonName);
        if (!Usable(button, "button \"" + buttonName + "\"", dialog))
            return false;
        QTest::mouseClick(button, Qt::LeftButton);
        return true;
    });
}

ModalDialogDriver& ModalDialogDriver::Click(QDialogButtonBox::StandardButton which)
{
    return AddStep([which](QWidget* dialog) {
        QAbstractButton* button = nullptr;
        // A dialog may hold several button boxes; the first with this button wins. If none has it,
        // button stays null and Usable reports it.
        for (QDialogButtonBox* box : dialog->findChildren<QDialogButtonBox*>()) {
            if ((button = box->button(which)))
                break;
        }
        if (!Usable(button, QStringLiteral("standard button %1").arg(int(which)), dialog))
            return false;
        QTest::mouseClick(button, Qt::LeftButton);
        return true;
    });
}

ModalDialogDriver& ModalDialogDriver::Inspect(std::function<void(QWidget*)> look)
{
    return AddStep([look](QWidget* dialog) {
        look(dialog);
        // A failed QCOMPARE only leaves the callback, so the failure is read back from the test's
        // state.
        return !QTest::currentTestFailed();
    });
}

// Records the failure and returns, so callers must stop or clean up themselves.
void ModalDialogDriver::Fail(const QString& message)
{
    QTest::qFail(qPrintable(message), __FILE__, __LINE__);
}

void ModalDialogDriver::Dismiss(QWidget* modal)
{
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
}

void ModalDialogDriver::Look()
{
    // A step that lets events run can bring the timer back here; the flag keeps the steps from
    // starting a second time.
    if (m_busy)
        return;
    QWidget* modal = QApplication::activeModalWidget();
    // Until its own loop runs, the dialog is still being shown and filled.
    if (!modal || !modal->isVisible() || QThread::currentThread()->loopLevel() <= m_armedLevel)
        return;
    m_busy = true;
    m_seen << modal->objectName();
    if (m_expected.empty() || m_expected.front().name != modal->objectName()) {
        Fail(QStringLiteral("unexpected dialog %1; expected %2")
                 .arg(Describe(modal), m_expected.empty() ? QStringLiteral("none")
                                                          : "\"" + m_expected.front().name + "\""));
        Dismiss(modal);
        m_busy = false;
        return;
    }
    // Taken off the queue before its steps run, so Pending no longer counts it.
    const Expected expected = std::move(m_expected.front());
    m_expected.pop_front();
    // Turns null if a step's click deletes the dialog, which is why it is checked before each
    // further step and before dismissing.
    QPointer<QWidget> alive(modal);
    bool ok = true;
    for (const Step& step : expected.steps) {
        if (!alive || !alive->isVisible())
            break;
        if (!(ok = step(modal)))
            break;
    }
    // A dialog its steps could not finish is closed, or the test would wait for it for ever.
    if (!ok && alive && alive->isVisible())
        Dismiss(alive);
    m_busy = false;
}
