#pragma once
// 検査機器等による検査: the line results and measuring-key values of the selected job's stage on the picture
// of the test sheet, each value in its verdict colour, the limits of a value under the mouse. Development
// builds can correct values and register them. The screen binds the plain state of result_screen and
// result_edit to its labels.

#include "base/board_selection.h"
#include "lmstool/ui/screen.h"
#include "measure/result_edit.h"
#include "measure/ui/result_panel.h"

#include <QLabel>
#include <array>
#include <functional>

class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace lm
{
class ImNumber;
}

namespace lm::measure
{

class ResultForm : public Screen
{
    Q_OBJECT
public:
    // `board`: the job the board has selected, whose plate (class number first for some vehicles) the
    // vehicle boxes show.
    explicit ResultForm(BoardSelectionPorts board = {});

    void Form_Load() override;
    // Who opens the screen, before it loads.
    void prepare(const ResultOpen& open) { open_ = open; }
    void Form_Unload(int& cancel) override;
    void Form_Activate();

    void Label1_MouseMove(int index);
    void Picture_MouseMove();
    void Label1_DblClick(int index, Qt::KeyboardModifiers modifiers);
    void ImNumber1_Enter();
    void SSCommand1_Click(int index);

    ResultLabelWidget* Label1(int index) const { return panel_->Label1(index); }
    QLabel* Label3(int index) const { return panel_->Label3(index); }
    QLineEdit* imText1(int index) const { return imText1_[size_t(index)]; }
    QLabel* SSPanel1(int index) const { return SSPanel1_[size_t(index)]; }
    QPlainTextEdit* imText2() const { return imText2_; }
    QPushButton* SSCommand1(int index) const { return SSCommand1_[size_t(index)]; }
    ImNumber* ImNumber1() const { return ImNumber1_; }
    const ResultState& state() const { return s_; }

protected:
    void showEvent(QShowEvent* event) override;
    // Opened from the measuring-key screen, closing goes back to it without enabling the menus.
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const BoardSelectionPorts board_;
    ResultOpen open_;
    void bind();
    void closeScreen();
    void closeByOutcome() override { closeScreen(); }
    void showNumberBox();
    // The code list of a direction or sign, opened below the label: the chosen name and code text.
    std::optional<Choice> askChoice(int label, const QString& kind, const QString& title, int preselect);

    ResultState s_;
    QString hint_;
    bool firstActivate_ = true;
    std::array<QLineEdit*, 4> imText1_{};
    std::array<QLabel*, 2> SSPanel1_{};
    std::array<QGroupBox*, 3> SSFrame1_{};
    std::array<QPushButton*, 2> SSCommand1_{};
    ResultPanel* panel_ = nullptr;
    QLabel* Picture2_ = nullptr;
    QLabel* Label2_ = nullptr;
    QPlainTextEdit* imText0_ = nullptr;
    QPlainTextEdit* imText2_ = nullptr;
    ImNumber* ImNumber1_ = nullptr;
};

} // namespace lm::measure
