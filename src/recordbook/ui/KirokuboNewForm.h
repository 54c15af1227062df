#pragma once
// The record-book print screen "記録簿印字": one job, the sections to print, the dates, names, mileages,
// brake locks, fuel tanks and その他 remark the book needs, and the print, preview and mode buttons. The
// rules live in the recordbook modules; this class builds the controls, lets each hand its value into the
// state as it changes, forwards their events and shows the state back.

#include "controls/form_helpers.h"
#include "recordbook/book_dates.h"
#include "recordbook/print_command.h"
#include "recordbook/ui/book_form.h"

#include <QColor>
#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lm
{
class ClearableOption;
class ImDate;
class ImNumber;
} // namespace lm

namespace lm::recordbook
{

class KirokuboNewForm : public BookForm
{
    Q_OBJECT
public:
    // The photo program is reached through `companions`, which the program hands in when it registers
    // the screen.
    explicit KirokuboNewForm(CompanionPorts companions = {});
    ~KirokuboNewForm() override;

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Form_Activate() override;

    void SSCommand1_Click(int index) override;
    void SSCheck0_Click(int index);
    void SSCheck1_Click(int index);
    void SSCheck3_Click();
    void SSPanel2_Click(int index);
    void imDate1_LostFocus(int index);
    void ImNumber1_Change(int index);
    void Combo1_GotFocus(int index);
    void Combo1_Click(int index);
    void imText2_GotFocus();
    // The colour of a box the print cannot do without while it is empty.
    static inline const QColor kRequiredColour = kRequiredBack;

    QPushButton* SSCommand1(int i) const { return SSCommand1_[size_t(i)]; }
    QCheckBox* SSCheck0(int i) const { return SSCheck0_[size_t(i)]; }
    QCheckBox* SSCheck1(int i) const { return SSCheck1_[size_t(i)]; }
    QCheckBox* SSCheck3() const { return SSCheck3_; }
    QPushButton* SSPanel2(int i) const { return SSPanel2_[size_t(i)]; }
    ImDate* imDate1(int i) const { return imDate1_[size_t(i)]; }
    ImNumber* ImNumber1(int i) const { return ImNumber1_[size_t(i)]; }
    QComboBox* Combo1(int i) const { return Combo1_[size_t(i)]; }
    QLineEdit* imText2() const { return imText2_; }
    QLineEdit* imText1(int i) const { return imText1_[size_t(i)]; }
    QLabel* SSPanel1() const { return SSPanel1_; }
    ClearableOption* SSOption3(int i) const { return SSOption3_[size_t(i)]; }
    ClearableOption* SSOption4(int i) const { return SSOption4_[size_t(i)]; }
    ClearableOption* SSOption5(int i) const { return SSOption5_[size_t(i)]; }
    const BookScreen& state() const { return s_; }
    // The first activation has read the job and set the screen up.
    bool ready() const { return activated_ && !loading_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void showJob();
    void rereadAfterSheet();
    void showSelection();
    void followValues();
    void markRequired();
    void switchMode();
    DateInputs dateInputs() const;

    BookScreen s_;
    const CompanionPorts companions_;
    bool loading_ = true;
    bool odoUpdating_ = false;

    QLabel* SSPanel1_ = nullptr;
    std::array<QGroupBox*, 20> SSFrame1_{};
    QGroupBox* SSFrame2_ = nullptr;
    std::array<QPushButton*, 7> SSCommand1_{};
    std::array<QCheckBox*, 6> SSCheck0_{};
    std::array<QCheckBox*, 13> SSCheck1_{};
    QCheckBox* SSCheck3_ = nullptr;
    std::array<QPushButton*, 6> SSPanel2_{};
    std::array<ImDate*, 5> imDate1_{};
    std::array<ImNumber*, 5> ImNumber1_{};
    std::array<QComboBox*, 4> Combo1_{};
    std::array<QLineEdit*, 2> imText1_{};
    QLineEdit* imText2_ = nullptr;
    std::array<ClearableOption*, 2> SSOption3_{}, SSOption4_{}, SSOption5_{};
};

} // namespace lm::recordbook
