#pragma once
// The replacement-interval screen "消耗部品交換時期": the months and kilometres after which each part is due
// under the three driving conditions, the new and limit thicknesses of treads, pads and linings, and the
// editor that sets the parts of the shop's own table and their order and carries every vehicle's history
// to the new positions. Edits are kept on the screen until OK (intervals, then thicknesses) or 反映 writes
// them; every other way out discards them.

#include "lmstool/ui/screen.h"
#include "masters/term_apply.h"
#include "masters/term_flow.h"
#include "masters/term_rules.h"
#include "platform/ini/ini_file.h"

#include <array>
#include <functional>
#include <optional>

class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace lm
{
class ImNumber;
class ImText;
class LvChoice;
class LvGauge;
} // namespace lm

namespace lm::masters
{

class BuhinTermForm : public Screen
{
    Q_OBJECT
public:
    BuhinTermForm();
    void Form_Load() override;
    void Form_Activate();
    // Intervals or thicknesses typed, or new settings listed for the database, and not yet stored.
    bool hasUnsavedEntries() const override;

    void SSCommand1_Click(int index);
    void SSCommand2_Click(int index);
    void rowChanged(int row, int column);
    void headerClick(int column);
    void conditionChanged();
    void intervalChanged(int index);

    // Asks for a part name (prompt, title, default text); nothing when cancelled. The input dialog unless a
    // caller replaces it.
    std::function<std::optional<QString>(const QString&, const QString&, const QString&)> askName;

    const TermScreenState& state() const { return st_; }
    const QString& table() const { return st_.table; }
    const QVector<TermRow>& rows() const { return st_.rows; }
    const TermSlots& slots() const { return st_.slots; }
    int selectedSlot() const { return st_.selectedSlot; }
    void selectSlot(int box);

    ImText* imText1 = nullptr;
    LvChoice* LvChoice1 = nullptr;
    std::array<ImNumber*, 6> ImNumber1{};
    std::array<ImNumber*, 6> imNumber2{};
    std::array<QLabel*, 5> SSPanel1{};
    QTableWidget* TDBGrid1 = nullptr;
    QTableWidget* TDBGrid2 = nullptr;
    std::array<ImText*, TermCustomRows> imText2{};
    std::array<QPushButton*, 4> SSCommand1{};
    std::array<QPushButton*, 8> SSCommand2{};
    std::array<QGroupBox*, 6> SSFrame1{};
    std::array<QGroupBox*, 3> SSFrame2{};
    LvGauge* LvGauge1 = nullptr;
    QLabel* meterText = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void showRows(QTableWidget* grid);
    void showRow(int row);
    void showSlots();
    void openEditor(bool open);
    void apply();
    void okCommand();
    void closeScreen();
    void closeByOutcome() override { closeScreen(); }

    TermScreenState st_;
    bool loading_ = false;
    bool closed_ = false;
};

} // namespace lm::masters
