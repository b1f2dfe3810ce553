// MDifferentiationExponentialGenerator: the option fields and the dialog.
#include "MDifferentiationExponentialGenerator.h"

#include "MDifferentiationExponentialOptions.h"
#include "MTopicFieldTable.h"

#include "MainWindowHook.h"

// Sets up the natural logarithm and base e topic on top of the shared log and exponential
// generator, adding only its field table, title, topic number and dialog.
IMPLEMENT_SERIAL(MDifferentiationExponentialGenerator, CObject, 1)

const MTopicFieldTable& MDifferentiationExponentialGenerator::Fields()
{
    // The false here matches the false given to the base constructor; the other-base topic passes
    // true in both places.
    static const MTopicFieldTable table = LogExpFields("MDifferentiationExponentialGenerator", false);
    return table;
}

const char* MDifferentiationExponentialGenerator::TitleText()
{
    return "Differentiation - Natural Logarithms and Exponentials";
}

MDifferentiationExponentialGenerator::MDifferentiationExponentialGenerator()
    : MLogExpDerivativeGenerator(Fields(), 610, TitleText(), false)
{
    AttachTopicOptions(new MDifferentiationExponentialOptions(MainWindowForDialogs()));
}
