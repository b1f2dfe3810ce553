// MExpression: the compact and the readable text writers, and the trigonometric type maps they use.
#include "MExpression.h"

#include "ExpressionSyntax.h"
#include "MEvaluation.h"
#include "MExpVector2D.h"
#include "MExpVector3D.h"
#include "TrigValues.h"
#include "MIntegral.h"
#include "MMatrix.h"
#include "MSummation.h"
#include "MVectorVar.h"
#include "TextHelpers.h"

#include "CString.h"
#include "NodeShapes.h"

#include <cstring>

namespace {

// Turns an expression tree into text in one of two styles: Compact, and Readable, which is shaped
// so that the parser can read it back. WriteNode picks the form by node type and recurses through
// the helpers, which append to one growing CString. Groups are written with generous parentheses,
// and the public methods then tidy the finished string by text replacement instead of weighing
// precedence in the tree. The readable path first splits fraction coefficients in the expression
// itself, so its const form works on a copy. The trigonometric map pairs each function with its
// inverse and supplies the names for both.
enum class Style { Compact, Readable };

void WriteNode(const MExpression& e, CString& out, Style style);

// A null pointer gives empty text, so callers can hand over a child pointer without testing it.
CString NodeText(const MExpression* e, Style style)
{
    CString text;
    if (e)
        WriteNode(*e, text, style);
    return text;
}

void JoinChildren(const MExpression& e, CString& out, const char* separator, Style style)
{
    // A flag, not the index, decides on the separator, because null children are skipped: null, a,
    // b joined with " + " gives "a + b" with no stray separator in front.
    bool first = true;
    for (int32_t i = 0; i < e.GetChildCount(); ++i) {
        const MExpression* child = e.GetChild(i);
        if (!child)
            continue;
        if (!first)
            out += separator;
        WriteNode(*child, out, style);
        first = false;
    }
}

void WriteCall(const MExpression& e, CString& out, const char* name, Style style)
{
    out += name;
    out += "(";
    // A null child shortens the argument list instead of leaving an empty place in it.
    JoinChildren(e, out, ", ", style);
    out += ")";
}

// A leaf with no variables (e and pi not counted) and a real coefficient that is not negative.
bool IsBareConstantLeaf(const MExpression& e)
{
    if (e.GetNodeType() != NodeTerm)
        return false;
    const MTerm& term = e.GetTerm();
    const MNumber c = term.GetCoefficient();
    // A negative number needs its own parentheses as a base: -2 squared is written "(-2) ^ 2",
    // since "-2 ^ 2" could apply the sign after the power.
    return term.CountVariables(true, true) == 0 && c.IsReal() && !c.IsNegative();
}

// The readable text of a power base is read back by the parser, which takes a '^' after letters as
// applying to the last letter only: a base that writes letters (2e, PI) is bare only when it is
// the letter e alone.
bool IsReadableBareLeaf(const MExpression& e)
{
    if (!IsBareConstantLeaf(e))
        return false;
    const MVariableList& variables = e.GetTerm().GetVariables();
    if (variables.CountVariables(false, false) == 0)
        return true;
    // The list holds at least one entry here, because a count of zero has already returned. 2e
    // fails on its coefficient and PI on its code.
    const MVariableEntry entry = variables.GetEntry(0);
    return variables.GetCount() == 1 && entry.GetCode() == 'e' && entry.GetExponent() == 1
        && !entry.HasSubscript() && e.GetTerm().GetCoefficient().EqualsInteger(1);
}

// Decides whether WritePower may leave out the extra pair around the base. A sum qualifies because
// WriteNode already puts it in parentheses, and the readable call forms, such as "root(...)",
// close themselves. Products, quotients and powers still get a second pair although they write
// their own.
bool IsBarePowerBase(const MExpression& e, Style style)
{
    const int32_t type = e.GetNodeType();
    if (type == NodeSum)
        return true;
    if (style == Style::Compact)
        return IsBareConstantLeaf(e);
    switch (type) {
    case NodeAbs:
    case NodeNorm:
    case NodeRoot:
    case NodeLog:
    case NodeGreatestInteger:
    case NodeFactorial:
    case NodePermutations:
    case NodeCombinations:
        return true;
    default:
        return IsReadableBareLeaf(e);
    }
}

bool IsBareExponent(const MExpression& e, Style style)
{
    const int32_t type = e.GetNodeType();
    if (type == NodeSum)
        return true;
    if (type == NodeTerm) {
        // Compact text accepts a leaf of either kind as exponent, while a base with variables gets
        // parentheses: x squared becomes "((x) ^ 2)", and "(x) ^ 2" once the outer pair is
        // dropped.
        if (style == Style::Compact)
            return true;
        // A leaf whose text holds an operator ('PI*x', '(x)^-2') would be split by the parser.
        const CString text = e.GetTerm().ToText();
        return text.FindOneOf("*(^") < 0;
    }
    // This list is shorter than the one for bases: abs, norm, root, log and int are wrapped when
    // they stand as an exponent.
    return style == Style::Readable
        && (type == NodeFactorial || type == NodePermutations || type == NodeCombinations);
}

// Child 0 is the base and child 1 the exponent. A missing one is written as "()", so the operator
// keeps two sides. The outer pair keeps the power together inside a larger expression.
void WritePower(const MExpression& e, CString& out, Style style)
{
    const MExpression* base = e.GetChild(0);
    const MExpression* exponent = e.GetChild(1);
    out += "(";
    if (base && IsBarePowerBase(*base, style)) {
        out += NodeText(base, style);
    } else {
        out += "(";
        out += NodeText(base, style);
        out += ")";
    }
    out += " ^ ";
    if (exponent && IsBareExponent(*exponent, style)) {
        out += NodeText(exponent, style);
    } else {
        out += "(";
        out += NodeText(exponent, style);
        out += ")";
    }
    out += ")";
}

// The text carries its own leading space and is empty for a limit with no side given, so
// WriteLimit can append it without a test.
const char* LimitDirection(const MExpression& e)
{
    if (e.IsLimitFromLeft())
        return " from the left";
    if (e.IsLimitFromRight())
        return " from the right";
    return "";
}

CString ReadableTidy(const CString& nested, bool inBrackets);

// A limit part in the words form: the readable text in brackets, "[ x ]".
CString LimitPart(const MExpression* e)
{
    // Each part is tidied by itself before it goes into the larger text, so its outer parentheses
    // are dropped while they can still be recognised. A null part gives brackets with only spaces
    // between them.
    return ReadableTidy(NodeText(e, Style::Readable), true);
}

// Children 0, 1 and 2 are the variable, the value approached and the expression. Compact gives
// "lim(x --> 0 from the left of f)", readable gives "lim(as [ x ] approaches [ 0 ] from the left
// of [ f ])".
void WriteLimit(const MExpression& e, CString& out, Style style)
{
    if (style == Style::Compact) {
        out += "lim(";
        out += NodeText(e.GetChild(0), style);
        out += " --> ";
        out += NodeText(e.GetChild(1), style);
        out += LimitDirection(e);
        out += " of ";
        out += NodeText(e.GetChild(2), style);
        out += ")";
        return;
    }
    out += "lim(as ";
    out += LimitPart(e.GetChild(0));
    out += " approaches ";
    out += LimitPart(e.GetChild(1));
    out += LimitDirection(e);
    out += " of ";
    out += LimitPart(e.GetChild(2));
    out += ")";
}


// "sin(x)"; the inverses as "a" + the direct function's name: "asec(x)".
void WriteTrig(const MExpression& e, CString& out, Style style)
{
    const int32_t type = e.GetNodeType();
    if (IsInverseTrigNodeType(type)) {
        out += "a";
        // InverseTrigType maps both ways, so NodeArcSec comes back as NodeSec, whose name then
        // follows the "a".
        out += TrigFunctionName(TrigIndexOfType(e.InverseTrigType(type)));
    } else {
        out += TrigFunctionName(TrigIndexOfType(type));
    }
    out += "(";
    out += NodeText(e.GetChild(0), style);
    out += ")";
}

// A term's text separates some variables with '*' ('PI2*x', 'x1*x2'), which the parser reads as a product
// of leaves. The readable text leaves those separators out (never inside a subscript's brackets or quotes)
// when the text without them reads back as the same leaf; otherwise ('m*u', where 'mu' would be the
// symbol) the term's text stands.
CString ReadableLeafText(const MExpression& e)
{
    const CString text = e.GetTerm().ToText();
    // Leaves without a '*' return here and are spared the parse that checks the joined text below.
    if (text.FindChar('*') < 0)
        return text;
    CString joined;
    int depth = 0;
    bool quoted = false;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char c = text.GetAt(i);
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && c == '[')
            ++depth;
        else if (!quoted && c == ']')
            --depth;
        if (c == '*' && !quoted && depth == 0)
            continue;
        joined += c;
    }
    // The shortened text is parsed and kept only if it gives one leaf, identical to this one, that
    // writes the same text again. 'PI2*x' is tried as 'PI2x'; if one of the three tests fails, the
    // '*' stays.
    const MExpression back(joined);
    if (back.GetNodeType() == NodeTerm && back.IsIdentical(e) && back.GetTerm().ToText() == text)
        return joined;
    return text;
}

// Appends to out and does not clear it, which lets the helpers build one string across the whole
// recursion. Sums, products, quotients and powers write their own parentheses, so a nested group
// keeps its meaning without precedence rules: a sum a + b times c gives "((a + b) * c)".
void WriteNode(const MExpression& e, CString& out, Style style)
{
    const bool readable = style == Style::Readable;
    switch (e.GetNodeType()) {
    case NodeSum:
        out += "(";
        JoinChildren(e, out, " + ", style);
        out += ")";
        return;
    case NodeProduct:
        out += "(";
        JoinChildren(e, out, " * ", style);
        out += ")";
        return;
    case NodeQuotient:
        out += "(";
        JoinChildren(e, out, " / ", style);
        out += ")";
        return;
    case NodePower:
        WritePower(e, out, style);
        return;
    case NodeTerm:
        out += readable ? ReadableLeafText(e) : e.GetTerm().ToText();
        return;
    case NodeAbs:
        if (readable) {
            WriteCall(e, out, "abs", style);
        } else {
            out += "|";
            out += NodeText(e.GetChild(0), style);
            out += "|";
        }
        return;
    case NodeRoot:
        WriteCall(e, out, "root", style);
        return;
    case NodeLog:
        WriteCall(e, out, "log", style);
        return;
    case NodeMatrix:
        out += e.GetMatrix() ? e.GetMatrix()->ToText() : MMatrix().ToText();
        return;
    case NodeSummation: {
        // A default object stands in when the node has no summation, so the text comes from one
        // path and no null is followed. Evaluations and integrals do the same.
        const MSummation empty;
        const MSummation& s = e.GetSummation() ? *e.GetSummation() : empty;
        out += readable ? s.ToText() : s.ToMarkup();
        return;
    }
    case NodeSin:
    case NodeCos:
    case NodeTan:
    case NodeSec:
    case NodeCsc:
    case NodeCot:
    case NodeArcSin:
    case NodeArcCos:
    case NodeArcTan:
    case NodeArcSec:
    case NodeArcCsc:
    case NodeArcCot:
        WriteTrig(e, out, style);
        return;
    case NodeLimit:
        WriteLimit(e, out, style);
        return;
    case NodeCompose:
        WriteCall(e, out, "compose", style);
        return;
    case NodeEvaluation: {
        const MEvaluation empty;
        const MEvaluation& v = e.GetEvaluation() ? *e.GetEvaluation() : empty;
        out += readable ? v.ToText() : v.ToMarkup();
        return;
    }
    case NodeLagrange:
        WriteCall(e, out, "lagrange", style);
        return;
    case NodeLeibniz:
        WriteCall(e, out, "leibniz", style);
        return;
    case NodeIntegral: {
        // With no integral the empty one is not well formed, so compact text gives "Invalid
        // integral (AM77)" and readable text the same in square brackets.
        const MIntegral empty;
        const MIntegral& i = e.GetIntegral() ? *e.GetIntegral() : empty;
        out += readable ? i.ToText() : i.ToMarkup();
        return;
    }
    case NodeGreatestInteger:
        WriteCall(e, out, "int", style);
        return;
    case NodeFactorial:
        WriteCall(e, out, "factorial", style);
        return;
    case NodePermutations:
        WriteCall(e, out, "perm", style);
        return;
    case NodeCombinations:
        WriteCall(e, out, "comb", style);
        return;
    case NodeVectorVar:
        // Unlike the nodes above, a vector variable or vector without its object adds nothing to
        // the text.
        if (e.GetVectorVar())
            out += readable ? e.GetVectorVar()->ToReadableText() : e.GetVectorVar()->ToText();
        return;
    case NodeVector2D:
    case NodeVector3D:
        if (const MExpVectorBase* v = e.GetVectorObject())
            out += readable ? v->ToReadableText() : v->ToText();
        return;
    case NodeNorm:
        WriteCall(e, out, "norm", style);
        return;
    case NodeIllegal:
        // Illegal and unknown nodes leave a message in the text instead of raising an error, and
        // the rest of the tree is still written.
        out += readable ? "# Illegal expression-Error 86 # " : "Illegal expression 62.7";
        return;
    default:
        out += readable ? "# UNKNOWN NODE-ERROR 87 #" : "UNKNOWN TYPE OF NODE.  E6656.";
        return;
    }
}

// Whole text one parenthesised group: drop that pair once.
void StripOuterGroup(CString& text)
{
    const int n = text.GetLength();
    // The length test comes first because an empty text has no characters to look at.
    if (n < 2 || text.GetAt(0) != '(' || text.GetAt(n - 1) != ')')
        return;
    int depth = 0;
    for (int i = 0; i < n; ++i) {
        const char c = text.GetAt(i);
        if (c == '(') {
            ++depth;
        } else if (c == ')' && --depth == 0) {
            // What counts is where the first '(' is closed. In "(a) + (b)" that is at index 2, so
            // the text stays; in "((a) + b)" it is the last character, and the pair goes.
            if (i == n - 1)
                text = text.Mid(1, n - 2);
            return;
        }
    }
}

// The letters that end just before position end name a function, or end with one: dropping the
// '*' after them would make the parser read a call ('l n * (x)' as ln(x)).
bool EndsWithFunctionName(const CString& text, int end)
{
    int start = end;
    while (start > 0 && IsLetter(text.GetAt(start - 1)))
        --start;
    // Tries every tail of the run of letters: for "xln" it tests "xln", "ln" and "n", and "ln"
    // matches. The length is passed because the text goes on after end.
    for (int i = start; i < end; ++i) {
        if (IsFunctionName(text.GetString() + i, end - i))
            return true;
    }
    return false;
}

CString ReadableTidy(const CString& nested, bool inBrackets)
{
    CString text(nested);
    text.Replace("+ -", "- ");
    int p = text.Find("* (");
    while (p >= 0) {
        // A match at p has a space at p - 1, so the operand ends at p - 2. For "x * (y + 1)" p is
        // 2 and the character is 'x'; deleting two characters leaves "x (y + 1)".
        const char before = p >= 2 ? text.GetAt(p - 2) : 0;
        // '] * (' and '" * (' keep their operator: the parser inserts none after ']' or '"'.
        const bool keep =
            p == 1 || before == ']' || before == '"' || (p >= 2 && EndsWithFunctionName(text, p - 1));
        if (!keep)
            text.Delete(p, 2);
        // A kept operator must be stepped over, or the same match would be found forever. After a
        // deletion the search goes on from p, where the '(' now stands.
        p = text.Find("* (", keep ? p + 1 : p);
    }
    // This has to come before the brackets are added, since afterwards the text no longer starts
    // with '('.
    StripOuterGroup(text);
    if (inBrackets)
        text = "[ " + text + " ]";
    return text;
}

} // namespace

// Type 0 stands for this node's own type. The map runs in both directions, so applying it twice
// gives the first type back; a type that is not trigonometric gives 0.
int32_t MExpression::InverseTrigType(int32_t type) const
{
    if (type == 0)
        type = m_type;
    switch (type) {
    case NodeSin:
        return NodeArcSin;
    case NodeCos:
        return NodeArcCos;
    case NodeTan:
        return NodeArcTan;
    case NodeSec:
        return NodeArcSec;
    case NodeCsc:
        return NodeArcCsc;
    case NodeCot:
        return NodeArcCot;
    case NodeArcSin:
        return NodeSin;
    case NodeArcCos:
        return NodeCos;
    case NodeArcTan:
        return NodeTan;
    case NodeArcSec:
        return NodeSec;
    case NodeArcCsc:
        return NodeCsc;
    case NodeArcCot:
        return NodeCot;
    default:
        return 0;
    }
}

void MExpression::WriteText(CString& out) const
{
    // WriteNode only appends, so old content has to be cleared here. The result keeps all its
    // parentheses; ToText does the tidying.
    out = CString();
    WriteNode(*this, out, Style::Compact);
}

void MExpression::ToText(CString& out) const
{
    WriteText(out);
    out.Replace("+ -", "- ");
    // Drops the operator before each '(' without the exceptions that ReadableTidy makes. "(2 * (x
    // + 1))" becomes "(2 (x + 1))" and then, with the outer pair gone, "2 (x + 1)".
    out.Replace("* (", "(");
    StripOuterGroup(out);
}

CString MExpression::ToText() const
{
    CString out;
    ToText(out);
    return out;
}

void MExpression::ToReadableText(CString& out, bool inBrackets)
{
    // Runs on this object, not on a copy, and before the writing so that the text shows the split
    // form.
    SplitFractionCoefficients();
    CString nested;
    WriteNode(*this, nested, Style::Readable);
    out = ReadableTidy(nested, inBrackets);
}

CString MExpression::ToReadableText(bool inBrackets)
{
    CString out;
    ToReadableText(out, inBrackets);
    return out;
}

CString MExpression::ToReadableText(bool inBrackets) const
{
    // The copy is not const, so the call below picks the overload that splits coefficients.
    // Calling it on this object would pick this same method again without end.
    MExpression copy(*this);
    return copy.ToReadableText(inBrackets);
}
