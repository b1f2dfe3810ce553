// MQuestion: the base of every question: number, format, choice counts and letters, spacing,
// signature and the place of its last layout.
#pragma once

#include "CObject.h"
#include "CPoint.h"
#include "CRect.h"
#include "CString.h"
#include "MHitRecord.h"

#include <QtCore/QDateTime>

#include <cstdint>

class CArchive;
class QPainter;

enum QuestionFormat : int32_t {
    QuestionMultipleChoice = 8,
    QuestionFreeResponse = 9,
    QuestionFormatUnset = 10,  // a new question, and an empty set
    QuestionFormatMixed = 11   // a set whose questions differ
};

// Questions are owned by their set, which numbers, letters and lays them out. The content, and all
// measuring and drawing, belong to the subclass. Setters return 1 when applied and 0 when refused,
// leaving the question unchanged; every change to what is drawn clears the layout-valid flag.
class MQuestion : public CObject
{
public:
    MQuestion();
    // Every field but the placed page, which stays 0.
    MQuestion(const MQuestion& other);
    MQuestion& operator=(const MQuestion& other) = delete;
    ~MQuestion() override;

    // ---- Construction and copying
    void Reset();
    // Every field but the placed page; the cached size only when the other's layout is valid.
    void CopyFrom(const MQuestion& other);

    // ---- Archive: schema 4; a later schema raises the future-version error. Loading keeps the
    // choice counts and the none-of-these position consistent whatever the record holds.
    void Serialize(CArchive& ar) override;

    // ---- Setters
    int SetSpaceAfter(int32_t twips);
    // Refuses n <= 0.
    int SetNumber(int32_t n);
    void SetNumbered(bool numbered);
    // 8, 9 and 10 only.
    int SetFormat(int32_t format);
    // Refuses n outside 2..5; stores at most the available choices and returns what it stored.
    virtual int SetShownChoices(int32_t n);
    // Refuses n outside 2..5; the shown choices are left alone.
    int SetAvailableChoices(int32_t n);
    void GetChoiceLetters(char letters[5]) const;
    void SetChoiceLetters(const char letters[5]);
    void SetSignature(int32_t s1, int32_t s2, int32_t s3, int32_t s4, int32_t s5, int32_t s6, int32_t s7);
    // Adds delta and keeps the space at 0 or more.
    int AdjustSpaceAfter(int32_t delta);
    // A random position below the shown choices, when allowed and more than two choices exist.
    void ChooseNoneOfThesePosition();
    void SetNoneOfThesePosition(int32_t position);
    void SetAllowNoneOfThese(bool allow);
    void SetAnswersShown(bool shown);
    void SetLabel(const CString& label);
    void SetLastModified(const QDateTime& when);
    virtual void InvalidateLayout();

    // ---- Queries
    int32_t GetSpaceAfter() const { return m_spaceAfter; }
    int32_t GetNumber() const { return m_number; }
    bool IsNumbered() const { return m_numbered != 0; }
    int32_t GetFormat() const { return m_format; }
    int32_t GetShownChoices() const { return m_shownChoices; }
    int32_t GetAvailableChoices() const { return m_availableChoices; }
    int32_t GetNoneOfThesePosition() const { return m_noneOfThesePosition; }
    bool AllowsNoneOfThese() const { return m_allowNoneOfThese != 0; }
    // The letter of choice i (0..4); 0 outside.
    char GetChoiceLetter(int i) const;
    const CString& GetLabel() const { return m_label; }
    bool AreAnswersShown() const { return m_answersShown != 0; }
    bool ShowsLabel() const { return m_showLabel != 0; }
    bool IsLayoutValid() const { return m_layoutValid != 0; }
    const QDateTime& GetLastModified() const { return m_lastModified; }
    int32_t GetSignature(int i) const { return i >= 0 && i < 7 ? m_signature[i] : 0; }
    // The seven signature values alone decide: equal signatures are duplicates whatever the text.
    bool IsSameQuestion(const MQuestion& other) const;

    // ---- The place of the last layout
    const MHitRecord& GetHitRecord() const { return m_hit; }
    // Where the layout put the question's top-left corner; the size comes from the last measure.
    void SetPlacement(int32_t page, const CPoint& topLeft);
    // The size of a full measure; the layout becomes valid.
    void SetCachedSize(const CPoint& size);
    CPoint GetCachedSize() const { return CPoint(m_hit.width, m_hit.height); }
    // True when the point lies in the last layout's rectangle on that page (borders included).
    bool HitTest(int32_t page, const CPoint& point, CRect& rect) const;

    // ---- Content, measured and drawn by the subclass (twips, y up)
    virtual bool IsInvalid() const = 0;
    // With flag 0 the correct choice always moves while the "Scramble" preference is on.
    virtual void ScrambleChoices(int flag) = 0;
    // The block at the pen (its top-left corner); the height includes the space after.
    virtual CPoint PrintQuestion(QPainter* painter, const CPoint& pen, bool measureOnly, bool showNumber,
                                 bool forceCompact) = 0;
    // The answer-key entry with its top-left corner at the pen.
    virtual CPoint PrintAnswer(QPainter* painter, const CPoint& pen, bool measureOnly) = 0;
    virtual void Unused() {}

    // The pixel rectangle of the question's ink drawn at the zoom (percent), relative to the
    // drawing origin.
    CRect MeasureRenderedArea(int zoomPercent, bool forceCompact);

protected:
    int32_t m_spaceAfter;
    int32_t m_number;
    int32_t m_numbered;
    int32_t m_format;
    int32_t m_shownChoices;
    int32_t m_availableChoices;
    int32_t m_noneOfThesePosition;
    int32_t m_allowNoneOfThese;
    char m_choiceLetters[5];
    CString m_label;
    int32_t m_answersShown;
    int32_t m_showLabel;
    int32_t m_layoutValid;
    MHitRecord m_hit;
    QDateTime m_lastModified;
    int32_t m_signature[7];
};
