#pragma once
// 印字環境-用紙ｻｲｽﾞ設定: the paper of every document, for printing (edited) and for the preview (shown).
// The printing grid edits the paper table in memory; 登録 writes both tables in one batch and reloads,
// 中断 reloads them from the file, 初期値 puts the built-in sizes back.

#include "setup/prtini_paper.h"
#include "setup/ui/PrtIniFrame.h"

class QLabel;
class QPlainTextEdit;
class QTableWidget;

namespace lm::setup
{

class PrtIniForm2 : public PrtIniFrame
{
    Q_OBJECT
public:
    PrtIniForm2();

    void SSCommand1_Click(int index) override;
    // A paper chosen in column 1, or a direction, width or length committed in columns 3 to 5.
    void TDBGrid1_Change(int row, int column);
    const PaperScreenState& state() const { return st_; }

    QTableWidget* TDBGrid1 = nullptr;
    QTableWidget* TDBGrid2 = nullptr;
    QLabel* Label1 = nullptr;
    QPlainTextEdit* imText1 = nullptr;

protected:
    void fill() override;
    ScreenOutcome<> registerAll() override;
    QList<ini::ProfileKey> shownKeys() override;
    void cancel() override;
    void afterTabSwitch(int tab) override;
    // The sizes edited in the grid (or set back to the printer's) count as entries as well.
    bool hasUnsavedEntries() const override;

private:
    void showRows(QTableWidget* grid, const QList<PaperRow>& rows, bool editable);

    PaperScreenState st_;
    bool showing_ = false; // the grid is being filled by the screen, not edited
};

} // namespace lm::setup
