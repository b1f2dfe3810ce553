// MExpQuestion: the question of every topic: a question row and five answer choices, one correct.
#include "MExpQuestion.h"

#include "CArchive.h"
#include "MArchiveException.h"
#include "MDocument.h"
#include "MExpression.h"
#include "MGraph.h"
#include "MLineGraph.h"
#include "MLoadingFutureVersionException.h"
#include "MMathObjectKinds.h"
#include "MPreferences.h"
#include "MShape.h"
#include "NumberHelpers.h"
#include "RandomNumbers.h"
#include "PainterUtilities.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <cstdlib>
#include <memory>
#include <utility>

// Holds one question as math rows, five choices and optional graphs and figures, which it owns
// through raw pointers. The choice setters funnel into StoreChoice, which refuses duplicates,
// records the correct index and, after the last choice, may trim the choices to the page. Copying,
// resetting and loading first release the owned objects and then rebuild them. Changes to content
// end in InvalidateLayout, because rows and figure labels cache their layout. Throughout,
// m_correctChoice must stay a valid index below the shown choices, since answers, shuffling and
// drawing index with it unchecked.
IMPLEMENT_SERIAL(MExpQuestion, CObject, 1)

namespace {

// Written ahead of this class's fields. A new field needs a higher number, a place at the end of
// the record and a matching schema test when loading.
constexpr int32_t ExpQuestionSchema = 4;

MMathList ZeroRow()
{
    return MMathList(MMathObject(MExpression(0)));
}

// A copy of the figure's own class where it supplies one.
MShape* CopyFigure(const MShape* shape)
{
    // The virtual copy keeps a derived figure's class. If it yields something that is not an
    // MShape, that object is deleted and only the MShape part is copied.
    if (!shape)
        return nullptr;
    MGeometryElement* copy = shape->CopyElement();
    if (auto* figure = dynamic_cast<MShape*>(copy))
        return figure;
    delete copy;
    return new MShape(*shape);
}

// The graph slot: 1 and the graph's record, or 0; null for an absent one.
std::unique_ptr<MGraph> LoadGraph(CArchive& ar)
{
    if (ar.ReadInt32() == 0)
        return nullptr;
    auto graph = std::make_unique<MGraph>();
    graph->Serialize(ar);
    return graph;
}

void StoreGraph(CArchive& ar, MGraph* graph)
{
    ar.WriteInt32(graph ? 1 : 0);
    if (graph)
        graph->Serialize(ar);
}

// The figure slot: 1 and the figure's MShape record, or 0. Readers create a plain MShape, so a figure
// class writing its own longer record would leave every later field misread.
void StoreFigure(CArchive& ar, MShape* shape)
{
    ar.WriteInt32(shape ? 1 : 0);
    if (shape)
        shape->MShape::Serialize(ar);
}

// The figure of a present slot; null for an absent one. Nothing is kept of a record that throws.
std::unique_ptr<MShape> LoadFigure(CArchive& ar)
{
    const int32_t present = ar.ReadInt32();
    if (present == 0)
        return nullptr;
    auto shape = std::make_unique<MShape>();
    shape->Serialize(ar);
    return shape;
}

} // namespace

// ---- Construction, copying, reset

MExpQuestion::MExpQuestion()
    : m_graph(nullptr)
    , m_numberLine(nullptr)
    , m_answerGraph(nullptr)
    , m_shape(nullptr)
    , m_shapeAlwaysShown(0)
    , m_answerShape(nullptr)
    , m_multipleChoiceShape(nullptr)
    , m_answerKeyShape(nullptr)
    , m_answerTextWithShape(0)
    , m_correctChoice(0)
{
    // The pointers have to be null by now, because Reset deletes whatever they hold.
    Reset();
}

// The pointers start as null rather than as the source's, since CopyFrom deletes the current ones
// before it clones; shared pointers would destroy the source's figures.
MExpQuestion::MExpQuestion(const MExpQuestion& other)
    : MQuestion(other)
    , m_graph(nullptr)
    , m_numberLine(nullptr)
    , m_answerGraph(nullptr)
    , m_shape(nullptr)
    , m_shapeAlwaysShown(0)
    , m_answerShape(nullptr)
    , m_multipleChoiceShape(nullptr)
    , m_answerKeyShape(nullptr)
    , m_answerTextWithShape(0)
    , m_correctChoice(0)
{
    CopyFrom(other);
    // CopyFrom keeps the page of the object it fills, so the new copy's page is set to 0
    // explicitly.
    m_hit.page = 0;
}

MExpQuestion::~MExpQuestion()
{
    DeleteOwned();
}

// Each pointer is nulled after its delete, so repeated calls are harmless and InvalidateLayout can
// still walk the figures afterwards.
void MExpQuestion::DeleteOwned()
{
    delete m_graph;
    m_graph = nullptr;
    delete m_numberLine;
    m_numberLine = nullptr;
    delete m_answerGraph;
    m_answerGraph = nullptr;
    delete m_shape;
    m_shape = nullptr;
    delete m_answerShape;
    m_answerShape = nullptr;
    delete m_multipleChoiceShape;
    m_multipleChoiceShape = nullptr;
    DropAnswerKeyShape();
}

void MExpQuestion::Reset()
{
    MQuestion::Reset();
    m_question = ZeroRow();
    // The figures go before ResetChoices, whose InvalidateLayout call visits those that remain.
    DeleteOwned();
    m_shapeAlwaysShown = 0;
    m_answerTextWithShape = 0;
    m_alternativeAnswer.RemoveAll();
    ResetChoices();
}

void MExpQuestion::ResetChoices()
{
    for (MMathList& choice : m_choices)
        choice = ZeroRow();
    m_correctChoice = 0;
    InvalidateLayout();
}

void MExpQuestion::CopyFrom(const MExpQuestion& other)
{
    // Copying onto itself would delete the very figures that are about to be cloned.
    if (&other == this)
        return;
    // The page belongs to this object's own place in the document, so it is saved across the base
    // copy, which may overwrite it.
    const int32_t page = m_hit.page;
    DeleteOwned();
    Reset();
    MQuestion::CopyFrom(other);
    m_hit.page = page;
    if (other.m_graph)
        m_graph = new MGraph(*other.m_graph);
    if (other.m_numberLine)
        m_numberLine = new MLineGraph(*other.m_numberLine);
    if (other.m_answerGraph)
        m_answerGraph = new MGraph(*other.m_answerGraph);
    // The always-shown flag travels only with a figure, as in the archive. The answer-key figure
    // is not copied; it is made again on demand.
    if (other.m_shape) {
        m_shape = CopyFigure(other.m_shape);
        m_shapeAlwaysShown = other.m_shapeAlwaysShown;
    }
    m_answerShape = CopyFigure(other.m_answerShape);
    m_multipleChoiceShape = CopyFigure(other.m_multipleChoiceShape);
    m_alternativeAnswer = other.m_alternativeAnswer;
    m_answerTextWithShape = other.m_answerTextWithShape;
    m_question = other.m_question;
    for (int i = 0; i < 5; ++i)
        m_choices[i] = other.m_choices[i];
    m_correctChoice = other.m_correctChoice;
}

// ---- Archive

void MExpQuestion::Serialize(CArchive& ar)
{
    MQuestion::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteInt32(ExpQuestionSchema);
        m_question.Serialize(ar);
        for (MMathList& choice : m_choices)
            choice.Serialize(ar);
        ar.WriteInt32(m_correctChoice);
        StoreGraph(ar, m_graph);
        ar.WriteInt32(m_numberLine ? 1 : 0);
        if (m_numberLine)
            m_numberLine->Serialize(ar);
        StoreGraph(ar, m_answerGraph);
        StoreFigure(ar, m_shape);
        // The flag is written only after a present figure, and the loading branch reads it under
        // the same condition; otherwise the later fields would shift.
        if (m_shape)
            ar.WriteInt32(m_shapeAlwaysShown);
        StoreFigure(ar, m_answerShape);
        StoreFigure(ar, m_multipleChoiceShape);
        m_alternativeAnswer.Serialize(ar);
        ar.WriteInt32(m_answerTextWithShape);
        return;
    }

    const int32_t schema = ar.ReadInt32();
    if (schema > ExpQuestionSchema)
        ThrowFutureVersionException();
    m_question.Serialize(ar);
    for (MMathList& choice : m_choices)
        choice.Serialize(ar);
    m_correctChoice = ar.ReadInt32();
    // Old objects are released and the optional values cleared before reading, so an older record
    // that lacks some fields leaves defaults instead of the previous content.
    DeleteOwned();
    m_shapeAlwaysShown = 0;
    m_answerTextWithShape = 0;
    m_alternativeAnswer.RemoveAll();
    m_graph = LoadGraph(ar).release();
    if (ar.ReadInt32() != 0) {
        // The member owns the number line before it is read, so the destructor still frees it if
        // reading throws.
        m_numberLine = new MLineGraph;
        m_numberLine->Serialize(ar);
    }
    m_answerGraph = LoadGraph(ar).release();
    if (schema >= 2) {
        // The figure stays in the smart pointer while its flag is read, so an exception there does
        // not leak it.
        std::unique_ptr<MShape> shape = LoadFigure(ar);
        if (shape)
            m_shapeAlwaysShown = ar.ReadInt32() != 0 ? 1 : 0;
        m_shape = shape.release();
        m_answerShape = LoadFigure(ar).release();
    }
    if (schema >= 3) {
        m_multipleChoiceShape = LoadFigure(ar).release();
        m_alternativeAnswer.Serialize(ar);
    }
    if (schema >= 4)
        m_answerTextWithShape = ar.ReadInt32();

    // The shuffle and the drawing index choices and letters with the correct choice.
    if (m_correctChoice < 0 || m_correctChoice > 4)
        MArchiveCorruptData().raise();
    // Restores the rule that the correct choice is among the shown ones: with correct choice 4 and
    // four shown, choices 4 and 3 trade places and the correct index becomes 3.
    if (m_correctChoice >= m_shownChoices)
        SwapChoices(m_correctChoice, m_shownChoices - 1);
    InvalidateLayout();
}

// ---- Content

int MExpQuestion::StoreChoice(int i, const MMathList& list, bool isCorrect, DuplicateTest test, bool fit)
{
    if (i < 0 || i > 4)
        return 0;
    // Only lower places are compared, so choices should be filled from 0 upward; a later place
    // that already holds the same list is not noticed.
    for (int k = 0; k < i; ++k) {
        if (test == DuplicatesByContent && list.IsEqual(m_choices[k]))
            return 0;
        if (test == DuplicatesByHash && list.Hash() == m_choices[k].Hash())
            return 0;
    }
    m_choices[i] = list;
    // A false isCorrect does not clear an earlier mark; the index moves only when another choice
    // is stored as correct.
    if (isCorrect)
        m_correctChoice = i;
    InvalidateLayout();
    // Place 4 is taken as the sign that the set of choices is complete. Fitting may then lower the
    // number of available choices and move the correct one.
    if (i == 4 && fit)
        AdjustChoicesToFit();
    return 1;
}

int MExpQuestion::SetQuestion(const MMathList& list)
{
    m_question = list;
    InvalidateLayout();
    return 1;
}

int MExpQuestion::SetChoice(int i, const MMathList& list, bool isCorrect)
{
    return StoreChoice(i, list, isCorrect, DuplicatesByContent, true);
}

int MExpQuestion::SetChoiceIfDistinctValue(int i, const MMathList& list, bool isCorrect)
{
    return StoreChoice(i, list, isCorrect, DuplicatesByHash, true);
}

int MExpQuestion::SetChoiceUnchecked(int i, const MMathList& list, bool isCorrect)
{
    return StoreChoice(i, list, isCorrect, DuplicatesAllowed, true);
}

int MExpQuestion::SetChoiceNoFit(int i, const MMathList& list, bool isCorrect)
{
    return StoreChoice(i, list, isCorrect, DuplicatesByContent, false);
}

int MExpQuestion::SetChoiceObject(int i, const MMathObject& object, bool isCorrect)
{
    return SetChoice(i, MMathList(object), isCorrect);
}

void MExpQuestion::SetShape(MShape* shape)
{
    if (shape != m_shape) {
        delete m_shape;
        m_shape = shape;
    }
    // Dropped even when the same pointer is passed again, because the figure may have been edited
    // in place and the answer-key figure was made from its earlier state.
    DropAnswerKeyShape();
    InvalidateLayout();
}

void MExpQuestion::SetAnswerShape(MShape* shape)
{
    if (shape != m_answerShape) {
        delete m_answerShape;
        m_answerShape = shape;
    }
    DropAnswerKeyShape();
    InvalidateLayout();
}

void MExpQuestion::SetShapeAlwaysShown(bool shown)
{
    m_shapeAlwaysShown = shown ? 1 : 0;
    InvalidateLayout();
}

void MExpQuestion::SetAnswerTextWithShape(bool withShape)
{
    m_answerTextWithShape = withShape ? 1 : 0;
    InvalidateLayout();
}

// ---- Queries

int MExpQuestion::GetChoice(int i, MMathList& list) const
{
    if (i < 0 || i > 4)
        return 0;
    list = m_choices[i];
    return 1;
}

int MExpQuestion::FindInCorrectChoice(int32_t type) const
{
    const MMathList& choice = m_choices[m_correctChoice];
    for (int k = 0; k < choice.GetCount(); ++k) {
        if (choice.GetAt(k)->GetType() == type)
            return k;
    }
    return -1;
}

int MExpQuestion::CorrectChoiceGraphIndex() const
{
    return FindInCorrectChoice(MathObjectGraph);
}

int MExpQuestion::CorrectChoiceNumberLineIndex() const
{
    return FindInCorrectChoice(MathObjectLineGraph);
}

// The highlight is applied to a copy, so the stored choice keeps its normal look.
MMathList MExpQuestion::GetAnswerList() const
{
    const bool alternative = m_alternativeAnswer.GetCount() > 0 && m_format == QuestionFreeResponse
                             && m_multipleChoiceShape && !(m_shape && m_answerShape);
    MMathList answer(alternative ? m_alternativeAnswer : m_choices[m_correctChoice]);
    answer.HighlightAsAnswer();
    return answer;
}

// Returns a reference into this question, valid only as long as the question lives. Unlike
// GetAnswerList it ignores the format and the other figures, and adds no highlight.
const MMathList& MExpQuestion::GetAnswerKeyList() const
{
    if (m_alternativeAnswer.GetCount() > 0 && m_multipleChoiceShape)
        return m_alternativeAnswer;
    return m_choices[m_correctChoice];
}

bool MExpQuestion::IsEditableAsText() const
{
    if (m_graph || m_numberLine || m_shape)
        return false;
    if (!m_question.IsWellFormed(true))
        return false;
    for (const MMathList& choice : m_choices) {
        if (!choice.IsWellFormed(true))
            return false;
    }
    return true;
}

CString MExpQuestion::GetQuestionText() const
{
    if (!m_question.IsWellFormed(true))
        return "This question can not be manually edited.";
    return m_question.ToText();
}

CString MExpQuestion::GetChoiceText(int i) const
{
    if (i < 0 || i > 4)
        return "Internal error 75";
    // The text form is checked before availability, so a choice beyond the available ones gives an
    // empty string only if it is well formed.
    if (!m_choices[i].IsWellFormed(true))
        return "This choice can not be manually edited.";
    return i < m_availableChoices ? m_choices[i].ToText() : CString();
}

// ---- Overrides

int MExpQuestion::SetShownChoices(int32_t n)
{
    // The base class decides first; after a refusal the choices stay as they were.
    if (!MQuestion::SetShownChoices(n))
        return 0;
    // The draw covers the shown places only, so the correct choice cannot end up hidden. It may
    // also draw its present place.
    const int target = RandomInt(0, m_shownChoices - 1);
    std::swap(m_choices[m_correctChoice], m_choices[target]);
    m_correctChoice = target;
    return 1;
}

void MExpQuestion::InvalidateLayout()
{
    m_question.InvalidateLayout(true);
    for (MMathList& choice : m_choices)
        choice.InvalidateLayout(true);
    // The cached answer-key figure is included, since it holds label layouts of its own.
    for (MShape* figure : {m_shape, m_answerShape, m_multipleChoiceShape, m_answerKeyShape}) {
        if (figure)
            figure->InvalidateLabelLayouts();
    }
    m_alternativeAnswer.InvalidateLayout(true);
    MQuestion::InvalidateLayout();
}

bool MExpQuestion::IsInvalid() const
{
    if (m_question.IsInvalid() || m_alternativeAnswer.IsInvalid())
        return true;
    for (const MMathList& choice : m_choices) {
        if (choice.IsInvalid())
            return true;
    }
    for (const MShape* figure : {m_shape, m_answerShape, m_multipleChoiceShape}) {
        if (figure && figure->HasInvalidLabel())
            return true;
    }
    return false;
}

// Moves the contents and lets the correct index and the none-of-these position follow them.
// Neither index is range-checked.
void MExpQuestion::SwapChoices(int i, int j)
{
    if (i == j)
        return;
    std::swap(m_choices[i], m_choices[j]);
    if (m_correctChoice == i)
        m_correctChoice = j;
    else if (m_correctChoice == j)
        m_correctChoice = i;
    if (m_noneOfThesePosition == i)
        m_noneOfThesePosition = j;
    else if (m_noneOfThesePosition == j)
        m_noneOfThesePosition = i;
    // A position carried out of the shown choices would never be printed.
    if (m_noneOfThesePosition >= m_shownChoices)
        m_noneOfThesePosition = -1;
}

void MExpQuestion::ScrambleChoices(int flag)
{
    const int shown = m_shownChoices;
    const int32_t c0 = m_correctChoice;
    // Repeating can only move a correct choice that takes part in the shuffle.
    const bool repeat = MPreferences::Current()->m_scramble != 0 && flag == 0 && shown >= 2 && c0 < shown;
    do {
        // Each place draws from itself and the places after it: with four shown, place 0 draws
        // from 0 to 3, place 1 from 1 to 3 and place 2 from 2 to 3.
        for (int i = 0; i + 1 < shown; ++i)
            SwapChoices(i, i + std::rand() % (shown - i));
    } while (repeat && m_correctChoice == c0);
    InvalidateLayout();
}

// Adds up the height of the question, an always-shown figure and the choices one per line, then
// cuts off the choices from the first that reaches the limit. Needs a current document for the
// page size.
void MExpQuestion::AdjustChoicesToFit()
{
    if (m_graph || m_numberLine || m_answerGraph || m_multipleChoiceShape)
        return;
    // Nothing is drawn on this image; it only gives the painter a device to measure with.
    QImage scratch(5, 5, QImage::Format_ARGB32);
    QPainter painter(&scratch);
    PreparePainter(&painter, 0, 1.0);

    const int64_t limit = MDocument::Current()->GetUsableSize().y;
    int64_t total = int64_t(m_question.Measure(&painter).Height()) + 85;
    if (m_shape && m_shapeAlwaysShown) {
        int32_t minX = 0, maxX = 0, minY = 0, maxY = 0;
        const bool bounded = QuestionFigureBounds(minX, maxX, minY, maxY);
        total += (bounded ? int64_t(maxY) - minY + 1 : 0) + 140;
    }
    for (int i = 0; i < m_availableChoices; ++i) {
        MMathList row;
        row.SetText("A)");
        // This place is measured with the text None of these in place of its stored list.
        if (i == m_noneOfThesePosition) {
            MMathList none;
            none.SetText("None of these");
            row.Append(none);
        } else {
            row.Append(m_choices[i]);
        }
        total += row.Measure(&painter).Height() + (i > 0 ? 20 : 0);
        // At least two choices and the correct one always remain. With a limit of 1000, a question
        // of 200 and rows of 250, the total runs 285, 535, 805, 1075, so two choices stay if the
        // correct one is 0 or 1.
        if (i >= 2 && i > m_correctChoice && total >= limit) {
            m_availableChoices = i;
            // Safe to lower the count here, because the test above made sure that the correct
            // choice lies below i.
            if (i < m_shownChoices)
                SetShownChoices(i);
            if (m_noneOfThesePosition >= m_shownChoices)
                m_noneOfThesePosition = -1;
            InvalidateLayout();
            break;
        }
    }
    // The space after the question shrinks to what the page has left: with a limit of 1000 and a
    // total of 900, a space of 300 becomes 100. When the total exceeds the limit it is left alone.
    if (m_format == QuestionMultipleChoice && total <= limit && m_spaceAfter > limit - total)
        m_spaceAfter = int32_t(limit - total);
}
