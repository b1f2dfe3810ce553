// MExpQuestion: measuring and drawing the question block and its answer-key entry.
#include "MExpQuestion.h"

#include "ClampToInt32.h"
#include "InkItem.h"
#include "MDocument.h"
#include "MGraph.h"
#include "MLineGraph.h"
#include "MMathObjectKinds.h"
#include "MShape.h"
#include "MathFonts.h"
#include "PainterUtilities.h"
#include "TextDrawing.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// Twips: indents, gaps and margins of the question block.
constexpr int32_t ContentIndent = 200;
constexpr int32_t GraphGap = 140;
constexpr int32_t FigureIndent = 100;
constexpr int32_t FigureGap = 140;
constexpr int32_t NumberLineGap = 240;
constexpr int32_t ChoiceGap = 720;
constexpr int32_t ChoiceRowGap = 20;
constexpr int32_t WidthMargin = 576;
constexpr int32_t AnswerEntryMargin = 360;
constexpr int32_t AnswerEntryMinWidth = 2592;
// The least width beside a question row that an answer is filled into.
constexpr int64_t kMinimumAnswerRoom = 1440;
const QColor AnswerRed(255, 10, 10);

int32_t MinimumQuestionWidth()
{
    return MDocument::Current()->GetNumColumns() == 1 ? 10080 : 4320;
}

// The right edge of the column a question block from x0 with content up to right is placed in, less the
// margin the block keeps after its content.
int64_t ColumnRight(int32_t x0, int64_t right)
{
    const int64_t width = std::max<int64_t>(right - x0 + WidthMargin, MinimumQuestionWidth());
    const int32_t column = MDocument::Current()->GetPageCursor().BlockWidth(ClampToInt32(width), 0);
    return int64_t(x0) + column - WidthMargin;
}

// A figure wider than a full-width block leaves room for is drawn smaller, so that it ends at the
// printable area's right edge; 1 for every other figure.
double FigureScale(const CPoint& size)
{
    const int64_t room = int64_t(MDocument::Current()->GetUsableSize().x) - FigureIndent;
    return size.x > room && room > 0 ? double(room) / size.x : 1.0;
}

CPoint Scaled(const CPoint& size, double k)
{
    if (k == 1.0)
        return size;
    return CPoint(ClampToInt32(int64_t(std::ceil(size.x * k))), ClampToInt32(int64_t(std::ceil(size.y * k))));
}

// The figure with its top-left corner at (x, top) moved by offset, scaled by k about that corner.
void DrawFigure(QPainter* painter, MShape& shape, int64_t x, int64_t top, const CPoint& offset, double k)
{
    if (k == 1.0) {
        shape.DrawAt(painter, CPoint(ClampToInt32(x + offset.x), ClampToInt32(top + offset.y)), false);
        return;
    }
    painter->save();
    painter->translate(double(x), double(top));
    painter->scale(k, k);
    shape.DrawAt(painter, offset, false);
    painter->restore();
}

// One choice: its letter prefix and its content (its list, or "None of these").
struct ChoiceBlock
{
    int index = -1;  // -1 for an empty grid slot
    QString prefix;
    MPrintExtent prefixExtent;
    MPrintExtent extent;
};

struct Grid
{
    bool valid = false;
    int rows[3] = {0, 0, 0};
    int32_t columnWidth[3] = {0, 0, 0};
    MPrintExtent rowExtent[3];
    int64_t width = 0;
    int64_t height = 0;
};

} // namespace

CPoint MExpQuestion::PrintQuestion(QPainter* painter, const CPoint& pen, bool measureOnly, bool showNumber,
                                   bool forceCompact)
{
    if (measureOnly && IsLayoutValid() && !forceCompact)
        return GetCachedSize();
    if (!painter) {
        QImage scratch(5, 5, QImage::Format_ARGB32);
        QPainter measuring(&scratch);
        PreparePainter(&measuring, 0, 1.0);
        return PrintQuestion(&measuring, pen, true, showNumber, forceCompact);
    }

    const QFont font = *DefaultMathFont();
    const int32_t midHeight = FontMidHeight(font);
    const int32_t x0 = pen.x;
    const int32_t y0 = pen.y;

    // Row 1: the number prefix (and label) followed by the question row.
    QString prefix;
    if (showNumber && IsNumbered())
        prefix = QString::asprintf("%i)  ", m_number);
    if (ShowsLabel())
        prefix += m_label.ToQString();
    MPenPosition probe(x0, y0);
    const MPrintExtent prefixExtent = DrawText(painter, font, prefix, &probe, 1);
    probe = MPenPosition(x0, y0);
    const MPrintExtent s = prefixExtent.Concatenated(m_question.print(painter, &probe, 1));
    int64_t y = int64_t(y0) - s.Ascent();
    if (!measureOnly) {
        InkItemScope item(painter, "question row");
        MPenPosition p(x0, int32_t(y));
        DrawText(painter, font, prefix, &p, 0);
        m_question.print(painter, &p, 0);
    }
    int64_t right = std::max<int64_t>(x0, int64_t(x0) + s.Width());

    const bool freeResponse = m_format == QuestionFreeResponse;
    const bool graphInAnswer = CorrectChoiceHasGraph();
    const bool lineInAnswer = CorrectChoiceHasNumberLine();

    // The question graph, free response only; with answers it shows the answer's features in red.
    if (freeResponse && m_graph) {
        std::unique_ptr<MGraph> answered;
        if (AreAnswersShown() && (graphInAnswer || m_answerGraph)) {
            answered = std::make_unique<MGraph>(*m_graph);
            if (graphInAnswer) {
                const MMathObject* item = m_choices[m_correctChoice].GetAt(CorrectChoiceGraphIndex());
                answered->CopyFeatures(*static_cast<const MGraph*>(item->GetPrintable()));
            } else {
                answered->CopyFeatures(*m_answerGraph);
            }
            answered->ApplyHighlightColours();
        }
        MGraph& shown = answered ? *answered : *m_graph;
        MPenPosition p(x0 + ContentIndent, 0);
        const MPrintExtent e = shown.print(painter, &p, 1);
        const int64_t top = y - s.Depth() - GraphGap;
        if (!measureOnly) {
            InkItemScope item(painter, "graph");
            MPenPosition at(x0 + ContentIndent, ClampToInt32(top - e.Ascent()));
            shown.print(painter, &at, 0);
        }
        y -= int64_t(e.Height()) + GraphGap;
        right = std::max<int64_t>(right, int64_t(x0) + e.Width());
    }

    // Number line under the question, free response only.
    if (freeResponse && m_numberLine) {
        MLineGraph shown(*m_numberLine);
        if (AreAnswersShown() && lineInAnswer) {
            const MMathObject* item = m_choices[m_correctChoice].GetAt(CorrectChoiceNumberLineIndex());
            shown.RemoveAllIntervals();
            shown.CopyIntervals(*static_cast<const MLineGraph*>(item->GetPrintable()));
            shown.SetMode(LineGraphRedIntervals);
        }
        MPenPosition p(x0 + ContentIndent, 0);
        const MPrintExtent e = shown.print(painter, &p, 1);
        const int64_t top = y - s.Depth() - NumberLineGap;
        if (!measureOnly) {
            InkItemScope item(painter, "number line");
            MPenPosition at(x0 + ContentIndent, ClampToInt32(top - e.Ascent()));
            shown.print(painter, &at, 0);
        }
        y -= int64_t(e.Height()) + NumberLineGap;
        right = std::max<int64_t>(right, int64_t(x0) + e.Width());
    }

    // The question figure: with answers the answer key's, the answer drawn over the question's figure and
    // the numbers laid out for both; without answers the question's own, where it stands in the key's.
    if (ShowsQuestionFigure()) {
        int32_t minX = 0, maxX = 0, minY = 0, maxY = 0;
        const bool bounded = QuestionFigureBounds(minX, maxX, minY, maxY);
        const CPoint whole = bounded ? CPoint(ClampToInt32(int64_t(maxX) - minX + 1),
                                              ClampToInt32(int64_t(maxY) - minY + 1))
                                     : CPoint(0, 0);
        const double k = FigureScale(whole);
        const CPoint size = Scaled(whole, k);
        const int64_t top = y - s.Depth() - FigureGap;
        if (!measureOnly) {
            InkItemScope item(painter, "figure");
            MShape& drawn = AreAnswersShown() ? *AnswerKeyShape() : *m_shape;
            int64_t dx = 0;
            int64_t dy = 0;
            int32_t a = 0, b = 0, c = 0, d = 0;
            if (bounded && drawn.GetBounds(0, 0, a, b, c, d, false)) {
                dx = int64_t(a) - minX;
                dy = int64_t(maxY) - d;
            }
            DrawFigure(painter, drawn, x0 + FigureIndent, top, CPoint(ClampToInt32(dx), ClampToInt32(-dy)), k);
        }
        y -= int64_t(size.y) + FigureGap;
        right = std::max<int64_t>(right, int64_t(x0) + size.x);
    }

    // The multiple-choice figure, in that format only.
    if (m_format == QuestionMultipleChoice && m_multipleChoiceShape) {
        const double k = FigureScale(m_multipleChoiceShape->GetSize());
        const CPoint size = Scaled(m_multipleChoiceShape->GetSize(), k);
        const int64_t top = y - s.Depth() - FigureGap;
        if (!measureOnly) {
            InkItemScope item(painter, "figure");
            DrawFigure(painter, *m_multipleChoiceShape, x0 + FigureIndent, top, CPoint(0, 0), k);
        }
        y -= int64_t(size.y) + FigureGap;
        right = std::max<int64_t>(right, int64_t(x0) + size.x);
    }

    // The red free-response answer, inside the question's column (its lines filled again where it is
    // wider): below the row when the space after holds it, else beside the row when the block holds it
    // there, else below in type down to half the size when the space after then holds it, else beside the
    // row all the same (below it when there is no room beside it). A graph or number line answer is shown
    // in the graph; an answer figure over the question figure is the answer unless the text is asked for too.
    const bool answerInFigure = m_shape && m_answerShape && !m_answerTextWithShape;
    if (freeResponse && !measureOnly && AreAnswersShown() && IsNumbered() && !(m_graph && graphInAnswer)
        && !(m_numberLine && lineInAnswer) && !answerInFigure) {
        const MMathList source = GetAnswerList();
        auto fitted = [&](int64_t width, double scale) {
            MMathList answer(source);
            answer.FitToWidth(ClampToInt32(width), painter, scale);
            answer.HighlightAsAnswer();
            return answer;
        };
        const int64_t edge = ColumnRight(x0, right);
        const int64_t belowX = int64_t(x0) + 3 * midHeight;
        const int64_t besideX = int64_t(x0) + s.Width() + midHeight;
        const int64_t bottom = y - s.Depth() - m_spaceAfter;
        MMathList answer = fitted(edge - belowX, 1.0);
        MPrintExtent r = answer.Measure(painter);
        bool below = m_spaceAfter > r.Height();
        if (!below) {
            const bool roomBeside = edge - besideX >= kMinimumAnswerRoom;
            MMathList beside = roomBeside ? fitted(edge - besideX, 1.0) : MMathList();
            const MPrintExtent b = beside.Measure(painter);
            const bool besideFits = roomBeside && y + b.Ascent() <= y0 && y - b.Depth() >= bottom;
            for (int tenths = 9; !besideFits && !below && tenths >= 5; --tenths) {
                MMathList smaller = fitted(edge - belowX, tenths / 10.0);
                const MPrintExtent e = smaller.Measure(painter);
                if (m_spaceAfter > e.Height()) {
                    answer = smaller;
                    r = e;
                    below = true;
                }
            }
            // With no room beside the row, the answer in full size below it.
            if (!below && roomBeside) {
                answer = beside;
                r = b;
            }
            below = below || !roomBeside;
        }
        MPenPosition at;
        if (below) {
            const int64_t room = std::max<int64_t>(0, int64_t(m_spaceAfter) - r.Height());
            const int64_t drop = std::min<int64_t>(room / 3, midHeight);
            at = MPenPosition(ClampToInt32(belowX), ClampToInt32(y - s.Depth() - drop - r.Ascent()));
        } else {
            at = MPenPosition(ClampToInt32(besideX), ClampToInt32(y));
        }
        InkItemScope item(painter, "answer");
        const QPen saved = painter->pen();
        painter->setPen(AnswerRed);
        answer.print(painter, &at, 0);
        painter->setPen(saved);
    }
    y -= s.Depth();

    if (m_format == QuestionMultipleChoice)
        y = PrintChoices(painter, x0, y, right, measureOnly, forceCompact);

    const int64_t width = std::max<int64_t>(right - x0 + WidthMargin, MinimumQuestionWidth());
    y -= m_spaceAfter;
    const CPoint size(int32_t(std::min<int64_t>(width, INT32_MAX)), int32_t(std::min<int64_t>(y0 - y, INT32_MAX)));
    if (forceCompact)
        return size;
    if (!IsLayoutValid()) {
        SetCachedSize(size);
        return size;
    }
    return GetCachedSize();
}

int64_t MExpQuestion::PrintChoices(QPainter* painter, int32_t x0, int64_t y, int64_t& right, bool measureOnly,
                                   bool forceCompact, int64_t* gridWidth)
{
    const QFont font = *DefaultMathFont();
    y -= FontMidHeight(font) / 2;
    const int32_t startX = x0 + ContentIndent;
    const int64_t available = std::max<int64_t>(right - x0, MinimumQuestionWidth() - WidthMargin);
    const int shown = std::clamp<int32_t>(m_shownChoices, 2, 5);

    MMathList none;
    none.SetText("None of these");
    // A choice wider than the page allows is filled into lines that fit beside its letter.
    const int64_t widest = int64_t(MDocument::Current()->GetUsableSize().x) - WidthMargin - ContentIndent;
    std::vector<MMathList> fitted(5);
    MMathList* contents[5] = {};
    std::vector<ChoiceBlock> blocks(5);
    for (int k = 0; k < shown; ++k) {
        ChoiceBlock& b = blocks[k];
        b.index = k;
        b.prefix = QString::asprintf("%c)  ", m_choiceLetters[k]);
        MPenPosition probe(0, 0);
        b.prefixExtent = DrawText(painter, font, b.prefix, &probe, 1);
        contents[k] = k == m_noneOfThesePosition ? &none : &m_choices[k];
        probe = MPenPosition(0, 0);
        MPrintExtent content = contents[k]->print(painter, &probe, 1);
        if (int64_t(b.prefixExtent.Width()) + content.Width() > widest) {
            fitted[k] = *contents[k];
            fitted[k].FitToWidth(ClampToInt32(widest - b.prefixExtent.Width()), painter);
            contents[k] = &fitted[k];
            content = fitted[k].Measure(painter);
        }
        b.extent = b.prefixExtent.Concatenated(content);
    }

    auto draw = [&](const ChoiceBlock& b, int32_t x, int64_t baseline) {
        if (measureOnly)
            return;
        InkItemScope item(painter, "choice");
        MPenPosition p(x, int32_t(baseline));
        if (AreAnswersShown() && b.index == m_correctChoice) {
            MPenPosition probe(0, 0);
            const MPrintExtent star = DrawText(painter, font, "*", &probe, 1);
            MPenPosition s(x - star.Width(), int32_t(baseline));
            const QPen saved = painter->pen();
            painter->setPen(AnswerRed);
            DrawText(painter, font, "*", &s, 0);
            painter->setPen(saved);
        }
        DrawText(painter, font, b.prefix, &p, 0);
        contents[b.index]->print(painter, &p, 0);
    };

    // (a) all shown choices in one row
    if (!forceCompact) {
        MPrintExtent row;
        int64_t width = 0;
        for (int k = 0; k < shown; ++k) {
            row = k == 0 ? blocks[k].extent : row.Concatenated(blocks[k].extent);
            width += blocks[k].extent.Width() + (k > 0 ? ChoiceGap : 0);
        }
        if (width <= available) {
            int64_t x = startX;
            for (int k = 0; k < shown; ++k) {
                draw(blocks[k], int32_t(x), y - row.Ascent());
                x += int64_t(blocks[k].extent.Width()) + ChoiceGap;
            }
            return y - row.Height();
        }
    }

    // (b) a grid of rows of k1, k2 and the rest
    auto makeGrid = [&](int k1, int k2, bool forced) {
        Grid g;
        g.rows[0] = k1;
        g.rows[1] = k2;
        g.rows[2] = 5 - k1 - k2;
        int slot = 0;
        for (int r = 0; r < 3; ++r) {
            bool first = true;
            for (int j = 0; j < g.rows[r]; ++j, ++slot) {
                if (slot >= shown)
                    continue;
                g.columnWidth[j] = std::max(g.columnWidth[j], blocks[slot].extent.Width());
                g.rowExtent[r] = first ? blocks[slot].extent : g.rowExtent[r].Concatenated(blocks[slot].extent);
                first = false;
            }
        }
        g.width = g.columnWidth[0];
        for (int j = 1; j < 3; ++j) {
            if (g.columnWidth[j] > 0)
                g.width += int64_t(g.columnWidth[j]) + ChoiceGap;
        }
        g.height = g.rowExtent[0].Height();
        for (int r = 1; r < 3; ++r) {
            if (g.rowExtent[r].Height() > 0 || g.rowExtent[r].Width() > 0)
                g.height += int64_t(g.rowExtent[r].Height()) + ChoiceRowGap;
        }
        g.valid = forced || g.width <= available;
        return g;
    };
    Grid grid;
    if (gridWidth) {
        *gridWidth = makeGrid(2, 2, true).width;
        return y;
    }
    if (forceCompact) {
        grid = makeGrid(2, 2, true);
    } else if (shown == 4) {
        grid = makeGrid(2, 2, false);
    } else {
        const Grid g221 = makeGrid(2, 2, false);
        const Grid g32 = makeGrid(3, 2, false);
        if (g221.valid && !(g32.valid && g32.height < g221.height))
            grid = g221;
        else if (g32.valid && !(g221.valid && g221.height < g32.height))
            grid = g32;
    }
    if (grid.valid) {
        int slot = 0;
        int64_t baseline = y - grid.rowExtent[0].Ascent();
        for (int r = 0; r < 3; ++r) {
            if (r > 0)
                baseline -= int64_t(grid.rowExtent[r - 1].Depth()) + ChoiceRowGap + grid.rowExtent[r].Ascent();
            int64_t x = startX;
            for (int j = 0; j < grid.rows[r]; ++j, ++slot) {
                if (j > 0)
                    x += int64_t(grid.columnWidth[j - 1]) + ChoiceGap;
                if (slot < shown)
                    draw(blocks[slot], int32_t(x), baseline);
            }
        }
        return y - grid.height;
    }

    // (c) one choice per line
    for (int k = 0; k < shown; ++k) {
        draw(blocks[k], startX, y - blocks[k].extent.Ascent());
        y -= int64_t(blocks[k].extent.Depth()) + blocks[k].extent.Ascent() + ChoiceRowGap;
        right = std::max<int64_t>(right, int64_t(startX) + blocks[k].extent.Width());
    }
    return y;
}

CPoint MExpQuestion::PrintAnswer(QPainter* painter, const CPoint& pen, bool measureOnly)
{
    if (!painter) {
        QImage scratch(5, 5, QImage::Format_ARGB32);
        QPainter measuring(&scratch);
        PreparePainter(&measuring, 0, 1.0);
        return PrintAnswer(&measuring, pen, true);
    }
    const QFont font = *DefaultMathFont();
    // Measured first: the entry hangs below the pen, its baseline one ascent down.
    auto entry = [&](MPenPosition* p, int measure) {
        if (!IsNumbered())
            return DrawText(painter, font, "***", p, measure);
        if (m_format == QuestionFreeResponse) {
            const MPrintExtent number = DrawText(painter, font, QString::asprintf("%i)  ", m_number), p, measure);
            // An entry takes a whole row at the most: a wider answer is filled into lines of that width.
            MMathList answer(GetAnswerKeyList());
            const int64_t usable = MDocument::Current()->GetUsableSize().x;
            answer.FitToWidth(ClampToInt32(usable - AnswerEntryMargin - number.Width()), painter);
            return number.Concatenated(answer.print(painter, p, measure));
        }
        const QString text = QString::asprintf("%i)  %c", m_number, GetChoiceLetter(m_correctChoice));
        return DrawText(painter, font, text, p, measure);
    };
    MPenPosition probe(pen);
    const MPrintExtent e = entry(&probe, 1);
    if (!measureOnly) {
        InkItemScope item(painter, "answer entry");
        MPenPosition at(pen.x, ClampToInt32(int64_t(pen.y) - e.Ascent()));
        entry(&at, 0);
    }
    return CPoint(std::max(e.Width() + AnswerEntryMargin, AnswerEntryMinWidth), e.Height());
}

CPoint MExpQuestion::PrintAnswerWithFigure(QPainter* painter, const CPoint& pen, bool measureOnly)
{
    if (!IsNumbered() || m_format != QuestionFreeResponse || !m_shape || !m_answerShape)
        return PrintAnswer(painter, pen, measureOnly);
    if (!painter) {
        QImage scratch(5, 5, QImage::Format_ARGB32);
        QPainter measuring(&scratch);
        PreparePainter(&measuring, 0, 1.0);
        return PrintAnswerWithFigure(&measuring, pen, true);
    }
    const QFont font = *DefaultMathFont();
    const QString number = QString::asprintf("%i)  ", m_number);
    MPenPosition probe(pen);
    const MPrintExtent n = DrawText(painter, font, number, &probe, 1);

    // The figure as answers in place draw it: the answer key's, the question's with the answer's over it.
    MShape& combined = *AnswerKeyShape();
    // A figure too wide to stand beside the number is drawn smaller, as answers in place do at the margin.
    const CPoint size = combined.GetSize();
    const int64_t usable = MDocument::Current()->GetUsableSize().x;
    const int64_t room = usable - n.Width();
    const double k = std::min(FigureScale(size), size.x > room && room > 0 ? double(room) / size.x : 1.0);
    const CPoint figure = Scaled(size, k);
    const int64_t x = int64_t(pen.x) + n.Width();

    // An answer left empty is a blank, which prints nothing below the figure.
    MMathList answer(GetAnswerKeyList());
    bool blank = true;
    for (int i = 0; i < answer.GetCount() && blank; ++i) {
        const MMathObject* item = answer.GetAt(i);
        const CString* text = item && item->GetType() == MathObjectText ? item->GetText() : nullptr;
        blank = text && text->ToQString().trimmed().isEmpty();
    }
    MPrintExtent t;
    if (!blank) {
        answer.FitToWidth(ClampToInt32(usable - AnswerEntryMargin - n.Width()), painter);
        t = answer.Measure(painter);
    }
    const int64_t textTop = int64_t(pen.y) - figure.y - FigureGap;

    if (!measureOnly) {
        {
            InkItemScope item(painter, "answer entry");
            MPenPosition at(pen.x, ClampToInt32(int64_t(pen.y) - n.Ascent()));
            DrawText(painter, font, number, &at, 0);
        }
        {
            InkItemScope item(painter, "figure");
            DrawFigure(painter, combined, x, pen.y, CPoint(0, 0), k);
        }
        if (!blank) {
            InkItemScope item(painter, "answer entry");
            MPenPosition at(ClampToInt32(x), ClampToInt32(textTop - t.Ascent()));
            answer.print(painter, &at, 0);
        }
    }
    const int64_t below = blank ? int64_t(figure.y) : int64_t(pen.y) - textTop + t.Height();
    const int64_t width = int64_t(n.Width()) + std::max<int64_t>(figure.x, blank ? 0 : t.Width());
    return CPoint(ClampToInt32(std::max<int64_t>(width + AnswerEntryMargin, AnswerEntryMinWidth)),
                  ClampToInt32(std::max<int64_t>(n.Height(), below)));
}

bool MExpQuestion::ChoicesFitWidth(int32_t width)
{
    QImage scratch(5, 5, QImage::Format_ARGB32);
    QPainter painter(&scratch);
    PreparePainter(&painter, 0, 1.0);
    int64_t right = 0;
    int64_t gridWidth = 0;
    PrintChoices(&painter, 0, 0, right, true, true, &gridWidth);
    return gridWidth < width;
}

bool MExpQuestion::ShowsQuestionFigure() const
{
    if (!m_shape)
        return false;
    return m_format == QuestionFreeResponse || (m_shapeAlwaysShown && !m_multipleChoiceShape);
}
