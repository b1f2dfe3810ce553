// MExpQuestion: the axes' labels of its coordinate planes kept clear of what is drawn on them.
#include "MExpQuestion.h"

#include "MGeometryGraph.h"
#include "MMathObjectKinds.h"
#include "MShape.h"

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
    ClearPlanesOf(m_shape, m_answerShape);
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
