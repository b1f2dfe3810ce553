// MUserChoiceGraph: copies, the record, the reset and the choice's text with its graph.
#include "MUserChoiceGraph.h"

#include "UserGraphHelpers.h"

#include "MGeometryGraph.h"
#include "MUserGraphElement.h"

#include "MMathList.h"

#include "CArchive.h"
#include "CheckedReads.h"

// Holds the plane, the drawing commands and the text position of one choice's graph, and stores,
// resets or draws them. Drawing makes a fresh graph from the settings, runs the commands on it and
// stacks it with the text, so the stored value can be drawn again.
MUserChoiceGraph::MUserChoiceGraph()
{
    settings.SetPhysicalSize(DefaultSize, DefaultSize);
}

MUserChoiceGraph::MUserChoiceGraph(const MUserChoiceGraph& other)
    : settings(other.settings)
    , belowText(other.belowText)
    , elements(other.elements)
{
}

MUserChoiceGraph& MUserChoiceGraph::operator=(const MUserChoiceGraph& other)
{
    if (this == &other)
        return *this;
    settings = other.settings;
    belowText = other.belowText;
    elements = other.elements;
    return *this;
}

MUserChoiceGraph::~MUserChoiceGraph() = default;

void MUserChoiceGraph::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteInt32(1);
        ar.WriteInt32(belowText);
        settings.Serialize(ar);
        elements.Serialize(ar);
        return;
    }
    ReadUserGraphSchema(ar);
    // Reading fills a separate object, so an error raised midway leaves this one unchanged.
    MUserChoiceGraph read;
    read.belowText = ReadCheckedInt32(ar);
    read.settings.Serialize(ar);
    read.elements.Serialize(ar);
    // Collects the repairs made to the flag so that they are logged together after the whole
    // record is read.
    CString changes;
    MGraphSettings::RepairFlag(changes, "belowText", read.belowText);
    LogUserGraphRepairs("Choice graph", changes);
    *this = read;
}

MMathList* MUserChoiceGraph::CreateChoiceContent(const MMathList& text)
{
    MGeometryGraph* graph = settings.CreateGraph();
    elements.DrawAll(*graph);
    return new MMathList(StackTextAndGraph(text, graph, belowText != 0));
}

void MUserChoiceGraph::ResetToDefaults()
{
    // The plane is reset to 1872 by 1872, the same size the constructor gives.
    ResetUserGraphPlane(settings, DefaultSize);
    belowText = 1;
    ResetUserGraphList(elements, MUserGraphElement::DefaultColour);
}
