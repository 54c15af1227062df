#pragma once
// The part-link screen "交換部品と目視点検項目との関連付け": for one record-book kind at a time, the items
// of the record book, the parts of the parts master and the links already made in BUHIN.ini; links are
// added, found, re-marked and deleted, and the kind's links print as a list.

#include "lmstool/ui/screen.h"
#include "masters/link_list_print.h"
#include "masters/master_rows.h"
#include "masters/part_link_rules.h"

#include <array>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace lm
{
class CSComboBox;
class ImText;
class Preview;
} // namespace lm

namespace lm::masters
{

class BuhinDefForm : public Screen
{
    Q_OBJECT
public:
    BuhinDefForm();
    ~BuhinDefForm() override;
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Form_Activate();
    // A link being put together for 登録: its sentence holds a mark (a search needs none).
    bool hasUnsavedEntries() const override;

    void CSComboBox2_Click(int index);
    void CSComboBox1_Click();
    void SSCommand1_Click(int index);
    void SSCommand2_Click(int index);
    void SSCheck1_Click();
    void Preview_PrevBtnClick(int btnNo);

    const QVector<LinkRow>& links() const { return LinkTbl; }
    const QStringList& bookItems() const { return BookItemTbl; }
    const QString& section() const { return LinkSection; }
    const QVector<MasterRow>& parts() const { return parts_; }
    Preview* preview() const { return preview_.get(); }
    int currentLink() const;

    std::array<CSComboBox*, 3> CSComboBox2{};
    CSComboBox* CSComboBox1 = nullptr;
    ImText* imText1 = nullptr;
    QCheckBox* SSCheck1 = nullptr;
    QTableWidget* TDBGrid1 = nullptr;
    QTableWidget* TDBGrid2 = nullptr;
    std::array<QPushButton*, 7> SSCommand1{};
    std::array<QPushButton*, 2> SSCommand2{};
    std::array<QLabel*, 2> SSPanel1{};
    std::array<QGroupBox*, 3> SSFrame1{};
    QLabel* Label1_1 = nullptr;

private:
    void build();
    void loadKind(int position);
    void loadParts(const QString& nameContains);
    void reloadLinks();
    void showLinks(int current);
    void pickPart();
    void clearInputs();
    void registerLink();
    void searchLinks();
    void deleteLink();
    void searchBox(bool open);
    bool printChecks(const QString& title);
    LinkListDoc listDoc() const;
    void closeScreen();
    QString partsPath() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QVector<LinkKind> kinds_;
    int category_ = -1;
    QString LinkSection;
    PartLinkPlace place_;
    QStringList BookItemTbl;
    QVector<LinkRow> LinkTbl;
    QVector<MasterRow> parts_;
    QString LinkPartCode;
    int LinkSearchFrom = 0;
    int LinkAreaLast = -1;
    bool searchOpen_ = false;
    bool LinkFormFirst = true;
    LinkListDoc doc_;
    std::unique_ptr<Preview> preview_;
    bool closed_ = false;
};

} // namespace lm::masters
