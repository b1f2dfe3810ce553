// MDifferentiationExponentialOtherBaseGenerator: the option fields and the dialog.
#include "MDifferentiationExponentialOtherBaseGenerator.h"

#include "MDifferentiationExponentialOtherBaseOptions.h"
#include "MTopicFieldTable.h"

#include "MainWindowHook.h"

// Sets up the topic of logarithms and exponentials with integer bases on top of the shared log and
// exponential generator, adding only its field table, title, topic number and dialog.
IMPLEMENT_SERIAL(MDifferentiationExponentialOtherBaseGenerator, CObject, 1)

const MTopicFieldTable& MDifferentiationExponentialOtherBaseGenerator::Fields()
{
    // The true here goes with the true in the constructor; both have to change together to keep
    // table and generator in step.
    static const MTopicFieldTable table = LogExpFields("MDifferentiationExponentialOtherBaseGenerator", true);
    return table;
}

const char* MDifferentiationExponentialOtherBaseGenerator::TitleText()
{
    return "Differentiation - Other Base Logarithms and Exponentials";
}

MDifferentiationExponentialOtherBaseGenerator::MDifferentiationExponentialOtherBaseGenerator()
    : MLogExpDerivativeGenerator(Fields(), 611, TitleText(), true)
{
    AttachTopicOptions(new MDifferentiationExponentialOtherBaseOptions(MainWindowForDialogs()));
}
