// MCustomQuestionOptions: the editor of a custom question: its texts, form, graphs, insert menus and preview.
#pragma once

#include "MCustomQuestionEditor.h"

#include <QtCore/QPair>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QVector>

#include <memory>

class MMathTextSyntaxHighlighter;
class MResizingPlainTextEdit;
class QAction;
class QIcon;
class QMenu;

namespace Ui {
class MCustomQuestionOptions;
}

// The record copy of the base is what the controls exchange with; the set makes its question from it.
// The texts remake the preview once the editor has been shown; the directions never do. A note under
// the directions names every part of the texts that the markup reader cannot read as written and
// every choice filled in that the question will not print, checked again on every edit.
class MCustomQuestionOptions : public MCustomQuestionEditor
{
    Q_OBJECT

public:
    // A menu entry: its translated label and the markup it inserts.
    using PaletteEntry = QPair<QString, QString>;
    struct PaletteMenu
    {
        QString title;
        QVector<PaletteEntry> entries;
    };
    struct Palette
    {
        QVector<PaletteEntry> symbols;
        QVector<PaletteMenu> math;
    };

    explicit MCustomQuestionOptions(QWidget* parent = nullptr);
    ~MCustomQuestionOptions() override;

    Ui::MCustomQuestionOptions* form() const { return ui.get(); }
    QMenu* symbolMenu() const { return m_symbolMenu; }
    QMenu* mathMenu() const { return m_mathMenu; }
    QWidget* insertTarget() const { return m_insertTarget; }
    int devicePixelRatioAtStart() const { return m_pixelRatio; }
    // The note shown under the directions; empty when every text reads and every choice prints.
    QString markupNote() const;

    // ---- Overrides
    bool eventFilter(QObject* watched, QEvent* event) override;
    void DoDataExchange(CDataExchange* dx) override;
    void initialUpdate() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    // ---- The snippet palette (MCustomQuestionOptionsPalette.cpp)
    // Filled once per process, on the first call.
    static void BuildPalette();
    static const Palette& MathPalette();
    // This editor's two menus, on its first show; later calls do nothing.
    void BuildInsertMenus();
    // Pictures of logical size times the ratio, in device pixels, marked with the ratio.
    static QIcon MakeTextIcon(const QString& text, const QSize& size, int ratio);
    static QIcon MakeMathIcon(const QString& snippet, const QSize& size, int ratio);

    // ---- Examples (MCustomQuestionOptionsExamples.cpp)
    // Loads an example into the record copy and the controls, as the Example button does.
    void loadExample(int r);
    // A new run: no example shown before.
    static void ForgetExamples();

public slots:
    void optionsChanged() override;

protected:
    void showEvent(QShowEvent* event) override;

protected slots:
    void insertMathAction(QAction* action);

private slots:
    void on_configGraph_clicked();
    void on_answerConfigGraph_clicked();
    void on_choiceAConfigGraph_clicked();
    void on_choiceBConfigGraph_clicked();
    void on_choiceCConfigGraph_clicked();
    void on_choiceDConfigGraph_clicked();
    void on_example_clicked();
    void on_help_clicked();

private:
    // The entry's graph through the choice graph dialog; entry 0 is the answer.
    void ConfigureEntryGraph(int entry);
    void AddSymbolMenuEntry(const PaletteEntry& entry);
    void AddPaletteEntry(QMenu* submenu, const PaletteEntry& entry);
    void UpdateMarkupNote();
    QList<MResizingPlainTextEdit*> TextEditors() const;

    std::unique_ptr<Ui::MCustomQuestionOptions> ui;
    int m_pixelRatio;
    // Top-level menus without parent: owned here.
    QMenu* m_symbolMenu = nullptr;
    QMenu* m_mathMenu = nullptr;
    QPointer<QWidget> m_insertTarget;
    QVector<MMathTextSyntaxHighlighter*> m_highlighters;
    bool m_shownOnce = false;
};
