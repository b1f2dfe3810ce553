// MarkupDiagnosis: the first part of a markup text that the markup reader cannot read as the writer meant it.
#include "MarkupDiagnosis.h"

#include "MFancyText.h"
#include "MMathList.h"

#include "ExpressionSyntax.h"
#include "MExpression.h"
#include "MMathObject.h"

#include <algorithm>
#include <utility>
#include <vector>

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

MarkupProblem Problem(const CString& markup, MarkupProblem::Kind kind, int offset, int length)
{
    MarkupProblem p;
    p.kind = kind;
    p.offset = offset;
    p.part = Excerpt(markup, offset, length);
    p.shortened = p.part.GetLength() < length;
    p.code = kind == MarkupProblem::ControlCharacter ? static_cast<unsigned char>(markup.GetAt(offset)) : 0;
    return p;
}

// One pass over the text, telling note(kind, offset, length) of every problem as it is found (not in
// offset order: a group's problem is known when it closes, a long line's once it has grown too long).
// A closed group is read only when readGroup(its offset) says so.
template <typename Note, typename ReadGroup>
void Scan(const CString& markup, Note note, ReadGroup readGroup)
{
    const int n = markup.GetLength();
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
                if (readGroup(groupStart)) {
                    const CString group = markup.Mid(groupStart, i + 1 - groupStart);
                    if (IsUnreadableGroup(group))
                        note(MarkupProblem::UnreadableMath, groupStart, group.GetLength());
                    else if (HasMissingTerm(group))
                        note(MarkupProblem::MissingTerm, groupStart, group.GetLength());
                }
            } else if (depth < 0) {
                note(MarkupProblem::StrayClosingBracket, i, 1);
                depth = 0;
            }
        }
    }
    if (depth > 0)
        note(MarkupProblem::UnclosedBracket, groupStart, n - groupStart);
}

// ---- Math texts

bool IsOpening(char c)
{
    return c == '(' || c == '[';
}

bool IsClosingBracket(char c)
{
    return c == ')' || c == ']';
}

bool IsSeparator(char c)
{
    return c == '=' || c == '<' || c == '>' || c == ',' || c == '~';
}

// Nested parts beyond this are named whole rather than narrowed further.
constexpr int NarrowDepth = 32;

using Range = std::pair<int, int>;

// The pieces of math[start, end) between the top-level characters that split() takes, blanks trimmed,
// empty ones left out.
template <typename Split>
std::vector<Range> Pieces(const CString& math, int start, int end, Split split)
{
    std::vector<Range> pieces;
    int pieceStart = start;
    int level = 0;
    bool quoted = false;
    for (int i = start; i <= end; ++i) {
        const bool last = i == end;
        const char c = last ? 0 : math.GetAt(i);
        if (c == '"')
            quoted = !quoted;
        if (quoted && !last)
            continue;
        if (IsOpening(c))
            ++level;
        else if (IsClosingBracket(c))
            --level;
        if (!last && (level != 0 || !split(c)))
            continue;
        int a = pieceStart;
        int b = i;
        pieceStart = i + 1;
        while (a < b && math.GetAt(a) == ' ')
            ++a;
        while (b > a && math.GetAt(b - 1) == ' ')
            --b;
        if (a < b)
            pieces.push_back({a, b});
    }
    return pieces;
}

bool Reads(const CString& math, const Range& r)
{
    return MExpression(math.Mid(r.first, r.second - r.first)).IsValid();
}

bool FirstUnreadablePiece(const CString& math, int start, int end, int depth, Range& part);

// The smallest part of an unreadable piece that does not read: one of its terms, else a part inside one of
// its parentheses, else the piece itself.
Range Narrow(const CString& math, const Range& piece, int depth)
{
    if (depth >= NarrowDepth)
        return piece;
    const std::vector<Range> terms = Pieces(math, piece.first, piece.second, [](char c) {
        return c == '+' || c == '-' || c == '*' || c == '/' || c == '^';
    });
    if (terms.size() > 1) {
        for (const Range& term : terms) {
            if (!Reads(math, term))
                return Narrow(math, term, depth + 1);
        }
    }
    int level = 0;
    int open = -1;
    for (int k = piece.first; k < piece.second; ++k) {
        const char g = math.GetAt(k);
        Range inner;
        if (IsOpening(g) && level++ == 0)
            open = k;
        else if (IsClosingBracket(g) && --level == 0 && FirstUnreadablePiece(math, open + 1, k, depth + 1, inner))
            return inner;
    }
    return piece;
}

// The first piece of math[start, end) between relation signs and commas that does not read, narrowed;
// false when every piece reads. Brackets balance in the range.
bool FirstUnreadablePiece(const CString& math, int start, int end, int depth, Range& part)
{
    for (const Range& piece : Pieces(math, start, end, IsSeparator)) {
        if (!Reads(math, piece)) {
            part = Narrow(math, piece, depth);
            return true;
        }
    }
    return false;
}

} // namespace MarkupDiagnosisScan

MarkupProblem FirstUnreadableMath(const CString& math)
{
    using namespace MarkupDiagnosisScan;
    int start = 0;
    int end = math.GetLength();
    if (end > 0 && math.GetAt(0) == '[') {
        ++start;
        if (end > start && math.GetAt(end - 1) == ']')
            --end;
    }
    MarkupProblem found;
    auto done = [&](MarkupProblem::Kind kind, int offset, int length) {
        found = Problem(math, kind, offset, length);
        found.line = LineOf(math, offset);
        return found;
    };
    for (int i = start; i < end; ++i) {
        const auto c = static_cast<unsigned char>(math.GetAt(i));
        if (IsControl(c))
            return done(MarkupProblem::ControlCharacter, i, 1);
        // Tabs and line breaks are dropped by the reader.
        if (c != '\t' && c != '\n' && c != '\r' && c != '~' && !HasOnlyExpressionCharacters(CString(char(c)))) {
            int length = 1;
            while (i + length < end && (static_cast<unsigned char>(math.GetAt(i + length)) & 0xC0) == 0x80)
                ++length;
            return done(MarkupProblem::ForeignCharacter, i, length);
        }
    }
    // The openings not yet closed, innermost last.
    std::vector<int> open;
    bool quoted = false;
    for (int i = start; i < end; ++i) {
        const char c = math.GetAt(i);
        if (c == '"')
            quoted = !quoted;
        if (quoted)
            continue;
        if (IsOpening(c)) {
            open.push_back(i);
        } else if (IsClosingBracket(c)) {
            const char wanted = c == ')' ? '(' : '[';
            if (open.empty() || math.GetAt(open.back()) != wanted)
                return done(MarkupProblem::StrayClosingBracket, i, 1);
            open.pop_back();
        }
    }
    if (!open.empty())
        return done(MarkupProblem::UnclosedBracket, open.front(), end - open.front());
    Range part;
    if (FirstUnreadablePiece(math, start, end, 0, part))
        return done(MarkupProblem::UnreadableMath, part.first, part.second - part.first);
    return found;
}

MarkupProblem FirstUnreadablePart(const CString& markup)
{
    using namespace MarkupDiagnosisScan;
    MarkupProblem found;
    auto note = [&](MarkupProblem::Kind kind, int offset, int length) {
        if (found.kind == MarkupProblem::None || offset < found.offset)
            found = Problem(markup, kind, offset, length);
    };
    // A group is read only while it could still be the first problem.
    Scan(markup, note, [&](int offset) { return found.kind == MarkupProblem::None || offset < found.offset; });
    if (found.kind != MarkupProblem::None)
        found.line = LineOf(markup, found.offset);
    return found;
}

std::vector<MarkupProblem> UnreadableParts(const CString& markup)
{
    using namespace MarkupDiagnosisScan;
    std::vector<MarkupProblem> found;
    Scan(
        markup,
        [&](MarkupProblem::Kind kind, int offset, int length) { found.push_back(Problem(markup, kind, offset, length)); },
        [](int) { return true; });
    std::stable_sort(found.begin(), found.end(),
                     [](const MarkupProblem& a, const MarkupProblem& b) { return a.offset < b.offset; });
    // The lines in one walk: the problems are in offset order now.
    int line = 1;
    int at = 0;
    for (MarkupProblem& p : found) {
        for (; at < p.offset; ++at)
            line += markup.GetAt(at) == '\n' ? 1 : 0;
        p.line = line;
    }
    return found;
}
