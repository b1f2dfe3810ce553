// MPrompts: every message box, input box and modal dialog run goes through one installable instance.
#include "MPrompts.h"

#include <QtGui/QTextDocument>
#include <QtWidgets/QDialog>
#include <QtWidgets/QInputDialog>

namespace {

// Routes message boxes, input boxes and modal dialogs to the installed instance or, without one,
// to the toolkit's. The four short forms only add their kind and call the virtual MessageBox, so
// an installed instance receives them too, with the text as the caller wrote it. The toolkit
// instance alone adds word joiners, just before showing the box. The input boxes share one rule: a
// cancelled box hands back what the caller passed in.
MPrompts* g_currentPrompts = nullptr;

// The box may break a line after any hyphen, splitting a word such as a file's extension over two
// lines; a word joiner after a hyphen between letters or digits keeps the word whole. Rich text is
// left alone: its tags may hold hyphens of their own.
QString KeepHyphenatedWordsWhole(const QString& text)
{
    // This test is a guess from the text's look, so plain text that resembles markup also comes
    // back unchanged.
    if (Qt::mightBeRichText(text))
        return text;
    QString kept;
    kept.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        kept += text.at(i);
        // Both neighbours must exist and be letters or digits: "read-only" gets a joiner after its
        // hyphen, while "a - b", "-5" and "x--y" stay as they are. The index checks come first, so
        // that at(i - 1) and at(i + 1) stay inside the text.
        if (text.at(i) == QLatin1Char('-') && i > 0 && i + 1 < text.size() && text.at(i - 1).isLetterOrNumber()
            && text.at(i + 1).isLetterOrNumber())
            kept += QChar(0x2060);
    }
    return kept;
}

} // namespace

MPrompts* MPrompts::Current()
{
    if (g_currentPrompts)
        return g_currentPrompts;
    static MQtPrompts toolkit;
    return &toolkit;
}

void MPrompts::SetCurrent(MPrompts* prompts)
{
    g_currentPrompts = prompts;
}

QMessageBox::StandardButton MPrompts::Information(QWidget* parent, const QString& title, const QString& text,
                                                  QMessageBox::StandardButtons buttons,
                                                  QMessageBox::StandardButton defaultButton)
{
    return MessageBox(Kind::Information, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton MPrompts::Warning(QWidget* parent, const QString& title, const QString& text,
                                              QMessageBox::StandardButtons buttons,
                                              QMessageBox::StandardButton defaultButton)
{
    return MessageBox(Kind::Warning, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton MPrompts::Critical(QWidget* parent, const QString& title, const QString& text,
                                               QMessageBox::StandardButtons buttons,
                                               QMessageBox::StandardButton defaultButton)
{
    return MessageBox(Kind::Critical, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton MPrompts::Question(QWidget* parent, const QString& title, const QString& text,
                                               QMessageBox::StandardButtons buttons,
                                               QMessageBox::StandardButton defaultButton)
{
    return MessageBox(Kind::Question, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton MQtPrompts::MessageBox(Kind kind, QWidget* parent, const QString& title,
                                                   const QString& text, QMessageBox::StandardButtons buttons,
                                                   QMessageBox::StandardButton defaultButton)
{
    // Only the body text is treated; the title goes to the box unchanged.
    const QString shown = KeepHyphenatedWordsWhole(text);
    switch (kind) {
    case Kind::Information:
        return QMessageBox::information(parent, title, shown, buttons, defaultButton);
    case Kind::Warning:
        return QMessageBox::warning(parent, title, shown, buttons, defaultButton);
    case Kind::Critical:
        return QMessageBox::critical(parent, title, shown, buttons, defaultButton);
    case Kind::Question:
        // A question leaves the switch for the return at the end, so that every path returns a
        // button.
        break;
    }
    return QMessageBox::question(parent, title, shown, buttons, defaultButton);
}

int MQtPrompts::ExecDialog(QDialog* dialog)
{
    // A null dialog answers as if the user had cancelled it.
    return dialog ? dialog->exec() : QDialog::Rejected;
}

QString MQtPrompts::GetText(QWidget* parent, const QString& title, const QString& label, const QString& text,
                            bool* ok)
{
    // A flag of its own is needed because ok may be null, and the result depends on the answer
    // either way.
    bool accepted = false;
    const QString answer = QInputDialog::getText(parent, title, label, QLineEdit::Normal, text, &accepted);
    if (ok)
        *ok = accepted;
    // The toolkit returns an empty string on Cancel, so the flag, not the string, decides: an
    // emptied field confirmed with OK does return empty.
    return accepted ? answer : text;
}

int MQtPrompts::GetInt(QWidget* parent, const QString& title, const QString& label, int value, int minimum,
                       int maximum, int step, bool* ok)
{
    bool accepted = false;
    const int answer = QInputDialog::getInt(parent, title, label, value, minimum, maximum, step, &accepted);
    if (ok)
        *ok = accepted;
    // On Cancel the value comes back exactly as passed, even if it lies outside minimum to
    // maximum.
    return accepted ? answer : value;
}
