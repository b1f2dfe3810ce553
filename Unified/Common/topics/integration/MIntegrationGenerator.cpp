// MIntegrationGenerator: the shared fields, the directions, the rows and the steps of every
// antiderivative question.
#include "MIntegrationGenerator.h"

#include "MTopicFieldTable.h"

#include "ExpressionValues.h"
#include "LettersAndFingerprints.h"

#include "MExpQuestion.h"
#include "MIntegral.h"
#include "MMathObject.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace integration_generator {

// Sample points for comparing antiderivatives: 64 magnitudes from 1e-6 to 1e4 of either sign, so that
// the narrow domains of inverse functions of inner functions have some.
std::vector<double> MakeSamplePoints()
{
    std::vector<double> points;
    const int count = 64;
    for (int k = 0; k < count; ++k) {
        // The exponent runs evenly from -6 at k = 0 to 4 at k = 63, so the magnitudes go from
        // 1.0137e-6 to 1.0137e4 with an equal ratio between neighbours.
        const double magnitude = 1.0137 * std::pow(10.0, -6.0 + 10.0 * k / (count - 1));
        points.push_back(magnitude);
        // The extra factor keeps a negative point from being the exact mirror of the positive one,
        // so even and odd functions are sampled at 128 distinct magnitudes.
        points.push_back(-magnitude * 1.0291);
    }
    return points;
}

const std::vector<double>& SamplePoints()
{
    static const std::vector<double> points = MakeSamplePoints();
    return points;
}

} // namespace integration_generator

MIntegrationGenerator::MIntegrationGenerator(const MTopicFieldTable& table, const char* title, int32_t kindCode,
                                             int leastNumberSize)
    : MTopicGenerator(table, kindCode, title)
    , m_leastNumberSize(leastNumberSize)
{
    // The shared fields are looked up by name because each topic's table places them differently
    // and may lack some. NumberSize takes a negative number to mean that there is no such field.
    m_sizeField = FieldNamed("numberSize");
    m_lettersField = FieldNamed("varyLetters");
    m_provideUField = FieldNamed("provideU");
}

const char* MIntegrationGenerator::Directions()
{
    return "Evaluate each indefinite integral.";
}

MTopicField MIntegrationGenerator::NumberSizeField(const std::vector<CString>& sizes, const char* defaultSize)
{
    return TopicCombo("numberSize", "IDC_COMBO_EXP_SIZE", defaultSize, sizes);
}

MTopicField MIntegrationGenerator::LettersField()
{
    return TopicFlag("varyLetters", "IDC_CHECK_LETTERS", 0);
}

MTopicField MIntegrationGenerator::ProvideUField()
{
    return TopicFlag("provideU", "IDC_CHECK_PROVIDE_U", 0);
}

int MIntegrationGenerator::NumberSize() const
{
    const int n = m_sizeField >= 0 ? int(Options().LeadingNumber(m_sizeField)) : 0;
    // Raises a missing or too small size to the topic's least: with a least of 3, a size of 0
    // becomes 3 and a size of 5 stays 5.
    return std::max(n, m_leastNumberSize);
}

CString MIntegrationGenerator::BuildDirections()
{
    CString directions = Directions();
    if (Flag(m_provideUField))
        directions += "  Use the provided substitution.";
    return ApplyDirections(directions, Title());
}

MMathList MIntegrationGenerator::AntiderivativeRow(const MExpression& antiderivative)
{
    MMathList row;
    if (antiderivative.IsNotEqual(MExpression(0))) {
        row.Add(MMathObject(antiderivative));
        row.Add(MMathObject(" + "));
    }
    row.Add(MMathObject(MExpression("C")));
    return row;
}

MMathList MIntegrationGenerator::IntegralRow(const MExpression& integrand, const MExpression& x)
{
    MIntegral integral;
    integral.SetIntegrand(integrand, x);
    return MMathList(MMathObject(MExpression(integral)));
}

void MIntegrationGenerator::AppendProvidedU(MMathList& row, const MExpression& u)
{
    row.Add(MMathObject(";  "));
    row.Add(MMathObject(MExpression("u")));
    row.Add(MMathObject(" = "));
    row.Add(MMathObject(u));
}

// Subtracts the two at each sample point and checks that the difference stays the same. For ln|2x|
// and ln|x| it is ln 2, about 0.693, at every point, so they count as one family; for x² and 2x²
// it changes with x, so they do not.
bool MIntegrationGenerator::DifferByConstant(const MExpression& a, const MExpression& b, char x)
{
    using namespace integration_generator;
    const MExpression ra = InRadians(a);
    const MExpression rb = InRadians(b);
    // The constant is read where the values are smallest, so that rounding touches it least.
    std::vector<std::pair<double, double>> differences;  // difference, scale
    size_t reference = 0;
    for (double t : SamplePoints()) {
        // A point where either side has no finite value is skipped, not counted as a mismatch, so
        // functions with partial domains are compared where both exist.
        double va = 0, vb = 0;
        if (!ra.Evaluate(va, x, t) || !rb.Evaluate(vb, x, t) || !std::isfinite(va) || !std::isfinite(vb))
            continue;
        differences.push_back({va - vb, std::max({1.0, std::fabs(va), std::fabs(vb)})});
        // Far apart already: no rounding makes that.
        const auto& first = differences.front();
        // A cheap early exit with a loose tolerance; pairs that are only slightly apart are left
        // to the strict pass below.
        if (std::fabs(differences.back().first - first.first) > 1e-3 * (differences.back().second + first.second))
            return false;
        if (differences.back().second < differences[reference].second)
            reference = differences.size() - 1;
    }
    // One or two common points could agree by chance, so too few of them count as no proof and the
    // expressions are taken as different.
    if (differences.size() < 3)
        return false;
    const std::pair<double, double> constant = differences[reference];
    for (const auto& d : differences) {
        // The tolerance grows with the values compared. It is about 2e-9 while both scales are 1,
        // but about 0.1 when a value is near 1e8, where rounding is coarser.
        if (std::fabs(d.first - constant.first) > 1e-9 * (d.second + constant.second))
            return false;
    }
    return true;
}

bool MIntegrationGenerator::MakeQuestion(MExpQuestion&, MTopicDraft& draft)
{
    MIntegrationWork work;
    CString letter;
    PickVariableAndFunctionLetters(0, Flag(m_lettersField), &work.x, &letter);
    const bool sound = MakeIntegral(work);
    // Stored even when the draw failed. Letter() and the wrong choices read the variable from
    // here, so this has to precede them.
    m_work = work;
    // Drops the previous question's choices and puts the answer first, so that a wrong choice of
    // the answer's own family is refused.
    m_offered.assign(1, work.answer);

    draft.question = IntegralRow(work.integrand, work.x);
    draft.question.Append(work.tail);
    for (int i = 0; i < 6; ++i)
        draft.signature[i] = work.signature[i];
    draft.answer = ChoiceRow(work.answer);
    draft.answerTest = MChoiceTest::Hash;
    draft.wrongTest = MChoiceTest::Hash;
    draft.firstCounter = work.firstCounter;
    draft.freeResponseSpace = -1;
    return sound;
}

bool MIntegrationGenerator::NextWrongChoice(int counter, MMathList& candidate)
{
    MExpression wrong;
    if (!WrongAntiderivative(counter, wrong))
        return false;
    // Returning true with the candidate untouched means that this draw gave nothing but the topic
    // may have more; false ends the search.
    if (!wrong.IsValid())
        return true;
    for (const MExpression& earlier : m_offered) {
        if (DifferByConstant(wrong, earlier, Letter()))
            return true;
    }
    // Recorded only after passing the comparison with every earlier choice, so no two entries in
    // the list differ by just a constant.
    m_offered.push_back(wrong);
    candidate = ChoiceRow(wrong);
    return true;
}
