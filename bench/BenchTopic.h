// The question set the worksheet benches fill their documents with.
#pragma once

#include "CRuntimeClass.h"
#include "MDeferredChoicesGenerator.h"

class MDocument;

// Questions with a row of text and math and five integer choices, distinct by their signature; registered,
// so that an opened file turns its sets back into this class as a real topic's would be.
class BenchTopic : public MDeferredChoicesGenerator
{
    DECLARE_SERIAL(BenchTopic)

public:
    MQuestion* CreateQuestion() override;
    void SettingsToDialog() override {}
    void DialogToSettings() override {}

    // Adds sets of questions to the document and numbers them; pairs of sets share their directions.
    static void AddSets(MDocument& document, int sets, int questionsPerSet);
    // The current document, made once: ten sets of ten questions.
    static MDocument& SharedWorksheet();

private:
    int m_next = 0;
};
