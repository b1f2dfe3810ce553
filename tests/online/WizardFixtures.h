// WizardFixtures: the update wizard watched and answered as a user would, for the tests that run it.
#pragma once

#include "MWinUpdateWizard.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QList>
#include <QtCore/QTimer>
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>

// Records each page the wizard shows, and whether its Back button could be clicked once the page had settled
// (the wizard enables it again whenever it updates its buttons).
class WizardWatcher : public QObject
{
public:
    explicit WizardWatcher(QWizard* wizard)
        : m_wizard(wizard)
    {
        connect(wizard, &QWizard::currentIdChanged, this, [this](int id) {
            if (id < 0)
                return;
            pages << id;
            QTimer::singleShot(0, this, [this, id] {
                QTimer::singleShot(0, this, [this, id] {
                    QAbstractButton* back = m_wizard->button(QWizard::BackButton);
                    if (m_wizard->currentId() == id && back->isVisible() && back->isEnabled())
                        backUsableOn << id;
                });
            });
        });
    }

    // Waits until the wizard rests on the page; false when it did not within the time.
    bool WaitFor(int id, int timeoutMs = 10000)
    {
        QElapsedTimer watch;
        watch.start();
        while (m_wizard->currentId() != id && watch.elapsed() < timeoutMs)
            QTest::qWait(5);
        QTest::qWait(20);
        return m_wizard->currentId() == id;
    }

    QList<int> pages;
    QList<int> backUsableOn;

private:
    QWizard* m_wizard;
};

// For a dialog the prompts run: shows the wizard, clicks "Download" when it offers the update, waits until
// it rests on the page and clicks the button there; the wizard's result, or Rejected when it never got there.
inline int RunWizardTo(QDialog* dialog, int page, QWizard::WizardButton button)
{
    auto* wizard = qobject_cast<MWinUpdateWizard*>(dialog);
    if (!wizard)
        return QDialog::Rejected;
    wizard->show();
    WizardWatcher watcher(wizard);
    QElapsedTimer watch;
    watch.start();
    while (wizard->currentId() != page && watch.elapsed() < 10000) {
        if (wizard->currentId() == MWinUpdateWizard::UpdateAvailablePage)
            wizard->button(QWizard::NextButton)->click();
        QTest::qWait(5);
    }
    if (!watcher.WaitFor(page, 0))
        return QDialog::Rejected;
    wizard->button(button)->click();
    return wizard->result();
}
