#pragma once
// The estimate settings screen "概算見積各種設定": the five item masters (entry area, kind list and the
// rows of the chosen master) on its first page, the [概算見積] settings on its second, and the preview
// and print of the settings list.

#include "estimates/est_set_screen.h"
#include "lmstool/ui/screen.h"

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStandardItemModel;
class QTabWidget;
class QTableView;

namespace lm
{
class ImNumber;
class ImText;
class Preview;
} // namespace lm

namespace lm::estimates
{

class EnterKeys;

class MitsumoriSetForm : public Screen
{
    Q_OBJECT
public:
    MitsumoriSetForm();
    ~MitsumoriSetForm() override;

    void Form_Load() override;
    void Form_Activate();
    void Form_Unload(int& cancel) override;
    void Combo1_Click();
    void SSCommand1_Click(int index);
    void SSCommand3_Click(int index);
    void SSTab1_Click();
    void TDBGrid1_RowColChange();
    void Preview_PrevBtnClick(int btnNo);

    bool closed() const { return closed_; }
    Preview* preview() const { return preview_.get(); }
    int kind() const { return set.EstSetKind; }

    // Controls, by the names and indexes of the screen.
    QTabWidget* SSTab1 = nullptr;
    std::array<QGroupBox*, 6> SSFrame1{};
    std::array<ImText*, 1> ImText1{};
    QPlainTextEdit* ImText1_1 = nullptr; // the business-name lines
    std::array<ImNumber*, 6> ImNumber1{};
    std::array<QLabel*, 5> Label1{};
    std::array<QCheckBox*, 2> SSCheck1{};
    std::array<QRadioButton*, 2> SSOption1{};
    std::array<QPushButton*, 5> SSCommand1{};
    std::array<QPushButton*, 2> SSCommand3{};
    QComboBox* Combo1 = nullptr;
    QTableView* TDBGrid1 = nullptr;

private:
    void build();
    QWidget* buildMasters();
    QWidget* buildSettings();
    // The rows shown with `current` current (-1: the entry cleared); the outcome of a master command.
    void showRows(int current);
    void apply(const EstSetOutcome& outcome);
    void clearEntry(bool focus);
    // Reads the chosen master again and makes the row of that name (or that row number) current.
    void requery(const QString& name, int row = -1);
    EstMasterEntry entry() const;
    void openPreview();
    void printList();
    void closeScreen();
    void closeByOutcome() override { closeScreen(); }

    EstSetScreen set; // the screen's state
    QStandardItemModel* model_ = nullptr;
    EnterKeys* keys_ = nullptr;
    std::unique_ptr<Preview> preview_;
    bool closed_ = false;
};

} // namespace lm::estimates
