// PdfTools: what the poppler tools say about a PDF file: its page count, a field of its information, a page's text.
#pragma once

#include <QtCore/QString>

// True when pdfinfo, pdftotext and pdftoppm can be run.
bool PdfToolsPresent();
// -1 when the file is no PDF.
int PdfPages(const QString& path);
// The value of a pdfinfo line such as "Title", or an empty text.
QString PdfInfoField(const QString& path, const QString& field);
// The text of one page (1-based), in its layout.
QString PdfPageText(const QString& path, int page);
// Writes each page as prefix-N.png at the resolution asked; the paths written, in page order.
QStringList PdfPagePictures(const QString& path, const QString& prefix, int dpi);
