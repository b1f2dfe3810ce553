// MGenerateProgress: the small window that counts the questions of a generation run.
#include "MGenerateProgress.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QSpacerItem>

#include <algorithm>

// The window keeps two counts: setMax and setNumDone each store a changed value and call Refresh,
// which redraws label and bar together. CustomizeWindowHint drops the default title bar buttons,
// so only the title is asked for.
MGenerateProgress::MGenerateProgress(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::CustomizeWindowHint)
{
    setObjectName("MGenerateProgress");
    setWindowTitle(tr("Generating..."));
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_label = new QLabel(tr("Generating 1 of 10..."), this);
    m_label->setWordWrap(true);
    layout->addWidget(m_label);
    m_bar = new QProgressBar(this);
    m_bar->setMinimum(0);
    m_bar->setTextVisible(false);
    layout->addWidget(m_bar);
    layout->addItem(new QSpacerItem(280, 0, QSizePolicy::Fixed, QSizePolicy::Minimum));
    resize(280, 70);
}

void MGenerateProgress::setMax(int n)
{
    // An unchanged count returns early, so the starting label stays until a count differs from its
    // initial 0.
    if (n == m_max)
        return;
    m_max = n;
    Refresh();
}

void MGenerateProgress::setNumDone(int n)
{
    if (n == m_numDone)
        return;
    m_numDone = n;
    Refresh();
}

QString MGenerateProgress::labelText() const
{
    return m_label->text();
}

void MGenerateProgress::Refresh()
{
    // The label names the question in progress: 3 done of 10 shows 4, while 10 done stays at 10
    // instead of 11.
    const int shown = std::max(0, std::min(m_numDone + 1, m_max));
    m_label->setText(tr("Generating question #%1 of %2...").arg(shown).arg(m_max));
    // The maximum goes first because QProgressBar ignores a value above its current maximum.
    m_bar->setMaximum(m_max);
    m_bar->setValue(m_numDone);
}
