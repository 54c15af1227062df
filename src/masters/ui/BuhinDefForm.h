#pragma once
// The part-link screen "交換部品と目視点検項目との関連付け": for one record-book kind at a time, the items
// of the record book, the parts of the parts master and the links already made in BUHIN.ini; links are
// added, found, re-marked and deleted, and the kind's links print as a list.

#include "lmstool/ui/screen.h"
#include "masters/link_list_print.h"
#include "masters/master_rows.h"
#include "masters/part_link_flow.h"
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

    const PartLinkSnapshot& snapshot() const { return snap_; }
    const QVector<LinkRow>& links() const { return snap_.links; }
    const QStringList& bookItems() const { return snap_.bookItems; }
    const QString& section() const { return snap_.place.section; }
    const QVector<MasterRow>& parts() const { return snap_.parts; }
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
    void showLinks(int current);
    void pickPart();
    void showSentence();
    void collectSentence();
    // Applies what a command's flow asks: the list shown again or moved, the focus, the closing.
    void end(const PartLinkOutcome& o);
    void focusOn(PartLinkFocus f);
    void searchBox(bool open);
    // Applies what a print or preview flow asks: the closing, or the focus on the list a check named.
    void endPrint(const PartLinkOutcome& o);
    void closeScreen();
    void closeByOutcome() override { closeScreen(); }
    QString partsPath() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PartLinkSnapshot snap_;
    PartLinkPorts ports_ = PartLinkPorts_Default();
    std::unique_ptr<Preview> preview_;
    bool closed_ = false;
};

} // namespace lm::masters
