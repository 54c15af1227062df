#pragma once
// The master maintenance screen "作業マスター&部品マスター保守" in its four modes (work, parts, visual items,
// request items, by mode): the category list, the rows of the chosen table with their count, the
// current row in the boxes, and 変更, 削除, 追加 through the master entry dialog (a mark work table's
// instruction and labour are changed on the screen itself).

#include "lmstool/ui/MasterEntryDialog.h"
#include "lmstool/ui/screen.h"
#include "masters/bs_master_rules.h"

#include <array>
#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace lm
{
class CSComboBox;
class ImNumber;
class ImText;
class LvChoice;
class MasterEntryDialog;
} // namespace lm

namespace lm::masters
{

class BSMstForm : public Screen
{
    Q_OBJECT
public:
    // A mark work row's name or fee typed and not changed with 変更.
    bool hasUnsavedEntries() const override;
    BSMstForm();
    ~BSMstForm() override;
    void Form_Load() override;
    // The kind, tab or list it opens on, handed over before it loads.
    void prepare(const HandOverOf<ScreenId::BSMstForm>& open) { bs.openMode = int(open.mode); }
    void Form_Unload(int& cancel) override;
    void Form_Activate();

    void CSComboBox1_Click();
    void RowColChange();
    void HeadClick(int column);
    void boxChanged();
    void SSCommand1_Click(int index);

    // How an add, change or delete reaches the entry dialog (the dialog itself unless a caller replaces it).
    std::function<MasterEntryDialog::Answer(const MasterEntryDialog::Request&)> runEntryDialog;

    const QVector<MasterRow>& rows() const { return bs.rows; }
    const QString& currentTable() const { return bs.CurTable; }
    const QString& sortField() const { return bs.SortField; }
    const BsSettings& settingsInUse() const { return bs.set; }

    CSComboBox* CSComboBox1 = nullptr;
    QTableWidget* TDBGrid1 = nullptr;
    std::array<ImText*, 2> ImText1{};
    ImNumber* ImNumber1 = nullptr;
    std::array<LvChoice*, 5> LvCheck1{};
    std::array<QPushButton*, 3> SSCommand1{};
    std::array<QPushButton*, 3> SSCommand2{};
    std::array<QGroupBox*, 3> SSFrame1{};
    std::array<QLabel*, 3> Label1{}; // code, name and price box labels
    QLabel* SSPanel1 = nullptr;
    QLabel* SSPanel2 = nullptr;

private:
    void build();
    // The category list as the state holds it, standing on its entry.
    void showCategories();
    // The state's rows in the grid (on the first), their count and the flags' boxes.
    void showRows();
    void selectCode(const std::optional<QString>& code);
    void runDialog(int operation);
    void changeMarkWork();
    void closeScreen();
    // An outcome's close waits for the handler that asked for it to return.
    void closeByOutcome() override;
    // The rows the flow read shown again, the grid on the row it names (`standOn`).
    void reloadShown() override;
    bool markTable() const { return BsMst_IsMarkWorkTable(bs.CurTable); }
    QString masterPath() const;

    BsScreen bs; // the screen's state
    MasterEntryDialog* dialog_ = nullptr;
    bool closed_ = false;
};

} // namespace lm::masters
