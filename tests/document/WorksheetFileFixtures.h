// WorksheetFileFixtures: a worksheet that holds every kind of stored content, and the bytes of its file.
#pragma once

#include "CArchive.h"
#include "ClassRegistry.h"
#include "CRuntimeClass.h"
#include "MDocument.h"
#include "MExpQuestion.h"
#include "MGeometryElement.h"
#include "MGraph.h"
#include "MGraphFunction.h"
#include "MGraphPoint.h"
#include "MInterval.h"
#include "MLineGraph.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MOrderedPair.h"
#include "MShape.h"
#include "MVerticalLine.h"
#include "StandInTopic.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>

// Every figure class built so far, as the class registry makes them. Later figure classes join here.
inline const char* const kFigureClasses[] = {
    "MSimpleArc", "MSimpleCircle", "MSpiral", "MCircle", "MSimpleLineSegment", "MSimpleEllipse",
    "MPointElement", "MSimplePolyLine", "MLabel", "MPolyLine", "MArc", "MSimplePolygon", "MLineSegment",
    "MParallelAndTransversal", "M3DGraph", "MBezierFigure", "MSimpleBezierFigure", "MShape",
    "MPolygon", "MTriangle", "MQuadrilateral", "MRectangle", "MSquare", "MParallelogram", "MRhombus", "MTrapezoid",
    "MKite", "MPrism", "MRectangularPrism", "MPyramid", "MRectangularPyramid", "MCone", "MCylinder", "MSphere",
    "MPolygonPrismEx", "MRectangularPrismEx", "MTriangularPrismEx", "MPolygonPyramidEx", "MRectangularPyramidEx",
    "MTriangularPyramidEx",
};

// A figure with one child of every figure class.
inline MShape* EveryFigure()
{
    auto* shape = new MShape;
    for (const char* name : kFigureClasses) {
        CRuntimeClass* record = ClassRegistry::FromName(name);
        CObject* object = record ? record->CreateObject() : nullptr;
        if (auto* element = dynamic_cast<MGeometryElement*>(object))
            shape->Add(element);
        else
            delete object;
    }
    return shape;
}

inline MGraph Plane(const char* function)
{
    MGraph graph(-5, 5, -5, 5, 1.5, 1.5);
    graph.AddFunction(MGraphFunction(MExpression(CString(function)), 0, 25, GraphStyleSolid, 90));
    graph.AddVerticalLine(MVerticalLine(2.0, 0, 15, GraphStyleSolid, 0));
    graph.AddPoint(MGraphPoint(MOrderedPair(MExpression(CString("1")), MExpression(CString("2"))), 0, 15, 0));
    return graph;
}

inline MMathObject NumberLine()
{
    auto* line = new MLineGraph(-5, 5, 3.0);
    line->AddInterval(MInterval(1, -2.0, 3.0, 0));
    return MMathObject(MathObjectLineGraph, line);
}

// A question whose rows hold a graph, a number line, a figure and a pair, with figures of every class.
inline MExpQuestion* FigureQuestion()
{
    auto* q = new MExpQuestion;
    MMathList row;
    row.Add(MMathObject(CString("Graph it: ")));
    row.Add(MMathObject(Plane("x^2")));
    row.Add(NumberLine());
    row.AddShape(EveryFigure());
    row.Add(MMathObject(MOrderedPair(MExpression(CString("3")), MExpression(CString("4")))));
    q->SetQuestion(row);
    for (int k = 0; k < 5; ++k) {
        MMathList choice;
        choice.Add(MMathObject(MExpression(CString(QByteArray::number(k + 10).constData()))));
        if (k == 1)
            choice.Add(MMathObject(Plane("2x")));
        if (k == 2)
            choice.Add(NumberLine());
        q->SetChoiceUnchecked(k, choice, k == 0);
    }
    q->SetShape(EveryFigure());
    q->SetAnswerShape(EveryFigure());
    return q;
}

inline StandInTopic* StandInSet(int questions, const CString& directions)
{
    return StandInTopic::WithQuestions(questions, directions);
}

// Heading, three sets (one with the figure question), A4 landscape, margins, start number, answers
// hidden and one column: every field a file stores differs from the reset's.
inline void FillEveryField(MDocument& d)
{
    MHeading& h = d.Heading();
    h.m_subtitle = "Period 3";
    h.m_title = "Limits and Graphs";
    h.m_nameLabel = "Student:";
    h.m_dateLabel = "When:";
    h.m_periodLabel = "Hour:";
    h.m_additionalLabel = "Seat:";
    h.m_version = 4;
    h.m_includeName = true;
    h.m_includeAdditional = true;
    h.m_includeVersion = true;
    d.AddSet(StandInSet(3, "Find each limit."));
    StandInTopic* figures = StandInSet(1, "Read the graph.");
    figures->AddQuestion(FigureQuestion());
    figures->SetCustomDirections("Read each graph carefully.");
    d.AddSet(figures);
    d.AddSet(StandInSet(2, "Find each derivative."));
    d.SetPaperSize(0);
    d.SetOrientation(1);
    d.SetMargins(CRect(1000, 900, 800, 700));
    d.SetStartNumber(5);
    d.SetNumColumns(1);
    d.SetAnswersRevealed(false);
    d.RenumberQuestions();
}

// The file the document writes, or empty when it refuses.
inline QByteArray FileOf(MDocument& d)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, ArchiveStore);
    const bool ok = d.Serialize(ar);
    ar.Close();
    return ok ? buffer.data() : QByteArray();
}

// Resets the document and reads the bytes as a file.
inline bool OpenBytes(MDocument& d, const QByteArray& bytes)
{
    d.Reset();
    QByteArray copy(bytes);
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, ArchiveLoad);
    const bool ok = d.Serialize(ar);
    ar.Close();
    return ok;
}
