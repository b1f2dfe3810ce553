// MResizingPlainTextEdit: a plain-text editor whose height follows its number of lines between two limits.
#include "MResizingPlainTextEdit.h"

#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QTextDocument>

#include <algorithm>
#include <cmath>

MResizingPlainTextEdit::MResizingPlainTextEdit(QWidget* parent)
    : QPlainTextEdit(parent)
    // A font with negative leading still gets lines of its full height from the layout.
    , m_lineSpacing(qMax(fontMetrics().lineSpacing(), fontMetrics().height()))
    , m_frameHeight(0)
{
    setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The frame around the viewport: what the height holds besides the lines.
    m_frameHeight = height() - viewport()->height();
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &MResizingPlainTextEdit::docSizeChanged);
    docSizeChanged();
}

void MResizingPlainTextEdit::setMinimumLines(int lines)
{
    if (lines == m_minimumLines)
        return;
    m_minimumLines = lines;
    docSizeChanged();
}

void MResizingPlainTextEdit::setMaximumLines(int lines)
{
    if (lines == m_maximumLines)
        return;
    m_maximumLines = lines;
    docSizeChanged();
}

void MResizingPlainTextEdit::docSizeChanged()
{
    // A plain-text document is as high as its laid-out lines.
    const int n = document()->size().toSize().height();
    m_lines = std::max(std::min(n, m_maximumLines), m_minimumLines);
    const double h = double(m_lineSpacing) * m_lines + 2 * document()->documentMargin() + m_frameHeight + 1;
    const int height = int(h);
    if (height != m_hintHeight) {
        m_hintHeight = height;
        updateGeometry();
    }
}

QSize MResizingPlainTextEdit::sizeHint() const
{
    QSize hint = QAbstractScrollArea::sizeHint();
    hint.setHeight(m_hintHeight);
    return hint;
}

QSize MResizingPlainTextEdit::minimumSizeHint() const
{
    return sizeHint();
}
