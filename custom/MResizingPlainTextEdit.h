// MResizingPlainTextEdit: a plain-text editor whose height follows its number of lines between two limits.
#pragma once

#include <QtWidgets/QPlainTextEdit>

// The size hints carry the height; the vertical size policy is fixed, so the layout follows them.
class MResizingPlainTextEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit MResizingPlainTextEdit(QWidget* parent = nullptr);

    // No check that the minimum is at most the maximum: the minimum wins.
    void setMinimumLines(int lines);
    void setMaximumLines(int lines);
    int minimumLines() const { return m_minimumLines; }
    int maximumLines() const { return m_maximumLines; }
    // The laid-out line count between the two limits.
    int lines() const { return m_lines; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected slots:
    void docSizeChanged();

private:
    int m_lineSpacing;
    int m_frameHeight;
    int m_minimumLines = 1;
    int m_maximumLines = 4;
    int m_lines = 0;
    int m_hintHeight = -1;
};
