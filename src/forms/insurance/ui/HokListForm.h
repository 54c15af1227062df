#pragma once
// The premium tally screen "自賠責保険料集計表": the payment period and the insurer, the tally page by page
// with its subtotals and totals, the entries of the sheet that no record holds (seven-day count, transfer
// fee, spoiled certificates and remarks of each page, remittance date), and the print and preview of the
// sheets. The widget builds the controls, lets each hand the value the clerk gives it into the snapshot,
// runs the rules of hoklist_screen and shows the snapshot again.

#include "forms/insurance/hoklist_screen.h"
#include "lmstool/ui/screen.h"

#include <array>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace lm
{
class CSComboBox;
class ImDate;
class ImNumber;
class Preview;
class RowsModel;
} // namespace lm

namespace lm::forms
{

class HokListForm : public Screen
{
    Q_OBJECT
public:
    HokListForm();
    ~HokListForm() override;

    void Form_Load() override;
    void Form_Unload(int& cancel) override;

    void SSCommand1_Click(int index);
    void SSCommand2_Click(int index);
    void SSCommand3_Click(int index);
    void SSCommand4_Click(int index);
    void Combo1_Click(int index);
    void Preview_PrevBtnClick(int BtnNo);

    const HokListSnap& snapshot() const { return snap_; }
    bool filled() const { return opened_; }
    Preview* preview() const { return preview_.get(); }
    // The text of remarks (0) or spoiled certificate n (1-7) as shown.
    QString pageText(int index) const;
    void setPageText(int index, const QString& text);

    QLabel* SSPanel2 = nullptr; // loading notice
    std::array<ImDate*, 3> ImDate1{};
    std::array<QPushButton*, 4> SSCommand4{};
    CSComboBox* Combo1 = nullptr;
    QCheckBox* SSCheck1 = nullptr;
    std::array<QPushButton*, 2> SSCommand1{};
    QPlainTextEdit* ImText2 = nullptr;
    QLabel* SSPanel1 = nullptr;
    std::array<QGroupBox*, 6> SSFrame1{};
    QTableView* TDBGrid1 = nullptr;
    std::array<ImNumber*, 9> ImNumber1{};
    QPlainTextEdit* remarks = nullptr; // ImText1(0)
    std::array<QWidget*, 8> ImText1{}; // 0 the remarks, 1-7 spoiled certificates
    std::array<QPushButton*, 2> SSCommand2{};
    std::array<QPushButton*, 3> SSCommand3{};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    QWidget* buildConditions();
    QWidget* buildTally();
    QWidget* buildTotals();
    void wire();
    void open();
    // The insurer chosen from the list stands only while the name typed is its name.
    void settleInsurer();
    void apply();
    void search();
    void printOnPaper();
    void closeScreen();
    void closeByOutcome() override { closeScreen(); }

    HokListSnap snap_;
    HokListSettings set_;
    std::unique_ptr<Preview> preview_;
    RowsModel* grid_ = nullptr;
    int previewPage_ = 1;
    bool applying_ = false;
    bool opened_ = false;
    bool closing_ = false;
};

} // namespace lm::forms
