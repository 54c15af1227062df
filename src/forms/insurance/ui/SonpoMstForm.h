#pragma once
// The insurance-master screen "損保関係": three tabs for the premium tables of 保険料.mdb, the base
// locations and fees of SYSINIT.ini and the insurers of M損保, each with its pick list. The widget builds
// the controls, lets each field hand its value into the snapshot as it changes, runs the rules of
// sonpo_screen and shows the snapshot again.

#include "forms/insurance/sonpo_screen.h"
#include "lmstool/ui/screen.h"

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;

namespace lm
{
class CSComboBox;
class ImDate;
class ImNumber;
class ImText;
class RowsModel;
} // namespace lm

namespace lm::forms
{

class SonpoMstForm : public Screen
{
    Q_OBJECT
public:
    SonpoMstForm();
    ~SonpoMstForm() override;

    void Form_Load() override;
    // The kind, tab or list it opens on, handed over before it loads.
    void prepare(const HandOverOf<ScreenId::SonpoMstForm>& open) { open_ = open; }
    void Form_Unload(int& cancel) override;
    // What a tab's fields hold now and its 登録 has not stored (Sonpo_Unsaved over the fields).
    bool hasUnsavedEntries() const override;

    void SSCommand1_Click(int index);
    void SSCommand2_Click(int index);
    void SSCommand3_Click(int index);

    const SonpoSnap& snapshot() const { return snap_; }
    bool filled() const { return !snap_.firstActivate; }

    QTabWidget* SSTab1 = nullptr;
    // Tab 0.
    CSComboBox* Combo1 = nullptr;
    CSComboBox* Combo2 = nullptr;
    std::array<QLabel*, 14> Label1{};
    std::array<QLabel*, 3> SSPanel1{};
    std::array<QTableView*, 2> TDBGrid1{};
    std::array<QGroupBox*, 4> SSFrame1{};
    std::array<ImText*, 2> imText1{};
    std::array<ImNumber*, 7> ImNumber1{};
    ImDate* imDate1 = nullptr;
    std::array<QPushButton*, 9> SSCommand1{}; // no 3
    // Tab 1.
    std::array<ImText*, 90> imText2{};
    std::array<ImNumber*, 2> imNumber2{};
    std::array<QGroupBox*, 2> SSFrame2{};
    QLabel* SSPanel2 = nullptr;
    QTableView* TDBGrid2 = nullptr;
    std::array<QPushButton*, 7> SSCommand2{}; // 0, 1, 4, 5, 6
    // Tab 2.
    std::array<ImText*, 7> ImText3{};
    std::array<QLabel*, 8> Label3{};
    std::array<QLabel*, 3> SSPanel3{};
    std::array<QTableView*, 2> TDBGrid3{};
    std::array<QGroupBox*, 3> SSFrame3{};
    std::array<QPushButton*, 7> SSCommand3{};

protected:
    // Closing by an outcome asks first whether what was typed may be dropped.
    void closeByOutcome() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    HandOverOf<ScreenId::SonpoMstForm> open_;
    void build();
    QWidget* buildPremiumTab();
    QWidget* buildBaseTab();
    QWidget* buildInsurerTab();
    void buildPopups();
    void wire();
    void open();
    void followValues();
    void apply();
    void applyPremium();
    void applyBase();
    void applyInsurer();
    void applyFocus();
    void placePopups();
    template <class Rule> void run(Rule rule);
    int fieldOf(const std::array<ImText*, 90>& fields, QObject* w) const;

    SonpoSnap snap_;
    SonpoSettings set_;
    RowsModel* premiumModel_ = nullptr;
    RowsModel* codeModel_ = nullptr;
    RowsModel* pickModel_ = nullptr;
    RowsModel* insurerModel_ = nullptr;
    RowsModel* ejModel_ = nullptr;
    bool applying_ = false;
    bool closing_ = false;
};

} // namespace lm::forms
