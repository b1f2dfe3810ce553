// The derivatives chapter's rows of the options table (TopicOptionsFrame.h) and the class that runs them.
#include "TestMain.h"
#include "TopicOptionsFrame.h"

#include <QtTest/QtTest>

namespace topic_options_frame {

namespace derivatives_rows {

// Builds the expected form, stored record, repairs and presets of 17 derivative topics as table
// rows, and runs the common checks over them. AddDerivativesOptionsTopics calls the builders; each
// starts a row through AddTopic and fills it by reference. Field values are written as text such
// as notation=2, and the test slots ask AddRows for the "derivatives" rows and leave the checking
// to Run. The returned reference points into the vector, so a builder must finish a row before it
// adds the next, because growth may move the rows.
OptionsTopic& AddTopic(std::vector<OptionsTopic>& rows, const char* tag, const char* generator)
{
    rows.emplace_back();
    OptionsTopic& t = rows.back();
    t.tag = tag;
    t.chapter = "derivatives";
    t.generator = generator;
    return t;
}

// The controls of the "Options" group the rule topics share, with their notation and answers rows.
const QStringList& RuleOptions()
{
    // Built once, on the first call, and returned by reference. Callers copy it with
    // RuleOptions().begin() and RuleOptions().end(), two separate calls, which form a valid range
    // only because both refer to this one list; returning by value would pair iterators of two
    // different temporaries.
    static const QStringList controls = {"IDC_FORMATY=Leibniz",
                                         "IDC_FORMATFX=Lagrange",
                                         "IDC_FORMATBOTH=Either",
                                         "IDC_RADIO_UNSIMPLIFIED=Unsimplified",
                                         "IDC_RADIO_SIMPLIFIED=Simplified",
                                         "IDC_RADIO_BOTH_SIMP=Both",
                                         "IDC_CHECK_LETTERS=Vary letters for functions and variables",
                                         "groupBox_Options=Options",
                                         "groupBox_Complexity=Complexity"};
    return controls;
}

// Shortens the entries for size boxes: the height is fixed at 21 and the width is 50 unless given,
// as for the higher order exponent box. current is the item expected to be selected, "5" in each
// call here.
Combo SizeCombo(const char* name, const QStringList& items, const char* current, int width = 50)
{
    return {name, items, current, QSize(width, 21)};
}

// Fills a row whose record mixes three kinds of value: quoted sizes picked from a combo box, radio
// buttons stored as an index counted from 0, and check boxes stored as 0 or 1. The repairs break
// each kind in turn.
void AddPowerRule(std::vector<OptionsTopic>& rows)
{
    OptionsTopic& t = AddTopic(rows, "power rule", "MDifferentiationPowerRuleGenerator");
    t.dialog = "MDifferentiationPowerRuleOptions";
    // The two spaces after the dash belong to the expected title, while the description has one,
    // so neither text can stand in for the other.
    t.title = "Differentiation -  Power Rule";
    t.size = QSize(1016, 635);
    t.preview = QSize(450, 500);
    t.description = "Differentiation - Power Rule";
    t.controls = {"groupBox_Options=Options",
                  "groupBox_Complexity=Complexity",
                  "label_66=Notation:",
                  "IDC_FORMATY=Leibniz",
                  "IDC_FORMATFX=Lagrange",
                  "IDC_FORMATBOTH=Either",
                  "label_67=Answers:",
                  "IDC_RADIO_UNSIMPLIFIED=Unsimplified",
                  "IDC_RADIO_SIMPLIFIED=Simplified",
                  "IDC_RADIO_BOTH_SIMP=Both",
                  "IDC_CHECK_LETTERS=Vary letters for functions and variables",
                  "label_68=Coefficient size:",
                  "label_69=Exponent size:",
                  "label_70=Number of terms:",
                  "IDC_RADIO_ONE_TERM=One",
                  "IDC_RADIO_TWO_TERM=Two",
                  "IDC_RADIO_THREE_TERM=Three",
                  "IDC_RADIO_R_TERM=Any",
                  "label_71=Coefficients:",
                  "IDC_CHECK_INT_COEF=Integer",
                  "IDC_CHECK_ABC_COEF=Integer with constant (a, b, or c)",
                  "IDC_CHECK_FRACT_COEF=Rational",
                  "IDC_CHECK_IRR_COEF=Irrational",
                  "label_72=Exponents:",
                  "IDC_CHECK_CONSTANTS=Zero (constant term)",
                  "IDC_CHECK_POS_INT_EXP=Positive integer",
                  "IDC_CHECK_NEGATIVE_EXPONENTS=Negative integer",
                  "IDC_CHECK_FRACTIONAL_TERMS=Integer in denominator",
                  "IDC_CHECK_FRACTIONAL_EXPONENTS=Rational",
                  "IDC_CHECK_ROOTS=Rational (radical form)",
                  "IDC_CHECK_ABC_EXP=Integer with constant (a, b, or c)"};
    // Each list starts with the name of a button group, followed by its buttons in index order.
    // numTerms=3 therefore means IDC_RADIO_R_TERM, "Any", and 4 is the first index past the end.
    t.groups = {{"buttonGroup32", "IDC_FORMATY", "IDC_FORMATFX", "IDC_FORMATBOTH"},
                {"buttonGroup33", "IDC_RADIO_UNSIMPLIFIED", "IDC_RADIO_SIMPLIFIED", "IDC_RADIO_BOTH_SIMP"},
                {"buttonGroup34", "IDC_RADIO_ONE_TERM", "IDC_RADIO_TWO_TERM", "IDC_RADIO_THREE_TERM", "IDC_RADIO_R_TERM"}};
    t.combos = {SizeCombo("IDC_COMBO_COEF_SIZE", {"5", "10", "20"}, "5"),
                SizeCombo("IDC_COMBO_EXP_SIZE", {"5", "10", "20"}, "5")};
    // The first button of each group is on in this state. That differs from the record below,
    // where answers=1 would be the second button, so the two expectations are not interchangeable.
    t.fresh = "IDC_FORMATY=on IDC_RADIO_UNSIMPLIFIED=on IDC_RADIO_ONE_TERM=on";
    // The number before the colon opens the stored record, and the fields follow in order. The
    // defaults leave one exponent box and one coefficient box on, so clearing that one box is
    // enough to empty its group.
    t.record = R"(1: questionType=0 coefficientSize="5" exponentSize="5" numTerms=0 notation=0 answers=1 varyLetters=0
                  expPositive=1 expNegative=0 expRadical=0 expRational=0 expDenominator=0 expZero=0 expConstant=0
                  coefInteger=1 coefRational=0 coefIrrational=0 coefConstant=0)";
    // Each field differs from the default record, so a field that fell back to its default would
    // show. The two sizes also differ from each other, 10 and 20, so a swap would show too.
    t.held = R"(questionType=1 coefficientSize="10" exponentSize="20" numTerms=3 notation=2 answers=2 varyLetters=1
                expPositive=0 expNegative=1 expRadical=1 expRational=1 expDenominator=1 expZero=1 expConstant=1
                coefInteger=0 coefRational=1 coefIrrational=1 coefConstant=1)";
    // The numbers listed are below the 1 that opens this row's record. The three rows whose
    // records open with 2 leave the list unset.
    t.older = {0, -3};
    // The two sizes trade places with held, and answers is 0. With 1 in the default record and 2
    // in held, the three texts cover each button of the answers group.
    t.exchanged = R"(questionType=1 coefficientSize="20" exponentSize="10" numTerms=3 notation=2 answers=0 varyLetters=1
                     expPositive=0 expNegative=1 expRadical=1 expRational=1 expDenominator=1 expZero=1 expConstant=1
                     coefInteger=0 coefRational=1 coefIrrational=1 coefConstant=1)";
    // This start leaves irrational as the one coefficient kind on, so that group stays valid while
    // another field is broken. The last repair needs the opposite: it starts from
    // coefIrrational=0, because with irrational on, coefInteger=0 would still leave a kind checked
    // and nothing to repair.
    const char* irrational = "coefIrrational=1 coefInteger=0";
    // Each entry gives a name, the starting fields, the field to break, its bad value, the value
    // expected after the repair, and the text that reports it. A bad index goes back to its own
    // default, which need not be 0: numTerms 4 becomes 0, but answers 7 becomes 1. A box is
    // reported with its new value too, as in expPositive 0 becomes 1.
    t.repairs = {{"five terms in three slots", irrational, "numTerms", "4", "0", "numTerms 4"},
                 {"terms -1", irrational, "numTerms", "-1", "0", "numTerms -1"},
                 {"notation 3", irrational, "notation", "3", "0", "notation 3"},
                 {"answers 7", irrational, "answers", "7", "1", "answers 7"},
                 {"question type 2", irrational, "questionType", "2", "0", "questionType 2"},
                 {"coefficient size 1 with irrational coefficients", irrational, "coefficientSize", "1", "5",
                  R"(coefficientSize "1")"},
                 {"coefficient size empty", irrational, "coefficientSize", "", "5", R"(coefficientSize "")"},
                 {"exponent size 30", irrational, "exponentSize", "30", "5", R"(exponentSize "30")"},
                 {"no exponent kind", irrational, "expPositive", "0", "1", "expPositive 0 becomes 1"},
                 {"no coefficient kind", "coefIrrational=0", "coefInteger", "0", "1", "coefInteger 0 becomes 1"}};
    // What a preset leaves alone, and what it puts back.
    const QString before = R"(questionType=1 notation=2 answers=2 varyLetters=1 coefficientSize="20" exponentSize="10"
                              expRadical=1 expDenominator=1 expZero=1 expConstant=1 coefIrrational=1 coefConstant=1)";
    // The # marks a record field; entries without it, used in some other rows, name a control and
    // its state. The text ends in a space so that each preset can append its own fields as
    // separate entries; without it the last value would run into #numTerms.
    const QString after = R"(#questionType=1 #notation=2 #answers=2 #varyLetters=1 #coefficientSize="5"
                             #exponentSize="5" #expPositive=1 #coefInteger=1 #expRadical=0 #expDenominator=0 #expZero=0
                             #expConstant=0 #coefIrrational=0 #coefConstant=0 )";
    // Each entry holds a name, the presets to apply in order, the fields before and the
    // expectation after. The level shows in the appended fields: numTerms climbs 0, 1, 2, negative
    // exponents and rational coefficients come in at medium, and rational exponents at hard.
    t.presets = {{"easy", {"easy"}, before, after + "#numTerms=0 #expNegative=0 #expRational=0 #coefRational=0"},
                 {"medium", {"medium"}, before, after + "#numTerms=1 #expNegative=1 #expRational=0 #coefRational=1"},
                 {"hard", {"hard"}, before, after + "#numTerms=2 #expNegative=1 #expRational=1 #coefRational=1"}};
}

void AddDefinition(std::vector<OptionsTopic>& rows)
{
    OptionsTopic& t = AddTopic(rows, "definition", "MDifferentiationDefinitionGenerator");
    t.dialog = "MDifferentiationDefinitionOptions";
    t.title = "Differentiation -  Definition of the Derivative";
    t.size = QSize(897, 617);
    t.preview = QSize(450, 550);
    t.description = "Differentiation - Definition of the Derivative";
    t.controls = {"groupBox_Options=Options",
                  "groupBox_Complexity=Complexity",
                  "label_38=Notation:",
                  "IDC_FORMATY=Leibniz",
                  "IDC_FORMATFX=Lagrange",
                  "IDC_FORMATBOTH=Either",
                  "IDC_CHECK_LETTERS=Vary letters for functions and variables",
                  "label_39=Functions:",
                  "IDC_CHECK_LINEAR=Linear",
                  "IDC_CHECK_SQUARE=Quadratic (ax\u00B2+c)",
                  "IDC_CHECK_FULL_QUADRATIC=Quadratic (ax\u00B2+bx+c)",
                  "IDC_CHECK_ROOT=Square root: Requires rationalizing numerator",
                  "IDC_CHECK_QUOTIENT=Rational: Requires adding expressions with unlike denominators"};
    t.groups = {{"buttonGroup14", "IDC_FORMATY", "IDC_FORMATFX", "IDC_FORMATBOTH"}};
    t.record = "1: questionType=0 notation=0 varyLetters=0 linear=1 square=0 fullQuadratic=0 squareRoot=0 rational=0";
    // squareRoot stays at its default 0 here and is 1 in exchanged, the one field in which the two
    // texts differ.
    t.held = "questionType=1 notation=2 varyLetters=1 linear=0 square=1 fullQuadratic=1 squareRoot=0 rational=1";
    t.older = {0};
    t.exchanged = "questionType=1 notation=2 varyLetters=1 linear=0 square=1 fullQuadratic=1 squareRoot=1 rational=1";
    // linear is the one function box on by default, so clearing it alone empties the group, and
    // the repair puts it back. notation 3 is one past the three buttons of its group, and the
    // question type -1 covers the lower end.
    t.repairs = {{"notation 3", "", "notation", "3", "0", "notation 3"},
                 {"question type -1", "", "questionType", "-1", "0", "questionType -1"},
                 {"no function kind", "", "linear", "0", "1", "linear 0 becomes 1"}};
    const QString before = "questionType=1 notation=2 varyLetters=1";
    // These three fields are equal before and after, so a preset that touched them would show. The
    // function boxes are left out of before because each preset spells out all five.
    const QString kept = "#questionType=1 #notation=2 #varyLetters=1 ";
    t.presets = {{"easy", {"easy"}, before, kept + "#linear=1 #square=0 #fullQuadratic=0 #squareRoot=0 #rational=0"},
                 {"medium", {"medium"}, before, kept + "#linear=0 #square=1 #fullQuadratic=0 #squareRoot=0 #rational=0"},
                 {"hard", {"hard"}, before, kept + "#linear=0 #square=0 #fullQuadratic=1 #squareRoot=1 #rational=1"}};
}

// Fills a row with two radio groups of four besides the notation. The button names count from 1 to
// 8 across both groups, but each stored index starts at 0 again: IDC_RADIO_5_ORDER_TWO is
// derivativeOrder 0 and IDC_RADIO_8_ORDER_ANY is 3.
void AddHigherOrder(std::vector<OptionsTopic>& rows)
{
    OptionsTopic& t = AddTopic(rows, "higher order", "MDifferentiationHigherOrderGenerator");
    t.dialog = "MDifferentiationHigherOrderOptions";
    t.title = "Differentiation -  Higher Order Derivatives";
    t.size = QSize(1016, 685);
    t.preview = QSize(450, 500);
    t.description = "Differentiation - Higher Order Derivatives";
    t.controls = {"label_73=Notation:",
                  "IDC_FORMATY=Leibniz",
                  "IDC_FORMATFX=Lagrange",
                  "IDC_FORMATBOTH=Either",
                  "IDC_CHECK_LETTERS=Vary letters for functions and variables",
                  "label_74=Coefficient size:",
                  "label_75=Exponent size:",
                  "label_76=Number of terms:",
                  "IDC_RADIO_1_ONE_TERM=One",
                  "IDC_RADIO_2_TWO_TERM=Two",
                  "IDC_RADIO_3_THREE_TERM=Three",
                  "IDC_RADIO_4_R_TERM=Any",
                  "label_77=Derivative order:",
                  "IDC_RADIO_5_ORDER_TWO=Two",
                  "IDC_RADIO_6_ORDER_THREE=Three",
                  "IDC_RADIO_7_ORDER_FOUR=Four",
                  "IDC_RADIO_8_ORDER_ANY=Any",
                  "IDC_CHECK_EXP_OTHER=Include terms with exponents other than positive integer"};
    t.groups = {{"buttonGroup35", "IDC_FORMATY", "IDC_FORMATFX", "IDC_FORMATBOTH"},
                {"buttonGroup36", "IDC_RADIO_1_ONE_TERM", "IDC_RADIO_2_TWO_TERM", "IDC_RADIO_3_THREE_TERM",
                 "IDC_RADIO_4_R_TERM"},
                {"buttonGroup37", "IDC_RADIO_5_ORDER_TWO", "IDC_RADIO_6_ORDER_THREE", "IDC_RADIO_7_ORDER_FOUR",
                 "IDC_RADIO_8_ORDER_ANY"}};
    t.combos = {SizeCombo("IDC_COMBO_COEF_SIZE", {"5", "10"}, "5"), SizeCombo("IDC_COMBO_EXP_SIZE", {"4", "5", "6"}, "5", 40)};
    t.fresh = "IDC_FORMATY=on IDC_RADIO_1_ONE_TERM=on IDC_RADIO_5_ORDER_TWO=on";
    t.record = R"(1: questionType=0 coefficientSize="5" exponentSize="5" numTerms=0 derivativeOrder=0 notation=0
                  varyLetters=0 otherExponents=0)";
    // derivativeOrder=2 is the fourth derivative and numTerms=3 is "Any", since both are indexes
    // and not counts.
    t.held = R"(questionType=1 coefficientSize="10" exponentSize="6" numTerms=3 derivativeOrder=2 notation=1 varyLetters=1
                otherExponents=1)";
    t.older = {0};
    t.exchanged = R"(questionType=1 coefficientSize="10" exponentSize="4" numTerms=3 derivativeOrder=2 notation=1
                     varyLetters=1 otherExponents=1)";
    // Three terms, where the sizes bite hardest.
    const char* three = "numTerms=2";
    // In the first entry the start and the broken field are both numTerms, so the bad 4 has to win
    // over the 2 set by the start. An exponent size of 2 leaves the positive degrees 1 and 2 for
    // three terms, one too few, and the repair goes back to 5.
    t.repairs = {{"four terms in three slots", three, "numTerms", "4", "0", "numTerms 4"},
                 {"order 7", three, "derivativeOrder", "7", "0", "derivativeOrder 7"},
                 {"notation -1", three, "notation", "-1", "0", "notation -1"},
                 {"exponent size 2, too few degrees for three terms", three, "exponentSize", "2", "5",
                  R"(exponentSize "2")"},
                 {"coefficient size 0", three, "coefficientSize", "0", "5", R"(coefficientSize "0")"}};
    const QString before = R"(questionType=1 notation=2 varyLetters=1 otherExponents=1 coefficientSize="10"
                              exponentSize="4")";
    // The sizes return to 5 from both sides, the coefficient size from 10 and the exponent size
    // from 4, and otherExponents is cleared.
    const QString kept = R"(#questionType=1 #notation=2 #varyLetters=1 #coefficientSize="5" #exponentSize="5"
                            #otherExponents=0 )";
    // The two indexes rise together from 0 to 2: one term and the second derivative, two terms and
    // the third, three terms and the fourth. Index 3, "Any", is not chosen by a preset.
    t.presets = {{"easy", {"easy"}, before, kept + "#numTerms=0 #derivativeOrder=0"},
                 {"medium", {"medium"}, before, kept + "#numTerms=1 #derivativeOrder=1"},
                 {"hard", {"hard"}, before, kept + "#numTerms=2 #derivativeOrder=2"}};
}

// The product and quotient rules share one record, one form and one set of presets.
void AddProductOrQuotient(std::vector<OptionsTopic>& rows, bool quotient)
{
    // The conditional evaluates just the chosen branch, so one call adds one row, and t refers to
    // that row itself because both branches yield a reference.
    OptionsTopic& t = quotient ? AddTopic(rows, "quotient rule", "MDifferentiationQuotientRuleGenerator")
                               : AddTopic(rows, "product rule", "MDifferentiationProductRuleGenerator");
    // The one field whose name differs between the two records. It enters the texts below through
    // %1 or by joining, so a rename has to be made here and in the repairs, which spell the name
    // out again.
    const QString terms = quotient ? "termsDivided" : "termsMultiplied";
    t.dialog = quotient ? "MDifferentiationQuotientRuleOptions" : "MDifferentiationProductRuleOptions";
    t.title = quotient ? "Differentiation -  Quotient Rule" : "Differentiation -  Product Rule";
    t.size = QSize(1016, 685);
    t.preview = QSize(450, 500);
    t.description = quotient ? "Differentiation - Quotient Rule" : "Differentiation - Product Rule";
    // Holds what both forms have in common. Three of the term buttons have the same names on both
    // forms but different texts, so they are added below along with the labels, whose numbers
    // differ.
    t.controls = {"IDC_FORMATY=Leibniz",
                  "IDC_FORMATFX=Lagrange",
                  "IDC_FORMATBOTH=Either",
                  "IDC_RADIO_UNSIMPLIFIED=Unsimplified",
                  "IDC_RADIO_SIMPLIFIED=Simplified",
                  "IDC_RADIO_BOTH_SIMP=Both",
                  "IDC_CHECK_LETTERS=Vary letters for functions and variables",
                  "IDC_RADIO_R_TERM=Any",
                  "IDC_CHECK_EXP_OTHER=Include different term types",
                  "groupBox_Options=Options",
                  "groupBox_Complexity=Complexity"};
    // The number in a term button's name is the sum of the terms of both parts: THREE is one over
    // two, FOUR two over two, FIVE three over two. The stored index still runs 0, 1, 2, with 3 for
    // "Any".
    if (quotient) {
        t.controls.insert(t.controls.end(), {"label_1=Notation:", "label_2=Answers:", "label_3=Coefficient size:",
                                             "label_4=Exponent size:", "label_5=Terms divided:",
                                             "IDC_RADIO_THREE_TERM=One / two", "IDC_RADIO_FOUR_TERM=Two / two",
                                             "IDC_RADIO_FIVE_TERM=Three / two"});
    } else {
        t.controls.insert(t.controls.end(), {"label_78=Notation:", "label_79=Answers:", "label_80=Coefficient size:",
                                             "label_81=Exponent size:", "label_82=Terms multiplied:",
                                             "IDC_RADIO_THREE_TERM=One x two or two x one",
                                             "IDC_RADIO_FOUR_TERM=Two x two",
                                             "IDC_RADIO_FIVE_TERM=Two x three or three x two"});
    }
    // The group names differ between the two forms while the buttons in them are the same, so just
    // the first entry of each list varies.
    const QStringList names = quotient ? QStringList{"buttonGroup1", "buttonGroup2", "buttonGroup3"}
                                       : QStringList{"buttonGroup38", "buttonGroup39", "buttonGroup40"};
    t.groups = {QStringList{names[0], "IDC_FORMATY", "IDC_FORMATFX", "IDC_FORMATBOTH"},
                QStringList{names[1], "IDC_RADIO_UNSIMPLIFIED", "IDC_RADIO_SIMPLIFIED", "IDC_RADIO_BOTH_SIMP"},
                QStringList{names[2], "IDC_RADIO_THREE_TERM", "IDC_RADIO_FOUR_TERM", "IDC_RADIO_FIVE_TERM",
                            "IDC_RADIO_R_TERM"}};
    t.combos = {SizeCombo("IDC_COMBO_COEF_SIZE", {"5", "10"}, "5"), SizeCombo("IDC_COMBO_EXP_SIZE", {"5", "10"}, "5")};
    // The form checks the first buttons; the fields, loaded into it, check "Both".
    t.fresh = "IDC_FORMATY=on IDC_RADIO_UNSIMPLIFIED=on IDC_RADIO_THREE_TERM=on #answers=2";
    // answers=2 moves its group to the third button; notation and the terms field are 0 and so
    // stay on the first.
    t.opened = "IDC_RADIO_BOTH_SIMP=on IDC_RADIO_THREE_TERM=on IDC_FORMATY=on";
    t.record = QString(R"(1: questionType=0 coefficientSize="5" exponentSize="5" %1=0 notation=0 answers=2 varyLetters=0
                          differentTermTypes=0)").arg(terms);
    // Each field is off its default, answers being 1 where the default is 2, which lets the same
    // text serve for held and exchanged.
    const QString held = QString(R"(questionType=1 coefficientSize="10" exponentSize="10" %1=3 notation=2 answers=1
                                    varyLetters=1 differentTermTypes=1)").arg(terms);
    t.held = held;
    t.older = {0};
    t.exchanged = held;
    // Three terms in the widest factor, where the sizes bite hardest.
    const QString three = terms + "=2";
    // Four buttons give the indexes 0 to 3, so 4 lies just past the end and -2 below the start;
    // both become 0. The last entry stores a word where a number belongs and expects the default
    // "5", the same result as for a number that is too small.
    t.repairs = {{"structure 4, more terms than slots", three, quotient ? "termsDivided" : "termsMultiplied", "4", "0",
                  terms + " 4"},
                 {"structure -2", three, quotient ? "termsDivided" : "termsMultiplied", "-2", "0", terms + " -2"},
                 {"answers 3", three, "answers", "3", "2", "answers 3"},
                 {"notation 9", three, "notation", "9", "0", "notation 9"},
                 {"coefficient size 1, no denominator constant", three, "coefficientSize", "1", "5",
                  R"(coefficientSize "1")"},
                 {"exponent size 2, too few exponents", three, "exponentSize", "2", "5", R"(exponentSize "2")"},
                 {"exponent size not a number", three, "exponentSize", "many", "5", R"(exponentSize "many")"}};
    // What a preset leaves alone, and what it puts back.
    const QString before = QString(R"(questionType=1 notation=2 answers=0 varyLetters=1 %1=3 coefficientSize="10"
                                      exponentSize="10" differentTermTypes=)").arg(terms);
    const QString kept = R"(#questionType=1 #notation=2 #answers=0 #varyLetters=1 #coefficientSize="5" #exponentSize="5" )";
    // before stops at differentTermTypes=, and each entry adds the digit opposite to the one it
    // expects: 1 for easy and medium, which must clear the box, and 0 for hard, which must check
    // it. Medium and hard share the terms index 1, so this box is what separates them.
    t.presets = {{"easy", {"easy"}, before + "1", kept + QString("#%1=0 #differentTermTypes=0").arg(terms)},
                 {"medium", {"medium"}, before + "1", kept + QString("#%1=1 #differentTermTypes=0").arg(terms)},
                 {"hard", {"hard"}, before + "0", kept + QString("#%1=1 #differentTermTypes=1").arg(terms)}};
}

// The average and instantaneous rates share one record: the find mode before the function-graph flag.
void AddRates(std::vector<OptionsTopic>& rows, bool instant)
{
    OptionsTopic& t = instant ? AddTopic(rows, "instantaneous rates", "MDifferentiationInstROCGenerator")
                              : AddTopic(rows, "average rates", "MDifferentiationSecantsGenerator");
    t.dialog = instant ? "MDifferentiationInstROCOptions" : "MDifferentiationSecantsOptions";
    t.title = instant ? "Differentiation - Instantaneous Rates of Change" : "Differentiation - Average Rates of Change";
    t.size = QSize(1016, 585);
    // Copied from the title, which must be set first. Both texts are equal here, with a single
    // space after the dash.
    t.description = t.title;
    // The notation buttons have the names used in the rule topics but the texts "y =" and "f(x)
    // =", so RuleOptions would not fit. Since these texts contain an equals sign themselves, an
    // entry has to be split at its first one.
    t.controls = {"groupBox_Options=Options",
                  "groupBox_Complexity=Complexity",
                  "IDC_FORMATY=y =",
                  "IDC_FORMATFX=f(x) =",
                  "IDC_FORMATBOTH=Either",
                  "IDC_CHECK_LETTERS=Vary letters for functions and variables",
                  "IDC_CHECK_GRAPH=Provide a blank graph",
                  "IDC_CHECK_FUNCTION=Provide a graph of the function",
                  "IDC_CHECK_QUADRATIC=Quadratic",
                  "IDC_CHECK_QUOTIENT=Rational"};
    if (instant) {
        t.controls.insert(t.controls.end(),
                          {"label_54=Notation:", "label_55=Size of interval:", "label_56=For each problem, find:",
                           "label_57=Functions:", "IDC_RADIO_INSTANTANEOUS_RATE=The instantaneous rate of change",
                           "IDC_RADIO_BOTH_RATES=The average and instantaneous rates of change",
                           "IDC_RADIO_TANGENT=The tangent line", "IDC_RADIO_BOTH_LINES=The secant line and tangent line"});
        // A digit after the group name gives the number of buttons instead of their names: three
        // for the notation and four for what to find.
        t.groups = {{"buttonGroup23", "3"}, {"buttonGroup24", "4"}};
    } else {
        t.controls.insert(t.controls.end(),
                          {"label_69=Notation:", "label_70=Size of interval:", "label_71=For each problem, find:",
                           "label_72=Functions:", "IDC_RADIO_AVERAGE_RATE=The average rate of change over an interval",
                           "IDC_RADIO_SECANT=The secant line between points"});
        // What to find has two buttons here, so findWhat runs from 0 to 1 and 2 is the first bad
        // index in the repairs; the instantaneous form has four and uses 4.
        t.groups = {{"buttonGroup34", "3"}, {"buttonGroup35", "2"}};
    }
    // The default interval differs between the two forms. It feeds both the combo box and the
    // record, so those two cannot drift apart; the repairs spell it out again.
    const char* interval = instant ? "< 1" : "<= 3";
    t.combos = {{"IDC_COMBO_DELTA", {"< .5", "< 1", "<= 3"}, interval, QSize(65, 0)}};
    // For the instantaneous form the last entry becomes intervalSize="< 1". The quotes keep the
    // space inside the value.
    t.record = QString(R"(1: questionType=0 notation=0 varyLetters=0 quadratic=1 rational=0 blankGraph=0 findWhat=0
                          functionGraph=0 intervalSize="%1")").arg(interval);
    t.held = R"(questionType=1 notation=2 varyLetters=1 rational=1 blankGraph=1 functionGraph=0 findWhat=1
                intervalSize="< .5")";
    t.older = {0};
    t.exchanged = R"(questionType=1 notation=2 varyLetters=1 rational=1 blankGraph=1 functionGraph=1 findWhat=1
                     intervalSize="< .5")";
    if (instant) {
        // The default record has quadratic as the one function kind, so clearing it leaves none.
        // An empty interval falls back to this form's own default "< 1".
        t.repairs = {{"empty interval", "", "intervalSize", "", "< 1", R"(intervalSize "")"},
                     {"find 4", "", "findWhat", "4", "0", "findWhat 4"},
                     {"no function kind", "", "quadratic", "0", "1", "quadratic 0 becomes 1"}};
    } else {
        // "< 2" has the right shape but is not one of the three items, so it becomes this form's
        // default "<= 3".
        t.repairs = {{"interval < 2", "", "intervalSize", "< 2", "<= 3", R"(intervalSize "< 2")"},
                     {"find 2", "", "findWhat", "2", "0", "findWhat 2"}};
    }
    const QString before = R"(questionType=1 notation=2 varyLetters=1 blankGraph=1 functionGraph=1 findWhat=1
                              intervalSize="<= 3")";
    // findWhat and the interval are absent because the presets of the two forms treat them
    // differently; each entry below adds its own.
    const QString kept = "#questionType=1 #notation=2 #varyLetters=1 #blankGraph=1 #functionGraph=1 ";
    // Entries without # check the control itself. In the listed order findWhat 0 is the
    // instantaneous rate and 2 the tangent line, and for both the interval box is disabled; 3 is
    // the secant line and tangent line together, and there the box is enabled with "< .5".
    if (instant) {
        // Easy and medium keep the shown interval ("<= 3" chosen before); it shows with an interval only.
        t.presets = {{"easy", {"easy"}, before,
                      kept + R"(#quadratic=1 #rational=0 #findWhat=0 #intervalSize="<= 3" IDC_COMBO_DELTA=disabled)"},
                     {"medium", {"medium"}, before,
                      kept + R"(#quadratic=1 #rational=1 #findWhat=2 #intervalSize="<= 3" IDC_COMBO_DELTA=disabled)"},
                     {"hard", {"hard"}, before,
                      kept + R"(#quadratic=1 #rational=1 #findWhat=3 #intervalSize="< .5" IDC_COMBO_DELTA=enabled)"}};
    } else {
        // Here the expected interval narrows with the level, from "<= 3" through "< 1" to "< .5".
        // Medium has rational functions alone, and hard has both kinds and the secant line.
        t.presets = {{"easy", {"easy"}, before, kept + R"(#quadratic=1 #rational=0 #findWhat=0 #intervalSize="<= 3")"},
                     {"medium", {"medium"}, before, kept + R"(#quadratic=0 #rational=1 #findWhat=0 #intervalSize="< 1")"},
                     {"hard", {"hard"}, before, kept + R"(#quadratic=1 #rational=1 #findWhat=1 #intervalSize="< .5")"}};
    }
}

// Fills a row whose record has no notation or answers field: a point count picked from a list, a
// setup flag and six rule boxes, of which at least one must be on.
void AddChainTables(std::vector<OptionsTopic>& rows)
{
    OptionsTopic& t = AddTopic(rows, "rules with tables", "MDifferentiationChainTablesGenerator");
    t.dialog = "MDifferentiationChainTablesOptions";
    t.title = "Differentiation - Rules, using Tables";
    t.size = QSize(1116, 685);
    t.description = "Differentiation - Rules, Using Tables";
    t.controls = {"groupBox_Options=Options",
                  "groupBox_Complexity=Complexity",
                  "label_13=Number of data points",
                  "IDC_CHECK_ANSWER_SETUP=Answers include setup",
                  "label_14=Differentiation rules needed for each problem:",
                  "IDC_CHECK_RULE_SUM=Sum",
                  "IDC_CHECK_RULE_DIFFERENCE=Difference",
                  "IDC_CHECK_RULE_PRODUCT=Product",
                  "IDC_CHECK_RULE_QUOTIENT=Quotient",
                  "IDC_CHECK_RULE_CHAIN=Chain, h(x)=f(x)^2",
                  "IDC_CHECK_RULE_CHAIN2=Chain, h(x) = f(g(x))"};
    t.combos = {{"IDC_COMBO_SUBINTERVALS", {"3", "4", "5", "6"}, "4", QSize(40, 0)}};
    // Two rule boxes are on by default, sum and difference. To reach the state with no rule, the
    // repair below therefore starts from ruleDifference=0 and then breaks ruleSum.
    t.record = R"(1: questionType=0 dataPoints="4" answersIncludeSetup=0 ruleSum=1 ruleDifference=1 ruleProduct=0
                  ruleQuotient=0 ruleChainSquare=0 ruleChainComposite=0)";
    t.held = R"(questionType=1 dataPoints="6" answersIncludeSetup=1 ruleSum=0 ruleDifference=1 ruleProduct=1
                ruleQuotient=0 ruleChainSquare=1 ruleChainComposite=1)";
    t.older = {0};
    t.exchanged = R"(questionType=1 dataPoints="3" answersIncludeSetup=1 ruleSum=0 ruleDifference=0 ruleProduct=1
                     ruleQuotient=1 ruleChainSquare=1 ruleChainComposite=1)";
    // The list offers 3 to 6 points, so 7 and 1 lie on either side of it, and each bad count
    // becomes the default 4.
    t.repairs = {{"7 points", "", "dataPoints", "7", "4", R"(dataPoints "7")"},
                 {"1 point", "", "dataPoints", "1", "4", R"(dataPoints "1")"},
                 {"no points", "", "dataPoints", "", "4", R"(dataPoints "")"},
                 {"no rule", "ruleDifference=0", "ruleSum", "0", "1", "ruleSum 0 becomes 1"}};
    const QString before = R"(questionType=1 dataPoints="6" answersIncludeSetup=1)";
    // The point count stays at 6 through a preset, unlike the coefficient and exponent sizes of
    // other topics, which go back to their defaults.
    const QString kept = R"(#questionType=1 #dataPoints="6" #answersIncludeSetup=1 )";
    // Easy and medium use separate pairs, sum with difference and product with quotient, so medium
    // has to clear the boxes that are on by default; hard checks all six.
    t.presets = {{"easy", {"easy"}, before,
                  kept + "#ruleSum=1 #ruleDifference=1 #ruleProduct=0 #ruleQuotient=0 #ruleChainSquare=0 "
                         "#ruleChainComposite=0"},
                 {"medium", {"medium"}, before,
                  kept + "#ruleSum=0 #ruleDifference=0 #ruleProduct=1 #ruleQuotient=1 #ruleChainSquare=0 "
                         "#ruleChainComposite=0"},
                 {"hard", {"hard"}, before,
                  kept + "#ruleSum=1 #ruleDifference=1 #ruleProduct=1 #ruleQuotient=1 #ruleChainSquare=1 "
                         "#ruleChainComposite=1"}};
}

// Fills a row with two sets of check boxes that must not be empty: how y occurs in the terms, and
// which further rule is needed. Each set has its own box that a repair switches back on, oneY and
// noAdditionalRules.
void AddImplicit(std::vector<OptionsTopic>& rows)
{
    OptionsTopic& t = AddTopic(rows, "implicit", "MDifferentiationImplicitGenerator");
    t.dialog = "MDifferentiationImplicitOptions";
    t.title = "Differentiation -  Implicit";
    t.size = QSize(1016, 706);
    t.description = "Differentiation - Implicit";
    // The daggers are the one character U+2020.
    t.controls = {"groupBox_Options=Options",
                  "groupBox_Complexity=Complexity",
                  "label_52=Notation:",
                  "IDC_FORMATY=Leibniz",
                  "IDC_FORMATFX=Lagrange",
                  "label_53=Coefficient size:",
                  "label_54=Exponent size:",
                  "label=Find derivative:",
                  "radioButtonGeneral=In general",
                  "radioButtonAtAPoint=At a point",
                  "label_56=Derivative order:",
                  "IDC_RADIO_ORDER_ONE=One",
                  "IDC_RADIO_ORDER_TWO=Two (neatly solvable)",
                  "label_55=Number of terms:",
                  "IDC_RADIO_THREE_T_TERM=Three",
                  "IDC_RADIO_FOUR_T_TERM=Four",
                  "IDC_RADIO_ANY_T_TERM=Either",
                  "label_57=Number of terms containing y:",
                  "IDC_CHECK_ONE_Y=One y",
                  "IDC_CHECK_TWO_Y=Two y",
                  "IDC_CHECK_Y_XY=One y, one mixed xy",
                  "IDC_CHECK_ONE_XY=One mixed xy",
                  "IDC_CHECK_TWO_XY=Two mixed xy",
                  "label_58=Each problem also requires application of one of the following:",
                  "IDC_CHECK_NEITHER_RULE=No additional rules",
                  "IDC_CHECK_CHAIN=Chain rule (General power rule)",
                  "IDC_CHECK_PRODUCT=Product rule\u2020",
                  "IDC_CHECK_TRIG=Chain rule (Trigonometric functions)",
                  "IDC_CHECK_QUOTIENT=Quotient rule\u2020",
                  "IDC_CHECK_EXP=Chain rule (Exponentials and Logs)",
                  "label_59=\u2020 Answers may vary.  Given answer assumes equation not changed before \n"
                  "differentiating.  Caution using multiple choice."};
    // Notation has two buttons here and no "Either", so its highest index is 1. numTerms has
    // three, which makes 3 the first bad value in the repairs, and findDerivative has two, which
    // makes it 2.
    t.groups = {{"buttonGroup22", "IDC_FORMATY", "IDC_FORMATFX"},
                {"buttonGroupDerivativeType", "radioButtonGeneral", "radioButtonAtAPoint"},
                {"buttonGroup24", "IDC_RADIO_ORDER_ONE", "IDC_RADIO_ORDER_TWO"},
                {"buttonGroup23", "IDC_RADIO_THREE_T_TERM", "IDC_RADIO_FOUR_T_TERM", "IDC_RADIO_ANY_T_TERM"}};
    // The exponent default is 3, not 5 as in the other topics with that field, so the repair of a
    // bad exponent size expects "3" here.
    t.combos = {{"IDC_COMBO_COEF_SIZE", {"5", "10"}, "5", QSize(50, 0)},
                {"IDC_COMBO_EXP_SIZE", {"3", "4", "5", "10"}, "3", QSize(50, 0)}};
    // The order is that of the record, not of the control list: the box for one y and one mixed xy
    // is third among the y boxes above, but oneYOneMixedXY follows twoMixedXY here.
    t.record = R"(2: questionType=0 coefficientSize="5" exponentSize="3" numTerms=0 derivativeOrder=0 notation=0 oneY=1
                  twoY=0 oneMixedXY=0 twoMixedXY=0 oneYOneMixedXY=0 noAdditionalRules=1 productRule=0 quotientRule=0
                  chainRulePower=0 chainRuleTrig=0 chainRuleExpLog=0 findDerivative=0)";
    t.held = R"(questionType=1 coefficientSize="10" exponentSize="4" numTerms=2 derivativeOrder=1 notation=1 oneY=0 twoY=1
                oneMixedXY=1 twoMixedXY=1 oneYOneMixedXY=0 noAdditionalRules=0 productRule=1 quotientRule=1
                chainRulePower=0 chainRuleTrig=1 chainRuleExpLog=0 findDerivative=1)";
    // Switches on the boxes that held leaves off, oneYOneMixedXY, chainRulePower and
    // chainRuleExpLog, and takes the exponent size 5 instead of 4.
    t.exchanged = R"(questionType=1 coefficientSize="10" exponentSize="5" numTerms=2 derivativeOrder=1 notation=1 oneY=0
                     twoY=1 oneMixedXY=1 twoMixedXY=1 oneYOneMixedXY=1 noAdditionalRules=0 productRule=1 quotientRule=1
                     chainRulePower=1 chainRuleTrig=1 chainRuleExpLog=1 findDerivative=1)";
    // An exponent size below 2 would leave the terms no distinct degrees.
    t.repairs = {{"exponent size 1", "", "exponentSize", "1", "3", R"(exponentSize "1")"},
                 {"coefficient size 7", "", "coefficientSize", "7", "5", R"(coefficientSize "7")"},
                 {"terms 3", "", "numTerms", "3", "0", "numTerms 3"},
                 {"find 2", "", "findDerivative", "2", "0", "findDerivative 2"},
                 {"no y box", "", "oneY", "0", "1", "oneY 0 becomes 1"},
                 {"no rule box", "", "noAdditionalRules", "0", "1", "noAdditionalRules 0 becomes 1"}};
    const QString before = R"(questionType=1 notation=1 findDerivative=1 coefficientSize="10" exponentSize="10"
                              chainRuleExpLog=1)";
    // Of the fields set before, questionType and notation stay. findDerivative goes back to "In
    // general", the sizes drop from 10 to 5 and 3, and the exponential rule is cleared in favour
    // of noAdditionalRules.
    const QString kept = R"(#questionType=1 #notation=1 #findDerivative=0 #derivativeOrder=0 #coefficientSize="5"
                            #exponentSize="3" #noAdditionalRules=1 #productRule=0 #quotientRule=0 #chainRulePower=0
                            #chainRuleTrig=0 #chainRuleExpLog=0 )";
    // Medium and hard both use four terms, index 1, and differ in the y boxes: two y for medium,
    // against two mixed xy and one y with one mixed xy for hard.
    t.presets = {{"easy", {"easy"}, before,
                  kept + "#numTerms=0 #oneY=1 #twoY=0 #oneMixedXY=0 #twoMixedXY=0 #oneYOneMixedXY=0"},
                 {"medium", {"medium"}, before,
                  kept + "#numTerms=1 #oneY=0 #twoY=1 #oneMixedXY=0 #twoMixedXY=0 #oneYOneMixedXY=0"},
                 {"hard", {"hard"}, before,
                  kept + "#numTerms=1 #oneY=0 #twoY=0 #oneMixedXY=0 #twoMixedXY=1 #oneYOneMixedXY=1"}};
}

// Fills a row that also has expected direction texts and a damaged record. directionsKind defaults
// to 3, the last of four, so a bad index cannot simply be set to 0.
void AddInverse(std::vector<OptionsTopic>& rows)
{
    OptionsTopic& t = AddTopic(rows, "inverse functions", "MDifferentiationInverseGenerator");
    t.dialog = "MDifferentiationInverseOptions";
    t.title = "Differentiation -  Inverse Functions";
    t.description = "Differentiation - Inverse Functions";
    t.controls = {"label_1=Number size:",
                  "groupBox=Complexity",
                  "label=Functions:",
                  "IDC_RADIO_NOT_SOLVABLE=Non-linear, inverse is not solvable in terms of x",
                  "label_2=Find derivative of inverse function:",
                  "IDC_RADIO_AT_VALUE=At a value",
                  "label_3=Directions:",
                  "IDC_RADIO_THEOREM_SIMPLIFIED=Use simplified theorem: dy/dx = 1/(dx/dy)",
                  "horizontalLayout_5="};
    // A group can be given by name alone, by name and count, or, as in other rows, with its
    // buttons. The 4 fits directionsKind, which runs from 0 to 3.
    t.groups = {{"buttonGroup"}, {"buttonGroup_2"}, {"buttonGroup_3", "4"}};
    t.combos = {{"IDC_COMBO_COEF_SIZE", {"5", "10"}, "5", QSize()}};
    // Field order matters for the damaged record below, which gives values by position: 4, "12",
    // 9, -1 and 7 go to questionType, numberSize, functionKind, directionsKind and findAtValue.
    // Size 12 becomes 5, function kind 9 becomes 0 and directions kind -1 becomes 3, the defaults
    // shown here.
    t.record = R"(2: questionType=0 numberSize="5" functionKind=0 directionsKind=3 findAtValue=0)";
    t.held = R"(questionType=1 numberSize="10" functionKind=3 directionsKind=2 findAtValue=1)";
    t.cloned = true;
    t.presetSamples = 4;
    // directionsKind is 1 and not the default 3, so the 1 expected afterwards shows that the
    // preset left it alone.
    const QString before = R"(questionType=1 numberSize="10" findAtValue=1 directionsKind=1)";
    const QString kept = R"(#numberSize="5" #findAtValue=0 #directionsKind=1 #questionType=1 )";
    t.presets = {{"easy", {"easy"}, before, kept + "#functionKind=0"},
                 {"medium", {"medium"}, before, kept + "#functionKind=1"},
                 {"hard", {"hard"}, before, kept + "#functionKind=2"}};
    // Each entry has a name, the fields to set and the expected text. With no fields set,
    // directionsKind 3 adds no method and findAtValue 0 gives the derivative at x; findAtValue=1
    // changes x to a, and kinds 0 and 1 add the method at the end.
    t.directions = {{"in general", "", "For each problem, find [eval( lagrange(1, f^-1), x )]"},
                    {"by direct computation", "directionsKind=0 findAtValue=1",
                     "For each problem, find [eval( lagrange(1, f^-1), a )] by direct computation."},
                    {"by the theorem", "directionsKind=1 findAtValue=1",
                     "For each problem, find [eval( lagrange(1, f^-1), a )] by using the theorem "
                     "[eval( lagrange(1, f^-1), x ) = 1/(eval( lagrange(1, f), eval(f^-1, x) ))]"}};
    // A number size no item offers, radio indexes out of reach.
    t.damaged = {{"size and radios out of reach", R"(2: 4 "12" 9 -1 7)",
                  R"(#numberSize="5" #functionKind=0 #directionsKind=3)",
                  {R"(the stored numberSize "12" is not offered; using "5")"}, 4, ""}};
}

// Fills a row in which four of the six function boxes are on by default, so the damaged record
// below has to clear each of them to reach the state with no kind.
void AddTangent(std::vector<OptionsTopic>& rows)
{
    OptionsTopic& t = AddTopic(rows, "slope, tangent and normal lines", "MDifferentiationPowerRuleTangentGenerator");
    t.dialog = "MDifferentiationPowerRuleTangentOptions";
    t.title = "Applications of Differentiation -  Slope, Tanent, and Normal Lines";
    t.description = "Applications of Differentiation - Slope, Tangent, and Normal Lines";
    t.controls = {"label_97=Notation:",
                  "IDC_FORMATY=Leibniz",
                  "IDC_FORMATFX=Lagrange",
                  "IDC_FORMATBOTH=Either",
                  "label_98=x value range: \u00b1",
                  "label_99=Find:",
                  "IDC_RADIO_3_TAN_POINT_2=Points of horizontal tangents (some problems don't have solutions)",
                  "IDC_RADIO_5_NORMAL=Normal line to function at point",
                  "label_100=Functions:",
                  "IDC_CHECK_CHAIN=Rational exponent",
                  "IDC_CHECK_LN_EXP=Natural logarithm or exponential"};
    // The digit after IDC_RADIO_ is the button's index, so find=5 is the normal line and find=3
    // the points of horizontal tangents, as the directions below use them. The notation group is
    // given by its count.
    t.groups = {{"buttonGroup51", "IDC_RADIO_0_AT_VALUE", "IDC_RADIO_1_SLOPE", "IDC_RADIO_2_POINT_INT",
                 "IDC_RADIO_3_TAN_POINT_2", "IDC_RADIO_4_TANGENT", "IDC_RADIO_5_NORMAL"},
                {"buttonGroup50", "3"}};
    t.combos = {{"IDC_COMBO_COEF_SIZE", {"3", "4", "5", "6", "7"}, "3", QSize()}};
    // Read by position, the damaged record puts "ninety" in xValueRange, 8 in notation, 44 in
    // find, zeros in varyLetters and the six function boxes, and 1 in both graph flags. The range
    // goes back to "3" and find to 0.
    t.record = R"(2: questionType=0 xValueRange="3" notation=0 find=0 varyLetters=0 quadratic=1 cubic=1 rational=1
                  rationalExponent=1 trigonometric=0 lnExp=0 blankGraph=0 functionGraph=0)";
    t.held = R"(questionType=1 xValueRange="6" notation=2 find=5 varyLetters=1 quadratic=0 cubic=1 rational=0
                rationalExponent=1 trigonometric=1 lnExp=1 blankGraph=1 functionGraph=0)";
    t.cloned = true;
    t.presetSamples = 4;
    const QString before = R"(questionType=1 notation=2 blankGraph=1 functionGraph=1 varyLetters=1 lnExp=1
                              xValueRange="7")";
    // A preset clears varyLetters here, whereas the other rows with that field expect it to stay
    // at 1. Notation and the two graph flags are left alone.
    const QString kept = R"(#xValueRange="3" #varyLetters=0 #quadratic=1 #cubic=1 #rational=1 #lnExp=0 #notation=2
                            #blankGraph=1 #functionGraph=1 #questionType=1 )";
    // find does not rise with the level: it is 0 for easy, 4, the tangent line, for medium and 2
    // for hard. Hard also trades rational exponents for trigonometric functions.
    t.presets = {{"easy", {"easy"}, before, kept + "#find=0 #rationalExponent=1 #trigonometric=0"},
                 {"medium", {"medium"}, before, kept + "#find=4 #rationalExponent=1 #trigonometric=0"},
                 {"hard", {"hard"}, before, kept + "#find=2 #rationalExponent=0 #trigonometric=1"}};
    // The second entry also switches on the blank graph, and its text ends with the sentence about
    // the provided graph. The two spaces between sentences are part of the expected text.
    t.directions = {{"normal line", "find=5",
                     "For each problem, find the equation of the line normal to the function at the given point.  "
                     "If the normal line is a vertical line, indicate so.  Otherwise, your answer should be in "
                     "slope-intecept form."},
                    {"horizontal tangents, blank graph", "find=3 blankGraph=1",
                     "For each problem, find the points where the tangent line to the function is horizontal.  "
                     "Indicate if no horizontal tangent line exists.  You may use the provided graph to sketch the "
                     "function."}};
    // A range no item offers, radio indexes out of reach, no kind.
    t.damaged = {{"range and radios out of reach, no kind", R"(2: 0 "ninety" 8 44 0 0 0 0 0 0 0 1 1)",
                  R"(#xValueRange="3" #find=0)",
                  {R"(the stored xValueRange "ninety" is not offered; using "3")", "find 44"}, 4, ""}};
}

// The chain rule, trigonometric and inverse trigonometric topics share the sizes and the chain rule.
void AddChainRules(std::vector<OptionsTopic>& rows)
{
    // Three buttons, so chainRule runs from 0 to 2; the loop at the end uses 3 as the first bad
    // index.
    const QStringList chainRows = {"IDC_RADIO_CHAIN_ONCE=Chain rule once", "IDC_RADIO_CHAIN_TWICE=Chain rule twice",
                                   "IDC_RADIO_CHAIN_ANY=Either"};
    const QString before = R"(questionType=1 notation=2 answers=0 varyLetters=1 coefficientSize="10" exponentSize="10")";
    // The fields named here exist in all three records, so before and kept can be shared. The
    // trailing space lets each preset append the fields of its own topic.
    const QString kept = R"(#questionType=1 #coefficientSize="5" #exponentSize="5" #notation=2 #answers=0 #varyLetters=1 )";
    {
        // Each topic has its own block, so t goes out of scope before the next AddTopic can move
        // the rows and leave it dangling.
        OptionsTopic& t = AddTopic(rows, "chain rule", "MDifferentiationChainRuleGenerator");
        t.dialog = "MDifferentiationChainRuleOptions";
        t.title = "Differentiation -  Chain Rule";
        t.size = QSize(1016, 685);
        t.preview = QSize(450, 600);
        t.description = "Differentiation - Chain Rule";
        // The shared list comes first because this assignment replaces the contents of controls;
        // the two inserts then append to it.
        t.controls = {RuleOptions().begin(), RuleOptions().end()};
        t.controls.insert(t.controls.end(), chainRows.begin(), chainRows.end());
        t.controls.insert(t.controls.end(),
                          {"label_6=Notation:", "label_7=Answers:", "label_8=Coefficient size:", "label_9=Exponent size:",
                           "label_10=Require application of:", "label_11=with:",
                           "IDC_CHECK_CHAIN_POS=Positive integer exponents", "IDC_CHECK_CHAIN_FRACT=Rational exponents",
                           "IDC_CHECK_CHAIN_NEG=Negative integer exponents", "IDC_CHECK_CHAIN_RAD=Roots",
                           "label_12=Also require application of:", "IDC_CHECK_NEITHER_RULE=No additional rules",
                           "IDC_CHECK_PRODUCT=Product rule", "IDC_CHECK_QUOTIENT=Quotient rule"});
        // Two sets of boxes each start with one on: positiveIntegerExponents among the exponents
        // and noAdditionalRules among the rules. The hard preset replaces the first set with its
        // other three boxes.
        t.record = R"(1: questionType=0 coefficientSize="5" exponentSize="5" notation=0 answers=2 varyLetters=0
                      positiveIntegerExponents=1 negativeIntegerExponents=0 rationalExponents=0 roots=0 chainRule=0
                      noAdditionalRules=1 productRule=0 quotientRule=0)";
        t.exchanged = R"(questionType=1 coefficientSize="10" exponentSize="10" notation=2 answers=2 varyLetters=1
                         positiveIntegerExponents=0 negativeIntegerExponents=1 rationalExponents=1 roots=1 chainRule=2
                         noAdditionalRules=0 productRule=1 quotientRule=1)";
        // Hard clears every rule box; the rule gives "No additional rules" back.
        t.presets = {{"easy", {"easy"}, before,
                      kept + "#positiveIntegerExponents=1 #negativeIntegerExponents=0 #rationalExponents=0 #roots=0 "
                             "#chainRule=0 #noAdditionalRules=1 #productRule=0 #quotientRule=0"},
                     {"medium", {"medium"}, before,
                      kept + "#positiveIntegerExponents=1 #negativeIntegerExponents=0 #rationalExponents=0 #roots=0 "
                             "#chainRule=1 #noAdditionalRules=1 #productRule=0 #quotientRule=0"},
                     {"hard", {"hard"}, before,
                      kept + "#positiveIntegerExponents=0 #negativeIntegerExponents=1 #rationalExponents=1 #roots=1 "
                             "#chainRule=1 #noAdditionalRules=1 #productRule=0 #quotientRule=0"}};
    }
    {
        OptionsTopic& t = AddTopic(rows, "trigonometric", "MDifferentiationChainRuleTrigGenerator");
        t.dialog = "MDifferentiationChainRuleTrigOptions";
        t.title = "Differentiation -  Trigonometric";
        t.size = QSize(1016, 635);
        t.preview = QSize(450, 500);
        t.description = "Differentiation - Trigonometric";
        t.controls = {RuleOptions().begin(), RuleOptions().end()};
        t.controls.insert(t.controls.end(), chainRows.begin(), chainRows.end());
        t.controls.insert(t.controls.end(),
                          {"label_15=Notation:", "label_16=Answers:", "label_17=Coefficient size:",
                           "label_18=Exponent size:", "label_19=Require application of:", "label_20=with:",
                           "IDC_CHECK_SINE=Sine", "IDC_CHECK_COSINE=Cosine", "IDC_CHECK_TANGENT=Tangent",
                           "IDC_CHECK_COSECANT=Cosecant", "IDC_CHECK_SECANT=Secant", "IDC_CHECK_COTANGENT=Cotangent",
                           "label_21=and:", "IDC_CHECK_CHAIN_INT=Positive integer exponents",
                           "IDC_CHECK_CHAIN_NON_INT=Roots", "label_22=Also require application of:",
                           "IDC_CHECK_NEITHER_RULE=No additional rules", "IDC_CHECK_PRODUCT=Product rule",
                           "IDC_CHECK_QUOTIENT=Quotient rule"});
        // Sine and cosine start on, and the six functions come after the rule boxes in this
        // record. The two exponent boxes are both off by default, so that set may be empty.
        t.record = R"(1: questionType=0 coefficientSize="5" exponentSize="5" notation=0 answers=2 varyLetters=0
                      chainRule=0 noAdditionalRules=1 productRule=0 quotientRule=0 sine=1 cosine=1 tangent=0
                      cosecant=0 secant=0 cotangent=0 positiveIntegerExponents=0 roots=0)";
        t.exchanged = R"(questionType=1 coefficientSize="10" exponentSize="10" notation=2 answers=2 varyLetters=1
                         chainRule=2 noAdditionalRules=0 productRule=1 quotientRule=1 sine=0 cosine=0 tangent=1
                         cosecant=1 secant=1 cotangent=1 positiveIntegerExponents=1 roots=1)";
        const QString easy = kept + "#chainRule=0 #noAdditionalRules=1 #productRule=0 #quotientRule=0 #sine=1 #cosine=1 "
                                    "#tangent=0 #cosecant=0 #secant=0 #cotangent=0 #positiveIntegerExponents=0 #roots=0";
        // The last entry applies hard and then easy and expects the same result as easy alone, so
        // easy has to clear the four further functions, both exponent boxes and the chain rule
        // index that hard set.
        t.presets = {{"easy", {"easy"}, before, easy},
                     {"medium", {"medium"}, before,
                      kept + "#chainRule=0 #noAdditionalRules=1 #productRule=0 #quotientRule=0 #sine=1 #cosine=1 "
                             "#tangent=1 #cosecant=1 #secant=1 #cotangent=1 #positiveIntegerExponents=0 #roots=0"},
                     {"hard", {"hard"}, before,
                      kept + "#chainRule=1 #noAdditionalRules=1 #productRule=0 #quotientRule=0 #sine=1 #cosine=1 "
                             "#tangent=1 #cosecant=1 #secant=1 #cotangent=1 #positiveIntegerExponents=1 #roots=1"},
                     {"hard then easy", {"hard", "easy"}, before, easy}};
    }
    {
        // The control names are those of the trigonometric form, such as IDC_CHECK_SINE, but the
        // texts and record fields are the inverse ones. This record has no rule boxes, so the
        // presets name none.
        OptionsTopic& t = AddTopic(rows, "inverse trigonometric", "MDifferentiationChainRuleInvTrigGenerator");
        t.dialog = "MDifferentiationChainRuleInvTrigOptions";
        t.title = "Differentiation -  Inverse Trigonometric";
        t.size = QSize(1016, 635);
        t.preview = QSize(450, 500);
        t.description = "Differentiation - Inverse Trigonometric";
        t.controls = {RuleOptions().begin(), RuleOptions().end()};
        t.controls.insert(t.controls.end(), chainRows.begin(), chainRows.end());
        t.controls.insert(t.controls.end(),
                          {"label_23=Notation:", "label_24=Answers:", "label_25=Coefficient size:",
                           "label_26=Exponent size:", "label_27=Each problem requires application of:",
                           "label_28=with:", "IDC_CHECK_SINE=Inverse sine", "IDC_CHECK_COSINE=Inverse cosine",
                           "IDC_CHECK_TANGENT=Inverse tangent", "IDC_CHECK_COSECANT=Inverse cosecant",
                           "IDC_CHECK_SECANT=Inverse secant", "IDC_CHECK_COTANGENT=Inverse cotangent",
                           "label_29=and:", "IDC_CHECK_CHAIN_INT=Positive integer exponents",
                           "IDC_CHECK_CHAIN_NON_INT=Roots"});
        t.record = R"(1: questionType=0 coefficientSize="5" exponentSize="5" notation=0 answers=2 varyLetters=0
                      chainRule=0 inverseSine=1 inverseCosine=1 inverseTangent=0 inverseCosecant=0 inverseSecant=0
                      inverseCotangent=0 positiveIntegerExponents=0 roots=0)";
        t.exchanged = R"(questionType=1 coefficientSize="10" exponentSize="10" notation=2 answers=2 varyLetters=1
                         chainRule=2 inverseSine=0 inverseCosine=0 inverseTangent=1 inverseCosecant=1 inverseSecant=1
                         inverseCotangent=1 positiveIntegerExponents=1 roots=1)";
        t.presets = {{"easy", {"easy"}, before,
                      kept + "#chainRule=0 #inverseSine=1 #inverseCosine=1 #inverseTangent=0 #inverseCosecant=0 "
                             "#inverseSecant=0 #inverseCotangent=0 #positiveIntegerExponents=0 #roots=0"},
                     {"medium", {"medium"}, before,
                      kept + "#chainRule=0 #inverseSine=1 #inverseCosine=1 #inverseTangent=1 #inverseCosecant=1 "
                             "#inverseSecant=1 #inverseCotangent=1 #positiveIntegerExponents=0 #roots=0"},
                     {"hard", {"hard"}, before,
                      kept + "#chainRule=1 #inverseSine=1 #inverseCosine=1 #inverseTangent=1 #inverseCosecant=1 "
                             "#inverseSecant=1 #inverseCotangent=1 #positiveIntegerExponents=1 #roots=1"}};
    }
    // Every field of the three records off its default; the sizes below 3 leave no second polynomial of
    // another degree and no second number.
    for (size_t i = rows.size() - 3; i < rows.size(); ++i) {
        // The last three rows are the ones the blocks above added, so the 3 in the loop has to
        // follow the number of blocks, and no other row may be added in between.
        OptionsTopic& t = rows[i];
        t.combos = {SizeCombo("IDC_COMBO_COEF_SIZE", {"5", "10"}, "5"), SizeCombo("IDC_COMBO_EXP_SIZE", {"5", "10"}, "5")};
        // A bad answers index goes back to 2, the default in all three records, while a bad
        // chainRule goes back to 0.
        t.repairs = {{"exponent size 1", "", "exponentSize", "1", "5", R"(exponentSize "1")"},
                     {"exponent size 2", "", "exponentSize", "2", "5", R"(exponentSize "2")"},
                     {"coefficient size 0", "", "coefficientSize", "0", "5", R"(coefficientSize "0")"},
                     {"chain rule 3", "", "chainRule", "3", "0", "chainRule 3"},
                     {"answers 5", "", "answers", "5", "2", "answers 5"}};
    }
}

// Natural and other base logarithms and exponentials share the strategy; the logarithmic topic has its own.
void AddLogExp(std::vector<OptionsTopic>& rows)
{
    // IDC_RADIO_CHAIN_ONCE reads "Apply chain rule once" here and "Chain rule once" in the chain
    // rule topics, so the lists are separate. The first four entries are the strategies, which
    // makes strategy 4 the first bad index.
    const QStringList shared = {"IDC_RADIO_CHAIN_ONCE=Apply chain rule once",
                                "IDC_RADIO_CHAIN_TWICE=Apply chain rule twice",
                                "IDC_RADIO_RULE_LOGS=Apply rules of logarithms before differentiating",
                                "IDC_RADIO_RULE_EXP=Apply rules of exponents before differentiating",
                                "IDC_CHECK_CHAIN_INT=Positive integer exponents",
                                "IDC_CHECK_CHAIN_NON_INT=Roots",
                                "IDC_CHECK_CHAIN_TRIG=Trigonometric functions",
                                "IDC_CHECK_NEITHER_RULE=No additional rules",
                                "IDC_CHECK_PRODUCT=Product rule",
                                "IDC_CHECK_QUOTIENT=Quotient rule"};
    // false comes first, so the natural base row is added before the other base row. t is declared
    // inside the body and ends with each pass, before the next AddTopic can move the rows.
    for (bool other : {false, true}) {
        OptionsTopic& t = other ? AddTopic(rows, "other base logarithms and exponentials",
                                           "MDifferentiationExponentialOtherBaseGenerator")
                                : AddTopic(rows, "natural logarithms and exponentials",
                                           "MDifferentiationExponentialGenerator");
        t.dialog = other ? "MDifferentiationExponentialOtherBaseOptions" : "MDifferentiationExponentialOptions";
        t.title = other ? "Differentiation -  Other Base Logarithms and Exponentials"
                        : "Differentiation -  Natural Logarithms and Exponentials";
        t.description = other ? "Differentiation - Other Base Logarithms and Exponentials"
                              : "Differentiation - Natural Logarithms and Exponentials";
        t.controls = {RuleOptions().begin(), RuleOptions().end()};
        t.controls.insert(t.controls.end(), shared.begin(), shared.end());
        if (other) {
            t.controls.insert(t.controls.end(),
                              {"label_2=Notation:", "label_3=Answers:", "label_4=Base size:", "label_5=Coefficient size:",
                               "label_6=Exponent size:", "label_7=Differentiation strategy recommended:", "label_9=with:",
                               "IDC_CHECK_LOG=Logarithms", "IDC_CHECK_EXP=Exponentials", "label_8=and:",
                               "label_10=Also require application of:"});
        } else {
            t.controls.insert(t.controls.end(),
                              {"label_30=Notation:", "label_31=Answers:", "label_32=Coefficient size:",
                               "label_33=Exponent size:", "label_34=Differentiation strategy recommended:",
                               "label_36=with:", "IDC_CHECK_LOG=Natural logarithms", "IDC_CHECK_EXP=Base e exponentials",
                               "label_35=and:", "label_37=Also require application of:"});
        }
        // The tail of the record, equal for both bases. baseSize belongs between the other sizes
        // and this tail, so each branch below writes the head and joins ints to it; the head ends
        // in a space to keep the entries apart.
        const QString ints = "notation=0 answers=2 varyLetters=0 strategy=0 noAdditionalRules=1 productRule=0 "
                             "quotientRule=0 logarithms=1 exponentials=1 positiveIntegerExponents=0 roots=0 "
                             "trigFunctions=0";
        const QString exchanged = "notation=2 answers=2 varyLetters=1 strategy=3 noAdditionalRules=0 productRule=1 "
                                  "quotientRule=1 logarithms=0 exponentials=0 positiveIntegerExponents=1 roots=1 "
                                  "trigFunctions=1";
        if (other) {
            t.record = R"(1: questionType=0 coefficientSize="5" exponentSize="5" baseSize="5" )" + ints;
            t.held = R"(coefficientSize="10" baseSize="10" strategy=3 trigFunctions=1)";
            t.exchanged = R"(questionType=1 coefficientSize="10" exponentSize="10" baseSize="10" )" + exchanged;
        } else {
            t.record = R"(1: questionType=0 coefficientSize="5" exponentSize="5" )" + ints;
            t.exchanged = R"(questionType=1 coefficientSize="10" exponentSize="10" )" + exchanged;
        }
        // Below 3 no second number exists.
        t.repairs = {{"exponent size 2", "", "exponentSize", "2", "5", R"(exponentSize "2")"},
                     {"strategy 4", "", "strategy", "4", "0", "strategy 4"},
                     {"answers 3", "", "answers", "3", "2", "answers 3"}};
        // Appended after the list is assigned, since the assignment would drop it. The natural
        // base record has no baseSize field to break.
        if (other)
            t.repairs.push_back({"base size 1", "", "baseSize", "1", "5", R"(baseSize "1")"});
        // What no preset touches; medium clears both layer boxes, the rule of logarithms checks the powers again.
        const QString before = R"(questionType=1 notation=2 answers=0 varyLetters=1 trigFunctions=1 strategy=1
                                  coefficientSize="10" exponentSize="10" baseSize="10")";
        // baseSize is written for both rows at first and taken out for the natural base by the
        // loop below, which searches for these exact characters; changing the value here means
        // changing it there.
        const QString kept = R"(#questionType=1 #notation=2 #answers=0 #varyLetters=1 #coefficientSize="5"
                                #exponentSize="5" #baseSize="5" )";
        // Used for easy alone and for hard followed by easy. The second use has to undo the
        // strategy, the powers and the roots that hard set.
        const QString easy = kept + "#strategy=0 #noAdditionalRules=1 #productRule=0 #quotientRule=0 #logarithms=1 "
                                    "#exponentials=1 #positiveIntegerExponents=0 #roots=0 #trigFunctions=0";
        // Strategy 2 is the rules of logarithms, so medium has logarithms on and exponentials off.
        // The presets take the strategies 0, 2 and 1; the rules of exponents, 3, are not chosen.
        t.presets = {{"easy", {"easy"}, before, easy},
                     {"medium", {"medium"}, before,
                      kept + "#strategy=2 #noAdditionalRules=1 #productRule=0 #quotientRule=0 #logarithms=1 "
                             "#exponentials=0 #positiveIntegerExponents=1 #roots=0 #trigFunctions=0"},
                     {"hard", {"hard"}, before,
                      kept + "#strategy=1 #noAdditionalRules=1 #productRule=0 #quotientRule=0 #logarithms=1 "
                             "#exponentials=1 #positiveIntegerExponents=1 #roots=1 #trigFunctions=0"},
                     {"hard then easy", {"hard", "easy"}, before, easy}};
        if (!other) {
            // Base e has no base size: the presets leave no such field.
            for (Preset& p : t.presets) {
                // p is a reference, so the row's own presets change; with a copy the edits would
                // be lost. before has no # and the value 10, after has the # and the value 5,
                // which is why the two searches differ.
                p.before.replace(R"(baseSize="10")", "");
                p.after.replace(R"(#baseSize="5")", "");
            }
        }
    }
    OptionsTopic& t = AddTopic(rows, "logarithmic", "MDifferentiationLogGenerator");
    t.dialog = "MDifferentiationLogOptions";
    t.title = "Differentiation -  Logarithmic";
    t.description = "Differentiation - Logarithmic";
    // Two labels split the buttons into practical and not practical functions, yet one index is
    // stored for both: in the listed order 0 to 2 are the practical ones, 3 and 4 the others, and
    // 5 is "Any".
    t.controls = {"label_47=Answers:",
                  "IDC_RADIO_UNSIMPLIFIED=Unsimplified",
                  "IDC_RADIO_SIMPLIFIED=Simplified",
                  "IDC_RADIO_BOTH_SIMP=Both",
                  "label_48=Coefficient size:",
                  "label_49=Exponent size:",
                  "groupBox_Complexity=Complexity",
                  "label_50=Functions where substituting y and simplifying is practical:",
                  "IDC_RADIO_XX=Variable exponent",
                  "IDC_RADIO_BINOMIAL_INT=Integer root or exponent",
                  "IDC_RADIO_TWO_BINOMIAL_INT=Product or quotient of two parts with integer roots or exponents",
                  "label_51=Functions where substituting y and simplifying is not practical:",
                  "IDC_RADIO_THREE=Product or quotient of three parts with integer exponents",
                  "IDC_RADIO_FOUR=Product or quotient of four parts with integer exponents",
                  "IDC_RADIO_ANY=Any"};
    // answers stands between the two sizes in this record, whereas the other records with both
    // sizes keep them side by side.
    t.record = R"(1: questionType=0 coefficientSize="5" answers=0 exponentSize="5" complexity=0)";
    t.held = R"(questionType=1 coefficientSize="10" answers=2 complexity=4)";
    t.exchanged = R"(questionType=1 coefficientSize="10" exponentSize="10" answers=0 complexity=5)";
    // complexity 7 is past the six buttons. An exponent size of 3 becomes 5 here, although the
    // implicit topic offers 3, so the accepted sizes belong to the topic.
    t.repairs = {{"complexity 7", "", "complexity", "7", "0", "complexity 7"},
                 {"exponent size 3", "", "exponentSize", "3", "5", R"(exponentSize "3")"}};
    const QString before = R"(questionType=1 answers=0 complexity=4 coefficientSize="10" exponentSize="10")";
    // IDC_RADIO_SIMPLIFIED=enabled checks a control beside the fields. before sets complexity 4,
    // one of the functions where simplifying is not practical; the presets move to 0, 1 and 2, the
    // practical ones, after which the Simplified button must be enabled.
    const QString kept = R"(#questionType=1 #answers=0 #coefficientSize="5" #exponentSize="5" IDC_RADIO_SIMPLIFIED=enabled )";
    t.presets = {{"easy", {"easy"}, before, kept + "#complexity=0"},
                 {"medium", {"medium"}, before, kept + "#complexity=1"},
                 {"hard", {"hard"}, before, kept + "#complexity=2"}};
}

} // namespace derivatives_rows

// Stands outside derivatives_rows but inside topic_options_frame, so a caller needs no inner
// namespace. It appends to rows without clearing them, and the order of the calls is the order of
// the rows.
void AddDerivativesOptionsTopics(std::vector<OptionsTopic>& rows)
{
    using namespace derivatives_rows;
    AddPowerRule(rows);
    AddDefinition(rows);
    AddHigherOrder(rows);
    // false adds the product rule and true the quotient rule; AddRates below works the same way,
    // with false for the average and true for the instantaneous rates.
    AddProductOrQuotient(rows, false);
    AddProductOrQuotient(rows, true);
    AddRates(rows, false);
    AddRates(rows, true);
    AddChainTables(rows);
    AddImplicit(rows);
    AddInverse(rows);
    AddTangent(rows);
    // Adds three rows, and its loop counts back from the end of the vector, so it does not depend
    // on how many rows came before.
    AddChainRules(rows);
    AddLogExp(rows);
}

class TestTopicOptionsDerivatives : public QObject
{
    Q_OBJECT

private slots:
    // The string must equal the chapter that AddTopic stores in each row. No share is passed here,
    // unlike in the analysis tests.
    void form_data() { AddRows("derivatives", Check::Form); }
    void form() { Run(Check::Form); }
    void defaultRecord_data() { AddRows("derivatives", Check::DefaultRecord); }
    void defaultRecord() { Run(Check::DefaultRecord); }
    void movedRecord_data() { AddRows("derivatives", Check::MovedRecord); }
    void movedRecord() { Run(Check::MovedRecord); }
    void versions_data() { AddRows("derivatives", Check::Versions); }
    void versions() { Run(Check::Versions); }
    void exchange_data() { AddRows("derivatives", Check::Exchange); }
    void exchange() { Run(Check::Exchange); }
    // Works on the repairs lists set above; the inverse functions and tangent rows set none.
    void repairs_data() { AddRows("derivatives", Check::Repairs); }
    void repairs() { Run(Check::Repairs); }
    // In this chapter the inverse functions and tangent rows are the ones that set damaged
    // records, and they are also the ones that set direction texts.
    void damaged_data() { AddRows("derivatives", Check::Damaged); }
    void damaged() { Run(Check::Damaged); }
    void presets_data() { AddRows("derivatives", Check::Presets); }
    void presets() { Run(Check::Presets); }
    void directions_data() { AddRows("derivatives", Check::Directions); }
    void directions() { Run(Check::Directions); }
};

} // namespace topic_options_frame

// Used outside the namespace, so the class name has to be qualified.
WS_TEST_MAIN(topic_options_frame::TestTopicOptionsDerivatives)
#include "tst_TopicOptionsDerivatives.moc"
