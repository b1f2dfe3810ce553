// MExpression: the constructor from text and the recursive parser of the expression text syntax.
#include "MExpression.h"

#include "ExpressionSyntax.h"
#include "MEvaluation.h"
#include "MExpVector2D.h"
#include "MExpVector3D.h"
#include "MIntegral.h"
#include "MMatrix.h"
#include "MSummation.h"
#include "MVectorVar.h"
#include "TextHelpers.h"
#include "StringHelpers.h"

#include "CString.h"
#include "SimplifierServices.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// Nested constructor calls (operands, arguments, subscripts, notation parts) deeper than this make
// the whole text illegal; well beyond any formula a worksheet holds, well within the stack.
constexpr int MaxParseDepth = 200;

// Characters the nested calls of one top-level parse may process: guards against texts whose
// notations make the same part be read again and again.
int64_t ParseBudgetFor(int length)
{
    return 64 * int64_t(length) + (int64_t(1) << 20);
}

thread_local int t_parseDepth = 0;
thread_local int64_t t_parseBudget = 0;
thread_local bool t_parseOverrun = false;
// Nodes the calls of one top-level parse have made: each call makes one, and a tree past the size
// bound is refused before its nodes are made.
thread_local int t_parseNodes = 0;

// One constructor call from text; the outermost one sets the budgets and reports an overrun.
class ParseScope
{
public:
    explicit ParseScope(int length)
        : m_outermost(t_parseDepth == 0)
    {
        if (m_outermost) {
            t_parseBudget = ParseBudgetFor(length);
            t_parseOverrun = false;
            t_parseNodes = 0;
        }
        ++t_parseDepth;
        t_parseBudget -= int64_t(length) + 1;
        if (t_parseDepth > MaxParseDepth || t_parseBudget < 0 || ++t_parseNodes > MExpression::MaxNodes)
            t_parseOverrun = true;
    }
    ~ParseScope() { --t_parseDepth; }
    ParseScope(const ParseScope&) = delete;
    ParseScope& operator=(const ParseScope&) = delete;

    bool IsOutermost() const { return m_outermost; }
    static bool Overrun() { return t_parseOverrun; }
    // Inside a constructor call (ParseText is also called on its own, outside every budget): refuse the
    // rest of the text.
    static bool Refusing() { return t_parseDepth > 0 && t_parseOverrun; }
    static void Refuse()
    {
        if (t_parseDepth > 0)
            t_parseOverrun = true;
    }

private:
    bool m_outermost;
};

bool IsLetterOrDigit(char c)
{
    return IsLetter(c) || IsDigit(c);
}

std::string ToStd(const CString& text)
{
    return std::string(text.GetString(), size_t(text.GetLength()));
}

CString ToCString(const std::string& text)
{
    return CString(text.data(), int(text.size()));
}

CString Piece(const std::string& text, size_t start, size_t count)
{
    return CString(text.data() + start, int(count));
}

bool StartsCall(const std::string& s, size_t i)
{
    return StartsWithFunctionCall(s.data() + i, int(s.size() - i));
}

// ---- The eleven preprocessing passes, each one scan writing the new text into out (not s).

// 1. Blanks outside quotes and outside [ ] go.
void DropOuterBlanks(const std::string& s, std::string& out)
{
    out.clear();
    out.reserve(s.size());
    int depth = 0;
    bool quoted = false;
    for (char c : s) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && c == '[')
            ++depth;
        else if (!quoted && c == ']')
            --depth;
        if (c == ' ' && !quoted && depth <= 0)
            continue;
        out += c;
    }
}

// 2. '--' -> '+', again at the same place ('---x' -> '+-x').
void FoldDoubleMinus(const std::string& s, std::string& out)
{
    out.clear();
    out.reserve(s.size());
    for (char c : s) {
        if (c == '-' && !out.empty() && out.back() == '-')
            out.back() = '+';
        else
            out += c;
    }
}

// 3. '++' -> '+'.
void FoldDoublePlus(const std::string& s, std::string& out)
{
    out.clear();
    out.reserve(s.size());
    for (char c : s) {
        if (!(c == '+' && !out.empty() && out.back() == '+'))
            out += c;
    }
}

// 4. A '+' at the start or right after '*', '/' or '^' goes.
void DropRedundantPlus(const std::string& s, std::string& out)
{
    out.clear();
    out.reserve(s.size());
    for (char c : s) {
        if (c == '+' && (out.empty() || out.back() == '*' || out.back() == '/' || out.back() == '^'))
            continue;
        out += c;
    }
}

// 5. The number or the single letter before a '^' (from position 2 on) gets parentheses:
// 'x+12^2' -> 'x+(12)^2', '2x^2' -> '2(x)^2'.
void WrapPowerBases(const std::string& s, std::string& out)
{
    out.clear();
    out.reserve(s.size() + s.size() / 2);
    for (char c : s) {
        if (c == '^' && out.size() >= 2 && out.back() != ')') {
            const char left = out.back();
            if (IsDigit(left)) {
                size_t k = out.size();
                while (k > 0 && (IsDigit(out[k - 1]) || out[k - 1] == '.'))
                    --k;
                out.insert(k, 1, '(');
                out += ')';
            } else if (IsLetter(left)) {
                out.insert(out.size() - 1, 1, '(');
                out += ')';
            }
        }
        out += c;
    }
}

// 6. '2sin(x)' -> '2*sin(x)'; only where at least four characters follow the digit.
void MultiplyDigitBeforeCall(const std::string& s, std::string& out)
{
    out.clear();
    out.reserve(s.size() + s.size() / 4);
    const size_t n = s.size();
    size_t i = 0;
    while (i < n) {
        if (n - i - 1 < 4) {
            out.append(s, i, std::string::npos);
            break;
        }
        const char c = s[i];
        if (IsDigit(c) && StartsCall(s, i + 1)) {
            const size_t open = s.find('(', i + 1);
            out += c;
            out += '*';
            out.append(s, i + 1, open - i);
            i = open + 1;
            continue;
        }
        out += c;
        ++i;
    }
}

// 7. ')(' -> ')*('.
void MultiplyAdjacentGroups(const std::string& s, std::string& out)
{
    out.clear();
    out.reserve(s.size() + s.size() / 4);
    for (size_t i = 0; i < s.size(); ++i) {
        out += s[i];
        if (s[i] == ')' && i + 1 < s.size() && s[i + 1] == '(')
            out += '*';
    }
}

// 8. A letter or digit before '(' gets '*', except where the name of a call ends.
void MultiplyBeforeGroups(const std::string& s, std::string& out)
{
    out.clear();
    out.reserve(s.size() + s.size() / 4);
    const size_t n = s.size();
    size_t i = 0;
    while (i < n) {
        if (StartsCall(s, i)) {
            const size_t open = s.find('(', i);
            out.append(s, i, open - i + 1);
            i = open + 1;
            continue;
        }
        const char c = s[i];
        out += c;
        if (IsLetterOrDigit(c) && i + 1 < n && s[i + 1] == '(')
            out += '*';
        ++i;
    }
}

// 9. ')' before a letter or digit gets '*'.
void MultiplyAfterGroups(const std::string& s, std::string& out)
{
    out.clear();
    out.reserve(s.size() + s.size() / 4);
    for (size_t i = 0; i < s.size(); ++i) {
        out += s[i];
        if (s[i] == ')' && i + 1 < s.size() && IsLetterOrDigit(s[i + 1]))
            out += '*';
    }
}

// 10. Binary minus: 'a-b' -> 'a+-b'.
void MarkBinaryMinus(const std::string& s, std::string& out)
{
    out.clear();
    out.reserve(s.size() + s.size() / 4);
    for (char c : s) {
        if (c == '-' && !out.empty()) {
            const char left = out.back();
            if (left != '^' && left != '(' && left != '+' && left != '/' && left != '*')
                out += '+';
        }
        out += c;
    }
}

// 11. Letter-or-digit, letter, '^' (from position 2 on): '*' before the letter.
void SeparateLetterBeforePower(const std::string& s, std::string& out)
{
    out.clear();
    out.reserve(s.size() + s.size() / 4);
    for (char c : s) {
        if (c == '^' && out.size() >= 2 && IsLetter(out.back()) && IsLetterOrDigit(out[out.size() - 2]))
            out.insert(out.size() - 1, 1, '*');
        out += c;
    }
}

// Index of the parenthesis closing each '(' (quoted text aside); npos when it never closes.
std::vector<size_t> MatchParentheses(const std::string& s)
{
    std::vector<size_t> match(s.size(), std::string::npos);
    std::vector<size_t> open;
    bool quoted = false;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (quoted) {
            continue;
        } else if (c == '(') {
            open.push_back(i);
        } else if (c == ')' && !open.empty()) {
            match[open.back()] = i;
            open.pop_back();
        }
    }
    return match;
}

// The operators at parenthesis and bracket depth 0, outside quotes: every '+', the first '*', the
// last '/' and the first '^' (npos when there is none).
struct TopLevelOperators
{
    std::vector<size_t> plus;
    size_t firstTimes = std::string::npos;
    size_t lastDivide = std::string::npos;
    size_t firstPower = std::string::npos;
};

void FindTopLevelOperators(const std::string& s, TopLevelOperators& found)
{
    int depth = 0;
    bool quoted = false;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == '(' || c == '[')
            ++depth;
        else if (c == ')' || c == ']')
            --depth;
        else if (depth != 0)
            continue;
        else if (c == '+')
            found.plus.push_back(i);
        else if (c == '*' && found.firstTimes == std::string::npos)
            found.firstTimes = i;
        else if (c == '/')
            found.lastDivide = i;
        else if (c == '^' && found.firstPower == std::string::npos)
            found.firstPower = i;
    }
}

struct CallForm
{
    const char* name;
    int32_t type;
    int minimum;
    int maximum;
};

// Calls whose arguments become the children as they stand.
const CallForm PlainCalls[] = {
    {"abs", NodeAbs, 1, 1},
    {"root", NodeRoot, 2, 2},
    {"log", NodeLog, 2, 2},
    {"compose", NodeCompose, 2, 1000},
    {"sin", NodeSin, 1, 1},
    {"cos", NodeCos, 1, 1},
    {"tan", NodeTan, 1, 1},
    {"sec", NodeSec, 1, 1},
    {"csc", NodeCsc, 1, 1},
    {"cot", NodeCot, 1, 1},
    {"asin", NodeArcSin, 1, 1},
    {"acos", NodeArcCos, 1, 1},
    {"atan", NodeArcTan, 1, 1},
    {"asec", NodeArcSec, 1, 1},
    {"acsc", NodeArcCsc, 1, 1},
    {"acot", NodeArcCot, 1, 1},
    {"arcsin", NodeArcSin, 1, 1},
    {"arccos", NodeArcCos, 1, 1},
    {"arctan", NodeArcTan, 1, 1},
    {"arcsec", NodeArcSec, 1, 1},
    {"arccsc", NodeArcCsc, 1, 1},
    {"arccot", NodeArcCot, 1, 1},
    {"lagrange", NodeLagrange, 2, 3},
    // A d/dx node always has order, function and variable: the two-argument form would be stored
    // with a missing child and read back as another node, so it is not accepted.
    {"leibniz", NodeLeibniz, 3, 3},
    {"int", NodeGreatestInteger, 1, 1},
    {"floor", NodeGreatestInteger, 1, 1},
    {"factorial", NodeFactorial, 1, 1},
    {"perm", NodePermutations, 2, 2},
    {"comb", NodeCombinations, 2, 2},
    {"norm", NodeNorm, 1, 1},
    {"magnitude", NodeNorm, 1, 1},
};

std::string LowerAscii(std::string s)
{
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return s;
}

} // namespace

// ---------------------------------------------------------------- constructor from text

MExpression::MExpression(const char* text)
    : MExpression(CString(text))
{
}

MExpression::MExpression(const CString& text)
    : m_term(0)
{
    InitBase();
    if (text.IsEmpty()) {
        m_state = SimplifyStateStandard;
        return;
    }
    if (!IsValidExpressionText(text)) {
        m_type = NodeIllegal;
        return;
    }
    ParseScope scope(text.GetLength());
    if (ParseScope::Overrun()) {
        m_type = NodeIllegal;
        return;
    }
    CString buffer(text);
    PreprocessText(buffer);
    ParseText(buffer);
    RunFlattenTree(*this);
    // Too deep or too much work somewhere below: the text as a whole is refused.
    if (scope.IsOutermost() && ParseScope::Overrun())
        Reset();
    m_fractionStyle = FractionStacked;
    m_productStyle = ProductDotSign;
    m_termStyle = TermPlainNegatives;
    m_juxtaposeStyle = JuxtaposePlainImaginary;
    m_angleUnit = AngleDegrees;
    m_state = SimplifyStateDirty;
    m_layoutCached = 0;
}

// ---------------------------------------------------------------- preprocessing

void MExpression::PreprocessText(CString& text)
{
    // The passes alternate between two buffers that this thread keeps, so that nested parses of the
    // parts (which preprocess again) allocate nothing here once the buffers have grown.
    thread_local std::string a, b;
    a.assign(text.GetString(), size_t(text.GetLength()));
    DropOuterBlanks(a, b);
    FoldDoubleMinus(b, a);
    FoldDoublePlus(a, b);
    DropRedundantPlus(b, a);
    WrapPowerBases(a, b);
    MultiplyDigitBeforeCall(b, a);
    MultiplyAdjacentGroups(a, b);
    MultiplyBeforeGroups(b, a);
    MultiplyAfterGroups(a, b);
    MarkBinaryMinus(b, a);
    SeparateLetterBeforePower(a, b);
    text = ToCString(b);
}

void MExpression::PrepareParseText(CString& text)
{
    std::string s = ToStd(text);

    // '((x+1))' -> 'x+1': strip every outer pair that encloses the whole text.
    if (!s.empty() && s[0] == '(') {
        const std::vector<size_t> match = MatchParentheses(s);
        size_t k = 0;
        while (2 * k < s.size() && s[k] == '(' && match[k] == s.size() - 1 - k)
            ++k;
        if (k > 0)
            s = s.substr(k, s.size() - 2 * k);
    }

    // '-(x+1)' -> '-1*(x+1)', '-sin(x)' -> '-1*sin(x)'; a minus before a plain term stays.
    if (s.find('-') == std::string::npos) {
        text = ToCString(s);
        return;
    }
    std::string out;
    out.reserve(s.size() + s.size() / 2);
    for (size_t i = 0; i < s.size(); ++i) {
        out += s[i];
        if (s[i] != '-' || i + 1 >= s.size())
            continue;
        if (out.size() >= 2 && out[out.size() - 2] == '^')
            continue;
        const char next = s[i + 1];
        const size_t open = s.find('(', i + 1);
        const size_t end = open == std::string::npos ? s.size() : open;
        if (next == '(' || next == '[' || IsFunctionName(s.data() + i + 1, int(end - i - 1)))
            out += "1*";
    }
    text = ToCString(out);
}

namespace {

// Replaces node by a new node holding a copy of the object (the object's node type, state 850).
template <typename T>
void HoldObject(MExpression& node, const T& object)
{
    node = MExpression(object);
}

void SimplifyChildren605(MExpression& node)
{
    for (int32_t i = 0; i < node.GetChildCount(); ++i)
        RunSimplify(*node.GetChild(i), MSimplifyMode::Flatten, nullptr);
}

bool ParseEvaluationCall(MExpression& node, const CString& text)
{
    if (!node.ParseFunctionArguments(NodeEvaluation, text, 2, 3))
        return false;
    SimplifyChildren605(node);
    const MExpression& f = *node.GetChild(0);
    std::unique_ptr<MEvaluation> evaluation(node.GetChildCount() == 2
                                                ? new MEvaluation(f, *node.GetChild(1), int32_t(1))
                                                : new MEvaluation(f, *node.GetChild(1), *node.GetChild(2)));
    if (!evaluation->IsWellFormed()) {
        node.Reset();
        return false;
    }
    HoldObject(node, *evaluation);
    return true;
}

// The forms with 4, 3, 2 and 1 arguments; the list is read once and its count picks the form.
bool ParseIntegralCall(MExpression& node, const CString& text)
{
    if (!node.ParseFunctionArguments(NodeIntegral, text, 1, 4))
        return false;
    SimplifyChildren605(node);
    MExpressionArray& c = node.Children();
    std::unique_ptr<MIntegral> integral;
    switch (c.GetCount()) {
    case 4:
        integral.reset(new MIntegral(*c.At(0), *c.At(1), *c.At(2), *c.At(3)));
        break;
    case 3:
        integral.reset(new MIntegral(*c.At(0), *c.At(1), *c.At(2)));
        break;
    case 2:
        integral.reset(new MIntegral);
        integral->AdoptIntegrand(c.At(0), c.At(1));
        c.RemoveAll();
        break;
    default:
        integral.reset(new MIntegral(*c.At(0)));
        break;
    }
    // Bounds live in rows of printable items; an integral that could not keep them is not the
    // integral the text asked for.
    const bool definite = c.GetCount() >= 3;
    if (!integral->IsWellFormed() || (definite && (!integral->GetLowerRow() || !integral->GetUpperRow()))) {
        node.Reset();
        return false;
    }
    HoldObject(node, *integral);
    return true;
}

bool ParseVectorCall(MExpression& node, const CString& text)
{
    const int length = text.GetLength();
    node.ParseArguments(text);
    const MExpressionArray& c = node.Children();
    if (c.GetCount() == 3 && length >= 13) {
        HoldObject(node, MExpVector3D(*c.At(0), *c.At(1), *c.At(2)));
        return true;
    }
    if (c.GetCount() == 2 && length >= 11) {
        HoldObject(node, MExpVector2D(*c.At(0), *c.At(1)));
        return true;
    }
    node.Reset();
    // The text between "vector(" and the final ")" names a vector variable.
    MVectorVar variable('X', nullptr);
    if (!variable.SetFromText(text.Mid(7, length - 8)))
        return false;
    HoldObject(node, variable);
    return true;
}

bool ParseDeterminant(MExpression& node, const CString& text)
{
    MMatrix matrix(text.Mid(4, text.GetLength() - 5));
    matrix.SetDeterminant(true);
    // A determinant whose matrix text is ill-formed is a failed parse, not an empty matrix.
    if (!matrix.IsWellFormed()) {
        node.Reset();
        return false;
    }
    HoldObject(node, matrix);
    return true;
}

// Handles the call forms of the syntax; false when the name is none of them (or a form that
// falls through to the leaf reader failed), result then unset.
bool ParseCall(MExpression& node, const std::string& name, const CString& text, bool& result)
{
    const int length = text.GetLength();
    for (const CallForm& form : PlainCalls) {
        if (name == form.name) {
            result = node.ParseFunctionArguments(form.type, text, form.minimum, form.maximum);
            return true;
        }
    }
    if (name == "det" && length >= 10) {
        result = ParseDeterminant(node, text);
        return true;
    }
    if (name == "lim") {
        if (node.ParseFunctionArguments(NodeLimit, text, 3, 4)) {
            // A fourth argument is the direction: only -1 (from the left) and 1 (from the right)
            // mean anything, and any other would not read back as written.
            const MExpression* direction = node.GetChild(3);
            result = !direction || direction->EqualsInteger(-1) || direction->EqualsInteger(1);
            if (!result)
                node.Reset();
            return true;
        }
        if (length >= 22) {
            node = ParseLimitWords(text);
            result = node.GetNodeType() == NodeLimit;
            return true;
        }
    }
    if (name == "ln" && length >= 5) {
        result = node.ParseFunctionArguments(NodeLog, text, 1, 1);
        if (result) {
            node.Children().Add(new MExpression(MExpression::E));
            node.Children().MoveToFront(1);
        }
        return true;
    }
    if (name == "sqrt" && length >= 7) {
        result = node.ParseFunctionArguments(NodeRoot, text, 1, 1);
        if (result) {
            node.Children().Add(new MExpression(2));
            node.Children().MoveToFront(1);
        }
        return true;
    }
    if (name == "eval" && length >= 9) {
        result = ParseEvaluationCall(node, text);
        return true;
    }
    if (name == "integral" && length >= 8 && ParseIntegralCall(node, text)) {
        result = true;
        return true;
    }
    if (name == "vector" && length >= 9 && ParseVectorCall(node, text)) {
        result = true;
        return true;
    }
    return false;
}

// '[...]': a matrix, a summation, an evaluation or an integral, the first that is complete.
bool ParseBracketNotation(MExpression& node, const CString& text)
{
    {
        MMatrix matrix(text);
        if (matrix.IsWellFormed()) {
            HoldObject(node, matrix);
            return true;
        }
    }
    {
        MSummation summation(text);
        if (summation.IsWellFormed()) {
            HoldObject(node, summation);
            return true;
        }
    }
    {
        MEvaluation evaluation(text);
        if (evaluation.IsWellFormed()) {
            HoldObject(node, evaluation);
            return true;
        }
    }
    {
        MIntegral integral(text);
        if (integral.IsWellFormed()) {
            HoldObject(node, integral);
            return true;
        }
    }
    node.Reset();
    return false;
}

} // namespace

// ---------------------------------------------------------------- the recursive split

bool MExpression::ParseText(CString& text)
{
    PrepareParseText(text);
    const std::string s = ToStd(text);
    DeleteChildren();

    // Sum: cut at every top-level '+' at once; this is the flattened form of splitting at the
    // first one again and again, and keeps long sums from nesting deeply.
    TopLevelOperators ops;
    FindTopLevelOperators(s, ops);
    const std::vector<size_t>& plus = ops.plus;
    if (!plus.empty()) {
        m_type = NodeSum;
        // A sum of more terms than the size bound allows is refused before its slots are made.
        if (plus.size() >= size_t(MExpression::MaxNodes))
            ParseScope::Refuse();
        if (ParseScope::Refusing()) {
            m_type = NodeIllegal;
            return false;
        }
        m_children.Reserve(int32_t(plus.size() + 1));
        size_t start = 0;
        for (size_t p : plus) {
            m_children.Add(new MExpression(Piece(s, start, p - start)));
            start = p + 1;
            if (ParseScope::Refusing()) {
                m_type = NodeIllegal;
                return false;
            }
        }
        m_children.Add(new MExpression(Piece(s, start, s.size() - start)));
        MarkDirty();
        return true;
    }

    // Product at the first '*', quotient at the last '/' ('a/b/c' is (a/b)/c), power at the
    // first '^' ('2^3^2' is 2^(3^2)).
    const struct {
        size_t at;
        int32_t type;
    } binary[] = {{ops.firstTimes, NodeProduct}, {ops.lastDivide, NodeQuotient}, {ops.firstPower, NodePower}};
    for (const auto& form : binary) {
        if (form.at == std::string::npos)
            continue;
        const size_t p = form.at;
        m_type = form.type;
        m_children.Add(new MExpression(Piece(s, 0, p)));
        m_children.Add(new MExpression(Piece(s, p + 1, s.size() - p - 1)));
        MarkDirty();
        return true;
    }

    if (!s.empty() && s.back() == ')') {
        const size_t open = s.find('(');
        if (open != std::string::npos && open >= 1) {
            bool result = false;
            if (ParseCall(*this, LowerAscii(s.substr(0, open)), text, result))
                return result;
        }
    }

    if (!s.empty() && s[0] == '[')
        return ParseBracketNotation(*this, text);

    if (m_term.ParseText(text.GetString())) {
        m_type = NodeTerm;
        MarkDirty();
        return true;
    }
    m_type = NodeIllegal;
    MarkDirty();
    return false;
}

// ---------------------------------------------------------------- calls

bool MExpression::ParseFunctionArguments(int32_t type, const CString& text, int minimum, int maximum)
{
    ParseArguments(text);
    const int32_t count = m_children.GetCount();
    if (count < minimum || count > maximum) {
        Reset();
        return false;
    }
    m_type = type;
    MarkDirty();
    return true;
}

bool MExpression::ParseArguments(const CString& text)
{
    Reset();
    const int open = text.FindChar('(');
    const int last = text.GetLength() - 1;
    if (open < 0 || open >= last)
        return false;
    int start = open;
    while (true) {
        int end = FindArgumentEnd(text, start);
        if (end < 0 || end >= last)
            end = last;
        if (end - start - 1 <= 0) {
            Reset();
            return false;
        }
        std::unique_ptr<MExpression> argument(new MExpression(text.Mid(start + 1, end - start - 1)));
        if (!argument->IsLegal()) {
            Reset();
            return false;
        }
        m_children.Add(argument.release());
        if (end == last)
            return true;
        start = end;
    }
}
