#pragma once
// The customer master "顧客マスター保守": every vehicle's F顧客 row by last-reception period, sorted and
// searched, the current row in the detail fields, the change of a customer, and the deletion of one vehicle
// or of every listed vehicle of an old period.

#include "lmstool/ui/screen.h"
#include "masters/customer_flow.h"

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStandardItemModel;
class QTableView;
class QWidget;

namespace lm
{
class ImDate;
}

namespace lm::masters
{

class UserMstForm : public Screen
{
    Q_OBJECT
public:
    explicit UserMstForm(QWidget* parent = nullptr);

    void Form_Load() override;
    void Form_FirstActivate();
    // The detail fields differ from the customer of the current row: typed or chosen and not changed yet.
    bool hasUnsavedEntries() const override;

    void CSComboBox1_Click();
    void LvChoice1_Change();
    void TDBGrid1_RowColChange();
    void SSCommand1_Click(int index);
    void SSCommand2_Click(int index); // 0 OK, 1 ｷｬﾝｾﾙ, 2 消去
    // Opens the code list of detail field 0 (支局名), 10 (受付店舗) or 11 (受付者) and puts the chosen
    // entry into the field; any other field: nothing.
    void DetailCode_Select(int index);

    QComboBox* CSComboBox1 = nullptr;
    std::array<QRadioButton*, 2> LvChoice1{};
    QTableView* TDBGrid1 = nullptr;
    std::array<QLineEdit*, 13> imText1{};
    QLabel* imDate1 = nullptr;
    std::array<QPushButton*, 6> SSCommand1{};
    std::array<QLabel*, 2> SSPanel1{};
    QLabel* Picture1 = nullptr; // in the status line
    QGroupBox* detailFrame = nullptr;
    QGroupBox* listFrame = nullptr;
    QWidget* Picture2 = nullptr;
    std::array<QLineEdit*, 6> imText2{};
    std::array<ImDate*, 2> ImDate2{}; // months of the last intake, from and to
    std::array<QRadioButton*, 2> SSCheck1{};
    std::array<QPushButton*, 3> SSCommand2{};

    const QVector<CustomerRow>& rows() const { return snap_.rows; }

protected:
    // A store that failed closes the screen as its close box does.
    void closeByOutcome() override;
    void reloadShown() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildDetail();
    void buildList();
    void buildSearchPanel();
    // A field's caption left of it, in the field's row (twips).
    static QLabel* caption(const char* text, QWidget* parent, int left, int top, int width);
    // The office field in front of the class field, or the class number first.
    void placePlate(bool classFirst);
    // Opens or closes the search panel; both frames are off while it is open.
    void searchPanel_Show(bool shown);
    void refresh(const CustomerQuery& query);
    int currentRow() const;
    // The plate and detail fields, the grid's row and the period into the snapshot as they change.
    void followValues();
    // Shows what the find came to: the field to take the focus, the list's row; with `keepTyped` the
    // detail fields keep what was typed over the row found.
    void applyFound(const CustomerFound& found, bool keepTyped);
    void change(const QString& title);
    void deleteOne(const QString& title);
    void deleteBulk(const QString& title);
    void clearSearch();
    void showCount();
    int listCount() const { return int(snap_.rows.size()); }

    UserMstSnapshot snap_;
    QStandardItemModel* model_ = nullptr;
    // A click into an empty code field opens its list on the way in; the press itself then opens none.
    bool listedOnFocus_ = false;
};

} // namespace lm::masters
