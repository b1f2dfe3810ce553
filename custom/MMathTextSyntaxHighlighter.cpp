// MMathTextSyntaxHighlighter: shows the bracketed math of markup text in bold blue while it is typed.
#include "MMathTextSyntaxHighlighter.h"

#include <QtGui/QBrush>
#include <QtGui/QFont>

// Counts nested square brackets and hands the open depth to the next block as its state, so math
// that runs over several blocks stays marked.
MMathTextSyntaxHighlighter::MMathTextSyntaxHighlighter(QTextDocument* document)
    : QSyntaxHighlighter(document)
{
    m_mathFormat.setFontWeight(QFont::Bold);
    m_mathFormat.setForeground(QBrush(Qt::blue));
}

void MMathTextSyntaxHighlighter::highlightBlock(const QString& text)
{
    // Qt gives -1 when there is no earlier state; that counts as depth 0.
    const int previous = previousBlockState();
    int depth = previous > 0 ? previous : 0;
    int start = 0;
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('[') && (i == 0 || text.at(i - 1) != QLatin1Char('\\'))) {
            if (depth == 0)
                start = i;
            ++depth;
        } else if (c == QLatin1Char(']')) {
            --depth;
            // In "[a[b]c]" the inner bracket only lowers the depth from 2 to 1; the outer one
            // formats the whole span.
            if (depth == 0)
                setFormat(start, i + 1 - start, m_mathFormat);
            else if (depth < 0)
                depth = 0;
        }
    }
    if (depth > 0)
        setFormat(start, n - start, m_mathFormat);
    setCurrentBlockState(depth);
}
