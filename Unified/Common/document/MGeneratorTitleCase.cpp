// MGenerator: title-casing of a set's description.
#include "MGenerator.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <algorithm>

namespace {

// Left in lower case when they begin a later word.
const char* const kSmallWords[] = {
    "a", "an", "the", "and", "but", "or", "nor", "at", "by", "for", "from", "in", "into", "of", "off", "on",
    "onto", "out", "over", "up", "with", "to", "as", "if", "it", "its", "x", "y", "x-coordinate",
    "y-coordinate", "z-coordinate", "x-coordinates", "y-coordinates", "z-coordinates", "f", "g", "h", "f(x)",
    "g(x)", "h(x)", "w/", "vs", "cm", "mm", "km", "b", "e\xcb\xa3"};

// Written exactly so wherever they begin a word.
const char* const kFixedForms[] = {
    "The Quadratic Formula", "nPr", "nCr", "3D", "2D", "L'H\xc3\xb4pital's Rule", "l'H\xc3\xb4pital", "X-Int",
    "Y-Int", "X-Intercept", "Y-Intercept", "X-Intercepts", "Y-Intercepts", "The Binomial Theorem",
    "The Fundamental Theorem of Algebra", "The Remainder Theorem", "The Rational Root Theorem",
    "The Mean Value Theorem", "The First Fundamental Theorem of Calculus",
    "The Second Fundamental Theorem of Calculus", "The Exterior Angle Theorem", "The Pythagorean Theorem",
    "The Triangle Angle Bisector Theorem", "The Triangle Inequality Theorem", "The Conjugate Root Theorem",
    "De Moivre's Theorem", "The Midpoint Formula", "The Distance Formula", "The Distributive Property",
    "The Quotient Property", "The Product Property", "Euler's Formula", "Heron's Formula",
    "Descartes' Rule of Signs", "Co-vertex", "Co-vertices", "a\xc2\xb2", "b\xc2\xb2", "c\xc2\xb2", "r\xc2\xb2",
    "x\xc2\xb2", "y\xc2\xb2", "SSS", "ASA", "SAS", "AAS", "SSA", "HL", "Limits - At", "Limits - By",
    "Limits - In Form of Definition of Derivative", "IQR", "MAD", "GCF", "LCM", "SA", "SA + V", "Base e"};

// The apostrophe is not among them, so "l'hôpital" is one word. The hyphen is, which is why forms
// such as "x-coordinate" need entries of their own: otherwise the part after the hyphen would get
// a capital.
const QString kSeparators = QStringLiteral(" ()[]{},./:-");

// Sorted without regard to case, then reversed: a longer entry comes before any entry that is its prefix.
template <size_t N>
QStringList DescendingList(const char* const (&entries)[N])
{
    // The order matters because TitleCase takes the first match: "X-Intercepts" is tried before
    // "X-Intercept", and that before "X-Int". The entries hold UTF-8 bytes, hence the explicit
    // conversion.
    QStringList list;
    for (const char* entry : entries)
        list << QString::fromUtf8(entry);
    std::sort(list.begin(), list.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    std::reverse(list.begin(), list.end());
    return list;
}

// The end of the text ends a word too. Without this test "a" would match the start of "angle".
bool EndsWord(const QString& text, int end)
{
    return end >= text.size() || kSeparators.contains(text.at(end));
}

} // namespace

// Lowers the whole text, then visits each word start and tries the fixed forms, the small words
// and finally a plain capital. "THE GRAPH OF X" becomes "The Graph of x": the first word never
// counts as small, while "of" and "x" do.
CString MGenerator::TitleCase(const CString& text)
{
    // Both lists are sorted once, on the first call, and shared by later ones.
    static const QStringList fixedForms = DescendingList(kFixedForms);
    static const QStringList smallWords = DescendingList(kSmallWords);

    QString result = text.ToQString().toLower();
    int p = 0;
    while (p < result.size()) {
        // Inside a word nothing changes; only a position at the start or after a separator is
        // looked at.
        if (p > 0 && !kSeparators.contains(result.at(p - 1))) {
            ++p;
            continue;
        }
        bool matched = false;
        for (const QString& form : fixedForms) {
            const int end = p + form.size();
            // Fixed forms come before small words, so "limits - at infinity" becomes "Limits - At
            // Infinity" although "at" is a small word.
            if (end <= result.size() && result.midRef(p, form.size()).compare(form, Qt::CaseInsensitive) == 0
                && EndsWord(result, end)) {
                // The form has the same length as the text it replaces, so end stays correct.
                result.replace(p, form.size(), form);
                p = end;
                matched = true;
                break;
            }
        }
        if (!matched && p > 0) {
            for (const QString& word : smallWords) {
                const int end = p + word.size();
                // An exact comparison is enough, since the text from here on is still in lower
                // case.
                if (end <= result.size() && result.midRef(p, word.size()) == word && EndsWord(result, end)) {
                    p = end;
                    matched = true;
                    break;
                }
            }
        }
        if (!matched) {
            // Digits and separators have no capital and stay as they are. The step forward
            // guarantees that the loop ends.
            result[p] = result.at(p).toUpper();
            ++p;
        }
    }
    return CString(result);
}
