// MPrintTestPages: the typesetting diagnostic pages: sample rows beside their measured boxes and metrics.
#pragma once

#include <QtCore/QString>

class MPrintable;
class QFont;
class QPainter;
class QPrinter;
struct MPenPosition;

// Page chooser indexes beyond the single pages 1..24.
namespace PrintTestIndex {
inline constexpr int FirstPage = 1;
inline constexpr int LastPage = 24;
inline constexpr int AllPages = 26;
inline constexpr int StyleStrategies = 27;
} // namespace PrintTestIndex

// Page units are twips with y up; the pen is the left end of the row's baseline and moves down a row.
void DrawTestTextRow(QPainter* painter, const QFont& font, const QString& text, MPenPosition* pen);
// The object's top lies at the pen's y.
void DrawTestObjectRow(QPainter* painter, MPrintable* object, MPenPosition* pen);

// "Qt <version> (<platform>) - <page name> Print Test" for 1..24, else an empty text.
QString PrintTestPageTitle(int index);
// Draws page 1..24 on a painter prepared for page units; false (nothing drawn) for any other index.
bool DrawPrintTestPage(QPainter* painter, int index);
// What the page chooser's index prints: one page, every page (26), the style-strategy series (27), or
// nothing. Starts on the printer's current page.
void DrawPrintTestSelection(QPrinter* printer, QPainter* painter, int index);
