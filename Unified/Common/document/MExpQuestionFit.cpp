// MExpQuestion: its rows wrapped to a narrower width than the one they were made for.
#include "MExpQuestion.h"

#include "PainterUtilities.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <algorithm>

void MExpQuestion::WrapRowsToWidth(int32_t width)
{
    QImage scratch(5, 5, QImage::Format_ARGB32);
    QPainter painter(&scratch);
    PreparePainter(&painter, 0, 1.0);
    const int32_t before = GetAnswerList().Measure(&painter).Height();
    // The question is a paragraph; choices and answers keep the lines they were given.
    m_question.ReflowToWidth(width, &painter);
    for (MMathList& choice : m_choices)
        choice.WrapLinesToWidth(width, &painter);
    m_alternativeAnswer.WrapLinesToWidth(width, &painter);
    // An answer that stood below its row stays there: the space after grows as the answer does.
    const int32_t after = GetAnswerList().Measure(&painter).Height();
    if (m_spaceAfter > before)
        m_spaceAfter += std::max(0, after - before);
    InvalidateLayout();
}
