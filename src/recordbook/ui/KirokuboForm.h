#pragma once
// The record-book print screen of regulation edition 1 "記録簿印字": the job's dates, inspector and chief
// mechanic, mileages, fuel tanks, brake locks and その他 text, the choice of what the vehicle-data page
// prints, and the print, preview, batch and request buttons. The rules live in older_screen and
// older_print; this class builds the controls, lets each hand its value into the state as it changes,
// forwards their events and shows the state back.

#include "recordbook/older_print.h"
#include "recordbook/older_screen.h"
#include "recordbook/ui/book_form.h"

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace lm
{
class ClearableOption;
class ImDate;
class ImNumber;
} // namespace lm

namespace lm::recordbook
{

class KirokuboForm : public BookForm
{
    Q_OBJECT
public:
    KirokuboForm();
    ~KirokuboForm() override;

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Form_Activate() override;

    void SSCommand1_Click(int index) override;
    void SSOption1_Click(int index);
    void SSOption2_Click(int index);
    void SSCheck1_Click(int index);
    void SSCheck2_Click(int index);
    void SSCheck3_Click();
    void SSPanel2_Click(int index);
    void ImNumber1_Change(int index);
    void imText2_GotFocus();

    QPushButton* SSCommand1(int i) const { return SSCommand1_[size_t(i)]; }
    QRadioButton* SSOption1(int i) const { return SSOption1_[size_t(i)]; }
    QRadioButton* SSOption2(int i) const { return SSOption2_[size_t(i)]; }
    QCheckBox* SSCheck1(int i) const { return SSCheck1_[size_t(i)]; }
    QCheckBox* SSCheck2(int i) const { return SSCheck2_[size_t(i)]; }
    QCheckBox* SSCheck3() const { return SSCheck3_; }
    QPushButton* SSPanel2(int i) const { return SSPanel2_[size_t(i)]; }
    QGroupBox* SSFrame1(int i) const { return SSFrame1_[size_t(i)]; }
    ImDate* imDate1(int i) const { return imDate1_[size_t(i)]; }
    ImNumber* ImNumber1(int i) const { return ImNumber1_[size_t(i)]; }
    QComboBox* Combo1(int i) const { return Combo1_[size_t(i)]; }
    QLineEdit* imText1(int i) const { return imText1_[size_t(i)]; }
    QLineEdit* imText2() const { return imText2_; }
    const older::OlderScreen& state() const { return s_; }
    const older::OlderJob& job() const { return job_; }
    // The first activation has read the job and set the screen up.
    bool ready() const { return activated_ && !s_.FirstActivate; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void followValues();
    void apply();
    void showLists();
    void requests();

    older::OlderJob job_;
    older::OlderScreen s_;
    older::OlderTexts texts_;
    bool applying_ = false;

    QLabel* SSPanel1_ = nullptr;
    std::array<QGroupBox*, 20> SSFrame1_{};
    QGroupBox* SSFrame2_ = nullptr;
    std::array<QPushButton*, 6> SSCommand1_{};
    std::array<QRadioButton*, 3> SSOption1_{}, SSOption2_{};
    std::array<ClearableOption*, 2> SSOption3_{}, SSOption4_{};
    std::array<QCheckBox*, 13> SSCheck1_{};
    std::array<QCheckBox*, 2> SSCheck2_{};
    QCheckBox* SSCheck3_ = nullptr;
    std::array<QPushButton*, 6> SSPanel2_{};
    std::array<ImDate*, 4> imDate1_{};
    std::array<ImNumber*, 5> ImNumber1_{};
    std::array<QComboBox*, 2> Combo1_{};
    std::array<QLineEdit*, 2> imText1_{};
    QLineEdit* imText2_ = nullptr;
};

} // namespace lm::recordbook
