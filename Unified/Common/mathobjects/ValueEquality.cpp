// ValueEquality: sample-point comparison of expressions and the reading of rows as tokens.
#include "ValueEquality.h"

#include "ExpressionValues.h"
#include "MEquation.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MVerticalList.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace value_equality {

// Sample values far from integers and simple fractions, of both signs; letter j of point i takes
// kSamples[(i + 5 j) % count].
constexpr double kSamples[] = {0.6180339887, 1.3247179572, -0.7548776662, 2.2360679775, -1.8392867552,
                               0.4142135624, 3.1415926536 / 2.2, -2.6180339887, 1.7320508076, -0.3819660113,
                               2.7182818285 / 1.9, -1.2207440846, 0.8660254038, -3.3166247904, 1.1892071150,
                               -0.5772156649};
constexpr int kSampleCount = int(sizeof(kSamples) / sizeof(kSamples[0]));
constexpr double kRelativeTolerance = 1e-9;

// Taken modulo the table, so a large letter index wraps round: point 2 with letter 3 gives (2 +
// 15) % 16 = 1, the value 1.3247179572. As 5 and 16 share no factor, up to 16 letters get
// different values at one point.
double SampleValue(int point, int letterIndex)
{
    return kSamples[(point + 5 * letterIndex) % kSampleCount];
}

// The letters of either expression, e and pi left out.
std::vector<char> LettersOf(const MExpression& a, const MExpression& b)
{
    std::vector<char> letters;
    for (const MExpression* e : {&a, &b}) {
        const int n = e->CountVariables(true, true);
        if (n <= 0)
            continue;
        // The buffer has one spare zero byte, and the loop below stops at both count and n, so it
        // cannot read past the letters that were counted.
        std::vector<char> own(size_t(n) + 1, 0);
        int count = 0;
        e->ListVariables(count, own.data(), true, true);
        for (int i = 0; i < count && i < n; ++i) {
            if (std::find(letters.begin(), letters.end(), own[size_t(i)]) == letters.end())
                letters.push_back(own[size_t(i)]);
        }
    }
    // Sorted, a letter's index, and so its sample value, does not depend on which expression named
    // it first.
    std::sort(letters.begin(), letters.end());
    return letters;
}

// The value at the sample point of a copy set to radians; false when there is none.
bool ValueAt(const MExpression& radians, const std::vector<char>& letters, int point, double& value)
{
    const char first = letters.empty() ? 0 : letters[0];
    // With one letter or none the tree is evaluated as it stands, without the cost of a copy; a
    // constant passes 0 as its letter.
    if (letters.size() <= 1)
        return radians.Evaluate(value, first, SampleValue(point, 0)) && std::isfinite(value);
    // Substitution changes the tree, so it works on a copy and the caller's expression keeps its
    // letters for the next point. Letters from index 1 on become numbers; the first is left for
    // Evaluate to fill in.
    MExpression copy(radians);
    for (size_t j = 1; j < letters.size(); ++j)
        copy.SubstituteVariable(letters[j], MExpression(SampleValue(point, int(j))), 0);
    return copy.Evaluate(value, first, SampleValue(point, 0)) && std::isfinite(value);
}

// One piece of a row as it reads: a text, an expression, or another object compared by form.
struct Token
{
    enum Kind { Text, Expression, Object } kind;
    CString text;
    const MExpression* expression = nullptr;
    const MMathObject* object = nullptr;
};

bool IsEqualsSign(const Token& t)
{
    return t.kind == Token::Text && t.text == "=";
}

CString Trimmed(const CString& text)
{
    CString t(text);
    t.Trim(" \t");
    return t;
}

void AppendTokens(const MMathList& row, std::vector<Token>& tokens);

// Each row is read into its own list first, so that its opening "=" can be checked against the end
// of what was already gathered, which may come from before this vertical list.
void AppendRowsOf(const MVerticalList& list, std::vector<Token>& tokens)
{
    for (int r = 0; r < list.GetRowCount(); ++r) {
        const MMathList* row = list.GetRow(r);
        if (!row)
            continue;
        std::vector<Token> own;
        AppendTokens(*row, own);
        // "= s" under "... = d" says the same as "... = s".
        const size_t n = tokens.size();
        if (!own.empty() && IsEqualsSign(own.front()) && n >= 2 && IsEqualsSign(tokens[n - 2])
            && tokens[n - 1].kind == Token::Expression) {
            // With y, =, 2x + 2 gathered and a row of =, 2(x + 1), the 2x + 2 and the second "="
            // go, leaving y, =, 2(x + 1).
            tokens.pop_back();
            own.erase(own.begin());
        }
        tokens.insert(tokens.end(), own.begin(), own.end());
    }
}

// Flattens a row, going into vertical lists through AppendRowsOf, which calls back here for their
// rows. The tokens point at expressions and objects inside the row, so the row must outlive them
// unchanged. An equation becomes three tokens and so matches the same sides written as separate
// items around a text "=".
void AppendTokens(const MMathList& row, std::vector<Token>& tokens)
{
    for (int i = 0; i < row.GetCount(); ++i) {
        const MMathObject* item = row.GetAt(i);
        if (!item)
            continue;
        switch (item->GetType()) {
        case MathObjectExpression:
            if (const MExpression* e = item->GetExpression())
                tokens.push_back({Token::Expression, CString(), e, nullptr});
            break;
        case MathObjectText:
            if (const CString* text = item->GetText()) {
                const CString t = Trimmed(*text);
                if (!t.IsEmpty())
                    tokens.push_back({Token::Text, t, nullptr, nullptr});
            }
            break;
        case MathObjectEquation:
            if (auto* equation = static_cast<const MEquation*>(item->GetPrintable())) {
                tokens.push_back({Token::Expression, CString(), &equation->Left(), nullptr});
                tokens.push_back({Token::Text, CString("="), nullptr, nullptr});
                tokens.push_back({Token::Expression, CString(), &equation->Right(), nullptr});
            }
            break;
        case MathObjectVerticalList:
            if (auto* list = static_cast<const MVerticalList*>(item->GetPrintable()))
                AppendRowsOf(*list, tokens);
            break;
        default:
            tokens.push_back({Token::Object, CString(), nullptr, item});
            break;
        }
    }
}

} // namespace value_equality

bool HaveEqualValues(const MExpression& a, const MExpression& b)
{
    using namespace value_equality;
    if (a.IsIdentical(b))
        return true;
    const std::vector<char> letters = LettersOf(a, b);
    // Constants have the same value at every point, so one is enough; with letters, a single
    // meeting of two different curves must not count as equality.
    const int needed = letters.empty() ? 1 : 3;
    const MExpression ra = InRadians(a), rb = InRadians(b);
    int agreeing = 0;
    for (int point = 0; point < (letters.empty() ? 1 : kSampleCount); ++point) {
        double va = 0, vb = 0;
        if (!ValueAt(ra, letters, point, va) || !ValueAt(rb, letters, point, vb))
            continue;
        // The floor of 1 makes the tolerance absolute for small values: 0 and 1e-12 agree, while
        // values near 2000000 may differ by about 0.002.
        const double scale = std::max({1.0, std::fabs(va), std::fabs(vb)});
        if (std::fabs(va - vb) > kRelativeTolerance * scale)
            return false;
        ++agreeing;
    }
    // Too few values to tell: only equal forms agree (the comparison simplifies, so it comes last).
    return agreeing >= needed || a.IsEqual(b);
}

bool HaveEqualValues(const MMathList& a, const MMathList& b)
{
    using namespace value_equality;
    std::vector<Token> ta, tb;
    AppendTokens(a, ta);
    AppendTokens(b, tb);
    // Equal counts are needed before the loop below may index both lists with the same i.
    if (ta.size() != tb.size())
        return false;
    for (size_t i = 0; i < ta.size(); ++i) {
        if (ta[i].kind != tb[i].kind)
            return false;
        switch (ta[i].kind) {
        case Token::Text:
            if (ta[i].text != tb[i].text)
                return false;
            break;
        case Token::Expression:
            if (!HaveEqualValues(*ta[i].expression, *tb[i].expression))
                return false;
            break;
        case Token::Object:
            if (!ta[i].object->IsEqual(*tb[i].object))
                return false;
            break;
        }
    }
    return true;
}
