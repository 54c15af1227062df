#pragma once
// SeibiForm, the maintenance record sheet: the style pictures with a clickable label per inspection item,
// the severe-condition items with the visit's dates and mileage, the work and parts lists beside their
// masters, and the tyre and pad values, in five input modes. The screen builds its controls and forwards
// their events; the rules and records are plain functions over the sheet state (jobs/record_sheet).

#include "jobs/record_sheet/mark_entry.h"
#include "jobs/record_sheet/sheet_models.h"
#include "jobs/record_sheet/sheet_open.h"
#include "lmstool/ui/screen.h"

#include <QLabel>
#include <array>

class QCheckBox;
class QFrame;
class QPlainTextEdit;
class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTabWidget;
class QTableView;

namespace lm
{
class CSComboBox;
class ImDate;
class ImNumber;
class ImText;
class ItemPopup;
class LvChoice;
class SijiWakuPanel;
} // namespace lm

namespace lm::seibi
{

// A clickable item label of a style picture or of the other-items tab.
class ItemLabelWidget : public QLabel
{
    Q_OBJECT
public:
    ItemLabelWidget(LabelArray array, int index, QWidget* parent);
    LabelArray array() const { return array_; }
    int index() const { return index_; }
Q_SIGNALS:
    void clicked(LabelArray array, int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    LabelArray array_;
    int index_;
};

// Design size of the sheet, pixels.
constexpr int kSheetWidth = 1240;
constexpr int kSheetHeight = 880;

class SeibiForm : public Screen
{
    Q_OBJECT
public:
    // The dealer-host links of its opening's refreshes and of its 通信中断.
    explicit SeibiForm(HostLinks host = {});
    ~SeibiForm() override;

    // The input mode the opener names and, from the record-book screen, that screen's mode.
    void prepare(const SheetOpen& open);
    void Form_Load() override;
    bool hasUnsavedEntries() const override;
    void Form_Unload(int& cancel) override;
    // The print screens give the sheet back: the current tab is applied again.
    void TabFocus();

    SheetSession& sheet() { return x_; }
    SheetState& state() { return x_.s; }
    bool setUp() const { return setUp_; }

    // Commands and events, as the controls run them.
    void SSCommand1_Click(int index);
    void SSCommand2_Click();
    void SSCommand3_Click(int index);
    void SSCommand5_Click(int index);
    void SSCommand6_Click(int index);
    void SSTab1_Click();
    void Label_Click(LabelArray array, int index);
    void Popup_MarkChosen(const QString& text, const QString& code);
    void TDBGrid1_DblClick(int list);
    void CSComboBox3_Click(int k);

    // Controls, by the screen's names.
    std::array<QPushButton*, 3> SSCommand1{};
    QPushButton* SSCommand2 = nullptr;
    std::array<QPushButton*, 6> SSCommand3{};
    std::array<QPushButton*, 4> SSCommand5{};
    std::array<QPushButton*, 4> SSCommand6{};
    std::array<QLabel*, 6> SSPanel1{};
    QLabel* SSPanel0 = nullptr;
    QTabWidget* SSTab1 = nullptr;
    QLabel* Picture1 = nullptr;
    QLabel* Picture2 = nullptr;
    QGroupBox* SSFrame2_0 = nullptr;
    QGroupBox* SSFrame2_10 = nullptr;
    std::array<std::array<ItemLabelWidget*, kItemSlots>, kLabelArrays> labels{};
    std::array<std::array<ImText*, kItemSlots>, kBoxArrays> boxes{};
    // Layout 15: the special structures and the advice as free texts of several lines.
    std::array<QPlainTextEdit*, 2> ImText4{};
    std::array<QGroupBox*, 2> ImText4Frame{};
    std::array<ImDate*, 3> imDate1{};
    std::array<ImNumber*, 31> ImNumber1{};
    QCheckBox* SSCheck3 = nullptr;
    std::array<LvChoice*, 28> iCheck2{};
    std::array<QRadioButton*, 4> SSOption1{};
    std::array<QLabel*, 43> Label1{};
    std::array<QGroupBox*, 20> SSFrame1{};
    std::array<QTableView*, 2> TDBGrid1{};
    std::array<QTableView*, 2> TDBGrid2{};
    std::array<CSComboBox*, 2> CSComboBox3{};
    std::array<ImText*, 2> imText1{};
    ItemPopup* popup = nullptr;
    SijiWakuPanel* waku = nullptr;
    // The row under the tabs: the colours' legend and the marks.
    QHBoxLayout* bottomRow = nullptr;
    // The scale each surface (the acceptance picture, the severe-condition picture, the other items'
    // frame) is shown at, its items with it, so that each page shows whole in the main window.
    std::array<double, 3> surfaceScale{1.0, 1.0, 1.0};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const HostLinks host_;
    void buildTop();
    void buildTabs();
    QWidget* buildPictureTab();
    QWidget* buildSevereTab();
    QWidget* buildListTab(int k);
    QWidget* buildTyreTab();
    void watchFocusColours();
    void firstActivation();
    void hostButtons(int mode, bool exchanging);
    void unloadForm();
    void placeInMainWindow();

    // State into the controls.
    void placeItems();
    void showLabels();
    void showBoxes();
    void showFields();
    void showLists();
    void showMasters();
    void showModeLayout();
    void setUpPopup();

    // Controls into the state.
    void takeField(QObject* control);
    void nameBoxEvent(BoxArray array, int index, QEvent* event);
    void openNameList(BoxArray array, int index);
    void gridKey(QTableView* grid, QKeyEvent* event);
    void gridDrop(QTableView* from, QTableView* to);
    void runListCommand(int index);
    void printHandOver();

    SheetSession x_;
    bool setUp_ = false;
    bool closing_ = false;
    bool mirroring_ = false;
    std::array<ListModel*, 2> listModels_{};
    std::array<MasterModel*, 2> masterModels_{};
    QTableView* dragSource_ = nullptr;
};

} // namespace lm::seibi
