// MMathListNotations: the readers of the geometry notations of markup ([line AB], [measure of angle ABC],
// [is congruent to], ...); the figures come from the builders the figure layer supplies.
#include "GeometricNotationBuilders.h"
#include "MMathList.h"
#include "MMathListParse.h"

#include "MMathObject.h"
#include "StringHelpers.h"

#include <cstring>
#include <initializer_list>

namespace {

constexpr char Blank = ' ';

// The group trimmed as the readers compare it: outer blanks and blanks just inside the brackets gone.
CString Normalised(const CString& group)
{
    return TrimBracketGroup(group);
}

bool StartsWithAny(const CString& text, std::initializer_list<const char*> prefixes)
{
    for (const char* prefix : prefixes) {
        if (StringStartsWith(text, prefix, 0))
            return true;
    }
    return false;
}

// The letters after the first occurrence of the keyword (ignoring case), line feeds removed and
// blanks trimmed; empty when there are none.
CString LettersAfter(const CString& text, const char* keyword)
{
    CString stripped = text;
    stripped.Replace("\n", "");
    StripOuterBrackets(stripped);
    const int at = FindString(stripped, keyword, 0, 0);
    if (at < 0)
        return CString();
    CString letters = stripped.Mid(at + int(std::strlen(keyword)));
    letters.Trim(Blank);
    return letters;
}

using RowBuilder = MMathList (*)(const CString&);

} // namespace

// Each reader answers false, adding nothing, for a group that is not its notation, that names no
// letters, or when no figure layer supplies the builder.

bool MMathList::ParseLineNotation(const CString& group)
{
    const RowBuilder build = GeometricNotationBuilders().line;
    const CString text = Normalised(group);
    if (!build || !StringStartsWith(text, "[line ", 0))
        return false;
    const CString letters = LettersAfter(text, "line ");
    if (letters.IsEmpty())
        return false;
    Append(build(letters));
    return true;
}

bool MMathList::ParseRayNotation(const CString& group)
{
    const RowBuilder build = GeometricNotationBuilders().ray;
    const CString text = Normalised(group);
    if (!build || !StringStartsWith(text, "[ray ", 0))
        return false;
    const CString letters = LettersAfter(text, "ray ");
    if (letters.IsEmpty())
        return false;
    Append(build(letters));
    return true;
}

bool MMathList::ParseSegmentNotation(const CString& group)
{
    const MGeometricNotationBuilders& builders = GeometricNotationBuilders();
    const CString text = Normalised(group);
    // The measure forms are tested before the plain one.
    const bool measure = StartsWithAny(text, {"[measure of segment ", "[measure segment ", "[m segment "});
    if (!measure && !StringStartsWith(text, "[segment ", 0))
        return false;
    if (measure ? !builders.segmentMeasure : !builders.segment)
        return false;
    const CString letters = LettersAfter(text, "segment ");
    if (letters.IsEmpty())
        return false;
    if (measure)
        AddOwned(builders.segmentMeasure(letters));
    else
        Append(builders.segment(letters));
    return true;
}

bool MMathList::ParseArcNotation(const CString& group)
{
    const auto build = GeometricNotationBuilders().arc;
    const CString text = Normalised(group);
    CString prefix;
    if (StartsWithAny(text, {"[measure of arc ", "[measure arc ", "[m arc "}))
        prefix = "m";
    else if (StartsWithAny(text, {"[length of arc ", "[length arc ", "[l arc "}))
        prefix = "l";
    else if (!StringStartsWith(text, "[arc ", 0))
        return false;
    if (!build)
        return false;
    const CString letters = LettersAfter(text, "arc ");
    if (letters.IsEmpty())
        return false;
    Append(build(letters, prefix));
    return true;
}

bool MMathList::ParseAngleNotation(const CString& group)
{
    const auto build = GeometricNotationBuilders().angle;
    const CString text = Normalised(group);
    const bool measure = StartsWithAny(text, {"[measure of angle ", "[measure angle ", "[m angle "});
    if (!build || (!measure && !StringStartsWith(text, "[angle ", 0)))
        return false;
    const CString letters = LettersAfter(text, "angle ");
    if (letters.IsEmpty())
        return false;
    Append(build(letters, measure ? 1 : 0));
    return true;
}

bool MMathList::ParseCircleNotation(const CString& group)
{
    const RowBuilder build = GeometricNotationBuilders().circle;
    const CString text = Normalised(group);
    if (!build || !StringStartsWith(text, "[circle ", 0))
        return false;
    const CString letters = LettersAfter(text, "circle ");
    if (letters.IsEmpty())
        return false;
    Append(build(letters));
    return true;
}

bool MMathList::ParseTriangleNotation(const CString& group)
{
    const RowBuilder build = GeometricNotationBuilders().triangle;
    const CString text = Normalised(group);
    if (!build || !StringStartsWith(text, "[triangle ", 0))
        return false;
    const CString letters = LettersAfter(text, "triangle ");
    if (letters.IsEmpty())
        return false;
    Append(build(letters));
    return true;
}

bool MMathList::ParseCongruentNotation(const CString& group)
{
    const auto build = GeometricNotationBuilders().congruence;
    const CString text = Normalised(group);
    if (!build)
        return false;
    for (const char* form : {"[is congruent to]", "[congruent to]", "[congruent]"}) {
        if (text.CompareNoCase(form) == 0) {
            AddOwned(build());
            return true;
        }
    }
    return false;
}
