// MDiffAppConcavityGenerator: the record and the dialog of the topic.
#include "MDiffAppConcavityGenerator.h"

#include "MDiffAppConcavityOptions.h"
#include "MTopicFieldTable.h"

#include "MainWindowHook.h"

// Registers the concavity topic and supplies its field table, title and option dialog; the
// question making comes from MIntervalTopicGenerator. The dialog is built from the same Fields()
// table, so form and generator agree on the settings.
IMPLEMENT_SERIAL(MDiffAppConcavityGenerator, CObject, 1)

const MTopicFieldTable& MDiffAppConcavityGenerator::Fields()
{
    static const MTopicFieldTable table = IntervalFields("MDiffAppConcavityGenerator", true);
    return table;
}

const char* MDiffAppConcavityGenerator::TitleText()
{
    return "Applications of Differentiation - Intervals of Concavity";
}

MDiffAppConcavityGenerator::MDiffAppConcavityGenerator()
    : MIntervalTopicGenerator(Fields(), 623, TitleText(), true)
{
    AttachTopicOptions(new MDiffAppConcavityOptions(MainWindowForDialogs()));
}
