// MExpQuestion: the axes' labels of its coordinate planes kept clear of what is drawn on them.
#include "MExpQuestion.h"

#include "MGeometryGraph.h"
#include "MMathObjectKinds.h"
#include "MShape.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace expquestion_labels {

// The axes are line segments named "X-Axis Group" and "Y-Axis Group", after the plane's name if it has one.
bool IsAxis(const MGeometryElement& e)
{
    const CString& name = e.GetName();
    const int n = name.GetLength();
    return n >= 12 && (name.Mid(n - 12) == "X-Axis Group" || name.Mid(n - 12) == "Y-Axis Group");
}

// The planes of a figure: the shapes that hold axes, at any depth (a figure may set several side by side).
void FindPlanes(MShape& shape, std::vector<MShape*>& planes)
{
    for (int i = 0; i < shape.GetCount(); ++i) {
        if (shape.GetAt(i) && IsAxis(*shape.GetAt(i))) {
            planes.push_back(&shape);
            return;
        }
    }
    for (int i = 0; i < shape.GetCount(); ++i) {
        if (auto* inner = dynamic_cast<MShape*>(shape.GetAt(i)))
            FindPlanes(*inner, planes);
    }
}

// A copy of the figure's own class where it supplies one.
MShape* CopyOf(const MShape& shape)
{
    MGeometryElement* copy = shape.CopyElement();
    if (auto* figure = dynamic_cast<MShape*>(copy))
        return figure;
    delete copy;
    return new MShape(shape);
}

void ClearPlanesOf(MShape* figure, MShape* overlay)
{
    if (!figure)
        return;
    std::vector<MShape*> planes;
    FindPlanes(*figure, planes);
    for (MShape* plane : planes)
        MGeometryGraph::KeepAxisLabelsClear(*plane, overlay, plane == figure ? nullptr : figure);
}

} // namespace expquestion_labels

void MExpQuestion::KeepAxisLabelsClear()
{
    using namespace expquestion_labels;
    // Without answers the question's figure is drawn alone: a number moved for the answer's curve would
    // show where the curve runs.
    DropAnswerKeyShape();
    ClearPlanesOf(m_shape, nullptr);
    ClearPlanesOf(m_multipleChoiceShape, nullptr);
    for (MMathList& choice : m_choices) {
        for (int k = 0; k < choice.GetCount(); ++k) {
            MMathObject* item = choice.GetAt(k);
            if (item && item->GetType() == MathObjectShape)
                ClearPlanesOf(static_cast<MShape*>(item->GetPrintable()), nullptr);
        }
        choice.InvalidateLayout(true);
    }
    InvalidateLayout();
}

MShape* MExpQuestion::AnswerKeyShape() const
{
    using namespace expquestion_labels;
    if (!m_shape || !m_answerShape)
        return m_shape;
    if (!m_answerKeyShape) {
        // The question's numbers start from where its own layout left them; those the answer's marks
        // strike move again, with all the others of their axis.
        auto key = std::make_unique<MShape>();
        MShape* question = CopyOf(*m_shape);
        key->Add(question);
        MShape* answer = CopyOf(*m_answerShape);
        key->Add(answer);
        ClearPlanesOf(question, answer);
        m_answerKeyShape = key.release();
    }
    return m_answerKeyShape;
}

void MExpQuestion::DropAnswerKeyShape() const
{
    delete m_answerKeyShape;
    m_answerKeyShape = nullptr;
}

bool MExpQuestion::QuestionFigureBounds(int32_t& minX, int32_t& maxX, int32_t& minY, int32_t& maxY) const
{
    const MShape* key = AnswerKeyShape();
    if (!key || !key->GetBounds(0, 0, minX, maxX, minY, maxY, false))
        return false;
    int32_t a = 0, b = 0, c = 0, d = 0;
    if (key != m_shape && m_shape->GetBounds(0, 0, a, b, c, d, false)) {
        minX = std::min(minX, a);
        maxX = std::max(maxX, b);
        minY = std::min(minY, c);
        maxY = std::max(maxY, d);
    }
    return true;
}
