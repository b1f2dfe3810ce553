// Expression lists from user text: the arguments of a markup call as expressions and as numbers.
#include "MExpression.h"

#include "StringHelpers.h"

#include "CString.h"
#include "CStringArray.h"

#include <memory>
#include <vector>

// Turns the text of an argument list into an array of expressions, all or nothing: the first
// invalid element ends the work with a message and a null result. ParseNumberList runs the same
// parsing and passes the array to ApproximateExpressions, which computes a double for each
// element. The arrays returned come from new[], so the caller must release them with delete[].
MExpression* ParseExpressionList(const CString& text, int& count, CString& message, int32_t displayOption)
{
    count = 0;
    CStringArray elements;
    SplitArgumentList(text, elements, message);
    if (elements.GetSize() == 0) {
        // The splitter has already said why when the list was there but broken.
        if (message.IsEmpty())
            message = CString("Function parameter required");
        return nullptr;
    }

    std::vector<MExpression> kept;
    kept.reserve(size_t(elements.GetSize()));
    for (int i = 0; i < elements.GetSize(); ++i) {
        const CString element = elements.GetAt(i);
        MExpression expression(element);
        if (!expression.IsValid()) {
            message.Format("Invalid expression '%s'", element.GetString());
            return nullptr;
        }
        expression.SetDisplayOption(displayOption);
        kept.push_back(std::move(expression));
    }

    std::unique_ptr<MExpression[]> result(new MExpression[kept.size()]);
    for (size_t i = 0; i < kept.size(); ++i) {
        result[i].Reset();
        kept[i].CopyTo(result[i]);
    }
    count = int(kept.size());
    return result.release();
}

double* ApproximateExpressions(const MExpression* expressions, int count, CString& message)
{
    // An empty or null list returns null without setting a message.
    if (count <= 0 || !expressions)
        return nullptr;
    std::unique_ptr<double[]> values(new double[size_t(count)]);
    for (int i = 0; i < count; ++i) {
        // Letter 0 means no variable is given a value; one failing element discards the numbers
        // already computed.
        if (!expressions[i].Evaluate(values[i], 0, 0.0)) {
            message.Format("Could not approximate %s", expressions[i].ToText().GetString());
            return nullptr;
        }
    }
    return values.release();
}

double* ParseNumberList(const CString& text, int& count, CString& message, int32_t displayOption)
{
    std::unique_ptr<MExpression[]> expressions(ParseExpressionList(text, count, message, displayOption));
    if (!expressions)
        return nullptr;
    // If this step fails, count still holds the number of parsed expressions, so callers must test
    // the pointer, not count.
    return ApproximateExpressions(expressions.get(), count, message);
}
