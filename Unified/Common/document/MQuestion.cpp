// MQuestion: the base of every question: number, format, choice counts and letters, spacing,
// signature and the place of its last layout.
#include "MQuestion.h"

#include "CArchive.h"
#include "MLoadingFutureVersionException.h"
#include "MSerializeHelper.h"
#include "NumberHelpers.h"
#include "RandomNumbers.h"
#include "PainterUtilities.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <algorithm>
#include <cstring>

namespace {

// Holds the state shared by all questions and leaves content, measuring and drawing to the
// subclass. Many setters drop the layout-valid flag through InvalidateLayout, which a subclass may
// override; a later measure and placement fill the hit record again through SetCachedSize and
// SetPlacement, and HitTest answers from that record. Serialize writes a record that grows with
// the schema number below, so the order of its fields is fixed. MeasureRenderedArea stands apart:
// it draws the question into an image and looks for the ink, without touching the hit record
// itself.
constexpr int32_t QuestionSchema = 4;

} // namespace

// ---- Construction and copying

MQuestion::MQuestion()
{
    Reset();
}

MQuestion::MQuestion(const MQuestion& other)
    : CObject()
{
    // The integer members have no initialisers and CopyFrom does not write the page, so the
    // defaults must go in first.
    Reset();
    CopyFrom(other);
    m_hit.page = 0;
}

MQuestion::~MQuestion() = default;

void MQuestion::Reset()
{
    // Twips: 480 is a third of an inch.
    m_spaceAfter = 480;
    m_number = 0;
    m_numbered = 1;
    m_format = QuestionFormatUnset;
    m_shownChoices = 4;
    m_availableChoices = 5;
    // -1 stands for no such choice; a real position counts from 0 and lies below the shown
    // choices.
    m_noneOfThesePosition = -1;
    m_allowNoneOfThese = 1;
    std::memcpy(m_choiceLetters, "ABCDE", 5);
    m_label = CString();
    m_answersShown = 0;
    m_showLabel = 0;
    m_layoutValid = 0;
    m_hit.Clear();
    m_lastModified = QDateTime();
    std::fill(m_signature, m_signature + 7, 0);
}

void MQuestion::CopyFrom(const MQuestion& other)
{
    // Copying onto itself would hand memcpy overlapping ranges, which it does not allow.
    if (&other == this)
        return;
    m_spaceAfter = other.m_spaceAfter;
    m_number = other.m_number;
    m_numbered = other.m_numbered;
    m_format = other.m_format;
    m_shownChoices = other.m_shownChoices;
    m_availableChoices = other.m_availableChoices;
    m_noneOfThesePosition = other.m_noneOfThesePosition;
    m_allowNoneOfThese = other.m_allowNoneOfThese;
    std::memcpy(m_choiceLetters, other.m_choiceLetters, 5);
    m_label = other.m_label;
    m_answersShown = other.m_answersShown;
    m_showLabel = other.m_showLabel;
    // The flag travels with the size, so a copy of a validly measured question need not be
    // measured again.
    m_layoutValid = other.m_layoutValid;
    m_hit.x = other.m_hit.x;
    m_hit.y = other.m_hit.y;
    // A size measured for content that has changed since would hit-test the wrong area.
    m_hit.width = other.m_layoutValid ? other.m_hit.width : 0;
    m_hit.height = other.m_layoutValid ? other.m_hit.height : 0;
    m_lastModified = other.m_lastModified;
    std::copy(other.m_signature, other.m_signature + 7, m_signature);
}

// ---- Archive

void MQuestion::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteInt32(QuestionSchema);
        ar.WriteInt32(m_spaceAfter);
        ar.WriteInt32(m_number);
        ar.WriteInt32(m_format);
        ar.WriteInt32(m_shownChoices);
        for (char letter : m_choiceLetters)
            ar.WriteInt8(int8_t(letter));
        ar.WriteString(m_label);
        ar.WriteInt32(m_answersShown);
        ar.WriteInt32(m_showLabel);
        for (int32_t s : m_signature)
            ar.WriteInt32(s);
        // These two stand after the signature, away from the related fields, because loading reads
        // them only from schema 2 and schema 3 on. Moving them up would shift every later field of
        // an older record.
        ar.WriteInt32(m_availableChoices);
        ar.WriteInt32(m_numbered);
        MSerializeHelper fields;
        fields.addInt("choiceIsNoneOfThese", m_noneOfThesePosition);
        fields.addDateTime("lastModifiedDateTime", m_lastModified);
        fields.addInt("allowChoiceIsNoneOfThese", m_allowNoneOfThese);
        fields.store(ar);
        return;
    }

    const int32_t schema = ar.ReadInt32();
    if (schema > QuestionSchema)
        ThrowFutureVersionException();
    m_spaceAfter = ar.ReadInt32();
    m_number = ar.ReadInt32();
    m_format = ar.ReadInt32();
    m_shownChoices = ar.ReadInt32();
    for (char& letter : m_choiceLetters)
        letter = char(ar.ReadInt8());
    ar.ReadString(m_label);
    m_answersShown = ar.ReadInt32();
    m_showLabel = ar.ReadInt32();
    for (int32_t& s : m_signature)
        s = ar.ReadInt32();
    // A record of an older schema leaves the members it lacks as they were. In a newly constructed
    // question those are the Reset values: five available choices, numbered, no none-of-these
    // position.
    if (schema >= 2)
        m_availableChoices = ar.ReadInt32();
    if (schema >= 3)
        m_numbered = ar.ReadInt32();
    if (schema >= 4) {
        MSerializeHelper fields;
        fields.load(ar);
        fields.getInt("choiceIsNoneOfThese", m_noneOfThesePosition);
        fields.getDateTime("lastModifiedDateTime", m_lastModified);
        fields.getInt("allowChoiceIsNoneOfThese", m_allowNoneOfThese);
    }

    // Letters and choices are drawn by index with these counts: keep them within the five choices.
    m_availableChoices = std::clamp<int32_t>(m_availableChoices, 2, 5);
    // The available count must be clamped first, as it is the upper bound here, and its minimum of
    // 2 keeps the bounds in order for std::clamp. A record with 3 available and 5 shown loads as 3
    // and 3; a none-of-these position of 3 is then out of range and becomes -1.
    m_shownChoices = std::clamp<int32_t>(m_shownChoices, 2, m_availableChoices);
    // A position at or beyond the shown choices was never printed; dropping it changes nothing seen.
    if (m_noneOfThesePosition < -1 || m_noneOfThesePosition >= m_shownChoices)
        m_noneOfThesePosition = -1;
    // The record holds no measured size, so the question has to be measured again. The flag is set
    // directly, which keeps a subclass override of InvalidateLayout from running during the load.
    m_layoutValid = 0;
}

// ---- Setters

int MQuestion::SetSpaceAfter(int32_t twips)
{
    m_spaceAfter = twips;
    InvalidateLayout();
    return 1;
}

int MQuestion::SetNumber(int32_t n)
{
    if (n <= 0)
        return 0;
    // Giving a question the number it already has counts as applied but keeps its measured layout.
    if (n != m_number) {
        m_number = n;
        InvalidateLayout();
    }
    return 1;
}

void MQuestion::SetNumbered(bool numbered)
{
    if (int32_t(numbered) != m_numbered) {
        m_numbered = numbered ? 1 : 0;
        InvalidateLayout();
    }
}

int MQuestion::SetFormat(int32_t format)
{
    if (format != QuestionMultipleChoice && format != QuestionFreeResponse && format != QuestionFormatUnset)
        return 0;
    if (format != m_format) {
        m_format = format;
        InvalidateLayout();
    }
    return 1;
}

int MQuestion::SetShownChoices(int32_t n)
{
    if (n < 2 || n > 5)
        return 0;
    // Callers should use the result, not n: asking for 5 with 4 available stores and returns 4.
    // Unlike the other setters, success is a count from 2 to 5 and not 1.
    m_shownChoices = std::min(n, m_availableChoices);
    InvalidateLayout();
    return m_shownChoices;
}

int MQuestion::SetAvailableChoices(int32_t n)
{
    if (n < 2 || n > 5)
        return 0;
    m_availableChoices = n;
    InvalidateLayout();
    return 1;
}

void MQuestion::GetChoiceLetters(char letters[5]) const
{
    std::memcpy(letters, m_choiceLetters, 5);
}

void MQuestion::SetChoiceLetters(const char letters[5])
{
    std::memcpy(m_choiceLetters, letters, 5);
    InvalidateLayout();
}

char MQuestion::GetChoiceLetter(int i) const
{
    return i >= 0 && i < 5 ? m_choiceLetters[i] : 0;
}

void MQuestion::SetSignature(int32_t s1, int32_t s2, int32_t s3, int32_t s4, int32_t s5, int32_t s6, int32_t s7)
{
    const int32_t values[7] = {s1, s2, s3, s4, s5, s6, s7};
    std::copy(values, values + 7, m_signature);
}

int MQuestion::AdjustSpaceAfter(int32_t delta)
{
    // The sum is taken in 64 bits because it can leave the 32-bit range before it is clamped. A
    // space of 480 with a delta of -600 gives -120 and is stored as 0.
    const int64_t space = int64_t(m_spaceAfter) + delta;
    m_spaceAfter = int32_t(std::clamp<int64_t>(space, 0, INT32_MAX));
    InvalidateLayout();
    return 1;
}

void MQuestion::ChooseNoneOfThesePosition()
{
    if (m_allowNoneOfThese && m_availableChoices > 2)
        m_noneOfThesePosition = RandomInt(0, m_shownChoices - 1);
}

void MQuestion::SetNoneOfThesePosition(int32_t position)
{
    // An unusable position is turned into -1, not refused: with 4 shown choices, 3 is kept and 4
    // becomes -1.
    m_noneOfThesePosition = position >= 0 && position < m_shownChoices ? position : -1;
    InvalidateLayout();
}

void MQuestion::SetAllowNoneOfThese(bool allow)
{
    // Affects later calls of ChooseNoneOfThesePosition only; a position already chosen stays.
    m_allowNoneOfThese = allow ? 1 : 0;
}

void MQuestion::SetAnswersShown(bool shown)
{
    if (int32_t(shown) != m_answersShown) {
        m_answersShown = shown ? 1 : 0;
        InvalidateLayout();
    }
}

void MQuestion::SetLabel(const CString& label)
{
    m_label = label;
    InvalidateLayout();
}

void MQuestion::SetLastModified(const QDateTime& when)
{
    m_lastModified = when;
}

void MQuestion::InvalidateLayout()
{
    // Only the flag falls. The rectangle stays in the hit record, so HitTest goes on answering for
    // the last layout until a new one replaces it.
    m_layoutValid = 0;
}

// ---- Queries and the place of the last layout

bool MQuestion::IsSameQuestion(const MQuestion& other) const
{
    // Questions that were never given a signature all hold seven zeros and therefore compare
    // equal.
    return std::equal(m_signature, m_signature + 7, other.m_signature);
}

void MQuestion::SetPlacement(int32_t page, const CPoint& topLeft)
{
    m_hit.page = page;
    m_hit.x = topLeft.x;
    m_hit.y = topLeft.y;
}

void MQuestion::SetCachedSize(const CPoint& size)
{
    m_hit.SetSize(size.x, size.y);
    m_layoutValid = 1;
}

bool MQuestion::HitTest(int32_t page, const CPoint& point, CRect& rect) const
{
    // rect is written only on a hit; after a miss the caller's value is unchanged.
    if (!m_hit.Contains(page, point))
        return false;
    rect = m_hit.GetRect();
    return true;
}

// ---- Picture measure

CRect MQuestion::MeasureRenderedArea(int zoomPercent, bool forceCompact)
{
    if (zoomPercent <= 0)
        return CRect();
    const double zoom = zoomPercent / 100.0;

    CPoint pixels;
    {
        // Nothing is drawn here, so the tiny image serves only to give the painter a resolution
        // for measuring.
        QImage scratch(5, 5, QImage::Format_ARGB32);
        QPainter painter(&scratch);
        PreparePainter(&painter, 0, zoom);
        const CPoint question = PrintQuestion(&painter, CPoint(0, 0), true, true, forceCompact);
        const CPoint answer = PrintAnswer(&painter, CPoint(0, 0), true);
        // The answer is not drawn below; adding its size just makes the image roomier.
        pixels = CPoint(question.x + answer.x, question.y + answer.y);
        LogicalToDeviceSize(&painter, pixels);
    }

    // A border on each side catches ink that strays outside the measured block, and it is
    // subtracted again from the result. At 150 percent it is 75 pixels, so ink starting in column
    // 80 gets a left edge of 5.
    const int m = zoomPercent * 50 / 100;
    QImage image(pixels.x + 2 * m, pixels.y + 2 * m, QImage::Format_ARGB32);
    if (image.isNull())
        return CRect();
    image.fill(qRgb(255, 255, 255));
    CPoint drawnPixels;
    {
        QPainter painter(&image);
        PreparePainter(&painter, 0, zoom);
        CPoint origin(m, m);
        // The border is in pixels but PrintQuestion takes its pen in logical units.
        DeviceToLogicalPoint(&painter, origin);
        drawnPixels = PrintQuestion(&painter, origin, false, true, forceCompact);
        LogicalToDeviceSize(&painter, drawnPixels);
    }
    int top = 0, bottom = 0, left = 0, right = 0;
    MeasureImageMargins(image, top, bottom, left, right, qRgb(255, 255, 255));
    CRect area(left - m, top - m, image.width() - right - m, image.height() - bottom - m);
    // The printed height includes the space after, which leaves no ink, so the bottom is pushed
    // down to keep it. With top 3, bottom 40 and a printed height of 50 pixels, the bottom becomes
    // 54.
    if (drawnPixels.y >= area.bottom - area.top + 1)
        area.bottom = area.top + drawnPixels.y + 1;
    return area;
}
