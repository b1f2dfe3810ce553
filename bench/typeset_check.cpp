// Writes what the formula corpus gives, so that two builds can be compared formula by formula:
//   typeset_check write DIR     the parse tree of every formula (archive bytes and text), its extents in two
//                               fonts, and formula sheets as PNG (40 formulas a sheet, at 100 dpi);
//   typeset_check compare A B   the same files of two runs; lists what differs, exit status 1 when anything does.
#include "FormulaCorpus.h"

#include "CArchive.h"
#include "CString.h"
#include "MathFonts.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTextStream>
#include <QtGui/QGuiApplication>

#include <cstdio>

namespace {

// Sets both the height of a sheet image and the step from one sheet to the next, so the two agree.
// A run made with another value puts formulas on other sheets, and its pictures cannot be compared
// with earlier ones.
constexpr int SheetRows = 40;

// The archive is closed before the buffer is read, so the returned bytes are those of a finished
// archive.
QByteArray TreeBytes(const MExpression& e)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, ArchiveStore);
    WriteExpression(ar, e);
    ar.Close();
    return buffer.data();
}

QString ExtentText(const MPrintExtent& e)
{
    return QStringLiteral("%1 %2 %3").arg(e.width).arg(e.height).arg(e.depth);
}

// Replaces what an earlier run left at the path. Gives false when the file cannot be opened or the
// write reports an error.
bool WriteFile(const QString& path, const QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(text.toUtf8());
    return file.error() == QFileDevice::NoError;
}

// One sheet: each formula measured, then drawn on its own row; the extents of both calls and the pen's advance.
bool WriteSheet(const std::vector<std::string>& lines, size_t first, double zoom, const QFont& font,
                const QString& path, QString& extents)
{
    const int rowTwips = 1300;
    // At zoom 1, 40 rows of 1300 twips are 52000 twips, which at 1440 twips to the inch and 100
    // pixels to the inch make 3611 whole pixels, plus 20 spare. A last sheet with fewer formulas
    // keeps this height.
    const int pixels = int(100 * zoom * rowTwips * SheetRows / 1440) + 20;
    FormulaPage page(int(100 * zoom * 12), pixels, zoom);
    for (size_t i = first; i < lines.size() && i < first + SheetRows; ++i) {
        MExpression e(lines[i].c_str());
        // Measuring takes no pen. Its extent is kept beside that of the drawing call, so a change
        // that affects just one of the two calls still shows in extents.txt.
        const MPrintExtent measured = e.PrintWithFont(page.painter.get(), nullptr, &font, MPrintFlags::Measure());
        // Heights run downwards as negative numbers: row 0 has its baseline at -700, row 1 at
        // -2000 and row 39 at -51400, inside the 52000 twips of the page. The row is cast to int
        // before it is multiplied, so the sum stays signed.
        const int baseline = -700 - int(i - first) * rowTwips;
        MPenPosition pen(150, baseline);
        const MPrintExtent drawn = e.PrintWithFont(page.painter.get(), &pen, &font, MPrintFlags::Draw());
        // The drawing call moves the pen, so pen.x less its starting 150 is the advance.
        extents += QStringLiteral("%1 %2 | %3 | %4\n").arg(i).arg(ExtentText(measured), ExtentText(drawn))
                       .arg(pen.x - 150);
    }
    // Painting has to be finished before the image under the painter is saved.
    page.painter->end();
    return page.image.save(path);
}

// Gives 0 on success and 2 on failure, which keeps a failed run apart from the 1 that Compare
// returns for a difference. The text files are written last, so a failure on a sheet leaves the
// directory without new ones.
int Write(const QString& dir)
{
    const std::vector<std::string> lines = ReadFormulaLines(WS_BENCH_FORMULAS);
    if (lines.empty() || !QDir().mkpath(dir)) {
        std::fprintf(stderr, "no formulas, or %s cannot be made\n", qPrintable(dir));
        return 2;
    }
    QString trees;
    for (size_t i = 0; i < lines.size(); ++i) {
        const MExpression e(lines[i].c_str());
        trees += QStringLiteral("%1 %2 %3\n").arg(i).arg(QString::fromLatin1(TreeBytes(e).toHex()),
                                                         QString::fromUtf8(e.ToText().GetString()));
    }
    QFont script = ScriptFont(*DefaultMathFont());
    QString extents;
    int sheets = 0;
    // With 45 formulas this makes sheets 000 and 001, starting at formulas 0 and 40. Both fonts
    // append to the same extents text, so it holds formulas 0 to 39 in the normal font, the same
    // numbers in the script font, then 40 to 44 twice. Changing this order changes every later
    // line of the comparison.
    for (size_t first = 0; first < lines.size(); first += SheetRows, ++sheets) {
        const QString n = QStringLiteral("%1").arg(sheets, 3, 10, QLatin1Char('0'));
        if (!WriteSheet(lines, first, 1.0, *DefaultMathFont(), QDir(dir).filePath("sheet-" + n + ".png"), extents)
            || !WriteSheet(lines, first, 1.0, script, QDir(dir).filePath("small-" + n + ".png"), extents)) {
            std::fprintf(stderr, "cannot write sheet %d\n", sheets);
            return 2;
        }
    }
    if (!WriteFile(QDir(dir).filePath("trees.txt"), trees) || !WriteFile(QDir(dir).filePath("extents.txt"), extents))
        return 2;
    std::printf("%zu formulas, %d sheets in each size: %s\n", lines.size(), sheets, qPrintable(dir));
    return 0;
}

// Splitting keeps the empty piece after the last line break, so a file of 100 lines gives 101
// entries. A file that cannot be opened gives an empty list.
QStringList ReadLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

int CompareText(const QString& a, const QString& b, const char* what)
{
    const QStringList x = ReadLines(a), y = ReadLines(b);
    // Unequal line counts count as one difference, however many lines are extra, because the loop
    // stops at the shorter list. That one also uses up one of the five printed places: with
    // unequal counts and six differing pairs, four pairs are printed and 7 is returned.
    int differences = x.size() == y.size() ? 0 : 1;
    for (int i = 0; i < x.size() && i < y.size(); ++i) {
        if (x[i] != y[i] && ++differences <= 5)
            std::printf("%s differ:\n  %s\n  %s\n", what, qPrintable(x[i].left(200)), qPrintable(y[i].left(200)));
    }
    std::printf("%s: %d lines, %d differ\n", what, int(x.size()), differences);
    return differences;
}

int Compare(const QString& a, const QString& b)
{
    int differences = CompareText(QDir(a).filePath("trees.txt"), QDir(b).filePath("trees.txt"), "trees");
    differences += CompareText(QDir(a).filePath("extents.txt"), QDir(b).filePath("extents.txt"), "extents");
    const QStringList images = QDir(a).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    // A first directory without pictures counts as a difference, so a wrong path does not pass as
    // equal.
    int differentImages = images.isEmpty() ? 1 : 0;
    for (const QString& name : images) {
        const QImage x(QDir(a).filePath(name)), y(QDir(b).filePath(name));
        // A picture that the second directory lacks loads as a null image and so differs from a
        // readable one. Both are brought to one pixel format first, because images of different
        // formats never compare equal.
        if (x.isNull() || x.convertToFormat(QImage::Format_ARGB32) != y.convertToFormat(QImage::Format_ARGB32)) {
            if (++differentImages <= 5)
                std::printf("pixels differ: %s\n", qPrintable(name));
        }
    }
    std::printf("images: %d compared, %d differ\n", int(images.size()), differentImages);
    return differences + differentImages == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while the application object is built, so this has to come
    // first; no display is then needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The arguments include the program name, hence 3 for a command with one directory and 4 for
    // one with two.
    if (args.size() == 3 && args[1] == QLatin1String("write"))
        return Write(args[2]);
    if (args.size() == 4 && args[1] == QLatin1String("compare"))
        return Compare(args[2], args[3]);
    std::fprintf(stderr, "usage: typeset_check write DIR | typeset_check compare DIR DIR\n");
    return 2;
}
