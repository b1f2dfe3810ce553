// MSummation: sigma notation, a summand summed over an index from a start value to an upper limit.
#include "MSummation.h"

#include "MExpression.h"
#include "NotationText.h"
#include "StringHelpers.h"

#include "CArchive.h"
#include "CString.h"
#include "CRuntimeClass.h"
#include "MLoadingFutureVersionException.h"
#include "SimplifierServices.h"

// Holds a sum as four heap-allocated expressions and moves it between word markup, copies and
// archive records. Between calls the four pointers are either all null, which is the empty state,
// or all set, and IsWellFormed tells the two apart before a part is dereferenced. The markup
// constructor and Serialize build the parts in place, assignment clones them from another sum, and
// Clear frees them. ToMarkup writes the same sum, from, to, of shape that the markup constructor
// looks for.
IMPLEMENT_SERIAL(MSummation, CObject, 1)

namespace {

const int32_t SummationVersion = 1;
const int32_t EquationVersion = 1;

// An equation text split at its one '=' outside parentheses, brackets and quotes; 0 = 0 otherwise.
void ReadEquation(const CString& text, MExpression& left, MExpression& right)
{
    // For "k = 1" the position is 2, so the left side is parsed from "k " and the right from " 1";
    // the sign itself is dropped.
    const int position = SoleTopLevelEquals(text);
    if (position >= 0) {
        left = MExpression(text.Left(position));
        right = MExpression(text.Mid(position + 1));
    } else {
        left = MExpression(0);
        right = MExpression(0);
    }
}

} // namespace

MSummation::MSummation()
    : m_index(nullptr)
    , m_start(nullptr)
    , m_upper(nullptr)
    , m_summand(nullptr)
{
}

MSummation::MSummation(const MExpression& index, const MExpression& start, const MExpression& upper,
                       const MExpression& summand)
    : m_index(new MExpression(index))
    , m_start(new MExpression(start))
    , m_upper(new MExpression(upper))
    , m_summand(new MExpression(summand))
{
}

MSummation::MSummation(const CString& markup)
    : MSummation()
{
    // Only the outer brackets go; a blank after them makes the word test below fail.
    const CString text = StripOuterBrackets(markup);
    // Only the start of the text is tested, ignoring case, so a longer word such as "summary" gets
    // through here and the three keyword groups below must decide.
    if (text.Left(3).CompareNoCase("sum") != 0 && text.Left(7).CompareNoCase("the sum") != 0
        && text.Left(6).CompareNoCase("thesum") != 0)
        return;
    CString from;
    CString to;
    CString of;
    // All three groups must be found before anything is allocated, so a failed parse keeps the
    // four null pointers set by the delegated constructor.
    if (!FindKeywordGroup(text, "from", from) || !FindKeywordGroup(text, "to", to) || !FindKeywordGroup(text, "of", of))
        return;
    m_index = new MExpression;
    m_start = new MExpression;
    ReadEquation(from, *m_index, *m_start);
    m_upper = new MExpression(to);
    m_summand = new MExpression(of);
    RunSimplify(*m_index, MSimplifyMode::Flatten, nullptr);
    RunSimplify(*m_start, MSimplifyMode::Flatten, nullptr);
    RunSimplify(*m_upper, MSimplifyMode::Flatten, nullptr);
    RunSimplify(*m_summand, MSimplifyMode::Flatten, nullptr);
}

// Delegating first nulls the pointers, which the assignment needs because its Clear deletes
// whatever they hold.
MSummation::MSummation(const MSummation& other)
    : MSummation()
{
    *this = other;
}

MSummation::~MSummation()
{
    Clear();
}

MSummation& MSummation::operator=(const MSummation& other)
{
    // Without this test, Clear would delete the very parts about to be copied.
    if (&other == this)
        return *this;
    Clear();
    if (other.IsWellFormed()) {
        m_index = new MExpression(*other.m_index);
        m_start = new MExpression(*other.m_start);
        m_upper = new MExpression(*other.m_upper);
        m_summand = new MExpression(*other.m_summand);
    }
    return *this;
}

void MSummation::Clear()
{
    delete m_index;
    delete m_start;
    delete m_upper;
    delete m_summand;
    // Nulling after the deletes makes a second Clear harmless and lets IsWellFormed report the
    // empty state.
    m_index = m_start = m_upper = m_summand = nullptr;
}

bool MSummation::IsWellFormed() const
{
    return m_index && m_start && m_upper && m_summand;
}

bool MSummation::IsValid() const
{
    return IsWellFormed() && m_index->IsValid() && m_start->IsValid() && m_upper->IsValid()
        && m_summand->IsValid();
}

bool MSummation::IsEqual(const MSummation& other) const
{
    if (!IsWellFormed() || !other.IsWellFormed())
        return true;
    return m_index->IsEqual(*other.m_index) && m_start->IsEqual(*other.m_start)
        && m_upper->IsEqual(*other.m_upper) && m_summand->IsEqual(*other.m_summand);
}

void MSummation::InvalidateLayout()
{
    if (!IsWellFormed())
        return;
    m_summand->InvalidateLayout();
    m_index->InvalidateLayout();
    m_start->InvalidateLayout();
    m_upper->InvalidateLayout();
}

CString MSummation::ToMarkup() const
{
    if (!IsWellFormed())
        return CString("Invalid Summation");
    // One pair of brackets encloses both sides, keeping the equals sign within the from group,
    // where ReadEquation splits it again.
    const CString equation = "[" + PartText(*m_index, false) + " = " + PartText(*m_start, false) + "]";
    return "sum from " + equation + " to " + PartText(*m_upper, true) + " of " + PartText(*m_summand, true);
}

CString MSummation::ToText() const
{
    return "[" + ToMarkup() + "]";
}

void MSummation::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteInt32(SummationVersion);
        const bool valid = IsWellFormed();
        // An empty sum is stored as just the version and a 0, so loading stops after the flag as
        // well.
        ar.WriteInt32(valid ? 1 : 0);
        if (!valid)
            return;
        ar.WriteInt32(EquationVersion);
        WriteExpression(ar, *m_index);
        WriteExpression(ar, *m_start);
        WriteExpression(ar, *m_upper);
        WriteExpression(ar, *m_summand);
        return;
    }
    // The version and flag are read before Clear, so a record rejected here leaves the current
    // parts untouched.
    if (ar.ReadInt32() > SummationVersion)
        ThrowFutureVersionException();
    const int32_t valid = ar.ReadInt32();
    Clear();
    if (valid == 0)
        return;
    // The index equation starts as 0 = 0, as a default equation does.
    m_index = new MExpression(0);
    m_start = new MExpression(0);
    m_upper = new MExpression;
    m_summand = new MExpression;
    // The equation carries its own version between the flag and the parts; the reads from here on
    // must keep the order of the writes above.
    if (ar.ReadInt32() > EquationVersion)
        ThrowFutureVersionException();
    ReadExpression(ar, *m_index);
    ReadExpression(ar, *m_start);
    ReadExpression(ar, *m_upper);
    ReadExpression(ar, *m_summand);
}
