#pragma once
// The small-master window "各種マスター保守": one kind at a time from the kind list, its rows in the grid,
// the current row in the entry fields, and 変更, 削除 and 追加 through the entry dialog (the weight-tax
// amounts are changed in place).

#include "lmstool/ui/screen.h"
#include "masters/small_master_flow.h"

#include <array>
#include <memory>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QTimer;

namespace lm
{
class ImNumber;
}

namespace lm::masters
{

class MasterEditDialog;

class OtherMstForm : public Screen
{
    Q_OBJECT
public:
    explicit OtherMstForm(QWidget* parent = nullptr);
    ~OtherMstForm() override;

    void Form_Load() override;
    // The kind, tab or list it opens on, handed over before it loads.
    void prepare(const HandOverOf<ScreenId::OtherMstForm>& open) { snap_.openKind = int(open.mode); }
    void Form_Unload(int& cancel) override;
    void Form_FirstActivate();

    void Combo1_Click();
    void SSCommand1_Click(int index);
    void TDBGrid1_RowColChange();
    void imText1_LostFocus(int index);

    QComboBox* Combo1 = nullptr;
    QTableView* TDBGrid1 = nullptr;
    QLineEdit* imText2 = nullptr;
    std::array<QLineEdit*, 3> imText1{};
    std::array<ImNumber*, 3> ImNumber1{};
    std::array<QLabel*, 4> Label1{};
    std::array<QPushButton*, 3> SSCommand1{};
    QPushButton* SSCommand2 = nullptr;
    QLabel* SSPanel1 = nullptr;
    QFrame* outerFrame = nullptr;
    QGroupBox* entryFrame = nullptr;
    QGroupBox* listFrame = nullptr;
    std::array<QFrame*, 2> Line1{};
    std::unique_ptr<MasterEditDialog> MstEditor;

    const SmShown& shown() const { return snap_.shown; }
    const QVector<SmKindEntry>& kindList() const { return snap_.list; }

protected:
    // A database that could not be read closes the window as its close box does.
    void closeByOutcome() override;
    // The kind's rows read again, the grid on the row the command wrote.
    void reloadShown() override;
    void showEvent(QShowEvent* event) override;

private:
    void fillCombo();
    // The kind list as the state holds it, standing on the kind shown.
    void showKinds();
    QLineEdit* field(SmField f) const;
    void layoutFor(int kind);
    // Everything below the entry fields raised by dy twips from the design places.
    void raiseLowerArea(int dy);
    bool loadRows();
    QVariant cell(int row, int column) const;
    void applyRule(SmField field, const QVariant& value, const QVariant& stored = {});
    // The change rule of number field `index` for its number `value`.
    void numberRule(int index, const QVariant& value);
    // The grid on the row whose code column shows `key` (nothing known: it stays where it is).
    void findRow(const std::optional<QString>& key);
    void runDialog(int operation);
    QString codeText() const;
    void setButtons(bool enabled);

    OtherMstSnapshot snap_;
    QStandardItemModel* model_ = nullptr;
    QTimer* holdRefresh_ = nullptr;
};

} // namespace lm::masters
