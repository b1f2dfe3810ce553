// The integration chapter's rows of the options table (TopicOptionsFrame.h) and the class that runs the
// first half of them (tst_TopicOptionsIntegration2.cpp runs the second).
#include "TestMain.h"
#include "TopicOptionsFrame.h"

#include <QtTest/QtTest>

namespace topic_options_frame {

namespace integration_rows {

// Appends an empty row and returns a reference into the vector. Another AddTopic may move the
// vector's storage, so a row must be finished before the next one is begun. The chapter text is
// what AddRows compares with to pick its rows, and the tag is the start of each test row's name.
OptionsTopic& AddTopic(std::vector<OptionsTopic>& rows, const char* tag, const char* generator)
{
    rows.emplace_back();
    OptionsTopic& t = rows.back();
    t.tag = tag;
    t.chapter = "integration";
    t.generator = generator;
    return t;
}

// "#name=value ..." of the fields named, in order.
QString Expected(const QStringList& names, const QList<int>& values)
{
    // The names {"questionType", "skill"} with the values {0, 2} give "#questionType=0 #skill=2".
    // There must be a value for each name, in the same order, as the two lists are paired by
    // place.
    QStringList items;
    for (int i = 0; i < names.size(); ++i)
        items << QString("#%1=%2").arg(names[i]).arg(values[i]);
    return items.join(' ');
}

// A record of int32 values as the options table writes them.
QString Record(int version, const QList<int>& values)
{
    // Version 1 with the values {0, 9, 1} gives "1: 0 9 1". ParseRecord finds no names in it,
    // which is enough for CheckDamaged: that check writes just the version and the values in
    // order.
    QStringList items;
    for (int v : values)
        items << QString::number(v);
    return QString("%1: %2").arg(version).arg(items.join(' '));
}

// The settings of a group of kinds all off but the last.
QString LastOnly(const QStringList& group)
{
    // The group {"duOverU", "baseE", "otherBase"} gives "duOverU=0 baseE=0 otherBase=1". The last
    // kind is recognised by its text, so a name must not occur twice in a group. One kind stays on
    // so that the record a preset starts from is not left without any.
    QStringList items;
    for (const QString& kind : group)
        items << kind + (kind == group.back() ? "=1" : "=0");
    return items.join(' ');
}

// Built with the other objects of namespace scope before main runs, while the rows are built at
// the first call of OptionsTopics. A call from another file's static object could come too early
// and find this string not yet built.
const QString kIndefinite = "Evaluate each indefinite integral.";

// The antiderivative topics share the size of numbers and the letters box; each keeps one kind of its
// group ticked.
void AddAntiderivatives(std::vector<OptionsTopic>& rows)
{
    // Holds what differs between the four topics. The loop below the list adds what they have in
    // common: the shared controls, the combo box, the size repairs, the directions and both ends
    // of each preset.
    struct Topic
    {
        const char* tag;
        const char* generator;
        const char* dialog;
        const char* title;
        const char* record;
        // The order counts: LastOnly leaves the last name ticked, so for the power rule a preset
        // starts with denominatorExponents alone.
        QStringList kinds;
        std::vector<QString> controls;
        std::vector<QStringList> groups;
        // The third member, the record to start from, is left empty here and filled in by the
        // loop. The expected text is also incomplete until the loop appends the values shared by
        // the topics.
        std::vector<Preset> presets;
    };
    // Ends in a space because each trigonometric preset goes on with further fields straight after
    // it.
    const QString basic = "#cos=1 #sin=1 #secSquared=1 #cscCot=1 #secTan=1 #cscSquared=1 ";
    // Each record text gives the fields in file order with their defaults, and each preset names
    // the expected value of every kind, those expected to be 0 included, so a tick left over from
    // the starting record fails. For the inverse trigonometric topic the three presets expect the
    // same values; since the start has inverseSecant alone, the other two going from 0 to 1 show
    // that a click did its work.
    const std::vector<Topic> topics = {
        {"antiderivatives: power rule", "MIntegrationIndefiniteGenerator", "MIntegrationIndefiniteOptions",
         "Indefinite Integration - Power Rule",
         R"(1: questionType=0 numberSize="5" numTerms=0 varyLetters=0 positiveExponents=1 negativeExponents=0
            radicalExponents=0 rationalExponents=0 denominatorExponents=0 rewriting=0)",
         {"positiveExponents", "negativeExponents", "radicalExponents", "rationalExponents", "denominatorExponents"},
         {"label_23=Size of numbers:", "label_24=Number of terms:", "IDC_RADIO_ONE_TERM=One", "IDC_RADIO_TWO_TERM=Two",
          "IDC_RADIO_THREE_TERM=Three", "IDC_RADIO_R_TERM=Any", "label_25=Require rewriting before integration for:",
          "IDC_RADIO_NONE=No problems", "IDC_RADIO_SOME=Some problems", "IDC_RADIO_ALL=All problems",
          "label_26=Exponents:", "IDC_CHECK_POS_INT_EXP=Positive integer (or 0 for constant term)",
          "IDC_CHECK_NEGATIVE_EXPONENTS=Negative integer", "IDC_CHECK_FRACTIONAL_TERMS=Positive integer in denominator",
          "IDC_CHECK_FRACTIONAL_EXPONENTS=Rational", "IDC_CHECK_ROOTS=Rational (radical form)"},
         {{"buttonGroup19", "IDC_RADIO_ONE_TERM", "IDC_RADIO_TWO_TERM", "IDC_RADIO_THREE_TERM", "IDC_RADIO_R_TERM"},
          {"buttonGroup20", "IDC_RADIO_NONE", "IDC_RADIO_SOME", "IDC_RADIO_ALL"}},
         {{"easy", {"easy"}, "",
           "#numTerms=0 #positiveExponents=1 #negativeExponents=0 #denominatorExponents=0 #rationalExponents=0 "
           "#radicalExponents=0 #rewriting=0"},
          {"medium", {"medium"}, "",
           "#numTerms=1 #positiveExponents=1 #negativeExponents=0 #denominatorExponents=1 #rationalExponents=0 "
           "#radicalExponents=0 #rewriting=2"},
          {"hard", {"hard"}, "",
           "#numTerms=2 #positiveExponents=1 #negativeExponents=0 #denominatorExponents=1 #rationalExponents=1 "
           "#radicalExponents=1 #rewriting=2"}}},
        {"antiderivatives: logarithms and exponentials", "MIntegrationIndefiniteExpGenerator",
         "MIntegrationIndefiniteExpOptions", "Indefinite Integration - Logarithmic Rule and Exponentials",
         R"(1: questionType=0 numberSize="5" varyLetters=0 negativeOneExponent=1 quotientForm=1 baseE=0 otherBase=0)",
         {"negativeOneExponent", "quotientForm", "baseE", "otherBase"},
         {"label_29=Size of numbers:", "label_30=Forms:", "IDC_CHECK_NEG_ONE=Negative one exponent", "IDC_CHECK_X_DEN=a/X",
          "IDC_CHECK_EXP_E=Base e exponential", "IDC_CHECK_EXP_OTHER=Other base exponentials"},
         {},
         {{"easy", {"easy"}, "", "#negativeOneExponent=1 #quotientForm=1 #baseE=0 #otherBase=0"},
          {"medium", {"medium"}, "", "#negativeOneExponent=1 #quotientForm=1 #baseE=1 #otherBase=0"},
          {"hard", {"hard"}, "", "#negativeOneExponent=1 #quotientForm=1 #baseE=1 #otherBase=1"}}},
        {"antiderivatives: trigonometric", "MIntegrationIndefiniteTrigGenerator", "MIntegrationIndefiniteTrigOptions",
         "Indefinite Integration - Trigonometric",
         R"(1: questionType=0 numberSize="5" varyLetters=0 identity=0 cos=1 sin=1 secSquared=1 cscCot=1 secTan=1
            cscSquared=1 tan=0 cot=0 sec=0 csc=0)",
         {"cos", "sin", "secSquared", "cscCot", "secTan", "cscSquared", "tan", "cot", "sec", "csc"},
         {"label_78=Size of numbers:", "label_79=Functions:", "IDC_CHECK_COSINE=cos(x)", "IDC_CHECK_SINE=sin(x)",
          "IDC_CHECK_SECANT_2=sec\u00b2(x)", "IDC_CHECK_COSECANT_COTANGENT=csc(x)cot(x)",
          "IDC_CHECK_SECANT_TANGENT=sec(x)tan(x)", "IDC_CHECK_COSECANT_2=csc\u00b2(x)", "label_80=Advanced functions:",
          "IDC_CHECK_TANGENT=tan(x)", "IDC_CHECK_COTANGENT=cot(x)", "IDC_CHECK_SECANT=sec(x)", "IDC_CHECK_COSECANT=csc(x)",
          "label_81=Trigonometric identity required for:", "IDC_RADIO_NONE=No problems", "IDC_RADIO_ALL=All problems",
          "IDC_RADIO_SOME=Some problems"},
         {{"buttonGroup35", "IDC_RADIO_NONE", "IDC_RADIO_ALL", "IDC_RADIO_SOME"}},
         {{"easy", {"easy"}, "", basic + "#identity=0 #tan=0 #cot=0 #sec=0 #csc=0"},
          {"medium", {"medium"}, "", basic + "#identity=1 #tan=0 #cot=0 #sec=0 #csc=0"},
          {"hard", {"hard"}, "", basic + "#identity=1 #tan=1 #cot=1 #sec=1 #csc=1"}}},
        {"antiderivatives: inverse trigonometric", "MIntegrationIndefiniteTrigInverseGenerator",
         "MIntegrationIndefiniteTrigInverseOptions", "Indefinite Integration - Inverse Trigonometric",
         R"(1: questionType=0 numberSize="5" varyLetters=0 inverseSine=1 inverseTangent=1 inverseSecant=1)",
         {"inverseSine", "inverseTangent", "inverseSecant"},
         {"label_82=Size of numbers:", "label_83=Integral results in function:", "IDC_CHECK_INVERSE_SINE=Inverse sine",
          "IDC_CHECK_INVERSE_TANGENT=Inverse tangent", "IDC_CHECK_INVERSE_SECANT=Inverse secant"},
         {},
         {{"easy", {"easy"}, "", "#inverseSine=1 #inverseTangent=1 #inverseSecant=1"},
          {"medium", {"medium"}, "", "#inverseSine=1 #inverseTangent=1 #inverseSecant=1"},
          {"hard", {"hard"}, "", "#inverseSine=1 #inverseTangent=1 #inverseSecant=1"}}},
    };
    for (const Topic& topic : topics) {
        // The tag and the other texts are pointers to string literals, so they outlive the local
        // list they are copied from.
        OptionsTopic& t = AddTopic(rows, topic.tag, topic.generator);
        t.dialog = topic.dialog;
        t.title = topic.title;
        t.description = topic.title;
        // The controls common to the four dialogs come first, and the topic's own are appended to
        // them.
        t.controls = {"groupBox_Options=Options", "groupBox_Complexity=Complexity",
                      "IDC_CHECK_LETTERS=Vary letters for variables"};
        t.controls.insert(t.controls.end(), topic.controls.begin(), topic.controls.end());
        // These dialogs must not have the "Provide u" box, which the rows with substitution
        // expect.
        t.absent = {"IDC_CHECK_PROVIDE_U"};
        t.groups = topic.groups;
        // The third member is the text shown once the record has been put into the controls. The
        // empty size leaves the box's width and height unchecked.
        t.combos = {{"IDC_COMBO_EXP_SIZE", {"5", "10"}, "5", QSize()}};
        t.record = topic.record;
        // Adds two repairs for each radio field of the record, one step outside its range on
        // either side: a group of four buttons is tried with -1 and 4.
        t.radiosRepaired = true;
        // Two numbers the box does not offer and a text that is no number. Each must load as the
        // default, so "abc" gives the log text numberSize "abc" is not offered; using "5".
        for (const char* size : {"0", "1", "abc"})
            t.repairs.push_back({QString("numberSize \"%1\"").arg(size), "", "numberSize", size, "5",
                                 QString("numberSize \"%1\" is not offered; using \"5\"").arg(size)});
        // What a preset leaves alone, and what it puts back.
        const QString before = R"(questionType=1 varyLetters=1 numberSize="10" )" + LastOnly(topic.kinds);
        // For the logarithm topic the start is questionType=1 varyLetters=1 numberSize="10"
        // negativeOneExponent=0 quotientForm=0 baseE=0 otherBase=1. After "easy" the type and the
        // letters are still 1, the size is back at "5", and the first two kinds are on with
        // otherBase off. The preset is copied because the list is constant.
        for (Preset p : topic.presets) {
            p.before = before;
            // Starts with a space, as the expected texts in the list end without one.
            p.after += R"( #questionType=1 #varyLetters=1 #numberSize="5")";
            t.presets.push_back(p);
        }
        // The empty settings leave the defaults. CheckDirections also expects the question's label
        // to be this sentence with its period replaced by a colon and a space.
        t.directions = {{"defaults", "", kIndefinite}};
        // Asks for the check in which no redraw is allowed, so that the loops run out at once.
        t.runsOut = true;
    }
}

// The antiderivatives by substitution keep one kind of u ticked as well; integration by parts has no
// kinds.
void AddSubstitutions(std::vector<OptionsTopic>& rows)
{
    // LastOnly is applied to this list as well, so each preset starts with exponentialU ticked and
    // the other three off.
    const QStringList kindsOfU = {"polynomialU", "trigonometricU", "logarithmicU", "exponentialU"};
    // The four boxes have the same names and captions in each of the four dialogs, so they are
    // appended once in the loop.
    const std::vector<QString> kindControls = {"IDC_CHECK_POLY_U=Polynomial", "IDC_CHECK_TRIG_U=Trigonometric",
                                               "IDC_CHECK_LOG_U=Logarithmic", "IDC_CHECK_EXP_U=Exponential"};
    // This text and the next start with a space and are appended to an expected text that ends
    // without one. Both include the size, which a preset puts back to "5".
    const QString polyOnly = R"( #polynomialU=1 #trigonometricU=0 #logarithmicU=0 #exponentialU=0 #numberSize="5")";
    const QString allU = R"( #polynomialU=1 #trigonometricU=1 #logarithmicU=1 #exponentialU=1 #numberSize="5")";
    const QString basic = "#cos=1 #sin=1 #secSquared=1 #cscCot=1 #secTan=1 #cscSquared=1 ";
    // Used the other way round: it comes first and ends in a space, and the three kinds of u that
    // differ between the presets follow it.
    const QString rules = R"(#inverseSine=1 #inverseTangent=1 #inverseSecant=1 #polynomialU=1 #numberSize="5" )";
    struct Topic
    {
        const char* tag;
        const char* generator;
        const char* dialog;
        const char* title;
        const char* record;
        QStringList kinds;
        std::vector<QString> controls;
        std::vector<QStringList> groups;
        std::vector<Preset> presets;
    };
    // The kinds listed for a topic are its own forms or functions; the kinds of u are handled
    // apart in the loop. In the hard preset of the power rule the expected text names a control
    // besides the fields: substitution=1 must also show as the IDC_RADIO_CONSTANT_MULTIPLE button
    // being on. The medium presets differ in the kinds of u they leave: polynomial alone for the
    // first two topics, all four for the trigonometric one, and polynomial with trigonometric for
    // the inverse one.
    const std::vector<Topic> topics = {
        {"antiderivatives: power rule with substitution", "MIntegrationUSubstitutionGenerator",
         "MIntegrationUSubstitutionOptions", "Indefinite Integration - Power Rule with Substitution",
         R"(1: questionType=0 numberSize="5" varyLetters=0 positiveExponents=1 negativeExponents=0 radicalExponents=0
            rationalExponents=0 denominatorExponents=0 substitution=0 polynomialU=1 trigonometricU=0 logarithmicU=0
            exponentialU=0 provideU=0)",
         {"positiveExponents", "negativeExponents", "radicalExponents", "rationalExponents", "denominatorExponents"},
         {"label_85=Size of numbers:", "label_86=Substitution:", "IDC_RADIO_STRAIGHTFORWARD=Straightforward",
          "IDC_RADIO_CONSTANT_MULTIPLE=Must account for constant multiple",
          "IDC_RADIO_SOLVE_X=Must solve for x in terms of u", "label_87=u exponents:",
          "IDC_CHECK_POS_INT_EXP=Positive integer", "IDC_CHECK_NEGATIVE_EXPONENTS=Negative integer",
          "IDC_CHECK_FRACTIONAL_TERMS=Positive integer in denominator", "IDC_CHECK_FRACTIONAL_EXPONENTS=Rational",
          "IDC_CHECK_ROOTS=Rational (radical form)", "label_88=u:"},
         {{"buttonGroup37", "IDC_RADIO_STRAIGHTFORWARD", "IDC_RADIO_CONSTANT_MULTIPLE", "IDC_RADIO_SOLVE_X"}},
         {{"easy", {"easy"}, "",
           "#positiveExponents=1 #negativeExponents=0 #radicalExponents=0 #rationalExponents=0 #denominatorExponents=0 "
           "#substitution=0" + polyOnly},
          {"medium", {"medium"}, "",
           "#positiveExponents=1 #negativeExponents=1 #radicalExponents=1 #rationalExponents=1 #denominatorExponents=1 "
           "#substitution=1" + polyOnly},
          {"hard", {"hard"}, "",
           "#positiveExponents=1 #negativeExponents=1 #radicalExponents=1 #rationalExponents=1 #denominatorExponents=1 "
           "#substitution=1 IDC_RADIO_CONSTANT_MULTIPLE=on" + allU}}},
        {"antiderivatives: logarithms and exponentials with substitution", "MIntegrationIndExpSubsGenerator",
         "MIntegrationIndExpSubsOptions",
         "Indefinite Integration - Logarithmic Rule and Exponentials with Substitution",
         R"(1: questionType=0 numberSize="5" varyLetters=0 duOverU=1 baseE=0 otherBase=0 polynomialU=1 trigonometricU=0
            logarithmicU=0 exponentialU=0 provideU=0)",
         {"duOverU", "baseE", "otherBase"},
         {"label_89=Size of numbers:", "label_90=Forms:", "IDC_CHECK_X_DEN=du/u", "IDC_CHECK_EXP_E=Base e exponential",
          "IDC_CHECK_EXP_OTHER=Other base exponentials", "label_91=u:"},
         {},
         {{"easy", {"easy"}, "", "#duOverU=1 #baseE=0 #otherBase=0" + polyOnly},
          {"medium", {"medium"}, "", "#duOverU=1 #baseE=1 #otherBase=0" + polyOnly},
          {"hard", {"hard"}, "", "#duOverU=1 #baseE=1 #otherBase=1" + allU}}},
        {"antiderivatives: trigonometric with substitution", "MIntegrationIndefiniteTrigSubsGenerator",
         "MIntegrationIndefiniteTrigSubsOptions", "Indefinite Integration - Trigonometric with Substitution",
         R"(1: questionType=0 numberSize="5" varyLetters=0 identity=0 cos=1 sin=1 secSquared=1 cscCot=1 secTan=1
            cscSquared=1 tan=0 cot=0 sec=0 csc=0 polynomialU=1 trigonometricU=0 logarithmicU=0 exponentialU=0
            provideU=0)",
         {"cos", "sin", "secSquared", "cscCot", "secTan", "cscSquared", "tan", "cot", "sec", "csc"},
         {"label_92=Size of numbers:", "label_93=Functions:", "IDC_CHECK_COSINE=cos(u)", "IDC_CHECK_SINE=sin(u)",
          "IDC_CHECK_SECANT_2=sec\u00b2(u)", "IDC_CHECK_COSECANT_COTANGENT=csc(u)cot(u)",
          "IDC_CHECK_SECANT_TANGENT=sec(u)tan(u)", "IDC_CHECK_COSECANT_2=csc\u00b2(u)", "label_94=Advanced functions:",
          "IDC_CHECK_TANGENT=tan(u)", "IDC_CHECK_COTANGENT=cot(u)", "IDC_CHECK_SECANT=sec(u)", "IDC_CHECK_COSECANT=csc(u)",
          "label_95=Trigonometric identity required for:", "IDC_RADIO_NONE=No problems", "IDC_RADIO_ALL=All problems",
          "IDC_RADIO_SOME=Some problems", "label_96=u:"},
         {{"buttonGroup38", "IDC_RADIO_NONE", "IDC_RADIO_ALL", "IDC_RADIO_SOME"}},
         {{"easy", {"easy"}, "", basic + "#identity=0 #tan=0 #cot=0 #sec=0 #csc=0" + polyOnly},
          {"medium", {"medium"}, "", basic + "#identity=1 #tan=0 #cot=0 #sec=0 #csc=0" + allU},
          {"hard", {"hard"}, "", basic + "#identity=1 #tan=1 #cot=1 #sec=1 #csc=1" + allU}}},
        {"antiderivatives: inverse trigonometric with substitution", "MIntegrationIndTrigInvSubGenerator",
         "MIntegrationIndTrigInvSubOptions", "Indefinite Integration - Inverse Trigonometric with Substitution",
         R"(1: questionType=0 numberSize="5" varyLetters=0 inverseSine=1 inverseTangent=1 inverseSecant=1 polynomialU=1
            trigonometricU=0 logarithmicU=0 exponentialU=0 provideU=0)",
         {"inverseSine", "inverseTangent", "inverseSecant"},
         {"label_97=Size of numbers:", "label_98=Integral results in function:", "IDC_CHECK_INVERSE_SINE=Inverse sine",
          "IDC_CHECK_INVERSE_TANGENT=Inverse tangent", "IDC_CHECK_INVERSE_SECANT=Inverse secant", "label_99=u:"},
         {},
         {{"easy", {"easy"}, "", rules + "#trigonometricU=0 #logarithmicU=0 #exponentialU=0"},
          {"medium", {"medium"}, "", rules + "#trigonometricU=1 #logarithmicU=0 #exponentialU=0"},
          {"hard", {"hard"}, "", rules + "#trigonometricU=1 #logarithmicU=1 #exponentialU=1"}}},
    };
    for (const Topic& topic : topics) {
        OptionsTopic& t = AddTopic(rows, topic.tag, topic.generator);
        t.dialog = topic.dialog;
        t.title = topic.title;
        t.description = topic.title;
        // The same shared controls as in the topics without substitution, and "Provide u" besides.
        t.controls = {"groupBox_Options=Options", "groupBox_Complexity=Complexity",
                      "IDC_CHECK_LETTERS=Vary letters for variables", "IDC_CHECK_PROVIDE_U=Provide u"};
        t.controls.insert(t.controls.end(), topic.controls.begin(), topic.controls.end());
        // Controls are looked up by name, so their order here affects only which failure is
        // reported first.
        t.controls.insert(t.controls.end(), kindControls.begin(), kindControls.end());
        t.groups = topic.groups;
        t.combos = {{"IDC_COMBO_EXP_SIZE", {"5", "10"}, "5", QSize()}};
        t.record = topic.record;
        t.radiosRepaired = true;
        // 2: too small for the other base to differ from a; 0 below every least size.
        for (const char* size : {"0", "2", "abc"})
            t.repairs.push_back({QString("numberSize \"%1\"").arg(size), "", "numberSize", size, "5",
                                 QString("numberSize \"%1\" is not offered; using \"5\"").arg(size)});
        // What a preset leaves alone: the question type, the letters and "Provide u".
        const QString before = R"(questionType=1 varyLetters=1 provideU=1 numberSize="10" )" + LastOnly(topic.kinds) +
                               " " + LastOnly(kindsOfU);
        // For the logarithm topic the start is numberSize="10" with otherBase and exponentialU as
        // the only kinds on, and the type, the letters and provideU at 1. After "easy" duOverU and
        // polynomialU are on instead and the size is "5". The size is already part of each
        // expected text, so only the three kept fields are added here.
        for (Preset p : topic.presets) {
            p.before = before;
            p.after += " #questionType=1 #varyLetters=1 #provideU=1";
            t.presets.push_back(p);
        }
        // Ticking "Provide u" adds one sentence to the directions. The two spaces between the
        // sentences belong to the text and are compared as they stand.
        t.directions = {{"defaults", "", kIndefinite},
                        {"provided substitution", "provideU=1",
                         "Evaluate each indefinite integral.  Use the provided substitution."}};
        t.runsOut = true;
    }
    // The loop's reference has ended with its block, so adding a row here is sound. Integration by
    // parts is written out by itself because its fields, sizes and presets are not those of the
    // substitution topics.
    OptionsTopic& t = AddTopic(rows, "antiderivatives: integration by parts", "MIntegrationByParts2Generator");
    t.dialog = "MIntegrationByParts2Options";
    t.title = "Techniques of Integration - Integration by Parts";
    t.description = t.title;
    t.controls = {"groupBox_Options=Options",
                  "groupBox_Complexity=Complexity",
                  "IDC_CHECK_LETTERS=Vary letters for variables",
                  "IDC_CHECK_ALLOW_MULTIPLE=Allow multiple problems with similar forms",
                  "label_100=Size of numbers:",
                  "label_101=Provide u and dv:",
                  "IDC_RADIO_UDV_GIVEN=With question",
                  "IDC_RADIO_UDV_ANSWER=With Answer",
                  "IDC_RADIO_UDV_NEITHER=Neither",
                  "label_102=Applications of integration by parts required:",
                  "IDC_RADIO_ONE_APP=One",
                  "IDC_RADIO_TWO_APP=Two",
                  "IDC_RADIO_EITHER_APP=Either",
                  "label_103=Requires additional work (solving, substitution, etc):",
                  "IDC_RADIO_NOT_TRICKY=No",
                  "IDC_RADIO_TRICKY=Yes",
                  "IDC_RADIO_EITHER_TRICKY=Either"};
    // This dialog offers three radio buttons for u and dv in place of the single box.
    t.absent = {"IDC_CHECK_PROVIDE_U"};
    // A button's place in its group is the number its field stores: provideUdv 0 is "With
    // question", 1 "With Answer" and 2 "Neither", as the directions below use them. The names are
    // therefore compared in order.
    t.groups = {{"buttonGroup39", "IDC_RADIO_UDV_GIVEN", "IDC_RADIO_UDV_ANSWER", "IDC_RADIO_UDV_NEITHER"},
                {"buttonGroup40", "IDC_RADIO_ONE_APP", "IDC_RADIO_TWO_APP", "IDC_RADIO_EITHER_APP"},
                {"buttonGroup41", "IDC_RADIO_NOT_TRICKY", "IDC_RADIO_TRICKY", "IDC_RADIO_EITHER_TRICKY"}};
    // This box offers "1" and "5" with "1" as the default, unlike the "5" and "10" of the topics
    // above, so the repairs below expect "1".
    t.combos = {{"IDC_COMBO_EXP_SIZE", {"1", "5"}, "1", QSize()}};
    t.record = R"(1: questionType=0 numberSize="1" varyLetters=0 allowMultiple=0 provideUdv=0 applications=0
                  additionalWork=0)";
    t.radiosRepaired = true;
    // The size "2" lies between the two offered ones and is not moved to a neighbour: like "0" and
    // "abc" it loads as the default "1".
    for (const char* size : {"0", "2", "abc"})
        t.repairs.push_back({QString("numberSize \"%1\"").arg(size), "", "numberSize", size, "1",
                             QString("numberSize \"%1\" is not offered; using \"1\"").arg(size)});
    // What a preset leaves alone: the question type and the letters.
    const QString before = R"(questionType=1 varyLetters=1 allowMultiple=1 numberSize="10")";
    // Appended to each expected text below, hence the leading space.
    const QString kept = " #questionType=1 #varyLetters=1";
    // The start has the size "10", which this box does not offer, so "1" after the easy preset and
    // "5" after the others must come from the click. The presets then climb by one step each:
    // medium changes the size, provideUdv and additionalWork, and hard raises applications to 1 as
    // well.
    t.presets = {{"easy", {"easy"}, before,
                  R"(#numberSize="1" #provideUdv=0 #applications=0 #additionalWork=0 #allowMultiple=1)" + kept},
                 {"medium", {"medium"}, before,
                  R"(#numberSize="5" #provideUdv=1 #applications=0 #additionalWork=1 #allowMultiple=1)" + kept},
                 {"hard", {"hard"}, before,
                  R"(#numberSize="5" #provideUdv=1 #applications=1 #additionalWork=1 #allowMultiple=1)" + kept}};
    // Only provideUdv=0 changes the directions; with the answer or neither, the sentence is that
    // of the other antiderivative topics.
    t.directions = {{"with question", "provideUdv=0",
                     "Evaluate each indefinite integral using integration by parts.  [u] and [dv] are provided."},
                    {"with answer", "provideUdv=1", kIndefinite},
                    {"neither", "provideUdv=2", kIndefinite}};
    t.runsOut = true;
}

// Approximating area, Riemann sum tables and substitution with a change of variables.
void AddDefinite(std::vector<OptionsTopic>& rows)
{
    {
        // Each row has a block of its own, so its reference is out of scope before the next
        // AddTopic can move the vector.
        OptionsTopic& t = AddTopic(rows, "definite: approximating area", "MIntegrationRiemannGenerator");
        t.dialog = "MIntegrationRiemannOptions";
        t.title = "Definite Integration - Approximating Area Under a Curve";
        t.description = t.title;
        t.controls = {"groupBox_Options=Options",
                      "IDC_CHECK_LETTERS=Vary letters for variables",
                      "IDC_CHECK_GRAPH=Provide a blank graph",
                      "IDC_CHECK_SHADE=Provide graph of the function and rectangles",
                      "groupBox_Complexity=Complexity",
                      "label_37=Method:",
                      "IDC_RADIO_LEFT_EP=Left endpoint rectangles",
                      "IDC_RADIO_RIGHT_EP=Right endpoint rectangles",
                      "IDC_RADIO_MID_P=Midpoint rectangles",
                      "IDC_RADIO_INSC=Inscribed rectangles",
                      "IDC_RADIO_CIRC=Circumscribed rectangles",
                      "IDC_RADIO_TRAP=Trapezoids",
                      "IDC_CHECK_ALSO_INTEGRAL=Also find evaluated integral",
                      "label_38=Number of subintervals:",
                      "IDC_CHECK_FRACTIONAL_SUB=Allow subintervals of 1/2",
                      "label_39=Functions:",
                      "IDC_CHECK_LINEAR=Linear",
                      "IDC_CHECK_QUADRATIC=Quadratic",
                      "IDC_CHECK_RATIONAL=Rational"};
        // The default "4" is the middle item. A record moved off its defaults therefore takes "5",
        // the last one.
        t.combos = {{"IDC_COMBO_SUBINTERVALS", {"3", "4", "5"}, "4", QSize()}};
        // The number of subintervals is quoted because it is stored as the combo box's text, not
        // as an int32.
        t.record = R"(1: questionType=0 varyLetters=0 numSubintervals="4" method=0 alsoIntegral=0 halfSubintervals=0
                      linear=1 quadratic=1 rational=0 blankGraph=0 functionGraph=0)";
        // The texts all read as numbers, but none is an item of the box, so each loads as "4". The
        // tag names the stored text to keep the rows apart.
        for (const char* text : {"0", "100", "-3"})
            t.repairs.push_back({QString("%1 subintervals").arg(text), "", "numSubintervals", text, "4",
                                 QString("numSubintervals \"%1\" is not offered; using \"4\"").arg(text)});
        // From a record moved off every default: the question type, the letters and the graph boxes stay.
        const QString kept = " #questionType=1 #varyLetters=1 #blankGraph=1 #functionGraph=1";
        // The star moves every field first: numSubintervals becomes "5", linear and quadratic go
        // from 1 to 0, and the remaining boxes from 0 to 1. After "easy" the number is "4" again,
        // linear and quadratic are on, and rational, alsoIntegral and halfSubintervals are off,
        // while the two graph boxes stay at 1. Of the kinds only quadratic is on after each of the
        // three presets.
        t.presets = {{"easy", {"easy"}, "*",
                      R"(#numSubintervals="4" #method=0 #alsoIntegral=0 #halfSubintervals=0 #linear=1 #quadratic=1
                         #rational=0)" + kept},
                     {"medium", {"medium"}, "*",
                      R"(#numSubintervals="4" #method=3 #alsoIntegral=0 #halfSubintervals=0 #linear=0 #quadratic=1
                         #rational=1)" + kept},
                     {"hard", {"hard"}, "*",
                      R"(#numSubintervals="4" #method=5 #alsoIntegral=0 #halfSubintervals=0 #linear=0 #quadratic=1
                         #rational=1)" + kept}};
        // Ends in a space, since each text goes on with the number of subintervals and the method.
        const QString area = "For each problem, approximate the area under the curve over the given interval using ";
        // The number and the method's name come from the settings: "5" with method 5 reads "5
        // trapezoids". The sketch sentence names the same shapes, trapezoids or rectangles, and
        // comes before the one about the exact area. With functionGraph on as well the sketch
        // sentence is left out, as the inscribed case shows.
        t.directions = {
            {"defaults", "", area + "4 left endpoint rectangles."},
            {"trapezoids, blank graph", R"(numSubintervals="5" method=5 blankGraph=1)",
             area + "5 trapezoids.  You may use the provided graph to sketch the curve and trapezoids."},
            {"right, blank graph, integral", "method=1 blankGraph=1 alsoIntegral=1",
             area + "4 right endpoint rectangles.  You may use the provided graph to sketch the curve and rectangles.  "
                    "For comparison, also find the exact area using integration."},
            {"inscribed, both graphs, integral", R"(numSubintervals="3" method=3 blankGraph=1 functionGraph=1 alsoIntegral=1)",
             area + "3 inscribed rectangles.  For comparison, also find the exact area using integration."},
            {"midpoint", "method=2", area + "4 midpoint rectangles."},
            {"circumscribed", "method=4", area + "4 circumscribed rectangles."}};
        t.runsOut = true;
    }
    {
        OptionsTopic& t = AddTopic(rows, "definite: riemann tables", "MIntegrationRiemannTableGenerator");
        t.dialog = "MIntegrationRiemannTableOptions";
        t.title = "Definite Integration - Riemann Sum Tables";
        t.description = t.title;
        t.controls = {"IDC_CHECK_LETTERS=Vary letters for variables",
                      "IDC_CHECK_GRAPH=Provide a blank graph",
                      "IDC_CHECK_SHADE=Provide a graph of the function data and rectangles",
                      "label_40=Method:",
                      "IDC_RADIO_LEFT_EP=Left-hand Riemann sum",
                      "IDC_RADIO_RIGHT_EP=Right-hand Riemann Sum",
                      "label_41=Number of subintervals:",
                      "label_42=Domain:",
                      "IDC_CHECK_NEGATIVE=Allow function to have negative values"};
        // Both boxes start at their first item, so a record moved off its defaults takes the last
        // ones, "6" and "21-50".
        t.combos = {{"IDC_COMBO_SUBINTERVALS", {"4", "5", "6"}, "4", QSize()},
                    {"IDC_COMBO_GRAPH_SIZE", {"8-10", "11-20", "21-50"}, "8-10", QSize()}};
        // "8-10" is a text like the number of subintervals; the quotes keep it from being written
        // as an int32.
        t.record = R"(1: questionType=0 varyLetters=0 numSubintervals="4" domain="8-10" method=0 blankGraph=0
                      functionGraph=0 allowNegative=0)";
        // As for the approximating area, numbers outside the box load as the default "4".
        for (const char* text : {"0", "100", "-3"})
            t.repairs.push_back({QString("%1 subintervals").arg(text), "", "numSubintervals", text, "4",
                                 QString("numSubintervals \"%1\" is not offered; using \"4\"").arg(text)});
        // What the question routine makes of an unknown domain is what it loads as.
        for (const char* text : {"7-9", ""})
            t.repairs.push_back({QString("domain \"%1\"").arg(text), "", "domain", text, "21-50",
                                 QString("domain \"%1\" is not offered; using \"21-50\"").arg(text)});
        // The fields a preset leaves alone. Their defaults are 0 and the star flips them to 1, so
        // a preset that reset one of them would be noticed.
        const QString kept = " #questionType=1 #varyLetters=1 #blankGraph=1 #functionGraph=1";
        // From the moved record, with "6", "21-50", method 1 and allowNegative 1, the easy preset
        // must bring back the defaults. Medium and hard share "5" and "11-20" and differ in
        // allowNegative alone.
        t.presets = {{"easy", {"easy"}, "*", R"(#numSubintervals="4" #domain="8-10" #method=0 #allowNegative=0)" + kept},
                     {"medium", {"medium"}, "*", R"(#numSubintervals="5" #domain="11-20" #method=0 #allowNegative=0)" + kept},
                     {"hard", {"hard"}, "*", R"(#numSubintervals="5" #domain="11-20" #method=0 #allowNegative=1)" + kept}};
        const QString left = "For each problem, use a left-hand Riemann sum to approximate the integral based off of "
                             "the values in the table.";
        const QString right = "For each problem, use a right-hand Riemann sum to approximate the integral based off "
                              "of the values in the table.";
        // The blank graph alone invites a sketch, and both boxes together announce the illustrated
        // graph. The second box without the first adds nothing, which the last case pins down.
        t.directions = {{"defaults", "", left},
                        {"right, blank graph", "method=1 blankGraph=1",
                         right + "  You may use the provided graph to sketch the function data and Riemann sums."},
                        {"both graphs", "blankGraph=1 functionGraph=1",
                         left + "  The function data and Riemann sums are also illustrated in a graph."},
                        {"the second box alone", "functionGraph=1", left}};
        t.runsOut = true;
    }
    {
        OptionsTopic& t = AddTopic(rows, "definite: substitution", "MIntegrationDefiniteSubsGenerator");
        t.dialog = "MIntegrationDefiniteSubsOptions";
        // The window title ends in "Variables" and the set's description in "Variable". CheckForm
        // compares them with two different texts of the program, so one must not be copied over
        // the other.
        t.title = "Definite Integration - Substitution with Change of Variables";
        t.description = "Definite Integration - Substitution with Change of Variable";
        t.controls = {"IDC_CHECK_LETTERS=Vary letters for variables",
                      "IDC_CHECK_PROVIDE_U=Provide u",
                      "label_50=Instructions:",
                      "IDC_RADIO_EXPRESS=Express the integral in terms of u, but do not evaluate",
                      "IDC_RADIO_EVALUATE_BOTH=Evaluate the integral using two methods",
                      "IDC_RADIO_EVALUATE_ANY=Evaluate the integral using any method",
                      "IDC_CHECK_ODD=Allow odd functions that integrate to 0"};
        // The current version is 2 here, so the version check expects version 3 to be refused. No
        // older version is listed. provideU is the one box that starts ticked.
        t.record = "2: questionType=0 varyLetters=0 instructions=0 allowOdd=0 provideU=1";
        // The star flips provideU from its default 1 to 0, so 0 is the value that shows it was
        // left alone.
        const QString kept = " #questionType=1 #varyLetters=1 #provideU=0";
        // The three presets expect the same result. The star puts instructions and allowOdd off
        // their default 0, so the zeros afterwards come from the click. The button and the test
        // row both take their name from the loop variable.
        for (const char* preset : {"easy", "medium", "hard"})
            t.presets.push_back({preset, {preset}, "*", "#instructions=0 #allowOdd=0" + kept});
        // For the first kind of instructions the wording depends on provideU: with u given the
        // sentence names it, without it the student is told to use substitution.
        t.directions = {{"express, u provided", "", "Express each definite integral in terms of [u], but do not evaluate."},
                        {"express, u not provided", "provideU=0",
                         "Use [u] substitution to express each definite integral in terms of [u].  Do not evaluate the "
                         "integral."}};
        // For the other two kinds of instructions the text must be the same with and without u, so
        // each is run for both values. The digit goes into the settings, and a comparison of its
        // character picks the tag, which gives the four rows different names.
        for (const char* u : {"0", "1"}) {
            t.directions.push_back({u[0] == '0' ? "two methods, u not provided" : "two methods, u provided",
                                    QString("instructions=1 provideU=%1").arg(u),
                                    "Evaluate each definite integral using the two [u] substitution methods learned in "
                                    "class."});
            t.directions.push_back({u[0] == '0' ? "any method, u not provided" : "any method, u provided",
                                    QString("instructions=2 provideU=%1").arg(u), "Evaluate each definite integral."});
        }
        t.runsOut = true;
    }
}

// The limit of sums and the second theorem.
void AddAccumulation(std::vector<OptionsTopic>& rows)
{
    {
        // Title and description differ here too: "by Limits" in the window, "by Limit of Sums" in
        // the set.
        OptionsTopic& t = AddTopic(rows, "definite: limit of sums", "MIntegrationAreaByLimitsGenerator");
        t.dialog = "MIntegrationAreaByLimitsOptions";
        t.title = "Definite Integration - Area Under a Curve by Limits";
        t.description = "Definite Integration - Area Under a Curve by Limit of Sums";
        t.controls = {"groupBox_Options=Options",
                      "groupBox_Complexity=Complexity",
                      "radioButtonAnswerOnly=Answer only",
                      "radioButtonAnswerAndSetup=Possible setup and answer",
                      "IDC_CHECK_GRAPH=Provide a blank graph",
                      "IDC_CHECK_SHADE=Provide graph of the function",
                      "radioButtonSum=Evaluate sum",
                      "radioButtonLimit=Evaluate limit of sum as n goes to infinity",
                      "IDC_RADIO_CIRCUMSCRIBED=Upper sum (always right endpoint)",
                      "IDC_RADIO_INSCRIBED=Lower sum (always left endpoint)",
                      "radioUnspecifiedSum=Unspecified sum (solution uses upper sum)",
                      "IDC_CHECK_LINEAR=Linear",
                      "IDC_CHECK_QUADRATIC=Quadratic",
                      "IDC_CHECK_CUBIC=Cubic",
                      "radioButton_OneTerm=One",
                      "radioButton_TwoTerms=Two",
                      "radioButton_EitherTerms=Either",
                      "radioButtonYesStartZero=Yes",
                      "radioButtonNoStartZero=No",
                      "radioButtonEitherStartZero=Either"};
        // The letters box is named as absent because this record has no varyLetters field to go
        // with it.
        t.absent = {"IDC_CHECK_LETTERS"};
        // The five skills are one group.
        t.groups = {{"buttonGroupInstructions", "5"}};
        // The ten values stand in the same order as the fields of the table, which inMemoryOrder
        // below makes CheckDefaultRecord verify name by name.
        t.record = "1: questionType=0 skill=0 linear=1 quadratic=1 cubic=0 numberOfTerms=1 startAtZero=0 blankGraph=0 "
                   "functionGraph=0 answers=0";
        t.inMemoryOrder = true;
        // Graphs go with an area skill only: an upper sum keeps every other value off its default.
        t.adjust = "skill=2";
        // Adds a row that writes the same values under version 0. They must load unchanged and be
        // stored again as version 1.
        t.older = {0};
        // The names for the expected texts below, in the order of the record, as Record and
        // Expected pair values with names by place. Skill 9 must load as 0; with no function kind
        // on, linear becomes 1; a numberOfTerms of -4 and answers of -1 go back to their defaults
        // 1 and 0. The two cases with an empty log list must come back exactly as stored.
        const QStringList names = {"questionType", "skill",      "linear",        "quadratic",     "cubic",
                                   "numberOfTerms", "startAtZero", "blankGraph", "functionGraph", "answers"};
        // Combinations the dialog does not leave but whose values it offers load as stored.
        t.damaged = {{"a skill no button offers", Record(1, {0, 9, 1, 1, 0, 1, 0, 0, 0, 0}),
                      Expected(names, {0, 0, 1, 1, 0, 1, 0, 0, 0, 0}), {"skill 9"}, 1, ""},
                     {"no function kind", Record(1, {0, 2, 0, 0, 0, 1, 1, 1, 1, 1}),
                      Expected(names, {0, 2, 1, 0, 0, 1, 1, 1, 1, 1}), {"linear 0"}, 1, ""},
                     {"graphs without an area skill", Record(1, {1, 1, 1, 1, 0, 1, 0, 1, 1, 0}),
                      Expected(names, {1, 1, 1, 1, 0, 1, 0, 1, 1, 0}), {}, 1, ""},
                     {"a lower sum away from zero", Record(1, {0, 3, 1, 1, 0, 1, 2, 0, 1, 0}),
                      Expected(names, {0, 3, 1, 1, 0, 1, 2, 0, 1, 0}), {}, 1, ""},
                     {"negative answers", Record(1, {0, 2, 1, 1, 0, -4, 0, 0, 0, -1}),
                      Expected(names, {0, 2, 1, 1, 0, 1, 0, 0, 0, 0}), {"answers -1"}, 1, ""}};
        // From a record off its defaults: a preset leaves the question type and the answers as they were;
        // the easy and medium skills then clear the graph boxes by the rules, hard keeps them.
        const QString before = "questionType=1 skill=4 cubic=1 numberOfTerms=2 startAtZero=2 blankGraph=1 "
                               "functionGraph=1 answers=1";
        // What the three presets have in common. The start has cubic=1 and numberOfTerms=2, so
        // their 0 and 1 here come from the click, while the type and the answers are still at the
        // starting 1.
        const QString kinds = " #linear=1 #quadratic=1 #cubic=0 #numberOfTerms=1 #questionType=1 #answers=1";
        // The skill goes from 4 to 0, 1 or 2. With 0 and 1 the graph boxes must be cleared, with 2
        // they stay at 1. The hard preset also names a control: startAtZero=1 has to show as the
        // "No" button being both on and enabled.
        t.presets = {{"easy", {"easy"}, before, "#skill=0 #startAtZero=0 #blankGraph=0 #functionGraph=0" + kinds},
                     {"medium", {"medium"}, before, "#skill=1 #startAtZero=0 #blankGraph=0 #functionGraph=0" + kinds},
                     {"hard", {"hard"}, before,
                      "#skill=2 #startAtZero=1 radioButtonNoStartZero=on,enabled #blankGraph=1 #functionGraph=1" +
                          kinds}};
        // The two parts are joined without anything between them, so the second starts with its
        // own two spaces and ends in one, ready for "upper sum." or "lower sum.".
        const QString area = "For each problem, find the area under the curve over the given interval.";
        const QString setUp = "  Set up your solution using the limit as [n] goes to [infinity] of the ";
        // The five skills in order of their numbers. Skill 4 gives the area sentence alone, with
        // no word on setting up, and both graph boxes together add nothing to it.
        t.directions = {{"a sum", "", "Evaluate each sum."},
                        {"a limit", "skill=1", "Evaluate each limit."},
                        {"upper", "skill=2", area + setUp + "upper sum."},
                        {"lower, blank graph", "skill=3 blankGraph=1",
                         area + setUp + "lower sum.  You may use the provided graph to sketch the curve."},
                        {"unspecified", "skill=4", area},
                        {"unspecified, both graph boxes", "skill=4 blankGraph=1 functionGraph=1", area}};
    }
    {
        OptionsTopic& t = AddTopic(rows, "definite: second theorem", "MIntegrationSecondTheoremGenerator");
        t.dialog = "MIntegrationSecondTheoremOptions";
        t.title = "Definite Integration - Second Fundamental Theorem of Calculus";
        t.description = t.title;
        t.controls = {"groupBox_Options=Options",
                      "groupBox_Complexity=Complexity",
                      "IDC_FORMATY=Leibniz",
                      "IDC_FORMATFX=Lagrange",
                      "IDC_CHECK_GRAPH=Provide a graph of the function",
                      "IDC_RADIO_DIRECT=Direct application of theorem",
                      "IDC_RADIO_SUBSTITUTE=Substitution before applying theorem, then chain rule",
                      "IDC_RADIO_REWRITE=Rewrite and substitution before applying theorem, then chain rule",
                      "IDC_RADIO_ANY=Any",
                      "IDC_CHECK_LINEAR=Linear",
                      "IDC_CHECK_RATIONAL_EXPONENT=Rational exponent",
                      "IDC_CHECK_EXPONENTIAL=Exponential",
                      "IDC_CHECK_QUADRATIC=Quadratic",
                      "IDC_CHECK_RATIONAL=Rational",
                      "IDC_CHECK_TRIG=Trigonometric",
                      "IDC_CHECK_CUBIC=Cubic"};
        // This record has no varyLetters field either, so the dialog must not have the box.
        t.absent = {"IDC_CHECK_LETTERS"};
        // The four requirements are one group.
        t.groups = {{"buttonGroupRequirement", "4"}};
        // notation starts at 1, which is Lagrange, so the default directions below are in that
        // notation and Leibniz needs notation=0.
        t.record = "1: questionType=0 requirement=0 linear=1 quadratic=1 cubic=1 rational=0 rationalExponent=0 trig=0 "
                   "exponential=0 notation=1 graph=0";
        t.inMemoryOrder = true;
        // The same eleven values under version 0 must load and be stored again as version 1.
        t.older = {0};
        // Eleven names in the order of the record, so each Record call below needs eleven values.
        // Requirement has four buttons, so 4 is the first number too many and loads as 0. Notation
        // 7 loads as 1, since the default is 1 and not 0. With the seven kinds off, linear is
        // turned on and the rest of the record stays as stored.
        const QStringList names = {"questionType", "requirement", "linear",      "quadratic", "cubic",   "rational",
                                   "rationalExponent", "trig",    "exponential", "notation",  "graph"};
        t.damaged = {{"a requirement no button offers", Record(1, {0, 4, 1, 1, 1, 0, 0, 0, 0, 1, 0}),
                      Expected(names, {0, 0, 1, 1, 1, 0, 0, 0, 0, 1, 0}), {"requirement 4"}, 1, ""},
                     {"no function kind", Record(1, {1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 1}),
                      Expected(names, {1, 3, 1, 0, 0, 0, 0, 0, 0, 0, 1}), {"linear 0"}, 1, ""},
                     {"a notation no button offers", Record(1, {0, 1, 0, 0, 0, 1, 0, 0, 0, 7, 0}),
                      Expected(names, {0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0}), {"notation 7"}, 1, ""}};
        // A preset leaves the question type, the graph box and the notation as they were.
        const QString before = "questionType=1 requirement=3 rational=1 notation=0 graph=1";
        // notation is started at 0, off its default 1, so a preset that reset it would not go
        // unseen.
        const QString kept = " #questionType=1 #notation=0 #graph=1";
        // The seven kinds for the medium and hard presets. Only rational is on beside the default
        // kinds at the start, so the other three ticks must come from the click.
        const QString all = "#linear=1 #quadratic=1 #cubic=1 #rational=1 #rationalExponent=1 #trig=1 #exponential=1";
        // The requirement starts at 3 and must become 0, 1 or 2. The easy preset alone takes kinds
        // away: it has to switch off the rational one that the start had on.
        t.presets = {{"easy", {"easy"}, before,
                      "#requirement=0 #linear=1 #quadratic=1 #cubic=1 #rational=0 #rationalExponent=0 #trig=0 "
                      "#exponential=0" + kept},
                     {"medium", {"medium"}, before, "#requirement=1 " + all + kept},
                     {"hard", {"hard"}, before, "#requirement=2 " + all + kept}};
        // The square brackets hold expressions that are still in their source form at this point;
        // the comparison is with that form, not with the drawn formula.
        t.directions = {{"Lagrange", "", "For each problem, find [lagrange(1,F,x)]([x])."},
                        {"Leibniz", "notation=0", "For each problem, find [leibniz(1,F,x)]."}};
    }
}

// The area under a curve and between curves, and the solids of revolution, share the graph boxes.
void AddAreaAndVolume(std::vector<OptionsTopic>& rows)
{
    // The controls the five dialogs of this function have under the same names and captions. Each
    // row copies the list and appends its own, so a change here reaches all five.
    const std::vector<QString> shared = {"IDC_CHECK_GRAPH=Provide a blank graph",
                                         "IDC_RADIO_UNEVALUATED=Unevaluated integral",
                                         "IDC_RADIO_EVALUATED=Numeric answer", "IDC_RADIO_BOTH=Both"};
    // Starts with the two spaces that part it from the sentence before.
    const QString setUp = "  Set up, but do not evaluate the integral.";
    // True only for presets whose starting record sets these three fields to 1, so each row's
    // before text below has to contain them.
    const QString kept = " #questionType=1 #blankGraph=1 #functionGraph=1";
    {
        OptionsTopic& t = AddTopic(rows, "area under a curve", "MIntegrationAreaUnderCurveGenerator");
        t.dialog = "MIntegrationAreaUnderCurveOptions";
        t.title = "Applications of Integration - Area Under a Curve";
        t.description = t.title;
        t.controls = shared;
        t.controls.insert(t.controls.end(), {"IDC_CHECK_GRAPH_FUNCTION=Provide a graph of the curves",
                                             "IDC_RADIO_ALGEBRAIC=Algebraic", "IDC_RADIO_TRIG=Trigonometric",
                                             "IDC_RADIO_EITHER_FUNCTION=Either"});
        // The warning label is expected to be missing here, while the next three dialogs have it.
        t.absent = {"IDC_CHECK_LETTERS", "IDC_STATIC_WARNING"};
        t.record = "1: questionType=0 find=0 functionKind=0 blankGraph=0 functionGraph=0";
        t.inMemoryOrder = true;
        // Each field a preset sets starts at a value none of the three expects: find is 1 where 0
        // or 2 is wanted, and functionKind is 2 where 0 or 1 is. A preset that failed to set one
        // would be caught.
        const QString before = "questionType=1 find=1 functionKind=2 blankGraph=1 functionGraph=1";
        t.presets = {{"easy", {"easy"}, before, "#find=0 #functionKind=0" + kept},
                     {"medium", {"medium"}, before, "#find=2 #functionKind=0" + kept},
                     {"hard", {"hard"}, before, "#find=2 #functionKind=1" + kept}};
        const QString under = "For each problem, find the area under the curve over the given interval.";
        const QString sketch = "  You may use the provided graph to sketch the curve and shade the region under the curve.";
        // find 0 asks for the set-up alone and adds that sentence; 1 and 2 do not. The sketch
        // sentence follows it when the blank graph is on and goes away when the function's graph
        // is on too.
        t.directions = {{"defaults", "", under + setUp},
                        {"value", "find=1", under},
                        {"both, blank graph", "find=2 blankGraph=1", under + sketch},
                        {"set-up, blank graph", "blankGraph=1", under + setUp + sketch},
                        {"both graph boxes", "blankGraph=1 functionGraph=1", under + setUp}};
    }
    {
        OptionsTopic& t = AddTopic(rows, "area between curves", "MIntegrationAreaBetweenCurvesGenerator");
        t.dialog = "MIntegrationAreaBetweenCurvesOptions";
        t.title = "Applications of Integration - Area Between Curves";
        t.description = t.title;
        t.controls = shared;
        // The warning label must be there with an empty text, which is what the trailing equals
        // sign asks for.
        t.controls.insert(t.controls.end(),
                          {"IDC_CHECK_GRAPH_FUNCTION=Provide a graph of the curves", "IDC_RADIO_ALGEBRAIC=Algebraic",
                           "IDC_RADIO_TRIG=Trigonometric", "IDC_RADIO_EITHER_FUNCTION=Either",
                           "IDC_RADIO_ENDPOINTS_YES=Yes", "IDC_RADIO_ENDPOINTS_NO=No", "IDC_RADIO_ENDPOINTS_EITHER=Either",
                           "IDC_RADIO_INTERSECTIONS_NO=No", "IDC_RADIO_INTERSECTIONS_YES=Yes",
                           "IDC_RADIO_INTERSECTIONS_EITHER=Either",
                           "IDC_CHECK_SYMMETRY=Include problems where symmetry can be used", "IDC_RADIO_X=x",
                           "IDC_RADIO_Y=y", "IDC_RADIO_EITHER_XY=Either", "IDC_STATIC_WARNING="});
        t.absent = {"IDC_CHECK_LETTERS"};
        // find starts at 2 here, not 0 as for the area under a curve, so the default directions
        // carry no set-up sentence.
        t.record = "1: questionType=0 find=2 functionsOf=0 boundedByLines=0 curvesIntersect=0 functionKind=0 symmetry=0 "
                   "blankGraph=0 functionGraph=0";
        t.inMemoryOrder = true;
        // The answer form of the curves between stays with the rest.
        const QString before = "questionType=1 find=1 functionsOf=1 curvesIntersect=2 symmetry=1 blankGraph=1 "
                               "functionGraph=1";
        // Presets of this topic leave find alone, so its starting value 1 is expected back, along
        // with the fields kept in the other rows.
        const QString between = kept + " #find=1";
        // functionsOf goes from 1 to 0, symmetry from 1 to 0, and curvesIntersect from 2 to 0 or
        // 1. boundedByLines is not in the starting text and so begins at its default 0; the hard
        // preset is the one that turns it on.
        t.presets = {{"easy", {"easy"}, before,
                      "#functionsOf=0 #boundedByLines=0 #curvesIntersect=0 #functionKind=0 #symmetry=0" + between},
                     {"medium", {"medium"}, before,
                      "#functionsOf=0 #boundedByLines=0 #curvesIntersect=1 #functionKind=0 #symmetry=0" + between},
                     {"hard", {"hard"}, before,
                      "#functionsOf=0 #boundedByLines=1 #curvesIntersect=1 #functionKind=0 #symmetry=0" + between}};
        const QString text = "For each problem, find the area of the region enclosed by the curves.";
        // The set-up sentence appears with find=0 only. The sketch sentence speaks of the curves
        // and the enclosed region here, so its text is not shared with the row above.
        t.directions = {{"defaults", "", text},
                        {"set-up", "find=0", text + setUp},
                        {"value, blank graph", "find=1 blankGraph=1",
                         text + "  You may use the provided graph to sketch the curves and shade the enclosed region."},
                        {"both graph boxes", "blankGraph=1 functionGraph=1", text}};
    }
    // Shared by the two volume topics. The five axis buttons stand in the order of their numbers:
    // axis 0 is x, 1 is y, 2 and 3 are the shifted ones and 4 is any.
    const std::vector<QString> axes = {"IDC_CHECK_GRAPH_FUNCTION=Provide a graph of the curves",
                                       "IDC_RADIO_X_ROTATE=x",
                                       "IDC_RADIO_Y_ROTATE=y",
                                       "IDC_RADIO_XS_ROTATE=Shifted x",
                                       "IDC_RADIO_YS_ROTATE=Shifted y",
                                       "IDC_RADIO_ANY_ROTATE=Any",
                                       "IDC_RADIO_SOLVE_NO=No",
                                       "IDC_RADIO_SOLVE_YES=Yes",
                                       "IDC_RADIO_SOLVE_EITHER=Either",
                                       "IDC_STATIC_WARNING="};
    const QString sketch = "  You may use the provided graph to sketch the curves and shade the enclosed region.";
    {
        OptionsTopic& t = AddTopic(rows, "volume by disks and washers", "MIntegrationVolumeWashersGenerator");
        t.dialog = "MIntegrationVolumeWashersOptions";
        // The title has two spaces after "Slicing," and the description has one. Both are compared
        // exactly, so the double space must stay.
        t.title = "Applications of Integration - Volume by Slicing,  Disks and Washers";
        t.description = "Applications of Integration - Volume by Slicing, Disks and Washers";
        t.controls = shared;
        t.controls.insert(t.controls.end(), axes.begin(), axes.end());
        t.controls.insert(t.controls.end(),
                          {"IDC_RADIO_DISK=Disk", "IDC_RADIO_WASHER=Washer", "IDC_RADIO_SOLID_EITHER=Either",
                           "IDC_RADIO_ALGEBRAIC=Algebraic", "IDC_RADIO_TRIG=Trigonometric",
                           "IDC_RADIO_EITHER_FUNCTION=Either"});
        // find is 2 by default, so of the directions below only the case that sets find=0 has the
        // set-up sentence.
        t.record = "1: questionType=0 find=2 solid=0 functionKind=0 axis=0 solve=0 blankGraph=0 functionGraph=0";
        t.inMemoryOrder = true;
        // From a record off its defaults: the preset leaves the question type and the graph boxes.
        const QString before = "questionType=1 find=0 solid=2 functionKind=2 axis=4 solve=2 blankGraph=1 functionGraph=1";
        // find begins at 0 and must become 2 each time. The hard preset's axis=2 is checked in the
        // record and also as the "Shifted x" button being on. solid goes from 2 to 0 for easy and
        // to 1 for the other two.
        t.presets = {{"easy", {"easy"}, before, "#find=2 #solid=0 #functionKind=0 #axis=0 #solve=0" + kept},
                     {"medium", {"medium"}, before, "#find=2 #solid=1 #functionKind=0 #axis=0 #solve=0" + kept},
                     {"hard", {"hard"}, before,
                      "#find=2 #solid=1 #functionKind=0 #axis=2 #solve=0 IDC_RADIO_XS_ROTATE=on" + kept}};
        const QString washers = "For each problem, find the volume of the solid that results when the region enclosed "
                                "by the curves is revolved about the ";
        // The x- and y-axis are named in the directions. For a shifted axis or any axis the text
        // says "given axis.", since it can differ from one problem to the next. Set-up and sketch
        // sentences follow in that order.
        t.directions = {{"defaults", "", washers + "[x]-axis."},
                        {"y", "axis=1", washers + "[y]-axis."},
                        {"shifted", "axis=2", washers + "given axis."},
                        {"any", "axis=4", washers + "given axis."},
                        {"set-up, blank graph", "find=0 blankGraph=1", washers + "[x]-axis." + setUp + sketch},
                        {"both graph boxes", "blankGraph=1 functionGraph=1", washers + "[x]-axis."}};
    }
    {
        OptionsTopic& t = AddTopic(rows, "volume by cylinders", "MIntegrationVolumeCylindersGenerator");
        t.dialog = "MIntegrationVolumeCylindersOptions";
        t.title = "Applications of Integration - Volume by Cylindrical Shells";
        // Again a description of its own: "Cylinders" where the window title says "Cylindrical
        // Shells".
        t.description = "Applications of Integration - Volume by Cylinders";
        t.controls = shared;
        t.controls.insert(t.controls.end(), axes.begin(), axes.end());
        // This topic has no choice between algebraic and trigonometric functions; its record has
        // no functionKind and its dialog must not have the button.
        t.absent = {"IDC_RADIO_TRIG"};
        // The axis starts at 1, the y-axis, where the washers start at 0.
        t.record = "1: questionType=0 find=2 axis=1 solve=0 blankGraph=0 functionGraph=0";
        t.inMemoryOrder = true;
        const QString before = "questionType=1 find=0 axis=4 solve=2 blankGraph=1 functionGraph=1";
        // The axis goes from 4 to 1 for easy and to 3 for the others, and solve from 2 to 0, or to
        // 1 for the hard preset, which is all that parts hard from medium.
        t.presets = {{"easy", {"easy"}, before, "#find=2 #axis=1 #solve=0" + kept},
                     {"medium", {"medium"}, before, "#find=2 #axis=3 #solve=0" + kept},
                     {"hard", {"hard"}, before, "#find=2 #axis=3 #solve=1" + kept}};
        const QString cylinders = "For each problem, use the method of cylindrical shells to find the volume of the "
                                  "solid that results when the region enclosed by the curves is revolved about the ";
        // The default case names the y-axis because of the record's axis=1. The last case shows
        // that a numeric answer, find=1, takes the sketch sentence without the set-up one.
        t.directions = {{"defaults", "", cylinders + "[y]-axis."},
                        {"x", "axis=0", cylinders + "[x]-axis."},
                        {"shifted y", "axis=3", cylinders + "given axis."},
                        {"any", "axis=4", cylinders + "given axis."},
                        {"set-up, blank graph", "find=0 blankGraph=1", cylinders + "[y]-axis." + setUp + sketch},
                        {"value, blank graph", "find=1 blankGraph=1", cylinders + "[y]-axis." + sketch}};
    }
    {
        OptionsTopic& t = AddTopic(rows, "volume with known cross sections", "MIntegrationVolumeKnownCrossSectionsGenerator");
        t.dialog = "MIntegrationVolumeKnownCrossSectionsOptions";
        t.title = "Applications of Integration - Volume with Known Cross Sections";
        t.description = "Applications of Integration - Volume of Solids with Known Cross Sections";
        t.controls = shared;
        // The graph box has another caption here, "of the base" and not "of the curves", which is
        // why it is not part of the shared list.
        t.controls.insert(t.controls.end(),
                          {"IDC_CHECK_GRAPH_FUNCTION=Provide a graph of the base", "checkBox_BaseSemiCircle=Semicircle",
                           "checkBox_BaseCircle=Circle", "checkBox_BaseEllipse=Ellipse", "checkBox_BaseParabola=Parabola",
                           "radioButtonBaseFormula=Provide formula or equation",
                           "radioButtonBaseDescription=Provide description", "radioButtonBaseEither=Either",
                           "checkBox_CrossSquare=Square", "checkBox_CrossRectangle=Rectangle",
                           "checkBox_CrossSemiCircle=Semicircle", "checkBox_CrossEquilateral=Equilateral triangle",
                           "checkBox_CrossIsoscelesHyp=Isosceles right triangle with hypoteneus in base",
                           "checkBox_CrossIsoscelesLeg=Isosceles right triangle with leg in base",
                           "radioButtonXAxis=x-axis", "radioButtonYAxis=y-axis", "radioButtonEitherAxis=Either"});
        t.absent = {"IDC_CHECK_LETTERS"};
        // Sixteen values: besides the first four and the two radio choices there are four shapes
        // of base and six of cross section, of which two each start ticked.
        t.record = "1: questionType=0 find=2 blankGraph=0 functionGraph=0 baseSemicircle=1 baseCircle=0 baseEllipse=0 "
                   "baseParabola=1 baseGivenAs=0 crossSquare=1 crossRectangle=1 crossSemicircle=0 crossEquilateral=0 "
                   "crossIsoscelesHyp=0 crossIsoscelesLeg=0 perpendicularTo=0";
        t.inMemoryOrder = true;
        // Version 0 with the same values must load and be stored as version 1.
        t.older = {0};
        // From a record off its defaults: the question type and the graph boxes stay.
        const QString before = "questionType=1 find=0 blankGraph=1 functionGraph=1 baseCircle=1 perpendicularTo=2";
        // The start has baseCircle=1 and perpendicularTo=2 over the defaults. Easy must clear the
        // circle and return to axis 0; medium ticks the four bases and changes the cross sections
        // to the other four shapes. Hard changes baseGivenAs to 1, and with it the parabola's box
        // has to be off and disabled, not just unticked in the record.
        t.presets = {{"easy", {"easy"}, before,
                      "#find=2 #baseSemicircle=1 #baseCircle=0 #baseEllipse=0 #baseParabola=1 #baseGivenAs=0 "
                      "#crossSquare=1 #crossRectangle=1 #crossSemicircle=0 #crossEquilateral=0 #crossIsoscelesHyp=0 "
                      "#crossIsoscelesLeg=0 #perpendicularTo=0" + kept},
                     {"medium", {"medium"}, before,
                      "#find=2 #baseSemicircle=1 #baseCircle=1 #baseEllipse=1 #baseParabola=1 #baseGivenAs=0 "
                      "#crossSquare=0 #crossRectangle=0 #crossSemicircle=1 #crossEquilateral=1 #crossIsoscelesHyp=1 "
                      "#crossIsoscelesLeg=1 #perpendicularTo=0" + kept},
                     // The hard preset's parabola goes with its description.
                     {"hard", {"hard"}, before,
                      "#find=2 #baseSemicircle=1 #baseCircle=0 #baseEllipse=1 #baseParabola=0 #baseGivenAs=1 "
                      "#crossSquare=0 #crossRectangle=0 #crossSemicircle=1 #crossEquilateral=1 #crossIsoscelesHyp=1 "
                      "#crossIsoscelesLeg=1 #perpendicularTo=1 checkBox_BaseParabola=off,disabled radioButtonYAxis=on" +
                          kept}};
        const QString volume = "For each problem, find the volume of the specified solid.";
        // In this topic the function's graph adds a sentence of its own, where in the area and
        // washer rows it only removes the invitation to sketch. The value and the default case
        // share the plain sentence.
        t.directions = {{"defaults", "", volume},
                        {"value", "find=1", volume},
                        {"set-up", "find=0", volume + setUp},
                        {"set-up, blank graph", "find=0 blankGraph=1",
                         volume + setUp + "  You may use the provided graph to sketch the base."},
                        {"both graph boxes", "blankGraph=1 functionGraph=1",
                         volume + "  A graph representing the base is provided."}};
    }
}

// The first theorem and the mean value theorem share the integrand kinds.
void AddKinds(std::vector<OptionsTopic>& rows)
{
    // The nineteen kinds as the field names of both records, in file order. The list serves to
    // build the expected texts, so a kind added to the topics must be added here as well or its
    // tick goes unchecked.
    const QStringList kinds = {"linear",       "quadratic",       "cubic",          "quartic",
                               "quintic",      "rational",        "rationalExponent", "trig",
                               "linearAbs",    "piecewiseLinear", "piecewiseLinearQuadratic", "quadraticAbs",
                               "rationalLn",   "exponential",     "rationalExponentSubs", "rationalSubs",
                               "rationalLnSubs", "exponentialSubs", "inverseTrig"};
    // Names each of the nineteen kinds, 1 for those given and 0 for the others, so a kind wrongly
    // left on fails as well as one missing. A name that is not in the list is passed over without
    // notice, so the spelling must match.
    auto ticked = [&](const QStringList& on) {
        QStringList items;
        for (const QString& kind : kinds)
            items << QString("#%1=%2").arg(kind).arg(on.contains(kind) ? 1 : 0);
        return items.join(' ');
    };
    // The boxes common to both dialogs, one for each kind besides the letters and graph boxes.
    const std::vector<QString> controls = {
        "IDC_CHECK_LETTERS=Vary letters for variables",
        "IDC_CHECK_GRAPH=Provide a blank graph",
        "IDC_CHECK_FUNCTION2=Provide a graph of the function",
        "groupBox_Options=Options",
        "groupBox_Complexity=Complexity",
        "IDC_CHECK_LINEAR=Linear",
        "IDC_CHECK_QUADRATIC=Quadratic",
        "IDC_CHECK_CUBIC=Cubic",
        "IDC_CHECK_QUARTIC=Quartic",
        "IDC_CHECK_QUINTIC=Quintic",
        "IDC_CHECK_RATIONAL_EXPONENT=Rational exponent",
        "IDC_CHECK_RATIONAL_EXPONENT_SUBS=Rational exponent w/ substitution",
        "IDC_CHECK_RATIONAL=Rational",
        "IDC_CHECK_RATIONAL_SUBS=Rational w/ substitution",
        "IDC_CHECK_RATIONAL_LN=Rational (resulting in ln)",
        "IDC_CHECK_RATIONAL_LN_SUBS=Rational (ln) w/ substitution",
        "IDC_CHECK_EXPONENTIAL=Exponential",
        "IDC_CHECK_EXPONENTIAL_SUBS=Exponential w/ substitution",
        "IDC_CHECK_TRIG=Trigonometric",
        "IDC_CHECK_INVERSE_TRIG=Results in inverse trigonometric",
        "IDC_CHECK_LINEAR_ABS=Linear with absolute value",
        "IDC_CHECK_PIECEWISE_LINEAR=Piecewise with two linears",
        "IDC_CHECK_PIECEWISE_LINEAR_QUAD=Piecewise with linear and quadratic",
        "IDC_CHECK_QUADRATIC_ABS=Quadratic with absolute value"};
    // The two dialogs show these three headings under different label names, so only the texts are
    // shared and each row puts its own names before them.
    const QString one = "Functions that can be integrated over one interval:";
    const QString two = "Functions that must be integrated over two intervals and summed:";
    const QString three = "Functions that must be integrated over three intervals and summed:";
    // From a record with the question type, letters and graph boxes on: the preset sets the kinds (and
    // what is found) and leaves those as they were.
    const QString before = "questionType=1 varyLetters=1 blankGraph=1 functionGraph=1 trig=1";
    // Starts with a space because the text made by the helper above ends without one.
    const QString kept = " #questionType=1 #varyLetters=1 #blankGraph=1 #functionGraph=1";
    const QString sketch = "  You may use the provided graph to sketch the function.";
    {
        OptionsTopic& t = AddTopic(rows, "definite: first theorem", "MIntegrationFirstTheoremGenerator");
        t.dialog = "MIntegrationFirstTheoremOptions";
        t.title = "Definite Integration - First Fundamental Theorem of Calculus";
        t.description = t.title;
        t.controls = controls;
        t.controls.insert(t.controls.end(), {"label_51=" + one, "label_52=" + two, "label_53=" + three});
        // The reserved value before the second graph box.
        t.record = "2: questionType=0 varyLetters=0 linear=1 quadratic=1 cubic=1 quartic=0 quintic=0 rational=0 "
                   "rationalExponent=0 trig=0 linearAbs=0 piecewiseLinear=0 piecewiseLinearQuadratic=0 quadraticAbs=0 "
                   "rationalLn=0 exponential=0 rationalExponentSubs=0 rationalSubs=0 rationalLnSubs=0 exponentialSubs=0 "
                   "inverseTrig=0 blankGraph=0 reserved=0 functionGraph=0";
        // Leaves this topic out of the moved record check, although its record has names. The
        // version check then uses the default values, too.
        t.moved = false;
        // The three presets share out the nineteen kinds without overlap: three for easy, six for
        // medium and ten for hard. The start adds trig=1 to the defaults, so easy and medium must
        // clear it.
        t.presets = {{"easy", {"easy"}, before, ticked({"linear", "quadratic", "cubic"}) + kept},
                     {"medium", {"medium"}, before,
                      ticked({"quartic", "quintic", "rational", "rationalExponent", "rationalLn", "exponential"}) + kept},
                     {"hard", {"hard"}, before,
                      ticked({"trig", "linearAbs", "piecewiseLinear", "piecewiseLinearQuadratic", "quadraticAbs",
                              "rationalExponentSubs", "rationalSubs", "rationalLnSubs", "exponentialSubs",
                              "inverseTrig"}) +
                          kept}};
        // The blank graph alone adds the sketch sentence; with the function's graph on as well the
        // directions are those of the defaults.
        t.directions = {{"defaults", "", "Evaluate each definite integral."},
                        {"blank graph", "blankGraph=1", "Evaluate each definite integral." + sketch},
                        {"both graphs", "blankGraph=1 functionGraph=1", "Evaluate each definite integral."}};
        t.runsOut = true;
    }
    {
        OptionsTopic& t = AddTopic(rows, "definite: mean value theorem", "MIntegrationMVTGenerator");
        t.dialog = "MIntegrationMVTOptions";
        t.title = "Definite Integration - Mean Value Theorem";
        t.description = t.title;
        t.controls = controls;
        // This dialog has a further choice of what to find, with a label and three buttons, beside
        // the three headings.
        t.controls.insert(t.controls.end(),
                          {"label_46=Find:", "label_47=" + one, "label_48=" + two, "label_49=" + three,
                           "IDC_RADIO_AVERAGE=Average value of function", "IDC_RADIO_MVT=Values that satisfies MVT",
                           "IDC_RADIO_BOTH=Both"});
        t.groups = {{"buttonGroup28", "IDC_RADIO_AVERAGE", "IDC_RADIO_MVT", "IDC_RADIO_BOTH"}};
        // Has one field more than the first theorem's record, find before the kinds, and cubic is
        // off by default.
        t.record = "2: questionType=0 varyLetters=0 find=0 linear=1 quadratic=1 cubic=0 quartic=0 quintic=0 rational=0 "
                   "rationalExponent=0 trig=0 linearAbs=0 piecewiseLinear=0 piecewiseLinearQuadratic=0 quadraticAbs=0 "
                   "rationalLn=0 exponential=0 rationalExponentSubs=0 rationalSubs=0 rationalLnSubs=0 exponentialSubs=0 "
                   "inverseTrig=0 blankGraph=0 reserved=0 functionGraph=0";
        // As for the first theorem, no record moved off its defaults is tried.
        t.moved = false;
        // The one radio repair is written out here: with three buttons the valid numbers are 0 to
        // 2, so 7 must load as the default 0 and be named in the log.
        t.repairs = {{"find 7", "", "find", "7", "0", "the stored find 7 is out of range; using 0"}};
        // "Both" clears the inverse trigonometric kind right after the preset.
        t.presets = {{"easy", {"easy"}, before, ticked({"linear", "quadratic"}) + " #find=0" + kept},
                     {"medium", {"medium"}, before,
                      ticked({"cubic", "rational", "rationalExponent", "rationalLn", "exponential"}) + " #find=0" + kept},
                     {"hard", {"hard"}, before, ticked({"quadratic", "rational"}) + " #find=2" + kept}};
        const QString average = "For each problem, find the average value of the function over the given interval.";
        const QString c = "For each problem, find the values of [c] that satisfy the Mean Value Theorem for Integrals.";
        const QString both = "For each problem, find the average value of the function over the given interval.  Then, "
                             "find the values of [c] that satisfy the Mean Value Theorem for Integrals.";
        // find 0, 1 and 2 give the average, the values of c, and both in one text. Each is run
        // without a graph; the sketch sentence follows when the blank graph is on alone and is
        // missing when both graph boxes are on.
        t.directions = {{"average", "", average},
                        {"average, blank graph", "blankGraph=1", average + sketch},
                        {"values of c", "find=1", c},
                        {"values of c, blank graph", "find=1 blankGraph=1", c + sketch},
                        {"both", "find=2", both},
                        {"both, both graphs", "find=2 blankGraph=1 functionGraph=1", both}};
        t.runsOut = true;
    }
}

// Motion along a line revisited: the item fields, each 1 when named, as settings or (prefix "#") expected.
QString RevisitedItems(const QStringList& on, const char* prefix = "")
{
    // With {"distance"} and the prefix "#" the result ends in "#displacement=0 #distance=1". Each
    // of the eight items is written out, those not named as 0, so the same text can clear a
    // default when used as settings and catch a leftover tick when expected.
    const char* items[] = {"positionAt",       "velocityAt",       "speedAt",      "accelerationAt",
                           "positionFunction", "velocityFunction", "displacement", "distance"};
    QStringList settings;
    for (const char* item : items)
        settings << QString("%1%2=%3").arg(prefix, item).arg(on.contains(item) ? 1 : 0);
    return settings.join(' ');
}

void AddMotionRevisited(std::vector<OptionsTopic>& rows)
{
    OptionsTopic& t = AddTopic(rows, "motion along a line revisited", "MIntegrationMotionLineGenerator");
    t.dialog = "MIntegrationMotionLineOptions";
    t.title = "Applications of Integration - Motion Along a Line Revisited";
    t.description = t.title;
    // The find choice is stored as a code ("in general" as 2).
    t.record = "1: 0 0 0 0 0 1 0 2 0 0 0 0 1 0 0 0";
    // The record is written without names, so the comparison by name and the moved record check do
    // not run for this topic, and the version rows use the default values. Version 0 must load
    // like version 1.
    t.older = {0};
    // CheckPreset makes this many samples after opening the dialog and requires the last of them
    // to exist.
    t.presetSamples = 4;
    // The type and the two graph boxes stay; the rest is the preset's.
    const QString before = "questionType=1 blankGraphs=1 givenGraph=1 givenFunction=1 quadratic=1 cubic=1 quartic=1 "
                           "find=1 " +
                           RevisitedItems({"positionAt", "velocityAt", "speedAt", "accelerationAt", "positionFunction",
                                           "velocityFunction", "displacement", "distance"});
    // Goes in front of the other expected values, so the space is at its end. The kinds of
    // function are not kept but set: quadratic and quartic start at 1 and must become 0, leaving
    // cubic alone.
    const QString kept = "#questionType=1 #blankGraphs=1 #givenGraph=1 #quadratic=0 #cubic=1 #quartic=0 ";
    // The eight items start ticked, so what counts is which ones a preset clears: easy leaves the
    // position function, medium the two functions, and hard the displacement and the distance.
    // find goes from 1 to 0 for the first two and to 2 for the last.
    t.presets = {{"easy", {"easy"}, before,
                  kept + "#givenFunction=0 #find=0 " + RevisitedItems({"positionFunction"}, "#")},
                 {"medium", {"medium"}, before,
                  kept + "#givenFunction=1 #find=0 " + RevisitedItems({"positionFunction", "velocityFunction"}, "#")},
                 {"hard", {"hard"}, before,
                  kept + "#givenFunction=1 #find=2 " + RevisitedItems({"displacement", "distance"}, "#")}};
    // The numbers are the given function, what is found, the blank graphs and the given graph, in
    // that order. The items are all written out, so the default tick on positionFunction does not
    // slip into a case that does not name it.
    auto settings = [](int given, int find, int blank, int graph, const QStringList& on) {
        return QString("givenFunction=%1 find=%2 blankGraphs=%3 givenGraph=%4 ").arg(given).arg(find).arg(blank).arg(graph) +
               RevisitedItems(on);
    };
    // The beginning for givenFunction=0. It ends in "find " and a space, and each case continues
    // it with the list of what is asked.
    const QString v = "A particle moves along a coordinate line.  Its velocity function is [eval(v,t)] for [t>=0].  "
                      "For each problem, find ";
    // The same for givenFunction=1, where the acceleration is given.
    const QString a = "A particle moves along a coordinate line.  Its acceleration function is [eval(a,t)] for "
                      "[t>=0].  For each problem, find ";
    // Two asked items are joined with "and", three or more with commas and a comma before "and".
    // With blank graphs alone the given function is among those to sketch. When its graph is
    // provided it drops out of that list, so "position alone" leaves one function and the text
    // says "graph", while position with acceleration leaves two and says "graphs". For
    // displacement and distance the provided graph is all that is mentioned.
    t.directions = {
        {"position at a time, blank graphs, acceleration", settings(0, 1, 1, 0, {"positionAt", "accelerationAt"}),
         v + "the position and acceleration at the given value for [t].  You may use the blank graphs to sketch "
             "[eval(s,t)], [eval(v,t)], and [eval(a,t)]."},
        {"position alone", settings(0, 1, 0, 0, {"positionAt"}), v + "the position at the given value for [t]."},
        {"velocity and speed", settings(1, 1, 0, 0, {"velocityAt", "speedAt"}),
         a + "the velocity and speed at the given value for [t]."},
        {"position, velocity and acceleration", settings(1, 1, 0, 0, {"positionAt", "velocityAt", "accelerationAt"}),
         a + "the position, velocity, and acceleration at the given value for [t]."},
        {"all four", settings(1, 1, 0, 0, {"positionAt", "velocityAt", "speedAt", "accelerationAt"}),
         a + "the position, velocity, speed, and acceleration at the given value for [t]."},
        {"displacement and distance, given graph", settings(0, 2, 1, 1, {"displacement", "distance"}),
         v + "the displacement of the particle and the distance traveled by the particle over the given interval.  "
             "The graph of [eval(v,t)] is provided."},
        {"distance, a given, blank graphs", settings(1, 2, 1, 0, {"distance"}),
         a + "the distance traveled by the particle over the given interval.  You may use the blank graphs to sketch "
             "[eval(v,t)] and [eval(a,t)]."},
        {"position function, blank graphs", settings(0, 0, 1, 0, {"positionFunction"}),
         v + "the position function [eval(s,t)].  You may use the blank graphs to sketch [eval(s,t)] and [eval(v,t)]."},
        {"both functions, a given, its graph", settings(1, 0, 1, 1, {"positionFunction", "velocityFunction"}),
         a + "the position function [eval(s,t)] and the velocity function [eval(v,t)].  The graph of [eval(a,t)] is "
             "provided.  Use the blank graphs to sketch [eval(s,t)] and [eval(v,t)]."},
        {"velocity function, a given, its graph", settings(1, 0, 1, 1, {"velocityFunction"}),
         a + "the velocity function [eval(v,t)].  The graph of [eval(a,t)] is provided.  Use the blank graph to sketch "
             "[eval(v,t)]."},
        {"velocity function, a given, blank graphs", settings(1, 0, 1, 0, {"velocityFunction"}),
         a + "the velocity function [eval(v,t)].  You may use the blank graphs to sketch [eval(v,t)] and [eval(a,t)]."},
        {"position at a time, v given, its graph, acceleration", settings(0, 1, 1, 1, {"positionAt", "accelerationAt"}),
         v + "the position and acceleration at the given value for [t].  The graph of [eval(v,t)] is provided.  Use "
             "the blank graphs to sketch [eval(s,t)] and [eval(a,t)]."},
        {"position at a time, v given, its graph", settings(0, 1, 1, 1, {"positionAt"}),
         v + "the position at the given value for [t].  The graph of [eval(v,t)] is provided.  Use the blank graph to "
             "sketch [eval(s,t)]."}};
}

} // namespace integration_rows

// The order decides which test class runs a row, since AddRows splits the chapter by position.
// These calls add 22 rows, so part 0 of 2 takes the first eleven: the eight antiderivative topics,
// integration by parts, and the two Riemann ones. The definite integrals by substitution begin the
// second part. A row added or moved shifts this boundary.
void AddIntegrationOptionsTopics(std::vector<OptionsTopic>& rows)
{
    using namespace integration_rows;
    AddAntiderivatives(rows);
    AddSubstitutions(rows);
    AddDefinite(rows);
    AddAccumulation(rows);
    AddAreaAndVolume(rows);
    AddKinds(rows);
    AddMotionRevisited(rows);
}

// Qt Test calls form_data before form, and so on for each pair, matching them by name. The two
// functions of a pair must use the same Check, because the item column written by AddRows means
// something else for another one. There is no pair for Check::Damaged: the rows with damaged
// records come after the first eleven, so a row with such records moved into this half would need
// one added here.
class TestTopicOptionsIntegration : public QObject
{
    Q_OBJECT

private slots:
    // Part 0 of 2. The numbers must be the same for each check here, or a row would be run for
    // some checks and left out for others.
    void form_data() { AddRows("integration", Check::Form, 0, 2); }
    void form() { Run(Check::Form); }
    void defaultRecord_data() { AddRows("integration", Check::DefaultRecord, 0, 2); }
    void defaultRecord() { Run(Check::DefaultRecord); }
    void movedRecord_data() { AddRows("integration", Check::MovedRecord, 0, 2); }
    void movedRecord() { Run(Check::MovedRecord); }
    // The first eleven rows list no older version and have records of version 1, so what runs here
    // is the refusal of version 2 for each of them.
    void versions_data() { AddRows("integration", Check::Versions, 0, 2); }
    void versions() { Run(Check::Versions); }
    void exchange_data() { AddRows("integration", Check::Exchange, 0, 2); }
    void exchange() { Run(Check::Exchange); }
    void repairs_data() { AddRows("integration", Check::Repairs, 0, 2); }
    void repairs() { Run(Check::Repairs); }
    // Three presets for each of the eleven rows give 33 test rows.
    void presets_data() { AddRows("integration", Check::Presets, 0, 2); }
    void presets() { Run(Check::Presets); }
    // The eleven rows bring 25 cases: one for each plain antiderivative topic, two for each with
    // substitution, three for integration by parts, six for the approximating area and four for
    // the tables.
    void directions_data() { AddRows("integration", Check::Directions, 0, 2); }
    void directions() { Run(Check::Directions); }
    // Each of the first eleven rows sets runsOut, so each has a test row here.
    void runsOut_data() { AddRows("integration", Check::RunsOut, 0, 2); }
    void runsOut() { Run(Check::RunsOut); }
};

} // namespace topic_options_frame

WS_TEST_MAIN(topic_options_frame::TestTopicOptionsIntegration)
#include "tst_TopicOptionsIntegration.moc"
