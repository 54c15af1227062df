#pragma once
// 車両カルテ: one vehicle's customer and vehicle data as its certificate holds them and its history of up
// to five visits (work and parts, the line's results, tyres and pads), with a free memo; the names,
// addresses, telephone, postal code, mail address, common name and memo can be changed and saved. The
// print and the preview of the history sheet run from a choice of the visits' sections.

#include "lmstool/ui/screen.h"
#include "measure/result_screen.h"
#include "reports/chart/karte_print.h"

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
    // The tab it opens on, handed over before it loads.
    void prepare(const ModeOpen& open) { open_ = open; }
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
    // Enter and Down in the name and address fields; true when the key was taken.
    bool imText1_KeyDown(int index, int key);

    bool ready() const { return !first_ && !closing_; }
    const KarteData& data() const { return d_; }
    const measure::ResultState& resultState() const { return result_; }
    Preview* preview() const { return preview_.get(); }

    int PrintMode = -1;
    int PageCount = 1;
    int PageNo = 0;
    int HistPos = 0;
    int CopyNo = 0;

    QTabWidget* SSTab1 = nullptr;
    std::array<QTabBar*, 3> visitTabs{}; // SSTab2, SSTab3, SSTab4
    std::array<ImText*, 22> imText1{};
    std::array<ImText*, 12> imText2{};
    ImText* ImText3 = nullptr;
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
    ModeOpen open_;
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
    bool saveCar();
    KartePage shownPage() const;
    KarteChoice choice() const;
    KartePrint printContext() const;
    // Draws page `pageNo` (visit -1 the customer and vehicle page); false when the page did not start.
    bool printPage(int visit, const QString& copyName);
    void closeChoice();
    void printRun();
    void previewRun();
    void showPreviewedPage();
    void restoreTabs();
    void closeScreen();

    KarteData d_;
    KartePage page_;
    measure::ResultState result_;
    std::unique_ptr<Preview> preview_;
    ButtonFocusColour* focus_ = nullptr;
    QString KarteLayout;
    std::array<int, 4> SavedTab{};
    QPoint drag_;
    bool first_ = true;
    bool closing_ = false;
    bool filling_ = false;
    bool layoutOk_ = false; // the chart's layout file exists: print and preview work
    QString hint_;
};

} // namespace lm::reports
