// MFontCache: derived fonts and text widths remembered on the GUI thread.
#include "MFontCache.h"

#include "PainterUtilities.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>
#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPaintDevice>
#include <QtGui/QPainter>
#include <QtGui/QTextLayout>

#include <algorithm>
#include <array>

namespace {

// Formulas use a dozen fonts or so; past these bounds the oldest entries go.
constexpr size_t MaxFonts = 48;
constexpr int MaxTextsPerFont = 4096;
constexpr size_t DerivationCount = 7;

MFontCache* g_cache = nullptr;
QCoreApplication* g_hookedApplication = nullptr;

void DropAtExit()
{
    MFontCache::DropAll();
    g_hookedApplication = nullptr;
}

// The cache is emptied whenever fonts may resolve differently, and at the end of the application, so
// that no font outlives the toolkit.
void HookApplication(QCoreApplication* app)
{
    g_hookedApplication = app;
    qAddPostRoutine(DropAtExit);
    if (auto* gui = qobject_cast<QGuiApplication*>(app)) {
        QObject::connect(gui, &QGuiApplication::fontDatabaseChanged, gui, [] { MFontCache::DropAll(); });
        QObject::connect(gui, &QGuiApplication::fontChanged, gui, [] { MFontCache::DropAll(); });
    }
}

// Two fonts that share their data resolve, derive and measure alike.
bool SameFont(const QFont& a, const QFont& b)
{
    return a.isCopyOf(b) && a.resolve() == b.resolve();
}

} // namespace

struct MFontCache::DerivedFonts
{
    QFont base;
    std::array<QFont, DerivationCount> fonts;
    std::array<bool, DerivationCount> made{};
};

// dpi 0: measured without a painter, in the font's own resolution.
struct MFontCache::Widths
{
    struct Runs
    {
        QList<QGlyphRun> runs;
        qreal baseline = 0;
    };
    QFont font;
    int dpi = 0;
    QHash<QString, int> widths;
    QHash<QString, Runs> runs;
};

MFontCache* MFontCache::ForThisThread()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return nullptr;
    if (g_hookedApplication != app) {
        if (g_cache)
            g_cache->Clear();
        HookApplication(app);
    }
    if (!g_cache)
        g_cache = new MFontCache;
    return g_cache;
}

void MFontCache::DropAll()
{
    if (g_cache)
        g_cache->Clear();
}

void MFontCache::Clear()
{
    m_lastDerived = nullptr;
    m_lastWidths = nullptr;
    m_derived.clear();
    m_widths.clear();
    // A painter takes the application's font when it begins: after a change of fonts it must be made anew.
    if (m_measuring == 0)
        m_scratch.clear();
    else
        m_dropScratch = true;
}

// The image first, so that the painter ends before its device goes.
struct MFontCache::ScratchPainter
{
    QImage image;
    QPainter painter;

    ScratchPainter() : image(5, 5, QImage::Format_ARGB32_Premultiplied)
    {
        image.fill(Qt::transparent);
        painter.begin(&image);
        PreparePainter(&painter, 0, 1.0);
    }
};

MFontCache::Measuring::Measuring(MFontCache& cache) : m_cache(cache)
{
    const size_t level = cache.m_measuring++;
    if (cache.m_scratch.size() <= level)
        cache.m_scratch.push_back(std::make_unique<ScratchPainter>());
    m_painter = &cache.m_scratch[level]->painter;
    m_painter->save();
}

MFontCache::Measuring::~Measuring()
{
    m_painter->restore();
    if (--m_cache.m_measuring == 0 && m_cache.m_dropScratch) {
        m_cache.m_scratch.clear();
        m_cache.m_dropScratch = false;
    }
}

MFontCache::DerivedFonts* MFontCache::FindDerived(const QFont& base)
{
    if (m_lastDerived && SameFont(m_lastDerived->base, base))
        return m_lastDerived;
    for (const auto& entry : m_derived) {
        if (SameFont(entry->base, base))
            return m_lastDerived = entry.get();
    }
    if (m_derived.size() >= MaxFonts)
        m_derived.erase(m_derived.begin());
    m_derived.push_back(std::make_unique<DerivedFonts>());
    m_derived.back()->base = base;
    return m_lastDerived = m_derived.back().get();
}

QFont MFontCache::Derived(const QFont& base, Derivation kind, QFont (*make)(const QFont&))
{
    DerivedFonts* entry = FindDerived(base);
    const size_t k = size_t(kind);
    if (!entry->made[k]) {
        entry->fonts[k] = make(base);
        entry->made[k] = true;
    }
    return entry->fonts[k];
}

// With a painter the width depends only on the font's value and the device's resolution (the painter
// resolves the font against the device's default font, which is the application's font except on
// widgets); without one, on the font's own data.
MFontCache::Widths* MFontCache::FindWidths(const QFont& font, int dpi)
{
    auto matches = [&](const Widths& w) {
        if (w.dpi != dpi)
            return false;
        if (SameFont(w.font, font))
            return true;
        return dpi != 0 && w.font.resolve() == font.resolve() && w.font == font;
    };
    if (m_lastWidths && matches(*m_lastWidths))
        return m_lastWidths;
    for (const auto& entry : m_widths) {
        if (matches(*entry))
            return m_lastWidths = entry.get();
    }
    if (m_widths.size() >= MaxFonts)
        m_widths.erase(m_widths.begin());
    m_widths.push_back(std::make_unique<Widths>());
    m_widths.back()->font = font;
    m_widths.back()->dpi = dpi;
    return m_lastWidths = m_widths.back().get();
}

int MFontCache::DeviceDpi(QPainter* painter)
{
    if (!painter)
        return 0;
    const QPaintDevice* device = painter->device();
    if (!device || !painter->isActive() || device->devType() == QInternal::Widget)
        return -1;
    const int dpi = device->logicalDpiY();
    return dpi > 0 ? dpi : -1;
}

bool MFontCache::Advance(QPainter* painter, const QFont& font, const QString& text, int& width)
{
    const int dpi = DeviceDpi(painter);
    if (dpi < 0)
        return false;
    Widths* table = FindWidths(font, dpi);
    const auto found = table->widths.constFind(text);
    if (found != table->widths.constEnd()) {
        width = found.value();
        return true;
    }
    if (painter) {
        const QFont previous = painter->font();
        painter->setFont(font);
        width = painter->fontMetrics().horizontalAdvance(text);
        painter->setFont(previous);
    } else {
        width = QFontMetrics(font).horizontalAdvance(text);
    }
    if (table->widths.size() >= MaxTextsPerFont)
        table->widths.clear();
    table->widths.insert(text, width);
    return true;
}

const QList<QGlyphRun>* MFontCache::GlyphRuns(QPainter* painter, const QFont& font, const QString& text,
                                              qreal& baseline)
{
    const int dpi = DeviceDpi(painter);
    if (dpi <= 0)
        return nullptr;
    Widths* table = FindWidths(font, dpi);
    auto found = table->runs.constFind(text);
    if (found == table->runs.constEnd()) {
        // Laid out as QPainter::drawText lays out one line: the painter's resolved font, its direction.
        const QFont previous = painter->font();
        painter->setFont(font);
        QTextLayout layout(text, painter->font(), painter->device());
        painter->setFont(previous);
        QTextOption option;
        option.setTextDirection(painter->layoutDirection());
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        Widths::Runs entry;
        if (line.isValid()) {
            entry.runs = layout.glyphRuns();
            entry.baseline = line.y() + line.ascent();
        }
        if (table->runs.size() >= MaxTextsPerFont)
            table->runs.clear();
        found = table->runs.insert(text, entry);
    }
    baseline = found->baseline;
    return &found->runs;
}
