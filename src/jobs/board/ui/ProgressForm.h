#pragma once
// The progress board: the home screen listing every job in the shop with its progress marks, kept
// current by its two timers, opening the work screens for the selected job, deleting finished jobs and
// printing the list of jobs.

#include "jobs/board/board_commands.h"
#include "jobs/board/board_events.h"
#include "jobs/board/board_grid.h"
#include "jobs/board/board_host.h"
#include "jobs/board/board_layout.h"
#include "jobs/board/board_snapshot.h"
#include "jobs/board/board_timer.h"
#include "lmstool/ui/screen.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QTimer>
#include <array>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QMimeData;
class QPushButton;
class QTableView;

namespace lm::jobs
{

// The grid's data source: every cell is read from the board's rows through the bookmark functions.
class BoardModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    BoardModel(const BoardTable& table, const int& dispType, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Makes the grid read every row again.
    void reread();
    int starRow = -1; // the current row's first cell shows "*"
    // Back colours of columns that follow their header panel (an invalid colour: the grid's own).
    std::array<QColor, kBoardCells> columnBack{};
    // Columns whose text stands centred besides the work-item columns.
    std::array<bool, kBoardCells> centred{};

    // A row dragged off the grid carries the grid's name, so a drop target knows where it came from.
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;

private:
    const BoardTable& table_;
    const int& dispType_;
    int shownRows_ = 0; // the row count the view was last given
};

class ProgressForm : public BoardScreen
{
    Q_OBJECT
public:
    // What it needs of the main window and the links, as the program registers it.
    explicit ProgressForm(BoardHost host = {});
    // The host it was handed (a test plays a part of the main window after the board opened).
    BoardHost& boardHost() { return boardHost_; }
    const BoardHost& boardHost() const { return boardHost_; }
    ~ProgressForm() override;

    // The job it returns to at its first load.
    void prepare(const BoardOpen& open)
    {
        snap_.returnTo = open.returnTo.id;
        snap_.oss = open.oss;
    }
    void Form_Load() override;
    QString stepCaption(int step) const override;
    void Form_Activate() override;
    void Form_Deactivate();
    void Form_KeyDown(int keyCode, bool ctrl = false, bool shift = false);
    void Form_KeyPress(int keyAscii);
    void Timer1_Timer();
    void Timer2_Timer();

    // BoardScreen
    QString currentCarIdDisp() const override;
    int currentOldPlate() const override;
    void focusGrid() override;
    void SortSet(int value) override { snap_.SortType = value; }
    void SeqSet(int value) override { snap_.SortSeq = value; }
    void DispSet(int value) override;
    void Grid_Update() override;
    void Mark_Set() override;
    void ButtonBar_Click(int index) override { SSCommand1_Click(index); }
    bool timerEnabled(int timer) const override;
    void setTimerEnabled(int timer, bool enabled) override;
    void Lamp_Show(int label, LampState state) override;

    void SSCommand1_Click(int index, bool ctrl = false, bool shift = false);
    // A control dropped on a button: the grid dropped on button 1 deletes the selected job.
    void SSCommand1_DragDrop(int index, const QString& sourceName, bool ctrl = false, bool shift = false);
    void SSPanel1_Click(int index);
    void SSPanel1_DblClick(int index);
    void TDBGrid1_Click();
    void TDBGrid1_PostEvent(int msgId);
    void TDBGrid1_DblClick();
    void TDBGrid1_KeyUp(int keyCode);

    // For the screens around it and for tests.
    const BoardTable& table() const { return snap_.table; }
    const BoardSnapshot& snapshot() const { return snap_; }
    QTableView* grid() const { return TDBGrid1; }
    QLabel* panel1(int i) const { return SSPanel1[size_t(i)]; }
    QLabel* panel2() const { return SSPanel2; }
    QLabel* panel3() const { return SSPanel3; }
    QPushButton* button(int i) const { return SSCommand1[size_t(i)]; }
    QLabel* lamp(int i) const { return Label1[size_t(i)]; }
    const GridLayout& gridLayout() const { return snap_.layout; }
    QTimer& timer(int i) { return i == 1 ? Timer1 : Timer2; }
    int selWorkItem() const { return snap_.SelWorkItem; }
    int selRow() const { return snap_.BoardSelRow; }
    int refreshCount() const { return snap_.refreshCount; }
    const QString& flagToolDir() const { return snap_.FlagToolDir; }
    int windowState() const;

protected:
    void closeByOutcome() override;
    // The rows shown again after a delete, standing on the row its flow left (BoardSnapshot::standOn).
    void reloadShown() override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    BoardHost boardHost_;
    void buildControls();
    void setPictures();
    void rememberJob();
    void placeInMainWindow();
    void applyLayout();
    void applyMenuSet();
    void layoutByConfiguration();
    void setLamps();
    void setTimers();
    QStringList rowCarIds() const;
    void selectRow(int row);
    void rereadGrid();
    int currentRow() const;
    void deleteCommand(bool hidden);
    BoardCommandPorts commandPorts();
    void vehicleSearch();
    void measuringProgram();
    void restoreSavedPosition(const BoardShared& saved);
    void tecsetRequest();
    void openForm(const ScreenOpening& opening);
    void hostMenuEnable(bool enabled, bool showPanel, bool keepBoard);
    void runMenu(const QString& item, const BoardHandOff& handOff = {});
    // The board's place and header panels for the rules, and the applying of a key's request.
    BoardView view() const;
    void applyKey(const BoardKeyRequest& r);

    BoardSnapshot snap_;
    BoardModel* model_ = nullptr;
    QTableView* TDBGrid1 = nullptr;
    std::array<QLabel*, 21> SSPanel1{};
    QLabel* SSPanel2 = nullptr;
    QLabel* SSPanel3 = nullptr;
    std::array<QPushButton*, 12> SSCommand1{};
    std::array<QLabel*, 18> Label1{};
    BoardTimer Timer1, Timer2;
    QGridLayout* headerTail_ = nullptr; // panels 18 and 20, and the online-certificate button above them
    QHBoxLayout* buttonRow_ = nullptr;

    bool activating_ = false; // an activation is running: the ones it causes are dropped
};

} // namespace lm::jobs
