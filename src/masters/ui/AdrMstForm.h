#pragma once
// The address master "住所マスター保守": the code set, the jurisdiction, its prefectures, cities and towns,
// the entry boxes with their digit rules, and 登録, 削除, コード->>住所, 住所->>コード and 表示消去.

#include "lmstool/ui/screen.h"
#include "masters/address_flow.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace lm::masters
{

class AdrMstForm : public Screen
{
    Q_OBJECT
public:
    explicit AdrMstForm(QWidget* parent = nullptr);

    void Form_Load() override;

    void Form_FirstActivate();
    void Option1_Click(int index); // 2 old set, 3 new set
    void Jurisdiction_Switch();
    void List1_Click(int index); // 1 prefectures, 2 cities
    void TDBGrid1_RowColChange();
    void SSCommand1_Click(int index);
    // A click on a heading; Ctrl and Shift both held switch the hidden entry modes.
    void SSPanel2_Click(int index, Qt::KeyboardModifiers keys);

    std::array<QRadioButton*, 4> Option1{};
    QComboBox* CSComboBox2 = nullptr;
    std::array<QListWidget*, 3> List1{};
    QTableWidget* TDBGrid1 = nullptr;
    std::array<QLineEdit*, 7> imText1{};
    std::array<QPushButton*, 5> SSCommand1{};
    QPushButton* SSCommand2 = nullptr;
    QLabel* SSPanel1 = nullptr;
    std::array<QLabel*, 4> SSPanel2{};
    const AdrState& state() const { return state_; }
    AdrState& state() { return state_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AdrBoxes boxes() const;
    void setBoxes(const AdrBoxes& b);
    void loadPrefectures(const QString& prefCode);
    void loadCities(const QString& cityCode);
    void loadTowns();
    void sync(const QString& jurisdiction);
    void fail(const AdrCheck& check, const QString& title);
    // Box 0-6 or the jurisdiction box (7) focused; nothing for -1.
    void focusTo(int target); // a box, or 10 + a button
    void nextRow();           // the entry modes: box 2 emptied for the next row

    AdrState state_;
    QString lastJurisdiction_;
    bool firstActivate_ = true;
    bool filling_ = false;
};

} // namespace lm::masters
