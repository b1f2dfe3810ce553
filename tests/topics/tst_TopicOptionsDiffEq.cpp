// The differential equations chapter's rows of the options table (TopicOptionsFrame.h) and the class
// that runs them.
#include "TestMain.h"
#include "TopicOptionsFrame.h"

#include <QtTest/QtTest>

namespace topic_options_frame {

namespace diffeq_rows {

// Every topic of this chapter starts here. The returned reference points into the vector, so the
// next AddTopic call may move the elements and leave it dangling. Callers therefore finish one row
// before they add another, which is why AddSolutions keeps each topic in its own block.
OptionsTopic& AddTopic(std::vector<OptionsTopic>& rows, const char* tag, const char* generator)
{
    rows.emplace_back();
    OptionsTopic& t = rows.back();
    t.tag = tag;
    // This is the same word the test class passes to AddRows, so the two have to change together.
    t.chapter = "diffeq";
    t.generator = generator;
    return t;
}

// The introduction and the separable topic share the solution's options: the size of numbers, the
// graph boxes, the slope field interval and the solution to find.
void AddSolutions(std::vector<OptionsTopic>& rows)
{
    // Each entry pairs a widget's name with its text. Only what both dialogs have belongs here.
    // Labels stay out because their numbering differs: the notation label is label_8 in the
    // introduction and label_1 in the separable topic.
    const std::vector<QString> shared = {"IDC_FORMATY=Leibniz",
                                         "IDC_FORMATFX=Lagrange",
                                         "IDC_CHECK_LETTERS=Vary letters for variables",
                                         "IDC_CHECK_GRAPH=Blank graph",
                                         "IDC_CHECK_SLOPE_FIELD=Slope field",
                                         "IDC_CHECK_FUNCTION=Solution curve",
                                         "IDC_CHECK_SHOW_EXCLUDED=Show dotted lines for parts excluded from solution curve",
                                         "IDC_RADIO_GENERAL=General",
                                         "IDC_RADIO_PARTICULAR=Particular",
                                         "IDC_RADIO_PARTICULAR_WITH_GEN=Particular(show as general w/ C value)",
                                         "groupBox_Options=Options",
                                         "groupBox_Complexity=Complexity"};
    // Each combo gives its name, its choices in order, the choice expected at first and a size.
    // The expected choices "3" and "1/2" agree with numberSize="3" and slopeFieldInterval="1/2" in
    // both records below, so a changed default has to be edited in both places.
    const std::vector<Combo> combos = {{"IDC_COMBO_COEF_SIZE", {"3", "5"}, "3", QSize(40, 21)},
                                       {"IDC_COMBO_PLOT_SIZE", {"1", "1/2", "1/3"}, "1/2", QSize(55, 21)}};
    // What a preset leaves alone (question type, notation, letters, graph boxes, interval, quantity)
    // stays and the size of numbers goes back to "3".
    const QString before = R"(questionType=1 notation=1 varyLetters=1 blankGraph=1 slopeField=1 numberSize="5"
                              slopeFieldInterval="1" solutionToFind=2)";
    // The # marks a field of the record, as against a widget. Every value repeats the one set in
    // before, except numberSize, which starts at "5" and must end at "3". The space at the end is
    // needed because each preset appends its own fields directly to this string.
    const QString kept = R"(#questionType=1 #notation=1 #varyLetters=1 #blankGraph=1 #slopeField=1
                            #slopeFieldInterval="1" #numberSize="3" )";
    // A row holds its name, the fields to set first, the field to spoil, the bad value, the value
    // expected after reading and the text expected to report it. For example, interval "2/3" is
    // not among the combo's choices and must come back as "1/2". Choices held as numbers are tried
    // beyond their range and come back as 0, and solutionToFind is tried on both sides, at 3 and
    // at -1.
    const std::vector<Repair> repairs = {
        {"size 0", "", "numberSize", "0", "3", R"(numberSize "0")"},
        {"size abc", "", "numberSize", "abc", "3", R"(numberSize "abc")"},
        {"interval 2/3", "", "slopeFieldInterval", "2/3", "1/2", R"(slopeFieldInterval "2/3")"},
        {"notation 3", "", "notation", "3", "0", "notation 3"},
        {"solution to find 3", "", "solutionToFind", "3", "0", "solutionToFind 3"},
        {"solution to find -1", "", "solutionToFind", "-1", "0", "solutionToFind -1"},
        {"question type 2", "", "questionType", "2", "0", "questionType 2"}};
    {
        OptionsTopic& t = AddTopic(rows, "diffeq introduction", "MDiffEqIntroductionGenerator");
        t.dialog = "MDiffEqIntroductionOptions";
        t.title = "Differential Equations - Introduction";
        // The description is a copy of the title, so the title has to be assigned first.
        t.description = t.title;
        t.size = QSize(1016, 635);
        t.preview = QSize(450, 550);
        t.controls = shared;
        // The additions go into this topic's copy, so shared is still unchanged when the separable
        // topic takes it. Go by the texts and not the widget names here: IDC_CHECK_LOG_EXP carries
        // "Rational" and IDC_CHECK_POWER_RULE2 carries "Linear".
        t.controls.insert(t.controls.end(),
                          {"label_8=Notation:", "label_9=Size of numbers:", "label_10=Provide:",
                           "label_11=Slope field interval:", "label_12=Solution to find:",
                           "label_13=Function on right side of equation:", "IDC_CHECK_POWER_RULE2=Linear",
                           "IDC_CHECK_TRIG=Trigonometric", "IDC_CHECK_LOG_EXP=Rational",
                           "IDC_CHECK_RATIONAL_SUBS=Rational, requiring substitution"});
        // The first string of each entry is the button group and the rest are its buttons.
        t.groups = {{"questionTypeGroup", "freeResponse", "multipleChoice"},
                    {"buttonGroup5", "IDC_FORMATY", "IDC_FORMATFX"},
                    {"buttonGroup6", "IDC_RADIO_GENERAL", "IDC_RADIO_PARTICULAR", "IDC_RADIO_PARTICULAR_WITH_GEN"}};
        // One button is on in each group, the first one listed, which goes with questionType=0,
        // notation=0 and solutionToFind=0 in the record below.
        t.fresh = "freeResponse=on IDC_FORMATY=on IDC_RADIO_GENERAL=on";
        t.combos = combos;
        t.record = R"(1: questionType=0 numberSize="3" slopeFieldInterval="1/2" notation=0 varyLetters=0 blankGraph=0
                      slopeField=0 solutionCurve=0 showExcluded=0 solutionToFind=0 linear=1 rational=1
                      rationalSubstitution=0 trigonometric=0)";
        // Nearly every value differs from the new record above, so a field lost on the way would
        // show up as its default. solutionCurve and rational are the two that match it. notation=2
        // lies beyond the two notation buttons, so it is used here for the record and not in the
        // exchange with the form, which uses 1.
        t.held = R"(questionType=1 numberSize="5" slopeFieldInterval="1/3" notation=2 varyLetters=1 blankGraph=1
                    slopeField=1 solutionCurve=0 showExcluded=1 solutionToFind=2 linear=0 rational=1
                    rationalSubstitution=1 trigonometric=1)";
        t.cloned = true;
        t.cloneOfNew = true;
        // These three values differ from both the new record and, for the interval, the held one:
        // "1" against "1/2" and "1/3".
        t.cloneAdjust = R"(solutionToFind=2 blankGraph=1 slopeFieldInterval="1")";
        t.older = {0};
        // All fourteen values differ from the new record, including solutionCurve=1 and
        // rational=0, so a widget that is not carried across cannot pass by keeping its default.
        t.exchanged = R"(questionType=1 numberSize="5" slopeFieldInterval="1/3" notation=1 solutionToFind=2 varyLetters=1
                         blankGraph=1 slopeField=1 solutionCurve=1 showExcluded=1 linear=0 rational=0
                         rationalSubstitution=1 trigonometric=1)";
        // Without rational right sides a record whose linear box is off has none.
        for (Repair r : repairs) {
            // The loop works on copies because the separable topic takes the same list without
            // this setting; that topic's record has no rational field.
            r.before = "rational=0";
            t.repairs.push_back(r);
        }
        // Starting from the new record, rational=0 leaves linear as the one right side still on.
        // Setting linear to 0 then leaves all four off, and the row expects linear to be turned
        // back on.
        t.repairs.push_back({"no right side", "rational=0", "linear", "0", "1", "linear 0 becomes 1"});
        // A row holds its name, the presets to apply, the fields set first and the fields expected
        // afterwards. solutionToFind starts at 2, which no preset gives, so each one has to change
        // it. Easy and medium expect opposite values in all four right side boxes, and hard
        // expects all of them on.
        t.presets = {{"easy", {"easy"}, before,
                      kept + "#solutionToFind=0 #linear=1 #rational=1 #rationalSubstitution=0 #trigonometric=0"},
                     {"medium", {"medium"}, before,
                      kept + "#solutionToFind=0 #linear=0 #rational=0 #rationalSubstitution=1 #trigonometric=1"},
                     {"hard", {"hard"}, before,
                      kept + "#solutionToFind=1 #linear=1 #rational=1 #rationalSubstitution=1 #trigonometric=1"}};
    }
    {
        OptionsTopic& t = AddTopic(rows, "diffeq separable", "MDiffEqSeparationGenerator");
        t.dialog = "MDiffEqSeparationOptions";
        t.title = "Differential Equations - Separable";
        t.description = t.title;
        t.size = QSize(1016, 701);
        t.preview = QSize(450, 550);
        t.controls = shared;
        t.controls.insert(t.controls.end(),
                          {"moreExamples=<a href=\"More\">More samples</a>", "label_1=Notation:",
                           "label_2=Size of numbers:", "label_3=Provide:", "label_4=Slope field interval:",
                           "IDC_CHECK_INCLUDE_IMPLICIT=Show an implicit solution in addition to the explicit solution",
                           "IDC_CHECK_ALLOW_MULTIPLE2=Allow multiple problems with similar forms",
                           "label_5=Solution to find:",
                           "label_6=Implicit solution has absolute value or square of expression with y:",
                           "IDC_RADIO_CHOOSE_NO=No", "IDC_RADIO_CHOOSE_YES=Yes", "IDC_RADIO_CHOOSE_EITHER=Either",
                           "label_7=Particular solution domain:", "IDC_RADIO_DOMAIN_REAL=All real",
                           "IDC_RADIO_DOMAIN_INTERVAL=Interval", "IDC_RADIO_DOMAIN_EITHER=Either"});
        // The two groups added to the introduction's three have three buttons each, so absOrSquare
        // and particularDomain run from 0 to 2.
        t.groups = {{"questionTypeGroup", "freeResponse", "multipleChoice"},
                    {"buttonGroup1", "IDC_FORMATY", "IDC_FORMATFX"},
                    {"buttonGroup2", "IDC_RADIO_GENERAL", "IDC_RADIO_PARTICULAR", "IDC_RADIO_PARTICULAR_WITH_GEN"},
                    {"buttonGroup3", "IDC_RADIO_CHOOSE_NO", "IDC_RADIO_CHOOSE_YES", "IDC_RADIO_CHOOSE_EITHER"},
                    {"buttonGroup4", "IDC_RADIO_DOMAIN_REAL", "IDC_RADIO_DOMAIN_INTERVAL", "IDC_RADIO_DOMAIN_EITHER"}};
        t.fresh = "freeResponse=on IDC_FORMATY=on IDC_RADIO_GENERAL=on IDC_RADIO_CHOOSE_NO=on IDC_RADIO_DOMAIN_REAL=on";
        t.combos = combos;
        t.record = R"(1: questionType=0 numberSize="3" slopeFieldInterval="1/2" notation=0 varyLetters=0 blankGraph=0
                      slopeField=0 solutionCurve=0 showExcluded=0 includeImplicit=1 allowSimilarForms=0
                      solutionToFind=0 particularDomain=0 absOrSquare=0)";
        // solutionCurve is the one value here that equals the new record's. includeImplicit is 0
        // because a new record has it on.
        t.held = R"(questionType=1 numberSize="5" slopeFieldInterval="1/3" notation=2 varyLetters=1 blankGraph=1
                    slopeField=1 solutionCurve=0 showExcluded=1 includeImplicit=0 allowSimilarForms=1 solutionToFind=2
                    particularDomain=1 absOrSquare=2)";
        t.cloned = true;
        t.cloneOfNew = true;
        t.cloneAdjust = R"(solutionToFind=2 blankGraph=1 slopeFieldInterval="1")";
        t.older = {0};
        // Here every value differs from the new record, solutionCurve included, and notation stays
        // within the two buttons the form has.
        t.exchanged = R"(questionType=1 numberSize="5" slopeFieldInterval="1/3" notation=1 solutionToFind=2
                         particularDomain=1 absOrSquare=2 varyLetters=1 blankGraph=1 slopeField=1 solutionCurve=1
                         showExcluded=1 includeImplicit=0 allowSimilarForms=1)";
        t.repairs = repairs;
        // 3 is the first value past the three domain buttons, so this row tests the edge of the
        // range, while the next one uses a value far outside it.
        t.repairs.push_back({"domain 3", "", "particularDomain", "3", "0", "particularDomain 3"});
        t.repairs.push_back({"absolute value 9", "", "absOrSquare", "9", "0", "absOrSquare 9"});
        // The separable topic's own boxes stay too.
        const QString own = before + " includeImplicit=0 allowSimilarForms=1";
        // Both boxes are set opposite to a new record, which has includeImplicit=1 and
        // allowSimilarForms=0. A preset that reset them to their defaults would therefore fail.
        const QString ownKept = kept + "#includeImplicit=0 #allowSimilarForms=1 ";
        // The three presets step absOrSquare through 0, 1 and 2, while particularDomain leaves 0
        // only for hard. Neither field is set beforehand, so the zeros expected here are also the
        // new record's values.
        t.presets = {{"easy", {"easy"}, own, ownKept + "#solutionToFind=0 #particularDomain=0 #absOrSquare=0"},
                     {"medium", {"medium"}, own, ownKept + "#solutionToFind=0 #particularDomain=0 #absOrSquare=1"},
                     {"hard", {"hard"}, own, ownKept + "#solutionToFind=1 #particularDomain=2 #absOrSquare=2"}};
    }
}

void AddSlopeField(std::vector<OptionsTopic>& rows)
{
    OptionsTopic& t = AddTopic(rows, "diffeq slope fields", "MDiffEqSlopeFieldGenerator");
    t.dialog = "MDiffEqSlopeFieldOptions";
    t.title = "Differential Equations - Slope Fields";
    t.description = t.title;
    t.size = QSize(1016, 635);
    t.preview = QSize(450, 550);
    t.controls = {"groupBox_Options=Options",
                  "IDC_CHECK_LETTERS=Vary letters for variables",
                  "label_14=Slope field size:",
                  "label_15=Slope field interval:",
                  "groupBox_Complexity=Complexity",
                  "label_16=Problem:",
                  "IDC_RADIO_GIVEN_DIFFERENTIAL_EQUATION=Given the differential equation, sketch the slope field",
                  "IDC_RADIO_GIVEN_SLOPE_FIELD=Given the slope field, find a possible differential equation",
                  "label_17=Right side of differential equation contains x and y:",
                  "IDC_RADIO_NO_XY=No",
                  "IDC_RADIO_YES_XY=Yes",
                  "IDC_RADIO_EITHER_XY=Either"};
    t.groups = {{"questionTypeGroup", "freeResponse", "multipleChoice"},
                {"buttonGroup7", "IDC_RADIO_GIVEN_DIFFERENTIAL_EQUATION", "IDC_RADIO_GIVEN_SLOPE_FIELD"},
                {"buttonGroup8", "IDC_RADIO_NO_XY", "IDC_RADIO_YES_XY", "IDC_RADIO_EITHER_XY"}};
    t.fresh = "freeResponse=on IDC_RADIO_GIVEN_DIFFERENTIAL_EQUATION=on IDC_RADIO_NO_XY=on";
    // The interval combo has the same name and choices as in the solution topics, but here it
    // starts at "1" and not "1/2", so the shared combos cannot be used.
    t.combos = {{"IDC_COMBO_PLOT_SIZE2", {"4x4", "6x6", "8x8"}, "4x4", QSize(0, 21)},
                {"IDC_COMBO_PLOT_SIZE", {"1", "1/2", "1/3"}, "1", QSize(55, 21)}};
    t.record = R"(1: questionType=0 slopeFieldSize="4x4" slopeFieldInterval="1" varyLetters=0 problem=0
                  rightSideVariables=0)";
    // Every value differs from the new record. The size is "8x8" here and "6x6" in the exchange,
    // so between them the rows cover both sizes that are not the default.
    t.held = R"(questionType=1 slopeFieldSize="8x8" slopeFieldInterval="1/3" varyLetters=1 problem=1 rightSideVariables=2)";
    t.cloned = true;
    t.cloneOfNew = true;
    t.cloneAdjust = R"(problem=1 slopeFieldSize="6x6" rightSideVariables=2)";
    t.exchanged = R"(questionType=1 slopeFieldSize="6x6" slopeFieldInterval="1/3" varyLetters=1 problem=1
                     rightSideVariables=2)";
    // The value that replaces a bad one need not be the default. Size "5x5" falls back to "4x4",
    // which is the default, but interval "2/3" becomes "1/3" although a new record has "1". The
    // solution topics turn the same "2/3" into "1/2".
    t.repairs = {{"size 5x5 reads as 4x4", "", "slopeFieldSize", "5x5", "4x4", R"(slopeFieldSize "5x5")"},
                 {"interval 2/3 reads as 1/3", "", "slopeFieldInterval", "2/3", "1/3", R"(slopeFieldInterval "2/3")"},
                 {"problem 2", "", "problem", "2", "0", "problem 2"},
                 {"right side -1", "", "rightSideVariables", "-1", "0", "rightSideVariables -1"},
                 {"question type 7", "", "questionType", "7", "0", "questionType 7"}};
    const QString before = R"(questionType=1 varyLetters=1 slopeFieldSize="6x6" slopeFieldInterval="1/3"
                              rightSideVariables=2 problem=)";
    // before ends in "problem=" and each preset row adds the digit, so problem is left out of this
    // list and expected separately.
    const QString kept = R"(#questionType=1 #varyLetters=1 #slopeFieldSize="6x6" #slopeFieldInterval="1/3" )";
    // Each row starts problem at the opposite of what it expects: 1 for easy and medium, which end
    // at 0, and 0 for hard, which ends at 1. rightSideVariables starts at 2, which no preset
    // gives. Medium's result differs from easy's only in rightSideVariables, and hard's from
    // medium's only in problem.
    t.presets = {{"easy", {"easy"}, before + "1", kept + "#problem=0 #rightSideVariables=0"},
                 {"medium changes only the right side", {"medium"}, before + "1", kept + "#problem=0 #rightSideVariables=1"},
                 {"hard", {"hard"}, before + "0", kept + "#problem=1 #rightSideVariables=1"}};
}

void AddGrowthDecay(std::vector<OptionsTopic>& rows)
{
    OptionsTopic& t = AddTopic(rows, "diffeq growth and decay", "MDiffEqExpGrowthDecayGenerator");
    t.dialog = "MDiffEqExpGrowthDecayOptions";
    t.title = "Differential Equations - Exponential Growth and Decay";
    t.description = t.title;
    t.size = QSize(1001, 619);
    t.preview = QSize(550, 550);
    t.controls = {"groupBox_Options=Options",
                  "label_9=Answers:",
                  "radioButtonAnswerExact=Possible setup",
                  "radioButtonAnswerApproximate=Numeric",
                  "radioButtonAnswerBoth=Both",
                  "checkBoxGraph=Provide a blank graph",
                  "checkBoxFunction=Provide a graph of the function",
                  "groupBox_Complexity=Complexity",
                  "label_10=Problem type:",
                  "radioButtonProblemGrowth=Growth",
                  "radioButtonProblemDecay=Decay",
                  "radioButtonProblemEither=Either",
                  "label_11=Provide:",
                  "radioButtonProvideRateQuantity=Rate and quantity",
                  "radioButtonProvideRate=Rate",
                  "radioButtonProvideTwoQuantities=Quantities at different t values",
                  "radioButtonProvideTimeFactor=Factor change in quantity and change in t",
                  "label=Determine:",
                  "radioButtonDetermineQuantity=Quantity at greater t value",
                  "radioButtonDetermineQuantityPast=Quantity at lesser t value",
                  "radioButtonDetermineTime=Change in t for quantity to be reached",
                  "radioButtonDetermineTimeFactor=Change in t for factor change in quantity",
                  "radioButtonDetermineRate=Rate"};
    // Unlike the other topics, no question type group is listed, though questionType is still a
    // field of the record. Counted from 0, the last buttons stand at 2, 2, 3 and 4, which are the
    // highest values used below for answers, problemType, provide and determine.
    t.groups = {{"buttonGroupAnswers", "radioButtonAnswerExact", "radioButtonAnswerApproximate", "radioButtonAnswerBoth"},
                {"buttonGroupGrowthOrDecay", "radioButtonProblemGrowth", "radioButtonProblemDecay",
                 "radioButtonProblemEither"},
                {"buttonGroupProvide", "radioButtonProvideRateQuantity", "radioButtonProvideRate",
                 "radioButtonProvideTwoQuantities", "radioButtonProvideTimeFactor"},
                {"buttonGroupDetermine", "radioButtonDetermineQuantity", "radioButtonDetermineQuantityPast",
                 "radioButtonDetermineTime", "radioButtonDetermineTimeFactor", "radioButtonDetermineRate"}};
    // A new set's answers are "Both".
    t.fresh = "#answers=2";
    // radioButtonAnswerBoth is third in its group, position 2 counted from 0, and so matches
    // answers=2. This is the one group here whose starting button is not the first.
    t.opened = "radioButtonAnswerBoth=on";
    t.record = "1: questionType=0 answers=2 blankGraph=0 functionGraph=0 problemType=0 provide=0 determine=0";
    // Every value differs from the new record. answers is 0 here and 1 in the exchange, since the
    // usual last choice, 2, is already the default.
    t.held = "questionType=1 answers=0 blankGraph=1 functionGraph=1 problemType=2 provide=3 determine=4";
    t.cloned = true;
    t.cloneOfNew = true;
    t.cloneAdjust = "provide=2 determine=4 problemType=2 blankGraph=1";
    t.exchanged = "questionType=1 answers=1 blankGraph=1 functionGraph=1 problemType=2 provide=3 determine=4";
    // Only the three values change: the answer form and the graph boxes stay.
    const QString before = "questionType=1 answers=1 blankGraph=1 functionGraph=1 provide=3 determine=4 problemType=1";
    // As in the other topics, the trailing space separates these fields from the ones each preset
    // appends.
    const QString kept = "#questionType=1 #answers=1 #blankGraph=1 #functionGraph=1 ";
    // provide=3, determine=4 and problemType=1 are set first because no preset produces any of
    // them. Each row thus proves that all three fields were written, even where the expected value
    // is the default 0.
    t.presets = {{"easy", {"easy"}, before, kept + "#problemType=0 #provide=0 #determine=0"},
                 {"medium", {"medium"}, before, kept + "#problemType=2 #provide=0 #determine=2"},
                 {"hard", {"hard"}, before, kept + "#problemType=2 #provide=2 #determine=0"}};
}

} // namespace diffeq_rows

// This is the chapter's one function outside diffeq_rows. It appends to rows without clearing
// them, so other chapters can share the vector, and the order of the calls is the order of the
// topics.
void AddDiffEqOptionsTopics(std::vector<OptionsTopic>& rows)
{
    using namespace diffeq_rows;
    AddSolutions(rows);
    AddSlopeField(rows);
    AddGrowthDecay(rows);
}

// Qt Test pairs the slots by name: it calls form_data first to fill the table and then form once
// for each row. Both slots of a pair must name the same Check, and a new check needs both,
// declared as private slots so that Qt Test finds them.
class TestTopicOptionsDiffEq : public QObject
{
    Q_OBJECT

private slots:
    void form_data() { AddRows("diffeq", Check::Form); }
    void form() { Run(Check::Form); }
    void defaultRecord_data() { AddRows("diffeq", Check::DefaultRecord); }
    void defaultRecord() { Run(Check::DefaultRecord); }
    void movedRecord_data() { AddRows("diffeq", Check::MovedRecord); }
    void movedRecord() { Run(Check::MovedRecord); }
    void versions_data() { AddRows("diffeq", Check::Versions); }
    void versions() { Run(Check::Versions); }
    void exchange_data() { AddRows("diffeq", Check::Exchange); }
    void exchange() { Run(Check::Exchange); }
    void repairs_data() { AddRows("diffeq", Check::Repairs); }
    void repairs() { Run(Check::Repairs); }
    void presets_data() { AddRows("diffeq", Check::Presets); }
    void presets() { Run(Check::Presets); }
};

} // namespace topic_options_frame

// The class name is qualified because this line stands outside the namespace. The moc output is
// included after it because a Q_OBJECT class declared in a .cpp file has its meta-object code
// compiled in that same file; without the include the test would not link.
WS_TEST_MAIN(topic_options_frame::TestTopicOptionsDiffEq)
#include "tst_TopicOptionsDiffEq.moc"
