#pragma once
// The car-model master screen "車種マスター保守": the entry fields of one model with the button bar (追加,
// 登録, 削除, 型類検索, 検索条件, 通称名統一), the list of the chosen car-name database by type-designation
// range with its count, the renumbering of 該当なし, and the add and search panel. The class builds the
// controls, copies them into the screen's snapshot, runs the plain functions of the car-model modules and
// puts the result back on the controls.

#include "lmstool/ui/screen.h"
#include "masters/car_model_list.h"

#include <QHash>
#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableView;
class QFrame;

namespace lm
{
class CSComboBox;
class ImNumber;
class ImText;
class LvChoice;
} // namespace lm

namespace lm::masters
{

class CarListModel;

class CarMstForm : public Screen
{
    Q_OBJECT
public:
    CarMstForm();
    ~CarMstForm() override;

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    // Typed into the entry fields and not stored: the fields differ from the model the row display showed.
    bool hasUnsavedEntries() const override;
    // The first activation: shape names, car names, and the list of the first car name.
    void Form_Activate();

    void SSCommand1_Click(int index);
    void SSCommand2_Click();
    void SSCommand3_Click(int index);
    void SSCommand4_Click();
    void CSComboBox1_Click(int index);
    void TDBGrid1_RowColChange();

    // The screen's values and services (tests replace the services).
    CmSnapshot& snapshot() { return snap_; }
    CmEnv& env() { return env_; }
    const CmList& list() const { return list_; }

    std::array<ImText*, 15> imText1{};
    ImText* imText2 = nullptr;
    std::array<ImText*, 5> ImText3{};
    std::array<QLabel*, 5> PanelLabel{}; // the captions of ImText3[2..4] (車両型式, 原動機, 通称名)
    std::array<ImNumber*, 28> ImNumber1{};
    std::array<CSComboBox*, 4> CSComboBox1{};
    LvChoice* LvChoice1 = nullptr;
    LvChoice* LvCheck1 = nullptr;
    LvChoice* iCheck2 = nullptr;
    std::array<QLabel*, 2> SSPanel1{};
    std::array<QLabel*, 47> Label1{};
    std::array<QLabel*, 2> Label3{};
    std::array<QGroupBox*, 3> SSFrame1{};
    std::array<QPushButton*, 6> SSCommand1{};
    QPushButton* SSCommand2 = nullptr;
    std::array<QPushButton*, 3> SSCommand3{};
    QPushButton* SSCommand4 = nullptr;
    std::array<QRadioButton*, 2> SSOption3{};
    QLabel* SSPanel2_0 = nullptr; // the count
    QFrame* SSPanel2_1 = nullptr; // the status panel
    QLabel* Label2 = nullptr;     // the status text
    QFrame* Picture2 = nullptr;   // the add and search panel
    QLabel* SSPanel3 = nullptr;
    QTableView* TDBGrid1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // An outcome's close waits for the activation that asked for it to return.
    void closeByOutcome() override;

private:
    void build();
    void buildEntryFrame();
    void buildListFrame();
    void buildPanel();
    void connectEvents();
    // Runs a rule over the snapshot, then shows the result on the controls.
    template <class Rule> void run(Rule&& rule);
    // Each control's value into the snapshot as it changes.
    void followValues();
    void fromSnap();
    void showList();
    void showView();
    void placePanel();
    bool keyEvent(QWidget* w, QKeyEvent* k);

    CmSnapshot snap_;
    CmEnv env_;
    CmList list_;
    CmListHooks hooks_;
    CarListModel* model_ = nullptr;
    int shownReads_ = -1;   // the list read the grid shows
    bool applying_ = false; // the program is putting the snapshot on the controls
    bool busy_ = false;     // a rule runs (its dialogs move the focus)
    bool closed_ = false;
};

} // namespace lm::masters
