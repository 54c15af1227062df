#pragma once
// 各種コードの関連付け: the identification rules (自/事・用途・種別, 記録簿) and the exhaust-gas relations
// (identification symbols and fuels of each regulation and opacity meter kind) of SYSINIT.ini, edited list
// by list through the code-entry dialog and the check cells of the grids, beside the criteria in force.
// The widget shows the snapshot of code_def in grids over one model per list and forwards the events.

#include "lmstool/ui/screen.h"
#include "setup/code_def.h"

#include <QPointer>
#include <array>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QTabWidget;
class QTableView;

namespace lm
{
class CSComboBox;
class CodeEntryDialog;
} // namespace lm

namespace lm::setup
{

class CodeTableModel;

class CodeDefForm : public Screen
{
    Q_OBJECT
public:
    CodeDefForm();
    ~CodeDefForm() override;

    void Form_Load() override;
    void Form_Activate();
    // A tab's list changed and not registered (CodeDef_Unsaved).
    bool hasUnsavedEntries() const override;

    void Combo1_Click(int index);
    void SSCommand1_Click(int index);
    void SSCommand2_Click(int index);
    void SSCheck1_Click(int index);
    void SSTab1_Click(int previousTab);

    CodeDefSnapshot& snapshot() { return snap_; }
    // A check cell toggled or a cell edited in a grid (the models call these).
    void cellToggled(int list, int row, int column, bool on);
    bool cellEdited(int list, int row, int column, const QString& value);

    QTabWidget* SSTab1 = nullptr;
    std::array<CSComboBox*, 5> Combo1{};
    std::array<QTableView*, kCodeLists> TDBGrid1{};
    std::array<QPushButton*, 25> SSCommand2{};
    std::array<QPushButton*, 2> SSCommand1{};
    std::array<QCheckBox*, 6> SSCheck1{};
    std::array<QGroupBox*, 6> frames{}; // lists 0, 1, 2, 3, the regulations' outer frame and its inner one
    QGroupBox* opacityFrame = nullptr;
    QPointer<CodeEntryDialog> codeEntry;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    QGroupBox* listFrame(QWidget* parent, int list, const QString& caption, const QString& label);
    void refresh(int list);
    void refreshAll();
    void focusGrid(int list);
    // The dialog for a list's 追加 or 変更: its text, "@" when cancelled.
    QString askEntry(int kind, const QString& text);

    CodeDefSnapshot snap_;
    std::array<CodeTableModel*, kCodeLists> models_{};
    bool firstActivation_ = false;
    bool applying_ = false;
};

} // namespace lm::setup
