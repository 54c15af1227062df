#pragma once
// The parts the service diagnosis screen and the follow-up screen share: the schedule grid over the job's
// cells with its meters, month scale, total and legend; the judgement frame; the condition lists; the
// visual tab with the marks of the service item table on SKR記号 and the tyre and pad boxes; the value
// dialog of the grid. Each part shows what the job holds and reports its controls' events.

#include "service/engine/skr_judge.h"
#include "service/screens/skr_rules.h"
#include "service/screens/vehicle_header.h"

#include <QAbstractTableModel>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>
#include <array>

class QComboBox;
class QTableView;

namespace lm
{
class ImNumber;
} // namespace lm

namespace lm::service
{

// The grid's cells as the grid shows them; the schedule column carries each row's bar.
class SkrGridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    SkrGridModel(const SkrJob& job, bool tips, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Every cell again from the job.
    void reload();

private:
    const SkrJob& job_;
    bool tips_;
    int shownRows_ = 0;
};

// A label that reports a press of the mouse.
class SkrClickLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;
Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

class SkrSchedulePanel : public QWidget
{
    Q_OBJECT
public:
    SkrSchedulePanel(const SkrJob& job, bool tips, QWidget* parent = nullptr);
    // Label2(0) to (12): the month of today and of every second month after it; empty to clear.
    void setMonthScale(bool shown);
    // The cells, bars and total again.
    void refresh(const SkrJob& job);
    // A rule's request: reload, scroll to the top, current cell.
    void apply(const SkrJob& job, const SkrRequest& request);
    int firstVisibleRow() const;
    int visibleRowOf(int row) const { return row - firstVisibleRow(); }

    QTableView* TDBGrid1 = nullptr;
    std::array<QLabel*, 13> Label2{};
    QLabel* total = nullptr; // SSPanel2(24)
    SkrGridModel* model = nullptr;

Q_SIGNALS:
    void cellChanged(int row, int column, int visibleRow);
    void doubleClicked(int row, int column);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeMonthScale();
    QWidget* scale_ = nullptr;
};

class SkrJudgeFrame : public QGroupBox
{
    Q_OBJECT
public:
    SkrJudgeFrame(const QString& caption, QWidget* parent = nullptr);
    void showJudges(const JudgeLabels& labels, bool clickable);
    void clear();
    std::array<SkrClickLabel*, 6> Label3{};
Q_SIGNALS:
    void clicked(int index);
};

class SkrConditionFrame : public QGroupBox
{
    Q_OBJECT
public:
    explicit SkrConditionFrame(QWidget* parent = nullptr);
    // The lists of the masters, nothing chosen.
    void fill(const SkrEngine& e);
    // The choices of the engine, without events.
    void showChoices(const SkrEngine& e);
    std::array<QComboBox*, 3> Combo1{};
Q_SIGNALS:
    void chosen(int index, int choice);
    void enterPressed(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

class SkrVisualTab : public QWidget
{
    Q_OBJECT
public:
    explicit SkrVisualTab(QWidget* parent = nullptr);
    // The marks and state marks of the item lines and the tyre and pad values.
    void showMarks(const SkrEngine& e, const QStringList& itemNames);
    void showWear(const SkrEngine& e);
    QLabel* Picture3 = nullptr;
    std::array<QLabel*, 31> Label4{};
    std::array<SkrClickLabel*, 31> Label5{};
    std::array<ImNumber*, 8> imNumber2{};
Q_SIGNALS:
    void markClicked(int line);
    void wearLeft(int index);
    void wearOutOfRange(int index, double typed);
    void wearEnter(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The header's name, address and order panels (`panels` 1 to 4, the order panel shown as the header
// says) and car panels (6 to 8).
void VehicleHeader_Show(const VehicleHeader& h, QLabel* const* panels);

// The tags of the tyre and pad boxes, used in their messages.
const std::array<QString, 8>& Wear_Tags();

// The value dialog of the grid, owned by `owner`.
SkrAsk Skr_DialogAsk(QWidget* owner);

} // namespace lm::service
