// MFileDialogs: the open and save file-name questions, through one installable instance.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

class QWidget;

// The default instance shows the toolkit's file dialogs; tests install one with prepared paths.
class MFileDialogs
{
public:
    virtual ~MFileDialogs() = default;

    // The installed instance, or the toolkit's one when none is installed.
    static MFileDialogs* Current();
    // Null goes back to the toolkit's instance. The caller keeps ownership.
    static void SetCurrent(MFileDialogs* dialogs);

    // An empty name when the user cancels. selectedFilter (when given) is read and set.
    virtual QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& directory,
                                    const QString& filter, QString* selectedFilter) = 0;
    virtual QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& directory,
                                    const QString& filter, QString* selectedFilter) = 0;
    // Several existing files at once; an empty list when the user cancels.
    virtual QStringList GetOpenFileNames(QWidget* parent, const QString& caption, const QString& directory,
                                         const QString& filter, QString* selectedFilter) = 0;
};

// The chosen name with "." and the extension added unless its last suffix already is that extension in any
// case, so that the file opens by a double click: "Quiz 3.v2" becomes "Quiz 3.v2.pdf", "Out.PDF" stays.
QString WithFileExtension(const QString& fileName, const QString& extension);
// The dialog asked about replacing the name as chosen, not the one completed from it: where they differ and a
// file of the completed name exists, asks (title: caption) whether to replace it. False when it is kept.
bool MayReplaceCompletedName(QWidget* parent, const QString& caption, const QString& chosen,
                             const QString& completed);
// The PDF file a chosen name writes: the name with ".pdf" (WithFileExtension), refused when nothing comes before
// the extension or its folder cannot take the file, and asked about (MayReplaceCompletedName) before a file of the
// completed name is replaced; nothing is written here. Empty, the user told why, when nothing is to be written.
QString PdfFileToWrite(QWidget* parent, const QString& caption, const QString& chosen);
// "Unable to Write PDF": the file and the reason it could not be written.
void ReportUnwritablePdf(QWidget* parent, const QString& fileName, const QString& reason);

// QFileDialog::getOpenFileName, getSaveFileName and getOpenFileNames.
class MQtFileDialogs : public MFileDialogs
{
public:
    QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& directory,
                            const QString& filter, QString* selectedFilter) override;
    QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& directory,
                            const QString& filter, QString* selectedFilter) override;
    QStringList GetOpenFileNames(QWidget* parent, const QString& caption, const QString& directory,
                                 const QString& filter, QString* selectedFilter) override;
};
