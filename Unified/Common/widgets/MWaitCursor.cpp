// MWaitCursor: the wait cursor for a scope, taken off on every way out of it.
#include "MWaitCursor.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>

MWaitCursor::MWaitCursor()
{
    Resume();
}

MWaitCursor::~MWaitCursor()
{
    Pause();
}

void MWaitCursor::Pause()
{
    if (m_shown) {
        QGuiApplication::restoreOverrideCursor();
        m_shown = false;
    }
}

void MWaitCursor::Resume()
{
    if (!m_shown && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        m_shown = true;
    }
}
