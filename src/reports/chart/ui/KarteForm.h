#pragma once
// 車両カルテ: one vehicle's customer and vehicle data as its certificate holds them and its history of up
// to five visits (work and parts, the line's results, tyres and pads), with a free memo; the names,
// addresses, telephone, postal code, mail address, common name and memo can be changed and saved. The
// print and the preview of the history sheet run from a choice of the visits' sections.

#include "lmstool/ui/screen.h"
#include "measure/result_screen.h"
#include "reports/chart/karte_flow.h"
#include "reports/chart/karte_snapshot.h"

#include <array>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabBar;
class QTabWidget;
class QTableWidget;
class QTimer;

namespace lm
{
class ButtonFocusColour;
class ImDate;
class ImNumber;
class ImText;
class LvChoice;
class Preview;
namespace measure
{
class ResultPanel;
}
} // namespace lm

namespace lm::reports
{

class KarteForm : public Screen
{
    Q_OBJECT
public:
    KarteForm();
    ~KarteForm() override;

    void Form_Load() override;
    // The tab it opens on and the vehicle picked in the board's search, handed over before it loads.
    void prepare(const ChartOpen& open)
    {
        snap_.openPage = int(open.mode);
        picked_ = open.picked;
    }
    void Form_Unload(int& cancel) override;
    void Form_Activate();

    // The page shown changed.
    void SSTab1_Click();
    // The visit of a history page's tab strip changed: 1 work (SSTab2), 2 inspection (SSTab3), 3 tyres and
    // pads (SSTab4).
    void SSTabVisit_Click(int page);
    void SSCommand1_Click(int index);
    void SSCommand2_Click(int index);
    void SSCommand3_Click(int index);
    void Timer1_Timer();
    void Preview_PrevBtnClick(int BtnNo);
    void Label1_MouseMove(int index);
    void Picture_MouseMove();
    void imText1_GotFocus(int index);
    void imText1_LostFocus(int index);
    KarteCodeField codeField(int index) const;
    void showCodeField(const KarteCodeField& f);
    // Enter and Down in the name and address fields; true when the key was taken.
    bool imText1_KeyDown(int index, int key);

    bool ready() const { return !first_ && !closing_; }
    const KarteSnapshot& snapshot() const { return snap_; }
    const KarteData& data() const { return snap_.d; }
    const measure::ResultState& resultState() const { return snap_.result; }
    Preview* preview() const { return preview_.get(); }

    QTabWidget* SSTab1 = nullptr;
    std::array<QTabBar*, 3> visitTabs{}; // SSTab2, SSTab3, SSTab4
    std::array<ImText*, 22> imText1{};
    std::array<ImText*, 12> imText2{};
    ImText* ImText3 = nullptr;
    ImText* CSComboBox1 = nullptr; // 使用の本拠の位置, shown as the intake stored it
    std::array<ImText*, 4> ImText4{};
    std::array<ImNumber*, 24> ImNumber1{};
    std::array<QLabel*, 4> Label0{};
    LvChoice* LvChoice1 = nullptr;
    std::array<ImDate*, 3> imDate1{};
    std::array<ImDate*, 12> ImDate2{};
    std::array<ImNumber*, 6> imNumber2{};
    std::array<ImNumber*, 24> ImNumber3{};
    std::array<QCheckBox*, 24> iCheck2{};
    std::array<LvChoice*, 10> LvCheck1{};
    std::array<QTableWidget*, 2> TDBGrid1{};
    std::array<QPushButton*, 5> SSCommand1{};
    std::array<QPushButton*, 2> SSCommand2{};
    std::array<QPushButton*, 8> SSCommand3{};
    std::array<QGroupBox*, 4> SSFrame1{};
    QLabel* SSPanel0 = nullptr;
    QLabel* SSPanel1 = nullptr;
    QLabel* SSPanel2 = nullptr;
    QLabel* Picture2 = nullptr;
    QLabel* Picture4 = nullptr;
    QLabel* Label2 = nullptr;
    QPlainTextEdit* imText0 = nullptr;
    QPlainTextEdit* ImText5 = nullptr;
    QPlainTextEdit* ImText6 = nullptr;
    measure::ResultPanel* results = nullptr;
    QTimer* Timer1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::optional<PickedVehicle> picked_;
    void build();
    QWidget* buildCustomerPage();
    QWidget* buildWorkPage();
    QWidget* buildResultPage();
    QWidget* buildTyrePage();
    QWidget* buildMemoPage();
    void buildHeader();
    void buildChoice();
    void place();
    void fillCustomerPage();
    void fillPlates(const QString& shown, const QString& storedId);
    void applyFormats();
    void showSecondBrackets();
    void showResults();
    void showGrid(int grid, const QVector<KarteGridRow>& rows);
    // Selects a page or a visit tab and runs its change once.
    void selectPage(int page);
    void selectVisit(int page, int tab);
    // What a save's flow returned: false when the screen closes.
    bool applySave(const KarteSaveFinish& finish);
    // Each editable field and section tick into the snapshot as it changes.
    void followValues();
    KartePrint printContext() const;
    // Draws page `pageNo` (visit -1 the customer and vehicle page); false when the page did not start.
    bool printPage(int visit, const QString& copyName);
    void closeChoice();
    // What the print run shows while it asks: the pages and visits on the screen, the timer.
    KarteRunPorts runPorts();
    void printRun();
    void previewRun();
    void showPreviewedPage();
    void restoreTabs();
    void closeScreen();
    void closeByOutcome() override { closeScreen(); }

    KarteSnapshot snap_;
    std::unique_ptr<Preview> preview_;
    ButtonFocusColour* focus_ = nullptr;
    // Transient guards: the choice frame's drag, the first activation, the close under way, the fill of
    // the controls from the snapshot (their change signals not forwarded).
    QPoint drag_;
    bool first_ = true;
    bool closing_ = false;
    bool filling_ = false;
};

} // namespace lm::reports
