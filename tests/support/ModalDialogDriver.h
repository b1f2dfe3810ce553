// ModalDialogDriver: answers the application's modal dialogs as a user would, finding everything by object name.
#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QTimer>
#include <QtWidgets/QDialogButtonBox>

#include <deque>
#include <functional>
#include <vector>

class QWidget;

// While it lives, a zero-delay timer looks at QApplication::activeModalWidget(), but only once the
// dialog's own event loop runs (events a dialog lets through while it fills itself are no user's).
// Each expected dialog, by object name and in order, gets all its steps in one go: text typed into
// line edits, boxes ticked, buttons clicked. A modal widget that is not the next one expected fails
// the test and is closed, so the test goes on instead of hanging; so does one still open after its
// steps with nothing more expected. Dialogs still expected when the driver goes fail the test.
class ModalDialogDriver : public QObject
{
public:
    ModalDialogDriver();
    ~ModalDialogDriver() override;

    ModalDialogDriver(const ModalDialogDriver&) = delete;
    ModalDialogDriver& operator=(const ModalDialogDriver&) = delete;

    // The next dialog to come; the steps that follow are taken on it.
    ModalDialogDriver& Expect(const QString& dialogName);
    // Selects the named line edit's text and types over it.
    ModalDialogDriver& Type(const QString& fieldName, const QString& text);
    ModalDialogDriver& Tick(const QString& boxName, bool checked);
    // The named button, clicked with the mouse.
    ModalDialogDriver& Click(const QString& buttonName);
    // A standard button of the dialog's button box.
    ModalDialogDriver& Click(QDialogButtonBox::StandardButton button);
    // Looks at the dialog as it stands; QCOMPARE and its kin fail the test from in here.
    ModalDialogDriver& Inspect(std::function<void(QWidget* dialog)> look);

    // Expected dialogs that have not come yet.
    int Pending() const { return int(m_expected.size()); }
    // Object names of the modal widgets met, in order, unexpected ones included.
    const QStringList& Seen() const { return m_seen; }

private:
    using Step = std::function<bool(QWidget* dialog)>;
    struct Expected
    {
        QString name;
        std::vector<Step> steps;
    };

    ModalDialogDriver& AddStep(Step step);
    void Look();
    static void Fail(const QString& message);
    static void Dismiss(QWidget* modal);

    QTimer m_timer;
    int m_armedLevel;
    bool m_busy = false;
    std::deque<Expected> m_expected;
    QStringList m_seen;
};
