// MDiffAppIncDecGenerator: the record and the dialog of the topic.
#include "MDiffAppIncDecGenerator.h"

#include "MDiffAppIncDecOptions.h"
#include "MTopicFieldTable.h"

#include "MainWindowHook.h"

// Sets up the increase and decrease topic on top of MIntervalTopicGenerator, supplying the field
// table, the title and the option dialog; the same false flag goes to IntervalFields and to the
// base constructor.
IMPLEMENT_SERIAL(MDiffAppIncDecGenerator, CObject, 1)

const MTopicFieldTable& MDiffAppIncDecGenerator::Fields()
{
    static const MTopicFieldTable table = IntervalFields("MDiffAppIncDecGenerator", false);
    return table;
}

const char* MDiffAppIncDecGenerator::TitleText()
{
    return "Applications of Differentiation - Intervals of Increase and Decrease";
}

MDiffAppIncDecGenerator::MDiffAppIncDecGenerator()
    : MIntervalTopicGenerator(Fields(), 622, TitleText(), false)
{
    AttachTopicOptions(new MDiffAppIncDecOptions(MainWindowForDialogs()));
}
