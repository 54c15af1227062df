#pragma once
// The deletion screen of issued estimates "発行済み見積書の削除": the conditions (number and date ranges,
// customer, plate, person) joined by any or all, the list they select, and the deletion of every listed
// estimate with its lines.

#include "estimates/est_del_screen.h"
#include "lmstool/ui/screen.h"

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QStandardItemModel;
class QTableView;

namespace lm
{
class ImDate;
class ImText;
} // namespace lm

namespace lm::estimates
{

class EnterKeys;

class MitsumoriDelForm : public Screen
{
    Q_OBJECT
public:
    MitsumoriDelForm();

    void Form_Load() override;
    void Form_Activate();
    void SSCommand1_Click(int index);
    void SSCommand3_Click(int index);
    void TDBGrid1_HeadClick(int column);
    void imText1_Change(int index);
    void OfficeCode_Select();

    bool closed() const { return closed_; }
    const QVector<EstDelRow>& listed() const { return del.rows; }
    // The conditions of the boxes.
    EstDelConditions conditions() const;

    std::array<ImText*, 7> imText1{};
    std::array<ImDate*, 2> imDate1{};
    QComboBox* Combo1 = nullptr;
    std::array<QRadioButton*, 2> SSOption1{};
    std::array<QPushButton*, 4> SSCommand1{};
    QPushButton* SSCommand3_0 = nullptr;
    QTableView* TDBGrid1 = nullptr;
    QLabel* Picture3 = nullptr; // the help panel

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    // Searches with the conditions and shows the list; false after a reported failure.
    bool search();
    void show(const QVector<EstDelRow>& rows);
    void deleteListed();
    void clear();
    void closeScreen();

    EstDelScreen del; // the screen's state
    QStandardItemModel* model_ = nullptr;
    EnterKeys* keys_ = nullptr;
    QString numberFormat_;
    bool closed_ = false;
};

} // namespace lm::estimates
