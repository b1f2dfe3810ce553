// The applications chapter's rows of the options table (TopicOptionsFrame.h) and the class that runs the
// first third of them (tst_TopicOptionsAnalysis2.cpp and tst_TopicOptionsAnalysis3.cpp run the others).
#include "TestMain.h"
#include "TopicOptionsFrame.h"

#include <QtTest/QtTest>

namespace topic_options_frame {

namespace analysis_rows {

// Appends one blank row, fills in what the chapter's rows have in common and hands the row back
// for the caller to finish. The reference points into the vector, so it can be left dangling by
// the next call, which may move the rows as the vector grows. The functions below therefore finish
// one row before they add another.
OptionsTopic& AddTopic(std::vector<OptionsTopic>& rows, const char* tag, const char* generator)
{
    // The row is created in place first and then filled through back(), so what a caller writes
    // goes straight into the vector. There is nothing to push or return at the end.
    rows.emplace_back();
    OptionsTopic& t = rows.back();
    t.tag = tag;
    // The same word that the test class at the end passes to AddRows. The two have to agree for
    // these rows to be the ones it asks for.
    t.chapter = "analysis";
    t.generator = generator;
    // The chapter's presets make all four samples.
    t.presetSamples = 4;
    return t;
}

// The bytes C3 B4 are the UTF-8 form of the o with a circumflex, hence fromUtf8. The escape \xB4
// ends where it should because the p after it is not a hexadecimal digit; a letter from a to f
// there would be read as part of it.
const QString kHopital = QString::fromUtf8("L'H\xC3\xB4pital");

// The item fields of motion along a line, each 1 when named, as settings or (prefix "#") as expected.
QString MotionItems(const QStringList& on, const char* prefix = "")
{
    // The order here is the order in the text that comes out. An item is matched by its exact
    // name, so a name in the list that is not among these thirteen adds nothing to the result.
    const char* items[] = {"positionAt",      "velocityAt",           "speedAt",          "accelerationAt",
                           "velocityFunction", "accelerationFunction", "changesDirection", "movingIntervals",
                           "accelerationZero", "speedIntervals",       "maxSpeed",         "displacement",
                           "distance"};
    QStringList settings;
    // Every item is written, the unnamed ones as 0. With "speedAt" alone and the prefix "#" the
    // text starts "#positionAt=0 #velocityAt=0 #speedAt=1 #accelerationAt=0", so an expectation
    // built this way also demands that the other items are off.
    for (const char* item : items)
        settings << QString("%1%2=%3").arg(prefix, item).arg(on.contains(item) ? 1 : 0);
    // The joined text has no space at either end. Callers that put settings in front of it must
    // end their own part with one, or the last setting and the first item would run together.
    return settings.join(' ');
}

// Adds the differentials row. The field order in its record is the key to the bare numbers of its
// damaged record, and the same holds for the rows below.
void AddDifferentials(std::vector<OptionsTopic>& rows)
{
    OptionsTopic& t = AddTopic(rows, "differentials", "MDifferentialsGenerator");
    t.dialog = "MDifferentialsOptions";
    t.title = "Applications of Differentiation - Differentials";
    t.size = QSize(897, 617);
    t.preview = QSize(450, 550);
    // Title and description are the same text where the title has one space after its dash. Rows
    // whose title has two spaces there, such as Newton's Method or Optimization, spell the
    // description out separately with one.
    t.description = t.title;
    // Each entry is a control's name, an equals sign and its text. The two setup boxes carry the
    // same text and differ in name alone. The five radio buttons stand in the order of problemKind
    // 0 to 4, as the directions below show: 0 is the differential, 3 the linear approximation, 4
    // the estimated error.
    t.controls = {"label_14=Find:",
                  "IDC_RADIO_DIFFERENTIAL=Differential of a function",
                  "IDC_RADIO_GENERAL_DY=Differential and delta y of a function",
                  "IDC_RADIO_DY=Differential and delta y of a function at a given delta x",
                  "IDC_CHECK_SKETCH=Provide graph for sketching",
                  "IDC_RADIO_LINEAR_APPROXIMATION=Linear approximation of a number",
                  "IDC_CHECK_SETUP=Show setup in answer",
                  "IDC_RADIO_ERROR_ESTIMATE=Estimated error",
                  "IDC_CHECK_SETUP2=Show setup in answer"};
    t.record = "1: questionType=0 problemKind=0 sketch=0 setup=0 setup2=0";
    // The two setup boxes hold different values, 0 and 1, so a mix-up between them would show.
    t.held = "questionType=1 problemKind=4 sketch=1 setup=0 setup2=1";
    t.cloned = true;
    t.older = {0};
    // Read in the record's order, the values are questionType 3, problemKind 7, sketch 5, setup -1
    // and setup2 2. Both radio values lie outside their groups and are expected back as 0, with
    // "problemKind 7" among the reported texts.
    t.damaged = {{"radios out of reach", "1: 3 7 5 -1 2", "#problemKind=0 #questionType=0", {"problemKind 7"}, 4, ""}};
    // The boxes a preset leaves as they were: the sketch and the second setup checked, the first not.
    const QString before = "questionType=1 sketch=1 setup2=1";
    // The presets choose problem kinds 0, 2 and 3. The first setup box is the one box that a
    // preset alters: hard turns it on, while easy and medium leave it at 0.
    t.presets = {{"easy", {"easy"}, before, "#questionType=1 #problemKind=0 #sketch=1 #setup=0 #setup2=1"},
                 {"medium", {"medium"}, before, "#questionType=1 #problemKind=2 #sketch=1 #setup=0 #setup2=1"},
                 {"hard", {"hard"}, before, "#questionType=1 #problemKind=3 #sketch=1 #setup=1 #setup2=1"}};
    // Kept apart because two rows need it: the sketch row below must be this sentence unchanged
    // with one more sentence after it.
    const QString increment = "For each problem, find [dy] and [capdelta][y], given [x0] and [dx] = [capdelta][x].";
    // The sketch sentence belongs to kind 2 alone. Kinds 0 and 3 are tried with sketch=1 and still
    // expect nothing about a graph, so a sentence added for every checked sketch box would fail
    // here.
    t.directions = {{"differential", "problemKind=0 sketch=1", "For each problem, find the differential [dy]."},
                    {"general", "problemKind=1 sketch=0",
                     "For each problem, find the general formulas for [dy] and [capdelta][y]."},
                    {"increment", "problemKind=2 sketch=0", increment},
                    {"increment, sketch", "problemKind=2 sketch=1",
                     increment + "  You may use the provided graph of the function to sketch [dx], [capdelta][x], "
                                 "[dy], and [capdelta][y]."},
                    {"approximation", "problemKind=3 sketch=1",
                     "For each problem, find a linear approximation of the given quantity."},
                    {"error", "problemKind=4 sketch=0", "Use differentials to solve each problem."}};
}

// Adds the graphical comparison row. In given and sketch, 0 stands for f, 1 for f' and 2 for f''.
// The rule behind most of the damaged records is that the two must differ, since a problem cannot
// give a graph and ask for the same one.
void AddComparison(std::vector<OptionsTopic>& rows)
{
    OptionsTopic& t = AddTopic(rows, "graphical comparison", "MDiffAppGraphicalComparisonGenerator");
    t.dialog = "MDiffAppGraphicalComparisonOptions";
    t.title = "Applications of Differentiation - Graphical Comparison of a Function and its Derivatives";
    t.description = t.title;
    t.record = "1: questionType=0 blankGraph=1 complexity=0 given=0 sketch=1";
    // All five values differ from those of the default record, and the pair given=1, sketch=0
    // respects the rule that the two must not be equal.
    t.held = "questionType=1 blankGraph=0 complexity=2 given=1 sketch=0";
    t.older = {0};
    // When both name the same function, given stays and sketch moves: to 1 when f is given,
    // otherwise to 0. In the last record questionType 9, complexity -4 and given 3 each go to 0,
    // while sketch 1 stays because it does not clash with the mended given 0.
    t.damaged = {{"f given and sketched", "1: 0 1 0 0 0", "#questionType=0 #blankGraph=1 #complexity=0 #given=0 #sketch=1",
                  {"sketch 0 becomes 1"}, 3, ""},
                 {"f' given and sketched", "1: 1 0 1 1 1", "#questionType=1 #blankGraph=0 #complexity=1 #given=1 #sketch=0",
                  {"sketch 1 becomes 0"}, 3, ""},
                 {"f'' given and sketched", "1: 0 1 2 2 2",
                  "#questionType=0 #blankGraph=1 #complexity=2 #given=2 #sketch=0", {"sketch 2 becomes 0"}, 3, ""},
                 {"radios out of reach", "1: 9 1 -4 3 1", "#questionType=0 #blankGraph=1 #complexity=0 #given=0 #sketch=1",
                  {"complexity -4"}, 3, ""}};
    // Complexity starts at 2, a value that no preset expects afterwards, so a preset that forgot
    // to set it would be noticed. Question type and blank graph also differ from their defaults
    // and must survive.
    const QString before = "questionType=1 blankGraph=0 complexity=2";
    // Easy and medium both give f and differ only in what is sketched, f' or f''. Hard turns the
    // task round: f' is given and f is sketched, with complexity 1.
    t.presets = {{"easy", {"easy"}, before, "#questionType=1 #blankGraph=0 #complexity=0 #given=0 #sketch=1"},
                 {"medium", {"medium"}, before, "#questionType=1 #blankGraph=0 #complexity=0 #given=0 #sketch=2"},
                 {"hard", {"hard"}, before, "#questionType=1 #blankGraph=0 #complexity=1 #given=1 #sketch=0"}};
    // The wording depends on the direction. From f to a derivative it says "an approximate graph";
    // from a derivative back to f it says "a possible graph", because a derivative does not fix
    // its function: f and f + 3 have the same f'. The number in lagrange(n, f) is the order of the
    // derivative.
    t.directions = {
        {"f, f'", "given=0 sketch=1",
         "Given the graph of [eval(f, x )], sketch an approximate graph of [eval( lagrange(1, f), x )]."},
        {"f, f''", "given=0 sketch=2",
         "Given the graph of [eval(f, x )], sketch an approximate graph of [eval( lagrange(2, f), x )]."},
        {"f', f", "given=1 sketch=0", "Given the graph of [eval( lagrange(1, f), x )], sketch a possible graph of [eval(f, x )]."},
        {"f'', f", "given=2 sketch=0",
         "Given the graph of [eval( lagrange(2, f), x )], sketch a possible graph of [eval(f, x )]."}};
}

// Adds the motion row. Its record is 22 bare values: nine settings, the ninth being the find mode,
// then the thirteen items in the order of MotionItems. The fifth and sixth items are 1, the
// velocity and acceleration functions. The stored mode is not the field's value: findWhen is 0 in
// general, 1 at a time and 2 over an interval, yet "in general" is stored as 2.
void AddMotion(std::vector<OptionsTopic>& rows)
{
    OptionsTopic& t = AddTopic(rows, "motion along a line", "MDiffAppMotionLineGenerator");
    t.dialog = "MDiffAppMotionLineOptions";
    t.title = "Applications of Differentiation - Motion Along a Line";
    t.description = t.title;
    // The find mode is stored as a code ("in general" as 2).
    t.record = "1: 0 0 0 0 0 0 1 0 2 0 0 0 0 1 1 0 0 0 0 0 0 0";
    t.older = {0};
    // The type and the two graph boxes stay; the rest is the preset's.
    const QString before = "questionType=1 blankGraphs=1 givenGraph=1 line=1 givenFunction=1 quadratic=1 cubic=1 "
                           "quartic=1 findWhen=1 " + MotionItems({"positionAt", "velocityAt", "speedAt", "accelerationAt",
                                                                  "velocityFunction", "accelerationFunction",
                                                                  "changesDirection", "movingIntervals",
                                                                  "accelerationZero", "speedIntervals", "maxSpeed",
                                                                  "displacement", "distance"});
    // Besides what a preset leaves alone, this holds two settings that each preset puts back: line
    // and givenFunction start at 1 and must end at 0. The space at the end separates it from what
    // is appended.
    const QString kept = "#questionType=1 #blankGraphs=1 #givenGraph=1 #line=0 #givenFunction=0 ";
    // Gives the items in their expected form. Since all of them start at 1, each preset has to
    // turn off those not named in its list.
    auto expected = [](const QStringList& on) { return MotionItems(on, "#"); };
    // The items must fit the find mode. Easy and hard use mode 0 with items that ask for
    // functions, times or intervals in general; medium uses mode 2 with displacement and distance,
    // which need an interval.
    t.presets = {{"easy", {"easy"}, before,
                  kept + "#findWhen=0 #quadratic=0 #cubic=1 #quartic=0 " +
                      expected({"velocityFunction", "accelerationFunction"})},
                 {"medium", {"medium"}, before,
                  kept + "#findWhen=2 #quadratic=1 #cubic=0 #quartic=0 " + expected({"displacement", "distance"})},
                 {"hard", {"hard"}, before,
                  kept + "#findWhen=0 #quadratic=0 #cubic=1 #quartic=0 " +
                      expected({"changesDirection", "movingIntervals", "accelerationZero", "speedIntervals"})}};
    // Builds the settings for one direction. The numbers are, in order, line (1 is vertical),
    // given function (0 position, 1 velocity, 2 acceleration), find mode, blank graphs and given
    // graph. The chained calls fill %1 to %5 in that order, and the text ends in a space so that
    // the items can follow.
    auto settings = [](int line, int given, int find, int blank, int graph, const QStringList& on) {
        return QString("line=%1 givenFunction=%2 findWhen=%3 blankGraphs=%4 givenGraph=%5 ")
                   .arg(line)
                   .arg(given)
                   .arg(find)
                   .arg(blank)
                   .arg(graph) +
               MotionItems(on);
    };
    // The opening for a horizontal line with the position given. Rows with a vertical line or a
    // given acceleration write their opening out, as it differs in more than the end.
    const QString h = "A particle moves along a horizontal line.  Its position function is [eval(s,t)] for [t>=0].  "
                      "For each problem, find ";
    const QString vel = "A particle moves along a horizontal line.  Its velocity function is [eval(v,t)] for [t>=0].  "
                        "For each problem, find ";
    // These rows pin down how the sentence is put together. A vertical line says "down" and "up"
    // instead of "left" and "right". Over an interval, "over the given interval" is said once,
    // after the last item, so displacement has it when it comes last and loses it when distance
    // follows.
    t.directions = {
        {"hard preset, vertical, both graph boxes",
         settings(1, 0, 0, 1, 1, {"changesDirection", "movingIntervals", "accelerationZero", "speedIntervals"}),
         "A particle moves along a vertical line.  Its position function is [eval(s,t)] for [t>=0].  For each problem, "
         "find the times [t] when the particle changes directions, the intervals of time when the particle is moving "
         "down and moving up, the times [t] when the acceleration is 0, and the intervals of time when the particle is "
         "slowing down and speeding up.  The graph of [eval(s,t)] is provided.  Use the blank graphs to sketch "
         "[eval(v,t)] and [eval(a,t)]."},
        {"two general items, blank graphs", settings(0, 0, 0, 1, 0, {"velocityFunction", "movingIntervals"}),
         h + "the velocity function [eval(v,t)] and the intervals of time when the particle is moving left and moving "
             "right.  You may use the blank graphs to sketch [eval(s,t)] and [eval(v,t)]."},
        {"four at a time", settings(0, 0, 1, 0, 0, {"positionAt", "velocityAt", "speedAt", "accelerationAt"}),
         h + "the position, velocity, speed, and acceleration at the given value for [t]."},
        {"velocity and acceleration at a time, velocity given, its graph",
         settings(0, 1, 1, 1, 1, {"velocityAt", "accelerationAt"}),
         vel + "the velocity and acceleration at the given value for [t].  The graph of [eval(v,t)] is provided.  Use "
               "the blank graph to sketch [eval(a,t)]."},
        {"speed alone, position only", settings(0, 0, 1, 1, 0, {"positionAt"}),
         h + "the position at the given value for [t].  You may use the blank graph to sketch [eval(s,t)]."},
        {"maximum speed and displacement", settings(0, 0, 2, 0, 0, {"maxSpeed", "displacement"}),
         h + "the maximum speed and times [t] when this speed occurs, and the displacement of the particle over the "
             "given interval."},
        {"all three over an interval", settings(0, 0, 2, 0, 0, {"maxSpeed", "displacement", "distance"}),
         h + "the maximum speed and times [t] when this speed occurs, the displacement of the particle, and the "
             "distance traveled by the particle over the given interval."},
        {"displacement and distance", settings(0, 0, 2, 0, 0, {"displacement", "distance"}),
         h + "the displacement of the particle and the distance traveled by the particle over the given interval."},
        {"maximum speed and distance, velocity given, blank graph", settings(0, 1, 2, 1, 0, {"maxSpeed", "distance"}),
         vel + "the maximum speed and times [t] when this speed occurs, and the distance traveled by the particle over "
               "the given interval.  You may use the blank graph to sketch [eval(v,t)]."},
        {"acceleration given", settings(0, 2, 0, 1, 1, {"accelerationFunction"}),
         "A particle moves along a horizontal line.  Its acceleration function is [eval(a,t)] for [t>=0].  For each "
         "problem, find the acceleration function [eval(a,t)]."}};
}

// Adds three rows, each in its own block. The blocks let the names t, before and kept be used
// again, and they end the life of each row reference before the next AddTopic call can move the
// rows.
void AddNewtonAndLimits(std::vector<OptionsTopic>& rows)
{
    {
        OptionsTopic& t = AddTopic(rows, "newton's method", "MNewtonsMethodGenerator");
        t.dialog = "MNewtonsMethodOptions";
        t.title = "Applications of Differentiation -  Newton's Method";
        t.size = QSize(897, 617);
        t.preview = QSize(450, 550);
        // One space after the dash, where the title has two. The texts are compared as written, so
        // the two must not be merged into one.
        t.description = "Applications of Differentiation - Newton's Method";
        t.controls = {"label_15=Notation:",
                      "IDC_FORMATY=y =",
                      "IDC_FORMATFX=f(x) =",
                      "IDC_FORMATBOTH=Either",
                      "IDC_CHECK_LETTERS=Vary letters for variables",
                      "IDC_CHECK_GRAPH=Provide a blank graph",
                      "IDC_CHECK_FUNCTION=Provide a graph of the function",
                      "label_16=Approximate:",
                      "IDC_RADIO_ZEROS=Zeros of a function",
                      "IDC_RADIO_INTERSECTIONS=Intersections of two functions",
                      "IDC_RADIO_ROOT=Positive root of a number",
                      "label_17=Number of zeros or intersections:",
                      "IDC_RADIO_ONE=One",
                      "IDC_RADIO_TWO=Two",
                      "IDC_RADIO_ONE_OR_TWO=Either",
                      "label_18=Provide initial guess:",
                      "IDC_RADIO_YES_GUESS=Yes",
                      "IDC_RADIO_NO_GUESS=No",
                      "label_19=Iterate:",
                      "IDC_RADIO_TWO_TIMES=Two times",
                      "IDC_RADIO_THREE_TIMES=Three times",
                      "IDC_RADIO_UNTIL=Until consecutive approximations differ by less than .001"};
        // The order matters for the damaged record, whose nine bare values are read by position:
        // the -3 is the notation, the 7 the problem kind and the final 9 the iteration choice.
        // Blank graph and function graph come before the problem kind.
        t.record = "1: questionType=0 notation=0 varyLetters=0 blankGraph=0 functionGraph=0 problemKind=0 numZeros=0 "
                   "provideGuess=0 iterate=0";
        t.held = "questionType=1 notation=2 varyLetters=1 blankGraph=1 functionGraph=1 problemKind=2 numZeros=1 "
                 "provideGuess=1 iterate=2";
        t.cloned = true;
        t.older = {0};
        // Kind 7, notation -3, five zeros wanted, guess 4, iterate 9.
        t.damaged = {{"kind 7", "1: 0 -3 1 1 1 7 5 4 9", "#problemKind=0 #notation=0 #iterate=0", {"problemKind 7"}, 4, ""}};
        // The options the presets leave: question type, letters, both graph boxes and the notation.
        const QString before = "questionType=1 varyLetters=1 blankGraph=1 functionGraph=1 notation=2";
        // Expected unchanged after every preset. The notation is held at 2 here, so a preset that
        // put it back to its default of 0 would fail.
        const QString kept = "#questionType=1 #varyLetters=1 #blankGraph=1 #functionGraph=1 #notation=2 ";
        // The three presets walk through the kinds: zeros, intersections, root. Mind provideGuess:
        // 0 means that a guess is given and 1 that none is, following the order of the Yes and No
        // buttons. So hard is the preset without a guess.
        t.presets = {{"easy", {"easy"}, before, kept + "#problemKind=0 #numZeros=0 #provideGuess=0 #iterate=0"},
                     {"medium", {"medium"}, before, kept + "#problemKind=1 #numZeros=0 #provideGuess=0 #iterate=0"},
                     {"hard", {"hard"}, before, kept + "#problemKind=2 #numZeros=0 #provideGuess=1 #iterate=0"}};
        // The arguments follow the wording rather than the record: kind, number of zeros, guess,
        // iterations, then the two graph boxes. All are plain integers, so a swapped pair would
        // compile and silently describe another case.
        auto settings = [](int kind, int zeros, int guess, int iterate, int blank, int function) {
            return QString("problemKind=%1 numZeros=%2 provideGuess=%3 iterate=%4 blankGraph=%5 functionGraph=%6")
                .arg(kind)
                .arg(zeros)
                .arg(guess)
                .arg(iterate)
                .arg(blank)
                .arg(function);
        };
        // Iterate 0 adds no words, 1 asks for three iterations and 2 for the stopping rule. For
        // zeros, numZeros 0 gives "guess" and 1 gives "guesses", while a root keeps the singular
        // even with numZeros=1. The function's graph removes the offer to sketch, and a root then
        // gets a sentence of its own saying what the graph shows.
        t.directions = {{"three steps", settings(0, 0, 0, 1, 0, 0),
                         "Use three iterations of Newton's Method to approximate the real zeros of each function.  "
                         "Use the provided initial guess."},
                        {"until", settings(0, 1, 0, 2, 0, 0),
                         "Use Newton's Method to approximate the real zeros of each function.  Continue until two "
                         "successive approximations differ by less than 0.001.  Use the provided initial guesses."},
                        {"no guess", settings(0, 0, 1, 0, 1, 1),
                         "Use Newton's Method to approximate the real zeros of each function."},
                        {"intersections", settings(1, 2, 1, 0, 1, 0),
                         "Use Newton's Method to approximate the [x]-coordinates where the two functions intersect.  "
                         "You may use the provided graph to sketch the two functions."},
                        {"root, function", settings(2, 1, 0, 0, 1, 1),
                         "For each problem, use Newton's Method to approximate the positive root.  Use the provided "
                         "initial guess.  The graph shows the function needed to find the root."},
                        {"root, blank", settings(2, 0, 1, 0, 1, 0),
                         "For each problem, use Newton's Method to approximate the positive root.  You may use the "
                         "provided graph to sketch the function needed to find the root."}};
    }
    {
        // This row is filed with the chapter although its title begins with Limits. Its record is
        // a raw string because the multiplier range is quoted text among numbers. In the damaged
        // record "abc" falls back to "1", and as all five families are 0, the polynomial one is
        // turned on.
        OptionsTopic& t = AddTopic(rows, "derivative form", "MLimitsDerivativeFormGenerator");
        t.dialog = "MLimitsDerivativeFormOptions";
        t.title = "Limits - In Form of Definition of Derivative";
        t.size = QSize(1016, 635);
        t.preview = QSize(450, 550);
        t.description = t.title;
        t.controls = {"IDC_CHECK_LETTERS=Vary letters for functions and variables",
                      "label_16=Multiplier range:",
                      "IDC_CHECK_GRAPH=Provide a blank graph",
                      "IDC_CHECK_FUNCTION=Provide a graph of the function",
                      "label_17=f(x) in definition of derivative is:",
                      "IDC_CHECK_POLYNOMIAL=Quadratic or Cubic",
                      "checkBoxQuarticQuintic=Quartic or Quintic",
                      "IDC_CHECK_RADICAL=Square or cube root",
                      "IDC_CHECK_TRIG=Trigonometric",
                      "IDC_CHECK_LN=Natural log",
                      "checkBoxObscure=Simplify function to obscure form"};
        // The function graph is stored after the families.
        t.record = R"(1: questionType=0 varyLetters=0 multiplierRange="1" blankGraph=0 polynomial=1 quarticQuintic=0
                      root=0 ln=0 trig=0 functionGraph=0 obscure=0)";
        // Fields that are not named here are not set by this text. The range is 5, unlike the
        // default 1, and the function graph is on, so its place after the families is put to use.
        t.held = R"(questionType=1 multiplierRange="5" blankGraph=1 functionGraph=1 root=1 trig=1 obscure=1)";
        t.cloned = true;
        // The range "abc" and no family.
        t.damaged = {{"range abc", R"(1: 0 1 "abc" 1 0 0 0 0 0 1 1)", R"(#multiplierRange="1" #polynomial=1)",
                      {R"(multiplierRange "abc")"}, 4, ""}};
        const QString before = "questionType=1 varyLetters=1 blankGraph=1 functionGraph=1";
        const QString kept = "#questionType=1 #varyLetters=1 #blankGraph=1 #functionGraph=1 ";
        // Hard is not medium with more added: it brings polynomials back and the obscure form in,
        // but drops the natural logarithm. The range is compared as quoted text, "1" for easy and
        // "5" for the other two.
        t.presets = {{"easy", {"easy"}, before,
                      kept + R"(#polynomial=1 #quarticQuintic=0 #root=0 #ln=0 #trig=0 #obscure=0 #multiplierRange="1")"},
                     {"medium", {"medium"}, before,
                      kept + R"(#polynomial=0 #quarticQuintic=1 #root=1 #ln=1 #trig=1 #obscure=0 #multiplierRange="5")"},
                     {"hard", {"hard"}, before,
                      kept + R"(#polynomial=1 #quarticQuintic=1 #root=1 #ln=0 #trig=1 #obscure=1 #multiplierRange="5")"}};
        // Both rows have the blank graph on, so the function's graph alone decides: once it is
        // shown, the sentence about sketching disappears.
        t.directions = {
            {"blank", "blankGraph=1 functionGraph=0",
             "Evaluate each limit.  You may use a graphing calculator to sketch the function."},
            {"function", "blankGraph=1 functionGraph=1", "Evaluate each limit."}};
    }
    {
        // Adds the row for the rule named in kHopital. Every text with the name is put together
        // from that constant, so the accented letter is spelled in one place.
        OptionsTopic& t = AddTopic(rows, "l'hopital", "MLHopitalsGenerator");
        t.dialog = "MLHopitalsOptions";
        t.title = "Applications of Differentiation - " + kHopital + "'s Rule";
        t.size = QSize(897, 617);
        t.preview = QSize(450, 550);
        t.description = t.title;
        // The labels join plain text with kHopital, and the product form needs fromUtf8 of its
        // own: its bytes C2 B7 are the raised dot between 0 and infinity.
        t.controls = {"IDC_CHECK_LETTERS=Vary letters for functions and variables",
                      "IDC_CHECK_GRAPH=Provide a blank graph",
                      "IDC_CHECK_FUNCTION2=Provide a graph of the function",
                      "IDC_CHECK_MORE=Allow multiple problems with same solving technique",
                      "label_20=Number of applications of " + kHopital + "'s rule required:",
                      "IDC_RADIO_ONE=One",
                      "IDC_RADIO_TWO=Two",
                      "IDC_RADIO_EITHER=Either",
                      "label_21=" + kHopital + "'s rule can be applied to:",
                      "IDC_RADIO_ALL_PROBLEMS=All problems",
                      "IDC_RADIO_MOST_PROBLEMS=Most problems (Student must indicate if rule cannot be applied)",
                      "label_22=Indeterminate forms:",
                      "IDC_CHECK_ZERO_OVER_ZERO=Ratio: 0/0 or infinity/infinity",
                      QString::fromUtf8("IDC_CHECK_ZERO_BY_INF=Product: 0 \xC2\xB7 infinity"),
                      "IDC_CHECK_INF_MINUS_INF=Difference: infinity - infinity",
                      "IDC_CHECK_EXPONENTS=Power: 0^0, 1^0, or infinity^0"};
        // The four forms are stored as ratio, power, product, difference, while the dialog lists
        // power last. The damaged record must be read in the stored order: four zeros for the
        // forms, then applications 9 and canBeApplied 5. The latter returns to 1, its default, and
        // not to 0.
        t.record = "2: questionType=0 varyLetters=0 blankGraph=0 ratio=1 power=0 product=0 difference=0 applications=0 "
                   "canBeApplied=1 sameTechnique=0 functionGraph=0";
        // Applications 9, can be applied 5, no form.
        t.damaged = {{"applications 9", "2: 0 0 1 0 0 0 0 9 5 0 1", "#applications=0 #canBeApplied=1 #ratio=1",
                      {"applications 9"}, 4, ""}};
        const QString before = "questionType=1 varyLetters=1 blankGraph=1 functionGraph=1";
        const QString kept = "#questionType=1 #varyLetters=1 #blankGraph=1 #functionGraph=1 ";
        // Each preset picks its own forms: ratio for easy, product and difference for medium,
        // power for hard. Ratio is the default form, so medium and hard must clear it. Easy is the
        // one with canBeApplied=1.
        t.presets = {{"easy", {"easy"}, before,
                      kept + "#ratio=1 #power=0 #product=0 #difference=0 #applications=0 #canBeApplied=1 "
                             "#sameTechnique=0"},
                     {"medium", {"medium"}, before,
                      kept + "#ratio=0 #power=0 #product=1 #difference=1 #applications=2 #canBeApplied=0 "
                             "#sameTechnique=0"},
                     {"hard", {"hard"}, before,
                      kept + "#ratio=0 #power=1 #product=0 #difference=0 #applications=2 #canBeApplied=0 "
                             "#sameTechnique=0"}};
        // The value of canBeApplied reads against its name: 1 is "most problems", with the
        // instruction to mark exceptions with a star, and 0 is "all problems", with the short
        // sentence. The second row shows the function, so it has no offer to sketch either.
        t.directions = {{"most, blank", "canBeApplied=1 blankGraph=1 functionGraph=0",
                         "Evaluate each limit.  Use " + kHopital +
                             "'s Rule if it can be applied.  If it cannot be applied, evaluate using another method "
                             "and write a * next to your answer.  You may use the provided graph to sketch the "
                             "function."},
                        {"all, function", "canBeApplied=0 blankGraph=1 functionGraph=1",
                         "Evaluate each limit using " + kHopital + "'s Rule."}};
    }
}

// The two extrema topics share the form but their own radio group, which the record keeps before the
// graph of the function.
void AddExtrema(std::vector<OptionsTopic>& rows)
{
    // The controls whose name and text are the same on both forms. The trigonometric box is
    // missing on purpose: both forms have it under one name, but its text is "Trigonometric" on
    // one and "Simple trigonometric" on the other.
    const std::vector<QString> shared = {"groupBox_Options=Options",
                                         "IDC_FORMATY=y =",
                                         "IDC_FORMATFX=f(x) =",
                                         "IDC_FORMATBOTH=Either",
                                         "IDC_CHECK_LETTERS=Vary letters for functions and variables",
                                         "IDC_CHECK_GRAPH=Provide a blank graph",
                                         "IDC_CHECK_FUNCTION=Provide a graph of the function",
                                         "groupBox_Complexity=Complexity",
                                         "IDC_CHECK_QUADRATIC=Quadratic",
                                         "IDC_CHECK_CUBIC=Cubic",
                                         "IDC_CHECK_QUARTIC=Quartic",
                                         "IDC_CHECK_QUOTIENT=Rational",
                                         "IDC_CHECK_CHAIN=Rational exponent, easy",
                                         "IDC_CHECK_RATIONAL_EXP=Rational exponent, hard"};
    // Relative extrema come first, then absolute. Each pass adds exactly one row, and its
    // reference ends with the pass.
    for (bool absolute : {false, true}) {
        // Only the chosen branch of the conditional runs, so one row is added. Both branches
        // return a reference, which makes the result a reference to the stored row and not a copy
        // of it.
        OptionsTopic& t = absolute ? AddTopic(rows, "absolute extrema", "MDiffAppAbsoluteExtremaGenerator")
                                   : AddTopic(rows, "relative extrema", "MDiffAppRelativeExtremaGenerator");
        // The name of the one field that the two records do not share. It is spliced into the
        // record, the presets and the damaged case below, so the rest of those texts can be
        // written once.
        const QString own = absolute ? "intervalKind" : "extremaPresence";
        t.dialog = absolute ? "MDiffAppAbsoluteExtremaOptions" : "MDiffAppRelativeExtremaOptions";
        t.title = absolute ? "Applications of Differentiation -  Absolute Extrema"
                           : "Applications of Differentiation -  Relative Extrema";
        t.description = absolute ? "Applications of Differentiation - Absolute Extrema"
                                 : "Applications of Differentiation - Relative Extrema";
        t.size = QSize(897, 617);
        t.preview = QSize(450, 550);
        t.controls = shared;
        if (absolute) {
            // Added after the shared entries, which were copied into the row first; the shared
            // list itself must stay as it is for the other pass.
            t.controls.insert(t.controls.end(),
                              {"label_4=Notation:", "label_5=For each problem, find all points of absolute extrema over:",
                               "IDC_RADIO_CLOSED=A closed interval", "IDC_RADIO_OPEN=An open interval",
                               "IDC_RADIO_HALF=A half open interval", "IDC_RADIO_ALL=An interval involving infinity",
                               "IDC_RADIO_ANY=Any", "label_6=Functions:", "IDC_CHECK_TRIG=Simple trigonometric"});
            // Each group starts with its own name and then lists its buttons in order. That order
            // gives the stored number: a closed interval is 0 and Any, the fifth button, is 4.
            t.groups = {{"buttonGroup3", "IDC_FORMATY", "IDC_FORMATFX", "IDC_FORMATBOTH"},
                        {"buttonGroup4", "IDC_RADIO_CLOSED", "IDC_RADIO_OPEN", "IDC_RADIO_HALF", "IDC_RADIO_ALL",
                         "IDC_RADIO_ANY"}};
            // The buttons that are on in a fresh form, the first of each group, in keeping with
            // the zeros for notation and intervalKind in the default record.
            t.fresh = "IDC_FORMATY=on IDC_RADIO_CLOSED=on";
        } else {
            t.controls.insert(t.controls.end(),
                              {"label_1=Notation:", "label_2=For each problem, find all points of relative extrema, where:",
                               "IDC_RADIO_ALL=All problems have relative extrema",
                               "IDC_RADIO_SOME=Some problems do not have relative extrema", "label_3=Functions:",
                               "IDC_CHECK_TRIG=Trigonometric"});
            // IDC_RADIO_ALL is the first button of this group, "All problems have relative
            // extrema". On the other form the same name belongs to the fourth button, an interval
            // involving infinity, so the name alone does not tell which choice is meant.
            t.groups = {{"buttonGroup1", "IDC_FORMATY", "IDC_FORMATFX", "IDC_FORMATBOTH"},
                        {"buttonGroup2", "IDC_RADIO_ALL", "IDC_RADIO_SOME"}};
            t.fresh = "IDC_FORMATY=on IDC_RADIO_ALL=on";
        }
        // Thirteen values, with the row's own field in the twelfth place. In the damaged record
        // that is the 99, which must come back as 0; the seven zeros in the middle are the
        // function kinds.
        t.record = QString("2: questionType=0 notation=0 varyLetters=0 quadratic=1 cubic=0 quartic=0 rational=0 "
                           "rationalExpEasy=0 rationalExpHard=0 trigonometric=0 blankGraph=0 %1=0 functionGraph=0")
                       .arg(own);
        // The kinds are a mixture of 0 and 1, so that neighbours such as quadratic and cubic, or
        // quartic and rational, cannot change places unnoticed.
        t.held = QString("questionType=1 notation=2 varyLetters=1 quadratic=0 cubic=1 quartic=1 rational=0 "
                         "rationalExpEasy=1 rationalExpHard=1 trigonometric=0 blankGraph=1 functionGraph=0 %1=1")
                     .arg(own);
        t.cloned = true;
        t.cloneAdjust = own + "=0";
        // Radio indexes out of reach and no kind checked: the questions still come (a quadratic).
        t.damaged = {{"radios out of reach, no kind", "2: 7 -3 1 0 0 0 0 0 0 0 1 99 1",
                      QString("#questionType=0 #notation=0 #%1=0").arg(own), {"notation -3"}, 4,
                      "IDC_CHECK_QUADRATIC=on"}};
        // Trigonometric and the row's own field start at 1 because the presets have to change
        // them. The remaining five settings are those that must come through untouched.
        const QString before = QString("questionType=1 notation=2 varyLetters=1 blankGraph=1 functionGraph=1 "
                                       "trigonometric=1 %1=1")
                                   .arg(own);
        const QString kept = "#questionType=1 #notation=2 #varyLetters=1 #blankGraph=1 #functionGraph=1 ";
        // The two rows part only at the end of hard: absolute extrema expect intervalKind 4, the
        // Any button, while relative extrema have just two buttons and stay at 0. Each text starts
        // with kept, a QString, so the plain literals after it can be joined with a plus sign.
        t.presets = {{"easy", {"easy"}, before,
                      kept + "#quadratic=1 #cubic=0 #quartic=0 #rational=0 #rationalExpEasy=0 #rationalExpHard=0 "
                             "#trigonometric=0 #" + own + "=0"},
                     {"medium", {"medium"}, before,
                      kept + "#quadratic=0 #cubic=1 #quartic=0 #rational=1 #rationalExpEasy=1 #rationalExpHard=0 "
                             "#trigonometric=0 #" + own + "=0"},
                     {"hard", {"hard"}, before,
                      kept + "#quadratic=0 #cubic=0 #quartic=1 #rational=0 #rationalExpEasy=0 #rationalExpHard=1 "
                             "#trigonometric=0 #" + own + (absolute ? "=4" : "=0")}};
        const QString find = absolute ? "For each problem, find all points of absolute minima and maxima on the given interval."
                                      : "For each problem, find all points of relative minima and maxima.";
        // The offer to sketch depends on both boxes: it is made for a blank graph, and dropped
        // when the function is already drawn on it.
        t.directions = {{"no graph", "blankGraph=0 functionGraph=0", find},
                        {"blank graph", "blankGraph=1 functionGraph=0",
                         find + "  You may use the provided graph to sketch the function."},
                        {"function graph", "blankGraph=1 functionGraph=1", find}};
    }
}

// Increase and decrease and concavity share the interval form; curve sketching has its own.
void AddIntervals(std::vector<OptionsTopic>& rows)
{
    // The first pass makes the increase and decrease row, the second the concavity row. The flag
    // picks each name and text that differs.
    for (bool concavity : {false, true}) {
        OptionsTopic& t = concavity ? AddTopic(rows, "concavity", "MDiffAppConcavityGenerator")
                                    : AddTopic(rows, "increase and decrease", "MDiffAppIncDecGenerator");
        // The two fields that the forms name differently. The third thing to find, the
        // discontinuities, has the same name on both, and so stays written out below.
        const QString points = concavity ? "findInflectionPoints" : "findCriticalPoints";
        const QString intervals = concavity ? "findConcavity" : "findIncDec";
        t.dialog = concavity ? "MDiffAppConcavityOptions" : "MDiffAppIncDecOptions";
        t.title = concavity ? "Applications of Differentiation - Intervals of Concavity"
                            : "Applications of Differentiation - Intervals of Increase and Decrease";
        t.description = t.title;
        // The first form is 7 wider, and so is its preview. The difference between form and
        // preview thus stays at 447 by 67, as in the other rows of this function.
        t.size = concavity ? QSize(897, 617) : QSize(904, 617);
        t.preview = concavity ? QSize(450, 550) : QSize(457, 550);
        // Where a label's name depends on the flag, the conditional is wrapped in QString, since
        // two plain literals cannot be added. Entries that differ as a whole need no wrapping.
        t.controls = {"groupBox_Options=Options",
                      QString(concavity ? "label_62" : "label_59") + "=Notation:",
                      "IDC_FORMATY=y =",
                      "IDC_FORMATFX=f(x) =",
                      "IDC_FORMATBOTH=Either",
                      "IDC_CHECK_LETTERS=Vary letters for functions and variables",
                      "IDC_CHECK_GRAPH=Provide a blank graph",
                      "IDC_CHECK_FUNCTION=Provide a graph of the function",
                      "groupBox_Complexity=Complexity",
                      QString(concavity ? "label_63" : "label_60") + "=For each problem, find:",
                      concavity ? "IDC_CHECK_INFLECTION=x-coordinates of inflection points"
                                : "IDC_CHECK_CRITICAL_NUMBERS=x-coordinates of critical points",
                      "IDC_CHECK_DISCONTINUITIES=Discontinuities",
                      concavity ? "IDC_CHECK_INTERVALS=Open intervals where concave up or concave down"
                                : "IDC_CHECK_INTERVALS=Open intervals where increasing and decreasing",
                      concavity ? "label_64=Functions:" : "label_61=Function:",
                      "IDC_CHECK_QUADRATIC=Quadratic",
                      "IDC_CHECK_CUBIC=Cubic",
                      "IDC_CHECK_QUARTIC=Quartic",
                      "IDC_CHECK_QUINTIC=Quintic",
                      "IDC_CHECK_QUOTIENT=Rational, easy",
                      "IDC_CHECK_RATIONAL_HARD=Rational, hard",
                      "IDC_CHECK_CHAIN=Rational exponent, easy",
                      "IDC_CHECK_RATIONAL_EXP=Rational exponent, hard",
                      "IDC_CHECK_TRIG=Trigonometric"};
        t.groups = {{concavity ? "buttonGroup31" : "buttonGroup30", "3"}};
        // The eight values with which both records begin. After them the orders part, and not only
        // for "Rational, hard": concavity stores the discontinuities before its points, the other
        // row after them. The damaged record is 0 from its third value on, so one string can serve
        // both orders.
        const QString kinds = "questionType=0 notation=0 varyLetters=0 quadratic=1 cubic=0 quartic=0 quintic=0 "
                              "rationalEasy=0 ";
        // Increase and decrease stores "Rational, hard" after its finds; concavity keeps it with the kinds.
        t.record = concavity ? "2: " + kinds + "rationalHard=0 rationalExpEasy=0 rationalExpHard=0 trigonometric=0 "
                                               "blankGraph=0 findDiscontinuities=0 findInflectionPoints=0 "
                                               "findConcavity=1 functionGraph=0"
                             : "2: " + kinds + "rationalExpEasy=0 rationalExpHard=0 trigonometric=0 blankGraph=0 "
                                               "findCriticalPoints=0 findDiscontinuities=0 findIncDec=1 "
                                               "rationalHard=0 functionGraph=0";
        // Only the fields whose place differs: rational hard, the graph of the function, the points.
        t.held = QString("rationalHard=1 blankGraph=1 functionGraph=1 %1=1 %2=0").arg(points, intervals);
        t.cloned = true;
        // Radio indexes out of reach and every kind cleared: the questions still come, quadratics; nothing
        // asked for: the intervals are, with a log line.
        t.damaged = {{"radios out of reach, no kind", "2: 7 -3 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0",
                      QString("#questionType=0 #notation=0 #quadratic=0 #%1=1").arg(intervals),
                      {"notation -3", intervals + " 0"}, 4, "IDC_CHECK_QUADRATIC=on"}};
        // The points and the discontinuities start at 1 and trigonometric too, so that a preset
        // must actively clear them. The other five settings are expected to stay.
        const QString before = QString("questionType=1 notation=2 varyLetters=1 blankGraph=1 functionGraph=1 "
                                       "trigonometric=1 %1=1 findDiscontinuities=1")
                                   .arg(points);
        // Holds more than what stays the same: a preset also resets the things to find, leaving
        // just the intervals. For concavity this reads "#findInflectionPoints=0
        // #findDiscontinuities=0 #findConcavity=1". The two-argument call fills %1 and %2
        // together.
        const QString kept = QString("#questionType=1 #notation=2 #varyLetters=1 #blankGraph=1 #functionGraph=1 "
                                     "#%1=0 #findDiscontinuities=0 #%2=1 ")
                                 .arg(points, intervals);
        // The kinds split without overlap: quadratic for easy; cubic and the two easy rational
        // ones for medium; quartic, quintic and the two hard ones for hard. Trigonometric belongs
        // to none of them.
        t.presets = {{"easy", {"easy"}, before,
                      kept + "#quadratic=1 #cubic=0 #quartic=0 #quintic=0 #rationalEasy=0 #rationalHard=0 "
                             "#rationalExpEasy=0 #rationalExpHard=0 #trigonometric=0"},
                     {"medium", {"medium"}, before,
                      kept + "#quadratic=0 #cubic=1 #quartic=0 #quintic=0 #rationalEasy=1 #rationalHard=0 "
                             "#rationalExpEasy=1 #rationalExpHard=0 #trigonometric=0"},
                     {"hard", {"hard"}, before,
                      kept + "#quadratic=0 #cubic=0 #quartic=1 #quintic=1 #rationalEasy=0 #rationalHard=1 "
                             "#rationalExpEasy=0 #rationalExpHard=1 #trigonometric=0"}};
        // The finds as bits: points 1, discontinuities 2, intervals 4; no graph, a blank graph, the function.
        auto settings = [=](int find, int graphs) {
            // For example settings(5, 2) on the first form: 5 is 1 + 4, so findCriticalPoints=1,
            // findDiscontinuities=0 and findIncDec=1; graphs 2 turns on both blankGraph and
            // functionGraph. The calls fill the lowest free marker each time, so their order must
            // match %1 to %7.
            return QString("%1=%2 findDiscontinuities=%3 %4=%5 blankGraph=%6 functionGraph=%7")
                .arg(points)
                .arg(find & 1)
                .arg((find >> 1) & 1)
                .arg(intervals)
                .arg((find >> 2) & 1)
                .arg(graphs >= 1 ? 1 : 0)
                .arg(graphs == 2 ? 1 : 0);
        };
        // Starts with the two spaces that separate sentences, so it can follow a full stop
        // directly.
        const QString graph = "  You may use the provided graph to sketch the function.";
        if (concavity) {
            const QString conc = "find the open intervals where the function is concave up and concave down";
            // The three cases check how the parts are joined: one alone, three with commas and a
            // final "and", two with "and" and no comma. No graph is asked for in these rows; the
            // other form covers that.
            t.directions = {{"intervals", settings(4, 0), "For each problem, " + conc + "."},
                            {"all", settings(7, 0),
                             "For each problem, find the x-coordinates of all points of inflection, find all "
                             "discontinuities, and " + conc + "."},
                            {"points and discontinuities", settings(3, 0),
                             "For each problem, find the x-coordinates of all points of inflection and find all "
                             "discontinuities."}};
        } else {
            const QString inc = "find the open intervals where the function is increasing and decreasing";
            // The graph sentence appears for a blank graph (7, 1 and 2, 1) but not when the
            // function is drawn (5, 2). The last row asks for no intervals at all, so the part
            // held in inc must be left out.
            t.directions = {{"intervals", settings(4, 0), "For each problem, " + inc + "."},
                            {"all, blank graph", settings(7, 1),
                             "For each problem, find the x-coordinates of all critical points, find all "
                             "discontinuities, and " + inc + "." + graph},
                            {"first and third, function graph", settings(5, 2),
                             "For each problem, find the x-coordinates of all critical points and " + inc + "."},
                            {"discontinuities", settings(2, 1), "For each problem, find all discontinuities." + graph}};
        }
    }
    // Safe to add here because the references of the loop above have gone out of scope. This row
    // shares neither the record nor the control list of the other two.
    OptionsTopic& t = AddTopic(rows, "curve sketching", "MDiffAppCurveSketchingGenerator");
    t.dialog = "MDiffAppCurveSketchingOptions";
    t.title = "Applications of Differentiation - Curve Sketching";
    t.description = t.title;
    t.size = QSize(997, 717);
    t.preview = QSize(550, 650);
    // The box named IDC_CHECK_DISCONTINUITIES reads "Asymptotes" on this form, and it goes with
    // the field findAsymptotes. One label holds a line break inside its text, which is part of
    // what is expected.
    t.controls = {"groupBox_Options=Options",
                  "label_10=Notation:",
                  "IDC_FORMATY=y =",
                  "IDC_FORMATFX=f(x) =",
                  "IDC_FORMATBOTH=Either",
                  "IDC_CHECK_GRAPH=Provide a blank graph",
                  "label_11=Graph size:",
                  "IDC_RADIO_1616=Small",
                  "IDC_RADIO_3232=Large",
                  "groupBox_Complexity=Complexity",
                  "label_12=For each problem, find the following and then sketch the \ngraph of the function.",
                  "IDC_CHECK_XY_INTERCEPTS=x and y intercepts",
                  "IDC_CHECK_DISCONTINUITIES=Asymptotes",
                  "IDC_CHECK_CRITICAL_NUMBERS=x-coordinates of critical points",
                  "IDC_CHECK_INTERVALS=Open intervals where increasing and decreasing",
                  "IDC_CHECK_INFLECTION=x-coordinates of inflection points",
                  "IDC_CHECK_INTERVALS2=Open intervals where concave up or concave down",
                  "IDC_CHECK_EXTREMA=Relative extrema",
                  "IDC_BUTTON_SELECT_ALL=Select all",
                  "IDC_BUTTON_DESELECT_ALL=Deselect all",
                  "label_13=Functions:",
                  "IDC_CHECK_QUADRATIC=Quadratic",
                  "IDC_CHECK_QUOTIENT=Rational, easy",
                  "IDC_CHECK_CHAIN=Rational exponent, easy",
                  "IDC_CHECK_CUBIC=Cubic",
                  "IDC_CHECK_RATIONAL_HARD=Rational, hard",
                  "IDC_CHECK_RATIONAL_EXP=Rational exponent, hard",
                  "IDC_CHECK_QUARTIC=Quartic"};
    // Neither the letters box nor the graph of the function.
    t.absent = {"IDC_CHECK_LETTERS", "IDC_CHECK_FUNCTION"};
    t.groups = {{"buttonGroup7"}, {"buttonGroup8"}};
    // The third and later values are seven kinds, the blank graph, the graph size, then what is to
    // be found, with the spare in between. By default the asymptotes are the one thing not asked
    // for.
    t.record = "1: questionType=0 notation=0 quadratic=1 cubic=0 quartic=0 rationalEasy=0 rationalHard=0 "
               "rationalExpEasy=0 rationalExpHard=0 blankGraph=1 graphSize=0 findCriticalPoints=1 findAsymptotes=0 "
               "findIncDec=1 findInflectionPoints=1 findConcavity=1 spare=0 findIntercepts=1 findExtrema=1";
    // Distinct values show the record order: memory order 0, 1, 0, 1, ... and the spare 7.
    t.held = "questionType=0 notation=1 quadratic=0 cubic=1 quartic=0 rationalEasy=1 rationalHard=0 rationalExpEasy=1 "
             "rationalExpHard=0 blankGraph=1 graphSize=0 findCriticalPoints=1 findAsymptotes=0 findIncDec=1 "
             "findInflectionPoints=0 findConcavity=1 spare=7 findIntercepts=1 findExtrema=0";
    t.cloned = true;
    // The 9 is the eleventh value, the graph size, and returns to 0 like the question type and the
    // notation. With all kinds at 0 the field quadratic is expected to stay 0 while the Quadratic
    // box shows as checked.
    t.damaged = {{"radios out of reach, no kind", "1: 7 -3 0 0 0 0 0 0 0 0 9 0 0 0 0 0 0 0 0",
                  "#questionType=0 #notation=0 #graphSize=0 #quadratic=0", {"notation -3"}, 4,
                  "IDC_CHECK_QUADRATIC=on"}};
    // Everything to find starts at 0, so each preset has to turn its items on. The spare gets 5, a
    // value that could not be taken for a default or for a box.
    const QString before = "questionType=1 notation=2 graphSize=1 spare=5 findCriticalPoints=0 findAsymptotes=0 "
                           "findIncDec=0 findInflectionPoints=0 findConcavity=0 findIntercepts=0 findExtrema=0";
    // The six items other than asymptotes are on after every preset, while asymptotes are left to
    // the single entries: off for easy, on for medium and hard. The spare must still be 5.
    const QString kept = "#questionType=1 #blankGraph=1 #spare=5 #findCriticalPoints=1 #findIncDec=1 "
                         "#findInflectionPoints=1 #findConcavity=1 #findIntercepts=1 #findExtrema=1 ";
    // Easy puts the notation and the graph size back.
    t.presets = {{"easy", {"easy"}, before,
                  kept + "#notation=0 #graphSize=0 #findAsymptotes=0 #quadratic=1 #cubic=0 #quartic=0 #rationalEasy=0 "
                         "#rationalHard=0 #rationalExpEasy=0 #rationalExpHard=0"},
                 {"medium", {"medium"}, before,
                  kept + "#notation=2 #graphSize=1 #findAsymptotes=1 #quadratic=0 #cubic=1 #quartic=0 #rationalEasy=1 "
                         "#rationalHard=0 #rationalExpEasy=1 #rationalExpHard=0"},
                 {"hard", {"hard"}, before,
                  kept + "#notation=2 #graphSize=1 #findAsymptotes=1 #quadratic=0 #cubic=0 #quartic=1 #rationalEasy=0 "
                         "#rationalHard=1 #rationalExpEasy=0 #rationalExpHard=1"}};
    // Switches off everything to find. Rows append what they want after it, so findAsymptotes=0
    // may be followed by findAsymptotes=1, and the expected text depends on the later one
    // counting.
    const QString none = "findCriticalPoints=0 findAsymptotes=0 findIncDec=0 findInflectionPoints=0 findConcavity=0 "
                         "findIntercepts=0 findExtrema=0 ";
    // Begins with the full stop of the list before it, so the list texts below have none of their
    // own.
    const QString close = ".  Using this information, sketch the graph of the function.";
    // The items keep a fixed order, whatever the record's order is: intercepts come first although
    // they are stored near the end. Two items are joined by ", and" here. With nothing to find,
    // the whole sentence is replaced and the closing words go too.
    t.directions = {{"defaults", "",
                     "For each problem, find the: x and y intercepts, x-coordinates of the critical points, open "
                     "intervals where the function is increasing and decreasing, x-coordinates of the inflection "
                     "points, open intervals where the function is concave up and concave down, and relative minima "
                     "and maxima" + close},
                    {"asymptotes only", none + "findAsymptotes=1", "For each problem, find the: asymptotes" + close},
                    {"intercepts and asymptotes", none + "findIntercepts=1 findAsymptotes=1",
                     "For each problem, find the: x and y intercepts, and asymptotes" + close},
                    {"none", none, "Sketch the graph of each function."}};
}

// Rolle's Theorem writes the graph of the function twice and reads the second copy into a spare; the
// Mean Value Theorem keeps the problem kind before it.
void AddMeanValue(std::vector<OptionsTopic>& rows)
{
    // Here the first pass is the one with the flag set, so Rolle's Theorem comes before the Mean
    // Value Theorem in the rows.
    for (bool rolles : {true, false}) {
        OptionsTopic& t = rolles ? AddTopic(rows, "rolle's theorem", "MDiffAppRollesMVTGenerator")
                                 : AddTopic(rows, "mean value theorem", "MDiffAppMVTGenerator");
        // The fourth kind of function, the only one in which the two rows differ. Its name is put
        // into the held values and the presets below.
        const QString fourth = rolles ? "trigonometric" : "rationalExponent";
        // The article belongs to the name, as the texts put it in mid-sentence: "determine if the
        // Mean Value Theorem can be applied", but "determine if Rolle's Theorem can be applied".
        const QString theorem = rolles ? "Rolle's Theorem" : "the Mean Value Theorem";
        t.dialog = rolles ? "MDiffAppRollesMVTOptions" : "MDiffAppMVTOptions";
        t.title = rolles ? "Applications of Differentiation -  Rolle's Theorem"
                         : "Applications of Differentiation -  Mean Value Theorem";
        t.description = rolles ? "Applications of Differentiation - Rolle's Theorem"
                               : "Applications of Differentiation - Mean Value Theorem";
        t.controls = {"IDC_CHECK_QUADRATIC=", "IDC_CHECK_CUBIC=", "IDC_CHECK_QUOTIENT=", "IDC_CHECK_LETTERS=",
                      "IDC_CHECK_GRAPH=", "IDC_CHECK_FUNCTION=", "groupBox_Options=", "groupBox_Complexity="};
        if (rolles) {
            // The button texts contain two-line wording with a space or two before the line break.
            // These belong to the expected text and must not be tidied away.
            t.controls.insert(t.controls.end(),
                              {"label_50=Notation:", "label_51=For each problem:",
                               "IDC_RADIO_FIND_C=Find values of c that satisfy Rolle's Theorem  \n(Theorem can be "
                               "applied to all problems)",
                               "IDC_RADIO_BOTH=Find values of c or explain why Rolle's Theorem cannot be applied \n"
                               "(Theorem can be applied to most problems)",
                               "label_52=Functions:", "IDC_CHECK_TRIG=Trigonometric"});
            t.groups = {{"buttonGroup25", "IDC_FORMATY", "IDC_FORMATFX", "IDC_FORMATBOTH"},
                        {"buttonGroup26", "IDC_RADIO_FIND_C", "IDC_RADIO_BOTH"}};
            // Eleven values, with functionGraph in the ninth and again in the last place. The
            // problem kind stands between the two copies.
            t.record = "2: questionType=0 notation=0 varyLetters=0 quadratic=1 cubic=0 rational=0 trigonometric=0 "
                       "blankGraph=0 functionGraph=0 problemKind=0 functionGraph=0";
            // When the record is written, its last place takes functionGraph once more, so a value
            // held in spare has no place of its own there.
            t.unstored = {"spare"};
        } else {
            t.controls.insert(t.controls.end(),
                              {"label_53=Notation:", "label_54=For each problem:",
                               "IDC_RADIO_FIND_C=Find values of c that satisfy the Mean Value Theorem  \n(Theorem can "
                               "be applied to all problems)",
                               "IDC_RADIO_BOTH=Find values of c or explain why The MVT cannot be applied \n(Theorem can "
                               "be applied to most problems)",
                               "label_55=Functions:", "IDC_CHECK_CHAIN=Rational exponent"});
            t.groups = {{"buttonGroup27", "IDC_FORMATY", "IDC_FORMATFX", "IDC_FORMATBOTH"},
                        {"buttonGroup28", "IDC_RADIO_FIND_C", "IDC_RADIO_BOTH"}};
            // One value shorter than the record above: the problem kind is ninth and the graph of
            // the function appears once, at the end.
            t.record = "2: questionType=0 notation=0 varyLetters=0 quadratic=1 cubic=0 rational=0 rationalExponent=0 "
                       "blankGraph=0 problemKind=0 functionGraph=0";
        }
        // The fourth kind is held at 0 and the problem kind too, while both graph boxes are 1. The
        // text is shared by both rows, since fields are named and the order in the record does not
        // matter here.
        t.held = "questionType=1 notation=2 varyLetters=1 quadratic=0 cubic=1 rational=1 " + fourth +
                 "=0 blankGraph=1 functionGraph=1 problemKind=0";
        t.cloned = true;
        // The two strings damage the same fields but need different lengths. The 9 is the problem
        // kind in both: the tenth value of eleven for Rolle's Theorem, the ninth of ten for the
        // other.
        t.damaged = {{"radios out of reach, no kind",
                      rolles ? "2: 5 -2 1 0 0 0 0 1 1 9 1" : "2: 5 -2 1 0 0 0 0 1 9 1",
                      "#questionType=0 #notation=0 #problemKind=0", {"notation -2", "problemKind 9"}, 4,
                      "IDC_CHECK_QUADRATIC=on"}};
        // The fourth kind starts at 1, so easy and medium must clear it in both rows.
        const QString before = "questionType=1 notation=2 varyLetters=1 blankGraph=1 functionGraph=1 " + fourth + "=1";
        const QString kept = "#questionType=1 #notation=2 #varyLetters=1 #blankGraph=1 #functionGraph=1 ";
        // Only hard separates the rows: the Mean Value Theorem uses the rational exponent there,
        // Rolle's Theorem leaves trigonometric at 0. Hard is also the one preset that moves to
        // problem kind 1, where some problems need an explanation.
        t.presets = {{"easy", {"easy"}, before,
                      kept + "#quadratic=1 #cubic=0 #rational=0 #" + fourth + "=0 #problemKind=0"},
                     {"medium", {"medium"}, before,
                      kept + "#quadratic=0 #cubic=1 #rational=0 #" + fourth + "=0 #problemKind=0"},
                     {"hard", {"hard"}, before,
                      kept + "#quadratic=0 #cubic=0 #rational=1 #" + fourth + (rolles ? "=0" : "=1") +
                          " #problemKind=1"}};
        // Built once for the two explaining rows, so that they can differ in nothing but the graph
        // sentence. The theorem's name replaces %1.
        const QString explain = QString("For each problem, determine if %1 can be applied.  If it can, find all values "
                                        "of [c] that satisfy the theorem.  If it cannot, explain why not.")
                                    .arg(theorem);
        t.directions = {{"find", "", QString("For each problem, find the values of [c] that satisfy %1.").arg(theorem)},
                        {"explain, blank graph", "problemKind=1 rational=1 blankGraph=1",
                         explain + "  You may use the provided graph to sketch the function."},
                        {"explain, function graph", "problemKind=1 rational=1 blankGraph=1 functionGraph=1", explain}};
    }
}

void AddOptimization(std::vector<OptionsTopic>& rows)
{
    // Adds the optimization row. It is the one with a rule between two boxes: an illustration
    // needs the sketch area, and without it the illustration is turned off.
    OptionsTopic& t = AddTopic(rows, "optimization", "MDiffAppOptimizationGenerator");
    t.dialog = "MDiffAppOptimizationOptions";
    t.title = "Applications of Differentiation -  Optimization";
    t.description = "Applications of Differentiation - Optimization";
    t.size = QSize(997, 667);
    t.preview = QSize(550, 600);
    t.controls = {"groupBox_Options=Options",
                  "label_7=Answers:",
                  "IDC_RADIO_NUMERIC=Numeric answer only",
                  "IDC_RADIO_BOTH_ANSWERS=Possible setup and numeric answer",
                  "IDC_CHECK_SKETCH_AREA=Provide explict blank area to sketch problem setup",
                  "IDC_CHECK_SKETCH=Provide illustration of problem",
                  "IDC_CHECK_GRAPH=Provide blank graph to sketch function to be minimized/maximized",
                  "IDC_CHECK_MORE2=Allow multiple problems with same structure",
                  "groupBox_Complexity=Complexity",
                  "label_8=Problems:",
                  "IDC_RADIO_EASY_PROBLEMS=Straightforward",
                  "IDC_RADIO_MEDIUM_PROBLEMS=Requires more work",
                  "IDC_RADIO_HARD_PROBLEMS=Requires most work",
                  "IDC_RADIO_EITHER_PROBLEMS=Any",
                  "IDC_STATIC_WARNING="};
    t.groups = {{"buttonGroup5", "IDC_RADIO_NUMERIC", "IDC_RADIO_BOTH_ANSWERS"},
                {"buttonGroup6", "IDC_RADIO_EASY_PROBLEMS", "IDC_RADIO_MEDIUM_PROBLEMS", "IDC_RADIO_HARD_PROBLEMS",
                 "IDC_RADIO_EITHER_PROBLEMS"}};
    // Gives the key to the damaged values 4 -2 9 0 1 3 77. The 4, -2 and 77 are radio values and
    // become 0. The 9 and the 3 are check boxes and become 1, not 0. The illustration, 1 beside a
    // sketch area of 0, becomes 0.
    t.record = "1: questionType=0 answerStyle=0 allowSameStructure=0 sketchArea=0 illustration=0 blankGraph=0 "
               "complexity=0";
    // Illustration and sketch area are both 1, as the rule between them demands; only the blank
    // graph is off.
    t.held = "questionType=1 answerStyle=1 allowSameStructure=1 sketchArea=1 illustration=1 blankGraph=0 complexity=2";
    t.cloned = true;
    t.older = {0, -4};
    // Radio indexes out of range take their defaults; a flag of any other number is ticked, as its box
    // shows it; an illustration without its box is mended.
    t.damaged = {{"values no control offers, an illustration without its box", "1: 4 -2 9 0 1 3 77",
                  "#questionType=0 #answerStyle=0 #allowSameStructure=1 #sketchArea=0 #illustration=0 #blankGraph=1 "
                  "#complexity=0",
                  {"allowSameStructure 9 is no check box state; using 1", "blankGraph 3 is no check box state; using 1",
                   "complexity 77", "illustration"},
                  4, ""}};
    // The presets change only the complexity.
    const QString before = "questionType=1 answerStyle=1 allowSameStructure=1 sketchArea=1 illustration=1 blankGraph=1 "
                           "complexity=3";
    // All the boxes are on beforehand and must remain so, which also keeps the illustration valid
    // next to its sketch area.
    const QString kept = "#questionType=1 #answerStyle=1 #allowSameStructure=1 #sketchArea=1 #illustration=1 "
                         "#blankGraph=1 ";
    // The complexity starts at 3, the Any button, and no preset leads there, so each of the three
    // has to change it to pass.
    t.presets = {{"easy", {"easy"}, before, kept + "#complexity=0"},
                 {"medium", {"medium"}, before, kept + "#complexity=1"},
                 {"hard", {"hard"}, before, kept + "#complexity=2"}};
    const QString first = "Solve each optimization problem.";
    // The form of the graph sentence when no box is mentioned. With a box and a graph the two are
    // merged into one sentence, which is why that row writes its text out.
    const QString graph = "  You may use the provided graph to sketch the function of one variable to be minimized or "
                          "maximized.";
    // An illustration takes away the words about the box: with all three on, the text equals that
    // of the graph alone, and box with illustration equals none. A box by itself ends in "if
    // necessary", which it loses when a graph joins it.
    t.directions = {{"none", "sketchArea=0 illustration=0 blankGraph=0", first},
                    {"box and graph", "sketchArea=1 illustration=0 blankGraph=1",
                     first + "  You may use the provided box to sketch the problem setup and the provided graph to "
                             "sketch the function of one variable to be minimized or maximized."},
                    {"graph", "sketchArea=0 illustration=0 blankGraph=1", first + graph},
                    {"box, illustration and graph", "sketchArea=1 illustration=1 blankGraph=1", first + graph},
                    {"box", "sketchArea=1 illustration=0 blankGraph=0",
                     first + "  You may use the provided box to sketch the problem setup if necessary."},
                    {"box and illustration", "sketchArea=1 illustration=1 blankGraph=0", first}};
}

void AddRelatedRates(std::vector<OptionsTopic>& rows)
{
    // Adds the related rates row, the last of the chapter. It names no damaged record, so its
    // cases lie in the form, the record, the presets and the single direction.
    OptionsTopic& t = AddTopic(rows, "related rates", "MDiffAppRelatedRatesGenerator");
    t.dialog = "MDiffAppRelatedRatesOptions";
    t.title = "Applications of Differentiation - Related Rates";
    t.description = t.title;
    t.size = QSize(997, 617);
    t.preview = QSize(550, 550);
    t.controls = {"groupBox_Options=Options",
                  "label_9=Answers:",
                  "IDC_RADIO_NUMERIC=Numeric answer only",
                  "IDC_RADIO_BOTH_ANSWERS=Problem setup and numeric answer",
                  "IDC_CHECK_MORE2=Allow multiple problems with same structure",
                  "groupBox_Complexity=Complexity",
                  "label_10=Given rate:",
                  "IDC_RADIO_CONSTANT=Constant",
                  "IDC_RADIO_VARIABLE=Variable",
                  "IDC_RADIO_EITHER_RATE=Either",
                  "label_11=Involves negative rates:",
                  "IDC_RADIO_NO_NEGATIVE=No",
                  "IDC_RADIO_YES_NEGATIVE=Yes",
                  "IDC_RADIO_EITHER_NEGATIVE=Either",
                  "label_12=Solving equation required (before or after differentiating):",
                  "IDC_RADIO_NO_SOLVE=No",
                  "IDC_RADIO_YES_SOLVE=Yes",
                  "IDC_RADIO_EITHER_SOLVE=Either",
                  "label_13=Properties of:",
                  "IDC_CHECK_AREA_RECTANGLE=Squares",
                  "IDC_CHECK_AREA_CIRCLE=Circles",
                  "IDC_CHECK_VOLUME_CUBE=Cubes",
                  "IDC_CHECK_VOLUME_SPHERE=Spheres",
                  "IDC_CHECK_VOLUME_CONE=Cones",
                  "IDC_CHECK_PYTHAGOREAN=Right triangles",
                  "gridLayout="};
    // The four radio groups in the order of the record's fields answerType, givenRate,
    // negativeRates and solveEquation. Within a group the button order gives the number, so Either
    // is 2 in the last three.
    t.groups = {{"buttonGroup7", "IDC_RADIO_NUMERIC", "IDC_RADIO_BOTH_ANSWERS"},
                {"buttonGroup8", "IDC_RADIO_CONSTANT", "IDC_RADIO_VARIABLE", "IDC_RADIO_EITHER_RATE"},
                {"buttonGroup9", "IDC_RADIO_NO_NEGATIVE", "IDC_RADIO_YES_NEGATIVE", "IDC_RADIO_EITHER_NEGATIVE"},
                {"buttonGroup10", "IDC_RADIO_NO_SOLVE", "IDC_RADIO_YES_SOLVE", "IDC_RADIO_EITHER_SOLVE"}};
    // The answer form is 1 by default, unlike the other radio values, and two of the six shapes
    // are on, squares and circles.
    t.record = "1: questionType=0 answerType=1 givenRate=0 negativeRates=0 solveEquation=0 squares=1 circles=1 cubes=0 "
               "spheres=0 cones=0 rightTriangles=0 sameStructure=0";
    // The answer form is 0 here, against a default of 1, and the three radio values after it are
    // 2, 1, 2, so a shift by one place would show.
    t.held = "questionType=1 answerType=0 givenRate=2 negativeRates=1 solveEquation=2 squares=0 circles=1 cubes=1 "
             "spheres=0 cones=1 rightTriangles=1 sameStructure=1";
    t.cloned = true;
    t.older = {0, -3};
    // What a preset leaves: the question type, the answer form, the same-structure box and the count.
    const QString before = "questionType=1 answerType=0 givenRate=1 negativeRates=1 solveEquation=1 squares=1 circles=1 "
                           "cubes=1 spheres=1 cones=1 rightTriangles=1 sameStructure=1";
    // Short because a preset rewrites everything else: the three rate and equation choices and all
    // six shapes.
    const QString kept = "#questionType=1 #answerType=0 #sameStructure=1 ";
    // The last entry of each text is the state of a control and not of a field. Easy must clear
    // rightTriangles, which started at 1, and also disable its box; medium leaves it unchecked but
    // enabled, and hard checks it.
    t.presets = {{"easy", {"easy"}, before,
                  kept + "#givenRate=0 #negativeRates=0 #solveEquation=0 #squares=1 #circles=1 #cubes=0 #spheres=0 "
                         "#cones=0 #rightTriangles=0 IDC_CHECK_PYTHAGOREAN=disabled"},
                 {"medium", {"medium"}, before,
                  kept + "#givenRate=0 #negativeRates=2 #solveEquation=2 #squares=0 #circles=0 #cubes=1 #spheres=1 "
                         "#cones=1 #rightTriangles=0 IDC_CHECK_PYTHAGOREAN=enabled"},
                 {"hard", {"hard"}, before,
                  kept + "#givenRate=2 #negativeRates=2 #solveEquation=1 #squares=0 #circles=0 #cubes=0 #spheres=0 "
                         "#cones=0 #rightTriangles=1 IDC_CHECK_PYTHAGOREAN=enabled"}};
    // One row, as the form has no option for a graph or a sketch that the text would need to
    // mention.
    t.directions = {{"defaults", "", "Solve each related rate problem."}};
}

} // namespace analysis_rows

// Adds the chapter's fifteen rows to whatever the vector already holds. The test programs divide
// the rows among themselves, so the order of these calls is best left alone unless the division is
// looked at too.
void AddAnalysisOptionsTopics(std::vector<OptionsTopic>& rows)
{
    using namespace analysis_rows;
    AddDifferentials(rows);
    AddComparison(rows);
    AddMotion(rows);
    AddNewtonAndLimits(rows);
    AddExtrema(rows);
    AddIntervals(rows);
    AddMeanValue(rows);
    AddOptimization(rows);
    AddRelatedRates(rows);
}

// Each check is a pair of slots that Qt Test matches by name: the one ending in _data fills a
// table, and the other then runs once for each row of it. A new check needs both, with the same
// stem and the same Check value.
class TestTopicOptionsAnalysis : public QObject
{
    Q_OBJECT

private slots:
    // The last two numbers choose the share of the rows: part 0 of 3. They must be the same in
    // every _data slot, or a check would run on other topics than its neighbours and leave some
    // untested.
    void form_data() { AddRows("analysis", Check::Form, 0, 3); }
    void form() { Run(Check::Form); }
    void defaultRecord_data() { AddRows("analysis", Check::DefaultRecord, 0, 3); }
    void defaultRecord() { Run(Check::DefaultRecord); }
    void movedRecord_data() { AddRows("analysis", Check::MovedRecord, 0, 3); }
    void movedRecord() { Run(Check::MovedRecord); }
    void versions_data() { AddRows("analysis", Check::Versions, 0, 3); }
    void versions() { Run(Check::Versions); }
    void exchange_data() { AddRows("analysis", Check::Exchange, 0, 3); }
    void exchange() { Run(Check::Exchange); }
    void damaged_data() { AddRows("analysis", Check::Damaged, 0, 3); }
    void damaged() { Run(Check::Damaged); }
    void presets_data() { AddRows("analysis", Check::Presets, 0, 3); }
    void presets() { Run(Check::Presets); }
    void directions_data() { AddRows("analysis", Check::Directions, 0, 3); }
    void directions() { Run(Check::Directions); }
};

} // namespace topic_options_frame

// Stands outside the namespace, so the class needs its full name. The .moc file is included after
// it because the class is defined in a source file, and the code that Q_OBJECT calls for has to be
// compiled where the class is known.
WS_TEST_MAIN(topic_options_frame::TestTopicOptionsAnalysis)
#include "tst_TopicOptionsAnalysis.moc"
