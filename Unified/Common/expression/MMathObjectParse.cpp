// MMathObject: reading a bracketed group of markup text, tuples, and the function a graph command plots.
#include "MMathObject.h"

#include "MExpression.h"
#include "MSimplifyOptions.h"
#include "TextHelpers.h"

#include "CString.h"
#include "SimplifierServices.h"

#include <vector>

namespace {

// A search counts only when it finds its target at position 1 or later.
bool FoundAfterStart(int position)
{
    // Both -1 (absent) and 0 (nothing to the left) are refused. ParseText passes the first
    // occurrence, so "=5" is not tried as an equation.
    return position >= 1;
}

// The expression of a text, simplified as the text readers of the holder keep it; false when invalid.
bool ReadExpression(const CString& text, MExpression& out)
{
    MExpression expression(text);
    if (!expression.IsValid())
        return false;
    // Simplifying can turn a valid expression into an invalid one, hence the second test below.
    // The output is assigned only after both tests, so a failure leaves it as it was.
    RunSimplify(expression, MSimplifyMode::Flatten);
    if (!expression.IsValid())
        return false;
    out = std::move(expression);
    return true;
}

bool ReadSides(const CString& left, const CString& right, std::vector<MExpression>& sides)
{
    // Both slots exist from the start, but a left side that fails stops the reading, so the
    // contents count only when the result is true.
    sides.assign(2, MExpression());
    return ReadExpression(left, sides[0]) && ReadExpression(right, sides[1]);
}

CString WithoutBrackets(const CString& input)
{
    // At most one bracket is taken from each end, and each end is tested on its own: "[x+1]" and
    // "[x+1" both give "x+1". Spaces stay, since ParseText needs them for the spaced form.
    CString text = input;
    if (text.StartsWith("["))
        text = text.Mid(1);
    if (text.EndsWith("]"))
        text = text.Left(text.GetLength() - 1);
    text.Replace("\r\n", "");
    text.Remove('\n');
    text.Remove('\t');
    return text;
}

} // namespace

bool MMathObject::AdoptFromExpressions(int32_t type, const std::vector<MExpression>& items)
{
    const MMathObjectKind* kind = FindMathObjectKind(type);
    if (!kind)
        return false;
    // These pointers refer into items, so they are good only for the duration of the call to the
    // kind.
    std::vector<const MExpression*> pointers;
    pointers.reserve(items.size());
    for (const MExpression& item : items)
        pointers.push_back(&item);
    void* object = kind->FromExpressions(pointers.data(), int(pointers.size()));
    if (!object)
        return false;
    // The old content is dropped only once the new object exists, so every failure above leaves
    // the holder unchanged.
    Clear();
    Adopt(type, object);
    return true;
}

void MMathObject::ParseText(const CString& input)
{
    // The text is classified by the first relation sign found, in a fixed order: approximation,
    // inequality, equation, tuple. The order matters because "~=" and "<=" contain '=' too, and
    // "x<=3" would otherwise be split as an equation. A branch that fails does not try the next
    // one; the text goes on to the fallbacks at the end.
    Clear();
    if (input.IsEmpty() || input == "[") {
        Adopt(MathObjectText, new CString(input));
        return;
    }

    // Signs are searched in the compact form, so "x ~ = 3" is still recognised, while the
    // inequality kinds and the single expression are read from the form with its spaces.
    const CString spaced = WithoutBrackets(input);
    CString compact = spaced;
    compact.Remove(' ');
    bool done = false;

    const int approximately = compact.Find("~=");
    const int approximatelyReversed = compact.Find("=~");
    if (FoundAfterStart(approximately) || FoundAfterStart(approximatelyReversed)) {
        // For "pi~=3.14" the split is 2: the left side is "pi" and the right side starts at 4,
        // after the two-character sign. When both spellings occur, "~=" decides.
        const int split = FoundAfterStart(approximately) ? approximately : approximatelyReversed;
        std::vector<MExpression> sides;
        if (ReadSides(compact.Left(split), compact.Mid(split + 2), sides))
            done = AdoptFromExpressions(MathObjectApproximation, sides);
    } else if (FoundAfterStart(compact.FindChar('<')) || FoundAfterStart(compact.FindChar('>'))) {
        const MMathObjectKind* compound = FindMathObjectKind(MathObjectCompoundInequality);
        // The compound form is tried before the simple one, and a text containing "<>" skips it
        // altogether.
        void* object = compound && spaced.Find("<>") < 0 ? compound->FromText(spaced) : nullptr;
        if (object) {
            Adopt(MathObjectCompoundInequality, object);
            // The object is adopted first because the validity test is asked of the holder. A
            // rejected object is cleared again, so the next kind starts with an empty holder.
            done = !IsInvalid();
            if (!done)
                Clear();
        }
        const MMathObjectKind* inequality = FindMathObjectKind(MathObjectInequality);
        object = !done && inequality ? inequality->FromText(spaced) : nullptr;
        if (object) {
            Adopt(MathObjectInequality, object);
            done = !IsInvalid();
            if (!done)
                Clear();
        }
    } else if (FoundAfterStart(compact.FindChar('='))) {
        // Each '=' in turn from the left: the first split into two valid sides wins.
        for (int at = compact.FindChar('=', 1); at >= 1 && !done; at = compact.FindChar('=', at + 1)) {
            // For "a=b=c" the first attempt is "a" with "b=c", and the second, made only if that
            // one cannot be read, is "a=b" with "c".
            std::vector<MExpression> sides;
            if (!ReadSides(compact.Left(at), compact.Mid(at + 1), sides))
                continue;
            // Once two sides have been read the search ends, even if no equation object could be
            // made from them.
            done = AdoptFromExpressions(MathObjectEquation, sides);
            break;
        }
    } else if (FoundAfterStart(compact.FindChar(','))) {
        done = ParseTuple(compact);
    }
    if (done)
        return;

    Clear();
    MExpression expression;
    if (ReadExpression(spaced, expression)) {
        Adopt(MathObjectExpression, new MExpression(std::move(expression)));
        return;
    }
    // Unreadable text is kept, untouched, as a styled run that shows it was not understood.
    if (const MMathObjectKind* run = FindMathObjectKind(MathObjectFancyText)) {
        // The original input is passed on, so the brackets and line breaks removed for reading are
        // still there.
        if (void* object = run->FromText(input)) {
            Adopt(MathObjectFancyText, object);
            return;
        }
    }
    // Last resort, reached when no styled text kind is registered or it returns null.
    Adopt(MathObjectText, new CString(input));
}

bool MMathObject::ParseTuple(const CString& input)
{
    CString text = input;
    if (IsWrappedInParentheses(text.GetString()) && text.GetLength() > 0) {
        text = text.Mid(1);
        if (text.EndsWith(")"))
            text = text.Left(text.GetLength() - 1);
    }

    // Only commas outside all parentheses and square brackets separate elements: in "f(1,2),3"
    // that is the one at index 6.
    std::vector<int> commas;
    int parentheses = 0;
    int brackets = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char c = text.GetAt(i);
        if (c == '(')
            ++parentheses;
        else if (c == ')')
            --parentheses;
        else if (c == '[')
            ++brackets;
        else if (c == ']')
            --brackets;
        else if (c == ',' && parentheses == 0 && brackets == 0)
            commas.push_back(i);
        // A closing sign before its opening one must be caught here, because "1),(2" is balanced
        // again by the end of the loop.
        if (parentheses < 0 || brackets < 0)
            return false;
    }
    if (commas.empty() || parentheses != 0 || brackets != 0)
        return false;

    std::vector<MExpression> elements(commas.size() + 1);
    int start = 0;
    for (size_t k = 0; k < elements.size(); ++k) {
        // The last element has no comma after it and runs to the end of the text. For "1,2,3" the
        // commas are at 1 and 3, so the pieces start at 0, 2 and 4.
        const int end = k < commas.size() ? commas[k] : text.GetLength();
        if (!ReadExpression(text.Mid(start, end - start), elements[k]))
            return false;
        start = end + 1;
    }
    // At least one comma was found, so there are two elements or more; exactly two make an ordered
    // pair.
    const int32_t type = elements.size() == 2 ? MathObjectOrderedPair : MathObjectOrderedTuple;
    const MMathObjectKind* kind = FindMathObjectKind(type);
    if (!kind)
        return false;
    std::vector<const MExpression*> pointers;
    for (const MExpression& element : elements)
        pointers.push_back(&element);
    void* object = kind->FromExpressions(pointers.data(), int(pointers.size()));
    if (!object)
        return false;
    // The attributes stay: only the held object changes.
    DeleteObject(m_type, m_object);
    // This belongs to the object just replaced and must not survive it.
    delete m_simplified;
    m_simplified = nullptr;
    m_type = type;
    m_object = object;
    return true;
}

// Orientation 1 means that the function gives y in terms of x, and 0 that it gives x in terms of
// y. The outputs are set only when the result is true, and a message is written only for an
// expression or an equation that cannot be plotted.
bool MMathObject::GetGraphFunction(MExpression& function, int& orientation, CString* message) const
{
    if (m_type == MathObjectExpression && m_object) {
        const MExpression& expression = *GetExpression();
        if (expression.SoleVariable() == 'y') {
            function = expression;
            orientation = 0;
            return true;
        }
        // A constant passes as well and is plotted with orientation 1, like "2x+1".
        if (expression.CountVariables(true, true) <= 1) {
            function = expression;
            orientation = 1;
            return true;
        }
        if (message)
            *message = "Too many variables";
        return false;
    }
    if (m_type != MathObjectEquation || !m_object || !Kind())
        return false;
    MExpression left;
    MExpression right;
    if (!Kind()->GetSides(m_object, left, right))
        return false;

    // A side that is exactly the letter, with the letter absent from the other side.
    auto isolated = [](const MExpression& side, const MExpression& other, char letter) {
        // The second condition refuses an equation such as y = y + x, where the letter is not
        // really isolated.
        return side.IsEqual(MExpression(CString(letter))) && !other.HasVariable(letter);
    };
    // The y tests come before the x tests, which settles "y=x": it gives the function x with
    // orientation 1.
    if (isolated(left, right, 'y') || isolated(left, right, 'Y')) {
        function = right;
        orientation = 1;
        return true;
    }
    if (isolated(right, left, 'y') || isolated(right, left, 'Y')) {
        function = left;
        orientation = 1;
        return true;
    }
    if (isolated(left, right, 'x') || isolated(left, right, 'X')) {
        function = right;
        orientation = 0;
        return true;
    }
    if (isolated(right, left, 'x') || isolated(right, left, 'X')) {
        function = left;
        orientation = 0;
        return true;
    }
    if (message)
        *message = "Isolate x or y on one side";
    return false;
}
