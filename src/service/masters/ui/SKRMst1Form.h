#pragma once
// The service name masters "サクレム各種名称保守": the kind list (parts, driving conditions, vehicle classes,
// difficulties, inspectors, part units), the list of the kind's rows, and one row at a time in the entry
// fields with 登録, 削除, 表示消去 and 終了.

#include "lmstool/ui/screen.h"
#include "service/masters/mst1_rules.h"

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace lm
{
class ImNumber;
class ImText;
} // namespace lm

namespace lm::service
{

class SKRMst1Form : public Screen
{
    Q_OBJECT
public:
    SKRMst1Form();
    void Form_Load() override;
    // The kind, tab or list it opens on, handed over before it loads.
    void prepare(const HandOverOf<ScreenId::SKRMst1Form>& open) { open_ = open; }
    void Form_Unload(int& cancel) override;
    void Form_Activate();
    void Combo1_Click();
    void SSCommand1_Click(int index);
    void RowColChange();

    int listedKind() const { return s_.listedKind; }
    const QVector<MstRow>& rows() const { return s_.rows; }
    bool filled() const { return !firstActivate_; }

    QComboBox* Combo1 = nullptr;
    QComboBox* Combo2 = nullptr;
    QTableWidget* TDBGrid1 = nullptr;
    QLabel* SSPanel1 = nullptr;
    QGroupBox* SSFrame1_1 = nullptr;
    ImNumber* ImNumber1 = nullptr;
    std::array<ImText*, 2> imText1{};
    std::array<QLabel*, 5> Label1{};
    std::array<QPushButton*, 4> SSCommand1{};
    QPushButton* SSCommand2 = nullptr;

private:
    HandOverOf<ScreenId::SKRMst1Form> open_;
    void build();
    void applyLayout(const MstKind& kind);
    void reread(std::optional<int> keepCode);
    void clearEntry();
    MstEntry entry() const;
    void closeScreen();

    Mst1Screen s_;
    bool firstActivate_ = true;
    bool closed_ = false;
    bool firstFit_ = true;
};

} // namespace lm::service
