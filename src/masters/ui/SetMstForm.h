#pragma once
// The set-pattern screen "セットマスター保守": named bundles of visual-inspection marks, work instructions
// and replacement parts per record-book category. The marks are given on the record-book pictures through the
// mark palette; the works and parts come from the masters beside their lists. Opened from the master menu,
// from the equipment screen for the vehicle's category (a sub-screen), or in its conversion mode (1) for the
// unattended conversion of every pattern.

#include "base/screen_handover.h"
#include "lmstool/ui/screen.h"
#include "masters/master_rows.h"
#include "masters/set_pattern_flow.h"
#include "masters/set_pattern_rules.h"

#include <array>
#include <functional>
#include <optional>

class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace lm
{
class CSComboBox;
class ImText;
class ItemPopup;
class LvChoice;
} // namespace lm

namespace lm::masters
{

class SetMstForm : public Screen
{
    Q_OBJECT
public:
    SetMstForm();
    // The mode; from the equipment screen the vehicle's category and pattern, nothing from the menu.
    void prepare(const SetMasterOpen& open);
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Form_Activate();
    // The pattern's name, marks, works or parts differ from what was last shown as stored (or as a new
    // pattern's start).
    bool hasUnsavedEntries() const override;

    void CSComboBox1_Click();
    void LvChoice1_Click();
    void CSComboBox2_Click();
    void SSCommand1_Click(int index);
    void SSCommand2_Click(int group);
    void SSCommand3_Click(int index);
    void SSCommand4_Click(int index);
    void CSComboBox3_Click(int kind);
    void hotspotClick(int group, int k);
    // The palette's notice that a mark was picked for the selected hotspots.
    void markChosen(const QString& code);
    void quantityClick(int row);

    // Asks for a part's quantity (title, initial value); nothing when cancelled. The input dialog unless a
    // caller replaces it.
    std::function<std::optional<double>(const QString&, double)> askQuantity;

    int category() const { return snap_.category; }
    const std::array<QString, 4>& marks() const { return snap_.marks; }
    const QVector<SetItemRow>& works() const { return snap_.rows[0]; }
    const QVector<SetItemRow>& parts() const { return snap_.rows[1]; }
    const QVector<MasterRow>& masterRows(int kind) const { return snap_.master[size_t(kind)]; }
    const SetStyle& style() const { return snap_.style; }
    QLabel* hotspot(int group, int k) const;
    bool selected(int group, int k) const;
    ItemPopup* markPalette() const { return MarkPalette; }

    CSComboBox* CSComboBox1 = nullptr;
    LvChoice* LvChoice1 = nullptr;
    ImText* imText1_0 = nullptr;
    CSComboBox* CSComboBox2 = nullptr;
    std::array<QPushButton*, 3> SSCommand1{};
    std::array<QPushButton*, 4> SSCommand2{};
    std::array<QPushButton*, 4> SSCommand3{};
    std::array<QPushButton*, 4> SSCommand4{};
    std::array<CSComboBox*, 2> CSComboBox3{};
    std::array<ImText*, 2> searchText{};
    // The search rows over the work and parts lists (SSFrame1_8, _9), shown by their search buttons.
    std::array<QWidget*, 2> searchBox{};
    std::array<QTableWidget*, 2> TDBGrid1{};
    std::array<QTableWidget*, 2> TDBGrid2{};
    QTabWidget* SSTab1 = nullptr;
    std::array<QLabel*, 4> Picture{}; // Picture1 to Picture4
    std::array<QGroupBox*, 3> SSFrame2{};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    QWidget* listTab(int kind);
    bool loadCategory(int index);
    void clearHotspots();
    // The style's pictures, each at the scale at which its page shows it whole.
    void showPictures();
    void makeHotspots();
    void paintHotspot(int group, int k, bool yellow);
    void showMarks();
    void marksSetAll(QChar code);
    void patternClear(bool listsToo);
    void showList(int kind, int current);
    void loadMaster(int kind, const QString& nameContains);
    bool registerPattern();
    void deletePattern();
    // The category, the choice of new or stored and the name, from the controls into the snapshot.
    void toSnap();
    void paletteAttach(int group);
    QString selectionList(int group) const;
    bool wordMode() const;
    // Closes the screen once the events under way are done. A close the clerk asked for, or one after a
    // failed store, asks first when entries are unstored; a close because the pattern could not be shown
    // asks nothing (what is on the screen then is no entry).
    void closeScreen(bool askFirst = true);
    // An outcome closes after a store or a refusal told: closing asks nothing.
    void closeByOutcome() override { closeScreen(false); }
    SetEntries entries() const;
    // What the screen shows now is stored, or the untouched start of a new pattern.
    void entriesShown();

    std::optional<SetPatternHandOver> handOver_;
    SetMstSnapshot snap_;
    bool closed_ = false; // the screen is closing: no command runs any more
    std::array<QVector<QLabel*>, 4> spots_;
    ItemPopup* MarkPalette = nullptr;
    // The scale each picture is shown at, its hotspots with it.
    std::array<double, 4> pictureScale_{1.0, 1.0, 1.0, 1.0};
};

} // namespace lm::masters
