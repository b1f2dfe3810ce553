// MMathTextSyntaxHighlighter: shows the bracketed math of markup text in bold blue while it is typed.
#pragma once

#include <QtGui/QSyntaxHighlighter>
#include <QtGui/QTextCharFormat>

// The outermost bracket pair and all inside it is one run; a bracket open at the end of a line carries
// on into the next (the block state is the depth). "\[" opens nothing; "]" always closes. One pass
// over each block.
class MMathTextSyntaxHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    // The highlighter belongs to the document.
    explicit MMathTextSyntaxHighlighter(QTextDocument* document);

protected:
    void highlightBlock(const QString& text) override;

private:
    QTextCharFormat m_mathFormat;
};
