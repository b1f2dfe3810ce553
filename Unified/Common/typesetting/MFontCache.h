// MFontCache: the derived fonts and the text widths the typesetter asks for again and again.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtGui/QFont>
#include <QtGui/QGlyphRun>

#include <memory>
#include <vector>

class QPainter;

// Formulas measure the same few strings in the same few fonts over and over, and every print call
// derives the same italic, Symbol and script fonts again; both are remembered here. Only the
// GUI thread uses the cache (other threads compute afresh), and everything is dropped when the
// toolkit's fonts change, when the default math font is released, and when the application ends.
class MFontCache
{
public:
    enum class Derivation
    {
        Italic,
        SymbolUpright,
        SymbolItalic,
        Script,
        ThreeFifths,
        HalfSymbol,
        Upright,
    };

    // The cache of this thread, or null off the GUI thread (or before the application object exists).
    static MFontCache* ForThisThread();
    // Empties the cache of the GUI thread.
    static void DropAll();

    // The derived font of base, made with make on the first request and shared afterwards.
    QFont Derived(const QFont& base, Derivation kind, QFont (*make)(const QFont&));
    // QFontMetrics::horizontalAdvance of text in font as the painter would measure it (with a null
    // painter, in the font alone); false when the painter's device resolves fonts in a way the cache
    // cannot key (a widget's own font), and the caller must measure itself.
    bool Advance(QPainter* painter, const QFont& font, const QString& text, int& width);

    // The glyphs of text in font as the painter's device lays it out, with the baseline's distance below the
    // top of the layout; null where Advance would answer false. Drawing them skips shaping the text again.
    const QList<QGlyphRun>* GlyphRuns(QPainter* painter, const QFont& font, const QString& text,
                                      qreal& baseline);

    void Clear();

    // For its lifetime, a painter on a small image, prepared as PreparePainter prepares one, for measuring
    // without a painter of the caller's: made once for each level of measuring inside a measurement, and
    // given back in the state it was lent in. Making a fresh image and painter cost more than most of the
    // measurements made on them.
    class Measuring
    {
    public:
        explicit Measuring(MFontCache& cache);
        ~Measuring();
        Measuring(const Measuring&) = delete;
        Measuring& operator=(const Measuring&) = delete;
        QPainter* Painter() const { return m_painter; }

    private:
        MFontCache& m_cache;
        QPainter* m_painter;
    };

private:
    struct DerivedFonts;
    struct Widths;
    struct ScratchPainter;

    DerivedFonts* FindDerived(const QFont& base);
    Widths* FindWidths(const QFont& font, int dpi);
    // The resolution key of the painter's device; 0 without a painter, -1 when it cannot be keyed.
    static int DeviceDpi(QPainter* painter);

    std::vector<std::unique_ptr<DerivedFonts>> m_derived;
    std::vector<std::unique_ptr<Widths>> m_widths;
    DerivedFonts* m_lastDerived = nullptr;
    Widths* m_lastWidths = nullptr;
    // One for each level of Measuring; a Clear while one is lent drops them when the last comes back.
    std::vector<std::unique_ptr<ScratchPainter>> m_scratch;
    size_t m_measuring = 0;
    bool m_dropScratch = false;
};
