#pragma once
// The per-part service information "サクレム部品別各種情報保守": three tabs (交換時期, 部品代金, 作業時間),
// each with the list of the parts' values per driving condition, vehicle class or difficulty and the inputs
// of the chosen part with 変更 and 消去; the thicknesses of tyres, pads and linings, the labour rate, 登録
// and 中断.

#include "lmstool/ui/screen.h"
#include "service/masters/mst2_rules.h"

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace lm
{
class ImNumber;
} // namespace lm

namespace lm::service
{

class SKRMst2Form : public Screen
{
    Q_OBJECT
public:
    SKRMst2Form();
    void Form_Load() override;
    // The kind, tab or list it opens on, handed over before it loads.
    void prepare(const HandOverOf<ScreenId::SKRMst2Form>& open) { open_ = open; }
    void Form_Unload(int& cancel) override;
    // Changes taken with 変更 and not registered, until the screen closes itself (中断 asked its own
    // question).
    bool hasUnsavedEntries() const override;
    void Form_Activate();
    void SSTab1_Click(int tab);
    void RowChange(int tab);
    void SSCommand1_Click(int index);
    void SSCommand2_Click(int index);
    void ImNumber3_Change(int index);

    const Mst2Data& data() const { return data_; }
    bool filled() const { return !loadPending_; }

    QTabWidget* SSTab1 = nullptr;
    std::array<QTableWidget*, 3> TDBGrid1{};
    std::array<QLabel*, 3> SSPanel1{};
    std::array<QLabel*, 30> SSPanel2{};
    std::array<QLabel*, 3> SSPanel3{}; // the header band over each list's value columns
    std::array<ImNumber*, 40> ImNumber1{};
    std::array<ImNumber*, 2> ImNumber3{};
    ImNumber* imNumber2 = nullptr;
    QGroupBox* SSFrame2 = nullptr;
    std::array<QPushButton*, 6> SSCommand1{};
    std::array<QPushButton*, 2> SSCommand2{};

private:
    HandOverOf<ScreenId::SKRMst2Form> open_;
    void build();
    QWidget* buildTab(int tab);
    void fillList(int tab);
    std::array<double, 20> inputsOf(int tab) const;
    void showInputs(int tab, const std::array<double, 20>& values);
    void closeScreen();
    void closeByOutcome() override { closeScreen(); }

    Mst2Data data_;
    bool loadPending_ = true;
    bool closed_ = false;
    bool firstFit_ = true;
    bool filling_ = false;
};

} // namespace lm::service
