#pragma once
// 単独検査予約: books a chosen subset of the line's tests for the current job (single or re-test booking,
// pre-inspection or completion inspection). The screen shows the eight items coloured by their last
// verdict; the decisions are the plain functions of apoint_logic and apoint_book, and 予約 is the flow of
// apoint_flow, whose outcome the widget applies.

#include "line/apoint_book.h"
#include "line/apoint_flow.h"
#include "line/apoint_logic.h"
#include "line/line_jobs.h"
#include "lmstool/ui/screen.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace lm
{
class LvChoice;
}

namespace lm::line
{

class ApointForm : public Screen
{
    Q_OBJECT
public:
    // The booking reaches the line through `ports`, which the program hands in when it registers the screen.
    explicit ApointForm(ApointPorts ports);

    // The kind the menu names: 0 pre-inspection, 1 completion, 2 and 3 their retests.
    void prepare(const HandOverOf<ScreenId::ApointForm>& open)
    {
        s_.openMode = int(open.mode);
        s_.carId = open.vehicle.id;
    }
    void Form_Load() override;
    // The first activation: reads the job and fills the screen (run once the screen is shown).
    void Form_Activate();

    void SSCommand1_Click(int index);
    void SSCheck1_Click(int index);
    void LvChoice1_Change();

    QCheckBox* SSCheck1(int index) const { return SSCheck1_[size_t(index)]; }
    QPushButton* SSCommand1(int index) const { return SSCommand1_[size_t(index)]; }
    LvChoice* lvChoice() const { return LvChoice1_; }
    QGroupBox* itemFrame() const { return itemFrame_; }
    ItemColour colour(int index) const { return s_.colours[size_t(index)]; }
    // The line's reservation kind (0 pre-inspection, 1 completion) handed to the line link.
    int kind() const { return s_.kind; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeByOutcome() override;

private:
    ApointScreen screen() const;
    void book();
    void paintItem(int index);

    std::array<QCheckBox*, 8> SSCheck1_{};
    std::array<QPushButton*, 6> SSCommand1_{};
    QLabel* carLabel_ = nullptr;
    QLabel* orderLabel_ = nullptr;
    QGroupBox* orderFrame_ = nullptr;
    QGroupBox* itemFrame_ = nullptr;
    QLabel* note_ = nullptr;
    LvChoice* LvChoice1_ = nullptr;
    const ApointPorts ports_;
    ApointState s_;
    bool firstActivation_ = true;
    bool coupling_ = false; // an item's coupled item being ticked with it
};

} // namespace lm::line
