// The set patterns: the style of a category from the record sheet's style set and its refusals, the
// screen's new, change and delete with the record they store, the parts-count rule of layout 15, the
// linked marks that add and remove parts, the list limits, the hand-over from the equipment screen and the
// conversion run of the print settings.
#include "controls/CSComboBox.h"
#include "controls/ImText.h"
#include "controls/LvChoice.h"
#include "lmstool/ui/ItemPopup.h"
#include "masters/set_convert.h"
#include "masters/set_pattern_rules.h"
#include "masters/ui/SetMstForm.h"
#include "masters_fixture.h"
#include "store/set_master.h"
#include "support/gui/leave_cases.h"
#include "support/late_commit.h"
#include "support/shipped_data.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace lm::test
{
namespace
{

using namespace masters;

class SetPatterns : public MastersTest
{
protected:
    void SetUp() override
    {
        MastersTest::SetUp();
        masters();
        recordSheetStyles();
        // The SAMPLE patterns of the set master would stand beside the ones the tests make.
        run(QStringLiteral("セットマスター.mdb"), QStringLiteral("DELETE FROM Mセット"));
    }
    void TearDown() override
    {
        delete form.data();
        MastersTest::TearDown();
    }
    void open(const SetMasterOpen& how = {})
    {
        form = new SetMstForm;
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form->prepare(how);
        form->askQuantity = [this](const QString&, double start) -> std::optional<double> {
            if (quantities.empty())
                return start;
            const double q = quantities.front();
            quantities.pop_front();
            return q < 0 ? std::nullopt : std::optional<double>(q);
        };
        form->load();
        QApplication::processEvents();
    }
    void chooseMaster(int kind, const QString& table)
    {
        const int i = form->CSComboBox3[size_t(kind)]->findCode(table);
        ASSERT_GE(i, 0) << table.toStdString();
        form->CSComboBox3[size_t(kind)]->setCurrentIndex(i);
    }
    // The first part of M部品９７ linked to accept hotspot 7 with the mark L; its code.
    QString linkFirstPartToSeven()
    {
        const QString code = values(QStringLiteral("部品マスター.mdb"),
                                    QStringLiteral("SELECT コード FROM M部品９７ ORDER BY コード"))
                                 .first()
                                 .toString();
        writeFile(dataFile(QStringLiteral("BUHIN.ini")),
                  cp932::encode(QStringLiteral("[自家用乗用]\r\n登録数=1\r\n部品コード1=") + code +
                                QStringLiteral("\r\n部品名1=リンク部品\r\n目視番号1=7\r\n記号1=2\r\n")));
        return code;
    }
    // The row of a code in the master list of `kind`, -1 when it is not listed.
    int masterRowOf(int kind, const QString& code) const
    {
        for (int i = 0; i < form->masterRows(kind).size(); ++i)
            if (form->masterRows(kind)[i].code == code)
                return i;
        return -1;
    }
    void addFromMaster(int kind, int row)
    {
        form->TDBGrid2[size_t(kind)]->setCurrentCell(row, 0);
        form->SSCommand3_Click(2 * kind + 1);
    }
    QVariant stored(const QString& key, int ordinal)
    {
        auto db = dao::Database::open(master(QStringLiteral("セットマスター.mdb")), true);
        QVariant out;
        {
            dao::Recordset rs = db->openRecordset(QStringLiteral("Mセット"), dao::dbReadOnly,
                                                  {{QStringLiteral("テーブル名"), key}});
            if (!rs.eof())
                out = rs.value(ordinal);
        }
        db->close();
        return out;
    }
    // The private-passenger pattern 定期: accept marks "__" and one work item.
    void storeRegularPattern()
    {
        SetRec rec;
        rec.テーブル名 = QStringLiteral("P定期");
        rec.受入目視記号 = QStringLiteral("__");
        rec.SagyoTblNo[0] = 1;
        rec.SagyoCode[0] = QStringLiteral("W1");
        int show = 0;
        {
            dao::Transaction t = DaoWs().beginTrans();
            ASSERT_EQ(SetMaster_Access(1, rec, show), DbOk);
            t.commit();
        }
        AllDB_Close();
    }
    QStringList patterns()
    {
        QStringList out;
        for (const QVariant& v :
             values(QStringLiteral("セットマスター.mdb"), QStringLiteral("SELECT テーブル名 FROM Mセット")))
            out << v.toString();
        return out;
    }
    std::deque<double> quantities;
    QPointer<SetMstForm> form;
};

class SetPatternLeaveTest : public SetPatterns, public ::testing::WithParamInterface<LeaveCase>
{
};

// A new pattern's name typed and a work added, registered or not, and the screen left with 終了 or its close
// box. The master table chosen and the untouched start of a new pattern are no entries.
TEST_P(SetPatternLeaveTest, ATypedPatternIsDroppedOnlyWhenTheClerkSaysSo)
{
    const LeaveCase& c = GetParam();
    open();
    chooseMaster(0, QStringLiteral("M作業０１"));
    ASSERT_GE(form->masterRows(0).size(), 1);
    if (c.typed) {
        form->imText1_0->setFocus();
        QTest::keyClicks(form->imText1_0, QStringLiteral("A"));
        addFromMaster(0, 0);
        ASSERT_EQ(form->works().size(), 1);
    }
    if (c.stored) {
        prompter.answer(AnsYes); // go on with the screen after the save
        QTest::mouseClick(form->SSCommand1[0], Qt::LeftButton);
        ASSERT_EQ(patterns(), QStringList{QStringLiteral("PA")});
    }
    prompter.asked.clear();
    prompter.answer(c.answer);
    leaveScreen(c, form.data(), form->SSCommand1[2]);
    QApplication::processEvents();
    ASSERT_TRUE(form);
    EXPECT_EQ(prompter.titledTexts(), c.asked ? leaveQuestion() : QStringList{});
    EXPECT_EQ(form->isVisible(), c.stays);
    if (c.stays) {
        EXPECT_EQ(form->imText1_0->text(), QStringLiteral("A")) << "what was typed is kept";
        EXPECT_EQ(form->works().size(), 1);
        EXPECT_TRUE(patterns().isEmpty()) << "nothing was stored";
        // The screen still works: 登録 stores what was kept.
        prompter.answer(AnsYes);
        QTest::mouseClick(form->SSCommand1[0], Qt::LeftButton);
        EXPECT_EQ(patterns(), QStringList{QStringLiteral("PA")});
    }
}

INSTANTIATE_TEST_SUITE_P(Leaves, SetPatternLeaveTest, ::testing::ValuesIn(leaveCasesWithStore()),
                         leaveCaseName);

// A stored pattern loaded and its marks changed asks before 終了 closes; loading it again as stored does not.
TEST_F(SetPatterns, AChangedMarkOfALoadedPatternAsksAndTheReloadedPatternDoesNot)
{
    storeRegularPattern();
    open();
    form->LvChoice1->setValue(QStringLiteral("1"));
    ASSERT_EQ(form->CSComboBox2->findText(QStringLiteral("定期")), 0);
    form->CSComboBox2->setCurrentIndex(0);
    form->CSComboBox2_Click();
    ASSERT_EQ(form->works().size(), 1);
    ASSERT_EQ(form->marks()[0].at(0), u'_');
    form->hotspotClick(GroupAccept, 0);
    form->markChosen(QStringLiteral("ﾚ"));
    prompter.answer(AnsNo);
    form->SSCommand1_Click(2);
    QApplication::processEvents();
    EXPECT_EQ(prompter.titledTexts(), leaveQuestion());
    EXPECT_TRUE(form->isVisible());
    form->CSComboBox2_Click();
    prompter.asked.clear();
    form->SSCommand1_Click(2);
    QApplication::processEvents();
    EXPECT_EQ(prompter.titledTexts(), QStringList{});
    EXPECT_FALSE(form->isVisible());
}

TEST_F(SetPatterns, TheStyleComesFromTheRecordSheetsSetAndMissingFilesAreRefused)
{
    const QString dir = settings::paths().DataDir;
    SetStyle s;
    ASSERT_TRUE(SetStyle_Load(0, 4, 0, false, dir, dir, s).ok);
    EXPECT_EQ(s.groups[GroupAccept].size(), 82);
    EXPECT_EQ(s.groups[GroupSevere].size(), 8);
    EXPECT_EQ(s.groups[GroupCompletion].size(), 23);
    EXPECT_EQ(s.groups[GroupObd].size(), 1);
    EXPECT_TRUE(s.pictures[PictureObd].endsWith(QStringLiteral("OBDのみ_乗用.gif")));
    // Every hotspot lies on its picture.
    for (int g = 0; g < 4; ++g)
        for (const SetHotspot& h : s.groups[size_t(g)]) {
            const QSize size = QPixmap(s.pictures[size_t(h.picture)]).size() * 15;
            EXPECT_TRUE(QRect(QPoint(0, 0), size).contains(h.rect)) << g;
        }
    ASSERT_TRUE(SetStyle_Load(0, 0, 0, false, dir, dir, s).ok);
    EXPECT_EQ(s.groups[GroupCompletion].size(), 20);
    EXPECT_TRUE(s.pictures[PictureCompletion].endsWith(QStringLiteral("/完検目視.gif")));
    EXPECT_TRUE(s.groups[GroupObd].isEmpty());
    ASSERT_TRUE(SetStyle_Load(4, 3, 0, false, dir, dir, s).ok);
    ASSERT_EQ(s.groups[GroupSevere].size(), 1);
    EXPECT_EQ(s.groups[GroupSevere][0].picture, PictureMaintenance)
        << "a trailer's severe item is on its page";

    const SetStyleResult trailer = SetStyle_Load(4, 1, 0, false, dir, dir, s);
    EXPECT_FALSE(trailer.ok);
    EXPECT_EQ(trailer.finding, QStringLiteral("トレーラー用記録簿の様式に対応していないため実行できません｡"));
    QFile::remove(dataFile(QStringLiteral("OBDのみ_貨物.gif")));
    QFile::remove(dataFile(QStringLiteral("シビア(貨物)(2021).gif")));
    const SetStyleResult obd = SetStyle_Load(1, 4, 0, false, dir, dir, s);
    EXPECT_EQ(obd.file, dataFile(QStringLiteral("OBDのみ_貨物.gif"))) << "the OBD picture's own path wins";
    writeFile(dataFile(QStringLiteral("整備(事業)(2021).txt")),
              QByteArray("240,480,10,10\r\n240,x,20,20\r\n"));
    const SetStyleResult bad = SetStyle_Load(2, 4, 0, false, dir, dir, s);
    EXPECT_FALSE(bad.ok);
    EXPECT_EQ(bad.finding, QStringLiteral("位置ファイルの内容が正しくありません｡"));
}

TEST_F(SetPatterns, ANewPatternStoresItsMarksWorksAndParts)
{
    open();
    EXPECT_EQ(form->CSComboBox1->count(), 4) << "the trailer from the 2007 edition on";
    EXPECT_EQ(form->category(), 0);
    EXPECT_EQ(form->marks()[0], QString(82, u'ﾚ'));
    EXPECT_EQ(form->hotspot(GroupAccept, 0)->text(), QStringLiteral("レ"));
    EXPECT_FALSE(form->SSCommand1[0]->isEnabled());
    form->imText1_0->setText(QStringLiteral("A"));
    EXPECT_TRUE(form->SSCommand1[0]->isEnabled());
    chooseMaster(0, QStringLiteral("M作業０１"));
    ASSERT_GE(form->masterRows(0).size(), 2);
    addFromMaster(0, 0);
    addFromMaster(0, 1);
    addFromMaster(0, 1);
    EXPECT_EQ(prompter.last().text, QStringLiteral("指定した作業は既に追加されています！"));
    chooseMaster(1, QStringLiteral("M部品９７"));
    ASSERT_FALSE(form->masterRows(1).isEmpty());
    quantities = {2.5};
    addFromMaster(1, 0);
    ASSERT_EQ(form->parts().size(), 1);
    // The accept hotspot 3 marked ×, the severe ones blank.
    form->hotspotClick(GroupAccept, 3);
    EXPECT_TRUE(form->selected(GroupAccept, 3));
    EXPECT_EQ(form->markPalette()->selection(), QStringLiteral("3:"));
    form->markChosen(QStringLiteral("_"));
    EXPECT_EQ(form->hotspot(GroupAccept, 3)->text(), QStringLiteral("×"));
    form->SSCommand2_Click(GroupSevere);
    EXPECT_EQ(form->markPalette()->selection(), QStringLiteral("140:141:142:143:144:145:146:147:"));
    form->markChosen(QStringLiteral(" "));
    prompter.answer(AnsNo); // do not go on: the screen closes after the save
    form->SSCommand1[0]->click();
    ASSERT_EQ(patterns(), QStringList{QStringLiteral("PA")});
    EXPECT_EQ(stored(QStringLiteral("PA"), 1).toInt(), 0);
    const QString w0 = form->masterRows(0)[0].code, w1 = form->masterRows(0)[1].code;
    EXPECT_EQ(stored(QStringLiteral("PA"), 5).toString(), QStringLiteral("01") + w0.leftJustified(15, u' ') +
                                                              QStringLiteral("01") +
                                                              w1.leftJustified(15, u' '));
    EXPECT_EQ(stored(QStringLiteral("PA"), 7).toString(),
              QStringLiteral("97") + form->masterRows(1)[0].code.leftJustified(15, u' '));
    EXPECT_EQ(stored(QStringLiteral("PA"), 8).toString(), QStringLiteral("02.5"));
    const QString accept = stored(QStringLiteral("PA"), 2).toString();
    EXPECT_EQ(accept.size(), 82);
    EXPECT_EQ(accept.at(3), u'_');
    EXPECT_EQ(stored(QStringLiteral("PA"), 3).toString(), QString(8, u' '));
    EXPECT_EQ(stored(QStringLiteral("PA"), 11).toString(), QStringLiteral("ﾚ"))
        << "the OBD mark of edition 4";
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("A を登録しました。\r\nパターンの登録/修正を続けますか？"));
}

TEST_F(SetPatterns, AnExistingPatternLoadsIsChangedAfterTheQuestionAndIsDeleted)
{
    storeRegularPattern();
    open();
    // A new pattern under a name that exists asks before it replaces it.
    form->imText1_0->setText(QStringLiteral("定期"));
    prompter.answer(AnsNo);
    form->SSCommand1[0]->click();
    EXPECT_EQ(
        prompter.last().text,
        QStringLiteral("定期 は既に登録されています。\r\n登録済みのパターンを上書きしてよろしいですか？"));
    EXPECT_EQ(stored(QStringLiteral("P定期"), 2).toString(), QStringLiteral("__")) << "nothing written";

    form->LvChoice1->setValue(QStringLiteral("1"));
    ASSERT_EQ(form->CSComboBox2->count(), 1);
    EXPECT_EQ(form->marks()[0], QString(82, u' ')) << "no pattern yet: every mark blank";
    form->CSComboBox2->setCurrentIndex(0);
    form->CSComboBox2_Click();
    EXPECT_EQ(form->marks()[0].left(2), QStringLiteral("__"));
    EXPECT_EQ(form->marks()[0].size(), 82) << "fitted to the style";
    ASSERT_EQ(form->works().size(), 1);
    EXPECT_TRUE(form->SSCommand1[1]->isEnabled());
    settings::sysIni().key.I[settings::sysinit::kHhcType] = 1;
    prompter.answer(AnsNo);
    form->SSCommand1[0]->click();
    EXPECT_EQ(prompter.last().title, QStringLiteral("自家用乗用パターン修正"));
    prompter.answer(AnsNo);
    form->SSCommand1[1]->click();
    EXPECT_TRUE(
        prompter.last().text.contains(QStringLiteral("装備送信の前にパターンを指定し直す必要があります。")));
    EXPECT_EQ(patterns().size(), 1);
    prompter.answer(AnsYes);
    form->SSCommand1[1]->click();
    EXPECT_TRUE(patterns().isEmpty());
    EXPECT_EQ(form->LvChoice1->Value(), QStringLiteral("0"));
    EXPECT_EQ(form->marks()[0], QString(82, u'ﾚ'));
    EXPECT_EQ(form->SSTab1->currentIndex(), 0);
}

// Another workstation changes or deletes the pattern this screen has loaded.
TEST_F(SetPatterns, ARegisterOverAPatternChangedOrDeletedElsewhereIsRefused)
{
    storeRegularPattern();
    open();
    form->LvChoice1->setValue(QStringLiteral("1"));
    form->CSComboBox2->setCurrentIndex(0);
    form->CSComboBox2_Click();
    ASSERT_EQ(form->works().size(), 1);
    // Stored there after the load: this screen's register would put the old marks back.
    run(QStringLiteral("セットマスター.mdb"),
        QStringLiteral("UPDATE \"Mセット\" SET 受入目視記号 = 'LL' WHERE テーブル名 = 'P定期'"));
    form->SSCommand1[0]->click();
    EXPECT_EQ(prompter.last().title, QStringLiteral("自家用乗用パターン登録"));
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("自家用乗用パターン【定期】は他の端末で変更されています｡\r\n"
                             "保存されている内容を確認してから登録し直して下さい｡"));
    EXPECT_EQ(stored(QStringLiteral("P定期"), 2).toString(), QStringLiteral("LL"));
    EXPECT_TRUE(form->isVisible()) << "what was set stays on the screen";

    run(QStringLiteral("セットマスター.mdb"), QStringLiteral("DELETE FROM \"Mセット\""));
    form->SSCommand1[0]->click();
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("自家用乗用パターン【定期】は他の端末で削除されています｡"));
    EXPECT_TRUE(patterns().isEmpty()) << "not brought back";
}

TEST_F(SetPatterns, EnterInTheSearchTextSearchesTheMasterListLiterally)
{
    open();
    chooseMaster(0, QStringLiteral("M作業０１"));
    const QVector<MasterRow> all = form->masterRows(0);
    ASSERT_GE(all.size(), 2);
    form->SSCommand4[0]->click(); // opens the search box
    const auto searchFor = [&](const QString& text) {
        form->searchText[0]->setText(text);
        QTest::keyClick(form->searchText[0], Qt::Key_Return);
    };
    searchFor(QStringLiteral("%"));
    EXPECT_TRUE(form->masterRows(0).isEmpty()) << "a wildcard character finds only itself";
    const QString part = all[1].name.mid(1, 2);
    searchFor(part);
    ASSERT_FALSE(form->masterRows(0).isEmpty());
    for (const MasterRow& r : form->masterRows(0))
        EXPECT_TRUE(r.name.contains(part)) << r.name.toStdString();
    // The search button shows the search row of its own list only, and closes it again with the whole list.
    const auto rowShown = [&](int kind) {
        return !form->searchText[size_t(kind)]->parentWidget()->isHidden();
    };
    EXPECT_TRUE(rowShown(0));
    EXPECT_FALSE(rowShown(1));
    form->SSCommand4[0]->click();
    EXPECT_FALSE(rowShown(0));
    EXPECT_EQ(form->masterRows(0).size(), all.size());
}

TEST_F(SetPatterns, LinkedMarksAddAndRemoveTheirPartsAndTheListsStopAtThirty)
{
    const QString code = linkFirstPartToSeven();
    open();
    form->hotspotClick(GroupAccept, 7);
    form->hotspotClick(GroupAccept, 8);
    form->markChosen(QStringLiteral("L"));
    ASSERT_EQ(form->parts().size(), 1);
    EXPECT_EQ(form->parts()[0].code, QStringLiteral("97") + code.leftJustified(15, u' '));
    EXPECT_EQ(form->parts()[0].qty, 1.0f);
    EXPECT_EQ(prompter.last().title, QStringLiteral("部品自動追加"));
    EXPECT_TRUE(prompter.last().text.startsWith(
        QStringLiteral("部品名 [リンク部品] が数量=1.0 で交換部品に追加されました。")));
    form->hotspotClick(GroupAccept, 7);
    form->markChosen(QStringLiteral("_"));
    EXPECT_EQ(form->parts().size(), 1) << "added once";
    form->hotspotClick(GroupAccept, 7);
    form->markChosen(QStringLiteral("ﾚ"));
    EXPECT_TRUE(form->parts().isEmpty());

    // Adding the linked part by hand sets its mark; removing it sets レ again.
    chooseMaster(1, QStringLiteral("M部品９７"));
    const int row = masterRowOf(1, code);
    ASSERT_GE(row, 0);
    addFromMaster(1, row);
    EXPECT_EQ(form->marks()[0].at(7), u'L');
    form->TDBGrid1[1]->setCurrentCell(0, 0);
    form->SSCommand3_Click(2);
    EXPECT_EQ(form->marks()[0].at(7), u'ﾚ');

    run(QStringLiteral("作業マスター.mdb"), QStringLiteral("DELETE FROM M作業０２"));
    for (int i = 0; i < 31; ++i)
        run(QStringLiteral("作業マスター.mdb"),
            QStringLiteral("INSERT INTO M作業０２ (コード, 指示名) VALUES (?, ?)"),
            {QStringLiteral("W%1").arg(i, 2, 10, QChar(u'0')), QStringLiteral("作業%1").arg(i)});
    chooseMaster(0, QStringLiteral("M作業０２"));
    for (int i = 0; i < 31; ++i)
        addFromMaster(0, i);
    EXPECT_EQ(form->works().size(), 30);
    EXPECT_EQ(prompter.last().text, QStringLiteral("これ以上は作業を追加できません！"));
    form->TDBGrid1[0]->setCurrentCell(1, 0);
    form->SSCommand3_Click(0);
    EXPECT_EQ(form->works().size(), 29);
    EXPECT_EQ(form->TDBGrid1[0]->item(1, 0)->text(), QStringLiteral("2")) << "the rows behind move up";
}

// What the lists show after an item is added from a master list, refused or taken, and after a mark sets
// a linked part: the selected list stands on the new row, the master list keeps the focus, the linked part's
// mark shows on its hotspot and a mark's linked part shows in the parts list.
TEST_F(SetPatterns, TheListsShowWhatAnAddOrAMarkChangedAndTheMasterListKeepsTheFocus)
{
    const QString code = linkFirstPartToSeven();
    open();
    form->show();
    chooseMaster(0, QStringLiteral("M作業０１"));
    ASSERT_GE(form->masterRows(0).size(), 2);
    QTableWidget* works = form->TDBGrid1[0];
    addFromMaster(0, 0);
    addFromMaster(0, 1);
    ASSERT_EQ(works->rowCount(), 2);
    EXPECT_EQ(works->currentRow(), 1) << "the list stands on the work added";
    EXPECT_EQ(works->item(1, 2)->text(), form->masterRows(0)[1].name);
    EXPECT_EQ(form->focusWidget(), form->TDBGrid2[0]);
    works->setFocus();
    addFromMaster(0, 1);
    EXPECT_EQ(prompter.last().text, QStringLiteral("指定した作業は既に追加されています！"));
    EXPECT_EQ(works->rowCount(), 2);
    EXPECT_EQ(form->focusWidget(), form->TDBGrid2[0]) << "refused, the master list takes the focus";

    // The linked part added by hand shows its mark.
    form->SSTab1->setCurrentIndex(1);
    chooseMaster(1, QStringLiteral("M部品９７"));
    const int row = masterRowOf(1, code);
    ASSERT_GE(row, 0);
    addFromMaster(1, row);
    ASSERT_EQ(form->marks()[0].at(7), u'L');
    EXPECT_EQ(form->hotspot(GroupAccept, 7)->text(), SetMark_Text(u'L', false).trimmed());
    EXPECT_EQ(form->TDBGrid1[1]->rowCount(), 1);
    form->TDBGrid1[1]->setCurrentCell(0, 0);
    form->SSCommand3_Click(2);
    ASSERT_EQ(form->TDBGrid1[1]->rowCount(), 0);

    // A mark that sets the linked part shows the part in the parts list, standing on it.
    form->hotspotClick(GroupAccept, 7);
    form->markChosen(QStringLiteral("L"));
    ASSERT_EQ(form->parts().size(), 1);
    EXPECT_EQ(form->TDBGrid1[1]->rowCount(), 1);
    EXPECT_EQ(form->TDBGrid1[1]->currentRow(), 0);
    EXPECT_EQ(form->TDBGrid1[1]->item(0, 2)->text(), form->parts()[0].name);
}

TEST_F(SetPatterns, LayoutFifteenWantsItsPrintedPartsAndMarksSetNone)
{
    edition(2, 15);
    open();
    form->imText1_0->setText(QStringLiteral("大阪"));
    chooseMaster(1, QStringLiteral("M部品０１"));
    for (int i = 0; i < 7 && i < form->masterRows(1).size(); ++i)
        addFromMaster(1, i);
    form->SSCommand1[0]->click();
    EXPECT_EQ(prompter.last().text, QStringLiteral("記録簿に印刷されている8点の部品を登録して下さい！"));
    EXPECT_EQ(form->SSTab1->currentIndex(), 3);
    EXPECT_TRUE(patterns().isEmpty());
}

TEST_F(SetPatterns, TheEquipmentScreensVehicleFixesTheCategoryAndATwoWheelerIsRefused)
{
    SetRec rec;
    rec.テーブル名 = QStringLiteral("T冬");
    rec.種別 = 1;
    rec.受入目視記号 = QStringLiteral("_");
    int show = 0;
    {
        dao::Transaction t = DaoWs().beginTrans();
        ASSERT_EQ(SetMaster_Access(1, rec, show), DbOk);
        t.commit();
    }
    AllDB_Close();
    form = new SetMstForm;
    form->setAttribute(Qt::WA_DeleteOnClose, false);
    form->prepare(SetPatternHandOver{1, QStringLiteral("冬"), 0});
    form->load();
    QApplication::processEvents();
    EXPECT_EQ(form->category(), 1);
    EXPECT_FALSE(form->CSComboBox1->isEnabled());
    EXPECT_EQ(form->LvChoice1->Value(), QStringLiteral("1"));
    EXPECT_EQ(form->marks()[0].left(1), QStringLiteral("_"));
    EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("自家用貨物")));

    delete form.data();
    form = new SetMstForm;
    form->setAttribute(Qt::WA_DeleteOnClose, false);
    form->prepare(SetPatternHandOver{3, QString(), -1});
    form->load();
    QApplication::processEvents();
    EXPECT_EQ(prompter.last().text, QStringLiteral("この車両の記録簿の種類にはセットパターンがありません｡"));
    EXPECT_TRUE(patterns().contains(QStringLiteral("T冬")));
}

// The equipment screen opening on a vehicle's pattern reports an unreadable pattern list as a database
// error, so a table in use reads as held rather than as missing.
TEST_F(SetPatterns, TheEquipmentScreenReportsAnUnreadablePatternListAsADatabaseError)
{
    AllDB_Close();
    run(QStringLiteral("セットマスター.mdb"), QStringLiteral("DROP TABLE \"Mセット\""));
    form = new SetMstForm;
    form->setAttribute(Qt::WA_DeleteOnClose, false);
    form->prepare(SetPatternHandOver{1, QStringLiteral("冬"), 0});
    form->load();
    QApplication::processEvents();
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_EQ(prompter.last().title, QStringLiteral("ｾｯﾄﾏｽﾀｰ内容確認"));
    EXPECT_NE(prompter.last().text, QStringLiteral("Mｾｯﾄ-ﾃｰﾌﾞﾙが開けません。"));
    QApplication::processEvents();
    EXPECT_TRUE(form.isNull() || !form->isVisible()) << "the screen closes";

    // The 修正/削除 list keeps its own messages.
    QStringList names;
    EXPECT_FALSE(SetPatterns_Names(1, names));
    EXPECT_EQ(prompter.last().text, QStringLiteral("Mｾｯﾄ-ﾃｰﾌﾞﾙが開けません。"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("注意ﾒｯｾｰｼﾞ"));
}

// Another workstation's edit of a pattern committed while the conversion starts is fitted with it, never
// written over by the copy read before that commit.
TEST_F(SetPatterns, TheConversionKeepsWhatAnotherWorkstationIsCommittingToAPattern)
{
    SetRec rec;
    rec.テーブル名 = QStringLiteral("P一");
    rec.種別 = 0;
    rec.受入目視記号 = QStringLiteral("_ﾚ");
    rec.OBD診断目視記号 = QStringLiteral("A");
    int show = 0;
    {
        dao::Transaction t = DaoWs().beginTrans();
        ASSERT_EQ(SetMaster_Access(1, rec, show), DbOk);
        t.commit();
    }
    AllDB_Close();
    // The workspace waits for the other station's lock as long as a workstation would.
    storeState().workspace.reset();
    dao::Workspace::setBusyTimeoutMs(10000);
    test::LateCommit other(master(QStringLiteral("セットマスター.mdb")),
                           QStringLiteral("UPDATE Mセット SET OBD診断目視記号 = 'Z', 受入目視記号 = 'ﾚ_' "
                                          "WHERE テーブル名 = 'P一'"));
    EXPECT_TRUE(SetPatterns_Convert());
    other.join();
    EXPECT_TRUE(other.committed());
    EXPECT_EQ(stored(QStringLiteral("P一"), 11).toString(), QStringLiteral("Z")) << "the other's edit stays";
    const QString accept = stored(QStringLiteral("P一"), 2).toString();
    EXPECT_EQ(accept.size(), 82) << "and is fitted";
    EXPECT_EQ(accept.left(2), QStringLiteral("ﾚ_"));
}

TEST_F(SetPatterns, TheConversionFitsEveryPatternSkipsAMissingStyleAndTheScreenRunsItInItsConversionMode)
{
    for (const auto& [key, kind] : {std::pair{QStringLiteral("P一"), 0}, std::pair{QStringLiteral("T二"), 1},
                                    std::pair{QStringLiteral("B三"), 2}}) {
        SetRec rec;
        rec.テーブル名 = key;
        rec.種別 = uint8_t(kind);
        rec.受入目視記号 = QStringLiteral("_ﾚ");
        rec.OBD診断目視記号 = QStringLiteral("A");
        int show = 0;
        dao::Transaction t = DaoWs().beginTrans();
        ASSERT_EQ(SetMaster_Access(1, rec, show), DbOk);
        t.commit();
    }
    AllDB_Close();
    QFile::remove(dataFile(QStringLiteral("整備(貨物)(2021).gif")));
    EXPECT_TRUE(SetPatterns_Convert());
    EXPECT_EQ(stored(QStringLiteral("P一"), 2).toString().size(), 82);
    EXPECT_EQ(stored(QStringLiteral("P一"), 3).toString().size(), 8);
    EXPECT_EQ(stored(QStringLiteral("P一"), 11).toString(), QStringLiteral("A")) << "the OBD marks stay";
    EXPECT_EQ(stored(QStringLiteral("T二"), 2).toString(), QStringLiteral("_ﾚ"))
        << "its picture is missing: skipped";
    EXPECT_EQ(stored(QStringLiteral("B三"), 2).toString().size(), 126);
    EXPECT_TRUE(prompter.asked.isEmpty()) << "the run asks nothing";

    // The screen opened in its conversion mode runs the same, asking nothing, and closes.
    {
        SetRec rec;
        rec.テーブル名 = QStringLiteral("P一");
        rec.種別 = 0;
        rec.受入目視記号 = QStringLiteral("_ﾚ");
        int show = 0;
        dao::Transaction t = DaoWs().beginTrans();
        ASSERT_EQ(SetMaster_Access(1, rec, show), DbOk);
        t.commit();
        AllDB_Close();
    }
    open(SetMasterOpen(SetMasterMode::ConvertAll));
    QApplication::processEvents();
    EXPECT_EQ(stored(QStringLiteral("P一"), 2).toString().size(), 82);
    EXPECT_TRUE(prompter.asked.isEmpty());
    EXPECT_TRUE(form.isNull() || !form->isVisible()) << "the screen has closed";
}

// Opened from the menu by its id alone, the set master is the master screen: it converts nothing and stays.
TEST_F(SetPatterns, TheMenusOpeningIsTheMasterScreen)
{
    SetRec rec;
    rec.テーブル名 = QStringLiteral("P一");
    rec.種別 = 0;
    rec.受入目視記号 = QStringLiteral("_ﾚ");
    int show = 0;
    {
        dao::Transaction t = DaoWs().beginTrans();
        ASSERT_EQ(SetMaster_Access(1, rec, show), DbOk);
        t.commit();
    }
    AllDB_Close();
    const ScreenOpening menu = Screen_OpeningFor(ScreenId::SetMstForm);
    open(*static_cast<const SetMasterOpen*>(menu.handOver()));
    EXPECT_EQ(stored(QStringLiteral("P一"), 2).toString(), QStringLiteral("_ﾚ"));
    ASSERT_FALSE(form.isNull());
    EXPECT_TRUE(form->isVisible());
}

} // namespace
} // namespace lm::test
