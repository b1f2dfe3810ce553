// ShellFixtures: the application globals started for a test, and worksheets of stand-in question sets.
#pragma once

#include "MApplicationGlobals.h"
#include "MDocument.h"
#include "MGenerator.h"
#include "MQuestion.h"
#include "MScreenAssignment.h"
#include "MScreenPage.h"
#include "MPreferences.h"
#include "MainWindow.h"
#include "StandInTopic.h"
#include "StartShellGlobals.h"

#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtTest/QtTest>

#include <cstdlib>
#include <functional>

// A fresh main window on an empty worksheet with default preferences, shown at the size given.
inline bool OpenFreshWindow(MainWindow*& window, const QSize& size)
{
    QSettings().clear();
    MPreferences::Current()->SetDefaults();
    MDocument::Current()->Reset();
    MDocument::Current()->SetModified(false);
    window = new MainWindow;
    theApp.m_mainWindow = window;
    window->resize(size);
    window->show();
    return QTest::qWaitForWindowExposed(window);
}

// Closes it without asking and empties the worksheet.
inline void CloseFreshWindow(MainWindow*& window)
{
    window->setWindowModified(false);
    delete window;
    window = nullptr;
    theApp.m_mainWindow = nullptr;
    MDocument::Current()->Reset();
}

// The worksheet as its file holds it, less the time of saving.
inline QByteArray SavedPayload()
{
    QByteArray bytes = MDocument::Current()->StorePayload();
    const int at = bytes.indexOf("SaveTime");
    if (at >= 0)
        bytes.replace(at, 8 + 1 + 17, QByteArray(8 + 1 + 17, '*'));
    return bytes;
}

inline StandInTopic* StandInSet(int questions, const CString& directions = "Answer each question.",
                                int32_t space = 480)
{
    return StandInTopic::WithQuestions(questions, directions, space);
}

// The application's document emptied and given sets of the sizes asked, numbered, not yet announced.
inline MDocument* FreshWorksheet(std::initializer_list<int> setSizes, int32_t space = 480)
{
    MDocument* doc = MDocument::Current();
    std::srand(7);
    doc->Reset();
    for (int n : setSizes)
        doc->AddSet(StandInSet(n, "Answer each question.", space));
    // The questions show answers as the worksheet does, as a topic's new questions would.
    doc->SetAnswersRevealed(doc->AreAnswersRevealed());
    doc->RenumberQuestions();
    return doc;
}

inline MGenerator* SetAtIndex(MDocument* doc, int i)
{
    return static_cast<MGenerator*>(doc->GetSets().GetAt(doc->GetSets().FindIndex(i)));
}

// The centre of a question on screen, in the view's pixels; the page must have been drawn.
inline QPoint QuestionCentre(MScreenAssignment* view, MQuestion* q)
{
    const MHitRecord& hit = q->GetHitRecord();
    return view->pageToViewPoint(hit.page, hit.x + hit.width / 2, hit.y - hit.height / 2);
}

inline QList<int> SelectedNumbers(MScreenAssignment* view)
{
    QList<int> numbers;
    for (MQuestion* q : view->selectedQuestions())
        numbers << q->GetNumber();
    return numbers;
}

// While it lives, every popup menu that opens is looked at (when a look is given) and closed at once,
// so that a command that runs a menu returns.
class PopupCloser : public QObject
{
public:
    explicit PopupCloser(std::function<void(QWidget* popup)> look = {})
        : m_look(std::move(look))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                ++m_closed;
                if (m_look)
                    m_look(popup);
                popup->close();
            }
        });
        m_timer.start(0);
    }
    int Closed() const { return m_closed; }

private:
    std::function<void(QWidget*)> m_look;
    QTimer m_timer;
    int m_closed = 0;
};
