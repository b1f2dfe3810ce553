// MarkupDiagnosis: the first part of a markup text that the markup reader cannot read as the writer meant it.
#include "MarkupDiagnosis.h"

#include "MFancyText.h"
#include "MMathList.h"

#include "MMathObject.h"

#include <algorithm>

namespace MarkupDiagnosisScan {

// Longest prefix of at most n bytes that does not split a UTF-8 sequence.
CString Excerpt(const CString& text, int start, int length)
{
    int n = std::min(length, MarkupExcerpt);
    const int end = start + n;
    if (end < text.GetLength()) {
        while (n > 0 && (static_cast<unsigned char>(text.GetAt(start + n)) & 0xC0) == 0x80)
            --n;
    }
    return text.Mid(start, n);
}

bool IsControl(unsigned char c)
{
    return (c < 32 && c != '\t' && c != '\n' && c != '\r') || c == 127;
}

// True when the reader keeps some of the group as a marked run or an invalid item.
bool IsUnreadableGroup(const CString& group)
{
    MMathList row;
    row.ParseBracketItem(group);
    for (int i = 0; i < row.GetCount(); ++i) {
        const MMathObject* item = row.GetAt(i);
        if (item->IsInvalid())
            return true;
        if (item->GetType() == MathObjectFancyText) {
            const auto* run = static_cast<const MFancyText*>(item->GetPrintable());
            if (run && run->IsUnparsedMarker())
                return true;
        }
    }
    return row.GetCount() == 0;
}

bool IsClosing(char c)
{
    return c == ')' || c == ']' || c == ',';
}

// The next byte after i that is no blank, or 0 at the end.
char NextSignificant(const CString& text, int i)
{
    for (int k = i + 1; k < text.GetLength(); ++k) {
        if (text.GetAt(k) != ' ' && text.GetAt(k) != '\t' && text.GetAt(k) != '\n' && text.GetAt(k) != '\r')
            return text.GetAt(k);
    }
    return 0;
}

// An operator with nothing on one side: a term is missing where the group ends, a bracket or
// parenthesis closes or a comma follows, and before a "*", "/" or "^"; so is one between an opening
// and its closing. Quoted text is passed over.
bool HasMissingTerm(const CString& group)
{
    bool quoted = false;
    for (int i = 0; i < group.GetLength(); ++i) {
        const char c = group.GetAt(i);
        if (c == '"')
            quoted = !quoted;
        if (quoted)
            continue;
        const bool binary = c == '+' || c == '-' || c == '*' || c == '/' || c == '^';
        const bool relation = c == '=' || c == '<' || c == '>';
        const bool opening = c == '[' || c == '(' || c == ',';
        if (!binary && !relation && !opening)
            continue;
        const char next = NextSignificant(group, i);
        const bool leftOnly = next == '*' || next == '/' || next == '^';
        if ((binary || relation) && (next == 0 || IsClosing(next)))
            return true;
        if (binary && leftOnly)
            return true;
        // At the start of the group, of a parenthesis or of an argument; or nothing inside at all.
        if (opening && (leftOnly || (c != ',' && (next == ')' || next == ']'))))
            return true;
    }
    return false;
}

int LineOf(const CString& text, int offset)
{
    int line = 1;
    for (int i = 0; i < offset && i < text.GetLength(); ++i)
        line += text.GetAt(i) == '\n' ? 1 : 0;
    return line;
}

} // namespace MarkupDiagnosisScan

MarkupProblem FirstUnreadablePart(const CString& markup)
{
    using namespace MarkupDiagnosisScan;
    const int n = markup.GetLength();
    MarkupProblem found;
    auto note = [&](MarkupProblem::Kind kind, int offset, int length) {
        if (found.kind != MarkupProblem::None && found.offset <= offset)
            return;
        found.kind = kind;
        found.offset = offset;
        found.part = Excerpt(markup, offset, length);
        found.shortened = found.part.GetLength() < length;
        found.code = kind == MarkupProblem::ControlCharacter ? static_cast<unsigned char>(markup.GetAt(offset)) : 0;
    };

    // The same bracket rule as the reader's: "\[" opens nothing, "]" always closes.
    int depth = 0;
    int escapedOpen = 0;
    int groupStart = 0;
    int lineStart = 0;
    bool lineNoted = false;
    for (int i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned char>(markup.GetAt(i));
        if (c == '\n') {
            lineStart = i + 1;
            lineNoted = false;
        } else if (!lineNoted && i - lineStart >= MarkupLongLine) {
            note(MarkupProblem::LongLine, lineStart, MarkupLongLine);
            lineNoted = true;
        }
        if (IsControl(c))
            note(MarkupProblem::ControlCharacter, i, 1);
        const bool escaped = i > 0 && markup.GetAt(i - 1) == '\\';
        if (c == '[' && !escaped) {
            if (depth == 0)
                groupStart = i;
            ++depth;
        } else if (c == '[' && depth == 0) {
            ++escapedOpen;
        } else if (c == ']' && depth == 0 && escapedOpen > 0) {
            // Closes a literal "\[": text, as the writer meant.
            --escapedOpen;
        } else if (c == ']') {
            --depth;
            if (depth == 0) {
                // A group is read only while it could still be the first problem.
                const bool earlier = found.kind == MarkupProblem::None || groupStart < found.offset;
                const CString group = earlier ? markup.Mid(groupStart, i + 1 - groupStart) : CString();
                if (earlier && IsUnreadableGroup(group))
                    note(MarkupProblem::UnreadableMath, groupStart, group.GetLength());
                else if (earlier && HasMissingTerm(group))
                    note(MarkupProblem::MissingTerm, groupStart, group.GetLength());
            } else if (depth < 0) {
                note(MarkupProblem::StrayClosingBracket, i, 1);
                depth = 0;
            }
        }
    }
    if (depth > 0)
        note(MarkupProblem::UnclosedBracket, groupStart, n - groupStart);
    if (found.kind != MarkupProblem::None)
        found.line = LineOf(markup, found.offset);
    return found;
}
