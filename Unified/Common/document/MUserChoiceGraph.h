// MUserChoiceGraph: the graph a user attaches to the answer or to one choice of a custom question.
#pragma once

#include "MGraphSettings.h"
#include "MUserGraphElementList.h"

#include <cstdint>

class CArchive;
class MMathList;

// A plain value: copies are deep. The graph stands above or below the choice's text by belowText.
class MUserChoiceGraph
{
public:
    // The plane is 1872 twips (1.3 inches) square.
    MUserChoiceGraph();
    MUserChoiceGraph(const MUserChoiceGraph& other);
    MUserChoiceGraph& operator=(const MUserChoiceGraph& other);
    virtual ~MUserChoiceGraph();

    // Schema 1, belowText, the settings record, the list. A later schema raises the future-version error;
    // a flag outside 0-1 is repaired to 1 with a warning in the log.
    virtual void Serialize(CArchive& ar);

    // A new row holding one stack of the text and the graph (the list's elements take the drawing's error
    // texts); the caller owns it.
    MMathList* CreateChoiceContent(const MMathList& text);
    // The plane's default size, window and options, belowText on, and at least two rows, all emptied, at
    // thickness 1 and dark blue. Units and names stay.
    void ResetToDefaults();

    MGraphSettings settings;
    int32_t belowText = 1;
    MUserGraphElementList elements;

    static constexpr double DefaultSize = 1872;
};
