// MarkupDiagnosis: the first part of a markup text that the markup reader cannot read as the writer meant it.
#pragma once

#include "CString.h"

#include <vector>

// What is wrong, where it starts (a byte offset into the text) and the bytes it names, shortened.
struct MarkupProblem
{
    enum Kind {
        None,
        // A byte below 32 other than tab, line feed and carriage return, or 127.
        ControlCharacter,
        // A line longer than MarkupLongLine bytes.
        LongLine,
        // A "[" that nothing closes; the reader takes the rest of the text as its math.
        UnclosedBracket,
        // A "]" with no "[" open; the reader keeps it as text.
        StrayClosingBracket,
        // A bracket group that is neither math nor a notation; the reader keeps it as a marked run.
        UnreadableMath,
        // A bracket group with an operator that has no term on one side ("[x +]", "[2 + * 3]"): the
        // expression reader takes the missing term as 0.
        MissingTerm,
        // A character that no math text has ("@", a letter beyond ASCII); math texts only.
        ForeignCharacter,
    };

    Kind kind = None;
    int offset = -1;
    // The 1-based line of the offset.
    int line = 0;
    // The bytes of the part, at most MarkupExcerpt of them, cut at a character boundary.
    CString part;
    // The part goes on beyond what part holds.
    bool shortened = false;
    // For a control character, its code.
    int code = 0;
};

constexpr int MarkupLongLine = 10000;
constexpr int MarkupExcerpt = 40;

// One pass over the text; each bracket group is read once, until the first problem is known. The
// problem of the smallest offset wins. A "]" that closes an escaped "\[" is no stray bracket.
MarkupProblem FirstUnreadablePart(const CString& markup);
// The first part of a math text (a graph command, the inside of a bracket group; one pair of outer
// brackets is taken as the group's own) that the math reader cannot read: a control or foreign
// character, a bracket or parenthesis that closes nothing (StrayClosingBracket) or is never closed
// (UnclosedBracket, the part running from it to the end), else the smallest piece between relation signs
// and commas, or inside parentheses, that reads as nothing (UnreadableMath). None when every piece reads.
MarkupProblem FirstUnreadableMath(const CString& math);
// Every problem of the text, in the order of their offsets (of two at one offset, the one found first).
// Each bracket group is read once.
std::vector<MarkupProblem> UnreadableParts(const CString& markup);
